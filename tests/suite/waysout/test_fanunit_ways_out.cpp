// The fan-unit selectors on the framework's forms (KEV, KORDA) on the assembled run tree: on a
// candidate's detail form the offer button three times, the options form left each time by
// another of its ways out (its button, the window's close, Escape) with one quantity more, a
// quotation written after each and read back against the screen; the figures are those of the
// same candidate printed by the shortest road in a newly started program. Then another size
// of the list quoted after the options chosen for the first: nothing of the first size.
#include <WaysOut.h>

#include <FanDetailForm.h>
#include <FanUnitRoad.h>
#include <KevProfile.h>
#include <KordaPlan.h>
#include <KordaProfile.h>
#include <OptionsForm.h>
#include <QuotationFormBase.h>
#include <Src_Choix_ECM.h>
#include <Src_Menu.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace kvsuite;
using namespace waysout;
using fanwalk::named;

namespace {

struct FanProgram {
    const char* name;
    const char* key;
    std::function<kv::ProgramProfile()> profile;
    QString airflow, pressure;
};
void PrintTo(const FanProgram& p, std::ostream* os) { *os << p.key; }

const std::vector<FanProgram>& fanPrograms() {
    static const std::vector<FanProgram> all{
        {"Kev", "KEV",
         [] {
             kv::ProgramProfile p = kv::kevProfile();
             kv::installKevProgram(p);
             return p;
         },
         QStringLiteral("2000"), QStringLiteral("150")},
        {"Korda", "KORDA",
         [] {
             kv::ProgramProfile p = kv::kordaProfile();
             kv::installKordaProgram(p);
             return p;
         },
         QStringLiteral("2500"), QStringLiteral("150")},
    };
    return all;
}

// The candidate list's buttons that show a candidate, in the list's order.
QVector<QPushButton*> candidateButtons(QWidget* list) {
    QVector<QPushButton*> out;
    for (const char* name : {"BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5"})
        if (auto* b = list->findChild<QPushButton*>(QString::fromLatin1(name)); b && b->isVisible() && !b->text().isEmpty())
            out << b;
    return out;
}

// The duty typed on the start form, the unit picture clicked: `onList` runs on the EC candidate
// list, which the walk then closes by its button.
void onCandidateList(Walk& w, ProgramSession& s, const FanProgram& p, const std::function<void(QWidget*)>& onList) {
    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
    if (!menu) return w.fail(QStringLiteral("the main form is not the start form"));
    w.step(QStringLiteral("the duty typed on the start form"));
    typeInto(w, menu->wwEdit1, p.airflow);
    typeInto(w, menu->wwEdit2, p.pressure);
    whenModalWidget(
        w, QStringLiteral("the candidate list"), [](QWidget* x) { return dynamic_cast<kv::fanunit::TFrm_Choix_ECM*>(x) != nullptr; },
        [&w, onList](QWidget* list) {
            onList(list);
            w.step(QStringLiteral("the candidate list closed by its button"));
            click(w, list->findChild<QPushButton*>(QStringLiteral("BitBtn1")));
        });
    w.step(QStringLiteral("the unit picture clicked"));
    click(w, menu->Image1);
}

// The candidate of `button` opened: `onDetail` runs on its detail form, which the walk then
// closes by its button.
void onDetail(Walk& w, QPushButton* candidate, const std::function<void(kv::fanunit::FanDetailForm*)>& onForm) {
    whenModal<kv::fanunit::FanDetailForm>(w, QStringLiteral("the candidate's detail form"), [&w, onForm](kv::fanunit::FanDetailForm* d) {
        onForm(d);
        w.step(QStringLiteral("the detail form closed by its button"));
        click(w, d->findChild<QPushButton*>(QStringLiteral("BitBtn2")));
    });
    w.step(QStringLiteral("the candidate %1 opened").arg(candidate ? candidate->text() : QString()));
    click(w, candidate);
}

// The detail form's offer button: the options form filled with `qty` and left by `way`, the
// quotation written; what the screen showed noted.
Quotation offer(Walk& w, ProgramSession& s, kv::fanunit::FanDetailForm* d, const QString& name, const QString& qty, Way way) {
    Quotation q;
    q.pdf = s.outDir() + u'/' + name + QStringLiteral(".pdf");
    QVector<ShownArticle> options;
    whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form"), [&](kv::TFrm_Options* o) {
        whenModal<kv::quotation::QuotationFormBase>(w, QStringLiteral("the quotation form"),
                                                    [&w, &q](kv::quotation::QuotationFormBase* f) { writeQuotation(w, f, q); });
        fillAndLeaveOptions(w, o, qty, way, options);
    });
    w.step(QStringLiteral("the offer button"));
    click(w, d->findChild<QPushButton*>(QStringLiteral("BitBtn5")));
    if (topWindow() != d) w.fail(QStringLiteral("the detail form is not on top after the quotation"));
    // The unit: its name and, beside it, its code ("(CID : 911101)"); its price is in the gross.
    if (auto* unit = d->findChild<QLabel*>(QStringLiteral("Label19"))) q.shown.designation = unit->text();
    if (auto* cid = d->findChild<QLabel*>(QStringLiteral("Label20"))) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\d{6}")).match(cid->text());
        if (m.hasMatch()) q.shown.articles.push_back({m.captured(), 1, QString(), ShownArticle::Kind::Unit, q.shown.designation});
        else w.fail(QStringLiteral("the detail form shows no unit code: \"%1\"").arg(cid->text()));
    }
    q.shown.articles += options;
    return q;
}

// The shortest road in a new session: the first candidate, its offer, the options form closed
// by its button; the document kept as `name`.
QString shortestRoad(const FanProgram& p, const QString& name) {
    QString kept;
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    EXPECT_NE(s.mainForm(), nullptr);
    if (!s.mainForm()) return kept;
    const auto r = runInApplicationLoop([&](Walk& w) {
        onCandidateList(w, s, p, [&](QWidget* list) {
            onDetail(w, candidateButtons(list).value(0), [&](kv::fanunit::FanDetailForm* d) {
                const Quotation q = offer(w, s, d, QStringLiteral("shortest"), QString(), Way::Button);
                expectDocumentShowsScreen(w, s.dm(), q);
                kept = keepDocument(q.pdf, name);
            });
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    return kept;
}

class FanUnitWaysOut : public ::testing::TestWithParam<FanProgram> {};

TEST_P(FanUnitWaysOut, OptionsFormLeftEveryWayThenPrinted) {
    const FanProgram& p = GetParam();
    const QString shortest = shortestRoad(p, QString::fromLatin1(p.key));
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    const auto r = runInApplicationLoop([&](Walk& w) {
        onCandidateList(w, s, p, [&](QWidget* list) {
            onDetail(w, candidateButtons(list).value(0), [&](kv::fanunit::FanDetailForm* d) {
                int round = 0;
                for (Way way : kEveryWay) {
                    ++round;
                    const Quotation q = offer(w, s, d, QStringLiteral("round%1").arg(round), QString::number(round + 1), way);
                    expectDocumentShowsScreen(w, s.dm(), q);
                    if (!shortest.isEmpty()) expectSameFigures(w, q.pdf, shortest);
                }
            });
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    QFile::remove(shortest);
}

// Options chosen for the list's first candidate, then another size of the list quoted with its
// options form left by Escape or the window's close: its quotation carries the screen of that
// size and nothing of the first one's options that its own form does not show.
TEST_P(FanUnitWaysOut, AnotherSizeQuotedAfterTheFirstsOptionsCarriesOnlyItsOwn) {
    const FanProgram& p = GetParam();
    for (Way way : {Way::Escape, Way::CloseBox}) {
        SCOPED_TRACE(nameOf(way).toStdString());
        ProgramSession s(QString::fromLatin1(p.key), p.profile());
        ASSERT_NE(s.mainForm(), nullptr);
        const auto r = runInApplicationLoop([&](Walk& w) {
            onCandidateList(w, s, p, [&](QWidget* list) {
                const QVector<QPushButton*> candidates = candidateButtons(list);
                QPushButton* other = nullptr;
                for (QPushButton* b : candidates)
                    if (b->text() != candidates.front()->text()) other = b;
                if (!other) return w.fail(QStringLiteral("the list shows only one candidate"));
                onDetail(w, candidates.front(), [&](kv::fanunit::FanDetailForm* d) {
                    const Quotation q = offer(w, s, d, QStringLiteral("first"), QStringLiteral("2"), Way::Button);
                    expectDocumentShowsScreen(w, s.dm(), q);
                });
                onDetail(w, other, [&](kv::fanunit::FanDetailForm* d) {
                    const Quotation q = offer(w, s, d, QStringLiteral("other"), QString(), way);
                    expectDocumentShowsScreen(w, s.dm(), q);
                });
            });
        });
        EXPECT_TRUE(r.ok()) << r.report();
    }
}

// Just after the start, the first options form left by Escape or the window's close with what
// it presets (KORDA ticks the fan's mounted accessories): the quotation carries what it showed.
TEST_P(FanUnitWaysOut, FirstOptionsFormLeftAnyWayQuotesWhatItShows) {
    const FanProgram& p = GetParam();
    for (Way way : {Way::Escape, Way::CloseBox}) {
        SCOPED_TRACE(nameOf(way).toStdString());
        ProgramSession s(QString::fromLatin1(p.key), p.profile());
        ASSERT_NE(s.mainForm(), nullptr);
        int shown = 0;
        const auto r = runInApplicationLoop([&](Walk& w) {
            onCandidateList(w, s, p, [&](QWidget* list) {
                onDetail(w, candidateButtons(list).value(0), [&](kv::fanunit::FanDetailForm* d) {
                    const Quotation q = offer(w, s, d, QStringLiteral("first"), QString(), way);
                    shown = int(q.shown.articles.size()) - 1; // the unit's own line left out
                    expectDocumentShowsScreen(w, s.dm(), q);
                });
            });
        });
        EXPECT_TRUE(r.ok()) << r.report();
        if (QLatin1String(p.key) == QLatin1String("KORDA")) {
            EXPECT_GT(shown, 0) << "KORDA's options form preset nothing";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, FanUnitWaysOut, ::testing::ValuesIn(fanPrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv) { return suiteMain(argc, argv); }
