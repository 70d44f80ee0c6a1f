// The layout check of RMTKPV.
#include "FormSweep.h"
#include <RmtkpvProfile.h>

int main(int argc, char** argv) {
    kvlayout::Target t;
    t.key = QStringLiteral("RMTKPV");
    t.profile = [] {
        kv::ProgramProfile p = kv::rmtkpvProfile();
        kv::installRmtkpvProgram(p);
        return p;
    };
    return kvlayout::layoutMain(argc, argv, std::move(t));
}
