#include "PlateUnitGlue.h"

#include <PlateUnitState.h>
#include <Src_DM1.h>
#include <TesselEcodesign.h>
#include <TesselProfile.h>

namespace kv::certif {

// Its rows name the range and the version ("TESSEL UNIT DV VARD 1000"), its HR the version.
ProgramGlue TesselGlue()
{
    ProgramGlue g;
    g.profile = tesselUnitDvProfile();
    g.keyColumn = QStringLiteral("TYPEHR");
    g.configOf = [](TDM1& dm, const QString& model) {
        dm.S.ModeleHR = model;
        return tessel::EcodesignConfigOf(dm, PlateUnitStateOf(dm), tessel::DocChoicesOf(dm));
    };
    g.casingSound = [](TDM1& dm, const QString& model, const CasingPoint& point) {
        return tessel::CasingSoundPower(dm, model, point.airflow);
    };
    g.modelOf = [](const QString& typeHr) {
        const QString prefix = QStringLiteral("TESSEL UNIT DV ");
        return typeHr.startsWith(prefix, Qt::CaseInsensitive) ? typeHr.mid(prefix.size()) : typeHr;
    };
    return g;
}

} // namespace kv::certif
