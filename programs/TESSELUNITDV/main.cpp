/*
 * Prepares the unit's profile, installs the program's seams, then runs the shared program with it.
 */
#include "TesselProfile.h"
#include "TesselProgram.h"

#include <ProgramBlock.h>

int main(int argc, char** argv)
{
    kv::ProgramProfile profile = kv::tesselUnitDvProfile();
    tessel::installProgramSeams(profile);
    return kv::runProgram(profile, argc, argv, QStringLiteral(KV_PROGRAM_VERSION));
}
