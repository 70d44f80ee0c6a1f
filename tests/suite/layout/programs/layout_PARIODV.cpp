// The layout check of PARIODV.
#include "FormSweep.h"
#include <ParioDvProfile.h>
#include <ParioProgram.h>

// Fills a Target for PARIODV and returns the result of layoutMain as the exit code. The seams go
// into the local profile before it is returned, so whoever calls the lambda gets them with it.
int main(int argc, char** argv) {
    kvlayout::Target t;
    t.key = QStringLiteral("PARIODV");
    t.profile = [] {
        kv::ProgramProfile p = kv::parioDvProfile();
        pario::installProgramSeams(p);
        return p;
    };
    t.overlays = {kvlayout::stacked(QStringLiteral("the end view is laid over the unit drawing"),
                                    QStringLiteral("pario::TFrm_Main Frm_Main"), QStringLiteral("Panel1/PanelDessin/Image0"),
                                    QStringLiteral("Panel1/PanelLateral/Image1"))};
    return kvlayout::layoutMain(argc, argv, std::move(t));
}
