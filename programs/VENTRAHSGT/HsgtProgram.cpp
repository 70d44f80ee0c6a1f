#include "HsgtProgram.h"

#include <HsgtDm.h>
#include <HsgtDocuments.h>
#include <HsgtFormState.h>
#include <HsgtSeams.h>
#include <KvNumber.h>
#include <QuotationHost.h>
#include <QuotationOpen.h>
#include <Src_DM1.h>
#include <Src_Language.h>
#include <HsgtCoilForm.h>
#include <Src_Main.h>

namespace hsgt {

namespace {

// What the quotation forms need of VENTRA HS GT: the offer's gross price, the delivery
// times of the unit's price lines, the product text, and the documents.
class HsgtQuotationHost : public kv::quotation::QuotationHost {
public:
    HsgtQuotationHost(kv::TDM1& dm, HsgtState& st, double gross) : m_dm(dm), m_st(st), m_gross(gross) {}

    double grossPrice() const override { return m_gross; }
    QStringList delaiMinCells() const override
    {
        QStringList cells;
        for (const PriceLine& l : m_st.detailGrid.lines) cells << l.delai;
        for (const PriceLine& l : m_st.coilGrid.lines) cells << l.delai;
        return cells;
    }
    QString productText() const override { return QStringLiteral("VENTRA HS ") + m_dm.S.ModeleHR; }
    bool printDocument(const kv::quotation::DocumentJob& job, QString& error) override
    {
        return PrintHsgtDocument(m_dm, m_st, job, error);
    }
    bool exportCsv(const QString& fileNamePath, QString& error) override
    {
        return ExportHsgtCsv(m_dm, m_st, fileNamePath, error);
    }

private:
    kv::TDM1& m_dm;
    HsgtState& m_st;
    double m_gross;
};

kv::quotation::QuotationUi quotationUi(kv::TDM1& dm)
{
    kv::quotation::QuotationUi ui;
    ui.translationEditor = [&dm](QWidget* owner, int page) { kv::openTranslationEditor(dm, owner, page, true); };
    return ui;
}

} // namespace

std::unique_ptr<kv::quotation::QuotationHost> makeQuotationHost(kv::TDM1& dm, HsgtState& st, double grossPrice)
{
    return std::make_unique<HsgtQuotationHost>(dm, st, grossPrice);
}

void installProgramSeams(kv::ProgramProfile& profile)
{
    profile.openConfiguration = &OpenConfiguration;
    profile.openTranslationEditor = [](kv::TDM1& dm, QWidget* owner) { kv::openTranslationEditor(dm, owner); };

    Seams().openCoilForm = &OpenCoilForm;
    Seams().openQuotation = [](QWidget* owner, HsgtDm& dm, HsgtState& st, const QString& grossPrice, bool) {
        auto host = makeQuotationHost(dm.tdm1(), st, kv::strToFloatDef(grossPrice, st.PrixTotalOffre));
        kv::quotation::openQuotationForm(dm.tdm1(), *host, quotationUi(dm.tdm1()), owner);
    };
}

} // namespace hsgt
