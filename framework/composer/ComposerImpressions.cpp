/*
 * Runs a composer document as one job and supplies the blocks that a derived class arranges in
 * layoutDocument. PrintOffrePDF lays the document out twice through the same code: first on a
 * counting kit to learn the page total, then on AllBox1. The blocks share the position through
 * PosCourante, PosBloc and NoPage, and reach the current kit through m_doc, which useKit attaches
 * before a pass and detaches after it. Blocks of variable height call breakIf before they draw,
 * which may open a new page with its header. The two free functions at the end adapt a quotation
 * form's request to this class and hand back the failure text.
 */
#include "ComposerImpressions.h"

#include "ComposerRules.h"

#include <DmRecords.h>
#include <KvNumber.h>
#include <Src_DM1.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>

#include <cmath>
#include <stdexcept>

namespace kv::composer {

namespace {
const QString kUser = QStringLiteral("Commun\\User");

// The cursor is changed only under a QGuiApplication, since a console or test run has none to
// change. Qt stacks override cursors, so `on` makes sure that one is popped only if one was
// pushed, on every way out of the job.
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

// The description memo: 695 pixels wide in Arial 8.
PdfFont memoFont() {
    PdfFont f;
    f.name = QStringLiteral("Arial");
    f.size = 8;
    return f;
}
constexpr double kMemoWidth = 695 * 254.0 / 96.0; // tenths of a millimetre

// Tests for an empty text only, so a quantity typed as "0" still counts as a row.
int withQuantity(const QVector<MyAccessories>& list) {
    int c = 0;
    for (const MyAccessories& a : list) c += !a.quantite.isEmpty();
    return c;
}
} // namespace

// m_names is declared before m_doc, so the folders are read from the member already filled and not
// from the moved-from parameter; keep that order of declaration. A description table that cannot
// be opened is reported and does not stop the construction.
ComposerImpressions::ComposerImpressions(TDM1& dm, ComposerDocNames names)
    : m_dm(dm), S(ComposerOf(dm).S), m_names(std::move(names)), m_doc(dm, m_names.drawingFolders) {
    // 1 l/s is 3.6 m³/h, so 360 m³/h divided by 3.6 shows as 100 l/s. The setting is read once
    // here; a later change needs a new object.
    AirflowDivisor = m_dm.settings().readBool(kUser, QStringLiteral("DebitL/S"), false) ? 3.6 : 1.0;
    AllBox1.setLibraryPath(doc::DocDm::KalvorFolder(m_dm.programFolder()) + QStringLiteral("Common Files"));
    AllBox1.setChannel(PdfKit::Channel::Pdf);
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

ComposerImpressions::~ComposerImpressions() {
    if (m_dm.TblDescription1 && m_dm.TblDescription1->active()) m_dm.TblDescription1->close();
}

// The handler is copied at the moment of failure, so a caller may set or replace onFailure at any
// time after construction.
void ComposerImpressions::fail(const QString& key, const QStringList& args) {
    m_doc.onFailure = onFailure;
    m_doc.fail(key, args);
}

QString ComposerImpressions::designation() {
    return UnitDesignation(S, m_dm.S.ModeleHR, m_names.replaced, m_doc.T(m_names.rangeKey), m_dm.S.DebitLS);
}

// A null kit detaches the session, which must happen before a local kit is destroyed. The
// landscape scales are written after setKit and only for the plan; a page 1348.8 wide gives
// echelleX = 2, so layout unit 100 falls at 200.
void ComposerImpressions::useKit(PdfKit* kit, bool counting, bool landscape) {
    m_doc.setKit(kit, counting);
    if (kit && landscape) {
        // The plan page's layout: 674.4 across and 467.6 down the landscape page.
        m_doc.echelleX = kit->pageWidth() / 674.4;
        m_doc.echelleY = kit->pageHeight() / 467.6;
    }
}

// Returns true only when the channel's document was closed without error. layoutDocument runs once
// per pass and this method does not reset PosCourante, PosBloc or NoPage between them, so the
// layout must set its own starting values. Both passes must also break pages alike, or the total
// printed would not match the pages.
bool ComposerImpressions::PrintOffrePDF(const QString& choix, int nochoix, bool LOT6) {
    // A layout that met a damaged database writes nothing (the data module has said which).
    const DamageWatch damage(m_dm);
    // The language comes first because the header settings, version line and block texts are
    // fetched after it.
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    m_doc.beginJob();
    WaitCursor cursor;
    doc::ReadHeaderSettings(m_doc, m_header);
    m_header.logoFile = m_doc.logoPrintFile();
    m_header.versionLine = m_doc.versionLine();
    m_header.rangeKey = m_names.rangeKey;
    SetComposerHeaderLayout(m_header);
    // Called after the common layout is set, so that whatever the derived class changes wins.
    jobHeader(m_header);
    const bool landscape = nochoix == kPlan;
    // Shared by both kits: a different orientation or stretch in the counting pass could move the
    // breaks and give another page total.
    auto setUp = [&](PdfKit& kit) {
        kit.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        kit.setSmartStretch(false);
        kit.setTitle(choix);
    };
    {
        PdfKit counter(PdfKit::Mode::Count);
        setUp(counter);
        useKit(&counter, true, landscape);
        try {
            // A placeholder while counting; the real total is known only once this pass has ended.
            NbrePages = 1;
            if (!counter.beginDoc()) throw std::runtime_error(counter.lastError().toStdString());
            layoutDocument(choix, nochoix, LOT6);
            counter.endDoc();
        } catch (const std::exception& e) {
            useKit(nullptr, false, false);
            // When the damage watch has tripped, the data module has already told the user, so a
            // second message is held back.
            if (!damage.met()) fail(QStringLiteral("txt9300"), {QString::fromUtf8(e.what())});
            return false;
        }
        NbrePages = counter.pageCount();
        useKit(nullptr, false, false);
        // Damage does not have to throw: a layout can run to its end on incomplete data. Stopping
        // here means the output channel is never opened.
        if (damage.met()) return false;
    }
    setUp(AllBox1);
    useKit(&AllBox1, false, landscape);
    // Kept from before the document starts, because the failure messages of both beginDoc and
    // endDoc name it.
    const QString target = AllBox1.channel() == PdfKit::Channel::Pdf ? AllBox1.fileName() : AllBox1.printerName();
    if (!AllBox1.beginDoc()) {
        useKit(nullptr, false, false);
        fail(QStringLiteral("txt9301"), {QDir::toNativeSeparators(target), AllBox1.lastError()});
        return false;
    }
    try {
        layoutDocument(choix, nochoix, LOT6);
    } catch (const std::exception& e) {
        AllBox1.abort();
        useKit(nullptr, false, false);
        if (!damage.met()) fail(QStringLiteral("txt9300"), {QString::fromUtf8(e.what())});
        return false;
    }
    useKit(nullptr, false, false);
    // The same test after drawing, for damage met only in the second pass; abort drops the
    // document in place of endDoc.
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

void ComposerImpressions::header(const QString& choix) {
    ComposerPageValues v;
    v.header = m_header;
    v.designation = designation();
    const QString arrow = ArrowName(S);
    if (!arrow.isEmpty()) v.arrowFile = m_doc.DrawingFile(arrow);
    const QString pdf = m_dm.profile().title + QStringLiteral("\\PDF");
    v.jpegQuality = m_dm.settings().readInteger(pdf, QStringLiteral("jpgquality"), 75);
    v.jpgDpi = m_dm.settings().readInteger(pdf, QStringLiteral("jpgdpi"), 200);
    eco::DocContext c = ctx();
    PrintComposerHeader(c, S, v, choix, 10);
}

// Call it before drawing, with the full height the block will take from PosCourante. A block that
// fits leaves the position alone; otherwise the company line text goes to the page change and the
// header is drawn again on the new page.
void ComposerImpressions::breakIf(const QString& choix, int height) {
    eco::DocContext c = ctx();
    if (!doc::BreakNeeded(c, height)) return;
    doc::NouvellePagePDF(c, m_doc.companyLineText(), [&] { header(choix); });
}

// An unconditional break, for layouts that start a section on its own page. The position is reset
// before the header is drawn, and no company line is drawn here, so a layout that wants one calls
// companyLine first.
void ComposerImpressions::nextPage(const QString& choix) {
    m_doc.kit()->newPage();
    ++NoPage;
    PosCourante = PosBloc = 10;
    header(choix);
}

doc::PriceView ComposerImpressions::priceView() const {
    doc::PriceView v;
    v.validityLeft = true;
    v.comment1Bottom = 38;
    v.comment2Bottom = 46;
    v.endGap = 2;
    v.ficheEndGap = 2;
    v.codeHeadingKey = QStringLiteral("txt0312");
    v.listFrame = 28;
    v.listAdvance = 30;
    v.showPrixAvecDetail = m_dm.S.ShowPrixAvecDetail;
    v.showPrixBrut = m_dm.S.ShowPrixBrut;
    v.ficheTechnique = m_dm.S.ChoixFicheTechnique;
    v.coeffRemise = m_dm.S.CoeffRemise;
    v.decimales = m_dm.S.Decimales;
    v.devise = m_dm.S.Devise;
    return v;
}

void ComposerImpressions::descriptionBlock() {
    eco::DocContext c = ctx();
    doc::PrintDescriptionPDF(c, m_names.descriptionKey, PosCourante);
    // Puts the font back to size 8 for the blocks that follow the description.
    eco::DocPen(c).font(8);
}

void ComposerImpressions::productionBlock(const QString& choix) {
    breakIf(choix, ProductionHeight(S));
    eco::DocContext c = ctx();
    PrintProductionPDF(c, S, PosCourante);
}

QVector<QStringList> ComposerImpressions::priceGrid() {
    const int lines = std::min(S.NbLignes, kMaxLignes);
    int n = 0;
    for (int j = 1; j <= lines; ++j) n += !S.Lignes[size_t(j)].libelle.isEmpty();
    if (n == 0) return {};
    // Code, designation, the line's amount (without the discount, which the block applies).
    const PriceSettings ps{m_dm.S.Devise, m_dm.S.Taux, m_dm.S.Coeff, m_dm.S.CoeffNet, m_dm.S.Markup, m_dm.S.Decimales};
    // Each line's text as the composer's grid and the CSV lists give it.
    const QString model = LineDisplayName(m_dm.S.ModeleHR, m_names.replaced, m_doc.T(m_names.rangeKey));
    // The amounts as the composer's grid shows them (rounded to the currency's decimals), so
    // that the total is the grid's.
    auto amount = [&](const MyPrix& l) { return composer::LineAmount(doc::DocNum(l.prix), ps); };
    QVector<QStringList> grid;
    for (int j = 1; j <= n; ++j) {
        const MyPrix& l = S.Lignes[size_t(j)];
        // With PE50 set the code is printed between asterisks: 1234 becomes *1234*.
        const QString code = S.PE50 ? QStringLiteral("*") + l.codeid + QStringLiteral("*") : l.codeid;
        grid.push_back({code, LineText(model, l.libelle), l.prix.isEmpty() ? QStringLiteral("0") : floatToStr(amount(l)),
                        m_dm.S.Devise});
    }
    double total = 0;
    // The total runs over all lines in range that have a price, whether or not they have a label.
    for (int j = 1; j <= lines; ++j)
        if (!S.Lignes[size_t(j)].prix.isEmpty()) total += amount(S.Lignes[size_t(j)]);
    grid.push_back({QString(), QString(), floatToStr(total), m_dm.S.Devise});
    return grid;
}

void ComposerImpressions::priceDetailBlock(const QString& choix) {
    const QVector<QStringList> grid = priceGrid();
    // The total row is not a price line. An empty grid gives -1, which the next test also catches.
    const int n = int(grid.size()) - 1;
    if (n <= 0) return;
    // 30 units for the frame and headings, as in listAdvance, plus 8 per row: three lines need 54.
    breakIf(choix, 30 + 8 * n);
    eco::DocContext c = ctx();
    doc::PrintDetailPrixPDF(c, priceView(), grid, PosCourante, n);
}

void ComposerImpressions::accessoriesBlock(const QString& choix, bool base, int gap) {
    const QVector<MyAccessories>& list = base ? AccessoiresBase(m_dm.S) : AccessoiresOption(m_dm.S);
    const int n = withQuantity(list);
    if (n == 0) return;
    // Only rows with a quantity take up height, while the whole list is passed on with its size.
    // With a gap of 10 and two such rows the block asks for 56 units.
    breakIf(choix, gap + 30 + 8 * n);
    eco::DocContext c = ctx();
    doc::PrintOptionsPDF(c, priceView(), list, list.size(), PosCourante + gap, n, base);
}

void ComposerImpressions::priceBlock(const QString& choix) {
    breakIf(choix, 48);
    doc::DocConditions cond = doc::DocDm(m_dm).conditions();
    // The quotation's own currency replaces the one in the general conditions.
    cond.devise = m_dm.S.Devise;
    eco::DocContext c = ctx();
    const QVector<MyAccessories>& base = AccessoiresBase(m_dm.S);
    doc::PrintPrixPDF(c, priceView(), cond, PosCourante, doc::QuotedLines(priceGrid(), base, base.size()));
}

void ComposerImpressions::companyLine() {
    eco::DocContext c = ctx();
    doc::PrintCompanyLine(c, m_doc.companyLineText(), PosBloc);
}

void ComposerImpressions::conditionsLines() {
    eco::DocContext c = ctx();
    doc::PrintDisclaimerLines(c, std::nearbyint(30 * m_doc.echelleX));
}

void ComposerImpressions::planPage() {
    PlanPageValues v;
    v.header = m_header;
    v.designation = designation();
    const QString arrow = ArrowName(S);
    if (!arrow.isEmpty()) v.arrowFile = m_doc.DrawingFile(arrow);
    v.msPicture = m_doc.DrawingFile(QStringLiteral("ms.wmf"));
    v.msbPicture = m_doc.DrawingFile(QStringLiteral("msb.wmf"));
    const QString pdf = m_dm.profile().title + QStringLiteral("\\PDF");
    v.jpegQuality = m_dm.settings().readInteger(pdf, QStringLiteral("jpgquality"), 75);
    v.jpgDpi = m_dm.settings().readInteger(pdf, QStringLiteral("jpgdpi"), 200);
    eco::DocContext c = ctx();
    PrintComposerPlanPage(c, S, v);
}

bool ComposerImpressions::ExportOffreCSV(const QString& FileNamePath) {
    const QString model = LineDisplayName(m_dm.S.ModeleHR, m_names.replaced, m_doc.T(m_names.rangeKey));
    const OffreCsvLists lists =
        ComposerCsvLists(S, model, AccessoiresBase(m_dm.S), AccessoiresOption(m_dm.S), AccessoiresListe(m_dm.S).size(),
                         [this](const QString& code) { return m_dm.IdM3forCSV(code); });
    OffreCsvError e;
    if (lists.write(FileNamePath, e)) return true;
    fail(e.key, e.args);
    return false;
}

bool PrintComposerDocument(ComposerImpressions& f, const quotation::DocumentJob& job, QString& error) {
    QString failure;
    f.onFailure = [&](const QString& t) {
        // Keeps the first message, which is nearest to the cause; later ones are dropped.
        if (failure.isEmpty()) failure = t;
    };
    if (job.channel == quotation::DocumentJob::Channel::Pdf) {
        f.AllBox1.setChannel(PdfKit::Channel::Pdf);
        f.AllBox1.setFileName(job.fileName);
        f.AllBox1.setWantShow(job.wantShow);
    } else {
        f.AllBox1.setChannel(PdfKit::Channel::Printer);
        f.AllBox1.setPrinterName(job.printerName);
    }
    const bool ok = f.PrintOffrePDF(job.choix, job.nochoix, job.LOT6);
    // The text can be empty on failure: a damaged database makes the job return false without
    // calling fail, as the data module has already reported it.
    if (!ok) error = failure;
    return ok;
}

bool ExportComposerCsv(ComposerImpressions& f, const QString& fileNamePath, QString& error) {
    QString failure;
    f.onFailure = [&](const QString& t) {
        if (failure.isEmpty()) failure = t;
    };
    const bool ok = f.ExportOffreCSV(fileNamePath);
    if (!ok) error = failure;
    return ok;
}

} // namespace kv::composer
