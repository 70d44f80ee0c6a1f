#include "PlateUnitGlue.h"

#include <FanEvaluation.h>
#include <FanSound.h>
#include <HsgtDocSections.h>
#include <HsgtFormState.h>
#include <KvNumber.h>
#include <Src_DM1.h>
#include <VentraHsGtProfile.h>

namespace kv::certif {

ProgramGlue HsgtGlue()
{
    ProgramGlue g;
    g.profile = ventraHsGtProfile();
    g.keyColumn = QStringLiteral("CODEID");
    g.configOf = [](TDM1& dm, const QString& model) {
        dm.S.ModeleHR = model;
        return hsgt::EcodesignConfigOf(dm, hsgt::StateOf(dm), 0);
    };
    // The sound the documents' sound block prints as radiated by the casing: both fans' sound
    // power at their operating points (the catalogue fan evaluation at the point's airflow, its
    // external pressure and the side's internal drop), through the fan form's sound steps with
    // the sound test room's level difference.
    g.casingSound = [](TDM1& dm, const QString& model, const CasingPoint& point) -> std::optional<double> {
        const double z = RoomTermOf(dm);
        const FanCatalogue catalogue = hsgt::FanCatalogueOf(dm, model);
        SoundArrays sound;
        const QString q = floatToStrFixed(point.airflow, 6, 0), p = floatToStrFixed(point.pressure, 6, 0);
        for (const auto& [flux, drop] : {std::pair{QStringLiteral("PULSION"), point.dropSupply},
                                         std::pair{QStringLiteral("EXTRACTION"), point.dropExtract}}) {
            const FanEvaluationResult r = FanEvaluation::RemplirDatas(catalogue, {q, floatToStrFixed(drop, 6, 0), p});
            if (!r.feasible || !r.sound.ok) return std::nullopt;
            ApplyFanSound(sound, r.sound, flux, z);
        }
        return double(sound.LwARayonne[8]);
    };
    return g;
}

} // namespace kv::certif
