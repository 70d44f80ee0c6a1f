#include "Src_Impressions.h"

#include <KvNumber.h>
#include <KvSys.h>
#include <DocCsv.h>
#include <ParioRules.h>
#include <PlateExchanger.h>
#include <PriceLines.h>
#include <Src_DM1.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>

#include <cmath>

namespace pario {

namespace {
const QString kUser = QStringLiteral("Commun\\User");
constexpr int kDetailMinimumRows = 7;

// Restores the cursor however the document ends.
struct WaitCursor {
    bool on = false;
    WaitCursor()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            on = true;
        }
    }
    ~WaitCursor()
    {
        if (on) QGuiApplication::restoreOverrideCursor();
    }
};

bool inList(const QString& m, std::initializer_list<const char*> list)
{
    for (const char* s : list)
        if (m == QLatin1String(s)) return true;
    return false;
}
} // namespace

DocChoices DocChoicesOf(const ParioState& st)
{
    DocChoices c;
    c.preheat = st.ChoixMemorises[ChoixPreheat];
    c.postheat = st.ChoixMemorises[ChoixPostheat];
    c.mounting = st.ChoixMemorises[ChoixMounting];
    c.coil = st.ChoixMemorises[ChoixCoil] != 0;
    c.coilApplication = st.ChoixMemorises[ChoixApplication];
    c.coilLeft = st.ChoixMemorises[ChoixLeftSide];
    c.coilRight = st.ChoixMemorises[ChoixRightSide];
    c.coilMounting = st.ChoixMemorises[ChoixCoilMounting];
    return c;
}

DocChoices DocChoicesOf(const TFrm_Main& form)
{
    DocChoices c;
    c.preheat = form.wwRadioGroup1->itemIndex();
    c.postheat = form.wwRadioGroup8->itemIndex();
    c.mounting = form.wwRadioGroupVEX->itemIndex();
    c.coil = form.wwCheckBox1->isChecked();
    c.casing = form.wwCheckBoxHabillage->isChecked();
    c.coilApplication = form.wwRadioGroupBAC->itemIndex();
    c.coilLeft = form.wwRadioGroupBAL->itemIndex();
    c.coilRight = form.wwRadioGroupBAR->itemIndex();
    c.coilMounting = form.wwRadioGroupBAVEX->itemIndex();
    return c;
}

TFrm_Impressions::TFrm_Impressions(kv::TDM1& dm, ParioState& st, DocChoices c)
    : choices(c), m_dm(dm), m_st(st), m_doc(dm, {QStringLiteral("docs/")})
{
    EchelleX = float(m_doc.echelleX);
    EchelleY = float(m_doc.echelleY);
    AllBox1.setLibraryPath(kv::TDM1::KalvorFolder(dm.programFolder()) + QStringLiteral("Common Files"));
    AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
    AllBox1.setWantShow(true);
}

TFrm_Impressions::~TFrm_Impressions()
{
    if (m_dm.TblDescription1 && m_dm.TblDescription1->active()) m_dm.TblDescription1->close();
}

// ---------------------------------------------------------------------------------------
// Values of PARIO DV

QString TFrm_Impressions::UnitDescriptionKey() const
{
    const QString m = m_dm.S.ModeleHR;
    QString key;
    if (inList(m, {"300T R", "400T R", "300T L", "400T L"})) key = QStringLiteral("Quelto UP ECO 300");
    else if (inList(m, {"450T GT R", "450T GT L"})) key = QStringLiteral("Quelto UP 450");
    else if (inList(m, {"450 BE R", "450 BE R OUT", "450 R", "450 R OUT", "450 BE L", "450 BE L OUT", "450 L", "450 L OUT"}))
        key = QStringLiteral("QueltoECO");
    // A model key that is missing leaves the general description.
    auto& self = const_cast<TFrm_Impressions&>(*this);
    if (!key.isEmpty() && self.m_doc.DescriptionExists(key)) return key;
    return QStringLiteral("Quelto");
}

QString TFrm_Impressions::ControlBoxKey() const
{
    return inList(m_dm.S.ModeleHR, {"300T R", "400T R", "450 BE R", "450 BE R OUT", "450 R", "450 R OUT", "300T L", "400T L",
                                    "450 BE L", "450 BE L OUT", "450 L", "450 L OUT"})
               ? QStringLiteral("CBHRkECO")
               : QStringLiteral("CBHRk");
}

QString TFrm_Impressions::ExchangerKey() const
{
    return inList(m_dm.S.ModeleHR, {"300T R", "400T R", "300T L", "400T L"}) ? QStringLiteral("HR_PPE") : QStringLiteral("HR");
}

bool TFrm_Impressions::CasingPrinted() const
{
    return choices.casing && inList(m_dm.S.ModeleHR, {"300T R", "400T R", "300T L", "400T L"});
}

int TFrm_Impressions::NbreKW() const { return (choices.preheat == 1 ? 1 : 0) + (choices.postheat == 1 ? 1 : 0); }

int TFrm_Impressions::n(const QString& key) { return int(m_doc.DescriptionLines(key).size()); }

QString TFrm_Impressions::Lot6Typology()
{
    try {
        kv::db::Rows rows = m_dm.KalvorGroupSession.select(
            m_dm.profile().databaseName, QStringLiteral("SELECT * FROM CertifLOT6 WHERE CODEID=:c"),
            {{QStringLiteral("c"), kv::doc::Cell(m_detail, 0, 0)}});
        if (!rows.rows.empty()) return rows.value(0, QStringLiteral("TYPOLOGIE")).toString();
    } catch (const kv::db::DbError&) {
    }
    return QString();
}

// ---------------------------------------------------------------------------------------
// Helpers

void TFrm_Impressions::useKit(kv::PdfKit* kit, bool counting)
{
    m_kit = kit;
    m_counting = counting;
    m_doc.setKit(kit, counting);
    if (kit) {
        EchelleX = float(m_doc.echelleX);
        EchelleY = float(m_doc.echelleY);
    }
}

kv::eco::DocContext TFrm_Impressions::ctx() { return m_doc.context(LigneDebut, Ligne, NumPage); }

kv::doc::PriceView TFrm_Impressions::priceView() const
{
    kv::doc::PriceView v;
    v.showPrixAvecDetail = m_dm.S.ShowPrixAvecDetail;
    v.showPrixBrut = m_dm.S.ShowPrixBrut;
    v.ficheTechnique = ficheTechnique();
    v.coeffRemise = m_dm.S.CoeffRemise;
    v.decimales = m_dm.S.Decimales;
    v.devise = m_dm.S.Devise;
    return v;
}

kv::doc::HeaderValues TFrm_Impressions::headerValues()
{
    kv::doc::HeaderValues h;
    kv::doc::ReadHeaderSettings(m_doc, h);
    h.logoFile = m_doc.logoPrintFile();
    h.brandLogoFile = m_doc.DrawingFile(QStringLiteral("logoZEK.bmp"));
    h.versionLine = m_doc.versionLine();
    h.rangeKey = QStringLiteral("txt0544");
    h.weightSeparator = QStringLiteral(":");
    h.nbrePages = NbrePages;
    h.unitDescription = kv::doc::Cell(m_detail, 0, 1);
    h.poidsUnite = m_st.PoidsUnite;
    return h;
}

kv::doc::HeaterCount TFrm_Impressions::heaters() const
{
    return {NbreKW(), m_st.sing.SingKWin.PDC > 0, m_st.sing.SingKWout.PDC > 0};
}

void TFrm_Impressions::snapshot()
{
    const kv::MyConditions& c = m_dm.S.MyConditions;
    m_cond = {c.societe, c.PB, c.devise, c.remise, c.quantite, c.delai, c.paiement, c.commentaires1, c.commentaires2, c.validite};
    m_detail = kv::GridCells(m_st.detailGrid, kDetailMinimumRows);
    m_ba = kv::GridCells(m_st.coilGrid, kDetailMinimumRows);
    // A grid that was never filled has no total row either.
    if (m_st.detailGrid.lines.isEmpty() && m_st.detailGrid.totalText.isEmpty()) m_detail.clear();
    if (m_st.coilGrid.lines.isEmpty() && m_st.coilGrid.totalText.isEmpty()) m_ba.clear();
}

void TFrm_Impressions::fail(const QString& key, const QStringList& args)
{
    m_doc.onFailure = onFailure;
    m_doc.fail(key, args);
}

// ---------------------------------------------------------------------------------------
// Driver

void TFrm_Impressions::breakIf(const QString& choix, int nochoix, int height)
{
    if (LigneDebut + height >= kv::doc::kLigneMax) NouvellePagePDF(choix, nochoix);
}

bool TFrm_Impressions::PrintOffreHRkPDF(const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6, bool GRAPHLOT6)
{
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    m_nochoix = nochoix;
    m_choix = choix;
    snapshot();
    m_doc.beginJob();
    WaitCursor cursor;

    const QString pdfSection = m_dm.profile().title + QStringLiteral("\\PDF");
    const int quality = m_dm.settings().readInteger(pdfSection, QStringLiteral("jpgquality"), 75);
    const int dpi = m_dm.settings().readInteger(pdfSection, QStringLiteral("jpgdpi"), 200);
    auto setUp = [&](kv::PdfKit& kit) {
        kit.setOrientation(QPageLayout::Portrait);
        kit.setJpegQuality(quality);
        kit.setPictureResolution(dpi);
        kit.setSmartStretch(false);
        kit.setTitle(choix);
    };
    auto conversionFailed = [&](const std::exception& e) { fail(QStringLiteral("txt9300"), {QString::fromUtf8(e.what())}); };

    // Pass 1: the layout on a counting kit gives the page total.
    {
        kv::PdfKit counter(kv::PdfKit::Mode::Count);
        setUp(counter);
        useKit(&counter, true);
        try {
            NbrePages = GetNbrePage(nochoix, PEB, NS, LOT6) + 1;
            if (!counter.beginDoc()) throw std::runtime_error(counter.lastError().toStdString());
            layoutDocument(choix, nochoix, PEB, NS, LOT6, GRAPHLOT6);
            counter.endDoc();
        } catch (const std::exception& e) {
            useKit(nullptr, false);
            conversionFailed(e);
            return false;
        }
        NbrePages = counter.pageCount();
        useKit(nullptr, false);
    }

    // Pass 2: the document itself.
    setUp(AllBox1);
    useKit(&AllBox1, false);
    const QString target = AllBox1.channel() == kv::PdfKit::Channel::Pdf ? AllBox1.fileName() : AllBox1.printerName();
    if (!AllBox1.beginDoc()) {
        useKit(nullptr, false);
        fail(QStringLiteral("txt9301"), {QDir::toNativeSeparators(target), AllBox1.lastError()});
        return false;
    }
    try {
        layoutDocument(choix, nochoix, PEB, NS, LOT6, GRAPHLOT6);
    } catch (const std::exception& e) {
        AllBox1.abort();
        useKit(nullptr, false);
        conversionFailed(e);
        return false;
    }
    useKit(nullptr, false);
    if (!AllBox1.endDoc()) {
        fail(QStringLiteral("txt9301"), {QDir::toNativeSeparators(target), AllBox1.lastError()});
        return false;
    }
    return true;
}

void TFrm_Impressions::layoutDocument(const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6, bool GRAPHLOT6)
{
    const bool technical = nochoix == kOffre || nochoix == kFicheTechnique;
    const bool prices = technical || nochoix == kBonCommande;
    NumPage = 0;
    LigneDebut = Ligne = 10;

    if (technical) {
        NumPage += 1;
        LigneDebut = 10;
        PrintEntetePDF(choix, 10);
        PrintDescriptionPDF(LigneDebut);
        m_kit->setFont(kv::PdfFont{});
        if (CasingPrinted()) {
            breakIf(choix, nochoix, 8 * (n(QStringLiteral("CasingPPE")) + 2));
            PrintCasingPDF(LigneDebut, nochoix);
        }
        PrintAlimentationPDF(LigneDebut);
        if (m_doc.DescriptionExists(QStringLiteral("ZEK"))) breakIf(choix, nochoix, 8 * (n(QStringLiteral("ZEK")) + 1) + 102);
        PrintVentiloPDF(LigneDebut);
        breakIf(choix, nochoix, 8 * (n(ControlBoxKey()) + 2));
        PrintCB4PDF(LigneDebut, nochoix);
        if (m_st.sing.SingKWin.PDC > 0) {
            breakIf(choix, nochoix, 8 * (n(QStringLiteral("KWinExt")) + 1) + 30);
            PrintKWPDF(m_st.sing.SingKWin, LigneDebut);
        }
        breakIf(choix, nochoix, 8 * (n(ExchangerKey()) + 1) + 82);
        PrintHRPDF(LigneDebut);
        if (m_st.sing.SingKWout.PDC > 0) {
            breakIf(choix, nochoix, 8 * (n(QStringLiteral("KWoutExt")) + 1) + 30);
            PrintKWPDF(m_st.sing.SingKWout, LigneDebut);
        }
        breakIf(choix, nochoix, 8 * (n(QStringLiteral("HRk_GF")) + 2) + 70);
        PrintfiltreHRkPDF(LigneDebut);
        breakIf(choix, nochoix, 12);
        PrintERSRHRkPDF(LigneDebut);
        if (choices.mounting == 1) {
            breakIf(choix, nochoix, 12);
            PrintAUVKHRkPDF(LigneDebut);
            breakIf(choix, nochoix, 12);
            PrintVEXBAHRkPDF(LigneDebut);
        }
        auto c = ctx();
        kv::doc::PrintCompanyLine(c, m_doc.companyLineText(), Ligne);
    }

    if (prices) {
        if (technical) m_kit->newPage();
        NumPage += 1;
        LigneDebut = 10;
        PrintEntetePDF(choix, 10);
        PrintProductionPDF(LigneDebut);
        if (!m_dm.S.CodeBarreQC.isEmpty()) PrintBarCodeQCPDF(LigneDebut);
        const int nbre = kv::doc::CountCodes(m_detail);
        breakIf(choix, nochoix, 8 * nbre + 30);
        PrintDetailPrixPDF(LigneDebut, nbre);
        const qsizetype len = m_st.Accessoires.size();
        const int nb = kv::doc::CountWithQuantity(m_st.AccessoiresBase, len);
        if (nb > 0) {
            breakIf(choix, nochoix, 8 * nb + 30);
            PrintOptionsPDF(LigneDebut, nb, QStringLiteral("base"));
        }
        breakIf(choix, nochoix, 48);
        PrintPrixPDF(LigneDebut);
        const int no = kv::doc::CountWithQuantity(m_st.AccessoiresOption, len);
        if (no > 0) {
            breakIf(choix, nochoix, 8 * no + 30);
            PrintOptionsPDF(LigneDebut + 4, no, QStringLiteral("option"));
        }
        if (CheckIRSinOption()) {
            breakIf(choix, nochoix, 80);
            PrintDetailIRS(LigneDebut);
        }
        auto c = ctx();
        kv::doc::PrintCompanyLine(c, m_doc.companyLineText(), Ligne);
        const double bottom = m_kit->currentPageHeight();
        const double x = std::round(30 * EchelleX);
        m_kit->textOut(x, bottom - 100, T(QStringLiteral("txt0437")) + T(QStringLiteral("txt0438")));
        m_kit->textOut(x, bottom - 80, T(QStringLiteral("txt0439")) + T(QStringLiteral("txt0440")));
    }

    if (technical) {
        m_kit->setOrientation(QPageLayout::Landscape);
        m_kit->newPage();
        NumPage += 1;
        PrintPlanPDF(m_doc.DrawingFile(kv::doc::Cell(m_detail, 0, 0) + QStringLiteral(".wmf")));
    }

    if (!m_st.NVBA.NVapplication.isEmpty()) {
        m_kit->setOrientation(QPageLayout::Portrait);
        m_kit->newPage();
        NumPage += 1;
        LigneDebut = 10;
        PrintSectionBAPDF(choix, nochoix);
    }

    // Certificates, each on a fresh portrait page; they do not advance the page number.
    if (PEB) {
        m_kit->setOrientation(QPageLayout::Portrait);
        m_kit->newPage();
        LigneDebut = 10;
        PrintCertificatPEBPDF(10);
    }
    if (LOT6) {
        m_kit->setOrientation(QPageLayout::Portrait);
        m_kit->newPage();
        LigneDebut = 10;
        PrintCertificatLOT6PDF(10);
        if (Lot6Typology() == QLatin1String("txt0745")) {
            m_kit->newPage();
            LigneDebut = 10;
            PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(10, GRAPHLOT6);
        }
    }
    if (NS) PrintDetailNS();
}

int TFrm_Impressions::GetNbrePage(int nochoix, bool PEB, bool NS, bool LOT6)
{
    auto pages = [](int height) { return (height + 569) / 570; };
    const auto& s = m_st.sing;
    int pages1 = 0, pages2 = 0;
    if (nochoix == kOffre || nochoix == kFicheTechnique) {
        int a = 8 * (n(UnitDescriptionKey()) + 1) + 4;
        if (CasingPrinted()) a += 8 * (n(QStringLiteral("CasingPPE")) + 1) + 10;
        a += 44;
        a += 8 * (n(QStringLiteral("ZEK")) + 1) + 106;
        a += 8 * (n(ControlBoxKey()) + 1) + 10;
        if (s.SingKWin.PDC > 0) a += 8 * (n(QStringLiteral("KWinExt")) + 1) + 34;
        a += 8 * (n(ExchangerKey()) + 1) + 94;
        if (s.SingKWout.PDC > 0) a += 8 * (n(QStringLiteral("KWoutExt")) + 1) + 34;
        a += 8 * (n(QStringLiteral("HRk_GF")) + 2) + 74;
        if (s.SingAirNeufER.sing == QLatin1String("ER") || s.SingAirVicieER.sing == QLatin1String("ER") ||
            s.SingAirVicieSR.sing == QLatin1String("SR") || s.SingAirNeufSR.sing == QLatin1String("SR"))
            a += 18;
        if (choices.mounting == 1) {
            if (!s.SingAU.sing.isEmpty() || !s.SingAUCT.sing.isEmpty() || !s.SingVK.sing.isEmpty()) a += 18;
            a += 18;
        }
        pages1 = pages(a);
    }
    if (nochoix == kOffre || nochoix == kFicheTechnique || nochoix == kBonCommande) {
        const int r = kv::doc::CountCodes(m_detail);
        int b = 8 * ((r + 2) / 3) + 14;
        if (!m_dm.S.CodeBarreQC.isEmpty()) b += 38;
        b += 8 * r + 24;
        const qsizetype len = m_st.Accessoires.size();
        const int nb = kv::doc::CountWithQuantity(m_st.AccessoiresBase, len);
        if (nb > 0) b += 8 * nb + 24;
        b += 52;
        const int no = kv::doc::CountWithQuantity(m_st.AccessoiresOption, len);
        if (no > 0) b += 8 * no + 24;
        if (CheckIRSinOption()) b += 114;
        pages2 = pages(b);
    }
    int result = pages1 + pages2;
    if (choices.coil) result += 1;
    if (PEB) result += 1;
    if (LOT6) {
        result += 1;
        if (Lot6Typology() == QLatin1String("txt0745")) result += 1;
    }
    if (NS) result += 1;
    return result;
}

// ---------------------------------------------------------------------------------------
// Page model and the blocks with PARIO DV's values

void TFrm_Impressions::PrintEntetePDF(const QString& choix, int start, const QString* unitText)
{
    auto c = ctx();
    kv::doc::PrintEntetePDF(c, headerValues(), choix, start, unitText);
}

void TFrm_Impressions::NouvellePagePDF(const QString& choix, int /*nochoix*/)
{
    auto c = ctx();
    kv::doc::NouvellePagePDF(c, m_doc.companyLineText(), [&] { PrintEntetePDF(choix, 10); });
}

void TFrm_Impressions::PrintPlanPDF(const QString& planwmf)
{
    auto c = ctx();
    kv::doc::PlanValues v;
    const QString pdfSection = m_dm.profile().title + QStringLiteral("\\PDF");
    v.rangeKey = QStringLiteral("txt0544");
    v.jpegQuality = m_dm.settings().readInteger(pdfSection, QStringLiteral("jpgquality"), 75);
    v.jpgDpi = m_dm.settings().readInteger(pdfSection, QStringLiteral("jpgdpi"), 200);
    v.version = m_doc.shortVersion();
    v.date = kv::Clock::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    kv::doc::PrintPlanPDF(c, v, planwmf);
}

void TFrm_Impressions::PrintDescriptionPDF(int start)
{
    auto c = ctx();
    kv::doc::PrintDescriptionPDF(c, UnitDescriptionKey(), start);
}

void TFrm_Impressions::PrintfiltreHRkPDF(int start)
{
    auto c = ctx();
    kv::doc::PrintFiltrePDF(c, m_st.sing.SingFILTREpul, m_st.sing.SingFILTREext, QStringLiteral("HRk_GF"), start, true,
                            QStringLiteral(" :"));
}

void TFrm_Impressions::PrintERSRHRkPDF(int start)
{
    auto c = ctx();
    kv::doc::PrintERSRPDF(c, m_st.sing.SingAirNeufER, m_st.sing.SingAirVicieER, m_st.sing.SingAirNeufSR,
                          m_st.sing.SingAirVicieSR, start);
}

void TFrm_Impressions::PrintAUVKHRkPDF(int start)
{
    if (choices.mounting != 1) return;
    auto c = ctx();
    kv::doc::PrintAUVKPDF(c, m_st.sing.SingAU, m_st.sing.SingAUCT, m_st.sing.SingVK, start, true);
}

void TFrm_Impressions::PrintVEXBAHRkPDF(int start)
{
    if (choices.mounting != 1) return;
    auto c = ctx();
    kv::doc::PrintVEXBAPDF(c, start);
}

void TFrm_Impressions::PrintDetailPrixPDF(int start, int nbre)
{
    auto c = ctx();
    kv::doc::PrintDetailPrixPDF(c, priceView(), m_detail, start, nbre);
}

void TFrm_Impressions::PrintOptionsPDF(int start, int nbre, const QString& basestatus)
{
    auto c = ctx();
    const bool base = basestatus == QLatin1String("base");
    kv::doc::PrintOptionsPDF(c, priceView(), base ? m_st.AccessoiresBase : m_st.AccessoiresOption, m_st.Accessoires.size(),
                             start, nbre, base);
}

void TFrm_Impressions::PrintPrixPDF(int start)
{
    auto c = ctx();
    kv::doc::PrintPrixPDF(c, priceView(), m_cond, start);
}

void TFrm_Impressions::PrintVentiloPDF(int start)
{
    auto c = ctx();
    kv::doc::FanPageValues v;
    v.pulsion = &m_st.FanPulsion;
    v.extraction = &m_st.FanExtraction;
    v.debitLS = m_dm.S.DebitLS;
    try {
        kv::db::Rows hr = m_dm.KalvorGroupSession.select(m_dm.profile().databaseName,
                                                         QStringLiteral("SELECT * FROM HR WHERE MODELE=:m"),
                                                         {{QStringLiteral("m"), m_dm.S.ModeleHR}});
        if (!hr.rows.empty() && hr.column(QStringLiteral("DEBITMAXByPass")) >= 0)
            v.byPass = hr.value(0, QStringLiteral("DEBITMAXByPass")).toString();
    } catch (const kv::db::DbError&) {
    }
    v.testRoom = m_dm.TextSoundTestRoom();
    const QString room = m_dm.profile().title + QStringLiteral("\\SoundTestRoom");
    v.R = m_dm.settings().readString(room, QStringLiteral("R"), QString());
    v.Config = m_dm.settings().readString(room, QStringLiteral("Config"), QString());
    v.Z = m_dm.settings().readString(room, QStringLiteral("Z"), QString());
    kv::doc::PrintVentiloPDF(c, v, start);
}

void TFrm_Impressions::PrintHRPDF(int /*start*/)
{
    auto c = ctx();
    kv::doc::ExchangerView x;
    x.input = &m_dm.S.GSIn;
    x.output = &m_dm.S.GSOut;
    kv::ExchangerRecords rec(m_dm.S.GSIn, m_dm.S.GSOut, m_dm.S.GSOutNotCalculated);
    // A rating not made for the current duty, or refused, prints its inlet lines and "-".
    x.rated = kv::RatingAccepted(rec);
    x.debitLS = m_dm.S.DebitLS;
    kv::doc::PrintHRPDF(c, x, ExchangerKey());
}

void TFrm_Impressions::PrintAlimentationPDF(int start)
{
    auto c = ctx();
    const kv::doc::HeaterCount h = heaters();
    kv::doc::DocDm& dm = m_doc.dm();
    kv::doc::PrintAlimentationPDF(c, kv::doc::ReadAlimKW(dm, m_dm.S.ModeleHR, h.nbreKW), h, start, QStringLiteral(" :"));
}

void TFrm_Impressions::PrintCB4PDF(int start, int /*nochoix*/)
{
    auto c = ctx();
    kv::doc::PrintTitledDescriptionPDF(c, QStringLiteral("txt0666"), ControlBoxKey(), start);
}

void TFrm_Impressions::PrintProductionPDF(int start)
{
    auto c = ctx();
    const kv::doc::HeaterCount h = heaters();
    kv::doc::PrintProductionPDF(c, m_detail, kv::doc::ReadAlimKW(m_doc.dm(), m_dm.S.ModeleHR, h.nbreKW), h, start);
}

void TFrm_Impressions::PrintBarCodeQCPDF(int start)
{
    auto c = ctx();
    QString error;
    if (!kv::doc::PrintBarCodeQCPDF(c, m_dm.S.CodeBarreQC, start, &error))
        fail(QStringLiteral("txt9304"), {m_dm.S.CodeBarreQC, error});
}

// ---------------------------------------------------------------------------------------
// CSV lists

bool TFrm_Impressions::ExportOffreCSV(const QString& FileNamePath)
{
    snapshot();
    kv::OffreCsvError error;
    const qsizetype len = m_st.Accessoires.size();
    if (!kv::doc::ExportOffreCSV(m_doc.dm(), m_detail, m_ba, choices.coil,
                                 m_st.AccessoiresBase, kv::doc::CountWithQuantity(m_st.AccessoiresBase, len),
                                 m_st.AccessoiresOption, kv::doc::CountWithQuantity(m_st.AccessoiresOption, len),
                                 FileNamePath, error)) {
        fail(error.key, error.args);
        return false;
    }
    return true;
}

} // namespace pario
