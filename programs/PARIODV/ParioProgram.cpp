#include "ParioProgram.h"

#include <ParioForms.h>
#include <ParioState.h>
#include <Src_Language.h>
#include <ParioFans.h>
#include <ParioSeams.h>
#include <Src_Main.h>

namespace pario {

void installProgramSeams(kv::ProgramProfile& profile)
{
    profile.openConfiguration = OpenConfiguration;
    Seams().openFanForm = OpenFanFormOfRequest;
    profile.openTranslationEditor = [](kv::TDM1& dm, QWidget* owner) { kv::openTranslationEditor(dm, owner); };
    // The forms of the configuration form that PARIO DV takes from the framework.
    Seams().openOptions = [](QWidget* owner, kv::TDM1& dm) { OpenOptionsForm(owner, dm, StateOf(dm).OptionsChoisies); };
    Seams().openPlan = [](QWidget* owner, kv::TDM1& dm, const QString& name) { OpenPlan(owner, dm, name); };
    Seams().openCoilForm = [](QWidget* owner, kv::TDM1& dm, int item) { OpenCoilForm(owner, dm, item); };
}

} // namespace pario
