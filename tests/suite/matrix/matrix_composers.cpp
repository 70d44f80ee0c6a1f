// The change matrix of the composers (ORN, VENTRA ORN) on the assembled run tree: a few
// configurations that between them take every printed choice (fans at their duty, the 3-way
// box and its extract airflow, coils, filters, dampers, silencers, roof, base, 50 mm panels, the
// special execution, an accessory's quantity typed), each walked once through real input
// through every change in turn (a module deleted, inserted and added, the language, the
// currency, roof and base, Clear unit and the unit built again, another size larger and
// smaller), printed after each. Each print equals the print of a composer started anew that
// builds the unit's final choices by the shortest road (the references kept per program,
// language and road). A failing case names its program, configuration and change.
#include <MatrixJudge.h>
#include <PrintRecord.h>

#include <ComposerRoad.h>
#include <WaysOut.h>

#include <ComposerRules.h>
#include <ComposerState.h>
#include <OrnProfile.h>
#include <Src_HRzBA_batteries.h>
#include <Src_DM1.h>
#include <VentraOrnProfile.h>

#include <QMessageBox>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace kvsuite;
using namespace kvsuite::cfg;

namespace {

// A module of the row: its group (the browser's button "BtnType<type>"), its catalogue drawing,
// the extract airflow its form takes when it has one (the 3-way box), whether it is a fan.
struct Module {
    int type;
    const char* dessin;
    const char* name;            // as the plan names it (for the road's text)
    const char* extract = nullptr;
    bool fan = false;
};

// The choices of a unit as the composer shows them.
struct Choices {
    Language language = kEnglish;
    QString size;
    QString airflow = QStringLiteral("3000");
    QString currency;                 // empty: the installation's
    std::vector<Module> modules;
    QStringList pressures;            // the fans' external pressures (Pa), in the row's order
    bool roof = false, base = false, pe50 = false;
    QString special, specialPrice;    // the special execution, when described
    std::vector<std::pair<QString, QString>> options; // an accessory's code and quantity typed

    int fans() const {
        int n = 0;
        for (const Module& m : modules) n += m.fan ? 1 : 0;
        return n;
    }
    bool box() const {
        for (const Module& m : modules)
            if (m.extract) return true;
        return false;
    }
    // The shortest road as a text: the key of its print and what a failure shows.
    QString road() const {
        QStringList r{QString::fromUtf8(language.item), size + u' ' + airflow + QStringLiteral(" m³/h")};
        if (!currency.isEmpty()) r << currency;
        QStringList row;
        for (const Module& m : modules) row << QString::fromLatin1(m.name) + (m.extract ? QStringLiteral(" (%1)").arg(QLatin1String(m.extract)) : QString());
        r << row.join(QStringLiteral(", "));
        if (!pressures.isEmpty()) r << QStringLiteral("fans at ") + pressures.join(QStringLiteral(", ")) + QStringLiteral(" Pa");
        if (roof) r << QStringLiteral("roof");
        if (base) r << QStringLiteral("base");
        if (pe50) r << QStringLiteral("PE 50mm");
        if (!special.isEmpty()) r << QStringLiteral("special ") + special + u' ' + specialPrice;
        for (const auto& [code, qty] : options) r << code + u'×' + qty;
        return r.join(QStringLiteral("; "));
    }
};

// One change after configuring: what the user does on the composer, and the choices it leaves.
struct Change {
    enum Kind { Delete, Insert, Add, Language, Currency, Roof, Base, Pe50, Special, Option, ClearAndRefill, Size };
    Kind kind;
    QString name;      // as a failure names it
    int at = 0;        // Delete, Insert: the module (1 = the first of the row)
    Module module{};   // Insert, Add
    QString text{}, value{}; // Language: item; Currency: code; Option: code, quantity; Special: text, price; Size: size, airflow
};

struct Program {
    const char* key;
    const char* name;
    kv::ProgramProfile (*profile)();
    bool fansCalculated; // the fans are rated and confirmed on their markers
};
const Program kOrnProgram{"ORN", "ORN", &orn::ornProfile, true};
const Program kVentraOrnProgram{"VENTRAORN", "VENTRA ORN", &ventraorn::ventraOrnProfile, false};

// The accessories only one size offers (its spare filter set): a new size that is not theirs
// leaves none of their typed quantity, as a composer started anew on that size offers none.
const std::map<QString, QString> kArticleOfOneSize{
    {QStringLiteral("371203"), QStringLiteral("U3")},
    {QStringLiteral("371204"), QStringLiteral("U4")},
    {QStringLiteral("371208"), QStringLiteral("M8")},
};
void dropArticlesNotOffered(Choices& c) {
    std::erase_if(c.options, [&c](const std::pair<QString, QString>& o) {
        const auto it = kArticleOfOneSize.find(o.first);
        return it != kArticleOfOneSize.end() && it->second != c.size;
    });
}

// The composer's rule for a row: a second fan needs a 3-way box.
bool refusedRow(const Choices& c) { return c.fans() >= 2 && !c.box(); }

class ComposerMatrix {
public:
    // What the composer shows before its print button (its price lines, their total) and the
    // print it writes.
    struct Printed {
        QStringList screen;
        PrintRecord record;
    };

    ComposerMatrix(const Program& p, QString configuration) : m_p(p), m_configuration(std::move(configuration)) {}

    // The configuration walked through every change in turn, a print after each held against a
    // composer started anew on the choices it leaves.
    void run(const Choices& start, const std::vector<Change>& changes) {
        using Taken = matrix::TakenPrint<Choices, Printed>;
        std::vector<Taken> taken;
        Choices now = start;
        {
            ProgramSession s(QString::fromLatin1(m_p.key), m_p.profile(), startingIn(start.language));
            int n = 0;
            auto printNow = [&](Walk& w, kv::TFrm_Main* f, const QString& change) {
                const int before = int(w.failures.size());
                Taken t{change, now, print(w, s, f, QStringLiteral("walked%1").arg(n++)), {}};
                t.failures = w.failures.mid(before);
                taken.push_back(std::move(t));
            };
            const auto r = runInApplicationLoop(
                [&](Walk& w) {
                    kv::TFrm_Menu* startForm = cfg::startForm(w, s);
                    kv::ComposerStartPart* part = composerStart(w, startForm);
                    if (!part) return;
                    if (!start.currency.isEmpty()) chooseCurrency(w, startForm, start.currency);
                    size_t next = 0;
                    bool first = true;
                    while (next <= changes.size() && w.failures.isEmpty()) {
                        const Composer c{m_p.key, m_p.profile, nullptr, nullptr, false};
                        const QByteArray size = now.size.toLatin1();
                        Composer at = c;
                        at.size = size.constData();
                        bool closedForSize = false;
                        openComposer(
                            w, part, at,
                            [&](kv::TFrm_Main* f) {
                                if (first) {
                                    build(w, s, f, now);
                                    printNow(w, f, QStringLiteral("the configuration as built"));
                                    first = false;
                                } else {
                                    confirmFans(w, s, f, now);
                                    printNow(w, f, changes[next - 1].name);
                                }
                                for (; next < changes.size() && w.failures.isEmpty(); ++next) {
                                    const Change& ch = changes[next];
                                    w.step(QStringLiteral("the change: ") + ch.name);
                                    if (ch.kind == Change::Size) {
                                        now.size = ch.text;
                                        if (!ch.value.isEmpty()) now.airflow = ch.value;
                                        dropArticlesNotOffered(now);
                                        w.step(QStringLiteral("the composer's close box, the unit kept"));
                                        closeBox(w, f);
                                        closedForSize = true;
                                        ++next;
                                        return;
                                    }
                                    apply(w, s, f, ch, now);
                                    confirmFans(w, s, f, now);
                                    printNow(w, f, ch.name);
                                }
                                w.step(QStringLiteral("the composer closed"));
                                click(w, f->BitBtn4);
                                next = changes.size() + 1;
                            },
                            now.airflow);
                        if (!closedForSize) break;
                    }
                },
                115000);
            if (!r.ok()) m_failures << matrix::walkFailed(QLatin1String(m_p.name), m_configuration, r.report());
        }
        // Each print against the one of a composer started anew on its final choices.
        for (const Taken& t : taken) {
            const QString f = matrix::judgeTaken(
                QLatin1String(m_p.name), m_configuration, t, [&](const Choices& c) -> const auto& { return reference(c); }, m_referenceFailure,
                [](const Printed& walked, const Printed& want) {
                    QStringList d = printDifferences(walked.record, want.record);
                    if (walked.screen != want.screen)
                        d.prepend(QStringLiteral("the composer's price lines and total before the print: ") + changedLines(want.screen, walked.screen));
                    return d;
                });
            if (!f.isEmpty()) m_failures << f;
        }
        EXPECT_TRUE(m_failures.isEmpty()) << m_failures.join(u'\n').toStdString();
    }

private:
    // The print of a composer started anew in the choices' language and currency that builds
    // them by the shortest road: the modules in their order, the boxes, the fans at their
    // pressures, the accessories typed.
    const Printed& reference(const Choices& c) {
        const QString key = c.road();
        if (auto it = m_references.find(key); it != m_references.end()) return it->second;
        ProgramSession s(QString::fromLatin1(m_p.key), m_p.profile(), startingIn(c.language));
        Printed printed;
        const auto r = runInApplicationLoop(
            [&](Walk& w) {
                kv::TFrm_Menu* startForm = cfg::startForm(w, s);
                kv::ComposerStartPart* part = composerStart(w, startForm);
                if (!part) return;
                if (!c.currency.isEmpty()) chooseCurrency(w, startForm, c.currency);
                const QByteArray size = c.size.toLatin1();
                const Composer at{m_p.key, m_p.profile, size.constData(), nullptr, false};
                openComposer(
                    w, part, at,
                    [&](kv::TFrm_Main* f) {
                        build(w, s, f, c);
                        printed = print(w, s, f, QStringLiteral("anew"));
                        w.step(QStringLiteral("the composer closed"));
                        click(w, f->BitBtn4);
                    },
                    c.airflow);
            },
            60000);
        if (!r.ok()) m_referenceFailure[key] = QString::fromStdString(r.report());
        return m_references.emplace(key, r.ok() ? printed : Printed{}).first->second;
    }

    // The choices built on an empty composer.
    void build(Walk& w, ProgramSession& s, kv::TFrm_Main* f, const Choices& c) {
        for (const Module& m : c.modules) add(w, f, m);
        if (c.roof) tickBox(w, f->wwCheckBox1, true);
        if (c.base) tickBox(w, f->wwCheckBox2, true);
        if (c.pe50) tickBox(w, f->wwCheckBox3, true);
        if (!c.special.isEmpty()) special(w, f, c.special, c.specialPrice);
        confirmFans(w, s, f, c);
        for (const auto& [code, qty] : c.options) {
            QString k = code;
            typeOption(w, f, k, qty);
        }
    }

    // A module added at the end of the row (the 3-way box's extract airflow typed on the form
    // its Add opens, where the program offers it).
    void add(Walk& w, kv::TFrm_Main* f, const Module& m) {
        QString dessin = QString::fromLatin1(m.dessin);
        const QByteArray group = QStringLiteral("BtnType%1").arg(m.type).toLatin1();
        if (m.extract && m_p.fansCalculated) extractOnAdd(w, m.extract);
        w.step(QStringLiteral("%1 added").arg(QLatin1String(m.name)));
        // What the Add says of the module (a filter's airflow limit) answered.
        MessageAnswers said;
        if (browseTo(w, f, group.constData(), dessin)) click(w, f->BitBtn1);
    }

    void extractOnAdd(Walk& w, const char* extract) {
        forms::onForm(w, "the extract airflow of the 3-way box", "Frm_DebitOut", [&w, extract](QWidget* x) {
            if (auto* edit = forms::child<QLineEdit>(w, x, "Edit1")) typeInto(w, edit, QString::fromLatin1(extract), false);
            click(w, forms::child(w, x, "BitBtn1"));
        });
    }

    void tickBox(Walk& w, QCheckBox* box, bool on) {
        if (!box || box->isChecked() == on) return;
        w.step(QStringLiteral("%1 %2").arg(box->text(), on ? QStringLiteral("ticked") : QStringLiteral("unticked")));
        tick(w, box);
        if (box->isChecked() != on) w.fail(QStringLiteral("%1 does not take the tick").arg(box->text()));
    }

    void special(Walk& w, kv::TFrm_Main* f, const QString& text, const QString& price) {
        forms::onForm(w, "the special execution described", "Frm_Special", [&](QWidget* sp) {
            typeInto(w, forms::child<QLineEdit>(w, sp, "Edit1"), text);
            typeInto(w, forms::child<QLineEdit>(w, sp, "Edit2"), price);
            click(w, forms::child(w, sp, "BitBtn1"));
        });
        w.step(QStringLiteral("the special execution ticked"));
        tick(w, f->wwCheckBox4);
    }

    // Every fan of the row whose marker is red confirmed at its pressure (the k-th fan of the
    // row at the k-th pressure).
    void confirmFans(Walk& w, ProgramSession& s, kv::TFrm_Main* f, const Choices& c) {
        if (!m_p.fansCalculated) return;
        const kv::ComposerState& st = kv::ComposerOf(s.dm()).S;
        // The coils first (the fan form rates the unit's pressure drops): each at the duty of its
        // kind, heating or cooling.
        for (int j = 1; j <= st.NbLignes && j <= kv::kMaxLignes; ++j)
            if (kv::composer::KindOfLine(st.Lignes[size_t(j)]) == kv::composer::LineKind::Coil && f->marker(j)->isVisible() && f->markerRed(j))
                calculateCoil(w, f, j, st.Lignes[size_t(j)].sing.startsWith(QLatin1String("YA")));
        int k = 0;
        for (int j = 1; j <= st.NbLignes && j <= kv::kMaxLignes; ++j) {
            if (kv::composer::KindOfLine(st.Lignes[size_t(j)]) != kv::composer::LineKind::Fan) continue;
            const QString pressure = c.pressures.value(k++);
            if (f->marker(j)->isVisible() && f->markerRed(j)) confirmFanAt(w, f, j, pressure);
        }
    }

    // The coil of line `j` on its marker: a heating coil's (or a cooling coil's) duty typed,
    // calculated, the form left by its button.
    void calculateCoil(Walk& w, kv::TFrm_Main* f, int j, bool heating) {
        forms::onForm(w, "a coil calculated", "Frm_detail_batteries", [&w, heating](QWidget* x) {
            auto* c = dynamic_cast<kv::TFrm_HRzBA_batteries*>(x);
            if (!c) return w.fail(QStringLiteral("the coil line opened no coil form"));
            const QStringList duty = heating ? QStringList{QStringLiteral("-10"), QStringLiteral("80"), QStringLiteral("80"), QStringLiteral("60")}
                                             : QStringList{QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("7"), QStringLiteral("12")};
            w.step(QStringLiteral("the coil's duty typed"));
            QLineEdit* edits[] = {c->Edit4, c->Edit5, c->Edit6, c->Edit7};
            for (int i = 0; i < 4; ++i) typeInto(w, edits[i], duty[i]);
            w.step(QStringLiteral("Calculate"));
            click(w, c->BitBtn2);
            if (!c->PanelResultat->isVisible()) w.fail(QStringLiteral("the coil form shows no result"));
            click(w, c->BitBtnWithColor1);
        });
        w.step(QStringLiteral("the marker of line %1").arg(j));
        click(w, f->marker(j));
        if (f->markerRed(j)) w.fail(QStringLiteral("the coil's marker of line %1 stays red").arg(j));
    }

    // The module `k` (1 = the first of the row) selected on the plan.
    void select(Walk& w, kv::TFrm_Main* f, int k) {
        w.step(QStringLiteral("module %1 selected on the plan").arg(k));
        click(w, f->Images[size_t(k - 1)]);
    }

    void apply(Walk& w, ProgramSession& s, kv::TFrm_Main* f, const Change& ch, Choices& now) {
        switch (ch.kind) {
        case Change::Delete: {
            Choices after = now;
            after.modules.erase(after.modules.begin() + (ch.at - 1));
            const bool refused = refusedRow(after);
            // Which fans are left and at which pressure: a fan deleted takes its own.
            if (!refused && now.modules[size_t(ch.at - 1)].fan) {
                int k = 0;
                for (int i = 0; i < ch.at - 1; ++i) k += now.modules[size_t(i)].fan ? 1 : 0;
                if (k < after.pressures.size()) after.pressures.removeAt(k);
            }
            const int modules = kv::ComposerOf(s.dm()).S.NbModules;
            MessageAnswers answers;
            select(w, f, ch.at);
            w.step(QStringLiteral("Delete"));
            click(w, f->BitBtn3);
            QTest::qWait(50);
            if (refused) {
                // A delete that would leave a row the Add refuses is refused with a message of its
                // own, nothing deleted.
                // The message that says why (two fans need a 3-way box between them).
                const QString why = s.dm().Text(QStringLiteral("txt9630"));
                if (answers.texts().isEmpty()) w.fail(QStringLiteral("the delete that leaves two fans without a 3-way box is not refused"));
                else if (answers.texts() != QStringList{why})
                    w.fail(QStringLiteral("the refused delete says \"%1\", not \"%2\"").arg(answers.texts().join(QStringLiteral("\" / \"")), why));
                if (kv::ComposerOf(s.dm()).S.NbModules != modules)
                    w.fail(QStringLiteral("the refused delete left %1 modules of %2").arg(kv::ComposerOf(s.dm()).S.NbModules).arg(modules));
            } else {
                if (!answers.texts().isEmpty()) w.fail(QStringLiteral("the delete answered: ") + answers.texts().join(QStringLiteral("; ")));
                now = after;
            }
            break;
        }
        case Change::Insert: {
            QString dessin = QString::fromLatin1(ch.module.dessin);
            const QByteArray group = QStringLiteral("BtnType%1").arg(ch.module.type).toLatin1();
            if (!browseTo(w, f, group.constData(), dessin)) break;
            select(w, f, ch.at);
            if (ch.module.extract && m_p.fansCalculated) extractOnAdd(w, ch.module.extract);
            w.step(QStringLiteral("%1 inserted before module %2").arg(QLatin1String(ch.module.name)).arg(ch.at));
            {
                MessageAnswers said;
                click(w, f->BitBtn2);
            }
            now.modules.insert(now.modules.begin() + (ch.at - 1), ch.module);
            break;
        }
        case Change::Add:
            add(w, f, ch.module);
            now.modules.push_back(ch.module);
            break;
        case Change::Language:
            w.step(QStringLiteral("%1 chosen in the composer's language list").arg(ch.text));
            choose(w, f->wwDBLookupCombo1, ch.text);
            for (const Language l : {kEnglish, kFrench, kDutch, kGerman})
                if (ch.text == QString::fromUtf8(l.item)) now.language = l;
            break;
        case Change::Currency:
            chooseCurrency(w, f, ch.text);
            now.currency = ch.text;
            break;
        case Change::Roof:
            tickBox(w, f->wwCheckBox1, !now.roof);
            now.roof = !now.roof;
            break;
        case Change::Base:
            tickBox(w, f->wwCheckBox2, !now.base);
            now.base = !now.base;
            break;
        case Change::Pe50:
            tickBox(w, f->wwCheckBox3, !now.pe50);
            now.pe50 = !now.pe50;
            break;
        case Change::Special:
            if (now.special.isEmpty()) {
                special(w, f, ch.text, ch.value);
                now.special = ch.text;
                now.specialPrice = ch.value;
            } else {
                // Its form opens again: its clear button takes the special execution off.
                forms::onForm(w, "the special execution cleared", "Frm_Special", [&w](QWidget* sp) { click(w, forms::child(w, sp, "BitBtn2")); });
                w.step(QStringLiteral("the special execution unticked"));
                tick(w, f->wwCheckBox4);
                if (f->wwCheckBox4->isChecked()) w.fail(QStringLiteral("the special execution stays ticked"));
                now.special.clear();
                now.specialPrice.clear();
            }
            break;
        case Change::Option: {
            QString code = ch.text;
            typeOption(w, f, code, ch.value);
            bool found = false;
            for (auto& [c, q] : now.options)
                if (c == code) {
                    q = ch.value;
                    found = true;
                }
            if (!found) now.options.emplace_back(code, ch.value);
            break;
        }
        case Change::ClearAndRefill: {
            w.step(QStringLiteral("Clear unit"));
            click(w, f->BitBtn9);
            if (kv::ComposerOf(s.dm()).S.NbModules != 0) w.fail(QStringLiteral("Clear unit left modules"));
            // The unit built again; its accessories typed again, or (a bare refill) those of the
            // empty unit looked at first and none typed.
            if (ch.text == QLatin1String("bare")) {
                now.options.clear();
                forms::onForm(w, "the accessories of the empty unit looked at", "Frm_Options",
                              [&w](QWidget* o) { click(w, forms::child(w, o, "BitBtnWithColor1")); });
                w.step(QStringLiteral("Accessories"));
                click(w, f->BitBtn5);
            }
            build(w, s, f, now);
            break;
        }
        case Change::Size:
            break;
        }
    }

    // The currency form opened by the menu of `form` (the start form or the composer).
    static void chooseCurrency(Walk& w, QWidget* form, const QString& currency) {
        if (auto* menu = forms::child<QAbstractButton>(w, form, "Menu3")) waysout::chooseCurrency(w, menu, currency);
    }

    // The print button: the options form left by its button when it opens, the quotation
    // written with its CSV lists and read back whole.
    Printed print(Walk& w, ProgramSession& s, kv::TFrm_Main* f, const QString& name) {
        Printed p;
        for (int r = 0; r < f->StringGrid1->rowCount(); ++r)
            if (const QString code = cellText(f->StringGrid1, r, 0); !code.isEmpty())
                p.screen << code + u'|' + cellText(f->StringGrid1, r, 1) + u'|' + cellText(f->StringGrid1, r, 2);
        for (int c = 0; c < f->StringGrid2->columnCount(); ++c) p.screen << QStringLiteral("total|") + cellText(f->StringGrid2, 0, c);
        UnitOffer o;
        o.pdf = s.outDir() + u'/' + name + QStringLiteral(".pdf");
        // What the print button says of the unit (a special coil's delivery time) answered.
        MessageAnswers said;
        printToPdf(w, f, o, !kv::ComposerOf(s.dm()).S.OptionsVues);
        if (!o.back) w.fail(QStringLiteral("the composer is not on top after the print"));
        p.record = recordPrint(o.pdf);
        return p;
    }

    const Program& m_p;
    QString m_configuration;
    std::map<QString, Printed> m_references;
    QHash<QString, QString> m_referenceFailure;
    QStringList m_failures;
};

// --- ORN ---

const Module kZek{8, "450001", "ZEK", nullptr, true};
const Module kZekKb{8, "450002", "KB ZEK", nullptr, true};
const Module kYa4{3, "450080", "YA-4+"};
const Module kYa2U3{3, "450020", "YA U3-2+"};
const Module kYb4{4, "450022", "YB U3-4-"};
const Module kG4{5, "450030", "G4"};
const Module kF7{5, "450031", "F7"};
const Module kFca{5, "450032", "FCA"};
const Module kMk3{6, "450040", "MK3", "2700"};
const Module kMk2{6, "450041", "MK2"};
const Module kGd{6, "450060", "GD"};
const Module kCt{7, "450042", "CT"};
const Module kMs{8, "450010", "MS"};
const Module kKw{10, "450050", "KW"};

Change del(int at, const char* what) { return {Change::Delete, QStringLiteral("%1 (module %2) deleted").arg(QLatin1String(what)).arg(at), at}; }
Change insert(int at, const Module& m) {
    return {Change::Insert, QStringLiteral("%1 inserted before module %2").arg(QLatin1String(m.name)).arg(at), at, m};
}
Change addModule(const Module& m) { return {Change::Add, QStringLiteral("%1 added").arg(QLatin1String(m.name)), 0, m}; }
Change language(Language l) { return {Change::Language, QStringLiteral("%1 chosen").arg(QString::fromUtf8(l.item)), 0, {}, QString::fromUtf8(l.item)}; }
Change currency(const char* c) { return {Change::Currency, QStringLiteral("currency %1").arg(QLatin1String(c)), 0, {}, QString::fromLatin1(c)}; }
Change box(Change::Kind k, const char* name) { return {k, QString::fromLatin1(name)}; }
Change option(const char* code, const char* qty) {
    return {Change::Option, QStringLiteral("%1 of accessory %2 typed").arg(QLatin1String(qty), QLatin1String(code)), 0, {}, QString::fromLatin1(code), QString::fromLatin1(qty)};
}
Change specialExecution(const char* text, const char* price) {
    const QString name = *text ? QStringLiteral("special execution \"%1\" at %2").arg(QString::fromUtf8(text), QLatin1String(price))
                               : QStringLiteral("special execution taken off");
    return {Change::Special, name, 0, {}, QString::fromUtf8(text), QString::fromLatin1(price)};
}
Change size(const char* s, const char* airflow = nullptr) {
    return {Change::Size, QStringLiteral("size %1").arg(QLatin1String(s)), 0, {}, QString::fromLatin1(s), airflow ? QString::fromLatin1(airflow) : QString()};
}
const Change kClear{Change::ClearAndRefill, QStringLiteral("Clear unit and the unit built again")};
const Change kClearBare{Change::ClearAndRefill, QStringLiteral("Clear unit, the empty unit's accessories looked at, the unit built again without any typed"), 0, {},
                        QStringLiteral("bare")};

} // namespace

// Two fans beside a 3-way box (extract 2700 m³/h), each at its own duty, a heating coil, two
// filters, a damper, a silencer, a service section and an electric heater: the filter deleted,
// then the 3-way box (refused: two fans without a box share one record), then language,
// currency, roof, base, the filter inserted again, an accessory, Clear unit and a larger size.
TEST(MatrixComposers, OrnTwoFansBesideTheThreeWayBox) {
    Choices c;
    c.language = kFrench;
    c.size = QStringLiteral("U3");
    c.modules = {kZek, kYa4, kG4, kF7, kMk3, kZek, kCt, kGd, kMs, kKw};
    c.pressures = {QStringLiteral("150"), QStringLiteral("100")};
    ComposerMatrix(kOrnProgram, QStringLiteral("two fans beside the 3-way box")).run(c, {
        del(3, "G4"),
        del(4, "MK3"),
        language(kGerman),
        box(Change::Roof, "roof"),
        insert(3, kG4),
        option("370005", "2"),
        box(Change::Base, "base"),
        currency("CHF"),
        kClear,
        size("U4"),
    });
}

// One fan of two lines with a cooling coil, a fine filter, a mixing box and an electric heater,
// 50 mm panels, roof and base: modules deleted and added, the panels and the roof unticked, the
// size's own spare filter set typed, a smaller size (which offers no such set), the language,
// Clear unit.
TEST(MatrixComposers, OrnOneFanWithCoolingAndPanels) {
    Choices c;
    c.language = kEnglish;
    c.size = QStringLiteral("U3");
    c.airflow = QStringLiteral("2500");
    c.modules = {kZekKb, kF7, kYb4, kMk2, kKw};
    c.pressures = {QStringLiteral("200")};
    c.roof = true;
    c.base = true;
    c.pe50 = true;
    ComposerMatrix(kOrnProgram, QStringLiteral("one fan with cooling and 50 mm panels")).run(c, {
        language(kDutch),
        del(4, "MK2"),
        addModule(kFca),
        box(Change::Pe50, "PE 50mm"),
        box(Change::Roof, "roof"),
        option("370005", "1"),
        kClearBare,
        option("370005", "2"),
        option("371203", "1"),
        size("U2"),
        language(kEnglish),
        kClear,
    });
}

// VENTRA ORN (no fan calculation): a fan, heating and cooling coils, a filter, the special
// execution and base: the special execution unticked and described again, modules inserted and
// deleted, accessories typed, languages, currency, Clear unit, sizes larger and smaller.
TEST(MatrixComposers, VentraOrnCoilsAndSpecialExecution) {
    const Module zek{1, "450001", "ZEK", nullptr, true};
    const Module ya{3, "450020", "YA M4-2+"}, yb{4, "450022", "YB M4-4-"}, f7{5, "450031", "F7"}, g4{5, "450030", "G4"};
    Choices c;
    c.language = kDutch;
    c.size = QStringLiteral("M4");
    c.modules = {zek, ya, yb, f7};
    c.base = true;
    c.special = QStringLiteral("Speciale lak");
    c.specialPrice = QStringLiteral("500");
    c.options = {{QStringLiteral("370035"), QStringLiteral("3")}};
    ComposerMatrix(kVentraOrnProgram, QStringLiteral("coils and the special execution")).run(c, {
        language(kFrench),
        specialExecution("", ""),
        specialExecution("Peinture RAL 7035", "750"),
        insert(4, g4),
        del(2, "YA M4-2+"),
        option("370029", "2"),
        box(Change::Roof, "roof"),
        currency("GBP"),
        kClear,
        kClearBare,
        size("M8"),
        size("U3"),
    });
}

// VENTRA ORN with two fans beside a 3-way box: the box's delete is refused, the fan after it
// deleted, the language.
TEST(MatrixComposers, VentraOrnTwoFansBesideTheThreeWayBox) {
    const Module zek{1, "450001", "ZEK", nullptr, true};
    const Module mk3{6, "450040", "MK3", "", false}, g4{5, "450030", "G4"}, ct{7, "450042", "CT"};
    Choices c;
    c.language = kGerman;
    c.size = QStringLiteral("U4");
    c.modules = {zek, g4, mk3, zek, ct};
    ComposerMatrix(kVentraOrnProgram, QStringLiteral("two fans beside the 3-way box")).run(c, {
        del(3, "MK3"),
        language(kEnglish),
        del(4, "ZEK"),
        del(3, "MK3"),
        box(Change::Pe50, "PE 50mm"),
    });
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
