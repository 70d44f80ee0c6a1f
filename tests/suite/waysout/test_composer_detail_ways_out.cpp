// ORN's composer on the assembled run tree: a unit of a fan, a heating coil, an electric heater,
// a filter, a damper and a 2-way mixing box. Three rounds; in each, every module's form is opened
// on its line marker (on what it was left with in the round before), set where it takes an input (the coil
// calculated at a duty of the round, the heater's inlet temperature confirmed, the fan at an
// external pressure of the round) and left by the round's way out (its close button, the
// window's close, Escape). After each round the unit is printed; the quotation and its CSV lists
// carry what the composer shows, the document prints the figures each form showed when it was
// left, and its technical figures are those of the same unit and duties printed by the shortest
// road in a newly started program.
#include <WaysOut.h>

#include <ComposerStart.h>
#include <ComposerState.h>
#include <ComposerWalk.h>
#include <OrnProfile.h>
#include <QuotationFormBase.h>
#include <Src_HRzBA_batteries.h>
#include <Src_Main.h>
#include <menu/Src_Menu.h>

#include <KvControls.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>

#include <cmath>

#include <gtest/gtest.h>

using namespace kvsuite;
using namespace waysout;

namespace {

// The duties of a round: the coil's air and water conditions, the heater's inlet, the fan's
// external pressure.
struct Duty {
    const char* airIn;
    const char* humidity;
    const char* waterIn;
    const char* waterOut;
    const char* heaterIn;
    const char* fanPressure;
};
// Two duties, taken in turn: each round leaves its forms with other figures than the round
// before, so that a way out that hands nothing on prints the figures of the round before.
const Duty kDuties[] = {
    {"-10", "80", "80", "60", "-5", "150"},
    {"0", "70", "70", "50", "5", "80"},
};
const Duty& dutyOf(int round) { return kDuties[(round - 1) % 2]; }

struct Group {
    const char* button;
    const char* dessin;
};

struct ComposerProgram {
    const char* name;
    const char* key;
    std::function<kv::ProgramProfile()> profile;
    // From the start form to the composer of the unit: `compose` runs on it.
    std::function<void(Walk&, kv::TFrm_Menu*, const std::function<void(kv::TFrm_Main*)>& compose)> open;
    // The unit's modules in order: fan, heating coil, electric heater, filter, damper, 2-way box.
    std::vector<Group> modules;
};
const ComposerProgram& ornProgram() {
    static const ComposerProgram orn{
        "Orn", "ORN", [] { return orn::ornProfile(); },
        [](Walk& w, kv::TFrm_Menu* start, const std::function<void(kv::TFrm_Main*)>& compose) {
            kv::ComposerStartPart* part = cfg::composerStart(w, start);
            if (!part) return;
            w.step(QStringLiteral("the supply airflow typed on the start form"));
            typeInto(w, part->Edit1, QStringLiteral("3000"));
            whenModal<kv::TFrm_Main>(w, QStringLiteral("the composer of ORN U3"), compose);
            w.step(QStringLiteral("ORN U3 clicked"));
            click(w, part->button(QStringLiteral("SpeedButtonU3")));
        },
        {{"BtnType8", "450001"}, {"BtnType3", "450020"}, {"BtnType10", "450050"}, {"BtnType5", "450030"},
         {"BtnType7", "450042"}, {"BtnType6", "450041"}}};
    return orn;
}

// What the forms were left with in the round before (empty: the first round): each must open
// on it again.
struct Left {
    QString coilCapacity, heaterIn, fanPressure;
};

// The price line of the module whose code (`sing`) matches `sing`, from 1; 0 when none.
int lineOf(kv::TDM1& dm, const QRegularExpression& sing) {
    const kv::ComposerState& s = kv::ComposerOf(dm).S;
    for (int j = 1; j <= s.NbLignes && j <= kv::kMaxLignes; ++j)
        if (sing.match(s.Lignes[size_t(j)].sing).hasMatch()) return j;
    return 0;
}

void note(std::vector<Figure>& out, const QString& where, const QString& value, const QString& unit) {
    if (!value.isEmpty()) out.push_back({where, value, unit});
}

// A form awaited by its objectName, `act` run on it.
void onForm(Walk& w, const QString& step, const QString& objectName, std::function<void(QWidget*)> act) {
    whenModalWidget(w, step, [objectName](QWidget* x) { return x->objectName() == objectName; }, std::move(act));
}

// The form on top left by `way` (`button` its own close button); a failure when it stays.
void leaveForm(Walk& w, QWidget* form, Way way, QAbstractButton* button) {
    QPointer<QWidget> guard(form);
    w.step(QStringLiteral("%1 left by %2").arg(form->objectName(), nameOf(way)));
    leave(w, form, way, button);
    if (guard && guard->isVisible()) {
        w.fail(QStringLiteral("%1 stays open after %2").arg(form->objectName(), nameOf(way)));
        closeBox(w, guard);
    }
}

// The marker of line `j` clicked; the form it opens is handled by `act`.
void openMarker(Walk& w, kv::TFrm_Main* f, int j, const QString& form, std::function<void(QWidget*)> act) {
    if (j <= 0) return w.fail(QStringLiteral("the unit has no line for %1").arg(form));
    onForm(w, QStringLiteral("the form of line %1").arg(j), form, std::move(act));
    w.step(QStringLiteral("the marker of line %1").arg(j));
    click(w, f->marker(j));
}

// The coil line: the round's duty typed, calculated, the result figures noted, the form left.
void coilRound(Walk& w, kv::TFrm_Main* f, int j, const Duty& d, Way way, std::vector<Figure>* shown, Left* left = nullptr) {
    openMarker(w, f, j, QStringLiteral("Frm_detail_batteries"), [&w, &d, way, shown, left](QWidget* x) {
        auto* c = dynamic_cast<kv::TFrm_HRzBA_batteries*>(x);
        if (!c) return w.fail(QStringLiteral("the coil line opened no coil form"));
        if (left && !left->coilCapacity.isEmpty()) {
            // Calculated again at its restored duty.
            const QString again = c->PanelResultat->isVisible() ? shownText(c, QStringLiteral("Label72b")) : QString();
            if (again != left->coilCapacity)
                w.fail(QStringLiteral("the coil form opens on \"%1\" kW, not on the %2 kW it was left with").arg(again, left->coilCapacity));
        }
        w.step(QStringLiteral("the coil's duty typed"));
        typeInto(w, c->Edit4, QString::fromLatin1(d.airIn));
        typeInto(w, c->Edit5, QString::fromLatin1(d.humidity));
        typeInto(w, c->Edit6, QString::fromLatin1(d.waterIn));
        typeInto(w, c->Edit7, QString::fromLatin1(d.waterOut));
        w.step(QStringLiteral("Calculate"));
        if (!c->BitBtn2->isEnabled()) w.fail(QStringLiteral("the coil form's Calculate is not enabled"));
        click(w, c->BitBtn2);
        if (!c->PanelResultat->isVisible()) w.fail(QStringLiteral("the coil form shows no result"));
        if (shown) {
            note(*shown, QStringLiteral("the coil's total capacity"), shownText(c, QStringLiteral("Label72b")), QStringLiteral("kW"));
            note(*shown, QStringLiteral("the coil's air pressure drop"), shownText(c, QStringLiteral("Label79b")), QStringLiteral("Pa"));
            note(*shown, QStringLiteral("the coil's fluid pressure drop"), shownText(c, QStringLiteral("Label85b")), QStringLiteral("kPa"));
        }
        if (left) left->coilCapacity = shownText(c, QStringLiteral("Label72b"));
        leaveForm(w, c, way, c->BitBtnWithColor1);
    });
}

// The heater line: the round's inlet temperature typed and confirmed, the form left.
void heaterRound(Walk& w, kv::TFrm_Main* f, int j, const Duty& d, Way way, std::vector<Figure>* shown, Left* left = nullptr) {
    openMarker(w, f, j, QStringLiteral("Frm_detail_kw"), [&w, &d, way, shown, left](QWidget* x) {
        auto* tin = x->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        auto* ok = x->findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
        if (!tin || !ok) return w.fail(QStringLiteral("the heater form has no inlet or OK"));
        if (left && !left->heaterIn.isEmpty() && tin->text() != left->heaterIn)
            w.fail(QStringLiteral("the heater form opens on \"%1\" °C, not on the %2 °C it was left with").arg(tin->text(), left->heaterIn));
        w.step(QStringLiteral("the heater's inlet typed and confirmed"));
        typeInto(w, tin, QString::fromLatin1(d.heaterIn));
        click(w, ok);
        if (shown) {
            note(*shown, QStringLiteral("the heater's inlet"), tin->text(), QStringLiteral("°C"));
            note(*shown, QStringLiteral("the heater's outlet"), shownText(x, QStringLiteral("Label10a")), QStringLiteral("°C"));
        }
        if (left) left->heaterIn = tin->text();
        leaveForm(w, x, way, x->findChild<QPushButton*>(QStringLiteral("BitBtn1")));
    });
}

// A module form without input: its pressure drop noted, the form left.
void lookRound(Walk& w, kv::TFrm_Main* f, int j, const QString& form, const QString& pdcLabel, Way way,
               std::vector<Figure>* shown) {
    openMarker(w, f, j, form, [&w, way, shown, form, pdcLabel](QWidget* x) {
        if (shown) note(*shown, form + QStringLiteral("'s pressure drop"), shownText(x, pdcLabel), QStringLiteral("Pa"));
        leaveForm(w, x, way, x->findChild<QPushButton*>(QStringLiteral("BitBtn1")));
    });
}

// The fan line: the round's external pressure typed, the fan rated, its figures noted, the form
// left.
void fanRound(Walk& w, kv::TFrm_Main* f, int j, const Duty& d, Way way, std::vector<Figure>* shown, Left* left = nullptr) {
    openMarker(w, f, j, QStringLiteral("Frm_Detail_ZEK"), [&w, &d, way, shown, left](QWidget* x) {
        auto* ok = x->findChild<QPushButton*>(QStringLiteral("BitBtnWithColor2"));
        auto* pressure = x->findChild<QLineEdit*>(QStringLiteral("EditPDCExterne"));
        if (!ok || !pressure) return w.fail(QStringLiteral("the fan form has no OK or pressure"));
        if (!waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan form's OK button"))) return;
        if (left && !left->fanPressure.isEmpty() && pressure->text() != left->fanPressure)
            w.fail(QStringLiteral("the fan form opens on \"%1\" Pa, not on the %2 Pa it was left with").arg(pressure->text(), left->fanPressure));
        w.step(QStringLiteral("the fan's external pressure typed"));
        typeInto(w, pressure, QString::fromLatin1(d.fanPressure));
        if (!waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan rated at the pressure"))) return;
        if (shown) {
            note(*shown, QStringLiteral("the fan's speed"), shownText(x, QStringLiteral("Label16")), QStringLiteral("rpm"));
            note(*shown, QStringLiteral("the fan's power"), shownText(x, QStringLiteral("Label14")), QStringLiteral("W"));
        }
        if (left) left->fanPressure = pressure->text();
        leaveForm(w, x, way, ok);
    });
    if (f->markerRed(j)) w.fail(QStringLiteral("the fan's marker stays red after %1").arg(nameOf(way)));
}

// The print button: the options form, the first time, closed by its button; the quotation
// written; what the composer shows noted (its price lines, the options as the grid showed them).
// `options` keeps what the options form committed: the prints after the first carry it.
Quotation print(Walk& w, ProgramSession& s, kv::TFrm_Main* f, const QString& name, QVector<ShownArticle>& options) {
    Quotation q;
    q.pdf = s.outDir() + u'/' + name + QStringLiteral(".pdf");
    expectOptionsThenQuotation(w, QStringLiteral("print button"), Way::Button, q, options);
    w.step(QStringLiteral("the print button"));
    click(w, f->BitBtn6);
    if (topWindow() != f) w.fail(QStringLiteral("the composer is not on top after the quotation"));
    q.shown.articles = shownPriceLines(f->StringGrid1) + options;
    return q;
}

// The lines of the unit's modules.
struct Lines {
    int fan = 0, coil = 0, heater = 0, filter = 0, damper = 0, box = 0;
};
Lines linesOf(kv::TDM1& dm) {
    Lines l;
    l.fan = lineOf(dm, QRegularExpression(QStringLiteral("^ZEK")));
    l.coil = lineOf(dm, QRegularExpression(QStringLiteral("^Y[ABC].*[+-]$")));
    l.heater = lineOf(dm, QRegularExpression(QStringLiteral("^KW")));
    l.filter = lineOf(dm, QRegularExpression(QStringLiteral("^(G4|F7)")));
    l.damper = lineOf(dm, QRegularExpression(QStringLiteral("^CT")));
    l.box = lineOf(dm, QRegularExpression(QStringLiteral("^MK2")));
    return l;
}

void addModules(Walk& w, kv::TFrm_Main* f, const ComposerProgram& p) {
    for (const Group& g : p.modules) cfg::addModule(w, f, g.button, QString::fromLatin1(g.dessin));
}

// The shortest road in a new session: the unit, the coil calculated, the heater's inlet and the
// fan's pressure set as in `d`, each form closed by its button, the print; the document kept.
QString shortestRoad(const ComposerProgram& p, const Duty& d, const QString& name) {
    QString kept;
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    EXPECT_NE(s.mainForm(), nullptr);
    if (!s.mainForm()) return kept;
    const auto r = runInApplicationLoop([&](Walk& w) {
        NoMessage none(w);
        p.open(w, cfg::startForm(w, s), [&](kv::TFrm_Main* f) {
            addModules(w, f, p);
            const Lines l = linesOf(s.dm());
            coilRound(w, f, l.coil, d, Way::Button, nullptr);
            heaterRound(w, f, l.heater, d, Way::Button, nullptr);
            fanRound(w, f, l.fan, d, Way::Button, nullptr);
            QVector<ShownArticle> options;
            const Quotation q = print(w, s, f, QStringLiteral("shortest"), options);
            expectDocumentShowsScreen(w, s.dm(), q);
            kept = keepDocument(q.pdf, name);
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    return kept;
}

// Every module form left by each way in turn, the unit printed after each round: ORN confirms
// its fan on a unit whose coil is calculated, and prints it. (VENTRA ORN's composer shows no line
// markers and opens no module form.)
TEST(ComposerDetailWaysOut, OrnModuleFormsLeftEveryWayThenPrinted) {
    const ComposerProgram& p = ornProgram();
    QString shortest[2];
    for (int i = 0; i < 2; ++i)
        shortest[i] = shortestRoad(p, kDuties[i], QStringLiteral("%1-detail-%2").arg(QString::fromLatin1(p.key)).arg(i + 1));
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    const auto r = runInApplicationLoop([&](Walk& w) {
        NoMessage none(w);
        p.open(w, cfg::startForm(w, s), [&](kv::TFrm_Main* f) {
            addModules(w, f, p);
            const Lines l = linesOf(s.dm());
            int round = 0;
            QVector<ShownArticle> options;
            Left left;
            for (Way way : kEveryWay) {
                ++round;
                const Duty& d = dutyOf(round);
                w.step(QStringLiteral("round %1: every module form left by %2").arg(round).arg(nameOf(way)));
                std::vector<Figure> shown;
                coilRound(w, f, l.coil, d, way, &shown, &left);
                heaterRound(w, f, l.heater, d, way, &shown, &left);
                lookRound(w, f, l.filter, QStringLiteral("Frm_detail_filtre"), QStringLiteral("Label8a"), way, &shown);
                lookRound(w, f, l.damper, QStringLiteral("Frm_detail_clapet"), QStringLiteral("Label4a"), way, &shown);
                lookRound(w, f, l.box, QStringLiteral("Frm_detail_MK2"), QStringLiteral("Label4a"), way, &shown);
                fanRound(w, f, l.fan, d, way, &shown, &left);
                const Quotation q = print(w, s, f, QStringLiteral("round%1").arg(round), options);
                expectDocumentShowsScreen(w, s.dm(), q);
                w.step(QStringLiteral("the figures the forms showed, in the document"));
                const PrintedDocument doc = readDocument(q.pdf);
                if (shown.size() < 9) w.fail(QStringLiteral("the forms showed %1 figures only").arg(shown.size()));
                for (const Figure& fig : shown)
                    if (const QString m = notPrinted(doc, fig); !m.isEmpty()) w.fail(m);
                if (const QString& sh = shortest[(round - 1) % 2]; !sh.isEmpty()) expectSameFigures(w, q.pdf, sh);
            }
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    for (const QString& sh : shortest) QFile::remove(sh);
}

// --- the 3-way mixing box and its extract-airflow form ---

// How a round sets the extract airflow on its form: typed into the m³/h field, or the slider
// moved with its keys (Home: 70 %, each Page Up 10 % more, End: 120 %).
struct ExtractSetting {
    Way way;
    const char* typed;        // typed into the field, or null
    int pageUps;              // after Home, when not typed; -1: End
    const char* expected;     // the m³/h the form shows afterwards (supply 3000)
};
// The first round leaves the form that the Add opens; the others the form of a double click on
// the box's picture. Each leaves another airflow than the round before.
const ExtractSetting kExtractRounds[] = {
    {Way::Button, "3300", 0, "3300"},
    {Way::CloseBox, nullptr, 2, "2700"},
    {Way::Escape, nullptr, -1, "3600"},
    {Way::Button, "3150", 0, "3150"},
};

// On the extract-airflow form: the round's airflow set, checked, the form left by its way. The
// m³/h the form showed when it was left goes to `shown`.
void setExtract(Walk& w, QWidget* x, const ExtractSetting& r, QString* shown) {
    auto* slider = x->findChild<QSlider*>(QStringLiteral("JvxSlider1"));
    auto* edit = x->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* ok = x->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    if (!slider || !edit || !ok) return w.fail(QStringLiteral("the extract-airflow form has no slider, field or OK"));
    if (r.typed) {
        w.step(QStringLiteral("the extract airflow typed"));
        typeInto(w, edit, QString::fromLatin1(r.typed), false);
    } else {
        w.step(QStringLiteral("the slider moved with its keys"));
        QStyleOptionSlider opt;
        opt.initFrom(slider);
        opt.orientation = slider->orientation();
        opt.minimum = slider->minimum();
        opt.maximum = slider->maximum();
        opt.sliderPosition = opt.sliderValue = slider->value();
        const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider);
        click(w, slider, handle.center());
        if (!slider->hasFocus()) w.fail(QStringLiteral("a click on the slider's handle gives it no focus"));
        if (r.pageUps < 0) {
            key(w, slider, Qt::Key_End);
        } else {
            key(w, slider, Qt::Key_Home);
            for (int i = 0; i < r.pageUps; ++i) key(w, slider, Qt::Key_PageUp);
        }
    }
    if (edit->text() != QLatin1String(r.expected))
        w.fail(QStringLiteral("the extract-airflow form shows \"%1\" m³/h, not %2").arg(edit->text(), QLatin1String(r.expected)));
    if (shown) *shown = edit->text();
    leaveForm(w, x, r.way, ok);
}

// The row of the 3-way box: a fan, the box (its form opened by the Add and handled by `onAdd`),
// a filter after it on the extract side.
void addRowWithBox(Walk& w, kv::TFrm_Main* f, std::function<void(QWidget*)> onAdd) {
    cfg::addModule(w, f, "BtnType8", QStringLiteral("450001"));
    int opened = 0;
    onForm(w, QStringLiteral("the extract-airflow form of the Add"), QStringLiteral("Frm_DebitOut"), [&opened, onAdd](QWidget* x) {
        ++opened;
        onAdd(x);
    });
    cfg::addModule(w, f, "BtnType6", QStringLiteral("450040"));
    if (opened != 1) w.fail(QStringLiteral("the Add of the 3-way box opened its extract-airflow form %1 times").arg(opened));
    cfg::addModule(w, f, "BtnType5", QStringLiteral("450030"));
}

// The box's own form on its line marker: the extract airflow it shows; its extract side's
// velocity and pressure drop go to `figures`.
QString boxExtract(Walk& w, kv::TFrm_Main* f, int j, std::vector<Figure>& figures) {
    QString shown;
    openMarker(w, f, j, QStringLiteral("Frm_detail_mk3"), [&w, &shown, &figures](QWidget* x) {
        shown = shownText(x, QStringLiteral("Label2b"));
        note(figures, QStringLiteral("the box's extract velocity"), shownText(x, QStringLiteral("Label3c")), QStringLiteral("m/s"));
        note(figures, QStringLiteral("the box's extract pressure drop"), shownText(x, QStringLiteral("Label4c")), QStringLiteral("Pa"));
        leaveForm(w, x, Way::Button, x->findChild<QPushButton*>(QStringLiteral("BitBtn1")));
    });
    return shown;
}

// The shortest road in a new session: the row with the extract airflow typed on the form of the
// Add and accepted with OK, printed; the document kept.
QString extractShortestRoad(const ComposerProgram& p, const char* extract, const QString& name) {
    QString kept;
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    EXPECT_NE(s.mainForm(), nullptr);
    if (!s.mainForm()) return kept;
    const auto r = runInApplicationLoop([&](Walk& w) {
        NoMessage none(w);
        p.open(w, cfg::startForm(w, s), [&](kv::TFrm_Main* f) {
            addRowWithBox(w, f, [&w, extract](QWidget* x) { setExtract(w, x, {Way::Button, extract, 0, extract}, nullptr); });
            cfg::confirmFans(w, f);
            QVector<ShownArticle> options;
            const Quotation q = print(w, s, f, QStringLiteral("shortest"), options);
            expectDocumentShowsScreen(w, s.dm(), q);
            kept = keepDocument(q.pdf, name);
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    return kept;
}

// ORN's 3-way mixing box: its extract-airflow form set by its field or its slider and left by
// its button, its close box and Escape in turn (first the form the Add opens, then the form of
// a double click on the box's picture), the unit printed after each: the box's form, the
// quotation and its CSV lists carry the airflow the form showed when it was left, and the
// document's figures are those of the same airflow accepted on the shortest road.
TEST(ComposerDetailWaysOut, OrnThreeWayBoxLeftEveryWayThenPrinted) {
    const ComposerProgram& p = ornProgram();
    std::vector<QString> shortest;
    for (const ExtractSetting& r : kExtractRounds)
        shortest.push_back(extractShortestRoad(p, r.expected, QStringLiteral("%1-mk3-%2").arg(QString::fromLatin1(p.key), QLatin1String(r.expected))));
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    const auto r = runInApplicationLoop([&](Walk& w) {
        NoMessage none(w);
        p.open(w, cfg::startForm(w, s), [&](kv::TFrm_Main* f) {
            QVector<ShownArticle> options;
            for (size_t round = 0; round < std::size(kExtractRounds); ++round) {
                const ExtractSetting& er = kExtractRounds[round];
                QString left;
                w.step(QStringLiteral("round %1: the extract-airflow form left by %2").arg(round + 1).arg(nameOf(er.way)));
                if (round == 0) {
                    addRowWithBox(w, f, [&w, &er, &left](QWidget* x) { setExtract(w, x, er, &left); });
                } else {
                    const int box = lineOf(s.dm(), QRegularExpression(QStringLiteral("^MK3$")));
                    const int tag = box > 0 ? kv::ComposerOf(s.dm()).S.Lignes[size_t(box)].dessinref.toInt() : 0;
                    if (tag <= 0 || size_t(tag) > f->Images.size()) return w.fail(QStringLiteral("the unit shows no 3-way box"));
                    int opened = 0;
                    onForm(w, QStringLiteral("the extract-airflow form of the double click"), QStringLiteral("Frm_DebitOut"),
                           [&w, &er, &left, &opened](QWidget* x) {
                               ++opened;
                               setExtract(w, x, er, &left);
                           });
                    w.step(QStringLiteral("the box's picture double-clicked"));
                    doubleClick(w, f->Images[size_t(tag - 1)]);
                    if (opened != 1) w.fail(QStringLiteral("a double click on the box opened its extract-airflow form %1 times").arg(opened));
                }
                if (topWindow() != f) return w.fail(QStringLiteral("the composer is not on top after the extract-airflow form"));
                const int box = lineOf(s.dm(), QRegularExpression(QStringLiteral("^MK3$")));
                w.step(QStringLiteral("the box's own form"));
                std::vector<Figure> figures;
                if (const QString shown = boxExtract(w, f, box, figures); shown != left)
                    w.fail(QStringLiteral("the box's form shows an extract airflow of \"%1\" m³/h after the extract-airflow form showed %2 (%3)")
                               .arg(shown, left, nameOf(er.way)));
                // A changed extract airflow asks for the fan again (its marker is red).
                cfg::confirmFans(w, f);
                const Quotation q = print(w, s, f, QStringLiteral("mk3-round%1").arg(round + 1), options);
                expectDocumentShowsScreen(w, s.dm(), q);
                w.step(QStringLiteral("the box's extract side in the document"));
                if (figures.size() < 2) w.fail(QStringLiteral("the box's form shows no extract velocity or pressure drop"));
                const PrintedDocument doc = readDocument(q.pdf);
                for (const Figure& fig : figures)
                    if (const QString m = notPrinted(doc, fig); !m.isEmpty()) w.fail(m + QStringLiteral(" (%1)").arg(nameOf(er.way)));
                if (const QString& sh = shortest[round]; !sh.isEmpty()) expectSameFigures(w, q.pdf, sh);
            }
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    for (const QString& sh : shortest) QFile::remove(sh);
}

} // namespace

int main(int argc, char** argv) { return suiteMain(argc, argv); }
