#include "VentraHsGtProfile.h"

#include <ProgramBlock.h>

int main(int argc, char** argv) {
    return kv::runProgram(kv::ventraHsGtProfile(), argc, argv, QStringLiteral(KV_PROGRAM_VERSION));
}
