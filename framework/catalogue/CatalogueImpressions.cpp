/*
 * Lays out the printed documents of a catalogue unit: technical part, price part, external coil
 * and filter pages and the PEB certificate. A job enters through runJob, which freezes grids and
 * conditions and lets runCountedJob call the layout with a kit. The blocks share the cursor Ligne
 * and PosY, in layout units down the page, and the page number NoPage; a block starts at the line
 * it is given and leaves the cursor below itself. Page breaks are decided before a block is drawn.
 * The page estimates repeat the conditions of the print methods, so both must change together.
 */
#include "CatalogueImpressions.h"

#include "LayeredPicture.h"
#include "SideDetailForm.h"

#include <DocumentJob.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <KvSys.h>
#include <PriceLines.h>
#include <Src_DM1.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {
const QString kUser = QStringLiteral("Commun\\User");
// Least numbers of rows asked of GridCells, so that the frozen grids have rows to read even when
// few price lines exist.
constexpr int kDetailRows = 14, kCoilRows = 8;
constexpr double kEchelleDessin = 2.55; // screen pixels per layout unit of the unit schema

// Restores the cursor however the document ends.
struct WaitCursor {
    bool on = false;
    WaitCursor() {
        // Only a QGuiApplication has a cursor to override. Under a plain QCoreApplication, or
        // without an application object, `on` stays false and the destructor restores nothing,
        // which keeps Qt's cursor stack balanced.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            on = true;
        }
    }
    ~WaitCursor() {
        if (on) QGuiApplication::restoreOverrideCursor();
    }
};

// Converts screen pixels to whole layout units by cutting off the fraction: 100 pixels give 100 /
// 2.55 = 39.2, so 39. The schema adds these whole widths to each other, so neighbouring pictures
// share the same edge.
int px(int pixels) { return int(std::trunc(pixels / kEchelleDessin)); }
} // namespace

CatalogueImpressions::CatalogueImpressions(TDM1& dm, CatalogueDocInputs in)
    : inputs(std::move(in)), m_dm(dm), m_cat(CatalogueData::of(dm)), m_doc(dm, {QStringLiteral("docs/")}) {
    EchelleX = float(m_doc.echelleX);
    EchelleY = float(m_doc.echelleY);
    // Airflows are held in m³/h and divided by this factor when printed. As 1 l/s is 3.6 m³/h, a
    // flow of 1800 prints as 500 with l/s chosen and stays 1800 with the factor 1.0.
    FacteurDebit = dm.S.DebitLS ? 3.6 : 1.0;
    AllBox1.setLibraryPath(TDM1::KalvorFolder(dm.programFolder()) + QStringLiteral("Common Files"));
    // The starting state is a PDF that is shown; setUpFor replaces it with the channel and target
    // of a particular job.
    AllBox1.setChannel(PdfKit::Channel::Pdf);
    AllBox1.setWantShow(true);
}

CatalogueImpressions::~CatalogueImpressions() {
    // The description table belongs to the data module and outlives this object, so it is closed
    // here if it was left open.
    if (m_dm.TblDescription1 && m_dm.TblDescription1->active()) m_dm.TblDescription1->close();
}

int CatalogueImpressions::NbreKW() const {
    // Only items 2 and 3 are electric heaters. Item 1 is the hot-water coil, which
    // PrintRotaryTechnicalPart prints as a block of its own, and it counts 0 here.
    const int post = inputs.choices.postHeating;
    return post == 2 || post == 3 ? 1 : 0;
}

QString CatalogueImpressions::TensionKW() const {
    // Every choice except 3 gives "400", also when no heater is fitted; NbreKW() is then 0 and
    // tells the two cases apart.
    return inputs.choices.postHeating == 3 ? QStringLiteral("230") : QStringLiteral("400");
}

void CatalogueImpressions::setUpFor(const quotation::DocumentJob& job, QString& error) {
    if (job.channel == quotation::DocumentJob::Channel::Printer) {
        AllBox1.setChannel(PdfKit::Channel::Printer);
        AllBox1.setPrinterName(job.printerName);
    } else {
        AllBox1.setChannel(PdfKit::Channel::Pdf);
        AllBox1.setFileName(job.fileName);
        AllBox1.setWantShow(job.wantShow);
    }
    // The lambda keeps a reference to `error`, so the caller's string has to live as long as this
    // callback can run. Each failure overwrites the text of the one before it.
    onFailure = [&error](const QString& text) { error = text; };
}

bool CatalogueImpressions::ficheTechnique() const { return m_nochoix == kFicheTechnique; }

// ---------------------------------------------------------------------------------------
// Job

void CatalogueImpressions::useKit(PdfKit* kit, bool counting) {
    m_kit = kit;
    m_doc.setKit(kit, counting);
    // The scales are copied only after setKit, so they are those m_doc holds for the new kit. When
    // the kit is taken away with a null pointer, the last scales stay.
    if (kit) {
        EchelleX = float(m_doc.echelleX);
        EchelleY = float(m_doc.echelleY);
    }
}

// The context ties the shared doc routines to this object's cursor and page number. A block that
// sets PosCourante() and PosBloc() on its pen has thereby moved Ligne and PosY for the next block.
doc::DocContext CatalogueImpressions::ctx() { return m_doc.context(Ligne, PosY, NoPage); }

// The copies are made once per job, so a layout that runs more than once prints the same
// conditions and grids each time. The accessory lists are not copied: the print methods read them
// from m_dm.S directly.
void CatalogueImpressions::snapshot() {
    const MyConditions& c = m_dm.S.MyConditions;
    // The fields are filled by position, so the order here has to match the order in which the
    // type of m_cond declares them.
    m_cond = {c.societe, c.PB, c.devise, c.remise, c.quantite, c.delai, c.paiement, c.commentaires1, c.commentaires2, c.validite};
    m_detail = GridCells(m_cat.S.StringGridDetail, kDetailRows);
    m_ba = GridCells(m_cat.S.StringGridBA, kCoilRows);
    m_gf = GridCells(m_cat.S.StringGridGF, kCoilRows);
}

void CatalogueImpressions::fail(const QString& key, const QStringList& args) {
    // The callback is handed over at the moment of the failure, because onFailure can be assigned
    // at any time after construction, as setUpFor does.
    m_doc.onFailure = onFailure;
    m_doc.fail(key, args);
}

// The language, the kind of document and the frozen data must be set before the layout starts: T()
// translates by the language, and priceView() asks ficheTechnique(), which compares m_nochoix. The
// wait cursor lasts until the return, also when the layout throws.
bool CatalogueImpressions::runJob(const QString& choix, int nochoix, const std::function<void()>& layout) {
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    m_nochoix = nochoix;
    snapshot();
    m_doc.beginJob();
    WaitCursor cursor;
    // The callbacks connect the counted job with this object: useKit receives each kit, fail takes
    // the messages, and the last one stores the page total that headerValues() passes on to the
    // page headers.
    return runCountedJob(m_dm, AllBox1, choix,
                         {[this](PdfKit* kit, bool counting) { useKit(kit, counting); },
                          [this](const QString& key, const QStringList& args) { fail(key, args); }, layout, {},
                          [this](int pages) { NbrePage = pages; }});
}

void CatalogueImpressions::breakForDescription(const QString& choix, int nochoix, const QString& key, int k) {
    const int n = int(m_doc.DescriptionLines(key).size());
    // The text is taken as 8 units a line, `k` as further lines of the same height, and 16 units
    // cover title and frame. With 20 lines, k = 0 and Ligne = 300 the sum is 160 + 300 + 16 = 476.
    // The break must come before drawing starts, since a block is not split.
    if ((n + k) * 8 + Ligne + 16 >= LigneMax) NouvellePagePDF(choix, nochoix);
}

void CatalogueImpressions::breakFor(const QString& choix, int nochoix, int height) {
    // A block that would end exactly on LigneMax moves to the next page too.
    if (Ligne + height >= LigneMax) NouvellePagePDF(choix, nochoix);
}

// ---------------------------------------------------------------------------------------
// Shared parts of the documents

void CatalogueImpressions::PrintPricePart(const QString& choix, int nochoix) {
    if (nochoix != kBonCommande) kit().newPage(); // the technical part wrote its own footer line
    // A purchase order has no technical part before this one, so it uses the page that is already
    // open.
    NoPage += 1;
    Ligne = PosY = 10;
    PrintEntetePDF(choix, Ligne);
    PrintUnitSchemaPDF(Ligne);
    PrintProductionPDF(Ligne);
    if (!m_dm.S.CodeBarreQC.isEmpty()) PrintBarCodeQCPDF(Ligne);
    const int rows = doc::CountCodes(detail());
    // The rows are counted before drawing because the break needs the height: 8 units a row and 30
    // for the rest, so 5 rows ask for 70. The option lists below are measured the same way.
    breakFor(choix, nochoix, 8 * rows + 30);
    PrintDetailPrixPDF(Ligne, rows);
    // The length of the accessory list limits how far the base and option quantities are counted;
    // both lists run parallel to it.
    const qsizetype len = AccessoiresListe(m_dm.S).size();
    const int b = doc::CountWithQuantity(AccessoiresBase(m_dm.S), len);
    if (b > 0) {
        breakFor(choix, nochoix, 8 * b + 30);
        PrintOptionsPDF(Ligne, b, QStringLiteral("base"));
    }
    breakFor(choix, nochoix, 48);
    PrintPrixPDF(Ligne);
    const int o = doc::CountWithQuantity(AccessoiresOption(m_dm.S), len);
    if (o > 0) {
        breakFor(choix, nochoix, 8 * o + 30);
        PrintOptionsPDF(Ligne + 4, o, QStringLiteral("option"));
    }
    if (CheckIRSinOption()) {
        breakFor(choix, nochoix, doc::kIrsBlockHeight);
        PrintDetailIRS(Ligne);
    }
    // The company line is placed at PosY, so it has to follow the last block of the page.
    PrintAddressLine();
    PrintNoticeLines();
}

int CatalogueImpressions::PricePartPages(int nochoix) {
    if (nochoix != kOffre && nochoix != kFicheTechnique && nochoix != kBonCommande) return 0;
    // Rounds up to pages of 560 units: a height of 560 gives 1119 / 560 = 1 page, a height of 561
    // gives 2. Integer division does the cutting.
    return (PricePartHeight() + 559) / 560;
}

// Adds up the blocks of PrintPricePart under the same conditions but draws nothing. It reads the
// grid of the catalogue state and not the frozen m_detail, so it can be asked before a job has
// taken its snapshot.
int CatalogueImpressions::PricePartHeight() {
    const int r = doc::CountCodes(GridCells(m_cat.S.StringGridDetail, kDetailRows));
    // The production block sets the codes in three columns, so 7 codes need (7 + 2) / 3 = 3 rows
    // of 8 units. Together with the fixed 144 and 14 that makes 182.
    int h = 144 + (r + 2) / 3 * 8 + 14;
    if (!m_dm.S.CodeBarreQC.isEmpty()) h += 38;
    h += r * 8 + 24;
    const qsizetype len = AccessoiresListe(m_dm.S).size();
    const int b = doc::CountWithQuantity(AccessoiresBase(m_dm.S), len);
    if (b > 0) h += b * 8 + 24;
    h += 52;
    const int o = doc::CountWithQuantity(AccessoiresOption(m_dm.S), len);
    if (o > 0) h += o * 8 + 24;
    if (CheckIRSinOption()) h += 114;
    return h;
}

void CatalogueImpressions::PrintCoilSectionPart(const QString& choix, int nochoix) {
    // The orientation is set before newPage() so that it holds for the page being opened, whatever
    // the page before it had.
    kit().setOrientation(QPageLayout::Portrait);
    kit().newPage();
    NoPage += 1;
    Ligne = PosY = 10;
    // Each call reads Ligne anew, so a block that has nothing to print and leaves the cursor alone
    // costs no space. The order of the calls is the order on the page.
    PrintBAextEntetePDF(choix, Ligne);
    PrintBAextSchemaPDF(Ligne);
    PrintBAextProductionPDF(Ligne);
    PrintBAextDescriptionPDF(Ligne);
    PrintBAextERSRPDF(Ligne);
    PrintBAextVEXPDF(Ligne);
    PrintBAextMSPDF(Ligne);
    PrintBAextDetailPrixPDF(Ligne, doc::CountCodes(coilGrid()));
    // The technical sheet keeps the list of price lines above but leaves out the closing price
    // block.
    if (nochoix != kFicheTechnique) PrintBAextPrixPDF(Ligne);
    PrintAddressLine();
}

// The filter section's page: the coil page's order with the filter block after the description.
void CatalogueImpressions::PrintFilterSectionPart(const QString& choix, int nochoix) {
    kit().setOrientation(QPageLayout::Portrait);
    kit().newPage();
    NoPage += 1;
    Ligne = PosY = 10;
    PrintGFextEntetePDF(choix, Ligne);
    PrintGFextSchemaPDF(Ligne);
    PrintGFextProductionPDF(Ligne);
    PrintGFextDescriptionPDF(Ligne);
    // This block prints the filter's own values from its record, so it stands between the general
    // description and the accessories of the section.
    PrintGFextFiltrePDF(Ligne);
    PrintGFextERSRPDF(Ligne);
    PrintGFextVEXPDF(Ligne);
    PrintGFextMSPDF(Ligne);
    PrintGFextDetailPrixPDF(Ligne, doc::CountCodes(filterGrid()));
    if (nochoix != kFicheTechnique) PrintGFextPrixPDF(Ligne);
    PrintAddressLine();
}

void CatalogueImpressions::PrintPebPart() {
    kit().setOrientation(QPageLayout::Portrait);
    kit().newPage();
    Ligne = PosY = 10; // the certificate page has no number
    PrintCertificatPEBPDF(Ligne);
}

// ---------------------------------------------------------------------------------------
// Technical part of the rotary-wheel units

QString CatalogueImpressions::ROTORType() const {
    // A wheel type stored in the catalogue state wins over the choice on the form. Without it
    // rotor 1 means STANDARD, and any other value, including no choice, means PREMIUM.
    const QString& t = m_cat.S.ROTORtypeHR;
    if (!t.isEmpty()) return t;
    return inputs.choices.rotor == 1 ? QStringLiteral("STANDARD") : QStringLiteral("PREMIUM");
}

// Prints the blocks in a fixed order and generally checks for a page break with the key of the
// text that follows. A block added here needs the same check before it and its height in
// EstimateTechnicalHeight, otherwise it can run over the page end or the page total no longer
// fits.
void CatalogueImpressions::PrintRotaryTechnicalPart(const QString& choix, int nochoix) {
    const RotaryChoices& c = inputs.choices;
    NoPage += 1;
    Ligne = PosY = 10;
    PrintEntetePDF(choix, Ligne);
    PrintDescriptionPDF(Ligne);
    PrintFirstPageViews(choix, nochoix, Ligne);
    NouvellePagePDF(choix, nochoix); // the schemas fill the first page
    kit().setFont(PdfFont{});
    PrintAlimentationPDF(Ligne);
    const QString fanKey = c.fan == 0 ? QStringLiteral("ZEK_composite") : QStringLiteral("ZEK_alu");
    // A key without a description must not cause a page break, so its existence is asked first.
    if (m_doc.DescriptionExists(fanKey)) breakForDescription(choix, nochoix, fanKey);
    PrintVentiloBWPDF(Ligne);
    if (m_doc.DescriptionExists(keys().controlBox)) breakForDescription(choix, nochoix, keys().controlBox);
    PrintCB4PDF(Ligne, nochoix);
    breakForDescription(choix, nochoix, c.rotor == 0 ? QStringLiteral("HR_ROTpremium") : QStringLiteral("HR_ROT"));
    PrintHRROT2PDF(Ligne);
    // At most one of the three antifreeze blocks is printed: 0 gives the disclaimer, any other
    // value the text of the wheel type that ROTORType() reports.
    if (c.antifreeze != 0 && ROTORType() == QLatin1String("PREMIUM")) {
        breakForDescription(choix, nochoix, QStringLiteral("ANTIFREEZEKMPremium"));
        PrintAntigelPremiumPDF(Ligne);
    }
    if (c.antifreeze != 0 && ROTORType() == QLatin1String("STANDARD")) {
        breakForDescription(choix, nochoix, QStringLiteral("ANTIFREEZEKMStandard"));
        PrintAntigelStandardPDF(Ligne, c.antifreeze);
    }
    if (c.antifreeze == 0) {
        breakForDescription(choix, nochoix, keys().antifreezeDisabled);
        PrintAntigelDisclaimerPDF(Ligne);
    }
    // The two electric heaters share one description key and differ only in the code given to
    // PrintKWPDF, which looks for "KWout" inside it.
    if (c.postHeating == 2 || c.postHeating == 3) {
        breakForDescription(choix, nochoix, keys().heaterOut);
        PrintKWPDF(c.postHeating == 2 ? QStringLiteral("KWout400") : QStringLiteral("KWout230"), Ligne);
    }
    if (c.postHeating == 1) {
        breakForDescription(choix, nochoix, keys().hotWaterCoil);
        PrintBatteriePDF(Ligne);
    }
    if (c.prefilter) {
        breakForDescription(choix, nochoix, keys().preFilter);
        PrintPrefiltreVTKMPDF(Ligne);
    }
    breakForDescription(choix, nochoix, keys().filter);
    PrintfiltreVTKMPDF(Ligne);
    // Side items 2, 3 and 6 count as having a damper. PrintClapetHRdPDF then looks at the four
    // damper records itself and draws nothing when all of them are empty.
    const bool damper = std::any_of(c.side.begin(), c.side.end(), [](int i) { return i == 2 || i == 3 || i == 6; });
    if (damper) {
        breakForDescription(choix, nochoix, QStringLiteral("CTsmo0_2"));
        PrintClapetHRdPDF(Ligne);
    }
    if (c.small) {
        breakFor(choix, nochoix, 12);
        PrintERSRHRdPDF(Ligne);
    }
    // The same condition stands in EstimateTechnicalHeight and in PrintSlipClampHRdPDF. All three
    // have to agree, or the break, the block and the page estimate would follow different rules.
    // The lower bound keeps out a side without a choice.
    if (c.duct == 1 && std::any_of(c.side.begin(), c.side.end(), [](int i) { return i >= 0 && i < 4; })) {
        breakFor(choix, nochoix, 12);
        PrintSlipClampHRdPDF(Ligne);
    }
    breakFor(choix, nochoix, 12);
    PrintMSHRdPDF(Ligne);
    if (c.kitMontage) {
        breakForDescription(choix, nochoix, QStringLiteral("KitAssembly"));
        PrintKitMontagePDF(Ligne, nochoix);
    }
    if (c.insulation == 1) {
        breakForDescription(choix, nochoix, QStringLiteral("T2_TB2"));
        PrintT2TB2PDF(Ligne, nochoix);
    }
    PrintVEXBAHRdPDF(Ligne);
    PrintAddressLine();
    if (nochoix == kFicheTechnique) PrintNoticeLines();
}

void CatalogueImpressions::PrintFirstPageViews(const QString& choix, int nochoix, int start) {
    PrintFirstView(start);
    // The second view is kept whole: if it does not fit below the first, the page changes before
    // it is drawn. SecondViewOnNextPage predicts this same decision for the page count, so both
    // rely on SecondViewHeight().
    if (Ligne + SecondViewHeight() >= doc::kLigneMax) NouvellePagePDF(choix, nochoix);
    PrintSecondView(Ligne);
}

void CatalogueImpressions::PrintFirstView(int start) { PrintSchemaVTKMPDF(start); }
void CatalogueImpressions::PrintSecondView(int start) { PrintSchemaLateralVTKMPDF(start); }

bool CatalogueImpressions::SecondViewOnNextPage() {
    // The first page: the header from line 10 to 100, the description's frame of 8 units a
    // line with its gap, then the first view.
    const QString key = keys().unitDescription.isEmpty() ? m_cat.profile().productKey : keys().unitDescription;
    // Ten lines of description give 80 + 8 + 4 = 92, so the first view would begin at 192. The
    // text must be the one PrintDescriptionPDF prints, which is why the key is chosen by the same
    // rule.
    const int description = 8 * int(m_doc.DescriptionLines(key).size()) + 8 + 4;
    return 100 + description + FirstViewHeight() + SecondViewHeight() >= doc::kLigneMax;
}

int CatalogueImpressions::TechnicalPartPages(int nochoix) {
    // Other kinds of document contain no technical part and must add nothing to the total.
    if (nochoix != kOffre && nochoix != kFicheTechnique) return 0;
    // The first page with the schemas counts one (two when the second view moved on).
    return (EstimateTechnicalHeight() + 559) / 560 + 1 + (SecondViewOnNextPage() ? 1 : 0);
}

// Repeats the choices of PrintRotaryTechnicalPart and sums block heights without drawing. The
// result is an estimate: the space that page breaks leave empty at the foot of a page is not part
// of it.
int CatalogueImpressions::EstimateTechnicalHeight() {
    const RotaryChoices& c = inputs.choices;
    // A text block takes one line for its title and 12 units for frame and gap: a text of 10 lines
    // gives (10 + 1) * 8 + 12 = 100. The lines are counted up to the first empty one.
    auto block = [this](const QString& key) { return (m_doc.DescriptionLinesToFirstEmpty(key) + 1) * 8 + 12; };
    int h = 48;
    h += block(c.fan == 1 ? QStringLiteral("ZEK_alu") : QStringLiteral("ZEK_composite"));
    h += block(keys().controlBox);
    h += block(c.rotor == 0 ? QStringLiteral("HR_ROTpremium") : QStringLiteral("HR_ROT"));
    if (c.antifreeze != 0 && ROTORType() == QLatin1String("STANDARD")) h += block(QStringLiteral("ANTIFREEZEKMStandard"));
    if (c.antifreeze != 0 && ROTORType() == QLatin1String("PREMIUM")) h += block(QStringLiteral("ANTIFREEZEKMPremium"));
    if (c.antifreeze == 0) h += block(keys().antifreezeDisabled);
    if (c.postHeating == 2 || c.postHeating == 3) h += block(keys().heaterOut);
    if (c.postHeating == 1) h += block(keys().hotWaterCoil);
    if (c.prefilter) h += block(keys().preFilter);
    h += block(keys().filter);
    if (std::any_of(c.side.begin(), c.side.end(), [](int i) { return i == 2 || i == 3 || i == 6; }))
        h += block(QStringLiteral("CTsmo0_2"));
    if (c.kitMontage) h += block(QStringLiteral("KitAssembly"));
    if (c.insulation == 1) h += block(QStringLiteral("T2_TB2"));
    // A framed single line takes 18 units, 14 for its frame and 4 for the gap, as
    // PrintFramedLinePDF and PrintCircularLinePDF draw it.
    if (c.small) h += 18;
    if (c.duct == 1 && std::any_of(c.side.begin(), c.side.end(), [](int i) { return i >= 0 && i < 4; })) h += 18;
    if (std::any_of(c.side.begin(), c.side.end(), [](int i) { return i == 1 || i == 3; })) h += 18;
    if (c.mounting == 1) h += 18;
    return h;
}

// The parameter is ignored and the text starts at Ligne, so the cursor must already stand where
// the block belongs. A rotor value other than 0 or 1 prints nothing and leaves the cursor as it
// is.
void CatalogueImpressions::PrintHRROT2PDF(int /*start*/) {
    const int rotor = inputs.choices.rotor;
    if (rotor == 0) PrintTitledPDF(T(QStringLiteral("txt0698")) + QStringLiteral(" KM+"), QStringLiteral("HR_ROTpremium"), Ligne);
    else if (rotor == 1) PrintTitledPDF(T(QStringLiteral("txt0698")) + QStringLiteral("KM"), QStringLiteral("HR_ROT"), Ligne);
}

void CatalogueImpressions::PrintAntigelPremiumPDF(int start) {
    kit().setFont(PdfFont{});
    PrintTitledPDF(T(QStringLiteral("txt0794")), QStringLiteral("ANTIFREEZEKMPremium"), start);
}

void CatalogueImpressions::PrintAntigelStandardPDF(int /*start*/, int MethodeAntigel) {
    auto c = ctx();
    doc::DocPen p(c);
    const int y = Ligne;
    const QStringList lines = m_doc.DescriptionLines(QStringLiteral("ANTIFREEZEKMStandard"));
    const int n = int(lines.size());
    // P is the line from which the small table below the text is measured. With y = 100 and 6
    // lines of text, P is 100 + 8 * 7 = 156, the frame ends at 218 and the next block starts at
    // 222.
    const int P = y + 8 * (n + 1);
    PosY = P;
    p.frame(30, y, 450, P + 62);
    p.font(8, true);
    p.text(35, y + 3, T(QStringLiteral("txt0794")));
    p.font(8);
    for (int i = 1; i <= n; ++i) p.text(35, y + 4 + 8 * i, lines[i - 1]);
    p.font(8, false, true);
    p.textBox(65, P + 10, 165, P + 11, T(QStringLiteral("txt0358")), HAlign::Right, VAlign::Top);
    p.textBox(105, P + 10, 205, P + 11, T(QStringLiteral("txt0359")), HAlign::Right, VAlign::Top);
    p.font(8);
    p.text(35, P + 20, doc::WithColon(T(QStringLiteral("txt0110"))));
    p.text(35, P + 28, doc::WithColon(T(QStringLiteral("txt0472"))));
    p.text(35, P + 36, doc::WithColon(T(QStringLiteral("txt0473"))));
    // Figures are printed for method 1 only. With any other method the row labels and units still
    // appear, and the two value columns stay blank.
    if (MethodeAntigel == 1) {
        const UnitDuty d = m_dm.S.unitDuty();
        // An airflow that is no whole number prints "-".
        auto flow = [this](const QString& text) {
            bool ok = false;
            const int q = text.trimmed().toInt(&ok);
            // With l/s chosen, "1000" becomes 1000 / 3.6 = 277.8 and prints as 278. Division and
            // rounding happen only for a text that was read as a whole number.
            return ok ? QString::number(roundHalfEven(q / FacteurDebit)) : QStringLiteral("-");
        };
        p.textBox(125, P + 20, 165, P + 21, flow(d.Edit1), HAlign::Right, VAlign::Top);
        p.textBox(165, P + 20, 205, P + 21, flow(d.Edit4), HAlign::Right, VAlign::Top);
        // The success of the calculation is kept in a flag, because ROTORout alone does not tell a
        // calculated zero from a value that was not calculated.
        const bool calculated = m_cat.CalculROTOR(d.Edit1, d.Edit2, d.Edit3, d.Edit4, d.Edit5, d.Edit6, QStringLiteral("2"));
        // Without a wheel calculation the four cells print "-", not zeros.
        auto temp = [&](int i) {
            return calculated ? floatToStrFixed(m_cat.ROTORout[size_t(i)], 4, 1) : QStringLiteral("-");
        };
        // These four cells must be written before the next call to CalculROTOR, so that they show
        // the figures of the run with "2".
        p.textBox(125, P + 28, 165, P + 29, temp(3), HAlign::Right, VAlign::Top);
        p.textBox(165, P + 28, 205, P + 29, temp(6), HAlign::Right, VAlign::Top);
        p.textBox(125, P + 36, 165, P + 37, temp(14), HAlign::Right, VAlign::Top);
        p.textBox(165, P + 36, 205, P + 37, temp(29), HAlign::Right, VAlign::Top);
        // The calculation is run once more with "10" as its last argument, and its result is not
        // tested here. It has to stay behind the cells above, which belong to the earlier run.
        m_cat.CalculROTOR(d.Edit1, d.Edit2, d.Edit3, d.Edit4, d.Edit5, d.Edit6, QStringLiteral("10"));
        p.text(35, P + 52, T(QStringLiteral("txt0804")));
    }
    p.text(215, P + 20, m_dm.S.DebitLS ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
    p.text(215, P + 28, QStringLiteral("°C"));
    p.text(215, P + 36, QStringLiteral("°C"));
    Ligne = PosY = P + 66;
}

// ---------------------------------------------------------------------------------------
// Page model

doc::PriceView CatalogueImpressions::priceView() const {
    // The price display is read from the settings in force at each call, while ficheTechnique
    // depends on the running job. The view is therefore meaningful only after runJob has set the
    // kind of document.
    doc::PriceView v;
    v.showPrixAvecDetail = m_dm.S.ShowPrixAvecDetail;
    v.showPrixBrut = m_dm.S.ShowPrixBrut;
    v.ficheTechnique = ficheTechnique();
    v.coeffRemise = m_dm.S.CoeffRemise;
    v.decimales = m_dm.S.Decimales;
    v.devise = m_dm.S.Devise;
    return v;
}

doc::HeaderValues CatalogueImpressions::headerValues() {
    doc::HeaderValues h;
    doc::ReadHeaderSettings(m_doc, h);
    h.logoFile = m_doc.logoPrintFile();
    h.brandLogoFile = m_doc.DrawingFile(QStringLiteral("logoZEK.bmp"));
    h.versionLine = m_doc.versionLine();
    h.rangeKey = m_cat.profile().titleKey;
    h.nbrePages = NbrePage;
    // The first line of the frozen price grid is the unit itself, and its column 1 holds the text.
    // Before snapshot() has run there is nothing to show here.
    h.unitDescription = doc::Cell(m_detail, 0, 1);
    h.longUnitTextSize = 6;
    return h;
}

void CatalogueImpressions::PrintEntetePDF(const QString& choix, int start) {
    auto c = ctx();
    const doc::HeaderValues h = headerValues();
    // The unit line is the unit's description alone.
    const QString unit = h.unitDescription;
    doc::PrintEntetePDF(c, h, choix, start, &unit);
}

void CatalogueImpressions::NouvellePagePDF(const QString& choix, int /*nochoix*/) {
    auto c = ctx();
    doc::NouvellePagePDF(c, m_doc.companyLineText(), [&] { PrintEntetePDF(choix, 10); });
}

void CatalogueImpressions::PrintAddressLine() {
    auto c = ctx();
    doc::PrintCompanyLine(c, m_doc.companyLineText(), PosY);
}

void CatalogueImpressions::PrintNoticeLines() {
    auto c = ctx();
    // The pen is a temporary, but the font it sets belongs to the kit and stays in force for the
    // lines printed next.
    doc::DocPen(c).font(6);
    doc::PrintDisclaimerLines(c, std::round(30 * EchelleX));
}

// ---------------------------------------------------------------------------------------
// Technical sheet

void CatalogueImpressions::PrintTitledPDF(const QString& title, const QString& key, int start) {
    auto c = ctx();
    // The common way for blocks made of a title and one stored description. Using it keeps their
    // frame and cursor movement alike, which the shared height rules of the break checks count on.
    doc::PrintTitledDescriptionTextPDF(c, title, key, start);
}

void CatalogueImpressions::PrintAntigelDisclaimerPDF(int start) {
    kit().setFont(PdfFont{});
    PrintTitledPDF(T(QStringLiteral("txt0794")), keys().antifreezeDisabled, start);
}

void CatalogueImpressions::PrintT2TB2PDF(int start, int /*nochoix*/) {
    kit().setFont(PdfFont{});
    PrintTitledPDF(T(QStringLiteral("txt0875")) + QStringLiteral(" ") + T(QStringLiteral("txt0877")), QStringLiteral("T2_TB2"),
                   start);
}

void CatalogueImpressions::PrintDescriptionPDF(int start) {
    auto c = ctx();
    // A catalogue without its own description key uses its product key. SecondViewOnNextPage
    // repeats this rule and would otherwise measure a different text.
    const QString key = keys().unitDescription.isEmpty() ? m_cat.profile().productKey : keys().unitDescription;
    doc::PrintDescriptionPDF(c, key, start);
}

void CatalogueImpressions::PrintVentiloBWPDF(int start) {
    const int fan = inputs.choices.fan;
    // Without a fan choice there is neither a title nor a gap, because the cursor is not touched.
    if (fan != 0 && fan != 1) return;
    PrintTitledPDF(T(QStringLiteral("txt0480")), fan == 0 ? QStringLiteral("ZEK_composite") : QStringLiteral("ZEK_alu"),
                   start);
}

void CatalogueImpressions::PrintCB4PDF(int start, int /*nochoix*/) {
    PrintTitledPDF(T(QStringLiteral("txt0666")) + QStringLiteral(" - ZEK"), keys().controlBox, start);
}

void CatalogueImpressions::PrintKWPDF(const QString& MonKW, int start) {
    // The brand changes only the short code at the end of the title; texts and description keys
    // are the same. The comparison ignores case.
    const bool partner = m_dm.S.BrandIcon.toUpper() == QLatin1String("ZOLVAK.ICO");
    QString key, title;
    // "KWin" is looked at first, "KWout" after it: a code with both takes "KWout".
    if (MonKW.contains(QLatin1String("KWin"))) {
        key = keys().heaterIn;
        title = T(QStringLiteral("txt0534")) + QStringLiteral(" (") + T(QStringLiteral("txt0532")) +
                (partner ? QStringLiteral(") - EV") : QStringLiteral(") - KWin"));
    }
    if (MonKW.contains(QLatin1String("KWout"))) {
        key = keys().heaterOut;
        title = T(QStringLiteral("txt0533")) + QStringLiteral(" (") + T(QStringLiteral("txt0532")) +
                (partner ? QStringLiteral(") - EN") : QStringLiteral(") - KWout"));
    }
    PrintTitledPDF(title, key, start);
}

void CatalogueImpressions::PrintBatteriePDF(int start) {
    const bool partner = m_dm.S.BrandIcon.toUpper() == QLatin1String("ZOLVAK.ICO");
    kit().setFont(PdfFont{});
    PrintTitledPDF(T(QStringLiteral("txt0533")) + QStringLiteral(" (") + T(QStringLiteral("txt0531")) +
                       (partner ? QStringLiteral(") - WN") : QStringLiteral(") - IBA")),
                   keys().hotWaterCoil, start);
}

void CatalogueImpressions::PrintPrefiltreVTKMPDF(int start) {
    PrintTitledPDF(T(QStringLiteral("txt0840")), keys().preFilter, start);
}

void CatalogueImpressions::PrintfiltreVTKMPDF(int start) {
    PrintTitledPDF(T(QStringLiteral("txt0484")), keys().filter, start);
}

void CatalogueImpressions::PrintClapetHRdPDF(int start) {
    const MySING &tl = sing(iRSingCTtl), &tr = sing(iRSingCTtr), &bl = sing(iRSingCTbl), &br = sing(iRSingCTbr);
    auto has = [](const MySING& s) { return !s.sing.isEmpty(); };
    // A damper is present when its record has a non-empty `sing`. If none of the four is, the
    // method returns before the cursor moves, and the next block takes this place.
    if (!has(tl) && !has(tr) && !has(br) && !has(bl)) return;
    auto c = ctx();
    doc::DocPen p(c);
    const int y = start;
    p.PosBloc() = y;
    p.font(8);
    const QStringList lines = m_doc.DescriptionLines(QStringLiteral("CTsmo0_2"));
    const int n = int(lines.size());
    // The line e separates the description from the values. With y = 100 and 5 lines of text, e is
    // 100 + 8 * 7 = 156, the frame ends at 186 and the next block begins at 190.
    const int e = y + 8 * (n + 2);
    p.frame(30, y, 450, e + 30);
    p.font(8, true);
    p.text(35, y + 3, T(QStringLiteral("txt0298")));
    p.font(8);
    for (int i = 1; i <= n; ++i) p.text(35, y + 4 + 8 * i, lines[i - 1]);
    p.text(35, e + 12, doc::WithColon(T(QStringLiteral("txt0274"))));
    p.text(35, e + 20, doc::WithColon(T(QStringLiteral("txt0275"))));
    // The connection size of one damper of each pair that has one, in the hand's order.
    const MySING* top = has(tl) ? &tl : has(tr) ? &tr : nullptr;
    const MySING* bottom = has(br) ? &br : has(bl) ? &bl : nullptr;
    if (inputs.choices.hand == 1) {
        top = has(tr) ? &tr : has(tl) ? &tl : nullptr;
        bottom = has(bl) ? &bl : has(br) ? &br : nullptr;
    }
    auto size = [&](const MySING* s) {
        if (!s) return;
        p.text(130, e + 12, s->Dim_ext + QStringLiteral(" mm"));
        p.text(130, e + 20, s->H + QStringLiteral(" x ") + s->L + QStringLiteral(" mm"));
    };
    if (inputs.choices.hand == 1) {
        size(bottom);
        size(top);
    } else {
        size(top);
        size(bottom);
    }
    p.text(280, e + 12, doc::WithColon(T(QStringLiteral("txt0175"))));
    p.text(280, e + 20, doc::WithColon(T(QStringLiteral("txt0707"))));
    p.text(430, e + 12, QStringLiteral("m/s"));
    p.text(430, e + 20, QStringLiteral("Pa"));
    p.font(8, false, true);
    p.textBox(340, e + 2, 380, e + 3, T(QStringLiteral("txt0358")), HAlign::Right, VAlign::Top);
    p.textBox(380, e + 2, 420, e + 3, T(QStringLiteral("txt0359")), HAlign::Right, VAlign::Top);
    p.font(8);
    // One column stands for a pair of dampers. The air speed comes from the first one present,
    // while the pressure drops of both records are added: 12 and 15 print as 27. A pair without
    // dampers leaves its column blank.
    auto pair = [&](double x1, double x2, const MySING& first, const MySING& second) {
        if (!has(first) && !has(second)) return;
        const MySING& v = has(first) ? first : second;
        p.textBox(x1, e + 12, x2, e + 13, floatToStrFixed(v.Vitesse, 6, 2), HAlign::Right, VAlign::Top);
        p.textBox(x1, e + 20, x2, e + 21, floatToStrFixed(double(first.PDC) + double(second.PDC), 6, 0),
                  HAlign::Right, VAlign::Top);
    };
    pair(340, 380, tl, tr);
    pair(380, 420, br, bl);
    p.PosCourante() = p.PosBloc() = e + 34;
}

void CatalogueImpressions::PrintERSRHRdPDF(int start) {
    // A connection counts when a record carries the exact name of its own corner. One match among
    // the four is enough for the line, which states both diameters.
    const bool any = sing(iRSingERtl).sing == QLatin1String("ERtl") || sing(iRSingERbl).sing == QLatin1String("ERbl") ||
                     sing(iRSingERtr).sing == QLatin1String("ERtr") || sing(iRSingERbr).sing == QLatin1String("ERbr");
    if (!any) return;
    PrintCircularLinePDF(start, sing(iRSingERtl).DIA, sing(iRSingERbl).DIA);
}

void CatalogueImpressions::PrintCircularLinePDF(int start, const QString& erDiameter, const QString& srDiameter) {
    auto c = ctx();
    doc::DocPen p(c);
    p.PosBloc() = start;
    p.frame(30, start, 450, start + 14);
    p.font(8, true);
    p.text(35, start + 4,
           T(QStringLiteral("txt0347")) + QStringLiteral(" - ER ") + QChar(0x00F8) + u' ' + erDiameter + QStringLiteral(" mm"));
    p.text(215, start + 4,
           T(QStringLiteral("txt0348")) + QStringLiteral(" - SR ") + QChar(0x00F8) + u' ' + srDiameter + QStringLiteral(" mm"));
    p.font(8);
    // Both positions move to 18 units below the start, 14 for the frame and 4 for the gap, so the
    // next block can begin there without knowing what was printed.
    p.PosCourante() = p.PosBloc() = start + 18;
}

void CatalogueImpressions::PrintFramedLinePDF(int start, const QString& text) {
    auto c = ctx();
    doc::DocPen p(c);
    p.font(8);
    p.PosBloc() = start;
    p.frame(30, start, 450, start + 14);
    p.font(8, true);
    p.text(35, start + 4, text);
    // The bold type is taken back, since the font stays on the kit and would otherwise carry over
    // into the next block.
    p.font(8);
    p.PosCourante() = p.PosBloc() = start + 18;
}

void CatalogueImpressions::PrintSlipClampHRdPDF(int start) {
    const RotaryChoices& ch = inputs.choices;
    const bool sc = ch.duct == 1 && std::any_of(ch.side.begin(), ch.side.end(), [](int i) { return i >= 0 && i < 4; });
    if (!sc) return;
    PrintFramedLinePDF(start, T(QStringLiteral("txt0791")) + keys().slipClampSuffix);
}

void CatalogueImpressions::PrintMSHRdPDF(int start) {
    // A single sleeve at any of the four corners is enough for the line. The caller has already
    // reserved room, and nothing is used up when no sleeve exists.
    const bool ms = !sing(iRSingMStl).sing.isEmpty() || !sing(iRSingMStr).sing.isEmpty() ||
                    !sing(iRSingMSbl).sing.isEmpty() || !sing(iRSingMSbr).sing.isEmpty();
    if (!ms) return;
    PrintFramedLinePDF(start, T(QStringLiteral("txt0650")) + QStringLiteral(" - MS"));
}

void CatalogueImpressions::PrintVEXBAHRdPDF(int start) {
    if (inputs.choices.mounting != 1) return;
    PrintFramedLinePDF(start, T(QStringLiteral("txt0353")) + QStringLiteral(" - OUT"));
}

void CatalogueImpressions::PrintKitMontagePDF(int start, int /*nochoix*/) {
    PrintTitledPDF(T(QStringLiteral("txt0788")), QStringLiteral("KitAssembly"), start);
}

doc::HeaterCount CatalogueImpressions::heaters() const {
    doc::HeaterCount h;
    h.nbreKW = NbreKW();
    // The number of heaters comes from the form's choice, whereas these two flags come from the
    // calculated records: a pressure drop above 0 marks a heater that was really calculated.
    h.kwout = m_cat.S.RotarySING[iRSingKWout230].PDC > 0;
    h.kwout2 = m_cat.S.RotarySING[iRSingKWout400].PDC > 0;
    return h;
}

doc::SupplyRecord CatalogueImpressions::supply() {
    // Both the technical part and the production block of the price part read the supply here, so
    // they are based on the same model, fan type, heater count and voltage.
    return doc::ReadAlimKW(m_doc.dm(), m_dm.S.ModeleHR, NbreKW(), inputs.fanType, TensionKW());
}

void CatalogueImpressions::PrintAlimentationPDF(int start) {
    auto c = ctx();
    doc::PrintAlimentationPDF(c, supply(), heaters(), start, QStringLiteral(" :"));
}

void CatalogueImpressions::PrintSchemaVTKMPDF(int start) {
    auto c = ctx();
    doc::DocPen p(c);
    // The picture positions follow from the drawing below: 3 is the body, 1 and 2 the upper and
    // lower left slots, 5 and 4 the upper and lower right ones, 8 and 7 an extra piece under the
    // left or right side.
    const auto& im = inputs.image;
    const RotaryChoices& ch = inputs.choices;
    const bool left = ch.hand == 1;
    PosY = start;
    p.frame(30, Ligne, 450, start + 140);
    const int w3 = px(im[3].width), h3 = px(im[3].height);
    const int top = start + 15;
    auto draw = [&](int picture, double x1, double y1, double x2, double y2) {
        // A picture without a file is passed over, while its width and height still count for the
        // edges computed around it.
        if (!im[size_t(picture)].file.isEmpty()) p.picture(im[size_t(picture)].file, x1, y1, x2, y2, false);
    };
    // The body's left edge stands at x = 150. Left pictures end there and right ones begin at 150
    // + w3, so the parts join whatever their widths are.
    draw(3, 150, top, 150 + w3, top + h3);
    // Slots in device units: the left edge and middle of the left ones, the right edge.
    double xL, xR, m1, m2;
    if (im[1].width > 0) {
        draw(1, 150 - px(im[1].width), top, 150, top + px(im[1].height));
        xL = p.X(150 - px(im[1].width));
        m1 = p.Y(top) + std::trunc((p.Y(top + px(im[1].height)) - p.Y(top)) / 2);
    } else {
        xL = p.X(150);
        // With no upper left picture the label moves up to the body's edge, and the slot height
        // from the inputs replaces the picture's, so the label still stands at the middle of the
        // slot.
        m1 = p.Y(top) + std::trunc((p.Y(top + px(inputs.slotHeight[0])) - p.Y(top)) / 2);
    }
    if (im[5].width > 0) {
        draw(5, 150 + w3, top, 150 + w3 + px(im[5].width), top + px(im[5].height));
        xR = p.X(150 + w3 + px(im[5].width));
    } else {
        xR = p.X(150 + w3);
    }
    const bool ecacRight = ch.bar == 5 || ch.gfr == 5, ecacLeft = ch.bal == 5 || ch.gfl == 5;
    if (im[2].width > 0) {
        const int w2 = px(im[2].width), h2 = px(im[2].height);
        // Below the lower slot remains a piece down to the foot of the body. It is filled on the
        // left for hand 1 when bar or gfr is 5, and on the right for the other hand when bal or
        // gfl is 5.
        if (left && ecacRight) draw(8, 150 - w2, top + 2 * h2, 150, top + h3);
        draw(2, 150 - w2, top + h2, 150, top + 2 * h2);
        // The labels have to clear the wider of the two pictures on this side, hence the smaller x
        // here and the larger one on the right.
        xL = std::min(xL, double(p.X(150 - w2)));
        // The lower picture begins one of its own heights below the top: with h2 = 40 it covers
        // top + 40 to top + 80, and its label stands at top + 60.
        m2 = p.Y(top + h2) + std::trunc((p.Y(top + 2 * h2) - p.Y(top + h2)) / 2);
    } else {
        const int t = top + px(inputs.slotHeight[0]);
        m2 = p.Y(t) + std::trunc((p.Y(t + px(inputs.slotHeight[1])) - p.Y(t)) / 2);
    }
    if (im[4].width > 0) {
        const int w4 = px(im[4].width), h4 = px(im[4].height);
        if (!left && ecacLeft) draw(7, 150 + w3, top + 2 * h4, 150 + w3 + w4, top + h3);
        draw(4, 150 + w3, top + h4, 150 + w3 + w4, top + 2 * h4);
        xR = std::max(xR, double(p.X(150 + w3 + w4)));
    }
    // The air-stream labels; hand Left exchanges the two sides.
    p.font(6);
    const QString* k = keys().schemaLabels;
    const QString lt = left ? k[2] : k[0], lb = left ? k[3] : k[1], rt = left ? k[0] : k[2], rb = left ? k[1] : k[3];
    // xL, xR, m1 and m2 are device units already, so the kit is called directly. Through the pen
    // they would be scaled a second time.
    kit().textRect(xL - 225, m1, xL - 25, m1 + 10, T(lt), HAlign::Right, VAlign::Top);
    kit().textRect(xL - 225, m2, xL - 25, m2 + 10, T(lb), HAlign::Right, VAlign::Top);
    kit().textRect(xR + 25, m1, xR + 225, m1 + 10, T(rt), HAlign::Left, VAlign::Top);
    kit().textRect(xR + 25, m2, xR + 225, m2 + 10, T(rb), HAlign::Left, VAlign::Top);
    p.font(8);
    if (ch.mounting == 1) {
        // The roof is drawn as a thick flat frame that reaches 5 units beyond the body on both
        // sides. The pen width goes back to 1 afterwards, or the frames that follow would be thick
        // as well.
        kit().setPen(kit().penColor(), 2, Qt::SolidLine);
        p.frame(145, start + 13, 155 + w3, start + 15);
        kit().setPenWidth(1);
    }
    PrintCotesPoidsPDF(start);
    Ligne = PosY = start + 144;
}

CatalogueImpressions::SchemaNumbers CatalogueImpressions::schemaNumbers() const {
    const RotaryChoices& ch = inputs.choices;
    SchemaNumbers n;
    n.left1 = sideNumber(ch, kSideTL);
    n.left2 = sideNumber(ch, kSideBL);
    n.body = unitNumber(ch);
    // The value -1 stands for no roof. With a roof the number lies 999 above the base, so a base
    // of 2000 gives 2999, and the roof's weight is asked together with the body's.
    n.roof = ch.mounting == 1 ? ch.base + 999 : -1;
    n.right1 = sideNumber(ch, kSideTR);
    n.right2 = sideNumber(ch, kSideBR);
    return n;
}

QString CatalogueImpressions::bodyLengthText(double mm) const { return floatToStrFixed(mm, 6, 0) + QStringLiteral(" mm"); }

void CatalogueImpressions::PrintCotesPoidsPDF(int start) {
    const auto& im = inputs.image;
    const QString& m = m_dm.S.ModeleHR;
    auto& dm = m_doc.dm();
    const SchemaNumbers n = schemaNumbers();
    // The lookups return plain numbers and report a failed query only through this counter.
    // Comparing it before and after all six tells a real zero from a failure.
    const int failed = dm.failedQueries();
    const double leftLong = doc::GetTaille(dm, m, n.left1, n.left2), leftKg = doc::GetPoids(dm, m, n.left1, n.left2, -1);
    const double bodyLong = doc::GetTaille(dm, m, n.body, n.body), bodyKg = doc::GetPoids(dm, m, n.body, n.roof, -1);
    const double rightLong = doc::GetTaille(dm, m, n.right1, n.right2),
                 rightKg = doc::GetPoids(dm, m, n.right1, n.right2, -1);
    if (dm.failedQueries() != failed) return; // no lengths and weights rather than zeros
    auto c = ctx();
    doc::DocPen p(c);
    PdfFont f;
    f.size = 7;
    kit().setFont(f);
    const int w3 = px(im[3].width);
    // These offsets shift a box whose middle is x = 150, the body's left edge. With w3 = 80 the
    // body's label moves 40 to the right and is centred at 190; the left offset is negative, so
    // its label lies over the left pictures.
    const int sL = -(px(std::max(im[1].width, im[2].width)) / 2);
    const int sB = w3 / 2;
    const int sR = w3 + px(std::max(im[4].width, im[5].width)) / 2;
    // A side without weight or length stays blank, since it may simply have no accessory. The body
    // passes `always` and prints its values even when they are 0.
    auto column = [&](int s, double kg, double mm, bool always) {
        if (always || kg != 0)
            p.textBox(130 + s, start + 3, 170 + s, start + 4, floatToStrFixed(kg, 6, 1) + QStringLiteral(" kg"),
                      HAlign::Center, VAlign::Top);
        if (always || mm != 0)
            p.textBox(130 + s, start + 132, 170 + s, start + 133,
                      always ? bodyLengthText(mm) : floatToStrFixed(mm, 6, 0) + QStringLiteral(" mm"), HAlign::Center,
                      VAlign::Top);
    };
    column(sL, leftKg, leftLong, false);
    column(sB, bodyKg, bodyLong, true);
    column(sR, rightKg, rightLong, false);
}

void CatalogueImpressions::PrintSchemaLateralVTKMPDF(int start) {
    auto c = ctx();
    doc::DocPen p(c);
    const int y = start;
    PosY = y;
    p.frame(30, y, 450, y + 185);
    auto view = [&](const QString& gd, double x) {
        const SideViewLayers l = documentSideView(gd);
        // The entries of `files` run parallel to the layer names. An unused layer has an empty
        // name and is left out without complaint, so only a named layer lacking its file raises
        // the message.
        const QStringList files = layerFiles(m_dm, {l.names.begin(), l.names.end()});
        // The side view is composed of its layers: one that is missing leaves the document unmade.
        for (qsizetype k = 0; k < files.size(); ++k)
            if (files[k].isEmpty() && !l.names[size_t(k)].isEmpty())
                throw std::runtime_error(m_doc.T(QStringLiteral("txt9437"))
                                             .replace(QStringLiteral("%1"), QDir::toNativeSeparators(m_doc.DrawingFile(
                                                                                 l.names[size_t(k)] + QStringLiteral(".wmf"))))
                                             .toStdString());
        // Each layer at its own size from the side layer's origin, the whole scaled down by the
        // drawings' pixels per layout unit.
        if (QPainter* painter = kit().painter())
            drawLayers(*painter, files, QPointF(p.X(x), p.Y(y + 15)), double(EchelleX) / sideViewDivisor());
    };
    view(QStringLiteral("D"), 35);
    view(QStringLiteral("G"), 235);
    const std::array<QString, 12> d = sideDimensions(m_dm, m_dm.S.ModeleHR);
    for (int k = 0; k < 12; ++k) {
        const double r = y + 32 + 8 * k;
        // The twelve dimensions are lettered A to L and stand 8 units apart: k = 2 prints "C =" at
        // y + 48. The letter is built from the index, so the order of sideDimensions decides which
        // value gets which letter.
        p.textBox(410, r, 425, r + 1, QString(QChar(u'A' + k)) + QStringLiteral(" ="), HAlign::Right,
                  VAlign::Top);
        p.textBox(428, r, 460, r + 1, d[size_t(k)], HAlign::Left, VAlign::Top);
    }
    // The table is closed once the dimensions have been read, so that it does not stay open for
    // the blocks that follow.
    if (m_dm.TblHR1) m_dm.TblHR1->close();
    Ligne = PosY = y + 190;
}

// ---------------------------------------------------------------------------------------
// Price part

void CatalogueImpressions::PrintProductionPDF(int start) {
    auto c = ctx();
    doc::PrintProductionPDF(c, m_detail, supply(), heaters(), start);
}

void CatalogueImpressions::PrintBarCodeQCPDF(int start) {
    auto c = ctx();
    QString error;
    // The routine returns false when it cannot draw the code; the message then names the code and
    // the reason it gave.
    if (!doc::PrintBarCodeQCPDF(c, m_dm.S.CodeBarreQC, start, &error)) fail(QStringLiteral("txt9304"), {m_dm.S.CodeBarreQC, error});
}

void CatalogueImpressions::PrintDetailPrixPDF(int start, int nbre) {
    auto c = ctx();
    doc::PrintDetailPrixPDF(c, priceView(), m_detail, start, nbre);
}

void CatalogueImpressions::PrintOptionsPDF(int start, int nbre, const QString& basestatus) {
    auto c = ctx();
    // Any status other than "base" selects the option list. The size of the accessory list goes
    // along, because the quantities are looked up line by line beside it.
    const bool base = basestatus == QLatin1String("base");
    doc::PrintOptionsPDF(c, priceView(), base ? AccessoiresBase(m_dm.S) : AccessoiresOption(m_dm.S),
                         AccessoiresListe(m_dm.S).size(), start, nbre, base);
}

void CatalogueImpressions::PrintPrixPDF(int start) {
    auto c = ctx();
    doc::PrintPrixPDF(c, priceView(), m_cond, start,
                      doc::QuotedLines(m_detail, AccessoiresBase(m_dm.S), AccessoiresListe(m_dm.S).size()));
}

// The rows are queried anew on each call. PricePartHeight, the check before the block and the
// block itself each run the query, so the answer must not change between them.
QVector<doc::IrsRow> CatalogueImpressions::irs() {
    QVector<doc::IrsRow> out;
    try {
        for (const IrsRow& r : irsRows(m_dm, m_cat.profile(), m_dm.S.ModeleHR))
            out << doc::IrsRow{r.IDSING, r.COTEA, r.COTEB, r.COTEC, r.COTED};
    } catch (const std::exception& e) {
        m_doc.dm().queryFailed(e); // no damper block
    }
    return out;
}

bool CatalogueImpressions::CheckIRSinOption() {
    return doc::CheckIRSinOption(irs(), AccessoiresBase(m_dm.S), AccessoiresOption(m_dm.S));
}

void CatalogueImpressions::PrintDetailIRS(int start) {
    auto c = ctx();
    doc::PrintDetailIRS(c, irs(), AccessoiresBase(m_dm.S), AccessoiresOption(m_dm.S),
                        m_doc.DrawingFile(QStringLiteral("IRS.wmf")), start);
}

void CatalogueImpressions::PrintCertificatPEBPDF(int start) {
    auto c = ctx();
    doc::PebValues v;
    // The certificate row of the unit's article code; none: empty texts and the "no" answers.
    v.row = doc::ReadCertifPEB(m_doc.dm(), QStringLiteral("CODEID"), doc::Cell(m_detail, 0, 0));
    v.logoFile = m_doc.logoPrintFile();
    // The settings number the address lines from 1, hence adresse1 to adresse4 for the indexes 0
    // to 3.
    for (int i = 0; i < 4; ++i) v.address[i] = m_doc.settingUser(QStringLiteral("adresse") + QString::number(i + 1));
    v.unitDescription = doc::Cell(m_detail, 0, 1);
    v.debitLS = m_dm.S.DebitLS;
    v.langue = m_dm.S.LangueID;
    v.date = Clock::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    v.measuredFlowNote = true;
    v.dateTop = 120;
    v.dateBottom = 140;
    doc::PrintCertificatPEBPDF(c, v, start);
}

void CatalogueImpressions::PrintSoundLevelPDF(int start) {
    auto c = ctx();
    doc::DocPen p(c);
    // T0 is the top of the table, and its rows are 10 units high: the heading at T0, five rows of
    // sound power from T0 + 10 to T0 + 60, then the heading of the sound pressure part.
    const int S = start, T0 = S + 12;
    Ligne = PosY = S;
    p.frame(30, S, 450, S + 100);
    kit().setFontBold(true);
    p.text(35, S + 3, this->T(QStringLiteral("txt0833")));
    kit().setFontBold(false);
    // Fills a grey heading bar. The brush is set back to white at once, because it stays on the
    // kit and later rectangles would be filled grey.
    auto band = [&](double y) {
        kit().setBrush(QColor(0xC0, 0xC0, 0xC0), true);
        kit().rectangle(p.X(35), p.Y(y), p.X(445), p.Y(y + 10));
        kit().setBrush(Qt::white, true);
    };
    band(T0);
    for (int k = 2; k <= 5; ++k) kit().line(p.X(35), p.Y(T0 + 10 * k), p.X(445), p.Y(T0 + 10 * k));
    p.text(40, T0 + 2, this->T(QStringLiteral("txt0892")) + QStringLiteral(" Lw"));
    const QString suffix = QStringLiteral(" (") + this->T(QStringLiteral("txt0898")) + QStringLiteral(")");
    const char* rows[4] = {"txt0508", "txt0510", "txt0509", "txt0511"};
    // The four rows follow the order of SoundLw. The fifth one is labelled separately below, as it
    // takes neither the suffix nor an extra text.
    for (int k = 0; k < 4; ++k)
        p.text(45, T0 + 12 + 10 * k, this->T(QString::fromLatin1(rows[k])) + suffix + soundRowExtra(k));
    p.text(45, T0 + 52, this->T(QStringLiteral("txt0894")));
    band(T0 + 60);
    p.text(40, T0 + 62, this->T(QStringLiteral("txt0893")) + QStringLiteral(" Lp"));
    p.textBox(45, T0 + 72, 420, T0 + 82,
              this->T(QStringLiteral("txt0500")) + u' ' + this->T(QStringLiteral("txt0285")) + u' ' +
                  m_dm.TextSoundTestRoom().toLower(),
              HAlign::Left, VAlign::Top);
    const QString room = m_dm.profile().title + QStringLiteral("\\SoundTestRoom");
    auto& set = m_dm.settings();
    PdfFont small;
    small.size = 5;
    kit().setFont(small);
    // The conditions of the test room are read straight from the settings, where a value that is
    // not stored prints as nothing behind its "=".
    p.text(45, T0 + 80,
           QStringLiteral("(RF=") + set.readString(room, QStringLiteral("R"), QString()) + QStringLiteral("/DF=") +
               set.readString(room, QStringLiteral("Config"), QString()) + QStringLiteral("/ZF=") +
               set.readString(room, QStringLiteral("Z"), QString()) + QStringLiteral(")-(dB re. 20 µPa)"));
    // The small type was meant for the line above only, so the normal size is set again before the
    // table is filled.
    p.font(8);
    // The columns are 25 units wide and start at x = 170. Columns 8 and 10 have no heading because
    // the units dB (x = 370) and dBA (x = 420) are written in them; "Tot" at x = 395 lies between.
    static const char* const octaves[11] = {"63Hz", "125Hz", "250Hz", "500Hz", "1kHz", "2kHz", "4kHz", "8kHz", "", "Tot", ""};
    for (int i = 0; i <= 10; ++i) {
        kit().line(p.X(170 + 25 * i), p.Y(T0), p.X(170 + 25 * i), p.Y(T0 + 60));
        p.textBox(170 + 25 * i, T0 + 2, 195 + 25 * i, T0 + 10, QString::fromLatin1(octaves[i]), HAlign::Center, VAlign::Top);
    }
    kit().setFontColor(QColor(0xC0, 0xC0, 0xC0));
    for (int k = 1; k <= 5; ++k) {
        p.textBox(370, T0 + 2 + 10 * k, 395, T0 + 12 + 10 * k, QStringLiteral("dB"), HAlign::Center, VAlign::Top);
        p.textBox(420, T0 + 2 + 10 * k, 445, T0 + 12 + 10 * k, QStringLiteral("dBA"), HAlign::Center, VAlign::Top);
    }
    p.textBox(420, T0 + 72, 445, T0 + 82, QStringLiteral("dBA"), HAlign::Center, VAlign::Top);
    kit().setFontColor(Qt::black);
    for (int k = 1; k <= 5; ++k) {
        const auto& lw = SoundLw[size_t(k - 1)];
        // The first eight values, the octave bands, decide whether a row has data. A row of zeros
        // prints "-" in each cell, except the fifth, which prints its numbers in any case.
        const bool any = std::any_of(lw.begin(), lw.begin() + 8, [](float v) { return v != 0; });
        const bool numbers = k == 5 || any;
        const double y = T0 + 2 + 10 * k;
        for (int j = 0; j < 8; ++j)
            p.textBox(170 + 25 * j, y, 195 + 25 * j, y + 8, numbers ? floatToStrFixed(lw[size_t(j)], 4, 1) : QStringLiteral("-"),
                      HAlign::Center, VAlign::Top);
        // Bands take the indexes 0 to 7, so index 8 holds the total that belongs under "Tot".
        // Unlike the bands it is taken from the A-weighted array, matching the dBA written beside
        // it.
        p.textBox(395, y, 420, y + 8, numbers ? floatToStrFixed(SoundLwA[size_t(k - 1)][8], 4, 1) : QStringLiteral("-"),
                  HAlign::Center, VAlign::Top);
    }
    p.textBox(395, T0 + 72, 420, T0 + 80, floatToStrFixed(SoundLpA[8], 4, 1), HAlign::Center, VAlign::Top);
    Ligne = PosY = S + 104;
}

// ---------------------------------------------------------------------------------------
// External coil and filter sections

CatalogueImpressions::SectionNumbers CatalogueImpressions::sectionNumbers(bool filter) const {
    const CatalogueDocSection& sec = filter ? inputs.filter : inputs.coil;
    const int base = inputs.choices.base, O = base + 500;
    SectionNumbers n;
    // With a base of 2000 the section's numbers count from 2500: left item 1 is 2551 and right
    // item 1 is 2561. The sleeve numbers ms and ms30 equal those of the left items 1 and 2.
    n.left = O + 50 + sec.left;
    n.right = O + 60 + sec.right;
    n.body = filter ? O + 100 : coilCentreNumber(base, sec.centre);
    // As with the unit's own roof, -1 stands for none; it is looked up like any other number and
    // is expected to match no row.
    n.roof = sec.mounting == 1 ? O + 498 : -1;
    n.outline = O + 9;
    n.ms = base + 551;
    n.ms30 = base + 552;
    return n;
}

// Cuts to whole units like px(), but takes its scale from sectionDivisor(), so the section
// drawings can be scaled apart from the unit schema.
int CatalogueImpressions::sectionUnits(int pixels) const { return int(std::trunc(pixels / sectionDivisor())); }

double CatalogueImpressions::sectionDivisor() const { return kEchelleDessin; }

// `sec` must be one of the two members of `inputs` itself. Which section it is gets decided by
// comparing addresses, so a copy of the filter section would be taken for the coil section and
// read the coil's numbers.
CatalogueImpressions::MixingBox CatalogueImpressions::sectionMixingBox(const CatalogueDocSection& sec, int item) {
    // Each side reads its own row (MS or MS30) and prints its own length.
    const SectionNumbers n = sectionNumbers(&sec == &inputs.filter);
    MixingBox b;
    b.panel = item == 1 ? QStringLiteral("20") : QStringLiteral("30");
    try {
        const auto r = m_dm.KalvorGroupSession.select(
            m_dm.profile().databaseName, QStringLiteral("SELECT HAUT, LARG FROM prix WHERE TYPEHR=:m AND NODESSIN=:n"),
            {{QStringLiteral("m"), m_dm.S.ModeleHR}, {QStringLiteral("n"), item == 1 ? n.ms : n.ms30}});
        // Only the first matching row counts. Without one the height and width remain empty and
        // print as blanks.
        if (!r.rows.empty()) {
            b.height = floatToStrFixed(r.rows[0][0].toDouble(), 6, 0);
            b.width = floatToStrFixed(r.rows[0][1].toDouble(), 6, 0);
        }
    } catch (const std::exception& e) {
        m_doc.dm().queryFailed(e); // no dimensions rather than wrong ones
    }
    return b;
}

void CatalogueImpressions::sectionHeader(const QString& choix, int start, bool filter) {
    const QVector<QStringList>& g = filter ? m_gf : m_ba;
    // The section's first two price lines, or the first alone past 90 characters.
    const QString first = doc::Cell(g, 0, 1);
    QString unit = first + QStringLiteral(" / ") + doc::Cell(g, 1, 1);
    // Two lines of 60 and 40 characters make 103 with the separator, so only the first is printed;
    // 90 characters still pass.
    if (unit.size() > 90) unit = first;
    auto c = ctx();
    doc::HeaderValues h = headerValues();
    // The text has been limited above, so the size for long unit texts that headerValues() sets is
    // switched off here.
    h.longUnitTextSize = 0;
    doc::PrintEntetePDF(c, h, choix, start, &unit);
}

void CatalogueImpressions::sectionSchema(int start, bool filter) {
    const CatalogueDocSection& sec = filter ? inputs.filter : inputs.coil;
    auto c = ctx();
    doc::DocPen p(c);
    PosY = start;
    // The frame's top is Ligne, while everything else counts from `start`. The callers pass Ligne
    // as `start`, and the two must be equal for the frame to enclose the drawing.
    p.frame(30, Ligne, 450, start + 140);
    const CatalogueDocPicture &pc = sec.picture[0], &pl = sec.picture[1], &pr = sec.picture[2];
    // This local name hides the px() of the unit schema on purpose, so every picture of the
    // section uses the section's scale.
    auto px = [this](int pixels) { return sectionUnits(pixels); };
    const int top = start + sectionPictureTop();
    const int wC = px(pc.width), hC = px(pc.height);
    // The centre picture begins at x = 150, and the side pictures attach to its edges. A side
    // picture needs both a width and a file; the width alone still shifts the figures in
    // sectionCotesPoids.
    if (!pc.file.isEmpty()) p.picture(pc.file, 150, top, 150 + wC, top + hC, false);
    if (pl.width > 0 && !pl.file.isEmpty()) p.picture(pl.file, 150 - px(pl.width), top, 150, top + px(pl.height), false);
    if (pr.width > 0 && !pr.file.isEmpty())
        p.picture(pr.file, 150 + wC, top, 150 + wC + px(pr.width), top + px(pr.height), false);
    if (sec.mounting == 1) {
        kit().setPen(kit().penColor(), 2, Qt::SolidLine);
        p.frame(145, start + 18, 155 + wC, start + 20);
        // The thick pen was for the roof line only. Left in place it would thicken the frames
        // drawn after it.
        kit().setPenWidth(1);
    }
    sectionCotesPoids(start, filter);
    Ligne = PosY = start + 144;
}

void CatalogueImpressions::sectionCotesPoids(int start, bool filter) {
    const CatalogueDocSection& sec = filter ? inputs.filter : inputs.coil;
    const QString& m = m_dm.S.ModeleHR;
    auto& dm = m_doc.dm();
    const SectionNumbers n = sectionNumbers(filter);
    const int left = n.left, right = n.right, body = n.body, roof = n.roof;
    auto px = [this](int pixels) { return sectionUnits(pixels); };
    // As for the unit schema, the counter shows whether one of the lookups below failed. In that
    // case no figure is printed at all, since a zero would look like a real size.
    const int failed = dm.failedQueries();
    // A section side is a single drawing, so the second number is -1. The roof's weight is added
    // to the body's, while the length is the body's alone.
    const double leftLong = GetTailleBA(left, -1), leftKg = doc::GetPoids(dm, m, left, -1, -1);
    const double bodyLong = GetTailleBA(body, -1),
                 bodyKg = double(doc::GetPoids(dm, m, body, -1, -1)) + doc::GetPoids(dm, m, roof, -1, -1);
    const double rightLong = GetTailleBA(right, -1), rightKg = doc::GetPoids(dm, m, right, -1, -1);
    if (dm.failedQueries() != failed) return; // no lengths and weights rather than zeros
    auto c = ctx();
    doc::DocPen p(c);
    PdfFont f;
    f.size = 7;
    kit().setFont(f);
    const int wC = px(sec.picture[0].width);
    const int sL = -(px(sec.picture[1].width) / 2), sB = wC / 2, sR = wC + px(sec.picture[2].width) / 2;
    auto column = [&](int s, double kg, double mm, bool always) {
        if (always || kg != 0)
            p.textBox(130 + s, start + 3, 170 + s, start + 4, floatToStrFixed(kg, 6, 1) + QStringLiteral(" kg"),
                      HAlign::Center, VAlign::Top);
        if (always || mm != 0)
            p.textBox(130 + s, start + 132, 170 + s, start + 133, floatToStrFixed(mm, 6, 0) + QStringLiteral(" mm"),
                      HAlign::Center, VAlign::Top);
    };
    column(sL, leftKg, leftLong, false);
    column(sB, bodyKg, bodyLong, true);
    column(sR, rightKg, rightLong, false);
    // The section's outline: height and width of its first outline row.
    double haut = 0, larg = 0;
    try {
        const auto r = m_dm.KalvorGroupSession.select(
            m_dm.profile().databaseName, QStringLiteral("SELECT HAUT, LARG FROM prix WHERE TYPEHR=:m AND NODESSIN=:n"),
            {{QStringLiteral("m"), m}, {QStringLiteral("n"), n.outline}});
        // No matching row leaves both sizes at 0 and they are printed that way; only a failed
        // query suppresses them.
        if (!r.rows.empty()) {
            haut = r.rows[0][0].toDouble();
            larg = r.rows[0][1].toDouble();
        }
    } catch (const std::exception& e) {
        dm.queryFailed(e);
        return; // without its outline row the section's size would read 0 mm
    }
    // Right of the section (at 180 + sR a wide right part lay under the figures).
    const int s2 = std::max(sR, wC + px(sec.picture[2].width) + 5 - 30);
    // With wC = 80 and a right picture of 60 units, sR is 110 and s2 is max(110, 115) = 115. The
    // box then begins at x = 295, 5 units past the picture's edge at 290.
    p.textBox(180 + s2, start + 56, 220 + s2, start + 57, floatToStrFixed(haut, 6, 0) + QStringLiteral(" mm (H)"),
              HAlign::Center, VAlign::Top);
    p.textBox(180 + s2, start + 63, 220 + s2, start + 64, QStringLiteral(" x "), HAlign::Center, VAlign::Top);
    p.textBox(180 + s2, start + 70, 220 + s2, start + 77, floatToStrFixed(larg, 6, 0) + QStringLiteral(" mm (B)"),
              HAlign::Center, VAlign::Top);
}

void CatalogueImpressions::sectionProduction(int start, bool filter) {
    const QVector<QStringList>& g = filter ? m_gf : m_ba;
    auto c = ctx();
    doc::DocPen p(c);
    const int S = start;
    p.font(8);
    p.PosBloc() = S;
    const int m = doc::CountCodes(g);
    // Three columns are filled from top to bottom. Seven codes need r = 3 rows; row i = 2 in
    // column 1 then shows grid row 1 + 3 = 4. The clamp keeps at least one row for an empty
    // section and stops at four, which is twelve codes.
    const int r = std::clamp((m + 2) / 3, 1, 4);
    p.frame(30, S, 450, S + 14 + 8 * r);
    p.font(8, true);
    p.text(35, S + 3, T(QStringLiteral("txt0354")));
    p.font(8);
    const double xs[] = {35, 175, 310};
    for (int i = 1; i <= r; ++i)
        for (int col = 0; col < 3; ++col) {
            const int row = i - 1 + col * r;
            // The description column decides whether a line exists, and the code column is what
            // gets printed.
            if (!doc::Cell(g, row, 1).isEmpty()) p.text(xs[col], S + 4 + 8 * i, doc::Cell(g, row, 0));
        }
    p.PosCourante() = p.PosBloc() = S + 14 + 8 * r + 4;
}

void CatalogueImpressions::PrintBAextDescriptionPDF(int start) {
    auto c = ctx();
    doc::PrintDescriptionPDF(c, QStringLiteral("HR_BAextZEK6"), start);
}

void CatalogueImpressions::PrintGFextDescriptionPDF(int start) {
    auto c = ctx();
    doc::PrintDescriptionPDF(c, QStringLiteral("HR_GFext"), start);
}

void CatalogueImpressions::sectionERSR(int start, bool filter) {
    // The model can be unknown to the catalogue, and a diameter of 0 means it has no such
    // connection. Both cases return before the cursor is touched.
    const CatalogueModel* m = m_cat.profile().model(m_dm.S.ModeleHR);
    const int dia = m ? m->sectionErDiameter : 0;
    if (dia <= 0) return;
    const CatalogueDocSection& sec = filter ? inputs.filter : inputs.coil;
    PosY = start;
    if (sec.left != 4 && sec.right != 4) {
        // PosY had been moved to `start`; it is put back on Ligne so that both agree when no block
        // is drawn.
        PosY = Ligne;
        return;
    }
    auto c = ctx();
    doc::DocPen p(c);
    p.frame(30, start, 450, PosY + 14);
    p.font(8, true);
    const QString text = T(QStringLiteral("txt0347")) + QStringLiteral(" - ER ") + QChar(0x00D8) + u' ' +
                         QString::number(dia) + QStringLiteral(" mm");
    if (sec.left == 4) p.text(35, PosY + 4, text);
    // The right connection moves to x = 215 only when the left one already occupies x = 35; alone
    // it takes the left place.
    if (sec.right == 4) p.text(sec.left == 4 ? 215 : 35, PosY + 4, text);
    p.font(8);
    Ligne = PosY = PosY + 18;
}

void CatalogueImpressions::sectionVEX(int start, bool filter) {
    const CatalogueDocSection& sec = filter ? inputs.filter : inputs.coil;
    PosY = start;
    if (sec.mounting == 1) {
        auto c = ctx();
        doc::DocPen p(c);
        p.frame(30, start, 450, PosY + 14);
        p.font(8, true);
        p.text(35, PosY + 4, T(QStringLiteral("txt0353")) + (bareSectionLines() ? QString() : QStringLiteral(" - OUT")));
        p.font(8);
        Ligne = PosY + 18;
    }
    // Ligne has advanced only if the line was drawn. Copying it here leaves the cursor consistent
    // in both cases.
    PosY = Ligne;
}

void CatalogueImpressions::sectionMS(int start, bool filter) {
    const CatalogueDocSection& sec = filter ? inputs.filter : inputs.coil;
    // Items 1 and 2 are the two sleeves: sectionMixingBox gives 1 the panel text "20" and 2 the
    // text "30".
    auto isMs = [](int item) { return item == 1 || item == 2; };
    PosY = start;
    if (!isMs(sec.left) && !isMs(sec.right)) {
        PosY = Ligne;
        return;
    }
    auto c = ctx();
    doc::DocPen p(c);
    const bool ms20 = sec.left == 1 || sec.right == 1;
    p.frame(30, Ligne, 450, PosY + 76);
    p.font(8, true);
    // One heading serves both sides. It reads MS as soon as either side has item 1, and MS30 only
    // when item 2 stands alone or on both sides.
    const QString suffix = bareSectionLines() ? QString() : ms20 ? QStringLiteral(" - MS") : QStringLiteral(" - MS30");
    p.text(35, PosY + 4, T(QStringLiteral("txt0650")) + suffix);
    p.font(8);
    // Ligne already goes to the end of the block, while PosY stays at its top because the figures
    // below are placed from it. The last statement brings the two together again.
    Ligne = PosY + 80;
    // The picture is loaded only when the block is drawn.
    const QString picture = m_doc.DrawingFile(sectionSleevePicture());
    double x0 = 35;
    auto right = [&](double x, double y, const QString& text) {
        // Ends the text at layout position x. The position is turned into device units first, and
        // the box reaches 80 device units to the left of it.
        const double r = std::trunc(x * EchelleX);
        kit().textRect(r - 80, p.Y(y), r, p.Y(y + 1), text, HAlign::Right, VAlign::Top);
    };
    for (int item : {sec.left, sec.right}) {
        if (!isMs(item)) continue;
        const MixingBox b = sectionMixingBox(sec, item);
        p.picture(picture, x0 + 15, PosY + 18, x0 + 107, PosY + 73, false);
        p.text(x0 + 38, PosY + 14, b.width);
        right(x0 + 17, PosY + 42, b.height);
        right(x0 + 75, PosY + 30, b.top);
        right(x0 + 57, PosY + 38, b.panel);
        right(x0 + 75, PosY + 54, b.bottom);
        // The second place is used only after a sleeve has been drawn, so a single one stands at
        // the left whichever side it belongs to.
        x0 = 220;
    }
    PosY = Ligne;
}

void CatalogueImpressions::sectionDetailPrix(int start, int nbre, bool filter) {
    auto c = ctx();
    doc::PrintDetailPrixPDF(c, priceView(), filter ? m_gf : m_ba, start, nbre);
}

void CatalogueImpressions::sectionPrix(int start, bool filter) {
    auto c = ctx();
    doc::PrintHRzBAPrixPDF(c, priceView(), m_cond, filter ? m_gf : m_ba, start);
}

void CatalogueImpressions::PrintGFextFiltrePDF(int start) {
    const MySING& f = sing(iRSingextFILTREpul);
    auto c = ctx();
    doc::DocPen p(c);
    const QStringList lines = m_doc.DescriptionLines(QStringLiteral("HR_GFext"));
    const int n = int(lines.size());
    const int top = Ligne;
    // From here PosY is the line the values are measured from. With top = 100 and 6 lines of text
    // it is 164; the frame ends at 202 and the next block starts at 206.
    PosY = top + 8 * (n + 2);
    p.frame(30, start, 450, PosY + 38);
    p.font(8, true);
    p.text(35, top + 3, T(QStringLiteral("txt0887")));
    p.font(8);
    for (int k = 1; k <= n; ++k) p.text(35, top + 4 + 8 * k, lines[k - 1]);
    p.text(35, PosY + 12, doc::WithColon(T(QStringLiteral("txt0262"))));
    p.text(140, PosY + 12, doc::WithColon(T(QStringLiteral("txt0055"))));
    p.text(140, PosY + 20, doc::WithColon(T(QStringLiteral("txt0090"))));
    p.text(320, PosY + 12, doc::WithColon(T(QStringLiteral("txt0175"))));
    p.text(320, PosY + 20, doc::WithColon(T(QStringLiteral("txt0297"))));
    p.text(320, PosY + 28, doc::WithColon(T(QStringLiteral("txt0890"))));
    p.font(8, false, true);
    p.textBox(380, PosY + 2, 420, PosY + 3, T(QStringLiteral("txt0358")), HAlign::Right, VAlign::Top);
    p.font(8);
    // The values come from the filter's record as texts, apart from air speed and pressure drop,
    // which are numbers and are formatted here.
    p.text(75, PosY + 12, f.txt2 + u' ' + f.txt1);
    p.text(190, PosY + 12, f.Dim_ext);
    p.text(190, PosY + 20, f.Qty);
    p.textBox(380, PosY + 12, 420, PosY + 13, floatToStrFixed(f.Vitesse, 6, 2), HAlign::Right, VAlign::Top);
    p.text(430, PosY + 12, QStringLiteral("m/s"));
    p.textBox(380, PosY + 20, 420, PosY + 21, floatToStrFixed(f.PDC, 6, 0), HAlign::Right, VAlign::Top);
    p.text(430, PosY + 20, QStringLiteral("Pa"));
    p.textBox(380, PosY + 28, 420, PosY + 29, f.D, HAlign::Right, VAlign::Top);
    p.text(430, PosY + 28, QStringLiteral("Pa"));
    Ligne = PosY = PosY + 42;
}

void CatalogueImpressions::PrintBAextBatteriePDF(const Mybatterie& b, int start) {
    auto c = ctx();
    doc::DocPen p(c);
    PosY = start;
    // The frame has a fixed height, so a record whose application matches none of the four modes
    // still prints an empty frame and uses the same 58 units.
    p.frame(30, start, 450, start + 54);
    const QString& mode = b.NVapplication;
    struct Mode {
        const char *name, *key, *keyWithSection, *suffix;
    };
    static const Mode modes[] = {{"HEATING", "txt0286", "txt0883", " - BAext+"},
                                 {"COOLING", "txt0292", "txt0884", " - BAext-"},
                                 {"CONDENSING", "txt0295", "txt0885", " - BAextDX"},
                                 {"EVAPORATING", "txt0328", "txt0886", " - BAextDX"}};
    const Mode* md = nullptr;
    for (const Mode& x : modes)
        if (mode == QLatin1String(x.name)) md = &x;
    if (md) {
        // When the second external coil has an application as well, the title takes the text for a
        // coil with a section.
        const bool withSection = !m_cat.S.Mybatterie[iBatterieExterne2].NVapplication.isEmpty(); // BatterieBA
        p.font(8, true);
        p.text(35, PosY + 3, T(QString::fromLatin1(withSection ? md->keyWithSection : md->key)) + QString::fromLatin1(md->suffix));
        p.font(8);
        // The four modes split in two ways. Cooling and evaporating add sensible power and
        // humidity to the air values; heating and cooling show glycol and water temperatures,
        // where the other two show liquid volume and the evaporating or condensing temperature.
        const bool cold = mode == QLatin1String("COOLING") || mode == QLatin1String("EVAPORATING");
        const bool water = mode == QLatin1String("HEATING") || mode == QLatin1String("COOLING");
        auto row = [&](double lx, double vx1, double vx2, double ux, int dy, const char* key, const QString& value,
                       const QString& unit) {
            const double y = PosY + dy;
            // The label is given the value and its edges, so it can be fitted to the room that the
            // value leaves.
            doc::FittedLabel(p, lx, y, doc::WithColon(T(QString::fromLatin1(key))), vx1, vx2, value);
            p.textBox(vx1, y, vx2, y + 1, value, HAlign::Right, VAlign::Top);
            if (!unit.isEmpty()) p.text(ux, y, unit);
        };
        // A, B and C are the three columns of the frame, each with its own places for label, value
        // and unit; `dy` is the distance below the top of the frame.
        auto A = [&](int dy, const char* key, const QString& v, const QString& u = {}) { row(35, 110, 150, 155, dy, key, v, u); };
        auto B = [&](int dy, const char* key, const QString& v, const QString& u) { row(190, 240, 280, 285, dy, key, v, u); };
        auto C = [&](int dy, const char* key, const QString& v, const QString& u = {}) { row(330, 385, 425, 430, dy, key, v, u); };
        row(35, 80, 150, 155, 12, "txt0287", b.NVmodele, {});
        A(20, "txt0164", b.NVrangs);
        A(28, "txt0165", b.NVcircuits);
        A(36, "txt0170", b.NVPuissanceTotal, QStringLiteral("kW"));
        if (cold) A(44, "txt0171", b.NVPuissanceSensible, QStringLiteral("kW"));
        if (cold) {
            B(12, "txt0293", b.NVTAirIn + QStringLiteral(" / ") + b.NVHRIn, QStringLiteral("°C / %"));
            B(20, "txt0294", b.NVTAirOut + QStringLiteral(" / ") + b.NVHROut, QStringLiteral("°C / %"));
        } else {
            B(12, "txt0155", b.NVTAirIn, QStringLiteral("°C"));
            B(20, "txt0288", b.NVTAirOut, QStringLiteral("°C"));
        }
        // A whole number of m³/h; anything else ends the document (ConvertError).
        const int q = doc::DocInt(b.NVAirDebit);
        B(28, "txt0110", QString::number(roundHalfEven(q / FacteurDebit)),
          m_dm.S.DebitLS ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
        B(36, "txt0175", b.NVVitesseAir, QStringLiteral("m/s"));
        B(44, "txt0289", b.NVPDCAir, QStringLiteral("Pa"));
        C(4, "txt0319", b.NVRaccordement);
        C(12, "txt0266", b.NVfluide);
        if (water) {
            C(20, "txt0290", b.NVGlycol, QStringLiteral("%"));
            C(28, "txt0291", b.NVEauTIn + QStringLiteral(" / ") + b.NVEauTOut, QStringLiteral("°C"));
            C(36, "txt0178", b.NVEauDebit, QStringLiteral("l/h"));
            C(44, "txt0377", b.NVPDCEau, QStringLiteral("kPa"));
        } else {
            C(20, "txt0193", b.NVLiquideVolume, QStringLiteral("dm³"));
            // The same field holds either temperature, so only the label changes with the mode.
            C(28, mode == QLatin1String("CONDENSING") ? "txt0160" : "txt0159", b.NVEvapCondTemp, QStringLiteral("°C"));
            C(36, "txt0178", b.NVEauDebit, QStringLiteral("kg/h"));
            C(44, "txt0176", b.NVPDCEau, QStringLiteral("kPa"));
        }
    }
    Ligne = PosY = start + 58;
}

// ---------------------------------------------------------------------------------------
// Lookups

namespace {
// `column` becomes part of the SQL text and must be a fixed column name from the code; model and
// number go in as parameters. The result starts at 0, which is also the answer when no row
// matches.
double prixColumn(doc::DocDm& dm, const QString& model, int nodessin, const QString& column, bool greatest) {
    double v = 0;
    try {
        const auto r = dm.select(
            dm.databaseName(),
            QStringLiteral("SELECT ") + column + QStringLiteral(" FROM prix WHERE TYPEHR=:m AND NODESSIN=:n"),
            {{QStringLiteral("m"), model}, {QStringLiteral("n"), nodessin}});
        for (const auto& row : r.rows) {
            // Null, empty, non-numeric and infinite values are skipped. Rows of 100, an empty text
            // and 250 give 250 with `greatest` and 350 as a sum.
            if (row[0].isNull() || row[0].toString().isEmpty()) continue;
            bool ok = false;
            const double d = row[0].toDouble(&ok);
            if (!ok || !std::isfinite(d)) continue;
            v = greatest ? std::max(v, d) : v + d;
        }
    } catch (const std::exception& e) {
        // The failure is counted by the document's data access, and sectionCotesPoids compares
        // that count to tell it from a length of 0.
        dm.queryFailed(e); // the block that asked prints nothing of it
    }
    return v;
}
} // namespace

// Takes the greatest LONG among the rows of both numbers, since parts above each other share the
// length of the longest. A number of -1 stands for no second part.
float CatalogueImpressions::GetTailleBA(int nodessin1, int nodessin2) {
    const QString& m = m_dm.S.ModeleHR;
    return float(std::max(prixColumn(m_doc.dm(), m, nodessin1, QStringLiteral("LONG"), true),
                          prixColumn(m_doc.dm(), m, nodessin2, QStringLiteral("LONG"), true)));
}

float CatalogueImpressions::GetTailleHAUT(int nodessin) {
    // Heights are added over all rows of the number, unlike the lengths above, where the greatest
    // one counts.
    return float(prixColumn(m_doc.dm(), m_dm.S.ModeleHR, nodessin, QStringLiteral("HAUT"), false));
}

} // namespace kv
