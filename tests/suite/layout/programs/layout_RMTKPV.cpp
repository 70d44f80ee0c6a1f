// The layout check of RMTKPV.
#include "FormSweep.h"
#include <RmtkpvProfile.h>

// Fills a Target for RMTKPV, whose profile is returned with the program already installed, and
// ends with layoutMain's result. The overlay patterns cover Image6 and Image7 with Label7 and
// Label9.
int main(int argc, char** argv) {
    kvlayout::Target t;
    t.key = QStringLiteral("RMTKPV");
    t.profile = [] {
        kv::ProgramProfile p = kv::rmtkpvProfile();
        kv::installRmtkpvProgram(p);
        return p;
    };
    t.overlays = {kvlayout::stacked(QStringLiteral("a fan picture's caption shows on it while the pointer is over it"),
                                    QStringLiteral("kv::TFrm_Menu Frm_Menu"), QStringLiteral("Panel1/Image(6|7)"),
                                    QStringLiteral("Panel1/Label(7|9)"))};
    return kvlayout::layoutMain(argc, argv, std::move(t));
}
