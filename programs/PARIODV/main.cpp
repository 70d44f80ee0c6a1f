#include "ParioDvProfile.h"
#include "ParioProgram.h"

#include <ProgramBlock.h>

int main(int argc, char** argv) {
    kv::ProgramProfile profile = kv::parioDvProfile();
    pario::installProgramSeams(profile);
    return kv::runProgram(profile, argc, argv, QStringLiteral(KV_PROGRAM_VERSION));
}
