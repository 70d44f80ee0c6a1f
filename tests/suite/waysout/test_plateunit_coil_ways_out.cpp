// The plate-exchanger programs with an external coil section (VENTRA HS GT, PARIO DV) on the
// assembled run tree: the coil section chosen on the configuration form, the coil form opened
// from the coil drawing, calculated at a duty of the round and left by the round's way out (its
// close button, the window's close, Escape); the coil page then left by its button and the unit
// printed. Each round at another duty: the coil form opens on what it was left with, the
// quotation carries what the screen shows (the unit's and the coil section's price lines) and
// prints the coil's figures as the form showed them, and its technical figures are those of the
// same unit and duty printed by the shortest road in a newly started program. (TESSEL UNIT DV
// offers no coil section: nothing on its form shows the coil page.)
#include "PlateUnitRoads.h"

#include <WaysOut.h>

#include <OptionsForm.h>
#include <QuotationFormBase.h>
#include <Src_Offert_a.h>
#include <KvControls.h>
#include <Src_HRzBA_batteries.h>
#include <fanform/Src_Detail_ZEK.h>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cmath>

using namespace kvsuite;
using namespace waysout;
using namespace plateroads;

namespace {

// The coil's duty of a round: air inlet and humidity, water inlet and outlet; the application
// the coil form shows for it (0 heating, 1 cooling).
struct Duty {
    const char* airIn;
    const char* humidity;
    const char* waterIn;
    const char* waterOut;
    int formItem;
};

// An application of the coil page (its item) with two duties taken in turn: a way out that
// hands nothing on prints the round before's figures.
struct Application {
    const char* name;
    int item;
    Duty duties[2];
    const Duty& dutyOf(int round) const { return duties[(round - 1) % 2]; }
};
const Application kApplications[] = {
    {"Heating", 1, {{"12", "40", "80", "60", 0}, {"8", "50", "70", "50", 0}}}, // water heating, 4 rows
    {"Cooling", 2, {{"28", "50", "7", "12", 1}, {"32", "40", "6", "12", 1}}},  // chilled water
    {"Condensing", 3, {{"12", "40", "40", nullptr, 2}, {"8", "50", "45", nullptr, 2}}}, // direct expansion
    {"Evaporating", 4, {{"28", "50", "5", nullptr, 3}, {"32", "40", "8", nullptr, 3}}},
};

template <class T>
T* child(Walk& w, QWidget* form, const char* name) {
    T* c = form->findChild<T*>(QString::fromLatin1(name));
    if (!c) w.fail(QStringLiteral("%1 has no %2").arg(form->objectName(), QString::fromLatin1(name)));
    return c;
}

// The coil page is in front: its leave button is on screen.
bool coilPageShown(QWidget* form) {
    auto* leaveButton = form->findChild<QWidget*>(QStringLiteral("BitBtnWithColor5"));
    return leaveButton && leaveButton->isVisible();
}

// The coil section box ticked, the heating application chosen: the coil page in front.
void chooseCoilSection(Walk& w, QWidget* form, const Application& a) {
    auto* box = child<QAbstractButton>(w, form, "wwCheckBox1");
    auto* group = child<kv::ui::RadioGroup>(w, form, "wwRadioGroupBAC");
    if (!box || !group) return;
    w.step(QStringLiteral("the external coil section ticked"));
    tick(w, box);
    if (!coilPageShown(form)) return w.fail(QStringLiteral("the coil page is not in front after the tick"));
    w.step(QStringLiteral("coil application %1 (%2)").arg(a.item).arg(QString::fromLatin1(a.name)));
    tick(w, group->button(a.item));
    if (group->itemIndex() != a.item) w.fail(QStringLiteral("the application is item %1").arg(group->itemIndex()));
}

// The coil page brought to the front again: the right button on the ticked coil section box.
void showCoilPageAgain(Walk& w, QWidget* form) {
    auto* box = child<QAbstractButton>(w, form, "wwCheckBox1");
    if (!box) return;
    w.step(QStringLiteral("the right button on the coil section box"));
    if (!reachable(w, box)) return w.fail(QStringLiteral("the coil section box cannot be reached"));
    const QPoint at(8, box->height() / 2);
    QTest::mouseMove(box, at);
    QTest::mouseClick(box, Qt::RightButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    if (!coilPageShown(form)) w.fail(QStringLiteral("the coil page is not in front after the right button"));
}

// What the coil form was left with in the round before (empty: none yet).
struct Left {
    QStringList inputs;
    QString capacity;
};

// The duty fields (direct expansion has one fluid temperature: no outlet).
QStringList inputsOf(kv::TFrm_HRzBA_batteries* c) {
    QStringList in{c->Edit4->text(), c->Edit5->text(), c->Edit6->text()};
    if (c->wwRadioGroup1->itemIndex() < 2) in << c->Edit7->text();
    return in;
}

// The same figures, as numbers ("12" and "12,0" agree).
bool sameInputs(const QStringList& a, const QStringList& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!(std::abs(amount(a[i]) - amount(b[i])) < 1e-9)) return false;
    return true;
}

// On the coil form: the duty typed, Calculate (unless `calculate` is false), the result figures
// noted, the form left by `way`. `left` holds the coil calculated before: the form must open on
// its figures; a calculation here replaces it.
void onCoilForm(Walk& w, QWidget* x, const Duty& d, Way way, std::vector<Figure>* shown, Left* left, bool calculate = true) {
    auto* c = dynamic_cast<kv::TFrm_HRzBA_batteries*>(x);
    if (!c) return w.fail(QStringLiteral("the coil drawing opened %1, no coil form").arg(x->objectName()));
    if (left && !left->inputs.isEmpty() && !sameInputs(inputsOf(c), left->inputs))
        w.fail(QStringLiteral("the coil form opens on %1, not on the %2 it was left with")
                   .arg(inputsOf(c).join(u'/'), left->inputs.join(u'/')));
    if (c->wwRadioGroup1->itemIndex() != d.formItem)
        w.fail(QStringLiteral("the coil form opens on application %1, not %2").arg(c->wwRadioGroup1->itemIndex()).arg(d.formItem));
    w.step(QStringLiteral("the coil's duty typed"));
    typeInto(w, c->Edit4, QString::fromLatin1(d.airIn));
    typeInto(w, c->Edit5, QString::fromLatin1(d.humidity));
    typeInto(w, c->Edit6, QString::fromLatin1(d.waterIn));
    if (d.waterOut) typeInto(w, c->Edit7, QString::fromLatin1(d.waterOut));
    QPointer<QWidget> guard(c);
    if (!calculate) {
        w.step(QStringLiteral("the coil form left uncalculated by %1").arg(nameOf(way)));
        leave(w, c, way, c->BitBtnWithColor1);
        if (guard && guard->isVisible()) {
            w.fail(QStringLiteral("the uncalculated coil form stays open after %1").arg(nameOf(way)));
            closeBox(w, guard);
        }
        return;
    }
    w.step(QStringLiteral("Calculate"));
    if (!waitUntil(w, [c] { return c->BitBtn2->isVisible() && c->BitBtn2->isEnabled(); }, QStringLiteral("the calculate button"))) return;
    click(w, c->BitBtn2);
    if (!waitUntil(w, [c] { return c->PanelResultat->isVisible(); }, QStringLiteral("the coil's result"))) return;
    if (shown) {
        for (const auto& [label, what, unit] : {std::tuple{"Label72b", "the coil's total capacity", "kW"},
                                                std::tuple{"Label79b", "the coil's air pressure drop", "Pa"},
                                                std::tuple{"Label85b", "the coil's fluid pressure drop", "kPa"}})
            if (const QString v = shownText(c, QString::fromLatin1(label)); !v.isEmpty())
                shown->push_back({QString::fromLatin1(what), v, QString::fromLatin1(unit)});
    }
    if (left) {
        left->inputs = inputsOf(c);
        left->capacity = shownText(c, QStringLiteral("Label72b"));
    }
    w.step(QStringLiteral("the coil form left by %1").arg(nameOf(way)));
    leave(w, c, way, c->BitBtnWithColor1);
    if (guard && guard->isVisible()) {
        w.fail(QStringLiteral("the coil form stays open after %1").arg(nameOf(way)));
        closeBox(w, guard);
    }
}

// The coil drawing clicked twice: the first coil form gets `other` typed and is left by `way`
// without a calculation (which hands nothing on: it must open again on the coil calculated
// before), the second is calculated at `d` and left by `way`. After each the configuration form
// must still be on top with its coil page in front (the way out closes the coil form only);
// then the coil page's leave button brings the unit back.
void coilRound(Walk& w, QWidget* form, const Duty& d, const Duty& other, Way way, std::vector<Figure>* shown, Left* left) {
    auto* drawing = child<QWidget>(w, form, "ImageBAC");
    if (!drawing) return;
    for (const bool calculate : {false, true}) {
        const Duty& typed = calculate ? d : other;
        whenModal<kv::TFrm_HRzBA_batteries>(w, QStringLiteral("the coil form"), [&w, &typed, way, shown, left, calculate](kv::TFrm_HRzBA_batteries* c) {
            onCoilForm(w, c, typed, way, calculate ? shown : nullptr, left, calculate);
        });
        w.step(QStringLiteral("the coil drawing clicked"));
        click(w, drawing);
        if (topWindow() != form) w.fail(QStringLiteral("the configuration form is not on top after the coil form"));
        if (!coilPageShown(form)) return w.fail(QStringLiteral("the coil page is no longer in front after the coil form"));
    }
    auto* leaveButton = child<QAbstractButton>(w, form, "BitBtnWithColor5");
    if (!leaveButton) return;
    w.step(QStringLiteral("the coil page left by its button"));
    click(w, leaveButton);
    if (coilPageShown(form)) w.fail(QStringLiteral("the coil page stays in front"));
    if (auto* box = child<QAbstractButton>(w, form, "wwCheckBox1"); box && !box->isChecked())
        w.fail(QStringLiteral("the coil section box is no longer ticked"));
}

// What the print button opens, answered in any order until the quotation form: each fan form
// confirmed by OK once evaluated, the options form left by its button with its grid noted.
void answerPrintChain(Walk& w, QVector<ShownArticle>& options, const std::function<void(kv::quotation::QuotationFormBase*)>& act) {
    whenModalWidget(
        w, QStringLiteral("the forms of the print button"),
        [](QWidget* x) {
            return dynamic_cast<kv::TFrm_Detail_ZEK*>(x) || dynamic_cast<kv::TFrm_Options*>(x) ||
                   dynamic_cast<kv::quotation::QuotationFormBase*>(x) || dynamic_cast<kv::TFrm_HRzBA_batteries*>(x);
        },
        [&w, &options, act](QWidget* x) {
            if (auto* f = dynamic_cast<kv::quotation::QuotationFormBase*>(x)) return act(f);
            if (dynamic_cast<kv::TFrm_HRzBA_batteries*>(x)) {
                // The coil was calculated before the print: the print has nothing to ask of it.
                w.fail(QStringLiteral("the print opens the coil form of a calculated coil"));
                return closeBox(w, x);
            }
            answerPrintChain(w, options, act);
            if (auto* o = dynamic_cast<kv::TFrm_Options*>(x)) return fillAndLeaveOptions(w, o, QString(), Way::Button, options);
            auto* fan = dynamic_cast<kv::TFrm_Detail_ZEK*>(x);
            if (!waitUntil(w, [fan] { return fan->BitBtnWithColor2->isEnabled(); }, QStringLiteral("the fan form's evaluation"), 5000))
                return;
            w.step(QStringLiteral("the fan form confirmed by OK"));
            click(w, fan->BitBtnWithColor2);
        });
}

// On the quotation form: the technical sheet written to `file`.
void writeSheet(Walk& w, kv::quotation::QuotationFormBase* q, const QString& file) {
    if (auto* plain = dynamic_cast<kv::quotation::TFrm_Offert_a*>(q)) typeInto(w, plain->Edit1, QStringLiteral("Walk Customer"));
    w.step(QStringLiteral("the technical sheet chosen"));
    tick(w, q->wwRadioGroup1->button(1));
    whenModal<QFileDialog>(w, QStringLiteral("the sheet named in the save dialog"), [&w, file](QFileDialog* d) { saveAs(w, d, file); });
    click(w, q->BitBtn2);
}

// The two documents of one print.
struct Print {
    Quotation quotation;
    QString sheet;
};

// The quotation button twice: the quotation written with its CSV lists, then the technical
// sheet; what the configuration form shows noted into the quotation's screen (its price grid,
// the coil section's price grid, the options as last shown).
Print print(Walk& w, ProgramSession& s, QWidget* form, const QString& name, QVector<ShownArticle>& options) {
    Print pr;
    Quotation& q = pr.quotation;
    q.pdf = s.outDir() + u'/' + name + QStringLiteral(".pdf");
    pr.sheet = s.outDir() + u'/' + name + QStringLiteral("-sheet.pdf");
    Quotation* written = &q;
    answerPrintChain(w, options, [&w, written](kv::quotation::QuotationFormBase* f) { writeQuotation(w, f, *written); });
    w.step(QStringLiteral("the quotation button"));
    click(w, button(form, "BitBtnWithColor1"));
    if (topWindow() != form) w.fail(QStringLiteral("the configuration form is not on top after the quotation"));
    const QString sheet = pr.sheet;
    answerPrintChain(w, options, [&w, sheet](kv::quotation::QuotationFormBase* f) { writeSheet(w, f, sheet); });
    w.step(QStringLiteral("the quotation button for the technical sheet"));
    click(w, button(form, "BitBtnWithColor1"));
    if (topWindow() != form) w.fail(QStringLiteral("the configuration form is not on top after the technical sheet"));
    q.shown.articles = shownPriceLines(form->findChild<QTableWidget*>(QStringLiteral("StringGridDetail")));
    if (!q.shown.articles.isEmpty()) q.shown.designation = q.shown.articles.front().text;
    const QVector<ShownArticle> coil = shownPriceLines(form->findChild<QTableWidget*>(QStringLiteral("StringGridBA")));
    if (coil.isEmpty()) w.fail(QStringLiteral("the coil section's price grid is empty"));
    q.shown.articles += coil + options;
    return pr;
}

// The shortest road in a new session: the coil section chosen, the coil page's leave button
// (the coil form it opens calculated at `d` and closed by its button), the print; kept as `name`.
struct Kept {
    QString quotation, sheet;
};
Kept shortestRoad(const PlateProgram& p, const Application& a, const Duty& d, const QString& name) {
    Kept kept;
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    EXPECT_NE(s.mainForm(), nullptr);
    if (!s.mainForm()) return kept;
    const auto r = runInApplicationLoop([&](Walk& w) {
        NoMessage none(w);
        onConfiguration(w, s, p, [&](QWidget* form) {
            chooseCoilSection(w, form, a);
            whenModal<kv::TFrm_HRzBA_batteries>(w, QStringLiteral("the coil form of the coil page's button"),
                                                [&w, &d](kv::TFrm_HRzBA_batteries* c) { onCoilForm(w, c, d, Way::Button, nullptr, nullptr); });
            w.step(QStringLiteral("the coil page's button"));
            click(w, button(form, "BitBtnWithColor5"));
            if (coilPageShown(form)) w.fail(QStringLiteral("the coil page stays in front"));
            QVector<ShownArticle> options;
            const Print pr = print(w, s, form, QStringLiteral("shortest"), options);
            expectDocumentShowsScreen(w, s.dm(), pr.quotation);
            kept.quotation = keepDocument(pr.quotation.pdf, name);
            kept.sheet = keepDocument(pr.sheet, name + QStringLiteral("-sheet"));
        });
    });
    EXPECT_TRUE(r.ok()) << "the shortest road, " << a.name << " at " << d.airIn << ":\n" << r.report();
    return kept;
}

struct Case {
    PlateProgram program;
    Application application;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.program.key << '/' << c.application.name; }

class PlateCoilWaysOut : public ::testing::TestWithParam<Case> {};

// Three rounds, one per way out of the coil form, each at another duty and printed after it.
TEST_P(PlateCoilWaysOut, CoilFormLeftEveryWayThenPrinted) {
    const PlateProgram& p = GetParam().program;
    const Application& a = GetParam().application;
    Kept shortest[2];
    for (int i = 0; i < 2; ++i)
        shortest[i] = shortestRoad(p, a, a.duties[i],
                                   QStringLiteral("%1-%2-coil-%3").arg(QString::fromLatin1(p.key), QString::fromLatin1(a.name)).arg(i + 1));
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    const auto r = runInApplicationLoop([&](Walk& w) {
        NoMessage none(w);
        onConfiguration(w, s, p, [&](QWidget* form) {
            chooseCoilSection(w, form, a);
            int round = 0;
            Left left;
            QVector<ShownArticle> options;
            for (Way way : kEveryWay) {
                ++round;
                w.step(QStringLiteral("round %1: the coil form left by %2").arg(round).arg(nameOf(way)));
                if (round > 1) showCoilPageAgain(w, form);
                std::vector<Figure> shown;
                coilRound(w, form, a.dutyOf(round), a.dutyOf(round + 1), way, &shown, &left);
                const Print pr = print(w, s, form, QStringLiteral("round%1").arg(round), options);
                expectDocumentShowsScreen(w, s.dm(), pr.quotation);
                w.step(QStringLiteral("the coil's figures as the form showed them, in the quotation and the sheet"));
                if (shown.size() < 3) w.fail(QStringLiteral("the coil form showed %1 figures only").arg(shown.size()));
                for (const QString& file : {pr.quotation.pdf, pr.sheet}) {
                    const PrintedDocument doc = readDocument(file);
                    for (const Figure& f : shown)
                        if (const QString m = notPrinted(doc, f); !m.isEmpty()) w.fail(QFileInfo(file).fileName() + QStringLiteral(": ") + m);
                }
                const Kept& sh = shortest[(round - 1) % 2];
                if (!sh.quotation.isEmpty()) expectSameFigures(w, pr.quotation.pdf, sh.quotation);
                if (!sh.sheet.isEmpty()) expectSameFigures(w, pr.sheet, sh.sheet);
            }
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    for (const Kept& sh : shortest) {
        QFile::remove(sh.quotation);
        QFile::remove(sh.sheet);
    }
}

std::vector<Case> everyCase() {
    std::vector<Case> out;
    for (const char* key : {"VENTRAHSGT", "PARIODV"})
        for (const Application& a : kApplications) out.push_back({plateProgram(key), a});
    return out;
}

INSTANTIATE_TEST_SUITE_P(, PlateCoilWaysOut, ::testing::ValuesIn(everyCase()), [](const auto& info) {
    return std::string(info.param.program.name) + info.param.application.name;
});

} // namespace

int main(int argc, char** argv) { return suiteMain(argc, argv); }
