#include "LumeraDvVardProfile.h"

#include <ProgramBlock.h>

int main(int argc, char** argv) {
    kv::ProgramProfile profile = lumeradvvard::lumeraDvVardProfile();
    return kv::runProgram(profile, argc, argv, QStringLiteral(KV_PROGRAM_VERSION));
}
