/*
 * Builds the range's profile and passes it to the shared program runner.
 */
#include "LumeraDvModaProfile.h"

#include <ProgramBlock.h>

int main(int argc, char** argv) {
    kv::ProgramProfile profile = lumeradvmoda::lumeraDvModaProfile();
    return kv::runProgram(profile, argc, argv, QStringLiteral(KV_PROGRAM_VERSION));
}
