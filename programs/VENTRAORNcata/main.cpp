/*
 * Builds the range's profile and passes it to the shared program runner.
 */
#include "VentraOrnProfile.h"

#include <ProgramBlock.h>

int main(int argc, char** argv) {
    kv::ProgramProfile profile = ventraorn::ventraOrnProfile();
    return kv::runProgram(profile, argc, argv, QStringLiteral(KV_PROGRAM_VERSION));
}
