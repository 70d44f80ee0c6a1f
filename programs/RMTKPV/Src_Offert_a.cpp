/*
 * Lets the user print a quotation, save it as a PDF or export it as CSV. OpenRmtkpvQuotation picks
 * one of two ways: the CRM quotation form, which calls back through RmtkpvQuotationHost, or the
 * plain form TFrm_Offert_a. Both build a DocumentRequest and end in PrintDocument and
 * ExportOffreCSV. The plain form keeps its entries in the settings: FormActivate loads them, and
 * either button stores them before the job starts.
 */
#include "Src_Offert_a.h"

#include <FanUnitState.h>
#include <KvControls.h>
#include <KvHideWhile.h>
#include <KvUi.h>
#include <QuotationCommon.h>
#include <QuotationFormBase.h>
#include <QuotationOpen.h>
#include <Src_KVGsql.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QFileInfo>

namespace kv::rmtkpv {

namespace {
const QString kUser = QStringLiteral("Commun\\User");
const QString kLastOffre = QStringLiteral("Commun\\LastOffre");

// The wait cursor while a job draws, restored however it ends.
struct WaitCursor {
    // Qt stacks override cursors, so each set needs exactly one restore; the destructor gives it
    // even when the job throws.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

TFrm_Offert_a::TFrm_Offert_a(TDM1& dm, quotation::QuotationUi ui, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_Offert_a"), 539, 217, parent), m_ui(std::move(ui))
{
    setActivation(Activation::OnModalReturn);
    // The item index is used directly as DocumentRequest::choice: 0 offer, 1 sound, 2 drawing, 3
    // all. Reordering the items would print the wrong document.
    wwRadioGroup1 = new quotation::KvRadioGroup(QStringLiteral("wwRadioGroup1"), 4, this);
    wwRadioGroup1->setItems({QStringLiteral("Offre de prix"), QStringLiteral("Niveau sonore"), QStringLiteral("Plan"),
                             QStringLiteral("Tout")});
    wwRadioGroup1->setGeometry(8, 4, 523, 42);
    const char* caps[4] = {"Société", "A l'attention de", "Concerne", "Référence"};
    QLabel** labels[4] = {&Label1, &Label2, &Label3, &Label4};
    QLineEdit** edits[4] = {&Edit1, &Edit2, &Edit3, &Edit4};
    for (int i = 0; i < 4; ++i) {
        *labels[i] = label(QStringLiteral("Label%1").arg(i + 1), QString::fromUtf8(caps[i]), 12, 56 + 26 * i, 150);
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        e->setGeometry(170, 53 + 26 * i, 360, 21);
        *edits[i] = e;
    }
    wwCheckBoxCSV = new QCheckBox(
        QStringLiteral("Joindre fichiers CSV au fichier PDF pour importation dans programme externe"), this);
    wwCheckBoxCSV->setObjectName(QStringLiteral("wwCheckBoxCSV"));
    wwCheckBoxCSV->setGeometry(12, 160, 520, 18);
    BitBtn1 = button(QStringLiteral("BitBtn1"), QString(), 170, 184, 170, 28);
    BitBtn2 = button(QStringLiteral("BitBtn2"), QStringLiteral("PDF"), 360, 184, 170, 28);
    BitBtn1->setIcon(kv::quotation::printerGlyph()); // the print button shows the printer
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // Bound to clicked and not to toggled, so the setChecked in FormActivate does not write the
    // setting straight back.
    connect(wwCheckBoxCSV, &QCheckBox::clicked, this, [this] { wwCheckBoxCSVClick(); });
}

void TFrm_Offert_a::FormActivate()
{
    TDM1& dm = tdm1();
    SettingsStore& s = dm.settings();
    // The language has to be set before the texts below are fetched.
    dm.setLangueID(s.readInteger(kUser, QStringLiteral("Languageid"), 1));
    const bool noDuty = fanunit::SelectionOf(dm).SansPointDemande;
    // Item 1, the sound document, needs a duty point. documentKindEnabled applies the same rule
    // for the CRM form.
    wwRadioGroup1->button(1)->setEnabled(!noDuty);
    setWindowTitle(dm.Text(QStringLiteral("txt0655")) + QStringLiteral(" Serie"));
    caption(Label1, QStringLiteral("txt0067"));
    caption(Label2, QStringLiteral("txt0068"));
    caption(Label3, QStringLiteral("txt0069"));
    caption(Label4, QStringLiteral("txt0070"));
    const char* items[4] = {"txt0078", "txt0451", "txt0027", "txt0043"};
    // A text that is not found leaves the French one from the constructor. The last two texts lose
    // their "&", so "&Plan" shows as "Plan".
    for (int i = 0; i < 4; ++i)
        if (auto t = dm.findText(QString::fromLatin1(items[i])))
            wwRadioGroup1->setItemText(i, i >= 2 ? QString(*t).remove(u'&') : *t);
    wwRadioGroup1->setItemIndex(0);
    Edit1->setText(s.readString(kLastOffre, QStringLiteral("societe"), QString()));
    Edit2->setText(s.readString(kLastOffre, QStringLiteral("NomContact"), QString()));
    Edit3->setText(s.readString(kLastOffre, QStringLiteral("concerne"), QString()));
    Edit4->setText(s.readString(kLastOffre, QStringLiteral("references"), QString()));
    if (auto t = dm.findText(QStringLiteral("txt0851")))
        wwCheckBoxCSV->setText(*t);
    wwCheckBoxCSV->setChecked(s.readBool(kUser, QStringLiteral("Add_CSV_file"), false));
}

void TFrm_Offert_a::wwCheckBoxCSVClick()
{
    tdm1().settings().writeBool(kUser, QStringLiteral("Add_CSV_file"), wwCheckBoxCSV->isChecked());
}

// Writes the whole record of the last quotation, not just the four fields on the form: the other
// names are set to empty, so nothing from an earlier quotation stays behind. batch is a named
// object so that it spans all the writes until the method returns.
void TFrm_Offert_a::storeEntries()
{
    SettingsStore& s = tdm1().settings();
    SettingsStore::Batch batch(s);
    const std::pair<const char*, QString> values[] = {
        {"societe", Edit1->text()}, {"SexeContact", {}}, {"PrenomContact", {}}, {"NomContact", Edit2->text()},
        {"Telcontact", {}},         {"Faxcontact", {}},  {"concerne", Edit3->text()}, {"references", Edit4->text()},
        {"remise", {}},             {"quantite", {}},    {"paiement", {}},            {"delai", {}},
        {"commentaire1", {}},       {"commentaire2", {}}, {"validite", {}}};
    for (const auto& [name, value] : values)
        s.writeString(kLastOffre, QString::fromLatin1(name), value);
}

bool TFrm_Offert_a::run(const DocumentRequest& r)
{
    TDM1& dm = tdm1();
    QString error;
    QStringList missing;
    bool ok = false;
    {
        // The block ends the wait cursor before any message box appears.
        WaitCursor wait;
        ok = PrintDocument(dm, r, error, &missing);
    }
    // Missing files are reported one by one even when the document succeeded; the error text
    // follows only on failure.
    for (const QString& f : missing)
        m_ui.showMessage(this, dm.Text(QStringLiteral("txt9003")).arg(f));
    if (!ok)
        m_ui.showMessage(this, quotation::messageText(dm, QStringLiteral("txt9201"), error));
    return ok;
}

void TFrm_Offert_a::BitBtn1Click()
{
    storeEntries();
    ui::hideWhile(this, [this] {
        const std::optional<quotation::PrintTarget> target = m_ui.printTarget(this);
        // Leaves the lambda and not the method: after a cancelled print dialog the entries stay
        // stored and accept() still closes the form.
        if (!target)
            return;
        DocumentRequest r;
        r.choice = wwRadioGroup1->ItemIndex();
        // "Print to File" writes that file as a PDF, which no viewer opens.
        r.channel = target->file.isEmpty() ? PdfKit::Channel::Printer : PdfKit::Channel::Pdf;
        r.printerName = target->printer;
        r.fileName = target->file;
        if (!target->file.isEmpty())
            r.wantShow = false;
        run(r);
    });
    accept();
}

void TFrm_Offert_a::BitBtn2Click()
{
    storeEntries();
    TDM1& dm = tdm1();
    ui::hideWhile(this, [this, &dm] {
        const QString file = m_ui.savePdf(this);
        if (file.isEmpty())
            return;
        // Asked before anything is drawn, for the PDF and, if ticked, for the CSV files too, so
        // that a file held open elsewhere stops the job before half of it is written.
        if (!dm.PDF_CSV_AreNotInUse(file, wwCheckBoxCSV->isChecked())) {
            m_ui.showMessage(this, dm.Text(QStringLiteral("txt0852")));
            return;
        }
        DocumentRequest r;
        r.choice = wwRadioGroup1->ItemIndex();
        r.channel = PdfKit::Channel::Pdf;
        r.fileName = file;
        r.wantShow = true;
        if (!run(r))
            return;
        QString error;
        // Reads the stored setting and not the box; the two agree because FormActivate loads it
        // and each click writes it.
        if (dm.settings().readBool(kUser, QStringLiteral("Add_CSV_file"), false)) {
            const QFileInfo fi(file);
            // Cuts only the last suffix and its dot: "offer.v2.pdf" has 12 characters, less 3 and
            // 1 gives the 8 of "offer.v2". A name without a suffix is used whole.
            const QString stem = fi.suffix().isEmpty() ? file : file.left(file.size() - fi.suffix().size() - 1);
            if (!ExportOffreCSV(dm, stem, error))
                m_ui.showMessage(this, quotation::messageText(dm, QStringLiteral("txt9202"), error));
        }
    });
    accept();
}

// Label19 carries the fan's name in both detail forms, so renaming that label there has to be
// followed here.
QString RmtkpvQuotationHost::productText() const
{
    return fanunit::SelectionOf(m_dm).Detail.label(QStringLiteral("Label19"));
}

// The counterpart of TFrm_Offert_a::run for the CRM form. Missing files are shown here, over
// whatever dialog is active since the host has no window, while a failure goes back to the caller
// through error and the result.
bool RmtkpvQuotationHost::printDocument(const quotation::DocumentJob& job, QString& error)
{
    DocumentRequest r;
    r.choice = job.nochoix;
    r.channel = job.channel == quotation::DocumentJob::Channel::Pdf ? PdfKit::Channel::Pdf : PdfKit::Channel::Printer;
    r.fileName = job.fileName;
    r.printerName = job.printerName;
    r.wantShow = job.wantShow;
    QStringList missing;
    const bool ok = PrintDocument(m_dm, r, error, &missing);
    for (const QString& f : missing)
        RmtkpvQuotationUi().showMessage(QApplication::activeModalWidget(), m_dm.Text(QStringLiteral("txt9003")).arg(f));
    return ok;
}

bool RmtkpvQuotationHost::exportCsv(const QString& fileNamePath, QString& error)
{
    return ExportOffreCSV(m_dm, fileNamePath, error);
}

quotation::QuotationProfile RmtkpvQuotationHost::quotationProfile() const
{
    quotation::QuotationProfile p;
    p.captionSuffix = QStringLiteral(" Serie");
    p.companyKey = QStringLiteral("txt0067");
    // The order is the kind number that documentKindEnabled tests and that arrives as nochoix, so
    // it must match the radio group of TFrm_Offert_a.
    p.documentKinds = {{QStringLiteral("txt0078"), QStringLiteral("Offre de prix")},
                       {QStringLiteral("txt0451"), QStringLiteral("Niveau sonore")},
                       {QStringLiteral("txt0027"), QStringLiteral("Plan")},
                       {QStringLiteral("txt0043"), QStringLiteral("Tout")}};
    p.languageList = false;
    p.pebBox = false;
    p.graphPanel = false;
    p.detailGroup = false;
    p.lot6Box = false;
    p.lot6Visible = false;
    p.conditionFields = false;
    p.archiveDocumentTypes = {QStringLiteral("Fiche technique"), QStringLiteral("Niveau sonore"), QStringLiteral("Plan"),
                              QStringLiteral("Tout")};
    p.pdfWithoutArchiveCloses = true;
    p.pdfFallbackToSaveDialog = false;
    p.hideDuringJob = true;
    return p;
}

bool RmtkpvQuotationHost::documentKindEnabled(int kind) const
{
    return kind != 1 || !fanunit::SelectionOf(m_dm).SansPointDemande;
}

quotation::QuotationUi& RmtkpvQuotationUi()
{
    // Built once, at the first call, and shared by reference afterwards. TFrm_Offert_a takes it by
    // value and so works on its own copy.
    static quotation::QuotationUi u = [] {
        quotation::QuotationUi d;
        d.message = [](QWidget* owner, const QString& text) { ui::messageDlg(owner, text); };
        return d;
    }();
    return u;
}

void OpenRmtkpvQuotation(TDM1& dm, QWidget* owner)
{
    if (dm.settings().readInteger(QStringLiteral("CrmSQL"), QStringLiteral("LinkedWithCRMKVG"), 0) == 1) {
        // Declared before the form and so destroyed after it, which matters because the form is
        // handed the host. If no CRM form can be created, control falls through to the plain form
        // below.
        RmtkpvQuotationHost host(dm);
        if (auto crm = quotation::createCrmQuotationForm(dm, host, RmtkpvQuotationUi(), owner)) {
            ui::centreOnOwner(crm.get(), owner);
            crm->exec();
            return;
        }
    }
    TFrm_Offert_a f(dm, RmtkpvQuotationUi(), owner);
    ui::centreOnOwner(&f, owner);
    ui::ExecModal(f);
}

} // namespace kv::rmtkpv
