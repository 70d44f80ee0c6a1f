#pragma once
// The KOIL quotation: the framework's quotation forms with this program's profile (two
// document kinds, no documentation language, PEB, Ecodesign or graph, the detail group
// hidden, the CRM form's PDF button writing nothing without "Achiver en PDF"), archived as
// "Batterie", drawn by the program's printing form (Src_Impressions.h).

#include <QuotationHost.h>
#include <QuotationUi.h>

class QWidget;

namespace kv { class TDM1; }

namespace koil {

class KoilQuotationHost : public kv::quotation::QuotationHost {
public:
    explicit KoilQuotationHost(kv::TDM1& dm);
    // PV × coeff × mark-up × rate of the calculated catalogue coil; 0 for the special coil.
    double grossPrice() const override;
    QStringList delaiMinCells() const override;
    // KOIL_TYPE + " : Délai minimum (semaines) : " + DelaiMin of the calculated coil; the fixed
    // text alone for the special coil.
    QString delaiMinLabel() const override;
    QString productText() const override { return QStringLiteral("Batterie"); }
    bool printDocument(const kv::quotation::DocumentJob& job, QString& error) override;
    bool exportCsv(const QString& fileNamePath, QString& error) override;
    kv::quotation::QuotationProfile quotationProfile() const override;

private:
    kv::TDM1& m_dm;
};

// The dialogs of the program's quotation forms: the coil form's message styler, the
// translation editor on the "+" buttons' pages.
kv::quotation::QuotationUi KoilQuotationUi(kv::TDM1& dm);

// The print button's step: the plain or CRM-linked form (CrmSQL "LinkedWithCRMKVG" 1) with
// `price` in its gross-price field (left empty for the special coil), modal, released on close.
void OpenKoilQuotation(QWidget* owner, kv::TDM1& dm, const QString& price, bool crm);

} // namespace koil
