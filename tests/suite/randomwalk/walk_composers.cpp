// The random walks of the composer programs (ORN, VENTRA ORN) on the assembled run tree.
#include "ChartStands.h"
#include "RandomWalk.h"

#include <OrnProfile.h>
#include <VentraOrnProfile.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <SuiteWalk.h>

using namespace kvrandom;

namespace {

// The composer form's service side: its button shows the left and right choice for three
// seconds. A walk that offered the choice only while it stands would take its steps by the
// clock (a slow step lets it go, the shortest road would miss it): the choice is one step, the
// button and at once the side, as a user takes it.
void serviceSide(QWidget* form, std::vector<Action>& out) {
    auto* side = form->findChild<QPushButton*>(QStringLiteral("BitBtn16"));
    if (!side || !side->isVisible() || !side->isEnabled()) return;
    QPointer<QPushButton> sp(side);
    QPointer<QWidget> fp(form);
    for (const char* choice : {"BitBtn12", "BitBtn13"}) {
        const QString name = QString::fromLatin1(choice);
        out.push_back({QStringLiteral("service side %1").arg(name), Kind::Press, 4, [sp, fp, name](Walk& w) {
                           if (!sp || !fp) return;
                           for (int tries = 0; tries < 3; ++tries) {
                               kvsuite::click(w, sp);
                               auto* b = fp ? fp->findChild<QPushButton*>(name) : nullptr;
                               if (b && b->isVisible()) {
                                   kvsuite::click(w, b);
                                   return;
                               }
                           }
                           w.fail(QStringLiteral("the service side's %1 does not show after its button").arg(name));
                       }});
    }
}

// How often the walk takes a control of the composer form: modules added and their lines'
// markers clicked (their forms), the browser moved through a group; the unit emptied, closed
// or left for another airflow now and then only, so that units with modules are printed.
int composerWeight(QWidget* form, const Action& a) {
    if (form->objectName() != QLatin1String("Frm_Main")) return a.weight;
    static const QRegularExpression add(QStringLiteral("^press (.*/)?BitBtn1$"));
    static const QRegularExpression browse(QStringLiteral("^press (.*/)?DBNavigator(Next|Prior)$"));
    static const QRegularExpression marker(QStringLiteral("^press (.*/)?[pP]anelS[0-9]+$"));
    static const QRegularExpression leave(QStringLiteral("^press (.*/)?BitBtn(4|7|9)$"));
    static const QRegularExpression remove(QStringLiteral("^press (.*/)?BitBtn3$"));
    if (add.match(a.name).hasMatch()) return 30;
    if (browse.match(a.name).hasMatch()) return 8;
    if (marker.match(a.name).hasMatch()) return 14;
    if (leave.match(a.name).hasMatch()) return 2;
    if (remove.match(a.name).hasMatch()) return 4;
    return a.weight;
}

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
    p.weight = composerWeight;
    p.actions = [](QWidget* form, std::vector<Action>& out) {
        if (form->objectName() == QLatin1String("Frm_Main")) serviceSide(form, out);
    };
    // The service side is taken as one step (serviceSide).
    p.skip = [](QWidget* form, QWidget* b) {
        static const QRegularExpression side(QStringLiteral("^BitBtn1[236]$"));
        return form->objectName() == QLatin1String("Frm_Main") && side.match(b->objectName()).hasMatch();
    };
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
    // The sizes answer a message while no airflow is given: the airflow is typed first.
    orn.weight = [](QWidget* form, const Action& a) {
        if (form->objectName() != QLatin1String("Frm_Menu") || a.kind != Kind::Type || !a.name.contains(QLatin1String("/Edit1=")))
            return composerWeight(form, a);
        auto* airflow = form->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        return airflow && airflow->text().trimmed().isEmpty() ? 60 : a.weight;
    };
    // Two more walks that print units of several modules (a damper's detail form among them).
    orn.seeds = {1, 2, 3, 8, 11};
    out.push_back(orn);
    Program ventraOrn = composer("VentraOrn", "VENTRAORN", [] { return ventraorn::ventraOrnProfile(); });
    // The model chart unrolls row by row: its bars are offered once it stands still.
    ventraOrn.ready = chartStands;
    ventraOrn.actions = [](QWidget* form, std::vector<Action>& out) {
        if (form->objectName() == QLatin1String("Frm_Menu")) chartBars(form, out);
        if (form->objectName() == QLatin1String("Frm_Main")) serviceSide(form, out);
    };
    out.push_back(ventraOrn);
    return out;
}

} // namespace

int main(int argc, char** argv) { return walkMain(argc, argv, programs()); }
