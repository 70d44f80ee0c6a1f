// The layout check of VENTRAHSGT.
#include "FormSweep.h"
#include <HsgtProgram.h>
#include <VentraHsGtProfile.h>

// Builds the VENTRAHSGT target, its profile returned with the seams already installed, and makes
// layoutMain's result the exit code.
int main(int argc, char** argv) {
    kvlayout::Target t;
    t.key = QStringLiteral("VENTRAHSGT");
    t.profile = [] {
        kv::ProgramProfile p = kv::ventraHsGtProfile();
        hsgt::installProgramSeams(p);
        return p;
    };
    return kvlayout::layoutMain(argc, argv, std::move(t));
}
