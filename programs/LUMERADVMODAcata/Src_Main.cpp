/*
 * Binds the shared catalogue unit form to this range. The constructor supplies the layout and the
 * quotation opener, while the overrides pass the form's state and settings to the plain rule
 * functions. The start form enters through openConfiguration.
 */
#include "Src_Main.h"

#include <CatalogueUnitQuotation.h>
#include <Src_DM1.h>

namespace lumeradvmoda {

kv::CatalogueUnitLayout formLayout() {
    kv::CatalogueUnitLayout l;
    l.mounting = QRect(20, 35, 170, 65);
    l.hand = QRect(204, 35, 170, 65);
    l.frost = QRect(390, 35, 210, 125);
    l.postHeating = QRect(618, 35, 210, 65);
    l.climate = QRect(20, 657, 170, 65);
    l.postHeatingItems = {QStringLiteral("Aucun"), QStringLiteral("Electrique")};
    l.postHeatingKeys = {QStringLiteral("txt0620")};
    return l; // the drawing, captions, grid and buttons keep the layout's defaults
}

// Also used by the tests, so their documents are built with the same keys as the form's quotation.
kv::CatalogueUnitDocKeys documentKeys() { return kv::plateUnitDocKeys(QStringLiteral("LUMERADVmoda"), 1); }

TFrm_Main::TFrm_Main(kv::TDM1& dm, QWidget* parent) : kv::CatalogueUnitForm(dm, formLayout(), parent) {
    openQuotation = kv::catalogueUnitQuotation(documentKeys());
}

// The namespace qualifier is needed: inside the class the bare name finds this member, which hides
// the free function.
int TFrm_Main::unitNumber(const Choices& c) const { return lumeradvmoda::unitNumber(modelBase(), c); }

std::array<QString, 4> TFrm_Main::airPathKeys(const Choices& c) const {
    return lumeradvmoda::airPathKeys(m_dm.S.ModeleHR, c);
}

// Captions are read from the radio groups at each call, so the marker texts follow what the form
// currently shows.
std::vector<kv::LineMarker> TFrm_Main::unitMarkers() const {
    // "KW_IN": the pre-heater; "KW_OUT": the post-heater, winning over "KW_IN"; "IBA" alone
    // keeps no text.
    return {{QStringLiteral("IBA"), std::nullopt},
            {QStringLiteral("KW_IN"), wwRadioGroup1->itemText(1)},
            {QStringLiteral("KW_OUT"), wwRadioGroup8->title().trimmed() + QStringLiteral(" (") + wwRadioGroup8->itemText(1) + u')'}};
}

QString TFrm_Main::qualityCode(const Choices& c, const QString& firstArticle) const {
    return lumeradvmoda::qualityCode(c, {firstArticle, m_dm.S.InstallManualId, m_dm.S.DebitLS});
}

// Blocks until the form closes; the form is then destroyed, while dm belongs to the caller and
// outlives it.
void openConfiguration(kv::TDM1& dm, QWidget* startForm) {
    TFrm_Main f(dm, startForm);
    f.exec();
}

} // namespace lumeradvmoda
