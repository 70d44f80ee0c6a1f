#pragma once
// The quotation forms' host of the TESSEL UNIT DV program: the configured unit's total, its
// delivery times and product text.

#include <PlateUnitState.h>
#include <QuotationHost.h>

namespace tessel {

// The product text of a model code: "TESSEL UNIT DV " + the version's code.
QString ProductText(const QString& modele);

class TesselQuotationHost : public kv::quotation::QuotationHost {
public:
    TesselQuotationHost(kv::TDM1& dm, kv::PlateUnitState& st, double grossPrice)
        : m_dm(dm), m_st(st), m_gross(grossPrice)
    {
    }
    double grossPrice() const override { return m_gross; }
    QStringList delaiMinCells() const override;
    QString productText() const override;
    bool printDocument(const kv::quotation::DocumentJob& job, QString& error) override;
    bool exportCsv(const QString& fileNamePath, QString& error) override;
    kv::quotation::QuotationProfile quotationProfile() const override;

private:
    kv::TDM1& m_dm;
    kv::PlateUnitState& m_st;
    double m_gross;
};

// Text key of the message of a document that this program does not print yet.
inline constexpr const char* TxtNoDocuments = "txt9820";

} // namespace tessel
