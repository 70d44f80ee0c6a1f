// The layout check of LUMERADVMODAcata.
#include "FormSweep.h"
#include <LumeraDvModaProfile.h>

int main(int argc, char** argv) {
    kvlayout::Target t;
    t.key = QStringLiteral("LUMERADVMODA");
    t.profile = [] {
        return lumeradvmoda::lumeraDvModaProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    return kvlayout::layoutMain(argc, argv, std::move(t));
}
