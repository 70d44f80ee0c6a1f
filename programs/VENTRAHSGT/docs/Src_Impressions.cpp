#include "Src_Impressions.h"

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

TFrm_Impressions::TFrm_Impressions(kv::TDM1& dm, HsgtState& st) : m_dm(dm), m_st(st) {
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
    m_wrapWidth = std::trunc(445 * EchelleX) - std::trunc(35 * EchelleX);
    AllBox1.setLibraryPath(DocDm::KalvorFolder(m_dm.programFolder()) + QStringLiteral("Common Files"));
    AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
    AllBox1.setWantShow(true);
}

void TFrm_Impressions::FormClose() {
    if (m_dm.TblDescription1().active()) m_dm.TblDescription1().close();
}

// ---------------------------------------------------------------------------------------
// Helpers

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
    if (m_kit->drawPicture(file, a, b, c, d, whiteTransparent)) return;
    // One message per missing picture and document, from the drawing pass; the page goes on without it.
    if (m_counting || m_reportedPictures.contains(file)) return;
    m_reportedPictures.insert(file);
    m_dm.showTextMessage(QStringLiteral("txt9003"), {QDir::toNativeSeparators(file)});
}

void TFrm_Impressions::fail(const QString& key, const QStringList& args) {
    if (!onFailure) {
        m_dm.showTextMessage(key, args);
        return;
    }
    QString text = T(key);
    if (text.isEmpty()) text = key;
    for (int i = 0; i < args.size(); ++i) text.replace(QStringLiteral("%") + QString::number(i + 1), args[i]);
    onFailure(text);
}

QString TFrm_Impressions::settingUser(const QString& name) { return m_dm.settings().readString(kUser, name, QString()); }

QString TFrm_Impressions::T(const QString& key) {
    auto it = m_texts.find(key);
    if (it != m_texts.end()) return it->second;
    QString t = m_dm.findText(key).value_or(QString());
    // Captions of buttons carry accelerator marks; a document shows the plain text.
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(u'&');
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    m_texts.emplace(key, t);
    return t;
}

QString TFrm_Impressions::DrawingFile(const QString& name) const {
    const QString base = m_dm.programFolder() + QStringLiteral("Drawings/");
    // The pictures of the range and of the documents live in subfolders of Drawings.
    const QStringList folders{base, base + QStringLiteral("VENTRAHSGT/"), base + QStringLiteral("docs/")};
    for (const QString& f : folders) {
        const QString cand = DocDm::pictureFile(f + name);
        if (QFileInfo::exists(cand)) return f + name;
    }
    return base + name;
}

QString TFrm_Impressions::logoPrintFile() {
    const QString custom = m_dm.settings().readString(QStringLiteral("Commun\\Path"), QStringLiteral("logopathPrint"), QString());
    return custom.isEmpty() ? DrawingFile(QStringLiteral("logoPrint.bmp")) : custom;
}

QString TFrm_Impressions::ControlBoxKey() const {
    return IsKnownModel(m_dm.ModeleHR()) ? QStringLiteral("CBHRzZEK5") : QStringLiteral("CBHRzZEK3");
}

bool TFrm_Impressions::DescriptionExists(const QString& key) {
    auto& t = m_dm.TblDescription1();
    try {
        if (!t.active()) t.open();
        t.setIndexName(QStringLiteral("MODEL"));
        return t.findKey({key});
    } catch (const std::exception&) {
        return false;
    }
}

QStringList TFrm_Impressions::DescriptionMemo(const QString& key) {
    auto it = m_memo.find(key);
    if (it != m_memo.end()) return it->second;
    QStringList lines;
    // A key that is not in the table gives no lines (not the text of another row).
    if (DescriptionExists(key)) {
        QString text = m_dm.TblDescription1().asString(QStringLiteral("LANGUE"));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        if (!text.isEmpty()) {
            kv::PdfFont f;
            f.name = QStringLiteral("Arial");
            f.size = 8;
            lines = kv::PdfKit::wrapText(text, m_wrapWidth, f);
        }
    }
    m_memo.emplace(key, lines);
    return lines;
}

QStringList TFrm_Impressions::DescriptionLines(const QString& key) {
    const QStringList memo = DescriptionMemo(key);
    QStringList out;
    for (int i = 0; i < memo.size() && i < NbreLignes; ++i)
        if (!memo[i].trimmed().isEmpty()) out << memo[i];
    return out;
}

int TFrm_Impressions::DescriptionLinesToFirstEmpty(const QString& key) {
    const QStringList memo = DescriptionMemo(key);
    int n = 0;
    for (; n < memo.size() && n < NbreLignes; ++n)
        if (memo[n].trimmed().isEmpty()) break;
    return n;
}

QString TFrm_Impressions::GetBarCode() {
    HsgtDm dm(m_dm.tdm1());
    HsgtConfiguration cfg(dm, m_st);
    cfg.preheatElectric = PreChauffage == 1;
    return hsgt::GetBarCode(cfg.barCodeInputs(cell(m_detail, 0, 0)));
}

QString TFrm_Impressions::cell(const QVector<QStringList>& grid, int row, int col) const {
    if (row < 0 || row >= grid.size()) return QString();
    return grid[row].value(col);
}

int TFrm_Impressions::countCodes(const QVector<QStringList>& grid) const {
    int n = 0;
    for (const QStringList& r : grid)
        if (!r.value(0).isEmpty()) ++n;
    return n;
}

int TFrm_Impressions::countWithQuantity(const QVector<MyAccessories>& list) const {
    const size_t len = std::min(list.size(), m_st.ListeAccessoires.size());
    int n = 0;
    for (size_t i = 0; i < len; ++i)
        if (!list[i].quantite.isEmpty()) ++n;
    return n;
}

QString TFrm_Impressions::formatPrix(double value) const { return kv::floatToStrFixed(value, 8, m_dm.Decimales()); }

double TFrm_Impressions::num(const QString& text) const {
    double v = 0;
    if (!kv::tryStrToFloat(text, v) || !std::isfinite(v)) throw kv::ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

// ---------------------------------------------------------------------------------------
// Driver

void TFrm_Impressions::companyLine(int y) {
    font(6);
    text(30, y,
         settingUser(QStringLiteral("adresse1")) + QStringLiteral("  ") + settingUser(QStringLiteral("adresse2")) +
             QStringLiteral("  ") + settingUser(QStringLiteral("adresse3")) + QStringLiteral("  ") +
             settingUser(QStringLiteral("adresse4")) + QStringLiteral("  Tel.") + settingUser(QStringLiteral("tel")) +
             QStringLiteral("  Fax.") + settingUser(QStringLiteral("fax")) + QStringLiteral("  ") +
             settingUser(QStringLiteral("email")));
}

void TFrm_Impressions::NouvellePagePDF(const QString& choix, int /*nochoix*/) {
    companyLine(PosCourante);
    m_kit->newPage();
    NoPage += 1;
    PosCourante = 10;
    PrintEntetePDF(choix, 10);
    font(8);
}

void TFrm_Impressions::breakTest(const QString& choix, int nochoix, int space) {
    if (PosCourante + space >= BasPage) NouvellePagePDF(choix, nochoix);
}

bool TFrm_Impressions::PrintOffreHRzPDF(const QString& choix, int nochoix, bool PEB, bool LOT6, bool GRAPHLOT6) {
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    m_nochoix = nochoix;
    snapshot();
    m_memo.clear();
    m_texts.clear();
    m_reportedPictures.clear();
    CoeffDebit = m_dm.DebitLS() ? 3.6f : 1.0f;
    WaitCursor cursor;

    const QString pdfSection = m_dm.title() + QStringLiteral("\\PDF");
    const int quality = m_dm.settings().readInteger(pdfSection, QStringLiteral("jpgquality"), 75);
    const int dpi = m_dm.settings().readInteger(pdfSection, QStringLiteral("jpgdpi"), 200);

    auto setUp = [&](kv::PdfKit& kit) {
        kit.setOrientation(QPageLayout::Portrait);
        kit.setJpegQuality(quality);
        kit.setPictureResolution(dpi);
        kit.setSmartStretch(false);
        kit.setTitle(choix);
        EchelleX = float(kit.pageWidth() / 467.6);
        EchelleY = float(kit.pageHeight() / 674.4);
        m_wrapWidth = std::trunc(445 * EchelleX) - std::trunc(35 * EchelleX);
    };
    auto conversionFailed = [&](const std::exception& e) {
        fail(QStringLiteral("txt9300"), {QString::fromUtf8(e.what())});
    };

    // Pass 1: the layout on a counting kit gives the page total.
    {
        kv::PdfKit counter(kv::PdfKit::Mode::Count);
        setUp(counter);
        m_kit = &counter;
        m_counting = true;
        NbrePages = GetNbrePage(nochoix, PEB, LOT6) + (nochoix == kBonCommande ? 0 : 1);
        try {
            if (!counter.beginDoc()) throw std::runtime_error(counter.lastError().toStdString());
            layoutDocument(choix, nochoix, PEB, LOT6, GRAPHLOT6);
            counter.endDoc();
        } catch (const std::exception& e) {
            m_kit = nullptr;
            m_counting = false;
            conversionFailed(e);
            return false;
        }
        NbrePages = counter.pageCount();
        m_counting = false;
    }

    // Pass 2: the document itself.
    setUp(AllBox1);
    m_kit = &AllBox1;
    const QString target = AllBox1.channel() == kv::PdfKit::Channel::Pdf ? AllBox1.fileName() : AllBox1.printerName();
    if (!AllBox1.beginDoc()) {
        fail(QStringLiteral("txt9301"), {QDir::toNativeSeparators(target), AllBox1.lastError()});
        m_kit = nullptr;
        return false;
    }
    try {
        layoutDocument(choix, nochoix, PEB, LOT6, GRAPHLOT6);
    } catch (const std::exception& e) {
        AllBox1.abort();
        m_kit = nullptr;
        conversionFailed(e);
        return false;
    }
    m_kit = nullptr;
    if (!AllBox1.endDoc()) {
        fail(QStringLiteral("txt9301"), {QDir::toNativeSeparators(target), AllBox1.lastError()});
        return false;
    }
    return true;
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
        breakTest(choix, nochoix, 12);
        PrintAUVKHRzPDF(PosCourante);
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
        breakTest(choix, nochoix, 80);
        PrintDetailIRS(PosCourante);
    }
    companyLine(PosBloc);
    const double bottom = m_kit->currentPageHeight();
    m_kit->textOut(X(30), bottom - 100, T(QStringLiteral("txt0437")) + T(QStringLiteral("txt0438")));
    m_kit->textOut(X(30), bottom - 80, T(QStringLiteral("txt0439")) + T(QStringLiteral("txt0440")));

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
    const int S = start;
    PosBloc = S;
    picture(logoPrintFile(), 30, S + 1, 162, S + 30, true);

    font(6);
    QString version, built;
    try {
        version = m_dm.ApplicationVersion(QStringLiteral("Short"));
    } catch (const std::exception&) {
    }
    try {
        built = m_dm.GetApplicationDateTime(QStringLiteral("Modified"), QCoreApplication::applicationFilePath())
                    .toString(QStringLiteral("d/MM/yyyy"));
    } catch (const std::exception&) {
    }
    m_kit->textOut(std::round(180 * EchelleX), std::round((S + 22) * EchelleY),
                   QStringLiteral("Version ") + version + QStringLiteral(" - ") + built);

    picture(DrawingFile(QStringLiteral("logoZEK.bmp")), 390, S + 1, 450, S + 28, true, true);

    font(12, true);
    m_kit->textRect(X(85), Y(S + 2), X(385), Y(S + 3), choix + QStringLiteral(" ") + T(QStringLiteral("txt0855")),
                    kv::HAlign::Right, kv::VAlign::Top);

    const int B = S + 30;
    PosCourante = PosBloc = B;
    frame(30, B, 450, B + 38);
    font(8);
    auto& set = m_dm.settings();
    auto offre = [&](const char* name) {
        return set.readString(QStringLiteral("Commun\\LastOffre"), QString::fromLatin1(name), QString());
    };
    QString societeLabel = T(QStringLiteral("txt0004"));
    societeLabel.remove(u'&');
    text(35, B + 4, societeLabel + QStringLiteral(" :"));
    text(35, B + 12, T(QStringLiteral("txt0068")) + QStringLiteral(" :"));
    text(35, B + 20, T(QStringLiteral("txt0069")) + QStringLiteral(" :"));
    text(35, B + 28, T(QStringLiteral("txt0070")) + QStringLiteral(" :"));
    const bool crm = set.readInteger(QStringLiteral("CrmSQL"), QStringLiteral("LinkedWithCRMKVG"), 0) != 0;
    QString contact;
    if (crm) {
        contact = (offre("PrenomContact").isEmpty() ? offre("SexeContact") : offre("PrenomContact")) + QStringLiteral(" ") +
                  offre("NomContact");
    } else {
        contact = offre("NomContact");
    }
    text(100, B + 4, offre("societe"));
    text(100, B + 12, contact);
    text(100, B + 20, offre("concerne"));
    text(100, B + 28, offre("references"));
    if (crm) {
        text(200, B + 4, QStringLiteral("Fax :"));
        text(220, B + 4, offre("FaxContact"));
        text(200, B + 12, QStringLiteral("Tel :"));
        text(220, B + 12, offre("TelContact"));
    }
    text(300, B + 4, T(QStringLiteral("txt0080")) + QStringLiteral(" :"));
    text(300, B + 12, T(QStringLiteral("txt0081")) + QStringLiteral(" :"));
    text(300, B + 28, T(QStringLiteral("txt0187")) + QStringLiteral(" :"));
    text(350, B + 4, kv::Clock::now().date().toString(QStringLiteral("dd/MM/yyyy")));
    text(350, B + 12, settingUser(QStringLiteral("username")));
    text(350, B + 28, QString::number(NoPage) + QStringLiteral(" / ") + QString::number(NbrePages));

    const int U = B + 42;
    PosCourante = PosBloc = U;
    frame(30, U, 450, U + 14);
    text(35, U + 4, T(QStringLiteral("txt0018")) + QStringLiteral(" :"));
    font(8, true);
    text(100, U + 4,
         unitText ? *unitText
                  : cell(m_detail, 0, 1) + QStringLiteral(" (") + T(QStringLiteral("txt0023")) + QStringLiteral(": ") +
                        m_st.PoidsUnite + QStringLiteral(" kg)"));
    font(8);
    PosCourante = PosBloc = U + 18;
}

// ---------------------------------------------------------------------------------------
// Hooks of the coil and Ecodesign sections: nothing is drawn and no page is started yet.

kv::eco::DocContext TFrm_Impressions::SectionContext(const QString& choix, int nochoix) {
    kv::eco::DocContext ctx;
    ctx.kit = m_kit;
    ctx.echelleX = EchelleX;
    ctx.echelleY = EchelleY;
    ctx.posCourante = &PosCourante;
    ctx.posBloc = &PosBloc;
    ctx.noPage = &NoPage;
    ctx.text = [this](const QString& key) { return T(key); };
    ctx.picture = [this](const QString& f, double x1, double y1, double x2, double y2, bool white) {
        picture(f, x1, y1, x2, y2, white);
    };
    ctx.descriptionLines = [this](const QString& key) { return DescriptionLines(key); };
    ctx.newPage = [this, choix, nochoix] { NouvellePagePDF(choix, nochoix); };
    ctx.companyLine = [this](int y) { companyLine(y); };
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
