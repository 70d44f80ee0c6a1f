#include "HsgtProgram.h"
#include "VentraHsGtProfile.h"

#include <ProgramBlock.h>

int main(int argc, char** argv) {
    kv::ProgramProfile profile = kv::ventraHsGtProfile();
    hsgt::installProgramSeams(profile);
    return kv::runProgram(profile, argc, argv, QStringLiteral(KV_PROGRAM_VERSION));
}
