#include "ParioEcodesign.h"

#include <CatalogueRows.h>
#include <KvNumber.h>
#include <ParioFans.h>
#include <ParioPaths.h>
#include <Src_DM1.h>

#include <QHash>
#include <memory>

#if defined(KV_HAVE_GS_KVG)
#include <GS_KVG.h>
#endif

namespace pario {

kv::eco::EcodesignConfig EcodesignConfigOf(kv::TDM1& dm, const ParioState& st, const DocChoices& choices)
{
    kv::eco::EcodesignConfig e;
    e.modele = dm.S.ModeleHR;
    e.hr = dm.hrPlate(e.modele);
    auto& set = dm.settings();
    e.patm = set.readString(dm.profile().iniInitialValues(), QStringLiteral("Patm"), QStringLiteral("1013"));
    const kv::UnitDuty u = dm.S.unitDuty();
    e.duty = {u.Edit1, u.Edit2, u.Edit3, u.Edit4, u.Edit5, u.Edit6};
    e.preChauffage = choices.preheat;
    e.postChauffage = choices.postheat;
    if (!kv::FrostLimitFromSetting(set.readString(PathRecipe().frostLimitSection, QStringLiteral("TAntifreeze")),
                                   e.frostLimit))
        e.frostLimit = 1.0f;
    auto cache = std::make_shared<QHash<QString, kv::SingRow>>();
    kv::TDM1* pdm = &dm;
    e.rows = [pdm, cache](const QString& m, const QString& s) {
        const QString key = m + QChar(0x1f) + s;
        auto it = cache->constFind(key);
        if (it != cache->constEnd()) return *it;
        kv::SingRow r;
        try {
            r = kv::ReadSingRow(*pdm->QuerySing1, m, s);
        } catch (const std::exception&) {
            r.found = false;
        }
        cache->insert(key, r);
        return r;
    };
    e.port = dm.exchangerPort(e.modele);
#if defined(KV_HAVE_GS_KVG)
    e.port.humidityRatio = [](double t, double rh, double p) { return GS_HUMIDITY_RATIO(t, rh, p); };
    e.port.relativeHumidity = [](double t, double x, double p) { return GS_RELATIVE_HUMIDITY(t, x, p); };
#endif
    e.recipe = &PathRecipe();
    e.sing = st.sing;
    e.exchanger = kv::ExchangerRecords(dm.S.GSIn, dm.S.GSOut, dm.S.GSOutNotCalculated);
    e.debitPulsion = st.FanPulsion.debitfan;
    e.debitExtraction = st.FanExtraction.debitfan;
    e.pstatExtPulsion = st.FanPulsion.PstatExtFan;
    e.pstatExtExtraction = st.FanExtraction.PstatExtFan;
    e.pdcExtP = dm.S.MyPDCExt.PDCExtP;
    e.pdcExtE = dm.S.MyPDCExt.PDCExtE;
    const QString model = e.modele;
    // The model's fan form run unseen on a hand-over of its own: the program's fans stay as
    // they are.
    e.fanPower = [pdm, model](int tag, const QString& debit, const kv::PathTotal& path, const kv::SingRecords& sing,
                              const kv::ExchangerRecords& exchanger, const QString& pdcExt) {
        FanPathDuty d;
        d.tag = tag;
        d.airflowM3h = debit;
        d.internalDrop = path.pdc;
        d.interneDrop = (tag == 6 ? sing.SingAirNeufINTERNE : sing.SingAirVicieINTERNE).PDC;
        kv::FanHandOver state;
        (tag == 6 ? state.pdcExt.PDCExtP : state.pdcExt.PDCExtE) = pdcExt;
        // The library form's air is the pass's exchanger outlet, not the working point's.
        const kv::FanFormEvaluation r = RunFanFormUnseen(*pdm, state, model, d, &exchanger.output);
        if (!r.feasible) return kv::eco::Figure::none();
        double w = 0;
        if (!kv::tryStrToFloat(r.eval.display.watt, w) || !(w > 0.0)) return kv::eco::Figure::none();
        return kv::eco::Figure::of(w);
    };
    return e;
}

} // namespace pario
