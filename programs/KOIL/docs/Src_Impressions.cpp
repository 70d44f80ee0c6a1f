#include "Src_Impressions.h"

#include <CoilCall.h>
#include <KvNumber.h>
#include <KvPicture.h>
#include <KvSys.h>
#include <OffreCsv.h>
#include <Src_DM1.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cmath>

namespace koil {

namespace {
const QString kUser = QStringLiteral("Commun\\User");

// Restores the cursor however the job ends.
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

// The description memo of the form: 695 pixels wide, Arial 11 pixels (96 pixels an inch).
kv::PdfFont memoFont()
{
    kv::PdfFont f;
    f.name = QStringLiteral("Arial");
    f.size = 11 * 72.0 / 96.0;
    return f;
}
constexpr double kMemoWidth = 695 * 254.0 / 96.0; // tenths of a millimetre
} // namespace

TFrm_Impressions::TFrm_Impressions(kv::TDM1& dm) : m_dm(dm), m_doc(dm, {QStringLiteral("docs/")})
{
    FormCreate();
}

TFrm_Impressions::~TFrm_Impressions() { FormClose(); }

void TFrm_Impressions::FormCreate()
{
    CoeffDebit = m_dm.settings().readBool(kUser, QStringLiteral("DebitL/S"), false) ? 3.6 : 1.0;
    AllBox1.setLibraryPath(kv::doc::DocDm::KalvorFolder(m_dm.programFolder()) + QStringLiteral("Common Files"));
    AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
    AllBox1.setWantShow(true);
    m_doc.setDescriptionWrap(kMemoWidth, memoFont());
    try {
        auto& t = *m_dm.TblDescription1;
        if (!t.active()) t.open();
        t.setIndexName(QStringLiteral("MODEL"));
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
}

void TFrm_Impressions::FormClose()
{
    if (m_dm.TblDescription1 && m_dm.TblDescription1->active()) m_dm.TblDescription1->close();
}

void TFrm_Impressions::fail(const QString& key, const QStringList& args)
{
    m_doc.onFailure = onFailure;
    m_doc.fail(key, args);
}

QString TFrm_Impressions::PlanFile() const
{
    const kv::CalculatedCoil& c = m_dm.state().Coil.calculated;
    if (c.special || c.codeId.isEmpty()) return QString();
    return m_doc.DrawingFile(c.codeId + QStringLiteral(".wmf"));
}

QString TFrm_Impressions::Designation() const
{
    const kv::CoilFormState& s = m_dm.state().Coil;
    if (s.calculated.special) return s.code;
    return s.calculated.type + QStringLiteral(" - (Codeid: ") + s.calculated.codeId + QStringLiteral(")");
}

bool TFrm_Impressions::drawingReadable(const QString& file)
{
    if (file.isEmpty() || kv::KvPicture::resolve(file).isEmpty()) return false;
    kv::KvPicture pic;
    QString error;
    if (pic.load(file, &error)) return true;
    m_dm.showTextMessage(QStringLiteral("txt9003"), {QDir::toNativeSeparators(kv::KvPicture::resolve(file))});
    return false;
}

// ---------------------------------------------------------------------------------------
// Driver

bool TFrm_Impressions::PrintOffrePDF(const QString& choix, int nochoix)
{
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    // The record of the last good calculation is what the document shows; without one there is
    // nothing to print.
    if (!m_dm.state().Coil.calculated.valid) {
        fail(QStringLiteral("txt9510"), {});
        return false;
    }
    m_doc.beginJob();
    m_cond = kv::doc::DocDm(m_dm).conditions();
    CoeffDebit = m_dm.settings().readBool(kUser, QStringLiteral("DebitL/S"), false) ? 3.6 : 1.0;
    // An unreadable drawing is told before the job starts and gives no drawing page.
    const QString plan = PlanFile();
    const bool withPlan = drawingReadable(plan);
    WaitCursor cursor;

    // A layout that met a damaged database writes nothing (the data module has said which).
    const kv::DamageWatch damage(m_dm);
    AllBox1.setOrientation(QPageLayout::Portrait);
    AllBox1.setSmartStretch(false);
    AllBox1.setTitle(choix);
    m_doc.setKit(&AllBox1, false);
    const QString target = AllBox1.channel() == kv::PdfKit::Channel::Pdf ? AllBox1.fileName() : AllBox1.printerName();
    if (!AllBox1.beginDoc()) {
        m_doc.setKit(nullptr, false);
        fail(QStringLiteral("txt9301"), {QDir::toNativeSeparators(target), AllBox1.lastError()});
        return false;
    }
    try {
        layoutDocument(choix, nochoix);
        if (withPlan) {
            AllBox1.setOrientation(QPageLayout::Landscape);
            AllBox1.newPage();
            ++NoPage;
            PrintPlanPDF(plan);
        }
    } catch (const std::exception& e) {
        AllBox1.abort();
        m_doc.setKit(nullptr, false);
        if (!damage.met()) fail(QStringLiteral("txt9300"), {QString::fromUtf8(e.what())});
        return false;
    }
    m_doc.setKit(nullptr, false);
    if (damage.met()) {
        AllBox1.abort();
        return false;
    }
    if (!AllBox1.endDoc()) {
        fail(QStringLiteral("txt9301"), {QDir::toNativeSeparators(target), AllBox1.lastError()});
        return false;
    }
    return true;
}

void TFrm_Impressions::layoutDocument(const QString& choix, int nochoix)
{
    NoPage = 1;
    PosCourante = 10;
    PrintEntetePDF(choix, nochoix);
    PrintDescriptionPDF(PosCourante, nochoix);
    PrintBatteriePDF(PosCourante);
    if (nochoix == kOffre) PrintPrixPDF(PosCourante);
    kv::eco::DocContext ctx = blockContext();
    kv::doc::PrintCompanyLine(ctx, m_doc.companyLineText(), PosCourante);
    kv::doc::PrintDisclaimerLines(ctx, std::nearbyint(30 * m_doc.echelleX));
}

// ---------------------------------------------------------------------------------------
// Blocks

void TFrm_Impressions::PrintEntetePDF(const QString& choix, int /*nochoix*/)
{
    kv::doc::HeaderValues h;
    kv::doc::ReadHeaderSettings(m_doc, h);
    h.logoFile = m_doc.logoPrintFile();
    h.versionLine = m_doc.versionLine();
    h.rangeKey = QStringLiteral("txt0657");
    h.nbrePages = 1;
    h.logoRight = 170;
    h.titleLeft = 250;
    h.titleRight = 450;
    h.companyKey = QStringLiteral("txt0067");
    h.referenceKey = QStringLiteral("txt0186");
    h.customerHeight = 36;
    h.unitTop = 38;
    h.lineHeight = 12;
    h.lineTextDy = 3;
    h.frameGap = 2;
    static const char* const duty[] = {"txt0149", "txt0150", "txt0151", "txt0152"};
    const int item = m_dm.state().Coil.calculated.duty;
    h.extraLines = {{QStringLiteral("txt0148"), item >= 0 && item < 4 ? m_doc.T(QString::fromLatin1(duty[item])) : QString()}};
    const QString designation = Designation();
    kv::eco::DocContext ctx = blockContext();
    kv::doc::PrintEntetePDF(ctx, h, choix, 10, &designation);
}

void TFrm_Impressions::PrintDescriptionPDF(int start, int /*nochoix*/)
{
    kv::eco::DocContext ctx = blockContext();
    kv::doc::PrintDescriptionPDF(ctx, QStringLiteral("KOIL"), start);
}

void TFrm_Impressions::PrintBatteriePDF(int start)
{
    CoilBlockValues v;
    v.coil = &m_dm.state().Coil;
    v.debitLS = m_dm.state().DebitLS;
    v.coeffDebit = CoeffDebit;
    v.tubes = kv::SixTubeItems();
    kv::eco::DocContext ctx = blockContext();
    koil::PrintBatteriePDF(ctx, v, start);
}

void TFrm_Impressions::PrintPrixPDF(int start)
{
    kv::doc::PriceView v;
    v.validityLeft = true;
    v.comment1Bottom = 38;
    v.comment2Bottom = 46;
    v.endGap = 2;
    v.showPrixBrut = m_dm.state().ShowPrixBrut;
    v.coeffRemise = m_dm.state().CoeffRemise;
    v.decimales = m_dm.state().Decimales;
    v.devise = m_dm.state().Devise;
    kv::doc::DocConditions c = m_cond;
    c.devise = m_dm.state().Devise; // the currency of the price settings
    kv::eco::DocContext ctx = blockContext();
    kv::doc::PrintPrixPDF(ctx, v, c, start);
}

void TFrm_Impressions::PrintPlanPDF(const QString& planwmf)
{
    const QString pdf = m_dm.profile().title + QStringLiteral("\\PDF");
    kv::doc::PlanValues v;
    v.rangeKey = QStringLiteral("txt0657");
    v.jpegQuality = m_dm.settings().readInteger(pdf, QStringLiteral("jpgquality"), 75);
    v.jpgDpi = m_dm.settings().readInteger(pdf, QStringLiteral("jpgdpi"), 200);
    v.footerX = 110;
    v.version = m_doc.shortVersion();
    v.date = kv::Clock::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    kv::eco::DocContext ctx = blockContext();
    kv::doc::PrintPlanPDF(ctx, v, planwmf);
}

// ---------------------------------------------------------------------------------------
// CSV

bool TFrm_Impressions::ExportOffreCSV(const QString& FileNamePath)
{
    const kv::CalculatedCoil& c = m_dm.state().Coil.calculated;
    kv::OffreCsvError e;
    if (!c.valid || c.special) {
        // No list for a special coil; lists of an earlier quotation of that name would be
        // imported with the new PDF.
        if (kv::OffreCsvLists::removeLists(FileNamePath, e)) return true;
        fail(e.key, e.args);
        return false;
    }
    kv::OffreCsvLists lists([this](const QString& code) { return m_dm.IdM3forCSV(code); });
    lists.addBase(c.codeId, c.type, QStringLiteral("0"));
    if (lists.write(FileNamePath, e)) return true;
    fail(e.key, e.args);
    return false;
}

} // namespace koil
