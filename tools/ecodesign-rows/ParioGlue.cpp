#include "PlateUnitGlue.h"

#include <EcodesignCertificate.h>
#include <FanSound.h>
#include <KvNumber.h>
#include <ParioDvProfile.h>
#include <ParioEcodesign.h>
#include <ParioState.h>
#include <Src_DM1.h>

#include <map>

namespace kv::certif {

namespace {

eco::EcodesignConfig configOf(TDM1& dm, const QString& model)
{
    dm.S.ModeleHR = model;
    return pario::EcodesignConfigOf(dm, pario::StateOf(dm), pario::DocChoices{});
}

} // namespace

ProgramGlue ParioGlue()
{
    ProgramGlue g;
    g.profile = parioDvProfile();
    g.keyColumn = QStringLiteral("CODEID");
    g.configOf = &configOf;
    // The sound the fan forms give the unit's panel as radiated by the casing: each path's fan
    // form at the point as the figures evaluate it (its drop, exchanger outlet and external
    // pressure), its sound into the unit's arrays with the test room's level difference.
    g.casingSound = [](TDM1& dm, const QString& model, const CasingPoint& point) -> std::optional<double> {
        const double z = RoomTermOf(dm);
        eco::EcodesignConfig cfg = configOf(dm, model);
        std::map<int, FanSoundPower> sound; // by path tag
        const auto power = cfg.fanPower;
        TDM1* pdm = &dm;
        cfg.fanPower = [&sound, power, pdm, model](int tag, const QString& debit, const PathTotal& path, const SingRecords& sing,
                                                   const ExchangerRecords& exchanger, const QString& pdcExt) {
            const FanFormEvaluation r = pario::EcodesignFanForm(*pdm, model, tag, debit, path, sing, exchanger, pdcExt);
            sound[tag] = r.feasible ? r.eval.sound : FanSoundPower{};
            return power(tag, debit, path, sing, exchanger, pdcExt);
        };
        if (!eco::CertificateFiguresAt(cfg, point.airflow, point.pressure).ok()) return std::nullopt;
        SoundArrays arrays;
        for (const auto& [tag, flux] : {std::pair{6, QStringLiteral("PULSION")}, std::pair{3, QStringLiteral("EXTRACTION")}}) {
            const auto it = sound.find(tag);
            if (it == sound.end() || !it->second.ok) return std::nullopt;
            ApplyFanSound(arrays, it->second, flux, z);
        }
        return double(arrays.LwARayonne[8]);
    };
    return g;
}

} // namespace kv::certif
