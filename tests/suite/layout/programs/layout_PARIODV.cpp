// The layout check of PARIODV.
#include "FormSweep.h"
#include <ParioDvProfile.h>
#include <ParioProgram.h>

int main(int argc, char** argv) {
    kvlayout::Target t;
    t.key = QStringLiteral("PARIODV");
    t.profile = [] {
        kv::ProgramProfile p = kv::parioDvProfile();
        pario::installProgramSeams(p);
        return p;
    };
    return kvlayout::layoutMain(argc, argv, std::move(t));
}
