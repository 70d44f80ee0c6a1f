#pragma once
// What each plate-exchanger program gives the certificate rows: its profile, the column its
// sheet reads the row by, its Ecodesign configuration of a model on its data module and the
// model code of a row's TYPEHR. One library per program, so that no file sees two programs'
// headers.

#include <EcodesignPoint.h>
#include <ProgramProfile.h>

#include <QString>

#include <functional>

namespace kv {
class TDM1;
}

namespace kv::certif {

struct ProgramGlue {
    ProgramProfile profile;
    QString keyColumn;
    std::function<eco::EcodesignConfig(TDM1& dm, const QString& model)> configOf;
    std::function<QString(const QString& typeHr)> modelOf; // empty: TYPEHR is the model code
};

ProgramGlue HsgtGlue();
ProgramGlue ParioGlue();
ProgramGlue TesselGlue();

} // namespace kv::certif
