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
