#include "TesselProgram.h"

#include <KvControls.h>
#include <KvNumber.h>
#include <OptionsForm.h>
#include <PlateUnitSeams.h>
#include <PlateUnitState.h>
#include <QuotationOpen.h>
#include <QPointer>
#include <SettingsForms.h>
#include <Src_DM1.h>
#include <ExternalCoilForm.h>
#include <Src_Language.h>
#include <Src_Main.h>
#include <Src_Plan.h>
#include <TesselQuotation.h>
#include <TesselEcodesign.h>
#include <TesselRules.h>
#include <fanform/FanCatalogueRead.h>
#include <fanform/Src_Detail_ZEK.h>

namespace tessel {

void OpenFanFormOfRequest(QWidget* owner, kv::TDM1& dm, const kv::FanFormRequest& request)
{
    const QString model = dm.S.ModeleHR;
    kv::FanHandOver st = kv::FanHandOverOf(dm);
    kv::FanFormHost host;
    host.state = &st;
    host.catalogue = [&dm, model] { return kv::ReadUnitFanRows(dm, model).catalogue; };
    host.rangeKey = QStringLiteral("txt0712");
    host.variant.calculation.evaluation = FanEvaluationOf(model);
    host.soundPanelHidden = true;
    host.openPlan = [&dm](QWidget* form) {
        const QString fan = static_cast<kv::TFrm_Detail_ZEK*>(form)->DonneesVentilo().idventilo;
        if (kv::PlateUnitSeamsOf().openPlan && !fan.isEmpty())
            kv::PlateUnitSeamsOf().openPlan(form, dm, fan);
    };
    host.openHelp = [&dm](QWidget* form) { kv::OpenSettingsForm(form, dm, kv::SettingsForm::HelpUnit); };
    kv::OpenFanForm(dm, host, owner, request.tag, request.captionKey, request.airflow, request.internalPdc);
    kv::StoreFanHandOver(dm, st);
}

void installProgramSeams(kv::ProgramProfile& profile)
{
    profile.openConfiguration = OpenConfiguration;
    profile.openTranslationEditor = [](kv::TDM1& dm, QWidget* owner) { kv::openTranslationEditor(dm, owner); };
    kv::PlateUnitSeams& s = kv::PlateUnitSeamsOf();
    s.openFanForm = OpenFanFormOfRequest;
    s.openOptions = [](QWidget* owner, kv::TDM1& dm) {
        kv::TFrm_Options f(dm, OptionsProfileOf(), kv::PlateUnitStateOf(dm).OptionsChoisies, owner);
        kv::ui::ExecModal(f);
        f.FormCloseWork();
    };
    s.repriceOptions = [](QWidget* owner, kv::TDM1& dm) {
        kv::RepriceOptions(dm, OptionsProfileOf(), kv::PlateUnitStateOf(dm).OptionsChoisies, owner);
    };
    s.openPlan = [](QWidget* owner, kv::TDM1& dm, const QString& planName) {
        kv::PlanOptions o;
        o.captionKey = dm.profile().rangeKey;
        o.rangeKey = dm.profile().rangeKey;
        o.planCode = [planName](int) { return planName; };
        kv::TFrm_Plan f(dm, o, owner);
        kv::ui::ExecModal(f);
    };
    s.openCoilForm = [](QWidget* owner, kv::TDM1& dm, int item) {
        kv::OpenExternalCoilForm(owner, dm, item, kv::FourItemCoilPanel());
    };
    s.openQuotation = [](QWidget* owner, kv::TDM1& dm, const QString& grossPrice, bool) {
        kv::PlateUnitState& st = kv::PlateUnitStateOf(dm);
        // The documents read the configuration form's choices as it shows them.
        QPointer<TFrm_Main> form = dynamic_cast<TFrm_Main*>(owner);
        TesselQuotationHost host(dm, st, kv::strToFloatDef(grossPrice, st.PrixOffre),
                                 [form, &dm] { return form ? DocChoicesOf(*form) : DocChoicesOf(dm); });
        kv::quotation::QuotationUi ui;
        ui.translationEditor = [&dm](QWidget* o, int page) { kv::openTranslationEditor(dm, o, page, true); };
        kv::quotation::openQuotationForm(dm, host, ui, owner);
    };
}

} // namespace tessel
