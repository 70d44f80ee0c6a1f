// The layout check of VENTRAZDVcata.
#include "FormSweep.h"
#include <VentraZdvProfile.h>

int main(int argc, char** argv) {
    kvlayout::Target t;
    t.key = QStringLiteral("VENTRAZDV");
    t.profile = [] {
        return ventrazdv::ventraZdvProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    return kvlayout::layoutMain(argc, argv, std::move(t));
}
