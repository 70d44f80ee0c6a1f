/*
 * Extends the framework's plate unit configuration with this program's fan power, found by running
 * the fan form without showing it. The callback outlives the function that builds it: it holds the
 * model and z by value but the data module by pointer, so dm must live as long as the returned
 * configuration is used.
 */
#include "TesselEcodesign.h"

#include <FanLibrary.h>
#include <KvNumber.h>
#include <Src_DM1.h>
#include <TesselRules.h>
#include <fanform/FanCatalogueRead.h>

namespace tessel {

kv::FanEvaluationOptions FanEvaluationOf(const QString& modele)
{
    kv::FanEvaluationOptions e;
    e.wattAAtLeastOne = true;
    e.lowPowerCorrection = true;
    e.modele = modele;
    return e;
}

kv::eco::EcodesignConfig EcodesignConfigOf(kv::TDM1& dm, const kv::PlateUnitState& st, const DocChoices& choices)
{
    kv::eco::EcodesignConfig e = kv::PlateUnitEcodesignConfig(dm, st, choices, PathRecipe());
    kv::TDM1* pdm = &dm;
    const QString model = e.modele;
    double z = 20.4;
    // A stored text that is not a number gives 20.4, whatever the failed conversion left in z.
    if (!kv::tryStrToFloat(dm.settings().readString(dm.profile().title + QStringLiteral("\\SoundTestRoom"),
                                                     QStringLiteral("z"), QStringLiteral("20,40")),
                           z))
        z = 20.4;
    // The fan form's work on a hand-over of its own: the program's fans stay as they are. The
    // fan gets the path's whole drop (no internal losses are taken off).
    e.fanPower = [pdm, model, z](int tag, const QString& debit, const kv::PathTotal& path, const kv::SingRecords&,
                                 const kv::ExchangerRecords&, const QString& pdcExt) {
        // Tag 6 carries the external drop in PDCExtP, any other tag in PDCExtE.
        kv::FanHandOver state;
        (tag == 6 ? state.pdcExt.PDCExtP : state.pdcExt.PDCExtE) = pdcExt;
        kv::UnseenFanForm form;
        form.tag = tag;
        form.label11 = debit;
        form.label44 = kv::floatToStrFixed(path.pdc, 6, 0);
        form.z = z;
        form.variant.evaluation = FanEvaluationOf(model);
        const kv::FanFormEvaluation r =
            kv::RunFanFormUnseen(form, kv::ReadUnitFanRows(*pdm, model).catalogue, nullptr, kv::FanLibraryAir{}, state);
        if (!r.feasible) return kv::eco::Figure::none();
        double w = 0;
        // An unreadable, zero or negative power gives no figure, as an infeasible fan does, so 0 W
        // is never passed on as a result.
        if (!kv::tryStrToFloat(r.eval.display.watt, w) || !(w > 0.0)) return kv::eco::Figure::none();
        return kv::eco::Figure::of(w);
    };
    return e;
}

} // namespace tessel
