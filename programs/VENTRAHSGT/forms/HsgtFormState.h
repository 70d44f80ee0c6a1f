#pragma once
// Working state of the VENTRA HS GT configuration forms that outlives the forms: the
// component records, the exchanger records, the fan results, the sound arrays, the saved
// choices, the price lines, weight, quality-control code, accessory lists, the external coil
// result and the drawing sizes.
//
// The data module keeps the framework-wide values (model code, duty, exchanger records as
// the start form wrote them, external pressures, settings); this object keeps the rest.
// It lives as a child object of the data module (StateOf), so it lasts for the whole run.
//
// Header only; the includer links kvfan (fan records and sound arrays). The documents read
// this state and the data module's records, which the forms keep in step with it
// (HsgtDm::publish...).

#include "HsgtExchanger.h"
#include "HsgtPrice.h"
#include "HsgtRecords.h"

#include <FanSound.h>
#include <MyFan.h>
#include <Records.h>

#include <QObject>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

namespace hsgt {

// The external duct coil result (24 texts); empty NVapplication means no coil calculated.
using Mybatterie = kv::Mybatterie;

// Indexes of the saved choices.
enum MemoIndex : int {
    MemoPreheat = 0,
    MemoCoil = 10,
    MemoApplication = 11,
    MemoLeftSide = 12,
    MemoRightSide = 13,
    MemoValveKit = 14,
    MemoMounting = 15,
    MemoOrientation = 17,
    MemoPump = 22,
};
using MemoChoixArray = std::array<std::uint8_t, 23>;
inline MemoChoixArray DefaultMemoChoix()
{
    MemoChoixArray m{};
    m[MemoOrientation] = 1; // Left
    m[MemoPump] = 1;
    return m;
}

struct HsgtState {
    // --- air paths and exchanger ---
    SingRecords sing;            // the nineteen component records
    ExchangerRecords exchanger;  // the exchanger records as the last computation left them
    double pdcAirNeuf = 0.0;     // last supply-path internal pressure drop, Pa
    double pdcAirVicie = 0.0;    // last extract-path internal pressure drop, Pa
    bool pathsOk = false;        // both totals of the last computation succeeded

    // --- fans and sound ---
    kv::MyFan FanPulsion, FanExtraction, FanDetail;
    bool VentiloPulsionChoisi = false;
    bool VentiloExtractionChoisi = false;
    QString FluxCourant;         // "PULSION" or "EXTRACTION"
    kv::SoundArrays sound;       // the seventeen sound arrays

    // --- choices ---
    MemoChoixArray MemoChoix = DefaultMemoChoix(); // saved at every close of the configuration form;
                                                   // pre-heating, coil and pump follow it while open
    bool OptionsValidees = false;
    Mybatterie BatterieExterne;
    int ZoneImage0 = 0;
    float EchelleDessin = 1.0f;

    // --- prices and documents ---
    PriceGrid detailGrid;        // unit price lines and total (StringGridDetail)
    PriceGrid coilGrid;          // external coil option lines and total (StringGridBA)
    QString PoidsUnite;          // unit weight, kg
    QString CodeQC;              // quality-control code (23 characters or empty)
    QVector<MyAccessories> ListeAccessoires, AccessoiresChoisis, AccessoiresHorsBase, AccessoiresBase;
    double PrixTotalOffre = 0.0; // last quotation total
    // Drawing panel size of the configuration form (pixels).
    int drawingWidth = 720;
    int drawingHeight = 465;
};

// The state of a program's data module (created on first use, owned by the data module).
inline HsgtState& StateOf(QObject& dataModule)
{
    struct Holder : QObject {
        HsgtState state;
    };
    static const char* const kName = "HsgtState";
    for (QObject* c : dataModule.children())
        if (c->objectName() == QLatin1String(kName))
            if (auto* h = dynamic_cast<Holder*>(c))
                return h->state;
    auto* h = new Holder;
    h->setObjectName(QLatin1String(kName));
    h->setParent(&dataModule);
    return h->state;
}

} // namespace hsgt
