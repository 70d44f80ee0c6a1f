// The layout check of TESSELUNITDV.
#include "FormSweep.h"
#include <TesselProfile.h>
#include <TesselProgram.h>

// Describes TESSELUNITDV by its key and a profile with the seams installed, then returns
// layoutMain's result as exit code.
int main(int argc, char** argv) {
    kvlayout::Target t;
    t.key = QStringLiteral("TESSELUNITDV");
    t.profile = [] {
        kv::ProgramProfile p = kv::tesselUnitDvProfile();
        tessel::installProgramSeams(p);
        return p;
    };
    return kvlayout::layoutMain(argc, argv, std::move(t));
}
