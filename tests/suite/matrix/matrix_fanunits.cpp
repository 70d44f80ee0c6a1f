// The change matrix of the fan-unit selectors (KEV, KORDA) on the assembled run tree: a unit
// offered with an accessory's quantity typed, then, in turn, the language and the currency of
// the start form, another quantity typed, the unit offered again, each printed. Each print
// equals the print of a program started anew that makes the final choices by the shortest road
// (its references kept per program, language and road). A failing case names its program,
// configuration and change.
#include <ChangeMends.h>
#include <FanUnitRoad.h>
#include <MatrixJudge.h>
#include <PrintRecord.h>

#include <KevProfile.h>
#include <KordaProfile.h>

#include <gtest/gtest.h>

#include <map>

using namespace changes;

namespace {

// What one print depends on. An empty unit or option is filled in by offer() with what it found,
// so later offers of the walk, and the reference, look for that same unit and accessory by name
// instead of taking the first again.
struct Choices {
    QString language = kEnglish;
    QString currency;             // empty: the installation's
    QString airflow, pressure;    // the duty typed on the start form
    QString unit;                 // the candidate opened (empty: the list's first)
    QString option, quantity;     // an accessory and the quantity typed (empty option: the first without one)
    // The key under which a reference is kept, so every field has to go in: two choices that
    // differ in one of them must not share a print. With USD and 3 of an accessory A it ends in
    // "USD; A×3"; with an empty currency that part is left out.
    QString road() const {
        QStringList r{language, airflow + QStringLiteral(" m³/h ") + pressure + QStringLiteral(" Pa"), unit};
        if (!currency.isEmpty()) r << currency;
        r << option + u'×' + quantity;
        return r.join(QStringLiteral("; "));
    }
};

// One step of the walk. The text is read by kind: the item of the language list, the currency code
// or the quantity; Again reads none.
struct Change {
    enum Kind { Language, Currency, Quantity, Again };
    Kind kind;
    QString name, text;
};

struct Program {
    const char* key;
    const char* name;
    kv::ProgramProfile (*profile)();
};
// Called for every session rather than once, so each program start builds its own profile and
// installs its own program first, even when the other program's test ran before in the same
// process.
kv::ProgramProfile kev() {
    kv::ProgramProfile p = kv::kevProfile();
    kv::installKevProgram(p);
    return p;
}
kv::ProgramProfile korda() {
    kv::ProgramProfile p = kv::kordaProfile();
    kv::installKordaProgram(p);
    return p;
}

// One walk through all changes in a single program, its prints judged only afterwards. The
// references are kept in the object, so they are shared between the prints of one test, not
// between tests.
class FanUnitMatrix {
public:
    FanUnitMatrix(const char* key, const char* name, kv::ProgramProfile (*profile)(), QString configuration)
        : m_key(key), m_name(name), m_profile(profile), m_configuration(std::move(configuration)) {}

    void run(const Choices& start, const std::vector<Change>& changes) {
        using Taken = matrix::TakenPrint<Choices, PrintRecord>;
        // Filled during the walk and read after the block below has ended the walked session,
        // because reference() starts a program of its own.
        std::vector<Taken> taken;
        Choices now = start;
        {
            ProgramSession s(QString::fromLatin1(m_key), m_profile(), startIn(start.language));
            const auto r = runInApplicationLoop(
                [&](Walk& w) {
                    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
                    if (!menu) return w.fail(QStringLiteral("the main form is not the start form"));
                    int n = 0;
                    auto printNow = [&](const QString& change) {
                        // Marks where this print's failures begin, so that mid(before) hands over
                        // only those that arose during its own offer.
                        const int before = int(w.failures.size());
                        // The counter gives each print its own file (walked0 for the unit as
                        // offered, walked1 after the first change), so no print overwrites an
                        // earlier one. The offer must come before the copy of the choices is
                        // taken, as it fills in the unit and the accessory.
                        const QString pdf = offer(w, s, menu, now, QStringLiteral("walked%1").arg(n++));
                        taken.push_back({change, now, recordPrint(pdf), w.failures.mid(before)});
                    };
                    printNow(QStringLiteral("the unit as offered"));
                    for (const Change& ch : changes) {
                        // After a failure the forms may not stand where the next change expects
                        // them, so the walk stops; the prints taken so far are still judged.
                        if (!w.failures.isEmpty()) break;
                        w.step(QStringLiteral("the change: ") + ch.name);
                        switch (ch.kind) {
                        case Change::Language:
                            w.step(QStringLiteral("%1 chosen in the start form's list").arg(ch.text));
                            choose(w, menu->wwDBLookupCombo1, ch.text);
                            now.language = ch.text;
                            break;
                        case Change::Currency:
                            waysout::chooseCurrency(w, fanwalk::named<QAbstractButton>(w, menu, QStringLiteral("Menu3")), ch.text);
                            now.currency = ch.text;
                            break;
                        // Nothing is touched on the start form: the quantity belongs to the
                        // options form, where the next offer() types it.
                        case Change::Quantity:
                            now.quantity = ch.text;
                            break;
                        case Change::Again:
                            break;
                        }
                        printNow(ch.name);
                    }
                },
                115000);
            if (!r.ok()) m_failures << matrix::walkFailed(QLatin1String(m_name), m_configuration, r.report());
        }
        for (const Taken& t : taken) {
            // The lambda's return type keeps the reference to the stored record; a plain auto
            // would copy the whole record.
            const QString f = matrix::judgeTaken(
                QLatin1String(m_name), m_configuration, t, [&](const Choices& c) -> const auto& { return reference(c); }, m_referenceFailure,
                [](const PrintRecord& walked, const PrintRecord& want) { return printDifferences(walked, want); });
            if (!f.isEmpty()) m_failures << f;
        }
        EXPECT_TRUE(m_failures.isEmpty()) << m_failures.join(u'\n').toStdString();
    }

private:
    // A program started anew in the choices' language, its currency chosen, the unit offered.
    const PrintRecord& reference(Choices c) {
        const QString key = c.road();
        if (auto it = m_references.find(key); it != m_references.end()) return it->second;
        ProgramSession s(QString::fromLatin1(m_key), m_profile(), startIn(c.language));
        QString pdf;
        const auto r = runInApplicationLoop(
            [&](Walk& w) {
                auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
                if (!menu) return w.fail(QStringLiteral("the main form is not the start form"));
                if (!c.currency.isEmpty())
                    waysout::chooseCurrency(w, fanwalk::named<QAbstractButton>(w, menu, QStringLiteral("Menu3")), c.currency);
                pdf = offer(w, s, menu, c, QStringLiteral("anew"));
            },
            60000);
        if (!r.ok()) m_referenceFailure[key] = QString::fromStdString(r.report());
        // A failed road is kept too, with an empty record and its report in m_referenceFailure, so
        // a second print with the same choices does not walk it again.
        return m_references.emplace(key, r.ok() ? recordPrint(pdf) : PrintRecord{}).first->second;
    }

    // The duty typed where the start form shows another, the unit picture, the candidate of the
    // choices opened (the list paged on to it), its offer: the accessory's quantity typed on the
    // options form, the quotation written with its CSV lists; then the detail form and the list
    // closed. The file written.
    QString offer(Walk& w, ProgramSession& s, kv::TFrm_Menu* menu, Choices& c, const QString& name) {
        waysout::Quotation q;
        q.pdf = s.outDir() + u'/' + name + QStringLiteral(".pdf");
        // In a walk the duty is typed at most for the first offer as long as the form keeps it; a
        // field that already shows the value is left alone.
        for (const auto& [edit, value] : {std::pair{QStringLiteral("wwEdit1"), c.airflow}, std::pair{QStringLiteral("wwEdit2"), c.pressure}})
            if (auto* e = fanwalk::named<QLineEdit>(w, menu, edit); e && e->text() != value) {
                w.step(QStringLiteral("%1 typed on the start form").arg(value));
                typeInto(w, e, value);
            }
        whenModal<kv::fanunit::CandidateListForm>(w, QStringLiteral("the candidate list"), [&](kv::fanunit::CandidateListForm* list) {
            const kv::fanunit::CandidateListForm::Column* column = c.unit.isEmpty() ? &list->columns[0] : nullptr;
            // The bound ends the search when no page shows the unit: with 4 candidates at most 5
            // pages are looked at. Hidden buttons are passed over, so only a unit that can be
            // clicked is matched.
            for (int page = 0; !column && page <= list->candidateCount(); ++page) {
                for (const auto& col : list->columns)
                    if (col.but->isVisible() && col.but->text() == c.unit) column = &col;
                if (!column) click(w, list->BitBtn7);
            }
            if (!column || column->but->text().isEmpty()) return w.fail(QStringLiteral("the list shows no %1").arg(c.unit));
            c.unit = column->but->text();
            whenModal<kv::fanunit::FanDetailForm>(w, QStringLiteral("the unit's detail form"), [&](kv::fanunit::FanDetailForm* d) {
                whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form"), [&](kv::TFrm_Options* o) {
                    QTableWidget* grid = o->wwDBGrid1;
                    // Column 0 names the accessory and column 4 holds its quantity. Without a name
                    // the first row with an empty quantity is taken, which the form offers but has
                    // not yet counted.
                    const int row = c.option.isEmpty() ? fanwalk::firstEmptyRow(grid, 4) : fanwalk::rowWith(grid, 0, c.option);
                    if (row < 0) {
                        // No return here: the options form still has to be closed by the click
                        // below, or the forms beneath it would stay blocked.
                        w.fail(QStringLiteral("the options form offers no %1").arg(c.option.isEmpty() ? QStringLiteral("option to add") : c.option));
                    } else {
                        c.option = grid->item(row, 0)->text();
                        // A repeated offer may find the quantity already there. With 2 in the cell
                        // and 3 wanted it is typed; with 3 in both the cell stays untouched.
                        if (grid->item(row, 4)->text() != c.quantity) {
                            w.step(QStringLiteral("%1 of %2 typed").arg(c.quantity, c.option));
                            typeIntoCell(w, grid, row, 4, c.quantity);
                        }
                    }
                    // Set up before the options form is closed, as the quotation form comes after
                    // that click.
                    whenModal<kv::quotation::QuotationFormBase>(w, QStringLiteral("the quotation form"),
                                                                [&](kv::quotation::QuotationFormBase* form) { waysout::writeQuotation(w, form, q); });
                    click(w, o->BitBtnWithColor1);
                });
                w.step(QStringLiteral("the offer button"));
                click(w, fanwalk::named<QPushButton>(w, d, QStringLiteral("BitBtn5")));
                fanwalk::backOn(w, d, QStringLiteral("the detail form"));
                click(w, fanwalk::named<QPushButton>(w, d, QStringLiteral("BitBtn2")));
            });
            w.step(QStringLiteral("the unit %1 opened").arg(c.unit));
            click(w, column->but);
            fanwalk::backOn(w, list, QStringLiteral("the list"));
            click(w, fanwalk::named<QPushButton>(w, list, QStringLiteral("BitBtn1")));
        });
        w.step(QStringLiteral("the unit picture"));
        click(w, menu->Image1);
        fanwalk::backOn(w, menu, QStringLiteral("the start form"));
        return q.pdf;
    }

    const char* m_key;
    const char* m_name;
    kv::ProgramProfile (*m_profile)();
    QString m_configuration;
    // A map, because reference() returns references into it: adding an entry to std::map leaves
    // those to earlier entries valid.
    std::map<QString, PrintRecord> m_references;
    QHash<QString, QString> m_referenceFailure;
    QStringList m_failures;
};

// The changes add up. From quantity 2 the walk goes to French, French with 3, the same in USD,
// then German with 3 in USD. The last entry alters no choice, so its print has the same road as
// the one before and both are judged against one reference: six prints, five references.
const std::vector<Change> kChanges = {
    {Change::Language, QStringLiteral("Français chosen"), kFrench},
    {Change::Quantity, QStringLiteral("3 of the accessory typed"), QStringLiteral("3")},
    {Change::Currency, QStringLiteral("currency USD"), QStringLiteral("USD")},
    {Change::Language, QStringLiteral("Deutsch chosen"), kGerman},
    {Change::Again, QStringLiteral("the unit offered again"), {}},
};

} // namespace

TEST(MatrixFanUnits, KevUnitWithAnAccessory) {
    Choices c;
    c.airflow = QStringLiteral("2000");
    c.pressure = QStringLiteral("150");
    c.quantity = QStringLiteral("2");
    FanUnitMatrix("KEV", "KEV", &kev, QStringLiteral("unit with an accessory")).run(c, kChanges);
}

// Starts in German, so the fourth change comes back to the starting language after French, now
// with another quantity and currency.
TEST(MatrixFanUnits, KordaUnitWithAnAccessory) {
    Choices c;
    c.language = kGerman;
    c.airflow = QStringLiteral("2500");
    c.pressure = QStringLiteral("150");
    c.quantity = QStringLiteral("2");
    FanUnitMatrix("KORDA", "KORDA", &korda, QStringLiteral("unit with an accessory")).run(c, kChanges);
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
