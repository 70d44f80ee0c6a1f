#include "Src_Impressions.h"

#include <DocumentJob.h>

#include <KvNumber.h>
#include <KvSys.h>

#include <HsgtConfiguration.h>
#include <HsgtModels.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>

#include <cmath>

namespace hsgt {

namespace {
const QString kUser = QStringLiteral("Commun\\User");

// Restores the cursor however the document ends.
struct WaitCursor {
    bool on = false;
    WaitCursor() {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            on = true;
        }
    }
    ~WaitCursor() {
        if (on) QGuiApplication::restoreOverrideCursor();
    }
};
} // namespace

TFrm_Impressions::TFrm_Impressions(kv::TDM1& dm, HsgtState& st)
    : m_dm(dm), m_st(st), m_doc(dm, {QStringLiteral("VENTRAHSGT/"), QStringLiteral("docs/")}) {
    // The choices as the open configuration form shows them, else as it saved them when it closed.
    PreChauffage = st.MemoChoix[MemoPreheat];
    BAExterne = st.MemoChoix[MemoCoil] == 1;
    BAPompe = st.MemoChoix[MemoPump] == 1;
    FormCreate();
}

void TFrm_Impressions::snapshot() {
    m_cond = m_dm.conditions();
    m_detail = GridCells(m_st.detailGrid, kDetailMinimumRows);
    m_ba = GridCells(m_st.coilGrid, kCoilMinimumRows);
    // A grid that was never filled has no total row either.
    if (m_st.detailGrid.lines.isEmpty() && m_st.detailGrid.totalText.isEmpty()) m_detail.clear();
    if (m_st.coilGrid.lines.isEmpty() && m_st.coilGrid.totalText.isEmpty()) m_ba.clear();
}

TFrm_Impressions::~TFrm_Impressions() { FormClose(); }

void TFrm_Impressions::FormCreate() {
    CoeffDebit = m_dm.DebitLS() ? 3.6f : 1.0f;
    EchelleX = float(kv::PdfKit::kA4Width / 467.6);
    EchelleY = float(kv::PdfKit::kA4Height / 674.4);
    AllBox1.setLibraryPath(DocDm::KalvorFolder(m_dm.programFolder()) + QStringLiteral("Common Files"));
    AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
    AllBox1.setWantShow(true);
}

void TFrm_Impressions::FormClose() {
    if (m_dm.TblDescription1().active()) m_dm.TblDescription1().close();
}

// ---------------------------------------------------------------------------------------
// Helpers (the document library's session of this job)

void TFrm_Impressions::useKit(kv::PdfKit* kit, bool counting) {
    m_kit = kit;
    m_counting = counting;
    m_doc.setKit(kit, counting);
    if (kit) {
        EchelleX = float(m_doc.echelleX);
        EchelleY = float(m_doc.echelleY);
    }
}

kv::eco::DocContext TFrm_Impressions::blockContext() { return m_doc.context(PosCourante, PosBloc, NoPage); }

kv::doc::PriceView TFrm_Impressions::priceView() const {
    kv::doc::PriceView v;
    v.showPrixAvecDetail = m_dm.ShowPrixAvecDetail();
    v.showPrixBrut = m_dm.ShowPrixBrut();
    v.ficheTechnique = ficheTechnique();
    v.coeffRemise = m_dm.CoeffRemise();
    v.decimales = m_dm.Decimales();
    v.devise = m_dm.Devise();
    return v;
}

kv::doc::HeaterCount TFrm_Impressions::heaters() const {
    kv::doc::HeaterCount h;
    h.nbreKW = PreChauffage == 1 ? 1 : 0;
    h.kwin = m_st.sing.SingKWin.PDC > 0;
    h.kwout = m_st.sing.SingKWout.PDC > 0;
    return h;
}

kv::doc::HeaderValues TFrm_Impressions::headerValues() {
    kv::doc::HeaderValues h;
    kv::doc::ReadHeaderSettings(m_doc, h);
    h.logoFile = m_doc.logoPrintFile();
    h.brandLogoFile = DrawingFile(QStringLiteral("logoZEK.bmp"));
    h.versionLine = m_doc.versionLine();
    h.rangeKey = QStringLiteral("txt0855");
    h.weightSeparator = QStringLiteral(": ");
    h.nbrePages = NbrePages;
    h.unitDescription = cell(m_detail, 0, 1);
    h.poidsUnite = m_st.PoidsUnite;
    return h;
}

int TFrm_Impressions::X(double x) const { return int(std::trunc(x * EchelleX)); }
int TFrm_Impressions::Y(double y) const { return int(std::trunc(y * EchelleY)); }

void TFrm_Impressions::font(double size, bool bold, bool underline) {
    kv::PdfFont f;
    f.name = QStringLiteral("Arial");
    f.size = size;
    f.bold = bold;
    f.underline = underline;
    m_kit->setFont(f);
}

void TFrm_Impressions::text(double x, double y, const QString& s) { m_kit->textOut(X(x), Y(y), s); }

void TFrm_Impressions::textRight(double x1, double x2, double y, const QString& s) {
    m_kit->textRect(X(x1), Y(y), X(x2), Y(y + 1), s, kv::HAlign::Right, kv::VAlign::Top);
}

void TFrm_Impressions::textCenter(double x1, double x2, double y1, double y2, const QString& s) {
    m_kit->textRect(X(x1), Y(y1), X(x2), Y(y2), s, kv::HAlign::Center, kv::VAlign::Top);
}

void TFrm_Impressions::frame(double x1, double y1, double x2, double y2) { m_kit->frameRect(X(x1), Y(y1), X(x2), Y(y2)); }

void TFrm_Impressions::picture(const QString& file, double x1, double y1, double x2, double y2, bool whiteTransparent,
                               bool round) {
    double a = X(x1), b = Y(y1), c = X(x2), d = Y(y2);
    if (round) {
        a = std::round(x1 * EchelleX);
        b = std::round(y1 * EchelleY);
        c = std::round(x2 * EchelleX);
        d = std::round(y2 * EchelleY);
    }
    m_doc.picture(file, a, b, c, d, whiteTransparent);
}

void TFrm_Impressions::fail(const QString& key, const QStringList& args) {
    m_doc.onFailure = onFailure;
    m_doc.fail(key, args);
}

QString TFrm_Impressions::T(const QString& key) { return m_doc.T(key); }
QString TFrm_Impressions::DrawingFile(const QString& name) const { return m_doc.DrawingFile(name); }

QString TFrm_Impressions::ControlBoxKey() const {
    return IsKnownModel(m_dm.ModeleHR()) ? QStringLiteral("CBHRzZEK5") : QStringLiteral("CBHRzZEK3");
}

bool TFrm_Impressions::DescriptionExists(const QString& key) { return m_doc.DescriptionExists(key); }
QStringList TFrm_Impressions::DescriptionMemo(const QString& key) { return m_doc.DescriptionMemo(key); }
QStringList TFrm_Impressions::DescriptionLines(const QString& key) { return m_doc.DescriptionLines(key); }
int TFrm_Impressions::DescriptionLinesToFirstEmpty(const QString& key) { return m_doc.DescriptionLinesToFirstEmpty(key); }

QString TFrm_Impressions::GetBarCode() {
    HsgtDm dm(m_dm.tdm1());
    HsgtConfiguration cfg(dm, m_st);
    cfg.preheatElectric = PreChauffage == 1;
    return hsgt::GetBarCode(cfg.barCodeInputs(cell(m_detail, 0, 0)));
}

QString TFrm_Impressions::cell(const QVector<QStringList>& grid, int row, int col) const {
    return kv::doc::Cell(grid, row, col);
}
int TFrm_Impressions::countCodes(const QVector<QStringList>& grid) const { return kv::doc::CountCodes(grid); }
int TFrm_Impressions::countWithQuantity(const QVector<MyAccessories>& list) const {
    return kv::doc::CountWithQuantity(list, m_st.ListeAccessoires.size());
}
QString TFrm_Impressions::formatPrix(double value) const { return kv::doc::FormatPrix(value, m_dm.Decimales()); }
double TFrm_Impressions::num(const QString& text) const { return kv::doc::DocNum(text); }

// ---------------------------------------------------------------------------------------
// Driver

void TFrm_Impressions::companyLine(int y) {
    kv::eco::DocContext ctx = blockContext();
    kv::doc::PrintCompanyLine(ctx, m_doc.companyLineText(), y);
}

void TFrm_Impressions::NouvellePagePDF(const QString& choix, int /*nochoix*/) {
    kv::eco::DocContext ctx = blockContext();
    kv::doc::NouvellePagePDF(ctx, m_doc.companyLineText(), [&] { PrintEntetePDF(choix, 10); });
}

void TFrm_Impressions::breakTest(const QString& choix, int nochoix, int space) {
    if (PosCourante + space >= BasPage) NouvellePagePDF(choix, nochoix);
}

bool TFrm_Impressions::PrintOffreHRzPDF(const QString& choix, int nochoix, bool PEB, bool LOT6, bool GRAPHLOT6) {
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    m_nochoix = nochoix;
    snapshot();
    m_doc.beginJob();
    CoeffDebit = m_dm.DebitLS() ? 3.6f : 1.0f;
    WaitCursor cursor;
    // The counting pass's layout starts from the page estimate; the real total follows it.
    return kv::runCountedJob(m_dm.tdm1(), AllBox1, choix,
                             {[this](kv::PdfKit* kit, bool counting) { useKit(kit, counting); },
                              [this](const QString& key, const QStringList& args) { fail(key, args); },
                              [=, this] { layoutDocument(choix, nochoix, PEB, LOT6, GRAPHLOT6); },
                              [=, this] { NbrePages = GetNbrePage(nochoix, PEB, LOT6) + (nochoix == kBonCommande ? 0 : 1); },
                              [this](int pages) { NbrePages = pages; }});
}

void TFrm_Impressions::layoutDocument(const QString& choix, int nochoix, bool PEB, bool LOT6, bool GRAPHLOT6) {
    const bool withDescription = nochoix == kOffre || nochoix == kFicheTechnique;
    NoPage = 0;

    // Section A: description and technical pages.
    if (withDescription) {
        NoPage = 1;
        PosCourante = 10;
        PrintEntetePDF(choix, 10);
        PrintDescriptionPDF(PosCourante);
        font(8);
        PrintAlimentationPDF(PosCourante);
        if (DescriptionExists(QStringLiteral("ZEK")))
            breakTest(choix, nochoix, int(DescriptionLines(QStringLiteral("ZEK")).size()) * 8 + 110);
        PrintVentiloPDF(PosCourante);
        PrintSoundLevelPDF(PosCourante);
        breakTest(choix, nochoix, int(DescriptionLines(ControlBoxKey()).size()) * 8 + 16);
        PrintCB4PDF(PosCourante, nochoix);
        const MySING& kwin = m_st.sing.SingKWin;
        if (kwin.PDC > 0) {
            breakTest(choix, nochoix, int(DescriptionLines(QStringLiteral("KWin")).size()) * 8 + 38);
            PrintKWPDF(kwin, PosCourante);
        }
        breakTest(choix, nochoix, int(DescriptionLines(QStringLiteral("HR")).size()) * 8 + 90);
        PrintHRPDF(PosCourante);
        breakTest(choix, nochoix, int(DescriptionLines(QStringLiteral("HRz_GF")).size()) * 8 + 86);
        PrintfiltreHRzPDF(PosCourante);
        breakTest(choix, nochoix, 12);
        PrintERSRHRzPDF(PosCourante);
        // A block that prints nothing breaks no page (no page of a header alone).
        if (kv::doc::AUVKBlockPrints(m_st.sing.SingAU, m_st.sing.SingAUCT, m_st.sing.SingVK)) {
            breakTest(choix, nochoix, 12);
            PrintAUVKHRzPDF(PosCourante);
        }
        companyLine(PosBloc);
    }

    // Section B: production sheet and prices.
    if (withDescription) m_kit->newPage();
    NoPage += 1;
    PosCourante = 10;
    PrintEntetePDF(choix, 10);
    PrintProductionPDF(PosCourante);
    if (!m_st.CodeQC.isEmpty()) {
        // Renewed just before it prints, so that it carries the documentation language chosen
        // on the quotation form; a code the settings no longer give prints no block.
        m_st.CodeQC = GetBarCode();
        if (!m_st.CodeQC.isEmpty()) PrintBarCodeQCPDF(PosCourante);
    }
    const int n = countCodes(m_detail);
    breakTest(choix, nochoix, n * 8 + 30);
    PrintDetailPrixPDF(PosCourante, n);
    const int nb = countWithQuantity(m_st.AccessoiresBase);
    if (nb > 0) {
        breakTest(choix, nochoix, nb * 8 + 30);
        PrintOptionsPDF(PosCourante, nb, QStringLiteral("base"));
    }
    breakTest(choix, nochoix, 48);
    PrintPrixPDF(PosCourante);
    const int no = countWithQuantity(m_st.AccessoiresHorsBase);
    if (no > 0) {
        breakTest(choix, nochoix, no * 8 + 30);
        PrintOptionsPDF(PosCourante + 4, no, QStringLiteral("option"));
    }
    if (CheckIRSinOption()) {
        breakTest(choix, nochoix, kv::doc::kIrsBlockHeight);
        PrintDetailIRS(PosCourante);
    }
    companyLine(PosBloc);
    {
        kv::eco::DocContext ctx = blockContext();
        kv::doc::PrintDisclaimerLines(ctx, X(30));
    }

    // Section C: the plan.
    if (withDescription) {
        m_kit->setOrientation(QPageLayout::Landscape);
        m_kit->newPage();
        NoPage += 1;
        PrintPlanPDF(DrawingFile(cell(m_detail, 0, 0) + QStringLiteral(".wmf")));
    }

    // Section D: the external coil.
    if (!m_st.BatterieExterne.NVapplication.isEmpty()) PrintSectionBAPDF(choix, nochoix);

    // Section E: the PEB certificate.
    if (PEB) {
        m_kit->setOrientation(QPageLayout::Portrait);
        m_kit->newPage();
        PosCourante = 10;
        PrintCertificatPEBPDF(10);
    }

    // Section F: the Ecodesign certificate.
    if (LOT6) PrintSectionLOT6PDF(GRAPHLOT6);
}

int TFrm_Impressions::GetNbrePage(int nochoix, bool PEB, bool LOT6) {
    auto pages = [](int height) { return (height + 559) / 560; };
    int pagesA = 0;
    if (nochoix == kOffre || nochoix == kFicheTechnique) {
        int a = DescriptionLinesToFirstEmpty(QStringLiteral("Tarnex")) * 8 + 56;
        a += DescriptionLinesToFirstEmpty(QStringLiteral("ZEK")) * 8 + 210;
        a += DescriptionLinesToFirstEmpty(ControlBoxKey()) * 8 + 18;
        if (m_st.sing.SingKWin.PDC > 0) a += DescriptionLinesToFirstEmpty(QStringLiteral("KWin")) * 8 + 42;
        a += DescriptionLinesToFirstEmpty(QStringLiteral("HR")) * 8 + 102;
        a += DescriptionLinesToFirstEmpty(QStringLiteral("HRz_GF")) * 8 + 90;
        if (m_st.sing.SingAirNeufER.sing == QLatin1String("ER") || m_st.sing.SingAirVicieER.sing == QLatin1String("ER") ||
            m_st.sing.SingAirVicieSR.sing == QLatin1String("SR") || m_st.sing.SingAirNeufSR.sing == QLatin1String("SR"))
            a += 18;
        if (!m_st.sing.SingAU.sing.isEmpty() || !m_st.sing.SingAUCT.sing.isEmpty() || !m_st.sing.SingVK.sing.isEmpty())
            a += 18;
        pagesA = pages(a);
    }
    const int c = countCodes(m_detail);
    int b = (c + 2) / 3 * 8 + 14;
    if (!m_st.CodeQC.isEmpty()) b += 38;
    b += c * 8 + 24;
    const int nb = countWithQuantity(m_st.AccessoiresBase);
    if (nb > 0) b += nb * 8 + 24;
    b += 52;
    const int no = countWithQuantity(m_st.AccessoiresHorsBase);
    if (no > 0) b += no * 8 + 24;
    if (CheckIRSinOption()) b += 114;
    int result = pagesA + pages(b);
    if (PEB) result += 1;
    // The coil pages print when a coil result is present; the estimate follows the same rule.
    if (!m_st.BatterieExterne.NVapplication.isEmpty()) result += 1;
    if (LOT6) result += 1;
    return result;
}

// ---------------------------------------------------------------------------------------
// Page header

void TFrm_Impressions::PrintEntetePDF(const QString& choix, int start, const QString* unitText) {
    kv::eco::DocContext ctx = blockContext();
    kv::doc::PrintEntetePDF(ctx, headerValues(), choix, start, unitText);
}

// ---------------------------------------------------------------------------------------
// Hooks of the coil and Ecodesign sections: nothing is drawn and no page is started yet.

kv::eco::DocContext TFrm_Impressions::SectionContext(const QString& choix, int nochoix) {
    kv::eco::DocContext ctx = blockContext();
    ctx.newPage = [this, choix, nochoix] { NouvellePagePDF(choix, nochoix); };
    ctx.header = [this, choix](int start, const QString& unit) { PrintEntetePDF(choix, start, &unit); };
    return ctx;
}

HsgtSectionHooks TFrm_Impressions::SectionHooks() {
    HsgtSectionHooks h;
    h.GetTaille = [this](int a, int b) { return GetTaille(a, b); };
    h.GetPoids = [this](int a, int b, int c) { return GetPoids(a, b, c); };
    h.PrintPompeCondensatPDF = [this](int start) { PrintPompeCondensatPDF(start); };
    h.DrawingFile = [this](const QString& name) { return DrawingFile(name); };
    return h;
}

HsgtPrintJob TFrm_Impressions::SectionJob() {
    HsgtPrintJob j;
    j.detail = m_detail;
    j.ba = m_ba;
    j.preChauffage = PreChauffage;
    j.pump = BAPompe;
    j.ficheTechnique = ficheTechnique();
    j.showPrixAvecDetail = m_dm.ShowPrixAvecDetail();
    j.showPrixBrut = m_dm.ShowPrixBrut();
    j.coeffRemise = m_dm.CoeffRemise();
    j.conditions.devise = m_cond.devise;
    j.conditions.remise = m_cond.remise;
    j.conditions.quantite = m_cond.quantite;
    j.conditions.delai = m_cond.delai;
    j.conditions.paiement = m_cond.paiement;
    j.conditions.validite = m_cond.validite;
    return j;
}

void TFrm_Impressions::PrintSectionBAPDF(const QString& choix, int nochoix) {
    kv::eco::DocContext ctx = SectionContext(choix, nochoix);
    hsgt::PrintSectionBAPDF(ctx, SectionHooks(), m_dm.tdm1(), m_st, SectionJob());
}

void TFrm_Impressions::PrintSectionLOT6PDF(bool GRAPHLOT6) {
    kv::eco::DocContext ctx = SectionContext(QString(), m_nochoix);
    hsgt::PrintSectionLOT6PDF(ctx, SectionHooks(), m_dm.tdm1(), m_st, SectionJob(), GRAPHLOT6);
}

} // namespace hsgt
