// The documents of the fan-unit programs (KEV, KORDA, RMTKPV), written on the assembled run
// tree for the first candidate of each duty of a table (the range's ends, common duties, no
// pressure, in m³/h and in l/s) of the EC and AC lists: every kind of the quotation form from
// the candidate's detail form (with the options chosen), and the plan window's PDF; read back
// and checked, the sheets' charts by the chart rule too, KORDA's plan page also for its
// stamped values, one box each.
#include "DocumentCheck.h"

#include <KevProfile.h>
#include <KordaProfile.h>
#include <RmtkpvProfile.h>
#include <KvControls.h>
#include <KvSettings.h>
#include <KvUi.h>
#include <Src_Choix.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace kvdocs;

namespace {

struct FanUnitConfiguration {
    QString name;
    // Opens the candidate list from the start form.
    std::function<void(QWidget&)> openList;
    // The duty typed on the list (RMTKPV); empty: the start form's.
    QString airflow{}, pressure{};
    // The user's airflow unit is l/s (the airflow typed in l/s).
    bool ls = false;
};

QPushButton* button(QWidget* f, const char* name) {
    auto* b = f->findChild<QPushButton*>(QString::fromLatin1(name));
    return b && b->isVisible() && b->isEnabled() ? b : nullptr;
}

// What a program's own check finds in one written document (one line a fault).
using DocumentFindings = std::function<QStringList(const WrittenDocument&)>;

ProgramReport fanUnitDocuments(const QString& key, const std::function<kv::ProgramProfile()>& profile,
                               const QVector<FanUnitConfiguration>& configurations,
                               const DocumentFindings& findings = {}) {
    ProgramReport report;
    report.rules.charts = true;
    for (const FanUnitConfiguration& c : configurations) {
        kvsuite::ProgramSession s(key, profile(), [&c] {
            chooseDocumentLanguage();
            if (c.ls)
                kv::IniFile(kv::SettingsStore::defaultUserFile())
                    .setValue(QStringLiteral("Commun\\User"), QStringLiteral("DebitL/S"), QStringLiteral("1"));
        });
        QVector<WrittenDocument> docs;
        const auto r = kvsuite::runInApplicationLoop([&](kvsuite::Walk& w) {
            QWidget* start = s.mainForm();
            if (!start) {
                w.fail(QStringLiteral("no start form"));
                return;
            }
            bool detailSeen = false;
            const ModalAnswer detail{
                QStringLiteral("the detail form of the first candidate"),
                [](QWidget* x) { return classNamed("Detail")(x) && x->findChild<QPushButton*>(QStringLiteral("BitBtn5")); },
                [&](QWidget* f) {
                    detailSeen = true;
                    if (QPushButton* quote = button(f, "BitBtn5"))
                        writeEveryKind(w, s, c.name, [quote] { quote->click(); }, docs);
                    else w.fail(QStringLiteral("the detail form offers no quotation"));
                    if (QPushButton* plan = button(f, "BitBtn1"))
                        answering(w, {pdfWindowAnswer(w, s, c.name, QStringLiteral("Plan"), classNamed("Plan"), docs)},
                                  [plan] { plan->click(); });
                    f->close();
                }};
            const ModalAnswer list{QStringLiteral("the candidate list"),
                                   [](QWidget* x) { return dynamic_cast<kv::fanunit::CandidateListForm*>(x) != nullptr; },
                                   [&](QWidget* x) {
                                       auto* l = dynamic_cast<kv::fanunit::CandidateListForm*>(x);
                                       if (!c.airflow.isEmpty()) {
                                           for (auto [name, value] : {std::pair{c.ls ? "Edit1LS" : "Edit1", c.airflow}, {"Edit2", c.pressure}})
                                               if (auto* e = l->findChild<QLineEdit*>(QString::fromLatin1(name))) e->setText(value);
                                           // The list fills again at the duty shortly after the last change of
                                           // its edits; the candidates are those of the duty once it has.
                                           QDeadlineTimer deadline(5000);
                                           while (l->selection().SansPointDemande && !deadline.hasExpired())
                                               QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                                           if (l->selection().SansPointDemande)
                                               w.fail(QStringLiteral("the list did not fill at the duty typed"));
                                       }
                                       // The first candidate the list offers (one that cannot give the duty
                                       // shows no button).
                                       QPushButton* first = nullptr;
                                       for (const auto& col : l->columns)
                                           if (!first && col.but && col.but->isVisible() && col.but->isEnabled() &&
                                               !col.but->text().isEmpty())
                                               first = col.but;
                                       if (!first) w.fail(QStringLiteral("the list shows no candidate"));
                                       else answering(w, {detail}, [first] { first->click(); });
                                       l->close();
                                   }};
            w.step(QStringLiteral("the list of ") + c.name);
            answering(w, {list}, [&] { c.openList(*start); });
            if (!detailSeen) w.fail(QStringLiteral("no detail form came"));
        });
        report.add(docs, r, c.name);
        if (findings)
            for (const WrittenDocument& d : docs)
                for (const QString& f : findings(d))
                    report.violations << QStringLiteral("%1 | %2 | %3 | ").arg(d.program, d.configuration, d.kind) + f;
    }
    return report;
}

// A click on a picture of the start form.
void clickPicture(QWidget& form, const char* name) {
    auto* image = form.findChild<kv::ui::Image*>(QString::fromLatin1(name));
    if (image && image->OnClick) image->OnClick();
}

// The duty on the start form and the unit picture with the fan type (item 0 AC, 1 EC); `ls`:
// the airflow in l/s.
std::function<void(QWidget&)> dutyAndPicture(const char* airflow, const char* pressure, int fanType, bool ls = false) {
    return [airflow, pressure, fanType, ls](QWidget& m) {
        m.findChild<QLineEdit*>(ls ? QStringLiteral("wwEdit1LS") : QStringLiteral("wwEdit1"))->setText(QString::fromLatin1(airflow));
        m.findChild<QLineEdit*>(QStringLiteral("wwEdit2"))->setText(QString::fromLatin1(pressure));
        m.findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup2"))->setItemIndex(fanType);
        clickPicture(m, "Image1");
    };
}

// A configuration picture of the start form.
std::function<void(QWidget&)> picture(const char* name) {
    return [name](QWidget& m) { clickPicture(m, name); };
}

// A value box of the page: a stroked rectangle (level sides only) of at most 25 x 15 mm, the
// size of a box around a few figures, not a view of the casing.
std::optional<QRectF> valueBox(const kvdoccheck::Mark& m) {
    constexpr double mm = 72 / 25.4;
    if (m.kind != kvdoccheck::Mark::Kind::Stroke || m.segments.size() < 3 || m.segments.size() > 5 ||
        m.box.width() > 25 * mm || m.box.height() > 15 * mm)
        return std::nullopt;
    for (const QLineF& l : m.segments)
        if (std::abs(l.dx()) > 0.05 && std::abs(l.dy()) > 0.05) return std::nullopt;
    return m.box;
}

// KORDA's plan page of the one-fan casing: every value the page stamps lies inside one box of
// the drawing, and no like box stands beside it (a value box drawn twice, a few mm apart).
// The stamps' places on the page's 1348.8 x 935.2 reference frame: the box the value is
// centred in, or the point a value is written from.
QStringList stampsInOneBox(const WrittenDocument& d, int& pagesChecked) {
    struct Stamp {
        QRectF at; // a point where the width is 0
        const char* fixed;
        bool onBody = false; // a diameter measured inside its view
    };
    static const Stamp stamps[] = {
        {{278, 245, 40, 20}, nullptr, true}, {{447, 417, 40, 20}, nullptr}, {{605, 195, 40, 20}, nullptr},
        {{698, 195, 40, 20}, nullptr, true}, {{805, 417, 40, 20}, nullptr}, {{915, 417, 40, 20}, nullptr},
        {{1024, 235, 40, 20}, nullptr}, {{1090, 255, 40, 20}, nullptr}, {{965, 95, 40, 20}, "35"},
        {{278, 665, 40, 20}, nullptr, true}, {{447, 830, 40, 20}, nullptr}, {{640, 560, 0, 0}, "18"},
        {{640, 780, 0, 0}, "18"}, {{350, 510, 40, 20}, "100"}, {{535, 510, 40, 20}, "100"},
    };
    QStringList out;
    const kvdoccheck::Document doc = kvdoccheck::readPdf(d.pdf);
    for (const kvdoccheck::Page& page : doc.pages) {
        bool mono = false;
        for (const kvdoccheck::Word& w : page.words) mono = mono || w.text == QLatin1String("MONO");
        if (!mono || page.size.width() < page.size.height()) continue;
        ++pagesChecked;
        const double sx = page.size.width() / 1348.8, sy = page.size.height() / 935.2;
        const QString where = QStringLiteral("page %1: ").arg(page.number);
        for (const Stamp& st : stamps) {
            // The stamped word: centred in its box, or starting at its point.
            const QRectF place = st.at.width() > 0
                                     ? QRectF(st.at.x() * sx, st.at.y() * sy, st.at.width() * sx, st.at.height() * sy)
                                     : QRectF(st.at.x() * sx - 2, st.at.y() * sy - 2, 4, 6);
            const kvdoccheck::Word* value = nullptr;
            for (const kvdoccheck::Word& w : page.words)
                if ((st.at.width() > 0 ? place.contains(w.box.center()) : place.contains(w.box.topLeft())) &&
                    (!st.fixed || w.text == QLatin1String(st.fixed)))
                    value = &w;
            const QString name = QStringLiteral("the value at (%1, %2)").arg(st.at.x()).arg(st.at.y());
            if (!value) {
                out << where + name + QStringLiteral(" is not stamped");
                continue;
            }
            // The boxes around it (drawn and not covered after), then the like boxes beside them.
            QVector<QRectF> around, all;
            for (int i = 0; i < page.marks.size(); ++i) {
                const auto r = valueBox(page.marks[i]);
                if (!r) continue;
                bool covered = false;
                for (int c = i + 1; c < page.marks.size() && !covered; ++c)
                    covered = page.marks[c].kind == kvdoccheck::Mark::Kind::Cover && page.marks[c].box.contains(*r);
                if (covered) continue;
                all << *r;
                if (r->contains(value->box)) around << *r;
            }
            if (around.size() != 1) {
                out << where + QStringLiteral("\"%1\" at (%2, %3) stands in %4 boxes")
                                   .arg(value->text)
                                   .arg(st.at.x())
                                   .arg(st.at.y())
                                   .arg(around.size());
                continue;
            }
            const QRectF box = around[0];
            // At its dimension: a thin line of the drawing (a dimension line, not a value box's
            // side nor a body's outline) within 3.5 mm of the box; and, unless it measures inside
            // its view, on no part of the casing (a filled body of 5 mm and more).
            constexpr double mm = 72 / 25.4;
            const QRectF near = box.adjusted(-3.5 * mm, -3.5 * mm, 3.5 * mm, 3.5 * mm);
            bool arrow = false;
            for (const kvdoccheck::Mark& m : page.marks) {
                if (m.kind == kvdoccheck::Mark::Kind::Stroke && m.width < 1.4 && !valueBox(m))
                    for (const QLineF& l : m.segments)
                        arrow = arrow || near.intersects(QRectF(l.p1(), l.p2()).normalized().adjusted(-0.1, -0.1, 0.1, 0.1));
                if (m.kind != kvdoccheck::Mark::Kind::Fill) continue;
                if (m.box.width() >= 5 * mm && m.box.height() >= 5 * mm && !st.onBody && box.intersects(m.box))
                    out << where + QStringLiteral("\"%1\" at (%2, %3): its box stands on the casing")
                                       .arg(value->text)
                                       .arg(st.at.x())
                                       .arg(st.at.y());
            }
            if (!arrow)
                out << where + QStringLiteral("\"%1\" at (%2, %3): no dimension line's arrow beside its box")
                                   .arg(value->text)
                                   .arg(st.at.x())
                                   .arg(st.at.y());
            const double area = box.width() * box.height();
            for (const QRectF& r : all)
                if (r != box && r.intersects(box.adjusted(-8, -8, 8, 8)) && r.width() * r.height() > area / 2 &&
                    r.width() * r.height() < area * 2)
                    out << where + QStringLiteral("\"%1\" at (%2, %3): a second box beside its own")
                                       .arg(value->text)
                                       .arg(st.at.x())
                                       .arg(st.at.y());
        }
    }
    return out;
}

// KORDA's plan pages: the article code (the six digits in the title block at the bottom
// right) stands clear of every line of the drawing, at least 1 mm from the cell's lines and the
// outer frame on each side.
QStringList articleCodeClear(const WrittenDocument& d) {
    QStringList out;
    constexpr double mm = 72 / 25.4;
    static const QRegularExpression code(QStringLiteral("^\\d{6}$"));
    const kvdoccheck::Document doc = kvdoccheck::readPdf(d.pdf);
    for (const kvdoccheck::Page& page : doc.pages) {
        bool plan = false;
        for (const kvdoccheck::Word& w : page.words)
            plan = plan || w.text == QLatin1String("MONO") || w.text == QLatin1String("DUO") || w.text == QLatin1String("QUATTRO");
        if (!plan || page.size.width() < page.size.height()) continue;
        int codes = 0;
        for (const kvdoccheck::Word& w : page.words) {
            if (!code.match(w.text).hasMatch() || w.box.left() < page.size.width() * 0.75 ||
                w.box.top() < page.size.height() * 0.8)
                continue;
            ++codes;
            const QRectF clear = w.box.adjusted(-mm, -mm, mm, mm);
            bool touched = false;
            for (const kvdoccheck::Mark& m : page.marks)
                if (m.kind == kvdoccheck::Mark::Kind::Stroke)
                    for (const QLineF& l : m.segments) {
                        const double half = m.width / 2;
                        touched = touched || clear.intersects(QRectF(l.p1(), l.p2()).normalized().adjusted(-half, -half, half, half));
                    }
            if (touched)
                out << QStringLiteral("page %1: the article code \"%2\" within 1 mm of a line of the title block")
                           .arg(page.number)
                           .arg(w.text);
        }
        if (codes != 1) out << QStringLiteral("page %1: %2 article codes in the title block").arg(page.number).arg(codes);
    }
    return out;
}

} // namespace

TEST(Documents, KEV) {
    expectClean(fanUnitDocuments(QStringLiteral("KEV"),
                                 [] {
                                     kv::ProgramProfile p = kv::kevProfile();
                                     kv::installKevProgram(p);
                                     return p;
                                 },
                                 // The range's ends (the smallest airflow, the start form's largest, the
                                 // highest pressure), common duties, no pressure, a unit at its
                                 // certified point, l/s.
                                 {{"EC unit at 2000 m³/h and 150 Pa", dutyAndPicture("2000", "150", 1)},
                                  {"AC unit at 2000 m³/h and 150 Pa", dutyAndPicture("2000", "150", 0)},
                                  {"EC unit at 2000 m³/h and 200 Pa", dutyAndPicture("2000", "200", 1)},
                                  {"EC unit at 500 m³/h and 50 Pa", dutyAndPicture("500", "50", 1)},
                                  {"AC unit at 4000 m³/h and 300 Pa", dutyAndPicture("4000", "300", 0)},
                                  {"EC unit at 300 m³/h and 50 Pa", dutyAndPicture("300", "50", 1)},
                                  {"AC unit at 300 m³/h and 50 Pa", dutyAndPicture("300", "50", 0)},
                                  {"EC unit at 4400 m³/h and 200 Pa", dutyAndPicture("4400", "200", 1)},
                                  {"AC unit at 4400 m³/h and 200 Pa", dutyAndPicture("4400", "200", 0)},
                                  {"EC unit at 1000 m³/h and 800 Pa", dutyAndPicture("1000", "800", 1)},
                                  {"EC unit at 2000 m³/h and 0 Pa", dutyAndPicture("2000", "0", 1)},
                                  {"AC unit at 2000 m³/h and 0 Pa", dutyAndPicture("2000", "0", 0)},
                                  // The 710 EC-1 at its nominal point (1,05 m³/s, 250 Pa): its Ecodesign
                                  // sheet and the quotation's first page print the same duty.
                                  {"EC unit at 3780 m³/h and 250 Pa", dutyAndPicture("3780", "250", 1)},
                                  {"EC unit at 556 l/s and 200 Pa", dutyAndPicture("556", "200", 1, true), {}, {}, true},
                                  {"AC unit at 556 l/s and 0 Pa", dutyAndPicture("556", "0", 0, true), {}, {}, true}}));
}

TEST(Documents, KORDA) {
    int planPages = 0;
    // The range's ends (the smallest airflow, the start form's largest, the highest pressure),
    // common duties, no pressure, l/s.
    const QVector<FanUnitConfiguration> duties{
        {"EC unit at 3000 m³/h and 200 Pa", dutyAndPicture("3000", "200", 1)},
        {"AC unit at 3000 m³/h and 200 Pa", dutyAndPicture("3000", "200", 0)},
        {"EC unit at 2000 m³/h and 200 Pa", dutyAndPicture("2000", "200", 1)},
        {"EC unit at 1000 m³/h and 100 Pa", dutyAndPicture("1000", "100", 1)},
        {"AC unit at 1500 m³/h and 100 Pa", dutyAndPicture("1500", "100", 0)},
        {"EC unit at 300 m³/h and 50 Pa", dutyAndPicture("300", "50", 1)},
        {"AC unit at 500 m³/h and 50 Pa", dutyAndPicture("500", "50", 0)},
        {"EC unit at 6000 m³/h and 200 Pa", dutyAndPicture("6000", "200", 1)},
        {"EC unit at 1000 m³/h and 800 Pa", dutyAndPicture("1000", "800", 1)},
        {"EC unit at 2000 m³/h and 0 Pa", dutyAndPicture("2000", "0", 1)},
        {"AC unit at 2000 m³/h and 0 Pa", dutyAndPicture("2000", "0", 0)},
        {"EC unit at 556 l/s and 200 Pa", dutyAndPicture("556", "200", 1, true), {}, {}, true},
        {"AC unit at 556 l/s and 0 Pa", dutyAndPicture("556", "0", 0, true), {}, {}, true}};
    expectClean(fanUnitDocuments(QStringLiteral("KORDA"),
                                 [] {
                                     kv::ProgramProfile p = kv::kordaProfile();
                                     kv::installKordaProgram(p);
                                     return p;
                                 },
                                 duties, [&](const WrittenDocument& d) { return stampsInOneBox(d, planPages) + articleCodeClear(d); }));
    // The quotation and the technical sheet (each with usual and with the longest texts) and the
    // plan window of each unit carry the plan page.
    EXPECT_EQ(planPages, 5 * duties.size());
}

TEST(Documents, RMTKPV) {
    expectClean(fanUnitDocuments(QStringLiteral("RMTKPV"),
                                 [] {
                                     kv::ProgramProfile p = kv::rmtkpvProfile();
                                     kv::installRmtkpvProgram(p);
                                     return p;
                                 },
                                 {{"AC fan at 1000 m³/h and 200 Pa", picture("Image6"), "1000", "200"},
                                  {"EC fan at 1000 m³/h and 200 Pa", picture("Image7"), "1000", "200"},
                                  {"EC fan at 2000 m³/h and 200 Pa", picture("Image7"), "2000", "200"},
                                  {"AC fan at 300 m³/h and 50 Pa", picture("Image6"), "300", "50"},
                                  {"EC fan at 4000 m³/h and 400 Pa", picture("Image7"), "4000", "400"},
                                  {"EC fan at 150 m³/h and 50 Pa", picture("Image7"), "150", "50"},
                                  {"AC fan at 150 m³/h and 20 Pa", picture("Image6"), "150", "20"},
                                  {"EC fan at 7000 m³/h and 200 Pa", picture("Image7"), "7000", "200"},
                                  {"AC fan at 6000 m³/h and 200 Pa", picture("Image6"), "6000", "200"},
                                  {"EC fan at 1000 m³/h and 1200 Pa", picture("Image7"), "1000", "1200"},
                                  {"EC fan at 2000 m³/h and 0 Pa", picture("Image7"), "2000", "0"},
                                  {"AC fan at 2000 m³/h and 0 Pa", picture("Image6"), "2000", "0"},
                                  {"EC fan at 556 l/s and 200 Pa", picture("Image7"), "556", "200", true},
                                  {"AC fan at 278 l/s and 0 Pa", picture("Image6"), "278", "0", true}}));
}

int main(int argc, char** argv) { return kvsuite::suiteMain(argc, argv); }
