// The composer programs (ORN, VENTRA ORN) on the assembled run tree: a unit built in the
// composer, its options button three times with the options form left each time by another of
// its ways out (its button, the window's close, Escape) and one quantity more, a quotation
// written after each and read back against the screen; the figures are those of the same unit
// printed by the shortest road in a newly started program.
#include <WaysOut.h>

#include <ComposerStart.h>
#include <ComposerWalk.h>
#include <OrnProfile.h>
#include <OptionsForm.h>
#include <QuotationFormBase.h>
#include <Src_Main.h>
#include <VentraOrnProfile.h>
#include <menu/Src_Menu.h>

#include <QFile>

#include <gtest/gtest.h>

using namespace kvsuite;
using namespace waysout;

namespace {

struct ComposerProgram {
    const char* name;
    const char* key;
    std::function<kv::ProgramProfile()> profile;
    // From the start form to the composer of the unit: `compose` runs on it, with its modules
    // added and its fans confirmed.
    std::function<void(Walk&, kv::TFrm_Menu*, const std::function<void(kv::TFrm_Main*)>& compose)> unit;
};
void PrintTo(const ComposerProgram& p, std::ostream* os) { *os << p.key; }

const std::vector<ComposerProgram>& composerPrograms() {
    static const std::vector<ComposerProgram> all{
        {"Orn", "ORN", [] { return orn::ornProfile(); },
         [](Walk& w, kv::TFrm_Menu* start, const std::function<void(kv::TFrm_Main*)>& compose) {
             kv::ComposerStartPart* part = cfg::composerStart(w, start);
             if (!part) return;
             w.step(QStringLiteral("the supply airflow typed on the start form"));
             typeInto(w, part->Edit1, QStringLiteral("3000"));
             whenModal<kv::TFrm_Main>(w, QStringLiteral("the composer of ORN U3"), [&w, compose](kv::TFrm_Main* f) {
                 cfg::addModule(w, f, "BtnType8", QStringLiteral("450001"));
                 cfg::addModule(w, f, "BtnType5", QStringLiteral("450030"));
                 cfg::addModule(w, f, "BtnType6", QStringLiteral("450041"));
                 cfg::confirmFans(w, f);
                 compose(f);
             });
             w.step(QStringLiteral("ORN U3 clicked"));
             click(w, part->button(QStringLiteral("SpeedButtonU3")));
         }},
        {"VentraOrn", "VENTRAORN", [] { return ventraorn::ventraOrnProfile(); },
         [](Walk& w, kv::TFrm_Menu* start, const std::function<void(kv::TFrm_Main*)>& compose) {
             kv::ComposerStartPart* part = cfg::composerStart(w, start);
             if (!part) return;
             cfg::sizeFromChart(w, part, QStringLiteral("M4"), [&w, compose](kv::TFrm_Main* f) {
                 cfg::addModule(w, f, "BtnType1", QStringLiteral("450001"));
                 cfg::addModule(w, f, "BtnType4", QStringLiteral("450022"));
                 cfg::addModule(w, f, "BtnType7", QStringLiteral("450042"));
                 cfg::confirmFans(w, f);
                 compose(f);
             });
         }},
    };
    return all;
}

// The model the composer's price lines name: what all of them begin with ("ORN U3 ZEK EC fan
// section", "ORN U3 G4 panel filter section": "ORN U3").
QString modelShown(const QVector<ShownArticle>& articles) {
    QString common;
    bool first = true;
    for (const ShownArticle& a : articles) {
        if (a.kind != ShownArticle::Kind::Unit) continue;
        if (first) common = a.text;
        first = false;
        qsizetype n = 0;
        while (n < common.size() && n < a.text.size() && common[n] == a.text[n]) ++n;
        common.truncate(n);
    }
    return common.trimmed();
}

// The print button: the options form, when it comes, left by `way`; the quotation written;
// what the composer shows noted (its price lines, the options as the grid showed them).
Quotation print(Walk& w, ProgramSession& s, kv::TFrm_Main* f, const QString& name, Way way, QVector<ShownArticle>& options) {
    Quotation q;
    q.pdf = s.outDir() + u'/' + name + QStringLiteral(".pdf");
    expectOptionsThenQuotation(w, QStringLiteral("print button"), way, q, options);
    w.step(QStringLiteral("the print button"));
    click(w, f->BitBtn6);
    if (topWindow() != f) w.fail(QStringLiteral("the composer is not on top after the quotation"));
    q.shown.articles = shownPriceLines(f->StringGrid1) + options;
    q.shown.designation = modelShown(q.shown.articles);
    return q;
}

// The shortest road in a new session: the unit, the print button, the options form closed by
// its button; the document kept as `name`.
QString shortestRoad(const ComposerProgram& p, const QString& name) {
    QString kept;
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    EXPECT_NE(s.mainForm(), nullptr);
    if (!s.mainForm()) return kept;
    const auto r = runInApplicationLoop([&](Walk& w) {
        p.unit(w, cfg::startForm(w, s), [&](kv::TFrm_Main* f) {
            QVector<ShownArticle> options;
            const Quotation q = print(w, s, f, QStringLiteral("shortest"), Way::Button, options);
            expectDocumentShowsScreen(w, s.dm(), q);
            kept = keepDocument(q.pdf, name);
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    return kept;
}

class ComposerWaysOut : public ::testing::TestWithParam<ComposerProgram> {};

TEST_P(ComposerWaysOut, OptionsFormLeftEveryWayThenPrinted) {
    const ComposerProgram& p = GetParam();
    const QString shortest = shortestRoad(p, QString::fromLatin1(p.key));
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    const auto r = runInApplicationLoop([&](Walk& w) {
        p.unit(w, cfg::startForm(w, s), [&](kv::TFrm_Main* f) {
            everyWayOutOfTheOptionsForm(
                w, f, f->BitBtn5,
                [&](int round) {
                    QVector<ShownArticle> none; // the options form does not come again
                    const Quotation q = print(w, s, f, QStringLiteral("round%1").arg(round), Way::Button, none);
                    if (!none.isEmpty()) w.fail(QStringLiteral("the print button showed the options form again"));
                    return q;
                },
                [&](const Quotation& q) {
                    expectDocumentShowsScreen(w, s.dm(), q);
                    if (!shortest.isEmpty()) expectSameFigures(w, q.pdf, shortest);
                });
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    QFile::remove(shortest);
}

// Options chosen, then another currency or mark-up: the options form shows the quantities typed,
// priced anew, and the quotation prints what it shows.
TEST_P(ComposerWaysOut, APriceChangeKeepsTheOptionsChosenAndPricesThemAnew) {
    const ComposerProgram& p = GetParam();
    eachPriceChange(QString::fromLatin1(p.key), p.profile, [&p](Walk& w, ProgramSession& s, const PriceChange& change) {
        p.unit(w, cfg::startForm(w, s), [&](kv::TFrm_Main* f) {
            QAbstractButton* menu = QLatin1String(change.name) == QLatin1String("Currency") ? f->Menu3 : f->Menu6;
            // Every rebuild of the price lines asks for the fans again (ORN's markers).
            const QVector<ShownArticle> after = optionsThroughAPriceChange(
                w, f, f->BitBtn5, [&w, &change, menu] { change.apply(w, menu); }, [&w, f] { cfg::confirmFans(w, f); });
            QVector<ShownArticle> again;
            Quotation q = print(w, s, f, QStringLiteral("changed"), Way::Button, again);
            q.shown.articles += after;
            expectChangedQuotation(w, s.dm(), q, change);
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
}

INSTANTIATE_TEST_SUITE_P(, ComposerWaysOut, ::testing::ValuesIn(composerPrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv) { return suiteMain(argc, argv); }
