// The plate-exchanger programs (VENTRA HS GT, PARIO DV, TESSEL UNIT DV) on the assembled run
// tree: the detail forms of the unit drawing (the supply and the extract fan forms, the
// exchanger form, the filter forms), each changed where the user can change it and left by each
// of its ways out in turn; after each the quotation and the technical sheet are printed, read
// back against the screen, and their figures against those of the same configuration reached
// by the shortest road in a new session.
#include "PlateUnitRoads.h"

#include <WaysOut.h>
#include <forms/FormsWalk.h>

#include <DetailForms.h>
#include <ExchangerForm.h>
#include <KvPdfRead.h>
#include <KvSettings.h>
#include <OptionsForm.h>
#include <QuotationFormBase.h>
#include <Src_Offert_a.h>
#include <fanform/Src_Detail_ZEK.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

using namespace kvsuite;
using namespace waysout;
using namespace plateroads;

namespace {

// What the detail forms change of a configuration: the stored barometric pressure (mbar) and
// the external pressures of the supply and the extract fan (empty: the fan form's own).
struct Setting {
    QString patm = QStringLiteral("1013");
    QString supply, extract;
    bool preheat = false; // electric pre-heating chosen on the configuration form
    QString key() const { return patm + u'/' + supply + u'/' + extract + (preheat ? QStringLiteral("/preheated") : QString()); }
};

// Electric pre-heating chosen on the configuration form, the pre-heater's detail form it shows
// closed by its button.
void choosePreheating(Walk& w, QWidget* form) {
    auto* group = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup1"));
    if (!group) return w.fail(QStringLiteral("no pre-heating choice"));
    forms::onForm(w, "the pre-heater's form closed by its button", "Frm_detail_KWin",
                      [&w](QWidget* k) { click(w, forms::child(w, k, "BitBtnWithColor1")); });
    w.step(QStringLiteral("electric pre-heating chosen"));
    tick(w, group->button(1));
    if (group->itemIndex() != 1) w.fail(QStringLiteral("the pre-heating is on item %1").arg(group->itemIndex()));
}

// The two documents of one print.
struct Print {
    Quotation quotation;
    QString sheet;
};

bool isFanForm(QWidget* x) { return dynamic_cast<kv::TFrm_Detail_ZEK*>(x) != nullptr; }

// The fan form has evaluated what it shows (its OK button is enabled again).
bool evaluated(Walk& w, kv::TFrm_Detail_ZEK* fan) {
    return waitUntil(w, [fan] { return fan->BitBtnWithColor2->isEnabled(); }, QStringLiteral("the fan form's evaluation"), 5000);
}

// What the print button opens, answered in any order until the quotation form, which `act`
// fills: each fan form with the external pressure of `set` typed (where it gives one) and
// confirmed by OK once evaluated, the options form left by its button with its grid noted.
void answerPrintChain(Walk& w, const Setting& set, QVector<ShownArticle>& options,
                      const std::function<void(kv::quotation::QuotationFormBase*)>& act) {
    whenModalWidget(
        w, QStringLiteral("the forms of the print button"),
        [](QWidget* x) {
            return isFanForm(x) || dynamic_cast<kv::TFrm_Options*>(x) || dynamic_cast<kv::quotation::QuotationFormBase*>(x);
        },
        [&w, set, &options, act](QWidget* x) {
            if (auto* q = dynamic_cast<kv::quotation::QuotationFormBase*>(x)) return act(q);
            answerPrintChain(w, set, options, act);
            if (auto* o = dynamic_cast<kv::TFrm_Options*>(x)) return fillAndLeaveOptions(w, o, QString(), Way::Button, options);
            auto* fan = dynamic_cast<kv::TFrm_Detail_ZEK*>(x);
            const QString& pressure = fan->Tag == 6 ? set.supply : set.extract;
            if (!evaluated(w, fan)) return;
            if (!pressure.isEmpty() && fan->EditPDCExterne->text() != pressure) {
                w.step(QStringLiteral("%1 Pa typed as the external pressure of fan %2").arg(pressure).arg(fan->Tag));
                typeInto(w, fan->EditPDCExterne, pressure, false);
                if (!evaluated(w, fan)) return;
            }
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

// The print button twice, the quotation with its CSV lists, then the technical sheet; what the
// configuration form shows noted into the quotation's screen (its price grid and `options`, the
// options as the options form last showed them).
Print printBoth(Walk& w, ProgramSession& s, QWidget* form, const Setting& set, const QString& name,
                QVector<ShownArticle>& options) {
    Print p;
    p.quotation.pdf = s.outDir() + u'/' + name + QStringLiteral(".pdf");
    p.sheet = s.outDir() + u'/' + name + QStringLiteral("-sheet.pdf");
    Quotation* q = &p.quotation;
    answerPrintChain(w, set, options, [&w, q](kv::quotation::QuotationFormBase* f) { writeQuotation(w, f, *q); });
    w.step(QStringLiteral("the quotation button"));
    click(w, button(form, "BitBtnWithColor1"));
    if (topWindow() != form) w.fail(QStringLiteral("the configuration form is not on top after the quotation"));
    const QString sheet = p.sheet;
    answerPrintChain(w, set, options, [&w, sheet](kv::quotation::QuotationFormBase* f) { writeSheet(w, f, sheet); });
    w.step(QStringLiteral("the quotation button for the technical sheet"));
    click(w, button(form, "BitBtnWithColor1"));
    if (topWindow() != form) w.fail(QStringLiteral("the configuration form is not on top after the technical sheet"));
    auto* grid = form->findChild<QTableWidget*>(QStringLiteral("StringGridDetail"));
    p.quotation.shown.articles = shownPriceLines(grid) + options;
    if (!p.quotation.shown.articles.isEmpty()) p.quotation.shown.designation = p.quotation.shown.articles.front().text;
    return p;
}

// The shortest road to `set` in a new session (its pressure stored as an earlier session would
// have left it, the fans' pressures typed on the fan forms the print button opens); the two
// documents kept under `name`.
struct Kept {
    QString quotation, sheet;
};
Kept shortestRoad(const PlateProgram& p, const Setting& set, const QString& name) {
    Kept kept;
    const kv::ProgramProfile profile = p.profile();
    const QString section = profile.iniInitialValues();
    ProgramSession s(QString::fromLatin1(p.key), profile, [&] {
        if (p.machine) p.machine();
        kv::SettingsStore().writeString(section, QStringLiteral("Patm"), set.patm);
    });
    EXPECT_NE(s.mainForm(), nullptr);
    if (!s.mainForm()) return kept;
    const auto r = runInApplicationLoop([&](Walk& w) {
        NoMessage none(w);
        onConfiguration(w, s, p, [&](QWidget* form) {
            if (set.preheat) choosePreheating(w, form);
            QVector<ShownArticle> options;
            const Print pr = printBoth(w, s, form, set, QStringLiteral("shortest"), options);
            expectDocumentShowsScreen(w, s.dm(), pr.quotation);
            kept.quotation = keepDocument(pr.quotation.pdf, name);
            kept.sheet = keepDocument(pr.sheet, name + QStringLiteral("-sheet"));
        });
    });
    EXPECT_TRUE(r.ok()) << "the shortest road to " << set.key().toStdString() << ":\n" << r.report();
    return kept;
}

// The place of the unit drawing that shows zone `zone` (the drawing's hover writes the zone
// under the pointer into EditZoneImage0), found by passing the pointer over the drawing.
std::optional<QPoint> zonePoint(QWidget* form, int zone) {
    auto* img = form->findChild<QWidget*>(QStringLiteral("Image0"));
    auto* edit = form->findChild<QLineEdit*>(QStringLiteral("EditZoneImage0"));
    if (!img || !edit) return std::nullopt;
    for (int y = 4; y < img->height(); y += 8)
        for (int x = 4; x < img->width(); x += 8) {
            QTest::mouseMove(img, QPoint(x, y));
            QApplication::processEvents();
            if (edit->text().toInt() == zone) return QPoint(x, y);
        }
    return std::nullopt;
}

// The figures a line of a document prints between `caption` and `unit` ("Speed : 2105 2210 rpm"
// gives 2105 and 2210: the supply column, then the extract column).
QStringList figuresOf(const PrintedDocument& d, const QString& caption, const QString& unit) {
    const QRegularExpression re(QStringLiteral("(?:^|\\s)") + QRegularExpression::escape(caption) +
                                QStringLiteral(" : ((?:-?[0-9][0-9.,]* )+)") + QRegularExpression::escape(unit) +
                                QStringLiteral("(?:\\s|$)"));
    for (const QString& l : d.lines)
        if (const auto m = re.match(l); m.hasMatch()) return m.captured(1).split(u' ', Qt::SkipEmptyParts);
    return {};
}

// What a detail form showed when it was left, for the documents printed after it.
struct Shown {
    int zone = 0;
    QStringList figures; // fan: speed and power; filter: velocity, pressure drop, final pressure drop
};

// The documents print what the form showed: the fan's speed and power in its column, the
// stored barometric pressure, the filter's velocity and pressure drops.
void expectPrintsTheForm(Walk& w, const Print& print, const Shown& shown, const Setting& set) {
    const PrintedDocument sheet = readDocument(print.sheet);
    const PrintedDocument quotation = readDocument(print.quotation.pdf);
    for (const PrintedDocument* d : {&quotation, &sheet}) {
        const QString which = d == &sheet ? QStringLiteral("the technical sheet") : QStringLiteral("the quotation");
        if (shown.zone == 3 || shown.zone == 6) {
            const int column = shown.zone == 6 ? 0 : 1;
            const std::pair<const char*, const char*> rows[] = {{"Speed", "rpm"}, {"Power", "W"}};
            for (int i = 0; i < 2; ++i) {
                const QStringList printed = figuresOf(*d, QString::fromLatin1(rows[i].first), QString::fromLatin1(rows[i].second));
                if (printed.value(column) != shown.figures.value(i))
                    w.fail(QStringLiteral("%1 prints %2 %3 for the fan the form showed at %4").arg(which, printed.join(u'/'),
                                                                                                 QString::fromLatin1(rows[i].second),
                                                                                                 shown.figures.value(i)));
            }
        }
    }
    if (shown.zone == 5) {
        const QStringList printed = figuresOf(sheet, QStringLiteral("Atmospheric pressure"), QStringLiteral("mbar"));
        if (printed != QStringList{set.patm})
            w.fail(QStringLiteral("the technical sheet prints %1 mbar, %2 mbar stored").arg(printed.join(u'/'), set.patm));
    }
    if (shown.zone == 4 || shown.zone == 7) {
        const QString units[] = {QStringLiteral(" m/s"), QStringLiteral(" Pa"), QStringLiteral(" Pa")};
        for (int i = 0; i < 3; ++i) {
            const QString figure = shown.figures.value(i) + units[i];
            if (sheet.lines.filter(QRegularExpression(QStringLiteral("(^|\\s)") + QRegularExpression::escape(figure) + QStringLiteral("(\\s|$)"))).isEmpty())
                w.fail(QStringLiteral("the technical sheet does not print the filter's %1").arg(figure));
        }
    }
}

enum class Detail { SupplyFan, ExtractFan, Exchanger, PreheatedExchanger, Filters };

struct DetailCase {
    const char* name;
    Detail detail;
};

// One round of a case: the form of the drawing's zone, the value typed into it (none for the
// filter forms, which change nothing), the way it is left; on the exchanger form, a pressure
// typed and calculated before the value.
struct Round {
    int zone;
    QString value;
    Way way;
    QString calculatedBefore = {};
};

std::vector<Round> roundsOf(Detail d) {
    switch (d) {
    case Detail::SupplyFan:
        // 5000 Pa is more than the fan has: refused, the form left with the 100 Pa before it.
        return {{6, QStringLiteral("40"), Way::Button}, {6, QStringLiteral("70"), Way::CloseBox}, {6, QStringLiteral("100"), Way::Escape},
                {6, QStringLiteral("5000"), Way::Escape}};
    case Detail::ExtractFan:
        return {{3, QStringLiteral("40"), Way::Button}, {3, QStringLiteral("70"), Way::CloseBox}, {3, QStringLiteral("100"), Way::Escape},
                {3, QStringLiteral("5000"), Way::CloseBox}};
    case Detail::Exchanger:
    case Detail::PreheatedExchanger:
        // 1500 mbar is beyond the range: the form says that 1100 is used instead. The last round
        // calculates at 1000 mbar and types back the 900 it opened with.
        return {{5, QStringLiteral("950"), Way::Button},
                {5, QStringLiteral("1500"), Way::CloseBox},
                {5, QStringLiteral("900"), Way::Escape},
                {5, QStringLiteral("900"), Way::CloseBox, QStringLiteral("1000")}};
    case Detail::Filters: // no button: the close box and Escape, on the supply and the extract filter
        return {{4, QString(), Way::CloseBox}, {7, QString(), Way::Escape}, {4, QString(), Way::Escape}, {7, QString(), Way::CloseBox}};
    }
    return {};
}

// The form a zone opens (the fan forms fed by the fan maker's library add "EBM").
const char* formOf(int zone) {
    switch (zone) {
    case 3:
    case 6: return "Frm_Detail_ZEK";
    case 5: return "Frm_detail_HR";
    default: return "Frm_detail_filtre";
    }
}

struct ProgramAndForm {
    PlateProgram program;
    DetailCase form;
};
void PrintTo(const ProgramAndForm& c, std::ostream* os) { *os << c.program.key << '/' << c.form.name; }

class PlateDetailWaysOut : public ::testing::TestWithParam<ProgramAndForm> {};

// The form of each round opened from its zone of the drawing, its value typed, left the round's
// way; the configuration form on top again; the quotation and the technical sheet printed and
// read back against the screen, their figures against the shortest road to the setting that
// the form's ways out keep (every way hands on what the form shows).
TEST_P(PlateDetailWaysOut, LeftEveryWayThenPrinted) {
    const PlateProgram& p = GetParam().program;
    const Detail detail = GetParam().form.detail;
    std::map<QString, Kept> shortest; // by setting
    auto shortestTo = [&](const Setting& set) -> const Kept& {
        auto it = shortest.find(set.key());
        if (it == shortest.end())
            it = shortest.emplace(set.key(), shortestRoad(p, set, QStringLiteral("%1-%2-%3").arg(QString::fromLatin1(p.key),
                                                                 QString::fromLatin1(GetParam().form.name))
                                                                 .arg(shortest.size())))
                     .first;
        return it->second;
    };
    struct Done {
        Setting set;
        Print print;
    };
    std::vector<Done> done;
    // The walked session ends before the shortest roads start (its documents are kept).
    QTemporaryDir kept;
    {
    ProgramSession s(QString::fromLatin1(p.key), p.profile(), p.machine);
    ASSERT_NE(s.mainForm(), nullptr);
    const auto r = runInApplicationLoop([&](Walk& w) {
        // No message comes but the one a round expects.
        std::optional<NoMessage> none(std::in_place, w);
        std::optional<MessageAnswers> answers;
        QString replaced;
        onConfiguration(w, s, p, [&](QWidget* form) {
            Setting set;
            if (detail == Detail::PreheatedExchanger) {
                choosePreheating(w, form);
                set.preheat = true;
            }
            QVector<ShownArticle> options;
            int n = 0;
            std::map<int, QPoint> places;
            for (const Round& round : roundsOf(detail)) {
                ++n;
                if (!places.count(round.zone)) {
                    const auto at = zonePoint(form, round.zone);
                    if (!at) return w.fail(QStringLiteral("no place of the drawing shows zone %1").arg(round.zone));
                    places[round.zone] = *at;
                }
                const QString name = QString::fromLatin1(formOf(round.zone));
                Shown shown{round.zone, {}};
                whenModalWidget(w, QStringLiteral("the form of zone %1").arg(round.zone),
                                [name](QWidget* x) { return x->objectName().startsWith(name); }, [&](QWidget* f) {
                    QAbstractButton* close = nullptr;
                    if (auto* fan = dynamic_cast<kv::TFrm_Detail_ZEK*>(f)) {
                        if (!evaluated(w, fan)) return;
                        // The pressure an earlier round left comes back.
                        const QString& left = round.zone == 6 ? set.supply : set.extract;
                        if (!left.isEmpty() && fan->EditPDCExterne->text() != left)
                            w.fail(QStringLiteral("the fan form opens with %1 Pa, %2 Pa left").arg(fan->EditPDCExterne->text(), left));
                        // A pressure beyond what the fan has is refused once, by a message naming
                        // the field and the fan's available pressure (that left at the pressure
                        // shown plus that pressure); the field and the fan's point stay those of
                        // the pressure the form showed.
                        const bool refused = round.value.toInt() > 1000;
                        const QString before = fan->EditPDCExterne->text().isEmpty() ? QStringLiteral("0") : fan->EditPDCExterne->text();
                        const QStringList figuresBefore{fan->Label16->text(), fan->Label14->text()};
                        if (refused) {
                            QString caption = fan->Label2->text();
                            caption.remove(QStringLiteral(" (A)"));
                            const int available = int(std::lround(fan->Label33->text().toDouble() + before.toDouble()));
                            replaced = s.dm().Text(QStringLiteral("txt9548"))
                                           .arg(caption.trimmed(), round.value, QString::number(available), before);
                            none.reset();
                            answers.emplace();
                        }
                        w.step(QStringLiteral("%1 Pa typed as the external pressure").arg(round.value));
                        typeInto(w, fan->EditPDCExterne, round.value, false);
                        if (!evaluated(w, fan)) return;
                        if (refused) {
                            if (answers->texts() != QStringList{replaced})
                                w.fail(QStringLiteral("said \"%1\" instead of once \"%2\"").arg(answers->texts().join(u'|'), replaced));
                            answers.reset();
                            none.emplace(w);
                        }
                        if (fan->EditPDCExterne->text() != (refused ? before : round.value))
                            w.fail(QStringLiteral("the fan form shows %1 Pa").arg(fan->EditPDCExterne->text()));
                        if (refused && QStringList{fan->Label16->text(), fan->Label14->text()} != figuresBefore)
                            w.fail(QStringLiteral("the refusal changed the fan's point from %1 to %2 rpm")
                                       .arg(figuresBefore[0], fan->Label16->text()));
                        (round.zone == 6 ? set.supply : set.extract) = refused ? before : round.value;
                        shown.figures = {fan->Label16->text(), fan->Label14->text()};
                        close = fan->BitBtnWithColor2;
                    } else if (auto* hr = dynamic_cast<kv::TFrm_detail_HR*>(f)) {
                        if (hr->EditPatm->text() != set.patm)
                            w.fail(QStringLiteral("the exchanger form opens with %1 mbar, %2 mbar left").arg(hr->EditPatm->text(), set.patm));
                        if (!round.calculatedBefore.isEmpty()) {
                            w.step(QStringLiteral("%1 mbar typed and calculated").arg(round.calculatedBefore));
                            typeInto(w, hr->EditPatm, round.calculatedBefore, false);
                            click(w, hr->BitBtnWithColor1);
                            if (hr->EditPatm->text() != round.calculatedBefore)
                                w.fail(QStringLiteral("the exchanger form calculated at %1 mbar").arg(hr->EditPatm->text()));
                        }
                        w.step(QStringLiteral("%1 mbar typed as the barometric pressure").arg(round.value));
                        typeInto(w, hr->EditPatm, round.value, false);
                        set.patm = QString::number(std::clamp(round.value.toInt(), 600, 1100));
                        close = hr->BitBtnWithColor2;
                        if (set.patm != round.value) {
                            // The replaced pressure is said once, whichever way the form is left.
                            const QString caption = hr->Label1->text().trimmed();
                            replaced = s.dm().Text(QStringLiteral("txt9218")).arg(caption, QStringLiteral("600"), QStringLiteral("1100"),
                                                                               set.patm + QStringLiteral(" mbar"));
                            none.reset();
                            answers.emplace();
                        }
                    } else if (auto* filter = dynamic_cast<kv::TFrm_detail_filtre*>(f)) {
                        shown.figures = {filter->Label7a->text(), filter->Label8a->text(), filter->Label9a->text()};
                    }
                    w.step(QStringLiteral("the form left by %1").arg(nameOf(round.way)));
                    leave(w, f, round.way, close);
                    if (f->isVisible()) w.fail(QStringLiteral("the form stays open after %1").arg(nameOf(round.way)));
                });
                w.step(QStringLiteral("a click on zone %1 of the drawing").arg(round.zone));
                hover(w, form->findChild<QWidget*>(QStringLiteral("Image0")), places[round.zone]);
                click(w, form->findChild<QWidget*>(QStringLiteral("Image0")), places[round.zone]);
                if (answers) {
                    if (answers->texts() != QStringList{replaced})
                        w.fail(QStringLiteral("said \"%1\" instead of once \"%2\"").arg(answers->texts().join(u'|'), replaced));
                    answers.reset();
                    none.emplace(w);
                }
                if (topWindow() != form) return w.fail(QStringLiteral("the configuration form is not on top after the form"));
                Print print = printBoth(w, s, form, set, QStringLiteral("round%1").arg(n), options);
                expectDocumentShowsScreen(w, s.dm(), print.quotation);
                w.step(QStringLiteral("the documents against what the form showed"));
                expectPrintsTheForm(w, print, shown, set);
                done.push_back({set, print});
            }
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    for (std::size_t i = 0; i < done.size(); ++i) {
        Print& pr = done[i].print;
        for (QString* f : {&pr.quotation.pdf, &pr.sheet}) {
            const QString to = kept.path() + u'/' + QString::number(i) + u'-' + QFileInfo(*f).fileName();
            QFile::copy(*f, to);
            *f = to;
        }
    }
    }
    // Each print against the shortest road to its setting (in sessions of their own).
    for (std::size_t i = 0; i < done.size(); ++i) {
        SCOPED_TRACE(QStringLiteral("round %1, %2").arg(i + 1).arg(done[i].set.key()).toStdString());
        const Kept& k = shortestTo(done[i].set);
        for (const QString& d : figureDifferences(readDocument(done[i].print.quotation.pdf), readDocument(k.quotation)))
            ADD_FAILURE() << "quotation: " << d.toStdString();
        for (const QString& d : figureDifferences(readDocument(done[i].print.sheet), readDocument(k.sheet)))
            ADD_FAILURE() << "technical sheet: " << d.toStdString();
    }
    for (const auto& [key, k] : shortest) {
        QFile::remove(k.quotation);
        QFile::remove(k.sheet);
    }
}

// PARIO DV's 450 (its fans on the fan maker's selection library, whose form is
// TFrm_Detail_ZEKEBM), a size the machine presets show for some dealers.
PlateProgram parioDvLibraryFans() {
    PlateProgram p = plateProgram("PARIODV");
    p.name = "ParioDvLibrary";
    p.size = "SpeedButton450ECOHP";
    p.airflows = {QStringLiteral("450")};
    p.machine = [] {
        kv::IniFile(kv::SettingsStore::defaultMachineFile())
            .setValue(QStringLiteral("Kalvor Group\\PARIO DV Serie\\Customize"), QStringLiteral("SpeedButton450ECOHP.Visible"),
                      QStringLiteral("True"));
    };
    return p;
}

std::vector<ProgramAndForm> everyProgramAndForm() {
    static const DetailCase forms[] = {{"SupplyFan", Detail::SupplyFan},
                                       {"ExtractFan", Detail::ExtractFan},
                                       {"Exchanger", Detail::Exchanger},
                                       // the exchanger behind the electric pre-heater
                                       {"PreheatedExchanger", Detail::PreheatedExchanger},
                                       {"Filters", Detail::Filters}};
    std::vector<ProgramAndForm> out;
    for (const PlateProgram& p : plateProgramList())
        for (const DetailCase& f : forms)
            if (f.detail != Detail::PreheatedExchanger || p.electricPreheating) out.push_back({p, f});
    for (const DetailCase& f : forms)
        if (f.detail == Detail::SupplyFan || f.detail == Detail::ExtractFan) out.push_back({parioDvLibraryFans(), f});
    return out;
}

INSTANTIATE_TEST_SUITE_P(, PlateDetailWaysOut, ::testing::ValuesIn(everyProgramAndForm()), [](const auto& info) {
    return std::string(info.param.program.name) + info.param.form.name;
});

} // namespace
