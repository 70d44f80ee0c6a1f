#include "ParioProgram.h"

#include <Src_Language.h>
#include <Src_Main.h>

namespace pario {

void installProgramSeams(kv::ProgramProfile& profile)
{
    profile.openConfiguration = OpenConfiguration;
    profile.openTranslationEditor = [](kv::TDM1& dm, QWidget* owner) { kv::openTranslationEditor(dm, owner); };
}

} // namespace pario
