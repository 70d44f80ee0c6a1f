#include "ParioProgram.h"

#include <Src_Language.h>

namespace pario {

void installProgramSeams(kv::ProgramProfile& profile)
{
    profile.openTranslationEditor = [](kv::TDM1& dm, QWidget* owner) { kv::openTranslationEditor(dm, owner); };
}

} // namespace pario
