// The random walks of the composer programs (ORN, VENTRA ORN) on the assembled run tree.
#include "ChartStands.h"
#include "RandomWalk.h"

#include <OrnProfile.h>
#include <VentraOrnProfile.h>

#include <KvUi.h>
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
    p.optionsInPrintChain = true;
    // Its accessories button opens the options form; its close and airflow buttons leave it.
    p.optionsButton = QStringLiteral("BitBtn5");
    p.unitWaysOut = QRegularExpression(QStringLiteral("^press (.*/)?BitBtn(4|7)$"));
    p.earlierUnits = true;
    // The currency changed on the composer (Menu3) as often as a choice.
    p.weight = currencyOften(QStringLiteral("(.*/)?Menu3"), composerWeight);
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
    // The coil module's form: the air and water conditions of its duty (heating or cooling, as
    // the module's article sets it), then its calculation, which the print needs.
    const QRegularExpression coilForm(QStringLiteral("^Frm_detail_batteries$"));
    auto forDuty = [](const QStringList& heating, const QStringList& cooling) {
        return [heating, cooling](QWidget* f) {
            auto* g = f->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup1"));
            return g && g->itemIndex() == 1 ? cooling : heating;
        };
    };
    orn.entries.push_back({coilForm, QStringLiteral("Edit4"), {}, forDuty({QStringLiteral("-10"), QStringLiteral("0")}, {QStringLiteral("30"), QStringLiteral("27")})});
    orn.entries.push_back({coilForm, QStringLiteral("Edit5"), {}, forDuty({QStringLiteral("90"), QStringLiteral("80")}, {QStringLiteral("50"), QStringLiteral("40")})});
    orn.entries.push_back({coilForm, QStringLiteral("Edit6"), {}, forDuty({QStringLiteral("80"), QStringLiteral("70")}, {QStringLiteral("7"), QStringLiteral("6")})});
    orn.entries.push_back({coilForm, QStringLiteral("Edit7"), {}, forDuty({QStringLiteral("60"), QStringLiteral("50")}, {QStringLiteral("12"), QStringLiteral("13")})});
    // The whole duty typed and calculated as one step as well: a coil's four conditions one by
    // one are seldom all typed before the walk leaves its form.
    orn.actions = [forDuty](QWidget* form, std::vector<Action>& out) {
        // A group's second to fourth module added as one step (the group, the browser's next
        // button, Add): the fans stand second in their group, behind the mixing section.
        if (form->objectName() == QLatin1String("Frm_Main")) {
            QPointer<QWidget> fp(form);
            for (QPushButton* g : form->findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^BtnType[0-9]+$")))) {
                if (!g->isVisible() || !g->isEnabled()) continue;
                const QString group = g->objectName();
                for (int next = 1; next <= 3; ++next)
                    out.push_back({QStringLiteral("add %1+%2").arg(group).arg(next), Kind::Press, 2, [fp, group, next](Walk& w) {
                                       auto* b = fp ? fp->findChild<QPushButton*>(group) : nullptr;
                                       auto* n = fp ? fp->findChild<QPushButton*>(QStringLiteral("DBNavigatorNext")) : nullptr;
                                       auto* add = fp ? fp->findChild<QPushButton*>(QStringLiteral("BitBtn1")) : nullptr;
                                       if (!b || !n || !add) return w.fail(QStringLiteral("the composer shows no %1, next or add button").arg(group));
                                       kvsuite::click(w, b);
                                       for (int i = 0; i < next; ++i) kvsuite::click(w, n);
                                       kvsuite::click(w, add);
                                   }});
            }
            return;
        }
        if (form->objectName() != QLatin1String("Frm_detail_batteries")) return;
        QPointer<QWidget> fp(form);
        const std::pair<const char*, std::function<QStringList(QWidget*)>> conditions[] = {
            {"Edit4", forDuty({QStringLiteral("0")}, {QStringLiteral("30")})},
            {"Edit5", forDuty({QStringLiteral("80")}, {QStringLiteral("50")})},
            {"Edit6", forDuty({QStringLiteral("80")}, {QStringLiteral("7")})},
            {"Edit7", forDuty({QStringLiteral("60")}, {QStringLiteral("12")})}};
        std::vector<std::pair<QString, std::function<QStringList(QWidget*)>>> fields;
        for (const auto& [name, values] : conditions) fields.push_back({QString::fromLatin1(name), values});
        out.push_back({QStringLiteral("duty typed and calculated"), Kind::Press, 20, [fp, fields](Walk& w) {
                           for (const auto& [name, values] : fields) {
                               auto* e = fp ? fp->findChild<QLineEdit*>(name) : nullptr;
                               if (e && e->isVisible() && e->isEnabled()) kvsuite::typeInto(w, e, values(fp).value(0));
                           }
                           if (auto* calc = fp ? fp->findChild<QPushButton*>(QStringLiteral("BitBtn2")) : nullptr; calc && calc->isVisible() && calc->isEnabled())
                               kvsuite::click(w, calc);
                       }});
    };
    // The refrigerant duties take other inputs (and a refrigerant coil): left.
    orn.skip = [skip = orn.skip](QWidget* form, QWidget* b) {
        if (form->objectName() == QLatin1String("Frm_detail_batteries"))
            return b->objectName() == QLatin1String("wwRadioGroup1_2") || b->objectName() == QLatin1String("wwRadioGroup1_3");
        return skip(form, b);
    };
    // The sizes answer a message while no airflow is given: the airflow is typed first.
    orn.weight = [](QWidget* form, const Action& a) {
        if (form->objectName() == QLatin1String("Frm_detail_batteries") && a.name == QLatin1String("press BitBtn2")) return 30;
        // The fan form's OK (offered once it has rated the duty) confirms the fan for the print.
        if (form->objectName() == QLatin1String("Frm_Detail_ZEK") && a.name == QLatin1String("press BitBtnWithColor2")) return 30;
        if (form->objectName() != QLatin1String("Frm_Menu") || a.kind != Kind::Type || !a.name.contains(QLatin1String("/Edit1=")))
            return currencyOften(QStringLiteral("(.*/)?Menu3"), composerWeight)(form, a);
        auto* airflow = form->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        return airflow && airflow->text().trimmed().isEmpty() ? 60 : a.weight;
    };
    // A unit of modules with their forms done (coils calculated, fans confirmed) takes more
    // steps than a catalogue's.
    orn.length = 90;
    // Four more: units of several modules printed with calculated coils (6, 22), a fan's form
    // and the forms it opens, each left a way of its own (19), a fan confirmed by its OK (9);
    // 1008: the unit built on one size, the composer left by its close box, another size
    // clicked, then the currency changed (the lines are the new size's before the change).
    orn.seeds = {1, 2, 3, 6, 9, 19, 22, 1008};
    out.push_back(orn);
    Program ventraOrn = composer("VentraOrn", "VENTRAORN", [] { return ventraorn::ventraOrnProfile(); });
    // The model chart unrolls row by row: its bars are offered once it stands still.
    ventraOrn.ready = chartStands;
    ventraOrn.actions = [](QWidget* form, std::vector<Action>& out) {
        if (form->objectName() == QLatin1String("Frm_Menu")) chartBars(form, out);
        if (form->objectName() == QLatin1String("Frm_Main")) serviceSide(form, out);
    };
    // 29: the options form left by another way than its button, the unit printed steps later
    // without it; 1022: the language chosen in the composer's list, the unit printed at once,
    // a unit carried to another size; 1044: the base ticked and unticked, the unit printed (its
    // production list holds the unit's lines only). Seeds 1 and 1022 type accessory quantities
    // and add modules after them (the quantities typed stay).
    ventraOrn.seeds = {1, 2, 3, 29, 1022, 1044};
    out.push_back(ventraOrn);
    return out;
}

} // namespace

int main(int argc, char** argv) { return walkMain(argc, argv, programs()); }
