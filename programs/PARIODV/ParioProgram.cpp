#include "ParioProgram.h"

#include <OptionsForm.h>
#include <ParioForms.h>
#include <ParioOptions.h>
#include <ParioState.h>
#include <Src_Language.h>
#include <ParioFans.h>
#include <ParioSeams.h>
#include <Src_Main.h>
#include <ParioDocuments.h>
#include <KvNumber.h>
#include <QuotationOpen.h>

#include <QPointer>

namespace pario {

void installProgramSeams(kv::ProgramProfile& profile)
{
    profile.openConfiguration = OpenConfiguration;
    Seams().openFanForm = OpenFanFormOfRequest;
    profile.openTranslationEditor = [](kv::TDM1& dm, QWidget* owner) { kv::openTranslationEditor(dm, owner); };
    // The forms of the configuration form that PARIO DV takes from the framework.
    Seams().openOptions = [](QWidget* owner, kv::TDM1& dm) { OpenOptionsForm(owner, dm, StateOf(dm).OptionsChoisies); };
    Seams().repriceOptions = [](QWidget* owner, kv::TDM1& dm) {
        kv::RepriceOptions(dm, OptionsProfileOf(), StateOf(dm).OptionsChoisies, owner);
    };
    Seams().openPlan = [](QWidget* owner, kv::TDM1& dm, const QString& name) { OpenPlan(owner, dm, name); };
    Seams().openCoilForm = [](QWidget* owner, kv::TDM1& dm, int item) { OpenCoilForm(owner, dm, item); };
    Seams().openQuotation = [](QWidget* owner, kv::TDM1& dm, const QString& grossPrice, bool) {
        ParioState& st = StateOf(dm);
        // The documents read the configuration form's choices as it shows them.
        QPointer<TFrm_Main> form = dynamic_cast<TFrm_Main*>(owner);
        auto choices = [form, &st] {
            return form ? DocChoicesOf(*form) : DocChoicesOf(st);
        };
        auto host = MakeParioQuotationHost(dm, st, kv::strToFloatDef(grossPrice, st.PrixOffre), choices);
        kv::quotation::QuotationUi ui;
        ui.translationEditor = [&dm](QWidget* o, int page) { kv::openTranslationEditor(dm, o, page, true); };
        kv::quotation::openQuotationForm(dm, *host, ui, owner);
    };
}

} // namespace pario
