#include "KordaProfile.h"

#include <ProgramBlock.h>

int main(int argc, char** argv)
{
    kv::ProgramProfile profile = kv::kordaProfile();
    kv::installKordaProgram(profile);
    return kv::runProgram(profile, argc, argv, QStringLiteral(KV_PROGRAM_VERSION));
}
