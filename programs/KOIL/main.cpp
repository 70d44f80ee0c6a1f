#include "KoilProfile.h"
#include "Src_detail_Batteries.h"

#include <KoilQuotation.h>

#include <ProgramBlock.h>
#include <Src_Language.h>

int main(int argc, char** argv)
{
    kv::ProgramProfile profile = kv::koilProfile();
    koil::Seams().openQuotation = koil::OpenKoilQuotation;
    profile.createMainForm = [](kv::TDM1& dm) -> QWidget* { return koil::CreateMainForm(dm); };
    profile.openTranslationEditor = [](kv::TDM1& dm, QWidget* owner) { kv::openTranslationEditor(dm, owner); };
    return kv::runProgram(profile, argc, argv, QStringLiteral(KV_PROGRAM_VERSION));
}
