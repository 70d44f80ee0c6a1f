#pragma once
// What each plate-exchanger program gives the certificate rows: its profile, the column its
// sheet reads the row by, its Ecodesign configuration of a model on its data module and the
// model code of a row's TYPEHR. One library per program, so that no file sees two programs'
// headers.

#include <EcodesignPoint.h>
#include <ProgramProfile.h>

#include <QString>

#include <functional>
#include <optional>

namespace kv {
class TDM1;
}

namespace kv::certif {

struct ProgramGlue {
    ProgramProfile profile;
    QString keyColumn;
    std::function<eco::EcodesignConfig(TDM1& dm, const QString& model)> configOf;
    std::function<QString(const QString& typeHr)> modelOf; // empty: TYPEHR is the model code
    // The casing's sound power level, dB(A), of a model at an airflow (m³/h), where the program
    // has it (a measured curve); empty, or none, where it has not.
    std::function<std::optional<double>(TDM1& dm, const QString& model, double airflow)> casingSound;
};

ProgramGlue HsgtGlue();
ProgramGlue ParioGlue();
ProgramGlue TesselGlue();

} // namespace kv::certif
