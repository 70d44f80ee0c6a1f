// The catalogue programs on the assembled run tree: the options form left by each of its ways
// out in turn (its close button, the close box, Escape), a quotation printed after each and read
// back: the PDF and its CSV lists carry what the screen showed, the technical figures are those
// of the same unit printed by the shortest road in a newly started program.
#include <WaysOut.h>

#include <CatalogueWalk.h>
#include <CataloguePrograms.h>
#include <OptionsForm.h>
#include <QuotationFormBase.h>

#include <KvControls.h>

#include <QFile>

#include <gtest/gtest.h>

using namespace kvsuite;
using namespace waysout;
using catwalk::CatalogueProgram;

namespace {

QAbstractButton* button(QWidget* form, const char* name) { return form->findChild<QAbstractButton*>(QString::fromLatin1(name)); }

// The quotation button on the configuration form: the options form, when it comes first, is
// left by `way`; the quotation written; then what the form shows noted as the quotation's screen.
Quotation printQuotation(Walk& w, ProgramSession& s, QWidget* form, const QString& name, Way way,
                         QVector<ShownArticle>& options) {
    Quotation q;
    q.pdf = s.outDir() + u'/' + name + QStringLiteral(".pdf");
    expectOptionsThenQuotation(w, QStringLiteral("quotation button"), way, q, options);
    w.step(QStringLiteral("the quotation button"));
    click(w, button(form, "BitBtnWithColor1"));
    if (topWindow() != form) w.fail(QStringLiteral("the configuration form is not on top after the quotation"));
    auto* grid = form->findChild<QTableWidget*>(QStringLiteral("StringGridDetail"));
    q.shown.articles = shownPriceLines(grid) + options;
    if (!q.shown.articles.isEmpty()) q.shown.designation = q.shown.articles.front().text;
    return q;
}

class CatalogueWaysOut : public ::testing::TestWithParam<CatalogueProgram> {};

// The shortest road in a new session: the size, the quotation button, the options form closed
// by its button; the document kept as `name`.
QString shortestRoad(const CatalogueProgram& p, const QString& name) {
    QString kept;
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    EXPECT_NE(s.mainForm(), nullptr);
    if (!s.mainForm()) return kept;
    const auto r = runInApplicationLoop([&](Walk& w) {
        catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* form) {
            QVector<ShownArticle> options;
            const Quotation q = printQuotation(w, s, form, QStringLiteral("shortest"), Way::Button, options);
            expectDocumentShowsScreen(w, s.dm(), q);
            kept = keepDocument(q.pdf, name);
            click(w, button(form, "BitBtnWithColor3"));
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    return kept;
}

// The options button three times, the options form left each time another way with one more
// quantity typed, the quotation after each.
TEST_P(CatalogueWaysOut, OptionsFormLeftEveryWayThenPrinted) {
    const CatalogueProgram& p = GetParam();
    const QString shortest = shortestRoad(p, QString::fromLatin1(p.key));
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    const auto r = runInApplicationLoop([&](Walk& w) {
        catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* form) {
            everyWayOutOfTheOptionsForm(
                w, form, button(form, "BitBtnWithColor2"),
                [&](int round) {
                    QVector<ShownArticle> none; // the options form does not come again
                    const Quotation q = printQuotation(w, s, form, QStringLiteral("round%1").arg(round), Way::Button, none);
                    if (!none.isEmpty()) w.fail(QStringLiteral("the quotation button showed the options form again"));
                    return q;
                },
                [&](const Quotation& q) {
                    expectDocumentShowsScreen(w, s.dm(), q);
                    if (!shortest.isEmpty()) expectSameFigures(w, q.pdf, shortest);
                });
            w.step(QStringLiteral("back to the start form"));
            click(w, button(form, "BitBtnWithColor3"));
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    QFile::remove(shortest);
}

// Options chosen, then another currency or mark-up on the configuration form: the options form
// shows the quantities typed, priced anew, and the quotation prints what it shows.
TEST_P(CatalogueWaysOut, APriceChangeKeepsTheOptionsChosenAndPricesThemAnew) {
    const CatalogueProgram& p = GetParam();
    eachPriceChange(QString::fromLatin1(p.key), p.profile, [&p](Walk& w, ProgramSession& s, const PriceChange& change) {
        catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* form) {
            QAbstractButton* menu = button(form, QLatin1String(change.name) == QLatin1String("Currency") ? "Menu2" : "Menu6");
            const QVector<ShownArticle> after = optionsThroughAPriceChange(
                w, form, button(form, "BitBtnWithColor2"), [&w, &change, menu] { change.apply(w, menu); });
            QVector<ShownArticle> again;
            Quotation q = printQuotation(w, s, form, QStringLiteral("changed"), Way::Button, again);
            if (!again.isEmpty()) w.fail(QStringLiteral("the quotation button showed the options form again"));
            q.shown.articles += after;
            expectChangedQuotation(w, s.dm(), q, change);
            w.step(QStringLiteral("back to the start form"));
            click(w, button(form, "BitBtnWithColor3"));
        });
    });
}

INSTANTIATE_TEST_SUITE_P(, CatalogueWaysOut, ::testing::ValuesIn(catwalk::cataloguePrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

// The coil page of a catalogue that has one: brought to the front by its box (or its group), an
// application chosen on it, then left by each way in turn. Escape and the window's close leave
// the page in front with what it shows (the form has no other way back while it is in front);
// its own button sends it back. After each round the quotation carries the unit's lines and the
// coil section's as the form showed them, with the figures of the same choice reached by the
// shortest road in a newly started program.
class CatalogueCoilPageWaysOut : public ::testing::TestWithParam<CatalogueProgram> {};

QWidget* coilPanel(QWidget* form) {
    for (const char* n : {"PanelHRdBA", "PanelHSBA", "PanelLPBA"})
        if (auto* p = form->findChild<QWidget*>(QString::fromLatin1(n))) return p;
    return nullptr;
}

// The coil page to the front: its box ticked, or the first external coil its group allows.
void coilPageToFront(Walk& w, QDialog* form, catwalk::CoilPage how) {
    w.step(QStringLiteral("the coil page brought to the front"));
    if (how == catwalk::CoilPage::CheckBox) {
        auto* box = form->findChild<QAbstractButton*>(QStringLiteral("wwCheckBox1"));
        if (!box) return w.fail(QStringLiteral("the form has no external coil box"));
        tick(w, box);
    } else if (auto* g = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup9"))) {
        int item = 1;
        while (item < g->count() && !g->isItemEnabled(item)) ++item;
        catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroup9"), item);
    }
}

// The coil page sent back and the external coil taken off again (its box cleared, its group
// on "None"), so that the next round starts from the unit without a coil.
void coilOff(Walk& w, QDialog* form, catwalk::CoilPage how) {
    w.step(QStringLiteral("the external coil taken off"));
    if (how == catwalk::CoilPage::CheckBox) {
        if (auto* box = form->findChild<QAbstractButton*>(QStringLiteral("wwCheckBox1")); box && box->isChecked()) tick(w, box);
    } else {
        catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroup9"), 0);
    }
}

// The enabled application items of the coil page.
QVector<int> applications(QWidget* form) {
    QVector<int> out;
    if (auto* g = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroupBAC")))
        for (int i = 0; i < g->count(); ++i)
            if (g->isItemEnabled(i) && g->button(i)->isVisible()) out << i;
    return out;
}

// The coil page's return button, as the user finds it on the page.
QAbstractButton* coilBack(QWidget* form) {
    QWidget* page = coilPanel(form);
    if (!page) return nullptr;
    for (const char* n : {"BitBtnBA", "BitBtnWithColor4"})
        if (auto* b = page->findChild<QAbstractButton*>(QString::fromLatin1(n)); b && b->isVisible()) return b;
    return nullptr;
}

// The quotation with the coil section's lines as its grid shows them. `chosen`: the options as
// the options form showed them when it last came. A change of the coil keeps them chosen: once
// chosen, the options button shows them again (their presets by the coil) before the quotation.
Quotation printWithCoil(Walk& w, ProgramSession& s, QDialog* form, const QString& name, QVector<ShownArticle>& chosen) {
    if (!chosen.isEmpty()) {
        whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form looked at"), [&w, &chosen](kv::TFrm_Options* o) {
            fillAndLeaveOptions(w, o, QString(), Way::Button, chosen);
        });
        w.step(QStringLiteral("the options button"));
        click(w, button(form, "BitBtnWithColor2"));
    }
    QVector<ShownArticle> options;
    Quotation q = printQuotation(w, s, form, name, Way::Button, options);
    if (!options.isEmpty()) chosen = options;
    else q.shown.articles += chosen;
    if (auto* grid = form->findChild<QTableWidget*>(QStringLiteral("StringGridBA"))) {
        const QVector<ShownArticle> coil = shownPriceLines(grid);
        if (coil.isEmpty()) w.fail(QStringLiteral("the coil section's grid shows no article"));
        q.shown.articles += coil;
    } else {
        w.fail(QStringLiteral("the form has no coil section grid"));
    }
    return q;
}

// The unit with its coil page set to the `nth` enabled application and sent back by its button.
void coilChosen(Walk& w, QDialog* form, const CatalogueProgram& p, int nth, Way way) {
    coilPageToFront(w, form, p.coil);
    QAbstractButton* back = coilBack(form);
    if (!back || !reachable(w, back)) return w.fail(QStringLiteral("the coil page is not in front"));
    const QVector<int> apps = applications(form);
    if (apps.size() < 2) return w.fail(QStringLiteral("the coil page offers %1 application(s)").arg(apps.size()));
    w.step(QStringLiteral("application item %1 of the coil page").arg(apps[nth % 2]));
    catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupBAC"), apps[nth % 2]);
    auto* grid = form->findChild<QTableWidget*>(QStringLiteral("StringGridBA"));
    const QVector<ShownArticle> before = grid ? shownPriceLines(grid) : QVector<ShownArticle>();
    if (way != Way::Button) {
        w.step(QStringLiteral("the coil page left by %1").arg(nameOf(way)));
        if (way == Way::Escape) key(w, form, Qt::Key_Escape);
        else windowSystemClose(w, form);
        if (!form->isVisible()) return w.fail(QStringLiteral("%1 closed the form while its coil page was in front").arg(nameOf(way)));
        if (!reachable(w, back)) w.fail(QStringLiteral("the coil page is no longer in front after %1").arg(nameOf(way)));
        QStringList was, now;
        for (const ShownArticle& a : before) was << a.code + u' ' + a.price;
        for (const ShownArticle& a : grid ? shownPriceLines(grid) : QVector<ShownArticle>()) now << a.code + u' ' + a.price;
        if (was != now) w.fail(QStringLiteral("the coil section shows %1 instead of %2 after %3").arg(now.join(u','), was.join(u','), nameOf(way)));
    }
    w.step(QStringLiteral("the coil page's own button"));
    click(w, back);
    if (topWindow() != form) w.fail(QStringLiteral("the configuration form is not on top after the coil page"));
}

// The shortest road to the coil of the `nth` application: the size, the coil page, the
// application, its button, the quotation; the document kept as `name`.
QString coilShortestRoad(const CatalogueProgram& p, int nth, const QString& name) {
    QString kept;
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    EXPECT_NE(s.mainForm(), nullptr);
    if (!s.mainForm()) return kept;
    const auto r = runInApplicationLoop([&](Walk& w) {
        catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* form) {
            coilChosen(w, form, p, nth, Way::Button);
            QVector<ShownArticle> chosen;
            const Quotation q = printWithCoil(w, s, form, QStringLiteral("shortest"), chosen);
            expectDocumentShowsScreen(w, s.dm(), q);
            kept = keepDocument(q.pdf, name);
            click(w, button(form, "BitBtnWithColor3"));
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    return kept;
}

TEST_P(CatalogueCoilPageWaysOut, CoilPageLeftEveryWayThenPrinted) {
    const CatalogueProgram& p = GetParam();
    QString shortest[2];
    for (int i = 0; i < 2; ++i) shortest[i] = coilShortestRoad(p, i, QStringLiteral("%1-coil-%2").arg(QString::fromLatin1(p.key)).arg(i));
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    const auto r = runInApplicationLoop([&](Walk& w) {
        catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* form) {
            int round = 0;
            QVector<ShownArticle> chosen;
            for (Way way : kEveryWay) {
                ++round;
                coilChosen(w, form, p, round - 1, way);
                const Quotation q = printWithCoil(w, s, form, QStringLiteral("coil%1").arg(round), chosen);
                expectDocumentShowsScreen(w, s.dm(), q);
                if (const QString& sh = shortest[(round - 1) % 2]; !sh.isEmpty()) expectSameFigures(w, q.pdf, sh);
                coilOff(w, form, p.coil);
            }
            w.step(QStringLiteral("back to the start form"));
            click(w, button(form, "BitBtnWithColor3"));
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    for (const QString& sh : shortest) QFile::remove(sh);
}

// The catalogues whose coil page the user can reach.
std::vector<CatalogueProgram> coilPrograms() {
    std::vector<CatalogueProgram> out;
    for (const CatalogueProgram& p : catwalk::cataloguePrograms())
        if (p.coil != catwalk::CoilPage::None) out.push_back(p);
    return out;
}

INSTANTIATE_TEST_SUITE_P(, CatalogueCoilPageWaysOut, ::testing::ValuesIn(coilPrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

const CatalogueProgram& program(const char* key) {
    for (const CatalogueProgram& p : catwalk::cataloguePrograms())
        if (QLatin1String(p.key) == QLatin1String(key)) return p;
    throw std::invalid_argument(key);
}

// LUMERA KM VARD: a spare filter set chosen for size 12, then size 05 quoted with its options
// form (filled anew) left by Escape or the window's close: the quotation is size 05's, with
// nothing of size 12.
TEST(CatalogueOptionFaults, LumeraKmVardSize05QuotedAfterSize12CarriesNothingOfSize12) {
    for (Way way : {Way::Escape, Way::CloseBox}) {
        SCOPED_TRACE(nameOf(way).toStdString());
        const CatalogueProgram& p = program("LUMERAKMVARD");
        ProgramSession s(QString::fromLatin1(p.key), p.profile());
        ASSERT_NE(s.mainForm(), nullptr);
        QString size12Option;
        const auto r = runInApplicationLoop([&](Walk& w) {
            catwalk::openSizeFromChart(w, s.mainForm(), QStringLiteral("12"), [&](QDialog* form) {
                whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form of size 12"), [&](kv::TFrm_Options* o) {
                    QVector<ShownArticle> shown;
                    fillAndLeaveOptions(w, o, QStringLiteral("2"), Way::Button, shown);
                    for (const ShownArticle& a : shown)
                        if (a.text.contains(QLatin1String("12"))) size12Option = a.code;
                });
                w.step(QStringLiteral("the options button"));
                click(w, button(form, "BitBtnWithColor2"));
                if (size12Option.isEmpty()) w.fail(QStringLiteral("no option of size 12 was chosen"));
                w.step(QStringLiteral("back to the start form"));
                click(w, button(form, "BitBtnWithColor3"));
            });
            catwalk::openSizeFromChart(w, s.mainForm(), QStringLiteral("05"), [&](QDialog* form) {
                QVector<ShownArticle> options;
                Quotation q = printQuotation(w, s, form, QStringLiteral("size05"), way, options);
                expectDocumentShowsScreen(w, s.dm(), q);
                const kvsuite::PrintedDocument doc = readDocument(q.pdf);
                if (!size12Option.isEmpty() && doc.text.contains(size12Option))
                    w.fail(QStringLiteral("the quotation of size 05 carries size 12's option %1").arg(size12Option));
                click(w, button(form, "BitBtnWithColor3"));
            });
        });
        EXPECT_TRUE(r.ok()) << r.report();
    }
}

// VENTRA HS and VENTRA DV VARD: the quotation button's options form, filled for the first time
// with its base set, left by Escape or the window's close: the quotation carries the base set.
TEST(CatalogueOptionFaults, BaseSetQuotedHoweverTheFirstOptionsFormIsLeft) {
    for (const char* key : {"VENTRAHS", "VENTRADVVARD"})
        for (Way way : {Way::Escape, Way::CloseBox}) {
            SCOPED_TRACE(std::string(key) + ", " + nameOf(way).toStdString());
            const CatalogueProgram& p = program(key);
            ProgramSession s(QString::fromLatin1(p.key), p.profile());
            ASSERT_NE(s.mainForm(), nullptr);
            const auto r = runInApplicationLoop([&](Walk& w) {
                catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* form) {
                    QVector<ShownArticle> options;
                    const Quotation q = printQuotation(w, s, form, QStringLiteral("first"), way, options);
                    int base = 0;
                    for (const ShownArticle& a : options) base += a.kind == ShownArticle::Kind::Base;
                    if (base == 0) w.fail(QStringLiteral("the options form showed no base set"));
                    expectDocumentShowsScreen(w, s.dm(), q);
                    click(w, button(form, "BitBtnWithColor3"));
                });
            });
            EXPECT_TRUE(r.ok()) << r.report();
        }
}

} // namespace

int main(int argc, char** argv) { return suiteMain(argc, argv); }
