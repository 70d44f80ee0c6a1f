// The random walk of KOIL on the assembled run tree: the coil form is its main form.
#include "RandomWalk.h"

#include <KoilProfile.h>
#include <KoilQuotation.h>
#include <Src_Language.h>
#include <Src_detail_Batteries.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <KvUi.h>

using namespace kvrandom;

namespace {

// The coil form's application: 0 heating, 1 cooling (the walk leaves the refrigerant ones).
int application(QWidget* f) {
    auto* g = f->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup1"));
    return g ? g->itemIndex() : 0;
}

// Good values of an input for the application shown: heating, cooling.
std::function<QStringList(QWidget*)> forApplication(const QStringList& heating, const QStringList& cooling) {
    return [heating, cooling](QWidget* f) { return application(f) == 1 ? cooling : heating; };
}

// The water coils of the coil list (the refrigerant ones need the refrigerant applications) and
// the water fluids, among the first of their lists.
std::function<QStringList(QWidget*)> firstItems(const char* list, const QRegularExpression& left) {
    return [list, left](QWidget* f) {
        QStringList out;
        if (auto* c = f->findChild<QComboBox*>(QString::fromLatin1(list)))
            for (int i = 0; i < c->count() && out.size() < 3; ++i)
                if (!c->itemText(i).isEmpty() && !left.match(c->itemText(i)).hasMatch()) out << c->itemText(i);
        return out;
    };
}

// What the coil form shows of the calculated coil: its designation ("type - (Codeid: …)"), its
// code as the unit's one line (the form shows no price of its own: the quotation form's gross
// is checked), and every result row the panel shows with its caption, value and unit.
kvrandom::UnitShown coilShown(QWidget* form) {
    kvrandom::UnitShown out;
    auto* f = dynamic_cast<kv::TFrm_HRzBA_batteries*>(form);
    if (!f || !f->PanelResultat) return out;
    auto shown = [f](const QString& name) -> QLabel* {
        QLabel* l = f->L.value(name);
        return l && l->isVisibleTo(f->PanelResultat) ? l : nullptr;
    };
    if (QLabel* d = shown(QStringLiteral("Label90b")); d && !d->text().trimmed().isEmpty()) {
        const QString text = d->text().simplified();
        // "type - (Codeid: code)"; in the development layout "geometry id code/type", which the
        // documents name as the user's layout does.
        static const QRegularExpression user(QStringLiteral("^(.+) - \\(Codeid: ([^)]+)\\)$"));
        static const QRegularExpression development(QStringLiteral(" id ([^/ ]+)/(.+)$"));
        QString type, code;
        if (const auto m = user.match(text); m.hasMatch()) type = m.captured(1), code = m.captured(2);
        else if (const auto m = development.match(text); m.hasMatch()) type = m.captured(2), code = m.captured(1);
        if (!code.isEmpty()) {
            out.designation = type + QStringLiteral(" - (Codeid: ") + code + u')';
            out.lines.push_back({code, 1, QString(), kvsuite::ShownArticle::Kind::Unit, out.designation});
        }
    }
    static const QRegularExpression row(QStringLiteral("^Label[0-9]+$"));
    for (auto it = f->L.cbegin(); it != f->L.cend(); ++it) {
        if (!row.match(it.key()).hasMatch() || it.key() == QLatin1String("Label90")) continue;
        QLabel* caption = shown(it.key());
        if (!caption) continue;
        QLabel* unit = shown(it.key() + u'c');
        // The airflow shows in the unit the form is set to (m³/h or l/s): the value beside it.
        QLabel* value = shown(it.key() + u'b');
        if (it.key() == QLatin1String("Label75"))
            if (QLabel* ls = shown(QStringLiteral("Label75bLS")); ls && (!value || value->isHidden())) value = ls;
        if (!value) continue;
        out.figures.push_back({caption->text(), value->text(), unit ? unit->text() : QString()});
        // The second line of a capacity: the same figure in kcal/h.
        if (QLabel* second = shown(it.key() + u'd'))
            out.figures.push_back({QString(), second->text(), shown(it.key() + u'e') ? shown(it.key() + u'e')->text() : QString()});
    }
    return out;
}

std::vector<Program> programs() {
    Program p;
    p.name = QStringLiteral("Koil");
    p.key = QStringLiteral("KOIL");
    p.profile = [] {
        kv::ProgramProfile k = kv::koilProfile();
        koil::Seams().openQuotation = koil::OpenKoilQuotation;
        k.createMainForm = [](kv::TDM1& dm) -> QWidget* { return koil::CreateMainForm(dm); };
        k.openTranslationEditor = [](kv::TDM1& dm, QWidget* owner) { kv::openTranslationEditor(dm, owner); };
        return k;
    };
    const QRegularExpression coilForm(QStringLiteral("^Frm_detail_batteries$"));
    const QRegularExpression refrigerant(QStringLiteral("DX|^R[0-9]"));
    // The air and water conditions of a heating or cooling duty; a water coil and a water
    // fluid among the first of their lists.
    p.entries = {
        {coilForm, QStringLiteral("Edit32"), {QStringLiteral("2000"), QStringLiteral("3600")}, {}},
        {coilForm, QStringLiteral("Edit32LS"), {QStringLiteral("550"), QStringLiteral("1000")}, {}},
        {coilForm, QStringLiteral("Edit33"), {QStringLiteral("0"), QStringLiteral("50")}, {}},
        {coilForm, QStringLiteral("Edit3"), {QStringLiteral("0"), QStringLiteral("20")}, {}},
        {coilForm, QStringLiteral("Edit4"), {}, forApplication({QStringLiteral("-10"), QStringLiteral("0")}, {QStringLiteral("30"), QStringLiteral("27")})},
        {coilForm, QStringLiteral("Edit5"), {}, forApplication({QStringLiteral("90"), QStringLiteral("80")}, {QStringLiteral("50"), QStringLiteral("40")})},
        {coilForm, QStringLiteral("Edit6"), {}, forApplication({QStringLiteral("80"), QStringLiteral("70")}, {QStringLiteral("7"), QStringLiteral("6")})},
        {coilForm, QStringLiteral("Edit7"), {}, forApplication({QStringLiteral("60"), QStringLiteral("50")}, {QStringLiteral("12"), QStringLiteral("13")})},
        {coilForm, QStringLiteral("JvDBLookupCombo1"), {}, firstItems("JvDBLookupCombo1", refrigerant)},
        {coilForm, QStringLiteral("ComboBox2"), {}, firstItems("ComboBox2", refrigerant)},
    };
    for (Entry& e : settingsEntries(QStringLiteral("^Frm_detail_batteries$"))) p.entries.push_back(std::move(e));
    p.printButtons = {{QStringLiteral("Frm_detail_batteries"), {QStringLiteral("BitBtnPrint")}}};
    p.mainFormIsUnit = true;
    p.unitShown = coilShown;
    // The calculation before the print that needs it; the duty changed now and then (it
    // empties the coil's lists).
    p.weight = [](QWidget*, const Action& a) {
        if (a.name == QLatin1String("press BitBtn2")) return 40;
        if (a.kind == Kind::Print) return 8;
        if (a.name.startsWith(QLatin1String("radio wwRadioGroup1/"))) return 2;
        if (a.kind == Kind::Choose) return 8;
        return a.weight;
    };
    // Its close button ends the program; the refrigerant applications take other inputs.
    p.skip = [](QWidget* form, QWidget* b) {
        return form->objectName() == QLatin1String("Frm_detail_batteries") &&
               (b->objectName() == QLatin1String("BitBtnClose") || b->objectName() == QLatin1String("wwRadioGroup1_2") ||
                b->objectName() == QLatin1String("wwRadioGroup1_3"));
    };
    // A coil takes more steps to calculate than a unit to configure.
    p.length = 100;
    // Seed 1 prints nothing; 5 prints another coil.
    p.seeds = {1, 2, 3, 5};
    return std::vector<Program>{p};
}

} // namespace

int main(int argc, char** argv) { return walkMain(argc, argv, programs()); }
