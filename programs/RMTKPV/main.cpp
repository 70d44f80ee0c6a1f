/*
 * Builds the profile, installs the program into it, then hands it to the runner.
 */
#include "RmtkpvProfile.h"

#include <ProgramBlock.h>

int main(int argc, char** argv)
{
    kv::ProgramProfile profile = kv::rmtkpvProfile();
    kv::installRmtkpvProgram(profile);
    return kv::runProgram(profile, argc, argv, QStringLiteral(KV_PROGRAM_VERSION));
}
