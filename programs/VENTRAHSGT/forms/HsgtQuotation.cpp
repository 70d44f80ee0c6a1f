#include "HsgtQuotation.h"

#include "HsgtControls.h"
#include "HsgtFormState.h"

#include <HsgtState.h>
#include <QuotationFormBase.h>
#include <QuotationOpen.h>
#include <Src_DM1.h>
#include <Src_Impressions.h>

namespace hsgt {

double HsgtQuotationHost::grossPrice() const { return m_st.PrixTotalOffre; }

QStringList HsgtQuotationHost::delaiMinCells() const
{
    QStringList out;
    for (const PriceLine& l : m_st.detailGrid.lines)
        out << l.delai;
    return out;
}

QString HsgtQuotationHost::productText() const { return QStringLiteral("VENTRA HS ") + m_dm.ModeleHR(); }

namespace {
void carryPrintState(const kv::quotation::QuotationPrintState& p, HsgtConfigState& cfg)
{
    cfg.ShowPrixAvecDetail = p.ShowPrixAvecDetail;
    cfg.ShowPrixBrut = p.ShowPrixBrut;
    cfg.CoeffRemise = p.CoeffRemise;
    cfg.ChoixFicheTechnique = p.ChoixFicheTechnique;
}
} // namespace

bool HsgtQuotationHost::printDocument(const kv::quotation::DocumentJob& job, QString& error)
{
    HsgtConfigState& cfg = m_dm.configState();
    carryPrintState(PrintState, cfg);
    kv::TDM1& dm = m_dm.tdm1();
    const int before = dm.pendingMessages.size();
    QStringList reported;
    auto sink = dm.onMessage;
    dm.onMessage = [&](const QString& t) {
        reported << t;
        if (sink)
            sink(t);
    };
    bool ok = false;
    try {
        TFrm_Impressions f(dm, cfg);
        if (job.channel == kv::quotation::DocumentJob::Channel::Pdf) {
            f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
            f.AllBox1.setFileName(job.fileName);
            f.AllBox1.setWantShow(job.wantShow);
        } else {
            f.AllBox1.setChannel(kv::PdfKit::Channel::Printer);
            f.AllBox1.setPrinterName(job.printerName);
        }
        ok = f.PrintOffreHRzPDF(job.choix, job.nochoix, job.PEB, job.LOT6, job.GRAPHLOT6);
    } catch (const std::exception& e) {
        reported << QString::fromUtf8(e.what());
        ok = false;
    }
    dm.onMessage = sink;
    if (!ok) {
        error = !reported.isEmpty() ? reported.last()
                                    : dm.pendingMessages.size() > before ? dm.pendingMessages.last() : QString();
    }
    return ok;
}

bool HsgtQuotationHost::exportCsv(const QString& fileNamePath, QString& error)
{
    HsgtConfigState& cfg = m_dm.configState();
    kv::TDM1& dm = m_dm.tdm1();
    QStringList reported;
    auto sink = dm.onMessage;
    dm.onMessage = [&](const QString& t) {
        reported << t;
        if (sink)
            sink(t);
    };
    bool ok = false;
    try {
        TFrm_Impressions f(dm, cfg);
        ok = f.ExportOffreCSV(fileNamePath);
    } catch (const std::exception& e) {
        reported << QString::fromUtf8(e.what());
    }
    dm.onMessage = sink;
    if (!ok)
        error = reported.value(reported.size() - 1);
    return ok;
}

kv::quotation::QuotationUi& QuotationUiOfProgram()
{
    static kv::quotation::QuotationUi ui;
    return ui;
}

void OpenHsgtQuotation(QWidget* owner, HsgtDm& dm, HsgtState& st)
{
    // One host for the whole run: its print state outlives each quotation form.
    struct Holder : QObject {
        explicit Holder(HsgtDm& d, HsgtState& s) : host(d, s) {}
        HsgtQuotationHost host;
    };
    Holder* holder = nullptr;
    for (QObject* c : dm.object().children())
        if (c->objectName() == QLatin1String("HsgtQuotationHost"))
            holder = dynamic_cast<Holder*>(c);
    if (!holder) {
        holder = new Holder(dm, st);
        holder->setObjectName(QStringLiteral("HsgtQuotationHost"));
        holder->setParent(&dm.object());
    }
    kv::quotation::QuotationUi ui = QuotationUiOfProgram();
    if (!ui.message)
        ui.message = [](QWidget* o, const QString& t) { ShowMessage(o, t); };
    std::unique_ptr<kv::quotation::QuotationFormBase> f =
        kv::quotation::createQuotationForm(dm.tdm1(), holder->host, ui, owner);
    if (f)
        ExecModal(*f);
}

} // namespace hsgt
