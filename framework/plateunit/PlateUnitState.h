#pragma once
// The configuration state of a plate-exchanger unit program (PARIO DV, TESSEL UNIT DV) that
// outlives its configuration form. The records the documents and other forms read are the data
// module's (kv::TDM1State: MySING, GSIn/GSOut, MyFan, Mybatterie as NVBA, MyAccessories,
// CodeBarreQC, the print state); this object names them and holds only the rest. It lives as a
// child object of the data module (PlateUnitStateOf).

#include <PriceLines.h>
#include <SingRecords.h>
#include <Src_DM1.h>

#include <QObject>
#include <QPixmap>
#include <QString>
#include <array>
#include <cstdint>

namespace kv {

struct FanHandOver;

struct PlateUnitState {
    explicit PlateUnitState(TDM1State& records) : dm(records) {}
    PlateUnitState(const PlateUnitState&) = delete;
    PlateUnitState& operator=(const PlateUnitState&) = delete;

    TDM1State& dm;
    SingRecords sing{dm.MySING};
    MyFan& FanCourant = dm.MyFan[0];
    MyFan& FanPulsion = dm.MyFan[1];
    MyFan& FanExtraction = dm.MyFan[2];
    Mybatterie& NVBA = dm.Mybatterie[0];
    QVector<MyAccessories>& Accessoires = dm.MyAccessories[0];
    QVector<MyAccessories>& AccessoiresChoisis = dm.MyAccessories[1];
    QVector<MyAccessories>& AccessoiresBase = dm.MyAccessories[2];
    QVector<MyAccessories>& AccessoiresOption = dm.MyAccessories[3];

    bool FanPulsionChoisi = false;
    bool FanExtractionChoisi = false;
    bool OptionsChoisies = false;
    // The option choices kept between two openings of the configuration form by the programs
    // that remember them; slot 0 unused (the keep flag is dm.GardeChoix).
    std::array<std::int8_t, 31> ChoixMemorises{};
    bool keep() const { return dm.GardeChoix; }

    QString PoidsUnite;  // kg, fixed, precision 4, one decimal
    double PrixOffre = 0.0;
    float EchelleDessin = 1.0f;
    int NumZone = 0;
    PriceGrid detailGrid; // StringGridDetail
    PriceGrid coilGrid;   // StringGridBA
    // The coil-section pictures (left, centre, right) and their sizes.
    std::array<QPixmap, 3> coilPictures;
    std::array<QSize, 3> coilPictureSizes{};
    QString coilPictureFile; // the centre picture's file, as the documents draw it
    double pdcAirNeuf = 0.0, pdcAirVicie = 0.0; // last path totals, Pa
    bool pathsOk = false;
};

// The state of the program's data module (created on first use, owned by the data module).
PlateUnitState& PlateUnitStateOf(TDM1& dataModule);

// The fan records of the state as a fan form's hand-over, and back.
FanHandOver FanHandOverOf(TDM1& dataModule);
void StoreFanHandOver(TDM1& dataModule, const FanHandOver& handOver);

} // namespace kv
