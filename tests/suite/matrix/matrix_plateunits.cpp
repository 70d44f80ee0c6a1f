// The change matrix of the plate-exchanger units (VENTRA HS GT, PARIO DV, TESSEL UNIT DV) on the
// assembled run tree: per program a few configurations (hand, heaters, the coil section, colour
// and fan control, an accessory's quantity typed) walked once through real input through every
// change in turn (language, currency, hand, heating, New selection to a larger and a smaller
// size), printed after each. Each print equals the print of a program started anew that makes
// the final choices by the shortest road (its references kept per program, language and road).
// A failing case names its program, configuration and change.
#include <ChangeMends.h>
#include <PlateUnitRoads.h>
#include <MatrixJudge.h>
#include <PrintRecord.h>
#include <FormsWalk.h>

#include <ConfiguratorWalk.h>
#include <KvControls.h>
#include <OptionsForm.h>
#include <QuotationFormBase.h>
#include <menu/Src_Menu.h>

#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

using namespace changes;
using plateroads::PlateProgram;
namespace forms = kvsuite::forms;

namespace {

const QString kDutchName = QStringLiteral("Nederlands");

// A size of the start form and the airflows typed for it.
struct Size {
    const char* button;
    QStringList airflows;
};

// The choices of a plate unit as its form shows them.
struct Choices {
    QString language = kEnglish;
    QString currency;                       // empty: the installation's
    Size size;
    bool coil = false;                      // VENTRA HS GT's external coil section (application 1)
    std::vector<std::pair<QString, int>> groups; // radio groups and their items, set in this order
    QString option, quantity;               // an accessory's code and the quantity typed

    QString road() const {
        QStringList r{language, QString::fromLatin1(size.button) + u' ' + size.airflows.join(u'/')};
        if (!currency.isEmpty()) r << currency;
        if (coil) r << QStringLiteral("coil section");
        for (const auto& [g, i] : groups) r << g + u'=' + QString::number(i);
        if (!option.isEmpty()) r << option + u'×' + quantity;
        return r.join(QStringLiteral("; "));
    }
    int item(const QString& group) const {
        for (const auto& [g, i] : groups)
            if (g == group) return i;
        return -1;
    }
    void set(const QString& group, int item) {
        for (auto& [g, i] : groups)
            if (g == group) {
                i = item;
                return;
            }
        groups.emplace_back(group, item);
    }
};

struct Change {
    enum Kind { Language, Currency, Group, NewSelection };
    Kind kind;
    QString name;
    QString text; // Language: item; Currency: code; Group: the radio group
    int item = 0; // Group: its item
    Size size{};  // NewSelection: the size then clicked
};

Change language(const QString& l) { return {Change::Language, l + QStringLiteral(" chosen"), l}; }
Change currency(const char* c) { return {Change::Currency, QStringLiteral("currency %1").arg(QLatin1String(c)), QString::fromLatin1(c)}; }
Change group(const char* what, const char* g, int item) { return {Change::Group, QString::fromUtf8(what), QString::fromLatin1(g), item}; }
Change newSelection(const char* what, Size s) { return {Change::NewSelection, QString::fromUtf8(what), {}, 0, std::move(s)}; }

// Items that show a detail form of their own when chosen: the form, and the button that closes it.
struct ItemForm {
    const char* program;
    const char* group;
    int item;
    const char* form;
    const char* close;
};
const ItemForm kItemForms[] = {{"VENTRAHSGT", "wwRadioGroup1", 1, "Frm_detail_KWin", "BitBtnWithColor1"}};

class PlateMatrix {
public:
    PlateMatrix(const char* key, QString configuration) : m_p(plateroads::roadProgram(plateroads::plateProgram(key))), m_configuration(std::move(configuration)) {}

    void run(const Choices& start, const std::vector<Change>& changes) {
        using Taken = matrix::TakenPrint<Choices, PrintRecord>;
        std::vector<Taken> taken;
        Choices now = start;
        {
            ProgramSession s(QString::fromLatin1(m_p.key), m_p.profile(), before(start.language));
            int n = 0;
            const auto r = runInApplicationLoop(
                [&](Walk& w) {
                    kv::TFrm_Menu* startForm = cfg::startForm(w, s);
                    if (!startForm) return;
                    size_t next = 0;
                    bool first = true;
                    while (w.failures.isEmpty()) {
                        bool again = false;
                        QWidget* size = startForm->findChild<QWidget*>(QString::fromLatin1(now.size.button));
                        if (!size) return w.fail(QStringLiteral("the start form has no %1").arg(QLatin1String(now.size.button)));
                        cfg::throughSize(w, startForm, now.size.airflows, size, plateroads::isConfigurationForm, [&](QWidget* form) {
                            QString change = QStringLiteral("the configuration as made");
                            if (first) {
                                make(w, form, now);
                                first = false;
                            } else {
                                // After New selection: the choices as the form of the new size shows them.
                                change = changes[next - 1].name;
                                observe(form, now);
                            }
                            for (;;) {
                                const int before = int(w.failures.size());
                                const QString pdf = print(w, s, form, QStringLiteral("walked%1").arg(n++), now);
                                taken.push_back({change, now, recordPrint(pdf), w.failures.mid(before)});
                                if (next >= changes.size() || !w.failures.isEmpty()) break;
                                const Change& ch = changes[next++];
                                change = ch.name;
                                w.step(QStringLiteral("the change: ") + ch.name);
                                if (ch.kind == Change::NewSelection) {
                                    now.size = ch.size;
                                    w.step(QStringLiteral("New selection"));
                                    click(w, plateroads::button(form, "Menu1"));
                                    again = true;
                                    return;
                                }
                                apply(w, form, ch, now);
                            }
                            w.step(QStringLiteral("the configuration form closed by its close box"));
                            closeBox(w, form);
                        });
                        if (!again) break;
                    }
                },
                115000);
            if (!r.ok()) m_failures << matrix::walkFailed(QLatin1String(m_p.name), m_configuration, r.report());
        }
        for (const Taken& t : taken) {
            const QString f = matrix::judgeTaken(
                QLatin1String(m_p.name), m_configuration, t, [&](const Choices& c) -> const auto& { return reference(c); }, m_referenceFailure,
                [&](const PrintRecord& walked, const PrintRecord& want) {
                    const QStringList d = printDifferences(walked, want);
                    // The pages that differ kept as pictures beside the suite's files, for a look.
                    if (!d.isEmpty())
                        keepDifferingPages(walked, want, QStringLiteral(KV_SUITE_TMP "/matrix"),
                                           QStringLiteral("%1-%2-%3").arg(QLatin1String(m_p.key)).arg(m_configuration).arg(&t - taken.data()).replace(u' ', u'_'));
                    return d;
                });
            if (!f.isEmpty()) m_failures << f;
        }
        EXPECT_TRUE(m_failures.isEmpty()) << m_failures.join(u'\n').toStdString();
    }

private:
    std::function<void()> before(const QString& language) const {
        return [this, language] {
            if (m_p.machine) m_p.machine();
            startIn(language)();
        };
    }

    // The print of a program started anew in the choices' language that makes them by the
    // shortest road: the currency, the coil section, the groups in their order, the accessory.
    const PrintRecord& reference(Choices c) {
        const QString key = c.road();
        if (auto it = m_references.find(key); it != m_references.end()) return it->second;
        ProgramSession s(QString::fromLatin1(m_p.key), m_p.profile(), before(c.language));
        QString pdf;
        const auto r = runInApplicationLoop(
            [&](Walk& w) {
                kv::TFrm_Menu* startForm = cfg::startForm(w, s);
                if (!startForm) return;
                cfg::throughSize(w, startForm, c.size.airflows, startForm->findChild<QWidget*>(QString::fromLatin1(c.size.button)),
                                 plateroads::isConfigurationForm, [&](QWidget* form) {
                                     make(w, form, c);
                                     pdf = print(w, s, form, QStringLiteral("anew"), c);
                                     w.step(QStringLiteral("the configuration form closed by its close box"));
                                     closeBox(w, form);
                                 });
            },
            60000);
        if (!r.ok()) m_referenceFailure[key] = QString::fromStdString(r.report());
        return m_references.emplace(key, r.ok() ? recordPrint(pdf) : PrintRecord{}).first->second;
    }

    // The choices made on a form that opened on the program's defaults.
    void make(Walk& w, QWidget* form, Choices& c) {
        if (!c.currency.isEmpty()) waysout::chooseCurrency(w, plateroads::button(form, "Menu2"), c.currency);
        if (c.coil) plateroads::plateChoices(w, form, m_p);
        for (const auto& [g, i] : c.groups) choose(w, form, g, i);
        if (!c.option.isEmpty()) {
            // "first": the first accessory offered without a quantity, whose code is kept.
            QString code = c.option == QLatin1String("first") ? QString() : c.option;
            cfg::typeOptionQuantity(w, plateroads::button(form, "BitBtnWithColor2"), code, c.quantity);
            c.option = code;
        }
    }

    // A radio group's item chosen where the form shows another (a detail form it shows closed).
    void choose(Walk& w, QWidget* form, const QString& group, int item) {
        auto* g = form->findChild<kv::ui::RadioGroup*>(group);
        if (!g) return w.fail(QStringLiteral("the form has no %1").arg(group));
        if (g->itemIndex() == item) return;
        for (const ItemForm& f : kItemForms)
            if (QLatin1String(m_p.key) == QLatin1String(f.program) && group == QLatin1String(f.group) && item == f.item) {
                const char* close = f.close;
                forms::onForm(w, "the item's detail form closed", f.form, [&w, close](QWidget* x) { click(w, forms::child(w, x, close)); });
            }
        plateroads::chooseItem(w, form, group.toLatin1().constData(), item);
    }

    // The choices as the form shows them (the groups the configuration takes, the coil section,
    // the accessory's quantity as its form keeps it).
    void observe(QWidget* form, Choices& c) {
        for (auto& [g, i] : c.groups)
            if (auto* group = form->findChild<kv::ui::RadioGroup*>(g)) i = group->itemIndex();
        if (auto* box = plateroads::button(form, "wwCheckBox1"); box && c.coil) c.coil = box->isChecked();
    }

    void apply(Walk& w, QWidget* form, const Change& ch, Choices& now) {
        switch (ch.kind) {
        case Change::Language:
            chooseLanguage(w, form, ch.text);
            now.language = ch.text;
            break;
        case Change::Currency:
            waysout::chooseCurrency(w, plateroads::button(form, "Menu2"), ch.text);
            now.currency = ch.text;
            break;
        case Change::Group:
            choose(w, form, ch.text, ch.item);
            now.set(ch.text, ch.item);
            break;
        case Change::NewSelection:
            break;
        }
    }

    // The options form looked at again (its quantities as the form keeps them), then the
    // quotation button: both fans confirmed, the quotation written with its CSV lists.
    QString print(Walk& w, ProgramSession& s, QWidget* form, const QString& name, Choices& c) {
        QVector<ShownArticle> options;
        whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form looked at"), [&w, &options, &c](kv::TFrm_Options* o) {
            options = shownOptions(o->wwDBGrid1);
            // The quantity the form shows for the accessory typed (a size that does not offer
            // it shows none).
            if (!c.option.isEmpty()) {
                QString shown;
                for (int r = 0; r < o->wwDBGrid1->rowCount(); ++r)
                    if (o->wwDBGrid1->cell(0, r) == c.option) shown = o->wwDBGrid1->cell(4, r);
                if (shown.isEmpty()) c.option.clear(), c.quantity.clear();
                else c.quantity = shown;
            }
            click(w, o->BitBtnWithColor1);
        });
        w.step(QStringLiteral("the options button"));
        click(w, plateroads::button(form, "BitBtnWithColor2"));
        // The quotation button: the fan forms it shows (none where both fans are rated for the
        // unit as it is) confirmed, then the quotation written.
        waysout::Quotation q;
        q.pdf = s.outDir() + u'/' + name + QStringLiteral(".pdf");
        auto next = std::make_shared<std::function<void()>>();
        *next = [&w, &q, next] {
            whenModalWidget(
                w, QStringLiteral("a fan form or the quotation form"),
                [](QWidget* x) {
                    return x->objectName().startsWith(QLatin1String("Frm_Detail_ZEK")) || dynamic_cast<kv::quotation::QuotationFormBase*>(x);
                },
                [&w, &q, next](QWidget* x) {
                    if (auto* quotation = dynamic_cast<kv::quotation::QuotationFormBase*>(x)) return waysout::writeQuotation(w, quotation, q);
                    auto* ok = x->findChild<QPushButton*>(QStringLiteral("BitBtnWithColor2"));
                    if (!ok || !waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan form's OK button"))) return;
                    (*next)();
                    click(w, ok);
                });
        };
        (*next)();
        w.step(QStringLiteral("the quotation button"));
        click(w, plateroads::button(form, "BitBtnWithColor1"));
        *next = nullptr;
        return q.pdf;
    }

    const PlateProgram m_p;
    QString m_configuration;
    std::map<QString, PrintRecord> m_references;
    QHash<QString, QString> m_referenceFailure;
    QStringList m_failures;
};

} // namespace

// VENTRA HS GT with its external coil section, right hand, an accessory typed: language,
// currency, hand, electric pre-heating and back, New selection to a larger and back to a smaller
// size, then the chain size, language, hand.
TEST(MatrixPlateUnits, VentraHsGtCoilSectionAndPreheating) {
    Choices c;
    c.size = {"SpeedButton1000", {QStringLiteral("1000")}};
    c.coil = true;
    c.groups = {{QStringLiteral("wwRadioGroupRL"), 0}, {QStringLiteral("wwRadioGroup1"), 0}};
    c.option = QStringLiteral("first");
    c.quantity = QStringLiteral("2");
    PlateMatrix("VENTRAHSGT", QStringLiteral("coil section and pre-heating")).run(c, {
        language(kFrench),
        group("the other hand", "wwRadioGroupRL", 1),
        group("electric pre-heating", "wwRadioGroup1", 1),
        currency("USD"),
        group("no pre-heating", "wwRadioGroup1", 0),
        newSelection("New selection, a larger size", {"SpeedButton1300", {QStringLiteral("1300")}}),
        newSelection("New selection, a smaller size", {"SpeedButton1000", {QStringLiteral("1000")}}),
        language(kGerman),
        group("the hand back", "wwRadioGroupRL", 0),
    });
}

// PARIO DV on a T size with both heaters: post-heating off and on, language, currency, New
// selection.
TEST(MatrixPlateUnits, ParioDvBothHeaters) {
    Choices c;
    c.size = {"SpeedButton300UPECO", {QStringLiteral("300")}};
    c.language = kGerman;
    c.groups = {{QStringLiteral("wwRadioGroup1"), 1}, {QStringLiteral("wwRadioGroup8"), 1}};
    c.option = QStringLiteral("first");
    c.quantity = QStringLiteral("2");
    PlateMatrix("PARIODV", QStringLiteral("both heaters")).run(c, {
        group("no post-heating", "wwRadioGroup8", 0),
        language(kEnglish),
        currency("USD"),
        group("post-heating again", "wwRadioGroup8", 1),
        newSelection("New selection, the same size", {"SpeedButton300UPECO", {QStringLiteral("300")}}),
        language(kFrench),
    });
}

// PARIO DV on a size with its hand: the other hand, New selection to a smaller and a larger
// size, the chain size, language, hand.
TEST(MatrixPlateUnits, ParioDvHand) {
    Choices c;
    c.size = {"SpeedButton800", {QStringLiteral("900"), QStringLiteral("900")}};
    c.groups = {{QStringLiteral("wwRadioGroupRL"), 0}};
    c.option = QStringLiteral("first");
    c.quantity = QStringLiteral("2");
    PlateMatrix("PARIODV", QStringLiteral("hand")).run(c, {
        group("the other hand", "wwRadioGroupRL", 1),
        newSelection("New selection, a smaller size", {"SpeedButton600", {QStringLiteral("700"), QStringLiteral("700")}}),
        newSelection("New selection, a larger size", {"SpeedButton800", {QStringLiteral("900"), QStringLiteral("900")}}),
        language(kDutchName),
        group("the hand back", "wwRadioGroupRL", 0),
    });
}

// TESSEL UNIT DV with its fan control and colour: colour, fan control, language, currency, New
// selection.
TEST(MatrixPlateUnits, TesselUnitDvColourAndFanControl) {
    Choices c;
    c.size = {"Image1", {QStringLiteral("1000")}};
    c.language = kFrench;
    c.groups = {{QStringLiteral("wwRadioGroupKitCO2"), 1}, {QStringLiteral("wwRadioGroupColor"), 1}};
    c.option = QStringLiteral("first");
    c.quantity = QStringLiteral("2");
    PlateMatrix("TESSELUNITDV", QStringLiteral("colour and fan control")).run(c, {
        group("the other colour", "wwRadioGroupColor", 0),
        group("no fan control kit", "wwRadioGroupKitCO2", 0),
        language(kGerman),
        currency("USD"),
        newSelection("New selection, the same size", {"Image1", {QStringLiteral("1000")}}),
        group("the fan control kit again", "wwRadioGroupKitCO2", 1),
        language(kEnglish),
    });
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
