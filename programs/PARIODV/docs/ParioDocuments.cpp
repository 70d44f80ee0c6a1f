#include "ParioDocuments.h"

#include <Src_DM1.h>

namespace pario {

namespace {

class ParioQuotationHost : public kv::quotation::QuotationHost {
public:
    ParioQuotationHost(kv::TDM1& dm, ParioState& st, double gross, std::function<DocChoices()> choices)
        : m_dm(dm), m_st(st), m_gross(gross), m_choices(std::move(choices))
    {
    }

    double grossPrice() const override { return m_gross; }
    // Column 4 of the price detail only (the coil section's lines do not count).
    QStringList delaiMinCells() const override
    {
        QStringList cells;
        for (const kv::PriceLine& l : m_st.detailGrid.lines) cells << l.delai;
        return cells;
    }
    // Cell (1, 0) of the price detail, unchanged.
    QString productText() const override
    {
        return m_st.detailGrid.lines.isEmpty() ? QString() : m_st.detailGrid.lines.first().text;
    }
    bool printDocument(const kv::quotation::DocumentJob& job, QString& error) override
    {
        return PrintParioDocument(m_dm, m_st, choices(), job, error);
    }
    bool exportCsv(const QString& fileNamePath, QString& error) override
    {
        return ExportParioCsv(m_dm, m_st, choices(), fileNamePath, error);
    }
    kv::quotation::QuotationProfile quotationProfile() const override { return ParioQuotationProfile(); }

private:
    DocChoices choices() const { return m_choices ? m_choices() : DocChoicesOf(m_st); }

    kv::TDM1& m_dm;
    ParioState& m_st;
    double m_gross;
    std::function<DocChoices()> m_choices;
};

} // namespace

bool PrintParioDocument(kv::TDM1& dm, ParioState& st, const DocChoices& choices, const kv::quotation::DocumentJob& job,
                        QString& error)
{
    TFrm_Impressions f(dm, st, choices);
    kv::ApplyDocumentJob(f.AllBox1, job);
    f.onFailure = [&error](const QString& text) { error = text; };
    return f.PrintOffreHRkPDF(job.choix, job.nochoix, job.PEB, job.NS, job.LOT6, job.GRAPHLOT6);
}

bool ExportParioCsv(kv::TDM1& dm, ParioState& st, const DocChoices& choices, const QString& fileNamePath, QString& error)
{
    TFrm_Impressions f(dm, st, choices);
    f.onFailure = [&error](const QString& text) { error = text; };
    return f.ExportOffreCSV(fileNamePath);
}

kv::quotation::QuotationProfile ParioQuotationProfile()
{
    kv::quotation::QuotationProfile p;
    p.languageList = false;
    p.soundDetailBox = true;
    p.pebCaptionKeepsMarker = true;
    p.pdfWithoutArchiveCloses = true;
    p.hideDuringJob = true;
    // No Customize values: the Ecodesign box unticked and the pages without their graph.
    p.missingPresetsReadFalse = true;
    return p;
}

std::unique_ptr<kv::quotation::QuotationHost> MakeParioQuotationHost(kv::TDM1& dm, ParioState& st, double grossPrice,
                                                                     std::function<DocChoices()> choices)
{
    return std::make_unique<ParioQuotationHost>(dm, st, grossPrice, std::move(choices));
}

} // namespace pario
