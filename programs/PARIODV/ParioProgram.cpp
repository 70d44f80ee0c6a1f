#include "ParioProgram.h"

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
}

} // namespace pario
