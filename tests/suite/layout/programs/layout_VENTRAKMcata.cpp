// The layout check of VENTRAKMcata.
#include "FormSweep.h"
#include <VentraKmProfile.h>

int main(int argc, char** argv) {
    kvlayout::Target t;
    t.key = QStringLiteral("VENTRAKM");
    t.profile = [] {
        return ventrakm::ventraKmProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    return kvlayout::layoutMain(argc, argv, std::move(t));
}
