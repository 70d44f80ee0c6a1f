/*
 * Holds the table of programs the walks run through, and the rules that tie option 370005 to the
 * unit chosen. Both rules read the unit from the configuration form's controls at each call and
 * keep nothing between calls. optionOfferedByUnit also decides whether addOptionsOfferedSince puts
 * the option on a list of shown articles, priced from the database.
 */
#include "CataloguePrograms.h"

#include <LumeraDvModaProfile.h>
#include <LumeraDvVardProfile.h>
#include <LumeraProfile.h>
#include <VentraDvVardProfile.h>
#include <VentraHsProfile.h>
#include <VentraKmProfile.h>
#include <VentraKmVardProfile.h>
#include <VentraZdvProfile.h>

#include <KvUi.h>

#include <Src_DM1.h>

#include <QAbstractButton>
#include <algorithm>
#include <stdexcept>

namespace catwalk {

// Sizes and items the sample catalogue offers: the hand first, then a post-heating item that
// adds a price line.
const std::vector<CatalogueProgram>& cataloguePrograms() {
    // Built at the first call and kept to the end of the program, so references into it stay
    // valid. Sizes are text because their leading zero counts: "04" finds the chart bar
    // PanelM04tC. The choices are clicked in the order given.
    static const std::vector<CatalogueProgram> all{
        {"LumeraKmVard", "LUMERAKMVARD", [] { return lumera::lumeraKmVardProfile(); }, QStringLiteral("12"),
         {{QStringLiteral("wwRadioGroupRL"), 0}, {QStringLiteral("wwRadioGroup8"), 1}}, CoilPage::None},
        {"VentraKm", "VENTRAKM", [] { return ventrakm::ventraKmProfile(); }, QStringLiteral("13"),
         {{QStringLiteral("wwRadioGroupRL"), 1}, {QStringLiteral("wwRadioGroup8"), 1}}, CoilPage::CheckBox},
        {"VentraZdv", "VENTRAZDV", [] { return ventrazdv::ventraZdvProfile(); }, QStringLiteral("04"),
         {{QStringLiteral("wwRadioGroupRL"), 1}, {QStringLiteral("wwRadioGroup8"), 1}}, CoilPage::CheckBox},
        {"VentraDvVard", "VENTRADVVARD", [] { return ventradvvard::ventraDvVardProfile(); }, QStringLiteral("08"),
         {{QStringLiteral("wwRadioGroupRL"), 1}, {QStringLiteral("wwRadioGroup8"), 1}}, CoilPage::CheckBox},
        {"VentraKmVard", "VENTRAKMVARD", [] { return ventrakmvard::ventraKmVardProfile(); }, QStringLiteral("08"),
         {{QStringLiteral("wwRadioGroupRL"), 1}, {QStringLiteral("wwRadioGroup8"), 1}}, CoilPage::CheckBox},
        {"VentraHs", "VENTRAHS", [] { return ventrahs::ventraHsProfile(); }, QStringLiteral("04"),
         {{QStringLiteral("wwRadioGroupRL"), 0}, {QStringLiteral("wwRadioGroup8"), 1}}, CoilPage::CoilGroup},
        {"LumeraDvModa", "LUMERADVMODA", [] { return lumeradvmoda::lumeraDvModaProfile(); }, QStringLiteral("10"),
         {{QStringLiteral("wwRadioGroupRL"), 0}, {QStringLiteral("wwRadioGroup8"), 1}}, CoilPage::None},
        {"LumeraDvVard", "LUMERADVVARD", [] { return lumeradvvard::lumeraDvVardProfile(); }, QStringLiteral("09"),
         {{QStringLiteral("wwRadioGroupRL"), 0}, {QStringLiteral("wwRadioGroup8"), 1}}, CoilPage::None},
    };
    return all;
}

// No value means that the rule says nothing, either for another program or option or because a
// control is not found; false means that the unit does not take the option as base supply.
std::optional<bool> optionBaseByUnit(const QString& key, const QString& code, QWidget* unitForm) {
    if (key != QLatin1String("VENTRAZDV") || code != QLatin1String("370005") || !unitForm) return std::nullopt;
    auto* heating = unitForm->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup8"));
    auto* box = unitForm->findChild<QAbstractButton*>(QStringLiteral("wwCheckBox1"));
    auto* application = unitForm->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroupBAC"));
    if (!heating || !box || !application) return std::nullopt;
    static const QList<int> heats{0, 1, 3, 5, 6};
    // The application counts only while the box is ticked. With heating item 0 and the box ticked,
    // application 3 gives true and application 2 false; heating item 1 gives true whatever the
    // rest.
    return heating->itemIndex() == 1 || (box->isChecked() && heats.contains(application->itemIndex()));
}

// Falls back to true where optionBaseByUnit gives no value: an option is held back only when the
// form shows that the unit rules it out.
bool optionOfferedByUnit(const QString& key, const QString& code, QWidget* unitForm) {
    if (key != QLatin1String("VENTRADVVARD") || code != QLatin1String("370005") || !unitForm) return true;
    auto* heating = unitForm->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup8"));
    auto* box = unitForm->findChild<QAbstractButton*>(QStringLiteral("wwCheckBox1"));
    auto* application = unitForm->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroupBAC"));
    if (!heating || !box || !application) return true;
    static const QList<int> water{0, 1, 2, 5};
    // Heating item 2 is enough here, unlike in optionBaseByUnit. With heating item 0 and the box
    // ticked, application 2 gives true and application 3 false.
    return heating->itemIndex() == 1 || heating->itemIndex() == 2 || (box->isChecked() && water.contains(application->itemIndex()));
}

void addOptionsOfferedSince(const QString& key, QWidget* unitForm, kv::TDM1& dm, QVector<kvsuite::ShownArticle>& shown) {
    const QString code = QStringLiteral("370005");
    // The key is tested here as well, since optionOfferedByUnit answers true for every other
    // program.
    if (key != QLatin1String("VENTRADVVARD") || !optionOfferedByUnit(key, code, unitForm)) return;
    // An article already listed keeps its quantity and price, and a second call adds nothing.
    if (std::any_of(shown.begin(), shown.end(), [&](const kvsuite::ShownArticle& a) { return a.code == code; })) return;
    const kv::db::Rows r = dm.KalvorGroupSession.select(
        kv::TDM1::SharedDatabase, QStringLiteral("SELECT PRIX FROM listeoptions00 WHERE ID=:id AND VENTRADVVARD='X'"),
        {{QStringLiteral("id"), code}});
    if (r.rows.empty()) return;
    const double list = r.value(0, QStringLiteral("PRIX")).toString().replace(u',', u'.').toDouble();
    kvsuite::ShownArticle a;
    a.code = code;
    a.quantity = 1;
    a.kind = kvsuite::ShownArticle::Kind::Apart;
    // A list price of "80,50" with Taux 1, Coeff 1 and Markup 2 becomes "161,00", with the comma
    // put back.
    a.price = QString::number(list * dm.S.Taux * dm.S.Coeff * dm.S.Markup, 'f', 2).replace(u'.', u',');
    a.text = QStringLiteral("the valve kit at its preset (offered since the options form was left)");
    shown << a;
}

const CatalogueProgram& catalogueProgram(const char* key) {
    // Compares the characters, not the pointers, so any string with the same text finds the
    // program.
    for (const CatalogueProgram& p : cataloguePrograms())
        if (QLatin1String(p.key) == QLatin1String(key)) return p;
    throw std::invalid_argument(key);
}

} // namespace catwalk
