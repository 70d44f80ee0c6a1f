// The layout check of ORN.
#include "FormSweep.h"
#include <OrnProfile.h>

// Fills a Target for ORN and returns the result of layoutMain as the exit code. The airflow is
// typed on Frm_Menu alone, and the overlay patterns pair Image0 with Image1 to Image10 of Panel2.
int main(int argc, char** argv) {
    kvlayout::Target t;
    t.key = QStringLiteral("ORN");
    t.profile = [] {
        return orn::ornProfile();
    };
    // The supply airflow the sizes are offered for.
    t.enter = [](QWidget* form) {
        if (form->objectName() == QLatin1String("Frm_Menu")) kvlayout::type(form, QStringLiteral("Edit1"), QStringLiteral("5000"));
    };
    t.overlays = {kvlayout::stacked(QStringLiteral("the module pictures lie on the plan canvas"),
                                    QStringLiteral(".*TFrm_Main Frm_Main"), QStringLiteral("Panel2/Image0"),
                                    QStringLiteral("Panel2/Image([1-9]|10)"))};
    return kvlayout::layoutMain(argc, argv, std::move(t));
}
