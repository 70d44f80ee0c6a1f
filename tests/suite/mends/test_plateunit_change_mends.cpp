// A change of language made after configuring a plate-exchanger unit, on the assembled run tree
// by real input: the quotation printed after it, its PDF and both CSV lists, is line for line
// the one a program started in that language prints after the same choices, the option
// quantities typed included; the start form afterwards shows and answers in the language chosen
// last.
#include "ChangeMends.h"
#include "PlateUnitRoads.h"

#include <ConfiguratorWalk.h>

#include <KvControls.h>
#include <QuotationFormBase.h>
#include <Src_HRzBA_batteries.h>
#include <menu/Src_Menu.h>

#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace changes;

namespace {

// ---------------------------------------------------------------------------------------------
// The plate-exchanger units

using plateroads::PlateProgram;

using plateroads::chooseItem;
using plateroads::plateChoices;
using plateroads::printPlateUnit;
using plateroads::roadProgram;

// One road on a plate unit's configuration form, started in `language`: its choices, an option
// typed, then (walked) `change`; the quotation printed, held against the screen and kept as
// `name` (its path).
QString plateUnitRoad(const PlateProgram& program, bool walked, const QString& language, const QString& name,
                      const std::function<void(Walk&, QWidget*, const PlateProgram&)>& change) {
    const PlateProgram p = roadProgram(program);
    ProgramSession s(QString::fromLatin1(p.key), p.profile(), [&] {
        if (p.machine) p.machine();
        startIn(language)();
    });
    EXPECT_NE(s.mainForm(), nullptr);
    if (!s.mainForm()) return {};
    QString kept;
    const auto r = runInApplicationLoop([&](Walk& w) {
        NoMessage none(w);
        plateroads::onConfiguration(w, s, p, [&](QWidget* form) {
            plateChoices(w, form, p);
            QVector<ShownArticle> options = typeOption(w, form, QStringLiteral("2"));
            if (walked) {
                change(w, form, p);
                // The options as the options form shows them after the change (its texts in the
                // language of now), left by its button.
                whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form again"), [&w, &options](kv::TFrm_Options* o) {
                    options = shownOptions(o->wwDBGrid1);
                    w.step(QStringLiteral("the options form's button"));
                    click(w, o->findChild<QAbstractButton*>(QStringLiteral("BitBtnWithColor1")));
                });
                w.step(QStringLiteral("the options button again"));
                click(w, button(form, "BitBtnWithColor2"));
            }
            const Quotation q = printPlateUnit(w, s, form, walked ? QStringLiteral("walked") : QStringLiteral("anew"), options);
            expectDocumentShowsScreen(w, s.dm(), q);
            kept = keepWithLists(q.pdf, name);
        });
    });
    EXPECT_TRUE(r.ok()) << (walked ? "walked: " : "anew: ") << r.report();
    return kept;
}

// Walked: English, then French and German chosen in the form's list; else started in German.
QString plateRoad(const PlateProgram& program, bool walked) {
    return plateUnitRoad(program, walked, walked ? kEnglish : kGerman, QString::fromLatin1(walked ? "walked" : "anew"),
                         [](Walk& w, QWidget* form, const PlateProgram&) {
                             chooseLanguage(w, form, kFrench);
                             chooseLanguage(w, form, kGerman);
                         });
}

class PlateUnitLanguage : public ::testing::TestWithParam<PlateProgram> {};

// English, then French and German on the configuration form after the choices and an option:
// the quotation is the one of a program started in German.
TEST_P(PlateUnitLanguage, QuotationAfterTheChangeIsThatOfAProgramStartedAnew) {
    const QString reference = plateRoad(GetParam(), false);
    const QString walked = plateRoad(GetParam(), true);
    expectWalkedAsAnew(walked, reference);
}

INSTANTIATE_TEST_SUITE_P(, PlateUnitLanguage, ::testing::ValuesIn(plateroads::plateProgramList()),
                         [](const auto& info) { return std::string(info.param.name); });

// The group changed after the options were typed: VENTRA HS GT its pre-heating (the pre-heater's
// form shown on the electric item, closed), PARIO DV its post-heating, TESSEL UNIT DV (whose
// heaters this size does not show) its colour, which runs the same rating as a heating change.
const char* changedGroup(const PlateProgram& p) {
    const QLatin1String key(p.key);
    return key == QLatin1String("VENTRAHSGT") ? "wwRadioGroup1" : key == QLatin1String("PARIODV") ? "wwRadioGroup8" : "wwRadioGroupColor";
}

// In English; walked: the group of changedGroup on its other item and back.
QString plateChangeRoad(const PlateProgram& program, bool walked) {
    return plateUnitRoad(program, walked, kEnglish, QString::fromLatin1(walked ? "change-walked" : "change-anew"),
                         [](Walk& w, QWidget* form, const PlateProgram& p) {
                             const char* group = changedGroup(p);
                             auto* g = form->findChild<kv::ui::RadioGroup*>(QString::fromLatin1(group));
                             if (!g) return w.fail(QStringLiteral("the form has no %1").arg(QString::fromLatin1(group)));
                             const int final = g->itemIndex(), other = final == 0 ? 1 : 0;
                             // VENTRA HS GT's electric pre-heating shows the pre-heater's form.
                             if (QLatin1String(p.key) == QLatin1String("VENTRAHSGT") && other == 1)
                                 whenModalWidget(
                                     w, QStringLiteral("the pre-heater's form"),
                                     [](QWidget* x) { return x->objectName() == QLatin1String("Frm_detail_KWin"); },
                                     [&w](QWidget* x) { closeBox(w, x); });
                             chooseItem(w, form, group, other);
                             chooseItem(w, form, group, final);
                         });
}

class PlateUnitChange : public ::testing::TestWithParam<PlateProgram> {};

// Options typed, then the heating (or colour) changed and changed back: the quotation still
// carries the quantity typed, as the one of a program that makes its choices first.
TEST_P(PlateUnitChange, KeepsTheOptionQuantitiesTyped) {
    const QString reference = plateChangeRoad(GetParam(), false);
    const QString walked = plateChangeRoad(GetParam(), true);
    expectWalkedAsAnew(walked, reference);
}

INSTANTIATE_TEST_SUITE_P(, PlateUnitChange, ::testing::ValuesIn(plateroads::plateProgramList()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The start form

// The texts the start form shows: its title, every caption, label, group title and list text on
// screen.
QStringList shownTexts(QWidget* form) {
    QStringList out{form->windowTitle()};
    for (auto* l : form->findChildren<QLabel*>())
        if (l->isVisibleTo(form) && !l->text().isEmpty()) out << l->objectName() + u'=' + l->text();
    for (auto* b : form->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(form) && !b->text().isEmpty()) out << b->objectName() + u'=' + b->text();
    for (auto* g : form->findChildren<QGroupBox*>())
        if (g->isVisibleTo(form)) out << g->objectName() + u'=' + g->title();
    for (auto* c : form->findChildren<QComboBox*>())
        if (c->isVisibleTo(form)) out << c->objectName() + u'=' + c->currentText();
    return out;
}

struct StartRoad {
    QString message;    // what the start form answered to a supply airflow beyond its limit
    QStringList texts;  // what it showed once the configuration form had closed
};

// VENTRA HS GT's start form: (walked) German chosen in its list, the configuration form of a
// size opened, French chosen there and the form left by "New"; an airflow beyond the limit typed
// on the start form. The reference starts in French and goes the same way without choosing.
StartRoad startRoad(bool walked) {
    const PlateProgram& p = plateroads::plateProgram("VENTRAHSGT");
    ProgramSession s(QString::fromLatin1(p.key), p.profile(), startIn(walked ? kEnglish : kFrench));
    StartRoad out;
    EXPECT_NE(s.mainForm(), nullptr);
    if (!s.mainForm()) return out;
    MessageAnswers answers;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = cfg::startForm(w, s);
        if (!start) return;
        if (walked) {
            w.step(QStringLiteral("German chosen in the start form's list"));
            choose(w, start->wwDBLookupCombo1, kGerman);
        }
        cfg::throughSize(w, start, {}, start->findChild<QWidget*>(QString::fromLatin1(p.size)), plateroads::isConfigurationForm,
                         [&](QWidget* form) {
                             if (walked) chooseLanguage(w, form, kFrench);
                             w.step(QStringLiteral("the configuration form left by \"New\""));
                             click(w, button(form, "Menu1"));
                         });
        out.texts = shownTexts(start);
        const int before = int(answers.messages.size());
        w.step(QStringLiteral("an airflow beyond the limit typed"));
        click(w, start->Edit1);
        start->Edit1->selectAll();
        QTest::keyClicks(start->Edit1, QStringLiteral("5000"));
        QTest::keyClick(start->Edit1, Qt::Key_Tab);
        waitUntil(w, [&] { return answers.messages.size() > before; }, QStringLiteral("the start form's answer"));
        if (answers.messages.size() > before) out.message = answers.messages.back().text;
    });
    EXPECT_TRUE(r.ok()) << (walked ? "walked: " : "anew: ") << r.report();
    return out;
}

// After languages chosen on the start form and on the configuration form, the start form shows
// the configuration form's language in its list and captions and answers in it.
TEST(StartFormLanguage, ShowsAndAnswersInTheLanguageChosenLast) {
    const StartRoad reference = startRoad(false);
    const StartRoad walked = startRoad(true);
    ASSERT_FALSE(reference.message.isEmpty());
    EXPECT_EQ(walked.message.toStdString(), reference.message.toStdString());
    EXPECT_TRUE(walked.texts.contains(QStringLiteral("wwDBLookupCombo1=") + kFrench)) << walked.texts.join(u'\n').toStdString();
    EXPECT_EQ(walked.texts, reference.texts) << changedLines(reference.texts, walked.texts).toStdString();
}


} // namespace

int main(int argc, char** argv) { return suiteMain(argc, argv); }
