/*
 * Walks a program's configuration form through a case's changes, printing along the way, then
 * holds the prints against those of fresh sessions that make the same final choices directly.
 * matrixMain registers a GoogleTest test per case, and its body is runCase. During the walk
 * after() carries the language, size, currency and typed quantities forward, while shownOn() reads
 * the other choices off the form just before a print. The form-driving road() makes a set of
 * choices, for the walk's first form and for reference() alike. Choices::road() writes that set as
 * the text that keys the shared table of references.
 */
#include "CatalogueMatrix.h"

#include <OptionsForm.h>

#include <QDebug>
#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace matrix {

using namespace kvsuite;
using namespace waysout;
using catwalk::CatalogueProgram;
using catwalk::CoilPage;

// Gives -1 for a group that was never set, which after() relies on to tell "not chosen" from item
// 0.
int Choices::item(const QString& group) const {
    for (const auto& [g, i] : items)
        if (g == group) return i;
    return -1;
}

// A known group keeps its place and only its item changes; a new one goes to the end. The order
// counts, because the form is driven in it and the key text is written in it.
void Choices::set(const QString& group, int item) {
    for (auto& [g, i] : items)
        if (g == group) {
            i = item;
            return;
        }
    items.emplace_back(group, item);
}

// Two sets of choices with equal text share one reference print, so a new field that can alter a
// print has to be written here too. Items and options are written in list order, so the same
// choices in another order give another key and cost one more reference.
QString Choices::road() const {
    QStringList out{language, QStringLiteral("size ") + size};
    if (!currency.isEmpty()) out << QStringLiteral("currency ") + currency;
    for (const auto& [g, i] : items) out << QStringLiteral("%1=%2").arg(g).arg(i);
    // Coil details count only while the section is chosen, so a leftover coilItem or side does not
    // split the key. The start of the first VENTRA KM case gives "coil 1 application -1 sides
    // 5/3": item 1, the application as the page opens it, ECAc on the left and SC on the right.
    if (coil)
        out << QStringLiteral("coil %1 application %2 sides %3/%4")
                   .arg(coilItem)
                   .arg(application)
                   .arg(coilSides.left)
                   .arg(coilSides.right);
    if (filter) out << QStringLiteral("filter sides %1/%2").arg(filterSides.left).arg(filterSides.right);
    for (const auto& [code, qty] : options) out << QStringLiteral("option %1×%2").arg(code).arg(qty);
    return out.join(QStringLiteral(", "));
}

// The text goes into the step log and, joined with arrows, into the failure message that says
// which changes led to a print.
QString Change::name() const {
    switch (kind) {
    case Language: return QStringLiteral("language ") + text;
    case Currency: return QStringLiteral("currency ") + text;
    case NewSelection: return QStringLiteral("New selection to ") + text;
    case Options: {
        QStringList typed;
        for (const auto& [code, qty] : options) typed << QStringLiteral("%1×%2").arg(code).arg(qty);
        return QStringLiteral("options typed ") + typed.join(u' ');
    }
    case Item:
        // The hand is named without an item, since hand() carries -1 and the side it ends on
        // depends on the form.
        if (group == QLatin1String("wwRadioGroupRL")) return QStringLiteral("hand");
        if (group == QLatin1String("wwRadioGroup8")) return QStringLiteral("heating %1").arg(item);
        if (group == QLatin1String("wwRadioGroupDUCT")) return QStringLiteral("duct connection %1").arg(item);
        return QStringLiteral("%1 item %2").arg(group).arg(item);
    }
    return {};
}

Change language(const QString& name, bool print) { return {Change::Language, name, {}, -1, print, {}}; }
Change currency(const QString& code, bool print) { return {Change::Currency, code, {}, -1, print, {}}; }
Change newSelection(const QString& size, bool print) { return {Change::NewSelection, size, {}, -1, print, {}}; }
// Item -1 marks a flip: after() and runCase both turn it into 1 minus the current item, so it
// suits only groups whose items are 0 and 1.
Change hand(bool print) { return {Change::Item, {}, QStringLiteral("wwRadioGroupRL"), -1, print, {}}; }
Change heating(int item, bool print) { return {Change::Item, {}, QStringLiteral("wwRadioGroup8"), item, print, {}}; }
Change duct(int item, bool print) { return {Change::Item, {}, QStringLiteral("wwRadioGroupDUCT"), item, print, {}}; }
Change choose(const QString& group, int item, bool print) { return {Change::Item, {}, group, item, print, {}}; }
Change typed(std::vector<std::pair<QString, int>> options, bool print) {
    return {Change::Options, {}, {}, -1, print, std::move(options)};
}

// Works on a copy and touches no form; runCase makes the same change on screen separately, so a
// new kind of change needs a branch in both places.
Choices after(const Choices& before, const Change& c) {
    Choices out = before;
    switch (c.kind) {
    case Change::Language: out.language = c.text; break;
    case Change::Currency: out.currency = c.text; break;
    case Change::NewSelection:
        out.size = c.text;
        // Typed quantities do not survive a new size, so a case that wants them again types them
        // again. The first VENTRA KM case starts with 372210×3 and 372230×2, prints size 20 with
        // neither, then types both anew.
        out.options.clear();
        break;
    case Change::Options:
        // Merges by article code: a code already held gets the new quantity in its old place,
        // others are appended, and codes not named keep theirs.
        for (const auto& [code, qty] : c.options) {
            bool found = false;
            for (auto& [k, q] : out.options)
                if (k == code) {
                    q = qty;
                    found = true;
                }
            if (!found) out.options.emplace_back(code, qty);
        }
        break;
    case Change::Item:
        // An explicit item is stored as given. A flip needs a known current item, 0 becoming 1 and
        // 1 becoming 0; for a group not in the list nothing is stored, as there is nothing to flip
        // from.
        if (c.item >= 0)
            out.set(c.group, c.item);
        else if (before.item(c.group) >= 0)
            out.set(c.group, 1 - before.item(c.group));
        break;
    }
    return out;
}

namespace {

kv::ui::RadioGroup* group(QWidget* form, const QString& name) { return form->findChild<kv::ui::RadioGroup*>(name); }

// The item chosen where the form offers it (the group shown, the item enabled); a group the
// form does not show, or an item it does not offer, stays as the form has it.
void chooseIfOffered(Walk& w, QWidget* form, const QString& name, int item) {
    auto* g = group(form, name);
    // The range is checked before the item is asked for its state or its button, so -1 ("as the
    // page opens it") and an item beyond the group's count end here without a failure.
    if (!g || item < 0 || item >= g->count() || !g->isVisibleTo(form) || !g->isEnabled() || !g->isItemEnabled(item) ||
        !g->button(item)->isVisibleTo(form))
        return;
    // An item already chosen is not clicked again and leaves no step, which lets road() go over
    // the same list twice at little cost.
    if (g->itemIndex() == item) return;
    w.step(QStringLiteral("item %1 of %2 chosen").arg(item).arg(name));
    catwalk::chooseItem(w, form, name, item);
}

// An external section's page: its box ticked (the page comes to the front), its application
// and sides chosen where offered, the page sent back by its button.
void section(Walk& w, QDialog* form, const CatalogueProgram& p, const Choices& c, bool filter) {
    // Unlike a side that is not offered, a missing box fails the walk: the choices ask for the
    // section, and a print without it would be compared under the wrong key.
    const SectionSides& sides = filter ? c.filterSides : c.coilSides;
    if (filter) {
        auto* box = form->findChild<QAbstractButton*>(QStringLiteral("wwCheckBoxGFext"));
        if (!box || !box->isVisibleTo(form)) return w.fail(QStringLiteral("the form shows no external filter box"));
        w.step(QStringLiteral("the external filter box ticked"));
        tick(w, box);
    } else if (p.coil == CoilPage::CoilGroup) {
        // Programs with a coil group choose the section by an item of that group instead of a box,
        // so there is nothing to tick.
        catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroup9"), c.coilItem);
    } else {
        auto* box = form->findChild<QAbstractButton*>(QStringLiteral("wwCheckBox1"));
        if (!box || !box->isVisibleTo(form)) return w.fail(QStringLiteral("the form shows no external coil box"));
        w.step(QStringLiteral("the external coil box ticked"));
        tick(w, box);
    }
    // The application is set before the sides, and only for the coil; the filter page is given
    // sides alone.
    if (!filter) chooseIfOffered(w, form, QStringLiteral("wwRadioGroupBAC"), c.application);
    chooseIfOffered(w, form, filter ? QStringLiteral("wwRadioGroupGFL") : QStringLiteral("wwRadioGroupBAL"), sides.left);
    chooseIfOffered(w, form, filter ? QStringLiteral("wwRadioGroupGFR") : QStringLiteral("wwRadioGroupBAR"), sides.right);
    if (filter) {
        auto* back = form->findChild<QAbstractButton*>(QStringLiteral("BitBtnGF"));
        if (catwalk::inFront(back)) {
            w.step(QStringLiteral("the filter page's button"));
            click(w, back);
        }
    } else {
        catwalk::coilPageBack(w, form);
    }
}

// The options form: each quantity typed where its grid offers the article, left by its button.
void typeOptions(Walk& w, QDialog* form, const std::vector<std::pair<QString, int>>& options) {
    // The handler is set up before the click at the end, so it is in place when the form comes up.
    // It takes its own copy of the quantities.
    whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form"), [&w, options](kv::TFrm_Options* o) {
        kv::ui::StringGrid* g = o->wwDBGrid1;
        // Column 0 holds the article code and column 4 the quantity. The first matching row is
        // used, and a code the grid does not list is passed over in silence.
        for (const auto& [code, qty] : options)
            for (int r = 0; r < g->rowCount(); ++r)
                if (g->cell(0, r) == code) {
                    w.step(QStringLiteral("quantity %1 typed for option %2").arg(qty).arg(code));
                    typeIntoCell(w, g, r, 4, QString::number(qty));
                    // Reads the cell back after typing, so a quantity the grid refused or altered
                    // fails here by name rather than later as a puzzling difference between
                    // prints.
                    if (g->cell(4, r) != QString::number(qty))
                        w.fail(QStringLiteral("the quantity of %1 shows \"%2\"").arg(code, g->cell(4, r)));
                    break;
                }
        w.step(QStringLiteral("the options form left by its button"));
        leave(w, o, Way::Button, o->BitBtnWithColor1);
    });
    w.step(QStringLiteral("the options button"));
    click(w, changes::button(form, "BitBtnWithColor2"));
}

// The shortest road to the choices on a configuration form that has just opened on their size.
void road(Walk& w, QDialog* form, const CatalogueProgram& p, const Choices& c) {
    if (!c.currency.isEmpty()) chooseCurrency(w, changes::button(form, "Menu2"), c.currency);
    // The unit's own groups, the sections (whose sides take the unit's connections they stand
    // on), then what the sections left otherwise than the choices.
    static const QRegularExpression connections(QStringLiteral("^wwRadioGroup[3-6]$"));
    // First pass: groups 3 to 6 are held back, so wwRadioGroup8 is set here but wwRadioGroup3 is
    // not. Setting them now would be wasted where a section then changes the connection under it.
    for (const auto& [g, i] : c.items)
        if (!connections.match(g).hasMatch()) chooseIfOffered(w, form, g, i);
    if (c.coil) section(w, form, p, c, false);
    if (c.filter) section(w, form, p, c, true);
    // Second pass over the whole list: it sets the held-back groups and repairs whatever a section
    // moved. Groups that still stand right are skipped by chooseIfOffered.
    for (const auto& [g, i] : c.items) chooseIfOffered(w, form, g, i);
    // Quantities come last, once the unit and its sections are settled.
    if (!c.options.empty()) typeOptions(w, form, c.options);
}

// The quotation button: the options form, where it comes first, left by its button; the
// quotation written with its lists and read back.
PrintRecord print(Walk& w, ProgramSession& s, QDialog* form, const QString& name) {
    // The name becomes the PDF's file name in the session's output folder, so it must differ
    // between prints of one session.
    Quotation q;
    q.pdf = s.outDir() + u'/' + name + QStringLiteral(".pdf");
    QVector<ShownArticle> options;
    // The expected dialogs are announced before the button is clicked, since they come up in
    // answer to it.
    expectOptionsThenQuotation(w, QStringLiteral("quotation button"), Way::Button, q, options);
    w.step(QStringLiteral("the quotation button"));
    click(w, changes::button(form, "BitBtnWithColor1"));
    PrintRecord r = recordPrint(q.pdf);
    // A print that cannot be read back fails the walk; the record is still returned, so callers
    // must look at the walk's result before using it.
    if (!r.ok()) w.fail(r.error);
    return r;
}

void backToStart(Walk& w, QDialog* form) {
    // Does nothing when the form has already gone, so it can be called at the end of any walk.
    if (!form->isVisible()) return;
    w.step(QStringLiteral("New selection"));
    click(w, changes::button(form, "BitBtnWithColor3"));
}

// The references of this test program: by program, language and road.
QHash<QString, PrintRecord>& references() {
    // Lives as long as the process, so cases of the same program share references as well as the
    // prints within one case.
    static QHash<QString, PrintRecord> all;
    return all;
}

// The print of a program started anew in the choices' language that reaches them by the
// shortest road.
PrintRecord reference(const CatalogueProgram& p, const Choices& c, QString& failure) {
    // The program key is put in front because two programs can have the same road text.
    const QString key = QString::fromLatin1(p.key) + u'|' + c.road();
    if (auto it = references().constFind(key); it != references().constEnd()) return *it;
    PrintRecord out;
    ProgramSession s(QString::fromLatin1(p.key), p.profile(), changes::startIn(c.language));
    if (!s.mainForm()) {
        failure = QStringLiteral("the program started anew has no start form");
        return out;
    }
    const auto r = runInApplicationLoop([&](Walk& w) {
        // Stays in force until the walk's function returns, so it covers the opening of the form,
        // the road and the print.
        NoMessage none(w);
        catwalk::openSizeFromChart(w, s.mainForm(), c.size, [&](QDialog* form) {
            road(w, form, p, c);
            out = print(w, s, form, QStringLiteral("anew"));
            backToStart(w, form);
        });
    });
    if (qEnvironmentVariableIsSet("KV_MATRIX_TRACE"))
        qInfo().noquote() << "the shortest road to" << c.road() << "\n " << r.steps.join(QStringLiteral("\n  "));
    // Only a clean walk is stored. After a failure the next print with the same choices tries
    // again, and the caller must check the failure text before it uses the returned record.
    if (!r.ok())
        failure = QStringLiteral("the shortest road in a program started anew broke: ") + QString::fromStdString(r.report());
    else
        references().insert(key, out);
    return out;
}

// The unit page's groups a print shows, in the order the shortest road takes them: the hand
// first (it sets what the others offer), then the execution, then the rest.
const QStringList& unitGroups() {
    static const QStringList all{
        QStringLiteral("wwRadioGroupRL"),      QStringLiteral("wwRadioGroupHV"),    QStringLiteral("wwRadioGroupVEX"),
        QStringLiteral("wwRadioGroupClimate"), QStringLiteral("wwRadioGroupFAN"),   QStringLiteral("wwRadioGroupROTOR"),
        QStringLiteral("wwRadioGroup1"),       QStringLiteral("wwRadioGroup8"),     QStringLiteral("wwRadioGroupDUCT"),
        QStringLiteral("wwRadioGroupSMO"),     QStringLiteral("wwRadioGroupT2TB2"), QStringLiteral("wwRadioGroupKitCA"),
        QStringLiteral("wwRadioGroup3"),       QStringLiteral("wwRadioGroup4"),     QStringLiteral("wwRadioGroup5"),
        QStringLiteral("wwRadioGroup6"),
    };
    return all;
}

// The final choices of a print: the language, size, currency and typed quantities the walk
// gave, and every choice the form shows at the print (its unit page's groups that it shows and
// offers, the external coil section with its application and sides): what a user reads off
// the form and makes again in a program started anew.
Choices shownOn(QWidget* form, const CatalogueProgram& p, const Choices& walked) {
    // Starts from the walked choices because the form is not asked for language, size, currency or
    // quantities. The filter section's fields also stay as walked.
    Choices c = walked;
    c.items.clear();
    for (const QString& name : unitGroups()) {
        auto* g = group(form, name);
        // The same conditions as in chooseIfOffered: a choice is recorded only if a fresh form
        // could be made to take it. A selected item that is disabled is left out.
        if (!g || !g->isVisibleTo(form) || !g->isEnabled() || g->itemIndex() < 0 || !g->isItemEnabled(g->itemIndex())) continue;
        c.items.emplace_back(name, g->itemIndex());
    }
    if (p.coil == CoilPage::CoilGroup) {
        auto* g = group(form, QStringLiteral("wwRadioGroup9"));
        // Item 0, or no item at all, counts as no coil section; from item 1 on the item itself is
        // kept, to be chosen again.
        c.coil = g && g->itemIndex() > 0;
        if (c.coil) c.coilItem = g->itemIndex();
    } else {
        auto* box = form->findChild<QAbstractButton*>(QStringLiteral("wwCheckBox1"));
        c.coil = p.coil == CoilPage::CheckBox && box && box->isChecked();
    }
    if (c.coil) {
        // The sides really shown replace the walked ones, so a -1 from the case becomes a definite
        // item and a mirrored pair is kept as mirrored.
        const catwalk::Sides sides = catwalk::sidesOf(form);
        c.coilSides = {sides.left, sides.right};
        if (auto* bac = group(form, QStringLiteral("wwRadioGroupBAC"))) c.application = bac->itemIndex();
    }
    return c;
}

// Keeps what the comparison needs after the walked session has ended: the record, the choices
// behind it and the changes that led to it.
struct WalkedPrint {
    QString after; // the changes since the print before
    Choices choices;
    PrintRecord record;
};

} // namespace

// Works in two stages: the inner block does the whole walk and collects the prints, and the loop
// after it fetches references and compares.
void runCase(const Case& c) {
    const CatalogueProgram& p = catwalk::catalogueProgram(c.key);
    const QString where = QStringLiteral("%1 %2").arg(QString::fromLatin1(p.key), QString::fromLatin1(c.name));
    std::vector<WalkedPrint> prints;
    {
        // The session belongs to this block, so it is closed before reference() starts another
        // one.
        ProgramSession s(QString::fromLatin1(p.key), p.profile(), changes::startIn(c.start.language));
        ASSERT_NE(s.mainForm(), nullptr) << where.toStdString();
        Choices now = c.start;
        QStringList since{QStringLiteral("the first choices")};
        // Position in the list of changes, kept outside the form's callback because one list runs
        // across several forms.
        size_t next = 0;
        // The first form is brought to the start choices and printed at once; for later forms the
        // new selection's own print flag decides.
        bool first = true, printOnOpen = true;
        const auto r = runInApplicationLoop([&](Walk& w) {
            NoMessage none(w);
            // One form per size: a new selection ends it, the next size's form goes on.
            while (w.failures.isEmpty() && (first || next < c.changes.size())) {
                // By now the size is already the new one, because after() runs before the old form
                // is left.
                catwalk::openSizeFromChart(w, s.mainForm(), now.size, [&](QDialog* form) {
                    if (first) {
                        road(w, form, p, now);
                        first = false;
                    } else {
                        // The form brings a restored section's page to the front.
                        catwalk::coilPageBack(w, form);
                        if (auto* back = form->findChild<QAbstractButton*>(QStringLiteral("BitBtnGF")); catwalk::inFront(back))
                            click(w, back);
                    }
                    // The choices are read before the quotation button is clicked, while the form
                    // still stands as it will be printed. File names count from 0 but messages
                    // from 1: the first print is print0.pdf and is reported as "print 1".
                    auto printHere = [&] {
                        const Choices shown = shownOn(form, p, now);
                        prints.push_back({since.join(QStringLiteral(" → ")), shown,
                                          print(w, s, form, QStringLiteral("print%1").arg(prints.size()))});
                        since.clear();
                    };
                    if (printOnOpen) printHere();
                    for (; next < c.changes.size() && w.failures.isEmpty(); ++next) {
                        const Change& ch = c.changes[next];
                        w.step(QStringLiteral("change: ") + ch.name());
                        since << ch.name();
                        now = after(now, ch);
                        if (ch.kind == Change::NewSelection) {
                            // The return below skips the loop's own increment; without this line
                            // the next form would make the same new selection again.
                            ++next;
                            // In a chain such as size, language, hand, the first two carry false,
                            // so the new form opens without a print and one print follows the
                            // hand, named after all three changes.
                            printOnOpen = ch.print;
                            backToStart(w, form);
                            return; // the print comes on the next size's form
                        }
                        // A flip goes by the item the form shows, not by the tracked choices, as
                        // the new size may have opened on another hand. If the form has no such
                        // group, the change does nothing.
                        if (ch.kind == Change::Language)
                            changes::chooseLanguage(w, form, ch.text);
                        else if (ch.kind == Change::Currency)
                            chooseCurrency(w, changes::button(form, "Menu2"), ch.text);
                        else if (ch.kind == Change::Options)
                            typeOptions(w, form, ch.options);
                        else if (ch.item >= 0)
                            catwalk::chooseItem(w, form, ch.group, ch.item);
                        else if (auto* g = group(form, ch.group))
                            catwalk::chooseItem(w, form, ch.group, 1 - g->itemIndex());
                        if (ch.print) printHere();
                    }
                    backToStart(w, form);
                });
            }
        });
        if (qEnvironmentVariableIsSet("KV_MATRIX_TRACE"))
            qInfo().noquote() << "the walk\n " << r.steps.join(QStringLiteral("\n  "));
        // Leaves runCase at once, so prints of a broken walk are never compared.
        ASSERT_TRUE(r.ok()) << where.toStdString() << ": the walk broke at " << r.report();
    }
    for (size_t i = 0; i < prints.size(); ++i) {
        const WalkedPrint& wp = prints[i];
        QString failure;
        const PrintRecord anew = reference(p, wp.choices, failure);
        // Failures from here on are recorded without stopping, so one bad reference or differing
        // print does not hide the results of the later ones.
        if (!failure.isEmpty()) {
            ADD_FAILURE() << where.toStdString() << ", print " << i + 1 << " after " << wp.after.toStdString() << ": "
                          << failure.toStdString();
            continue;
        }
        const QStringList d = printDifferences(wp.record, anew);
        if (d.isEmpty()) continue;
        const QString folder = QStringLiteral(KV_SUITE_TMP) + QStringLiteral("/matrix");
        // Pages are kept only for prints that differ; program, case and print number in the name
        // keep the cases apart.
        const QStringList kept = keepDifferingPages(
            wp.record, anew, folder,
            QStringLiteral("%1-%2-print%3").arg(QString::fromLatin1(p.key), QString::fromLatin1(c.name)).arg(i + 1));
        ADD_FAILURE() << where.toStdString() << ", print " << i + 1 << " after " << wp.after.toStdString()
                      << ": the print differs from that of a program started anew on the same choices ("
                      << wp.choices.road().toStdString() << "):\n  " << d.join(QStringLiteral("\n  ")).toStdString()
                      << (kept.isEmpty() ? std::string() : "\n  pages kept: " + kept.join(u' ').toStdString());
    }
}

namespace {
// Holds only a pointer, so the case must outlive the test object.
class CaseTest : public ::testing::Test {
public:
    explicit CaseTest(const Case* c) : m_c(c) {}
    void TestBody() override { runCase(*m_c); }

private:
    const Case* m_c;
};
} // namespace

int matrixMain(int argc, char** argv, const std::vector<Case>& cases) {
    // A copy that lasts until the process ends and is never changed, so the references caught by
    // the factories below stay valid while the tests run.
    static const std::vector<Case> all = cases;
    // All cases are registered before suiteMain is called. GoogleTest calls a factory when its
    // test is due and deletes the object it returns.
    for (const Case& c : all)
        ::testing::RegisterTest("Matrix", c.name, nullptr, nullptr, __FILE__, __LINE__,
                                [&c]() -> ::testing::Test* { return new CaseTest(&c); });
    return suiteMain(argc, argv);
}

} // namespace matrix
