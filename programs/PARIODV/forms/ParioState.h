#pragma once
// The PARIO DV configuration's state that outlives the configuration form. The records the
// documents and other forms read are the data module's (kv::TDM1State: MySING, GSIn/GSOut,
// MyFan, Mybatterie as NVBA, MyAccessories, CodeBarreQC, the print state); this object names
// them and holds only the rest. It lives as a child object of the data module (StateOf).

#include <PriceLines.h>
#include <SingRecords.h>
#include <Src_DM1.h>

#include <QObject>
#include <QPixmap>
#include <QString>
#include <array>
#include <cstdint>

namespace pario {

// Slots of ChoixMemorises (slot 0, the keep flag, is the data module's GardeChoix).
enum Choix : int {
    ChoixPreheat = 1,
    ChoixMounting = 2,
    ChoixPostheat = 8,
    ChoixFanControl = 9,
    ChoixCoil = 11,
    ChoixApplication = 12,
    ChoixLeftSide = 13,
    ChoixRightSide = 14,
    ChoixValveKit = 15,
    ChoixCoilMounting = 16,
    ChoixHand = 18,
};

struct ParioState {
    explicit ParioState(kv::TDM1State& records) : dm(records) {}
    ParioState(const ParioState&) = delete;
    ParioState& operator=(const ParioState&) = delete;

    kv::TDM1State& dm;
    kv::SingRecords sing{dm.MySING};
    kv::MyFan& FanCourant = dm.MyFan[0];
    kv::MyFan& FanPulsion = dm.MyFan[1];
    kv::MyFan& FanExtraction = dm.MyFan[2];
    kv::Mybatterie& NVBA = dm.Mybatterie[0];
    QVector<kv::MyAccessories>& Accessoires = dm.MyAccessories[0];
    QVector<kv::MyAccessories>& AccessoiresChoisis = dm.MyAccessories[1];
    QVector<kv::MyAccessories>& AccessoiresBase = dm.MyAccessories[2];
    QVector<kv::MyAccessories>& AccessoiresOption = dm.MyAccessories[3];

    bool FanPulsionChoisi = false;
    bool FanExtractionChoisi = false;
    bool OptionsChoisies = false;
    // The option choices kept between two openings of the configuration form; slot 0 unused
    // (the keep flag is dm.GardeChoix).
    std::array<std::int8_t, 31> ChoixMemorises{};
    bool keep() const { return dm.GardeChoix; }

    QString PoidsUnite;  // kg, fixed, precision 4, one decimal
    double PrixOffre = 0.0;
    float EchelleDessin = 1.0f;
    int NumZone = 0;
    kv::PriceGrid detailGrid; // StringGridDetail
    kv::PriceGrid coilGrid;   // StringGridBA
    // The coil-section pictures (left, centre, right) and their sizes.
    std::array<QPixmap, 3> coilPictures;
    std::array<QSize, 3> coilPictureSizes{};
    QString coilPictureFile; // the centre picture's file, as the documents draw it
    double pdcAirNeuf = 0.0, pdcAirVicie = 0.0; // last path totals, Pa
    bool pathsOk = false;
};

// The state of the program's data module (created on first use, owned by the data module).
ParioState& StateOf(kv::TDM1& dataModule);

} // namespace pario
