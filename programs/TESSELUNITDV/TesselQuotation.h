#pragma once
// The quotation forms' host of the TESSEL UNIT DV program: the configured unit's total, its
// delivery times and product text, its documents and CSV lists, and its profile of the
// framework quotation forms.

#include <PlateUnitState.h>
#include <QuotationHost.h>
#include <Src_Impressions.h>

#include <functional>

namespace tessel {

// The product text of a model code: "TESSEL UNIT DV " + the version's code.
QString ProductText(const QString& modele);

// One document job; false with the reason in `error` when it could not be drawn or written.
bool PrintTesselDocument(kv::TDM1& dm, kv::PlateUnitState& st, const DocChoices& choices,
                         const kv::quotation::DocumentJob& job, QString& error);
bool ExportTesselCsv(kv::TDM1& dm, kv::PlateUnitState& st, const DocChoices& choices, const QString& fileNamePath,
                     QString& error);

class TesselQuotationHost : public kv::quotation::QuotationHost {
public:
    TesselQuotationHost(kv::TDM1& dm, kv::PlateUnitState& st, double grossPrice, std::function<DocChoices()> choices)
        : m_dm(dm), m_st(st), m_gross(grossPrice), m_choices(std::move(choices))
    {
    }
    double grossPrice() const override { return m_gross; }
    QStringList delaiMinCells() const override;
    QString productText() const override;
    bool printDocument(const kv::quotation::DocumentJob& job, QString& error) override;
    bool exportCsv(const QString& fileNamePath, QString& error) override;
    kv::quotation::QuotationProfile quotationProfile() const override;

private:
    DocChoices choices() const { return m_choices ? m_choices() : DocChoicesOf(m_dm); }

    kv::TDM1& m_dm;
    kv::PlateUnitState& m_st;
    double m_gross;
    std::function<DocChoices()> m_choices;
};

} // namespace tessel
