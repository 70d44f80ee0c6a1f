#pragma once
// TFrm_Main: the configuration form of one LUMERA DV VARD size (hand, frost protection,
// post-heating by hot water or electric heater, climate) on the catalogue unit form with the
// range's numbers.

#include "LumeraDvVardRules.h"

#include <CatalogueUnitForm.h>
#include <CatalogueUnitImpressions.h>

namespace lumeradvvard {

class TFrm_Main : public kv::CatalogueUnitForm {
public:
    TFrm_Main(kv::TDM1& dm, QWidget* parent = nullptr);

protected:
    int unitNumber(const Choices& c) const override;
    int priceNumber(const Choices& c) const override;
    std::array<QString, 4> airPathKeys(const Choices& c) const override;
    std::vector<kv::LineMarker> unitMarkers() const override;
    QString qualityCode(const Choices& c, const QString& firstArticle) const override;
};

// The documents' keys: the range description "LUMERADVVARD", post-heating item 1 the hot-water
// coil, item 2 the electric heater.
kv::CatalogueUnitDocKeys documentKeys();

// The form's layout: the groups the range shows on the page, the others beyond it.
kv::CatalogueUnitLayout formLayout();

// Opens the configuration form of the model in force modally (the start form's click).
void openConfiguration(kv::TDM1& dm, QWidget* startForm);

} // namespace lumeradvvard
