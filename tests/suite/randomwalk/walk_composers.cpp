// The random walks of the composer programs (ORN, VENTRA ORN) on the assembled run tree.
#include "ChartStands.h"
#include "RandomWalk.h"

#include <OrnProfile.h>
#include <VentraOrnProfile.h>

#include <QLabel>

using namespace kvrandom;

namespace {

Program composer(const char* name, const char* key, std::function<kv::ProgramProfile()> profile) {
    Program p;
    p.name = QString::fromLatin1(name);
    p.key = QString::fromLatin1(key);
    p.profile = std::move(profile);
    p.entries = settingsEntries();
    p.printButtons = {{QStringLiteral("Frm_Main"), {QStringLiteral("BitBtn6")}}};
    p.unitForms = QRegularExpression(QStringLiteral("^Frm_Main$"));
    // The composer's price grid: the unit's lines (the document names the model otherwise).
    p.unitShown = priceGridLines(QStringLiteral("StringGrid1"), false);
    p.chainForms = QRegularExpression(QStringLiteral("^Frm_Detail_ZEK.*$"));
    p.seeds = {1, 2, 3};
    return p;
}

std::vector<Program> programs() {
    std::vector<Program> out;
    Program orn = composer("Orn", "ORN", [] { return orn::ornProfile(); });
    // The airflow the sizes are offered for, in the unit the start form shows.
    orn.entries.push_back({QRegularExpression(QStringLiteral("^Frm_Menu$")), QStringLiteral("Edit1"), {}, [](QWidget* f) {
                               auto* unit = f->findChild<QLabel*>(QStringLiteral("Label2"));
                               return unit && unit->text().contains(QLatin1String("l/s"))
                                          ? QStringList{QStringLiteral("700"), QStringLiteral("1100"), QStringLiteral("1400")}
                                          : QStringList{QStringLiteral("2500"), QStringLiteral("4000"), QStringLiteral("5000")};
                           }});
    out.push_back(orn);
    Program ventraOrn = composer("VentraOrn", "VENTRAORN", [] { return ventraorn::ventraOrnProfile(); });
    // The model chart unrolls row by row: its bars are offered once it stands still.
    ventraOrn.ready = chartStands;
    ventraOrn.actions = [](QWidget* form, std::vector<Action>& out) {
        if (form->objectName() == QLatin1String("Frm_Menu")) chartBars(form, out);
    };
    out.push_back(ventraOrn);
    return out;
}

} // namespace

int main(int argc, char** argv) { return walkMain(argc, argv, programs()); }
