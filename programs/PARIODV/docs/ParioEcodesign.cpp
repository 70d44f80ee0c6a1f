#include "ParioEcodesign.h"

#include <CatalogueRows.h>
#include <KvNumber.h>
#include <ParioFans.h>
#include <ParioPaths.h>
#include <Src_DM1.h>


namespace pario {

kv::FanFormEvaluation EcodesignFanForm(kv::TDM1& dm, const QString& model, int tag, const QString& debit,
                                       const kv::PathTotal& path, const kv::SingRecords& sing,
                                       const kv::ExchangerRecords& exchanger, const QString& pdcExt)
{
    FanPathDuty d;
    d.tag = tag;
    d.airflowM3h = debit;
    d.internalDrop = path.pdc;
    d.interneDrop = (tag == 6 ? sing.SingAirNeufINTERNE : sing.SingAirVicieINTERNE).PDC;
    kv::FanHandOver state;
    (tag == 6 ? state.pdcExt.PDCExtP : state.pdcExt.PDCExtE) = pdcExt;
    // The library form's air is the pass's exchanger outlet, not the working point's.
    return RunFanFormUnseen(dm, state, model, d, &exchanger.output);
}

kv::eco::EcodesignConfig EcodesignConfigOf(kv::TDM1& dm, const ParioState& st, const DocChoices& choices)
{
    kv::eco::EcodesignConfig e = kv::PlateUnitEcodesignConfig(dm, st, choices, PathRecipe());
    kv::TDM1* pdm = &dm;
    const QString model = e.modele;
    // The model's fan form run unseen on a hand-over of its own: the program's fans stay as
    // they are.
    e.fanPower = [pdm, model](int tag, const QString& debit, const kv::PathTotal& path, const kv::SingRecords& sing,
                              const kv::ExchangerRecords& exchanger, const QString& pdcExt) {
        const kv::FanFormEvaluation r = EcodesignFanForm(*pdm, model, tag, debit, path, sing, exchanger, pdcExt);
        if (!r.feasible) return kv::eco::Figure::none();
        double w = 0;
        if (!kv::tryStrToFloat(r.eval.display.watt, w) || !(w > 0.0)) return kv::eco::Figure::none();
        return kv::eco::Figure::of(w);
    };
    return e;
}

} // namespace pario
