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

#include <QAbstractButton>
#include <stdexcept>

namespace catwalk {

// Sizes and items the sample catalogue offers: the hand first, then a post-heating item that
// adds a price line.
const std::vector<CatalogueProgram>& cataloguePrograms() {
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

std::optional<bool> optionBaseByUnit(const QString& key, const QString& code, QWidget* unitForm) {
    if (key != QLatin1String("VENTRAZDV") || code != QLatin1String("370005") || !unitForm) return std::nullopt;
    auto* heating = unitForm->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup8"));
    auto* box = unitForm->findChild<QAbstractButton*>(QStringLiteral("wwCheckBox1"));
    auto* application = unitForm->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroupBAC"));
    if (!heating || !box || !application) return std::nullopt;
    static const QList<int> heats{0, 1, 3, 5, 6};
    return heating->itemIndex() == 1 || (box->isChecked() && heats.contains(application->itemIndex()));
}

const CatalogueProgram& catalogueProgram(const char* key) {
    for (const CatalogueProgram& p : cataloguePrograms())
        if (QLatin1String(p.key) == QLatin1String(key)) return p;
    throw std::invalid_argument(key);
}

} // namespace catwalk
