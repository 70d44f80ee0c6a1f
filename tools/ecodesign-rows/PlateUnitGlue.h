#pragma once
// What each plate-exchanger program gives the certificate rows: its profile, the column its
// sheet reads the row by, its Ecodesign configuration of a model on its data module and the
// model code of a row's TYPEHR. One library per program, so that no file sees two programs'
// headers.

#include <EcodesignPoint.h>
#include <KvNumber.h>
#include <ProgramProfile.h>
#include <Src_DM1.h>

#include <QString>

#include <functional>
#include <optional>

namespace kv {
class TDM1;
}

namespace kv::certif {

// Both sides' airflow (m³/h) and external pressure (Pa) and each side's internal drop (Pa).
struct CasingPoint {
    double airflow = 0, pressure = 0, dropSupply = 0, dropExtract = 0;
};

struct ProgramGlue {
    ProgramProfile profile;
    QString keyColumn;
    std::function<eco::EcodesignConfig(TDM1& dm, const QString& model)> configOf;
    std::function<QString(const QString& typeHr)> modelOf; // empty: TYPEHR is the model code
    // The casing's sound power level, dB(A), of a model at a point, where the program has it
    // (a measured curve, or its fans' sound radiated through the casing); empty, or none, where
    // it has not.
    std::function<std::optional<double>(TDM1& dm, const QString& model, const CasingPoint& point)> casingSound;
};

// The level difference z (dB) of the program's sound test room ("z" of its SoundTestRoom
// section, "20,40" by default).
inline double RoomTermOf(TDM1& dm)
{
    double z = 20.4;
    if (!tryStrToFloat(dm.settings().readString(dm.profile().title + QStringLiteral("\\SoundTestRoom"), QStringLiteral("z"),
                                                QStringLiteral("20,40")),
                       z))
        z = 20.4;
    return z;
}

ProgramGlue HsgtGlue();
ProgramGlue ParioGlue();
ProgramGlue TesselGlue();

} // namespace kv::certif
