#include "LumeraImpressions.h"

#include <CatalogueCertificates.h>

#include <DmRecords.h>
#include <KvNumber.h>
#include <KvSys.h>
#include <PriceLines.h>
#include <Src_DM1.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>

#include <cmath>

namespace lumera {

namespace {
const QString kUser = QStringLiteral("Commun\\User");
constexpr int kDetailRows = 14, kCoilRows = 8;
constexpr int kPageHeight = 560; // page units of the estimate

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

int pagesOf(int height) { return int(std::ceil(double(height) / kPageHeight)); }
} // namespace

TFrm_Impressions::TFrm_Impressions(kv::TDM1& dm, DocChoices c)
    : choices(c), m_dm(dm), m_cat(kv::CatalogueData::of(dm)), m_doc(dm, {QStringLiteral("docs/")}) {
    RatioX = float(m_doc.echelleX);
    RatioY = float(m_doc.echelleY);
    AllBox1.setLibraryPath(kv::TDM1::KalvorFolder(dm.programFolder()) + QStringLiteral("Common Files"));
    AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
    AllBox1.setWantShow(true);
}

TFrm_Impressions::~TFrm_Impressions() {
    if (m_dm.TblDescription1 && m_dm.TblDescription1->active()) m_dm.TblDescription1->close();
}

int TFrm_Impressions::NbreKW() const { return (choices.frost == 1 ? 1 : 0) + (choices.postHeating == 2 ? 1 : 0); }

bool TFrm_Impressions::ficheTechnique() const { return m_nochoix == kFicheTechnique || m_dm.S.ChoixFicheTechnique; }

// ---------------------------------------------------------------------------------------
// Helpers

void TFrm_Impressions::useKit(kv::PdfKit* kit, bool counting) {
    m_kit = kit;
    m_doc.setKit(kit, counting);
    if (kit) {
        RatioX = float(m_doc.echelleX);
        RatioY = float(m_doc.echelleY);
    }
}

kv::eco::DocContext TFrm_Impressions::ctx() { return m_doc.context(Ligne, LigneBloc, NoPage); }

kv::doc::PriceView TFrm_Impressions::priceView() const {
    kv::doc::PriceView v;
    v.showPrixAvecDetail = m_dm.S.ShowPrixAvecDetail;
    v.showPrixBrut = m_dm.S.ShowPrixBrut;
    v.ficheTechnique = ficheTechnique();
    v.coeffRemise = m_dm.S.CoeffRemise;
    v.decimales = m_dm.S.Decimales;
    v.devise = m_dm.S.Devise;
    return v;
}

kv::doc::HeaderValues TFrm_Impressions::headerValues() {
    kv::doc::HeaderValues h;
    kv::doc::ReadHeaderSettings(m_doc, h);
    h.logoFile = m_doc.logoPrintFile();
    h.brandLogoFile = m_doc.DrawingFile(QStringLiteral("logoZEK.bmp"));
    h.versionLine = m_doc.versionLine();
    h.rangeKey = m_cat.profile().titleKey;
    h.nbrePages = NbrePage;
    h.unitDescription = kv::doc::Cell(m_detail, 0, 1);
    h.poidsUnite = m_cat.S.PoidsUnite;
    return h;
}

bool TFrm_Impressions::partnerBrand() const { return m_dm.S.BrandIcon.toUpper() == QLatin1String("ZOLVAK.ICO"); }

kv::doc::HeaterCount TFrm_Impressions::heaters() const {
    const auto& s = m_cat.S.MySING;
    kv::doc::HeaterCount h{NbreKW(), s[kv::iMySINGKWin].PDC > 0, s[kv::iMySINGKWout].PDC > 0};
    // The partner brand names the pre- and post-heater EV and EN.
    if (partnerBrand()) {
        h.inCode = QStringLiteral("EV");
        h.outCode = QStringLiteral("EN");
    }
    return h;
}

kv::CoilSchemaInput TFrm_Impressions::coilSchema() const {
    kv::CoilSchemaInput in;
    in.model = m_dm.S.ModeleHR;
    in.scale = kv::coilSchemaScale(m_cat.profile(), in.model);
    in.application = choices.coilApplication;
    in.left = choices.coilLeft;
    in.right = choices.coilRight;
    in.mounting = choices.coilMounting;
    in.coil = choices.coilPicture;
    in.leftPart = choices.leftPicture;
    in.rightPart = choices.rightPicture;
    return in;
}

void TFrm_Impressions::snapshot() {
    const kv::MyConditions& c = m_dm.S.MyConditions;
    m_cond = {c.societe, c.PB, c.devise, c.remise, c.quantite, c.delai, c.paiement, c.commentaires1, c.commentaires2, c.validite};
    m_detail = kv::GridCells(m_cat.S.StringGridDetail, kDetailRows);
    m_ba = kv::GridCells(m_cat.S.StringGridBA, kCoilRows);
    m_irs = kv::irsRows(m_dm, m_cat.profile(), m_dm.S.ModeleHR);
}

void TFrm_Impressions::fail(const QString& key, const QStringList& args) {
    m_doc.onFailure = onFailure;
    m_doc.fail(key, args);
}

void TFrm_Impressions::companyLine() {
    auto c = ctx();
    kv::doc::PrintCompanyLine(c, m_doc.companyLineText(), LigneBloc);
}

void TFrm_Impressions::bottomLines() {
    const double bottom = m_kit->currentPageHeight();
    const double x = std::round(30 * RatioX);
    m_kit->setFont(kv::PdfFont{});
    m_kit->textOut(x, bottom - 100, T(QStringLiteral("txt0437")) + T(QStringLiteral("txt0438")));
    m_kit->textOut(x, bottom - 80, T(QStringLiteral("txt0439")) + T(QStringLiteral("txt0440")));
}

// The page break before a description block: the block's kept lines, its frame and margin.
void TFrm_Impressions::breakForDescription(const QString& choix, int nochoix, const QString& key) {
    if (lines(key) * 8 + Ligne + 24 >= kv::doc::kLigneMax) NouvellePagePDF(choix, nochoix);
}

void TFrm_Impressions::titled(const QString& title, const QString& key, int start) {
    auto c = ctx();
    kv::doc::PrintTitledDescriptionTextPDF(c, title, key, start);
}

// ---------------------------------------------------------------------------------------
// Driver

bool TFrm_Impressions::PrintOffreVTHSPDF(const QString& choix, int nochoix, bool PEB, bool LOT6, bool /*GRAPHLOT6*/) {
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    m_nochoix = nochoix;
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

    // Pass 1: the layout on a counting kit gives the real page total of the headers.
    {
        kv::PdfKit counter(kv::PdfKit::Mode::Count);
        setUp(counter);
        useKit(&counter, true);
        try {
            NbrePage = GetNbrePage(nochoix, PEB, LOT6);
            if (!counter.beginDoc()) throw std::runtime_error(counter.lastError().toStdString());
            layoutDocument(choix, nochoix, PEB);
            counter.endDoc();
        } catch (const std::exception& e) {
            useKit(nullptr, false);
            conversionFailed(e);
            return false;
        }
        NbrePage = counter.pageCount() - (PEB ? 1 : 0); // the certificate page is not counted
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
        layoutDocument(choix, nochoix, PEB);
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

void TFrm_Impressions::layoutDocument(const QString& choix, int nochoix, bool PEB) {
    const bool technical = nochoix == kOffre || nochoix == kFicheTechnique;
    const bool prices = technical || nochoix == kBonCommande;
    NoPage = 0;
    Ligne = LigneBloc = 10;

    if (technical) {
        NoPage = 1;
        Ligne = 10;
        PrintEntetePDF(choix, 10);
        PrintDescriptionPDF(Ligne);
        m_kit->setFont(kv::PdfFont{});
        PrintAlimentationPDF(Ligne);
        const QString fanKey = choices.fan == 0 ? QStringLiteral("ZEK_composite") : QStringLiteral("ZEK_alu");
        if (m_doc.DescriptionExists(fanKey)) breakForDescription(choix, nochoix, fanKey);
        PrintVentiloPDF(Ligne);
        if (m_doc.DescriptionExists(QStringLiteral("CB_LUMERA"))) breakForDescription(choix, nochoix, QStringLiteral("CB_LUMERA"));
        PrintCB4PDF(Ligne, nochoix);
        breakForDescription(choix, nochoix, QStringLiteral("HR_ROT"));
        PrintHRROT2PDF(Ligne);
        if (choices.frost != 0) {
            breakForDescription(choix, nochoix, QStringLiteral("ANTIFREEZEKMStandard"));
            PrintAntigelStandardPDF(Ligne);
        } else {
            breakForDescription(choix, nochoix, QStringLiteral("ANTIFREEZECFDisabled"));
            PrintAntigelDisclaimerPDF(Ligne);
        }
        if (choices.climate == 1) {
            breakForDescription(choix, nochoix, QStringLiteral("COLDCLIMATE"));
            PrintColdClimatePDF(Ligne, choices.climate);
        }
        if (choices.postHeating == 2) {
            breakForDescription(choix, nochoix, QStringLiteral("KWout_LUMERA"));
            PrintKWPDF(QStringLiteral("KWout"), Ligne);
        }
        if (choices.postHeating == 1) {
            breakForDescription(choix, nochoix, QStringLiteral("NV_LUMERA"));
            PrintBatteriePDF(Ligne);
        }
        breakForDescription(choix, nochoix, QStringLiteral("GF_LUMERA"));
        PrintfiltreVTHSPDF(Ligne);
        companyLine();
        if (nochoix == kFicheTechnique) bottomLines();
    }

    if (prices) {
        if (technical) m_kit->newPage();
        NoPage += 1;
        Ligne = 10;
        PrintEntetePDF(choix, 10);
        PrintProductionPDF(Ligne);
        if (!m_dm.S.CodeBarreQC.isEmpty()) PrintBarCodeQCPDF(Ligne);
        const int n = kv::doc::CountCodes(m_detail);
        if (n * 8 + Ligne + 30 >= kv::doc::kLigneMax) NouvellePagePDF(choix, nochoix);
        PrintDetailPrixPDF(Ligne, n);
        const auto& base = kv::AccessoiresBase(m_dm.S);
        const auto& option = kv::AccessoiresOption(m_dm.S);
        const qsizetype len = kv::AccessoiresListe(m_dm.S).size();
        const int b = kv::doc::CountWithQuantity(base, len);
        if (b > 0) {
            if (b * 8 + Ligne + 30 >= kv::doc::kLigneMax) NouvellePagePDF(choix, nochoix);
            PrintOptionsPDF(Ligne, b, QStringLiteral("base"));
        }
        if (Ligne + 48 >= kv::doc::kLigneMax) NouvellePagePDF(choix, nochoix);
        PrintPrixPDF(Ligne);
        const int o = kv::doc::CountWithQuantity(option, len);
        if (o > 0) {
            if (o * 8 + Ligne + 30 >= kv::doc::kLigneMax) NouvellePagePDF(choix, nochoix);
            PrintOptionsPDF(Ligne + 4, o, QStringLiteral("option"));
        }
        if (CheckIRSinOption()) {
            if (Ligne + 80 >= kv::doc::kLigneMax) NouvellePagePDF(choix, nochoix);
            PrintDetailIRS(Ligne);
        }
        companyLine();
        bottomLines();
    }

    if (technical) {
        m_kit->setOrientation(QPageLayout::Landscape);
        m_kit->newPage();
        NoPage += 1;
        PrintPlanPDF(m_doc.DrawingFile(kv::doc::Cell(m_detail, 0, 0) + QStringLiteral(".wmf")));
    }

    if (choices.externalCoil >= 1 && choices.externalCoil <= 3) {
        m_kit->setOrientation(QPageLayout::Portrait);
        m_kit->newPage();
        NoPage += 1;
        Ligne = 10;
        PrintVTHSBAEntetePDF(choix, 10);
        PrintVTHSBASchemaPDF(Ligne);
        PrintVTHSBAProductionPDF(Ligne);
        PrintVTHSBADescriptionPDF(Ligne);
        if (choices.coilPump) {
            breakForDescription(choix, nochoix, QStringLiteral("PompeCondensat"));
            PrintPompeCondensatPDF(Ligne);
        }
        PrintVTHSBAVEXPDF(Ligne);
        PrintVTHSBAMSPDF(Ligne);
        PrintVTHSBADetailPrixPDF(Ligne, kv::doc::CountCodes(m_ba));
        if (nochoix != kFicheTechnique) PrintVTHSBAPrixPDF(Ligne);
        companyLine();
    }

    if (PEB) {
        m_kit->setOrientation(QPageLayout::Portrait);
        m_kit->newPage();
        Ligne = 10;
        // The other languages get the building-product assessment sheet.
        if (m_dm.S.LangueID >= 1 && m_dm.S.LangueID <= 4) PrintCertificatPEBPDF(10);
        else PrintCertificatSundaHusPDF(10);
    }
}

int TFrm_Impressions::GetNbrePage(int nochoix, bool PEB, bool /*LOT6*/) {
    auto desc = [this](const QString& key) { return m_doc.DescriptionLinesToFirstEmpty(key); };
    int v = 0, u = 0;
    if (nochoix == kOffre || nochoix == kFicheTechnique) {
        int p = 8 * desc(QStringLiteral("LUMERAKMVARD")) + 20;
        p += 48;
        if (choices.fan == 0 || choices.fan == 1)
            p += 8 * desc(choices.fan == 0 ? QStringLiteral("ZEK_composite") : QStringLiteral("ZEK_alu")) + 20;
        p += 8 * desc(QStringLiteral("CB_LUMERA")) + 20;
        if (choices.frost == 1) p += 8 * desc(QStringLiteral("KWin_LUMERA")) + 20;
        p += 8 * desc(QStringLiteral("HR_ROT")) + 20;
        p += 8 * desc(QStringLiteral("PompeCondensat")) + 20;
        if (choices.frost != 0) {
            int n = 0;
            if (choices.frost == 1) n = desc(QStringLiteral("ANTIFREEZECFKWin"));
            else if (choices.frost == 2) n = desc(QStringLiteral("ANTIFREEZECFAirflow"));
            else if (choices.frost == 3) n = desc(QStringLiteral("ANTIFREEZECFBypass"));
            p += 8 * n + (choices.frost == 3 ? 36 : 20);
        } else {
            p += 8 * desc(QStringLiteral("ANTIFREEZECFDisabled")) + 20;
        }
        if (choices.climate == 1) p += 8 * desc(QStringLiteral("COLDCLIMATE")) + 20;
        if (choices.postHeating == 2) p += 8 * desc(QStringLiteral("KWout_LUMERA")) + 20;
        if (choices.postHeating == 1) p += 8 * desc(QStringLiteral("NV_LUMERA")) + 20;
        p += 8 * desc(QStringLiteral("GF_LUMERA")) + 20;
        p += 18;
        v = pagesOf(p) + 1;
    }
    if (nochoix == kOffre || nochoix == kFicheTechnique || nochoix == kBonCommande) {
        const int n = kv::doc::CountCodes(m_detail);
        int q = 8 * int(std::ceil(n / 3.0)) + 14;
        if (!m_dm.S.CodeBarreQC.isEmpty()) q += 38;
        q += 8 * n + 24;
        const qsizetype len = kv::AccessoiresListe(m_dm.S).size();
        const int b = kv::doc::CountWithQuantity(kv::AccessoiresBase(m_dm.S), len);
        if (b > 0) q += 8 * b + 24;
        q += 52;
        const int o = kv::doc::CountWithQuantity(kv::AccessoiresOption(m_dm.S), len);
        if (o > 0) q += 8 * o + 24;
        if (CheckIRSinOption()) q += 114;
        u = pagesOf(q);
    }
    int result = v + u + 1;
    if (choices.externalCoil >= 1 && choices.externalCoil <= 3) result += 1;
    if (PEB) result += 1;
    return result;
}

// ---------------------------------------------------------------------------------------
// Page model and the blocks with LUMERA KM VARD's keys and titles

void TFrm_Impressions::PrintEntetePDF(const QString& choix, int start) {
    auto c = ctx();
    kv::doc::PrintEntetePDF(c, headerValues(), choix, start);
}

void TFrm_Impressions::PrintVTHSBAEntetePDF(const QString& choix, int start) {
    // The coil section's model line: its first two price lines, or the first alone when the
    // two together pass 90 characters.
    const QString first = kv::doc::Cell(m_ba, 0, 1), second = kv::doc::Cell(m_ba, 1, 1);
    QString unit = first + QStringLiteral(" / ") + second;
    if (unit.size() > 90) unit = first;
    auto c = ctx();
    kv::doc::PrintEntetePDF(c, headerValues(), choix, start, &unit);
}

void TFrm_Impressions::NouvellePagePDF(const QString& choix, int /*nochoix*/) {
    auto c = ctx();
    kv::doc::NouvellePagePDF(c, m_doc.companyLineText(), [&] { PrintEntetePDF(choix, 10); });
}

void TFrm_Impressions::PrintDescriptionPDF(int start) {
    auto c = ctx();
    kv::doc::PrintDescriptionPDF(c, m_cat.profile().productKey, start);
}

void TFrm_Impressions::PrintAlimentationPDF(int start) {
    auto c = ctx();
    const kv::doc::HeaterCount h = heaters();
    kv::doc::PrintAlimentationPDF(c, kv::doc::ReadAlimKW(m_doc.dm(), m_dm.S.ModeleHR, h.nbreKW, m_cat.S.FANtypeHR), h,
                                  start, QStringLiteral(" :"));
}

void TFrm_Impressions::PrintVentiloPDF(int start) {
    if (choices.fan != 0 && choices.fan != 1) return;
    titled(T(QStringLiteral("txt0480")), choices.fan == 0 ? QStringLiteral("ZEK_composite") : QStringLiteral("ZEK_alu"), start);
}

void TFrm_Impressions::PrintCB4PDF(int start, int /*nochoix*/) {
    titled(T(QStringLiteral("txt0666")) + QStringLiteral(" - ZEK"), QStringLiteral("CB_LUMERA"), start);
}

void TFrm_Impressions::PrintHRROT2PDF(int start) {
    titled(T(QStringLiteral("txt0698")) + QStringLiteral(" - KM"), QStringLiteral("HR_ROT"), start);
}

void TFrm_Impressions::PrintAntigelStandardPDF(int start) {
    titled(T(QStringLiteral("txt0794")), QStringLiteral("ANTIFREEZEKMStandard"), start);
}

void TFrm_Impressions::PrintAntigelDisclaimerPDF(int start) {
    m_kit->setFont(kv::PdfFont{});
    titled(T(QStringLiteral("txt0794")), QStringLiteral("ANTIFREEZECFDisabled"), start);
}

void TFrm_Impressions::PrintColdClimatePDF(int start, int /*MethodeAntigel*/) {
    titled(T(QStringLiteral("txt0821")), QStringLiteral("COLDCLIMATE"), start);
}

void TFrm_Impressions::PrintKWPDF(const QString& MonKW, int start) {
    const bool partner = partnerBrand();
    QString key, title;
    if (MonKW.contains(QLatin1String("KWout"))) {
        key = QStringLiteral("KWout_LUMERA");
        title = T(QStringLiteral("txt0533")) + QStringLiteral(" (") + T(QStringLiteral("txt0532")) +
                (partner ? QStringLiteral(") - EN") : QStringLiteral(") - KWout"));
    } else if (MonKW.contains(QLatin1String("KWin"))) {
        key = QStringLiteral("KWin_LUMERA");
        title = T(QStringLiteral("txt0534")) + QStringLiteral(" (") + T(QStringLiteral("txt0532")) +
                (partner ? QStringLiteral(") - EV") : QStringLiteral(") - KWin"));
    }
    titled(title, key, start);
}

void TFrm_Impressions::PrintBatteriePDF(int start) {
    const bool partner = partnerBrand();
    m_kit->setFont(kv::PdfFont{});
    titled(T(QStringLiteral("txt0533")) + QStringLiteral(" (") + T(QStringLiteral("txt0531")) +
               (partner ? QStringLiteral(") - WN") : QStringLiteral(") - IBA")),
           QStringLiteral("NV_LUMERA"), start);
}

void TFrm_Impressions::PrintfiltreVTHSPDF(int start) { titled(T(QStringLiteral("txt0484")), QStringLiteral("GF_LUMERA"), start); }

void TFrm_Impressions::PrintProductionPDF(int start) {
    auto c = ctx();
    const kv::doc::HeaterCount h = heaters();
    // The second supply at x 250 and no note of the extra supplies.
    kv::doc::PrintProductionPDF(c, m_detail, kv::doc::ReadAlimKW(m_doc.dm(), m_dm.S.ModeleHR, h.nbreKW, m_cat.S.FANtypeHR),
                                h, start, {250, false});
}

void TFrm_Impressions::PrintBarCodeQCPDF(int start) {
    auto c = ctx();
    QString error;
    if (!kv::doc::PrintBarCodeQCPDF(c, m_dm.S.CodeBarreQC, start, &error))
        fail(QStringLiteral("txt9304"), {m_dm.S.CodeBarreQC, error});
}

void TFrm_Impressions::PrintDetailPrixPDF(int start, int nbre) {
    auto c = ctx();
    kv::doc::PrintDetailPrixPDF(c, priceView(), m_detail, start, nbre);
}

void TFrm_Impressions::PrintOptionsPDF(int start, int nbre, const QString& basestatus) {
    auto c = ctx();
    const bool base = basestatus == QLatin1String("base");
    kv::doc::PrintOptionsPDF(c, priceView(), base ? kv::AccessoiresBase(m_dm.S) : kv::AccessoiresOption(m_dm.S),
                             kv::AccessoiresListe(m_dm.S).size(), start, nbre, base);
}

void TFrm_Impressions::PrintPrixPDF(int start) {
    auto c = ctx();
    kv::doc::PrintPrixPDF(c, priceView(), m_cond, start);
}

bool TFrm_Impressions::CheckIRSinOption() {
    return kv::CheckIRSinOption(m_irs, kv::AccessoiresBase(m_dm.S), kv::AccessoiresOption(m_dm.S));
}

void TFrm_Impressions::PrintDetailIRS(int start) {
    auto c = ctx();
    kv::eco::DocPen p(c);
    const int S = start;
    p.PosBloc() = S;
    p.frame(30, S, 450, S + 106);
    p.font(8, true);
    p.text(35, S + 4, T(QStringLiteral("txt0055")) + QStringLiteral(" - IRS"));
    p.font(8);
    p.picture(m_doc.DrawingFile(QStringLiteral("IRS.wmf")), 50, S + 18, 188, S + 101, false);
    p.font(8, false, true);
    const double cols[] = {200, 240, 280, 320, 360, 400};
    const char* heads[] = {"IDcode", "A", "B", "C", "D"};
    for (int i = 0; i < 5; ++i) p.textCenter(cols[i], cols[i + 1], S + 12, QString::fromLatin1(heads[i]));
    p.font(8);
    int y = S + 22;
    for (const kv::IrsRow& r : m_irs) {
        for (const auto* list : {&kv::AccessoiresBase(m_dm.S), &kv::AccessoiresOption(m_dm.S)})
            for (const kv::MyAccessories& a : *list) {
                if (a.id != r.IDSING) continue;
                const QString v[] = {r.IDSING, r.COTEA, r.COTEB, r.COTEC, r.COTED};
                for (int i = 0; i < 5; ++i) p.textCenter(cols[i], cols[i + 1], y, v[i]);
                y += 8;
            }
    }
    p.PosCourante() = p.PosBloc() = S + 110;
}

void TFrm_Impressions::PrintPlanPDF(const QString& planwmf) {
    auto c = ctx();
    kv::doc::PlanValues v;
    const QString pdfSection = m_dm.profile().title + QStringLiteral("\\PDF");
    v.rangeKey = m_cat.profile().titleKey;
    v.jpegQuality = m_dm.settings().readInteger(pdfSection, QStringLiteral("jpgquality"), 75);
    v.jpgDpi = m_dm.settings().readInteger(pdfSection, QStringLiteral("jpgdpi"), 200);
    v.version = m_doc.shortVersion();
    v.date = kv::Clock::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    kv::doc::PrintPlanPDF(c, v, planwmf);
}

void TFrm_Impressions::PrintVTHSBASchemaPDF(int start) {
    auto c = ctx();
    kv::PrintVTHSBASchemaPDF(c, coilSchema(), kv::coilSectionFigures(m_doc.dm(), m_dm.S.ModeleHR), start);
}

void TFrm_Impressions::PrintVTHSBACotesPoidsPDF(int start) {
    auto c = ctx();
    kv::PrintVTHSBACotesPoidsPDF(c, coilSchema(), kv::coilSectionFigures(m_doc.dm(), m_dm.S.ModeleHR), start);
}

float TFrm_Impressions::GetTailleBA(int nodessin1, int nodessin2) {
    return kv::GetTailleBA(m_doc.dm(), m_dm.S.ModeleHR, nodessin1, nodessin2);
}

void TFrm_Impressions::PrintVTHSBAPrixPDF(int start) {
    auto c = ctx();
    kv::doc::PrintHRzBAPrixPDF(c, priceView(), m_cond, m_ba, start);
}

void TFrm_Impressions::PrintCertificatSundaHusPDF(int start) {
    auto c = ctx();
    kv::PrintCertificatSundaHusPDF(c, kv::SundaHusValuesOf(m_doc), start);
}

void TFrm_Impressions::PrintCertificatPEBPDF(int start) {
    auto c = ctx();
    kv::doc::PebValues v;
    // The certificate row of the unit's article code; none: empty texts, "no" and "AC".
    v.row = kv::doc::ReadCertifPEB(m_doc.dm(), QStringLiteral("CODEID"), kv::doc::Cell(m_detail, 0, 0));
    v.logoFile = m_doc.logoPrintFile();
    for (int i = 0; i < 4; ++i) v.address[i] = m_doc.settingUser(QStringLiteral("adresse") + QString::number(i + 1));
    v.unitDescription = kv::doc::Cell(m_detail, 0, 1);
    v.debitLS = m_dm.S.DebitLS;
    v.langue = m_dm.S.LangueID;
    v.date = kv::Clock::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    v.measuredFlowNote = true;
    v.dateTop = 120;
    v.dateBottom = 140;
    kv::doc::PrintCertificatPEBPDF(c, v, start);
    Ligne = start + 460;
}

void TFrm_Impressions::PrintVTHSBAProductionPDF(int start) {
    auto c = ctx();
    kv::eco::DocPen p(c);
    const int S = start;
    p.font(8);
    p.PosBloc() = S;
    const int n = kv::doc::CountCodes(m_ba);
    const int rows = (n + 2) / 3;
    p.frame(30, S, 450, S + 8 * rows + 14);
    p.font(8, true);
    p.text(35, S + 3, T(QStringLiteral("txt0354")));
    p.font(8);
    const double xs[] = {35, 175, 310};
    for (int h = 1; h <= rows; ++h)
        for (int col = 0; col < 3; ++col) {
            const int r = col * rows + h - 1;
            if (r < n && !kv::doc::Cell(m_ba, r, 1).isEmpty()) p.text(xs[col], S + 8 * h + 4, kv::doc::Cell(m_ba, r, 0));
        }
    p.PosCourante() = p.PosBloc() = S + 8 * rows + 18;
}

void TFrm_Impressions::PrintVTHSBADescriptionPDF(int start) {
    auto c = ctx();
    kv::doc::PrintDescriptionPDF(c, QStringLiteral("HR_BAextZEK6"), start);
}

void TFrm_Impressions::PrintPompeCondensatPDF(int start) {
    titled(T(QStringLiteral("txt0874")), QStringLiteral("PompeCondensat"), start);
}

void TFrm_Impressions::PrintVTHSBAVEXPDF(int start) {
    auto c = ctx();
    kv::eco::DocPen p(c);
    if (choices.coilMounting == 1) {
        p.frame(30, start, 450, start + 14);
        p.font(8, true);
        p.text(35, start + 4, T(QStringLiteral("txt0353")) + QStringLiteral(" - VEX"));
        p.font(8);
        p.PosCourante() = start + 18;
    }
    p.PosBloc() = p.PosCourante();
}

void TFrm_Impressions::PrintVTHSBADetailPrixPDF(int start, int nbre) {
    auto c = ctx();
    kv::doc::PrintDetailPrixPDF(c, priceView(), m_ba, start, nbre);
}

} // namespace lumera
