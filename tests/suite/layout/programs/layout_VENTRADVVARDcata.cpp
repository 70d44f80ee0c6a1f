// The layout check of VENTRADVVARDcata.
#include "FormSweep.h"
#include <VentraDvVardProfile.h>

int main(int argc, char** argv) {
    kvlayout::Target t;
    t.key = QStringLiteral("VENTRADVVARD");
    t.profile = [] {
        return ventradvvard::ventraDvVardProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    return kvlayout::layoutMain(argc, argv, std::move(t));
}
