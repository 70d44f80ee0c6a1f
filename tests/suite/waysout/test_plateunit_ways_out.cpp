// The plate-exchanger programs (VENTRA HS GT, PARIO DV, TESSEL UNIT DV) on the assembled run
// tree: the options form left by each of its ways out in turn, a quotation printed after each
// and read back against the screen, the figures against the shortest road in a new session;
// the configuration form with its coil page in front refuses every close but the page's button;
// the start form's preview leaves the records of the size and duty pointed at last.
#include "PlateUnitRoads.h"
#include <WaysOut.h>

#include <ConfiguratorWalk.h>
#include <forms/FormsWalk.h>

#include <HsgtProgram.h>
#include <OptionsForm.h>
#include <ParioDvProfile.h>
#include <ParioProgram.h>
#include <QuotationFormBase.h>
#include <TesselProfile.h>
#include <TesselProgram.h>
#include <VentraHsGtProfile.h>
#include <menu/Src_Menu.h>

#include <KvSettings.h>

#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kvsuite;
using namespace waysout;
using namespace plateroads;

namespace {

// The quotation button: the fan forms confirmed (`fans` of them), the options form left by
// `way` when it comes (`options`), the quotation written; then what the form shows noted.
Quotation printQuotation(Walk& w, ProgramSession& s, QWidget* form, const QString& name, int fans, bool options, Way way,
                         QVector<ShownArticle>& shownOptions) {
    Quotation q;
    q.pdf = s.outDir() + u'/' + name + QStringLiteral(".pdf");
    auto quotation = [&w, &q](kv::quotation::QuotationFormBase* f) { writeQuotation(w, f, q); };
    struct Chain {
        static void run(Walk& w, int fans, bool options, Way way, QVector<ShownArticle>& shown,
                        const std::function<void(kv::quotation::QuotationFormBase*)>& quotation) {
            if (fans > 0) {
                whenModalWidget(
                    w, QStringLiteral("a fan form confirmed"), [](QWidget* x) { return x->objectName() == QLatin1String("Frm_Detail_ZEK"); },
                    [&w, fans, options, way, &shown, quotation](QWidget* fan) {
                        auto* ok = fan->findChild<QPushButton*>(QStringLiteral("BitBtnWithColor2"));
                        if (!ok || !waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan form's OK button"))) return;
                        run(w, fans - 1, options, way, shown, quotation);
                        click(w, ok);
                    });
            } else if (options) {
                whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form"), [&w, way, &shown, quotation](kv::TFrm_Options* o) {
                    run(w, 0, false, way, shown, quotation);
                    fillAndLeaveOptions(w, o, QString(), way, shown);
                });
            } else {
                whenModal<kv::quotation::QuotationFormBase>(w, QStringLiteral("the quotation form"), quotation);
            }
        }
    };
    Chain::run(w, fans, options, way, shownOptions, quotation);
    w.step(QStringLiteral("the quotation button"));
    click(w, button(form, "BitBtnWithColor1"));
    if (topWindow() != form) w.fail(QStringLiteral("the configuration form is not on top after the quotation"));
    auto* grid = form->findChild<QTableWidget*>(QStringLiteral("StringGridDetail"));
    q.shown.articles = kvsuite::shownPriceLines(grid) + shownOptions;
    if (!q.shown.articles.isEmpty()) q.shown.designation = q.shown.articles.front().text;
    return q;
}

// The shortest road in a new session: the size, the quotation button, both fans, the options
// form closed by its button; the document kept as `name` (its path returned).
QString shortestRoad(const PlateProgram& program, const QString& name, const QStringList& airflows = {}) {
    PlateProgram p = program;
    if (!airflows.isEmpty()) p.airflows = airflows;
    QString kept;
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    EXPECT_NE(s.mainForm(), nullptr);
    if (!s.mainForm()) return kept;
    const auto r = runInApplicationLoop([&](Walk& w) {
        onConfiguration(w, s, p, [&](QWidget* form) {
            QVector<ShownArticle> options;
            const Quotation q = printQuotation(w, s, form, QStringLiteral("shortest"), 2, true, Way::Button, options);
            expectDocumentShowsScreen(w, s.dm(), q);
            kept = keepDocument(q.pdf, name);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    return kept;
}

class PlateUnitWaysOut : public ::testing::TestWithParam<PlateProgram> {};

// The options button three times, the options form left each time another way with one more
// quantity typed, the quotation after each (the fans confirmed on the first).
TEST_P(PlateUnitWaysOut, OptionsFormLeftEveryWayThenPrinted) {
    const PlateProgram& p = GetParam();
    const QString shortest = shortestRoad(p, QString::fromLatin1(p.key));
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    const auto r = runInApplicationLoop([&](Walk& w) {
        onConfiguration(w, s, p, [&](QWidget* form) {
            everyWayOutOfTheOptionsForm(
                w, form, button(form, "BitBtnWithColor2"),
                [&](int round) {
                    // The fans are confirmed on the first quotation, the options chosen already.
                    QVector<ShownArticle> none;
                    return printQuotation(w, s, form, QStringLiteral("round%1").arg(round), round == 1 ? 2 : 0, false,
                                          Way::Button, none);
                },
                [&](const Quotation& q) {
                    expectDocumentShowsScreen(w, s.dm(), q);
                    expectSameFigures(w, q.pdf, shortest);
                });
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    QFile::remove(shortest);
}

// Options chosen, then another currency or mark-up on the configuration form: the options form
// shows the quantities typed, priced anew, and the quotation prints what it shows.
TEST_P(PlateUnitWaysOut, APriceChangeKeepsTheOptionsChosenAndPricesThemAnew) {
    const PlateProgram& p = GetParam();
    eachPriceChange(QString::fromLatin1(p.key), p.profile, [&p](Walk& w, ProgramSession& s, const PriceChange& change) {
        onConfiguration(w, s, p, [&](QWidget* form) {
            QAbstractButton* menu = button(form, QLatin1String(change.name) == QLatin1String("Currency") ? "Menu2" : "Menu6");
            const QVector<ShownArticle> after = optionsThroughAPriceChange(
                w, form, button(form, "BitBtnWithColor2"), [&w, &change, menu] { change.apply(w, menu); });
            QVector<ShownArticle> again;
            Quotation q = printQuotation(w, s, form, QStringLiteral("changed"), 2, false, Way::Button, again);
            q.shown.articles += after;
            expectChangedQuotation(w, s.dm(), q, change);
        });
    });
}

// The range's documentation set, priced on request (a list price of 0), in the options grid
// of the user's language: the grid's on-request word where its price stands, its hint the
// documents' wording, never a price of 0; chosen, the quotation printed after it says so too.
TEST_P(PlateUnitWaysOut, AnArticleOnRequestReadsSoInTheOptionsGridInEveryLanguage) {
    const PlateProgram& p = GetParam();
    const QString id = QLatin1String(p.key) == QLatin1String("VENTRAHSGT") ? QStringLiteral("510045")
                       : QLatin1String(p.key) == QLatin1String("PARIODV")  ? QStringLiteral("520000")
                                                                           : QStringLiteral("510095");
    struct Language {
        int id;
        const char *shown, *hint;
    };
    // The grid's price column holds 7 characters.
    const Language languages[] = {
        {1, "On req.", "On request"}, {2, "Sur dem", "Sur demande"}, {3, "Op aanv", "Op aanvraag"}, {4, "Auf Anf", "Auf Anfrage"}};
    for (const Language& l : languages) {
        SCOPED_TRACE(l.id);
        const int language = l.id;
        ProgramSession s(QString::fromLatin1(p.key), p.profile(), [language] {
            kv::SettingsStore().writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), language);
        });
        ASSERT_NE(s.mainForm(), nullptr);
        QString price, hint;
        const auto r = runInApplicationLoop([&](Walk& w) {
            onConfiguration(w, s, p, [&](QWidget* form) {
                QVector<ShownArticle> chosen;
                whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form"), [&](kv::TFrm_Options* o) {
                    kv::ui::StringGrid* g = o->wwDBGrid1;
                    int row = -1;
                    for (int i = 0; i < g->rowCount(); ++i)
                        if (g->cell(0, i) == id) row = i;
                    if (row < 0) {
                        w.fail(QStringLiteral("the options grid lists no %1").arg(id));
                    } else {
                        price = g->cell(2, row);
                        if (const QTableWidgetItem* it = g->item(row, 2)) hint = it->toolTip();
                        w.step(QStringLiteral("quantity 1 typed for option %1").arg(id));
                        typeIntoCell(w, g, row, 4, QStringLiteral("1"));
                    }
                    chosen = shownOptions(g);
                    w.step(QStringLiteral("the options form closed by its button"));
                    click(w, o->BitBtnWithColor1);
                });
                w.step(QStringLiteral("the options button"));
                click(w, button(form, "BitBtnWithColor2"));
                // The quotation prints what the grid showed (the fans confirmed first).
                QVector<ShownArticle> none;
                Quotation q = printQuotation(w, s, form, QStringLiteral("onrequest%1").arg(language), 2, false, Way::Button, none);
                q.shown.articles += chosen;
                expectDocumentShowsScreen(w, s.dm(), q);
            });
        });
        EXPECT_TRUE(r.ok()) << r.report();
        EXPECT_EQ(price, QString::fromUtf8(l.shown));
        EXPECT_EQ(hint, QString::fromUtf8(l.hint));
    }
}

// The coil page's button is on screen only while the page is in front.
bool coilPageInFront(QWidget* form) {
    QAbstractButton* back = button(form, "BitBtnWithColor5");
    return back && back->isVisible();
}

// With the coil page in front its button is the only way back: Escape, the window's close
// and "New" leave the form on screen with its page and its choices.
class CoilPage : public ::testing::TestWithParam<PlateProgram> {};

TEST_P(CoilPage, InFrontRefusesEveryCloseButItsButton) {
    const PlateProgram& p = GetParam();
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    const auto r = runInApplicationLoop([&](Walk& w) {
        onConfiguration(w, s, p, [&](QWidget* form) {
            w.step(QStringLiteral("the coil page brought to the front"));
            auto* toggle = form->findChild<QAbstractButton*>(QString::fromLatin1(p.coilToggle));
            if (qobject_cast<QCheckBox*>(toggle)) tick(w, toggle);
            else click(w, toggle);
            if (!coilPageInFront(form)) return w.fail(QStringLiteral("the coil page is not in front"));
            const QStringList before = forms::formState(form);
            struct Attempt {
                QString name;
                std::function<void()> act;
            };
            const Attempt attempts[] = {
                {QStringLiteral("Escape"), [&] { key(w, form, Qt::Key_Escape); }},
                {QStringLiteral("the window's close"), [&] { leave(w, form, Way::CloseBox, nullptr); }},
                {QStringLiteral("\"New\" of the menu row"), [&] { click(w, button(form, "Menu1")); }},
            };
            for (const Attempt& a : attempts) {
                w.step(QStringLiteral("%1 with the coil page in front").arg(a.name));
                a.act();
                if (!form->isVisible()) return w.fail(QStringLiteral("%1 closed the configuration form").arg(a.name));
                forms::expectBack(w, form, before);
                if (!coilPageInFront(form)) w.fail(QStringLiteral("%1 took the coil page away").arg(a.name));
            }
            w.step(QStringLiteral("the coil page's button, the coil form closed uncalculated"));
            whenModalWidget(
                w, QStringLiteral("the coil form closed by its close box"),
                [](QWidget* x) { return x->objectName() == QLatin1String("Frm_HRzBA_batteries"); },
                [&w](QWidget* c) { closeBox(w, c); });
            click(w, button(form, "BitBtnWithColor5"));
            if (coilPageInFront(form)) w.fail(QStringLiteral("the coil page stays in front after its button"));
        });
        if (kv::TFrm_Menu* start = cfg::startForm(w, s); start && topWindow() != start)
            w.fail(QStringLiteral("the start form is not on top after the configuration form"));
    });
    EXPECT_TRUE(r.ok()) << r.report();
}

INSTANTIATE_TEST_SUITE_P(, PlateUnitWaysOut, ::testing::ValuesIn(plateProgramList()),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<PlateProgram> withCoilPage() {
    std::vector<PlateProgram> out;
    for (const PlateProgram& p : plateProgramList())
        if (p.coilToggle) out.push_back(p);
    return out;
}
INSTANTIATE_TEST_SUITE_P(, CoilPage, ::testing::ValuesIn(withCoilPage()),
                         [](const auto& info) { return std::string(info.param.name); });

// The start form's preview of the size pointed at last is what the configuration form and the
// quotation carry: pointing at other sizes or duties first changes nothing of the figures
// printed, and no false message comes.
struct PreviewCase {
    const char* name;
    const char* key;
    QStringList airflows;      // the duty quoted
    // The pointer's way before the size is pointed at again and clicked: (airflow typed, size
    // control pointed at) pairs, an empty airflow leaving it as it is.
    std::vector<std::pair<QString, const char*>> before;
};
void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }

class PreviewRecords : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(PreviewRecords, QuotationCarriesTheFiguresOfTheSizeAndDutyPointedAtLast) {
    const PreviewCase& c = GetParam();
    const PlateProgram& p = plateProgram(c.key);
    const QString shortest = shortestRoad(p, QString::fromLatin1(c.name), c.airflows);
    PlateProgram walked = p;
    walked.airflows = c.airflows;
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    const auto r = runInApplicationLoop([&](Walk& w) {
        NoMessage none(w);
        kv::TFrm_Menu* start = cfg::startForm(w, s);
        if (!start) return;
        for (const auto& [airflow, size] : c.before) {
            if (!airflow.isEmpty()) {
                w.step(QStringLiteral("the airflows %1 typed").arg(airflow));
                typeInto(w, start->Edit1, airflow);
                typeInto(w, start->Edit4, airflow);
            }
            w.step(QStringLiteral("the pointer onto %1").arg(QString::fromLatin1(size)));
            hover(w, start->findChild<QWidget*>(QString::fromLatin1(size)));
        }
        onConfiguration(w, s, walked, [&](QWidget* form) {
            QVector<ShownArticle> options;
            const Quotation q = printQuotation(w, s, form, QStringLiteral("walked"), 2, true, Way::Button, options);
            expectDocumentShowsScreen(w, s.dm(), q);
            expectSameFigures(w, q.pdf, shortest);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    QFile::remove(shortest);
}

INSTANTIATE_TEST_SUITE_P(
    , PreviewRecords,
    ::testing::Values(
        // PARIO DV 450 GT, 1000 GT, 450 GT at 600 m³/h (both sizes rate it).
        PreviewCase{"ParioDv450After1000", "PARIODV", {"600"}, {{"600", "SpeedButton450"}, {"", "SpeedButton1000"}}},
        // PARIO DV at 300 m³/h: the 1000 GT cannot take it (no preview), the 450 GT can.
        PreviewCase{"ParioDv450AfterASizeOutOfRange", "PARIODV", {"300"}, {{"300", "SpeedButton450"}, {"", "SpeedButton1000"}}},
        // TESSEL UNIT DV at 1000 m³/h after 800 m³/h pointed at.
        PreviewCase{"Tessel1000After800", "TESSELUNITDV", {"1000"}, {{"1000", "Image1"}, {"800", "Image1"}}},
        // VENTRA HS GT 1000 GT, 450 GT, 1000 GT at 500 m³/h (both sizes rate it).
        PreviewCase{"VentraHsGt1000After450", "VENTRAHSGT", {"500"}, {{"500", "SpeedButton1000"}, {"", "SpeedButton450"}}},
        // VENTRA HS GT: the 1000 GT pointed at with the duty quoted, then the 450 GT with
        // another; the duty typed back and the 1000 GT pointed at again.
        PreviewCase{"VentraHsGt1000AfterAnotherDuty", "VENTRAHSGT", {"1000"}, {{"1000", "SpeedButton1000"}, {"500", "SpeedButton450"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A duty typed by keys while the pointer rests on the size (no move over it since the preview)
// is the duty the click carries: the configuration form and the quotation have its figures.
TEST(PreviewAtTheClick, ADutyTypedWhileThePointerRestsOnTheSizeIsTheOneQuoted) {
    const PlateProgram& p = plateProgram("TESSELUNITDV");
    const QString shortest = shortestRoad(p, QStringLiteral("TesselTypedUnderThePointer"), {QStringLiteral("1000")});
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    const auto r = runInApplicationLoop([&](Walk& w) {
        NoMessage none(w);
        kv::TFrm_Menu* start = cfg::startForm(w, s);
        if (!start) return;
        w.step(QStringLiteral("the airflows 1000 and 800 typed"));
        typeInto(w, start->Edit1, QStringLiteral("1000"));
        typeInto(w, start->Edit4, QStringLiteral("800"), false);
        QWidget* size = start->findChild<QWidget*>(QString::fromLatin1(p.size));
        w.step(QStringLiteral("the pointer onto the unit picture"));
        hover(w, size);
        w.step(QStringLiteral("1000 typed into the extract airflow, which keeps the focus; the pointer rests"));
        if (start->focusWidget() != start->Edit4) w.fail(QStringLiteral("the extract airflow lost the focus"));
        key(w, start->Edit4, Qt::Key_A, Qt::ControlModifier);
        for (const Qt::Key k : {Qt::Key_1, Qt::Key_0, Qt::Key_0, Qt::Key_0}) key(w, start->Edit4, k);
        if (start->Edit4->text() != QLatin1String("1000")) w.fail(QStringLiteral("the extract airflow shows %1").arg(start->Edit4->text()));
        whenModalWidget(w, QStringLiteral("the configuration form"), isConfigurationForm, [&w, &s, &shortest](QWidget* form) {
            QVector<ShownArticle> options;
            const Quotation q = printQuotation(w, s, form, QStringLiteral("walked"), 2, true, Way::Button, options);
            expectDocumentShowsScreen(w, s.dm(), q);
            expectSameFigures(w, q.pdf, shortest);
            w.step(QStringLiteral("the configuration form closed by its close box"));
            closeBox(w, form);
        });
        w.step(QStringLiteral("a click on the picture where the pointer rests"));
        click(w, size);
        if (topWindow() != start) w.fail(QStringLiteral("the start form is not on top"));
    });
    EXPECT_TRUE(r.ok()) << r.report();
    QFile::remove(shortest);
}

} // namespace

int main(int argc, char** argv) { return suiteMain(argc, argv); }
