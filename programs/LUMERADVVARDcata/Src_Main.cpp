#include "Src_Main.h"

#include <CatalogueUnitQuotation.h>
#include <Src_DM1.h>

namespace lumeradvvard {

kv::CatalogueUnitLayout formLayout() {
    kv::CatalogueUnitLayout l;
    l.hand = QRect(10, 35, 170, 65);
    l.frost = QRect(10, 140, 210, 125);
    l.postHeating = QRect(800, 140, 210, 90);
    l.climate = QRect(10, 657, 170, 65);
    l.mounting = QRect(1068, 20, 170, 65);
    l.drawing = QRect(240, 145, 539, 330);
    // Label3, Label5, Label4, Label6 above the drawing.
    l.airPaths = {QRect(446, 130, 200, 17), QRect(375, 105, 200, 17), QRect(525, 105, 200, 17), QRect(299, 130, 200, 17)};
    l.quotation = QRect(815, 655, 190, 65);
    l.options = QRect(815, 582, 190, 65);
    l.back = QRect(815, 510, 190, 65);
    l.plan = QRect(10, 510, 190, 65);
    l.postHeatingItems = {QStringLiteral("Aucun"), QStringLiteral("Eau chaude"), QStringLiteral("Electrique")};
    l.postHeatingKeys = {QStringLiteral("txt0619"), QStringLiteral("txt0620")};
    // The fan type stays the first one; a disabled remembered hand falls back to Right.
    l.fanMakerByHand = false;
    l.handFallback = 0;
    l.drawingDiagnostics = true; // Label1: the pointer over the drawing; Label2: the drawing loaded
    return l;
}

kv::CatalogueUnitDocKeys documentKeys() { return kv::plateUnitDocKeys(QStringLiteral("LUMERADVVARD"), 2, 1); }

TFrm_Main::TFrm_Main(kv::TDM1& dm, QWidget* parent) : kv::CatalogueUnitForm(dm, formLayout(), parent) {
    openQuotation = kv::catalogueUnitQuotation(documentKeys());
}

int TFrm_Main::unitNumber(const Choices& c) const { return lumeradvvard::drawingNumber(modelBase(), c); }

int TFrm_Main::priceNumber(const Choices& c) const { return lumeradvvard::priceNumber(modelBase(), c); }

std::array<QString, 4> TFrm_Main::airPathKeys(const Choices& c) const { return lumeradvvard::airPathKeys(c); }

std::vector<kv::LineMarker> TFrm_Main::unitMarkers() const {
    // Tested in this order, each match replacing the one before: the pre-heater, the
    // hot-water coil, the electric post-heater.
    // The group's caption without its frame's padding: no line starts with a blank.
    const QString post = wwRadioGroup8->title().trimmed() + u' ';
    return {{QStringLiteral("KW_IN"), wwRadioGroup1->itemText(1)},
            {QStringLiteral("IBA"), post + u'(' + wwRadioGroup8->itemText(1) + u')'},
            {QStringLiteral("KW_OUT"), post + u'(' + wwRadioGroup8->itemText(2) + u')'}};
}

QString TFrm_Main::qualityCode(const Choices& c, const QString& firstArticle) const {
    return lumeradvvard::qualityCode(c, {firstArticle, m_dm.S.ModeleHR, m_dm.S.InstallManualId, m_dm.S.DebitLS});
}

void openConfiguration(kv::TDM1& dm, QWidget* startForm) {
    TFrm_Main f(dm, startForm);
    f.exec();
}

} // namespace lumeradvvard
