#include "VentraHsProfile.h"

#include <ProgramBlock.h>

int main(int argc, char** argv) {
    kv::ProgramProfile profile = ventrahs::ventraHsProfile();
    return kv::runProgram(profile, argc, argv, QStringLiteral(KV_PROGRAM_VERSION));
}
