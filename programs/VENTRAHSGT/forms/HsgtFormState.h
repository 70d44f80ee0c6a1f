#pragma once
// The configuration form's own state, which outlives the forms: the path totals, the sound
// arrays, the saved choices, the price lines, weight, drawing sizes and flags.
//
// The records that other forms and the documents read are the data module's (kv::TDM1State:
// MySING, GSIn/GSOut, MyFan, Mybatterie, MyAccessories, CodeBarreQC, FluxVentilo): this object refers to
// them under the configuration form's names, so there is one copy of each. It lives as a child
// object of the data module (StateOf), so it lasts for the whole run.
//
// Header only; the includer links kvfan (fan records and sound arrays) and kvframework.

#include <DataModuleOwned.h>
#include "HsgtExchanger.h"
#include "HsgtPrice.h"
#include "HsgtRecords.h"

#include <FanSound.h>
#include <MyFan.h>
#include <Src_DM1.h>

#include <QObject>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

namespace hsgt {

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
    explicit HsgtState(kv::TDM1State& records) : dm(records) {}
    HsgtState(const HsgtState&) = delete;
    HsgtState& operator=(const HsgtState&) = delete;

    kv::TDM1State& dm; // the data module's records, named below

    // --- air paths and exchanger ---
    SingRecords sing{dm.MySING}; // the nineteen component records (TDM1State::MySING)
    ExchangerRecords exchanger{dm.GSIn, dm.GSOut, dm.GSOutNotCalculated}; // the data module's exchanger records
    double pdcAirNeuf = 0.0;     // last supply-path internal pressure drop, Pa
    double pdcAirVicie = 0.0;    // last extract-path internal pressure drop, Pa
    bool pathsOk = false;        // both totals of the last computation succeeded

    // --- fans and sound (TDM1State::MyFan: 0 the fan form's, 1 supply, 2 extract) ---
    kv::MyFan& FanDetail = dm.MyFan[0];
    kv::MyFan& FanPulsion = dm.MyFan[1];
    kv::MyFan& FanExtraction = dm.MyFan[2];
    bool VentiloPulsionChoisi = false;
    bool VentiloExtractionChoisi = false;
    QString& FluxCourant = dm.FluxVentilo; // "PULSION" or "EXTRACTION"
    kv::SoundArrays sound;       // the seventeen sound arrays

    // --- choices ---
    MemoChoixArray MemoChoix = DefaultMemoChoix(); // saved at every close of the configuration form;
                                                   // pre-heating, coil and pump follow it while open
    bool OptionsValidees = false;
    kv::Mybatterie& BatterieExterne = dm.Mybatterie[0]; // the external coil result; empty NVapplication: none
    int ZoneImage0 = 0;
    float EchelleDessin = 1.0f;

    // --- prices and documents ---
    PriceGrid detailGrid;        // unit price lines and total (StringGridDetail)
    PriceGrid coilGrid;          // external coil option lines and total (StringGridBA)
    QString PoidsUnite;          // unit weight, kg
    QString& CodeQC = dm.CodeBarreQC; // quality-control code (23 characters or empty)
    // The accessory lists (TDM1State::MyAccessories 0 to 3; AccessoiresHorsBase is the
    // separate-delivery list the documents call AccessoiresOption).
    QVector<MyAccessories>& ListeAccessoires = dm.MyAccessories[0];
    QVector<MyAccessories>& AccessoiresChoisis = dm.MyAccessories[1];
    QVector<MyAccessories>& AccessoiresBase = dm.MyAccessories[2];
    QVector<MyAccessories>& AccessoiresHorsBase = dm.MyAccessories[3];
    double PrixTotalOffre = 0.0; // last quotation total
    // Drawing panel size of the configuration form (pixels).
    int drawingWidth = 720;
    int drawingHeight = 465;
    // Pixel sizes of the coil panel's pictures as the configuration form shows them (ImageBAL,
    // ImageBAC, ImageBAR); the coil page places its drawing and labels from them.
    struct CoilPictureSizes {
        int widthBAL = 50, heightBAL = 210;
        int widthBAC = 315, heightBAC = 210;
        int widthBAR = 50, heightBAR = 210;
    };
    CoilPictureSizes coilPictures;
};

// The state of a program's data module (created on first use, owned by the data module).
inline HsgtState& StateOf(kv::TDM1& dataModule)
{
    return kv::OwnedByDataModule<HsgtState>(dataModule, "HsgtState", dataModule.S);
}

} // namespace hsgt
