/*
 * Lays out the printable document of a catalogue unit as PDF pages: unit description, price page,
 * landscape drawing, external coil page and certificate, depending on the document kind and the
 * form's choices. PrintOffreVTHSPDF() copies the grids and conditions, then hands runCountedJob()
 * the callbacks that bind a kit, lay out the pages and set the page total. layoutDocument()
 * decides which blocks appear, and most of those delegate the drawing to the shared doc::
 * functions. The blocks are chained through Ligne and LigneBloc: each starts where the one before
 * it stopped, so their order is part of the layout. GetNbrePage() repeats the same choices as pure
 * arithmetic and has to follow changes made to the layout.
 */
#include "CatalogueUnitImpressions.h"

#include <DocumentJob.h>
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

namespace kv {

namespace {
const QString kUser = QStringLiteral("Commun\\User");
// Row limits for the copies that snapshot() takes of the detail grid and the coil grid.
constexpr int kDetailRows = 14, kCoilRows = 8;
constexpr int kPageHeight = 560; // page units of the estimate

// Restores the cursor however the document ends.
struct WaitCursor {
    // Remembers whether this object pushed an override cursor. Qt keeps these cursors on a stack,
    // so popping one that was not pushed here would remove somebody else's.
    bool on = false;
    WaitCursor() {
        // Null when there is no application object or only a console one; cursors exist only with
        // a QGuiApplication, so the document can also be produced without a GUI.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            on = true;
        }
    }
    ~WaitCursor() {
        if (on) QGuiApplication::restoreOverrideCursor();
    }
};

// Rounds up to whole pages: 560 units give 1, 561 give 2 and 0 gives 0. The division has to be
// done in double, since an integer division would drop the started page before ceil() sees it.
int pagesOf(int height) { return int(std::ceil(double(height) / kPageHeight)); }
} // namespace

// Builds the description keys and option codes for one range. The two post-heating arguments are
// the values of choices.postHeating that stand for the electric heater and the hot-water coil; a
// negative hotWaterPost means the range has no hot-water coil.
CatalogueUnitDocKeys plateUnitDocKeys(const QString& rangeKey, int electricPost, int hotWaterPost) {
    CatalogueUnitDocKeys k;
    k.product = rangeKey;
    k.controlBox = QStringLiteral("CB_LUMERA");
    k.controlBoxEstimate = QStringLiteral("CBHRvECO");
    k.kwIn = QStringLiteral("KWin_LUMERA");
    k.kwOut = QStringLiteral("KWout_LUMERA");
    k.exchanger = QStringLiteral("HR");
    k.hotWater = QStringLiteral("NV_LUMERA");
    k.filter = QStringLiteral("GF_LUMERA");
    k.electricPostHeating = electricPost;
    // Emptied first so that the list holds the one code passed in or nothing; unitSection() and
    // GetNbrePage() only ask whether it contains the chosen post-heating.
    k.hotWaterPostHeating.clear();
    if (hotWaterPost >= 0) k.hotWaterPostHeating.push_back(hotWaterPost);
    k.production = {250, false, false};
    // Makes unitSection() end with the filter block and skip the four blocks that can follow it.
    k.blocksAfterFilters = false;
    // Makes the page estimate count description lines with lines(), the same count that
    // breakForDescription() uses.
    k.estimateToFirstEmpty = false;
    k.nearestUnits = true;
    return k;
}

CatalogueUnitImpressions::CatalogueUnitImpressions(TDM1& dm, CatalogueUnitDocInputs in, CatalogueUnitDocKeys k)
    : choices(std::move(in)), keys(std::move(k)), m_dm(dm), m_cat(CatalogueData::of(dm)),
      m_doc(dm, {QStringLiteral("docs/")}) {
    // Has to be copied across by hand, because m_doc is built before the constructor body runs and
    // does not see the keys.
    m_doc.nearestUnits = keys.nearestUnits;
    // Starting scale for the time before a kit is bound; useKit() reads both values again for each
    // kit.
    RatioX = float(m_doc.echelleX);
    RatioY = float(m_doc.echelleY);
    AllBox1.setLibraryPath(TDM1::KalvorFolder(dm.programFolder()) + QStringLiteral("Common Files"));
    AllBox1.setChannel(PdfKit::Channel::Pdf);
    AllBox1.setWantShow(true);
    // Default for the replaceable certificate hook that layoutDocument() calls for languages
    // outside 1 to 4. It receives the object as an argument instead of capturing it. The kv::
    // prefix is needed because the member of the same name would otherwise hide the free function.
    PrintCertificatSundaHusPDF = [](CatalogueUnitImpressions& p, int start) {
        auto c = p.ctx();
        kv::PrintCertificatSundaHusPDF(c, SundaHusValuesOf(p.m_doc), start);
    };
}

CatalogueUnitImpressions::~CatalogueUnitImpressions() {
    // The description table may never have been created or opened, so both are checked before
    // closing. This also means the data module must outlive this object.
    if (m_dm.TblDescription1 && m_dm.TblDescription1->active()) m_dm.TblDescription1->close();
}

int CatalogueUnitImpressions::NbreKW() const {
    // Gives 0, 1 or 2: one for electric pre-heating chosen as frost protection, one for electric
    // post-heating. The result is part of the lookup in supply() and of the counts in heaters(),
    // so both follow the form's choices.
    return (choices.frost == keys.electricPreHeating ? 1 : 0) + (choices.postHeating == keys.electricPostHeating ? 1 : 0);
}

bool CatalogueUnitImpressions::ficheTechnique() const {
    // True for the technical sheet itself or when the setting asks for it. This feeds priceView();
    // the page choices in layoutDocument() test nochoix alone and do not react to the setting.
    return m_nochoix == kFicheTechnique || m_dm.S.ChoixFicheTechnique;
}

QString CatalogueUnitImpressions::productKey() const {
    // A key given by the caller wins over the one in the catalogue profile. The printed
    // description and the estimate both go through here, so they measure the same text.
    return keys.product.isEmpty() ? m_cat.profile().productKey : keys.product;
}

// ---------------------------------------------------------------------------------------
// Helpers

void CatalogueUnitImpressions::useKit(PdfKit* kit, bool counting) {
    // Called by the job for the kit it is about to draw on. With a null kit the last scale is
    // kept, because there is nothing to read a new one from.
    m_kit = kit;
    m_doc.setKit(kit, counting);
    if (kit) {
        RatioX = float(m_doc.echelleX);
        RatioY = float(m_doc.echelleY);
    }
}

// Built afresh for each block on the members Ligne, LigneBloc and NoPage. The layout depends on
// blocks moving these members through the context: PrintDetailIRS(), for instance, sets its end
// position only through the pen, and companyLine() then prints at LigneBloc.
doc::DocContext CatalogueUnitImpressions::ctx() { return m_doc.context(Ligne, LigneBloc, NoPage); }

doc::PriceView CatalogueUnitImpressions::priceView() const {
    doc::PriceView v;
    // Read from the live settings at each call, unlike the grids and conditions, which come from
    // the copies made by snapshot().
    v.showPrixAvecDetail = m_dm.S.ShowPrixAvecDetail;
    v.showPrixBrut = m_dm.S.ShowPrixBrut;
    v.ficheTechnique = ficheTechnique();
    v.coeffRemise = m_dm.S.CoeffRemise;
    v.decimales = m_dm.S.Decimales;
    v.devise = m_dm.S.Devise;
    return v;
}

doc::HeaderValues CatalogueUnitImpressions::headerValues() {
    doc::HeaderValues h;
    // Runs first, so the assignments below have the last word on the fields they set.
    doc::ReadHeaderSettings(m_doc, h);
    h.logoFile = m_doc.logoPrintFile();
    h.brandLogoFile = m_doc.DrawingFile(QStringLiteral("logoZEK.bmp"));
    h.versionLine = m_doc.versionLine();
    h.rangeKey = m_cat.profile().titleKey;
    // Whatever total the job's callbacks stored last: the estimate from GetNbrePage() or the
    // number of pages really counted.
    h.nbrePages = NbrePage;
    h.unitDescription = doc::Cell(m_detail, 0, 1);
    h.poidsUnite = m_cat.S.PoidsUnite;
    return h;
}

bool CatalogueUnitImpressions::partnerBrand() const {
    // Compared in upper case, so the spelling of the icon file's name in the settings does not
    // matter.
    return m_dm.S.BrandIcon.toUpper() == QLatin1String("ZOLVAK.ICO");
}

doc::HeaterCount CatalogueUnitImpressions::heaters() const {
    const auto& s = m_cat.S.MySING;
    // The count comes from the form's choices, while the two flags come from the calculated PDC
    // values of the heater entries.
    doc::HeaterCount h{NbreKW(), s[iMySINGKWin].PDC > 0, s[iMySINGKWout].PDC > 0};
    // The partner brand names the pre- and post-heater EV and EN.
    if (partnerBrand()) {
        h.inCode = QStringLiteral("EV");
        h.outCode = QStringLiteral("EN");
    }
    return h;
}

doc::SupplyRecord CatalogueUnitImpressions::supply() {
    return doc::ReadAlimKW(m_doc.dm(), m_dm.S.ModeleHR, NbreKW(), m_cat.S.FANtypeHR);
}

CoilSchemaInput CatalogueUnitImpressions::coilSchema() const {
    CoilSchemaInput in;
    in.model = m_dm.S.ModeleHR;
    // The scale depends on the model, so the model has to be filled in first.
    in.scale = coilSchemaScale(m_cat.profile(), in.model);
    in.application = choices.coilApplication;
    in.left = choices.coilLeft;
    in.right = choices.coilRight;
    in.mounting = choices.coilMounting;
    in.coil = choices.coilPicture;
    in.leftPart = choices.leftPicture;
    in.rightPart = choices.rightPicture;
    return in;
}

void CatalogueUnitImpressions::snapshot() {
    // Must run before the job starts: headers, price tables and GetNbrePage() all read these
    // copies, which keeps the estimate and the layout on the same rows. Accessory lists are not
    // copied and are still read from the settings while printing.
    const MyConditions& c = m_dm.S.MyConditions;
    // Filled by position, so the order must match the fields of m_cond. Several entries are plain
    // texts, and swapping two of them would compile and print under the wrong heading.
    m_cond = {c.societe, c.PB, c.devise, c.remise, c.quantite, c.delai, c.paiement, c.commentaires1, c.commentaires2, c.validite};
    m_detail = GridCells(m_cat.S.StringGridDetail, kDetailRows);
    m_ba = GridCells(m_cat.S.StringGridBA, kCoilRows);
    m_irs = irsRows(m_dm, m_cat.profile(), m_dm.S.ModeleHR);
}

void CatalogueUnitImpressions::fail(const QString& key, const QStringList& args) {
    // Handed over at the moment of failure, so a handler assigned after construction is still the
    // one that gets called.
    m_doc.onFailure = onFailure;
    m_doc.fail(key, args);
}

void CatalogueUnitImpressions::companyLine() {
    auto c = ctx();
    // Printed at LigneBloc, the end of the last block, so it has to come after everything else on
    // the page that moves the position.
    doc::PrintCompanyLine(c, m_doc.companyLineText(), LigneBloc);
}

void CatalogueUnitImpressions::bottomLines() {
    // Measured upward from the end of the page and not from Ligne, so the lines stay put however
    // full the page is. The units are tenths of a millimetre: the first line sits 10 mm above the
    // page's end, the second 8 mm.
    const double bottom = m_kit->currentPageHeight();
    const double x = std::round(30 * RatioX);
    // The footer's font (Arial 6): in the default Arial 8 the two lines, 2 mm apart, overprint.
    m_kit->setFont(PdfFont{QStringLiteral("Arial"), 6});
    m_kit->textOut(x, bottom - 100, T(QStringLiteral("txt0437")) + T(QStringLiteral("txt0438")));
    m_kit->textOut(x, bottom - 80, T(QStringLiteral("txt0439")) + T(QStringLiteral("txt0440")));
}

// The page break before a description block: the block's kept lines and `reserve` more, its
// frame and margin.
void CatalogueUnitImpressions::breakForDescription(const QString& choix, int nochoix, const QString& key, int reserve) {
    // A text of 10 lines with reserve 1 at Ligne 100 needs 11 * 8 + 100 + 16 = 204, and reaching
    // kLigneMax exactly already breaks. Callers must read Ligne again after this call, since a new
    // page moves it.
    if ((lines(key) + reserve) * 8 + Ligne + 16 >= doc::kLigneMax) NouvellePagePDF(choix, nochoix);
}

void CatalogueUnitImpressions::breakFor(const QString& choix, int nochoix, int height) {
    // The same test for blocks of fixed height, with no description text to measure.
    if (Ligne + height >= doc::kLigneMax) NouvellePagePDF(choix, nochoix);
}

void CatalogueUnitImpressions::titled(const QString& title, const QString& key, int start) {
    // Common path of the blocks made of a title and a stored description; the callers differ only
    // in title and key.
    auto c = ctx();
    doc::PrintTitledDescriptionTextPDF(c, title, key, start);
}

// ---------------------------------------------------------------------------------------
// Driver

bool CatalogueUnitImpressions::PrintOffreVTHSPDF(const QString& choix, int nochoix, bool PEB, bool LOT6,
                                                 bool /*GRAPHLOT6*/) {
    // The language is set before anything is copied or printed, because the texts are looked up by
    // language. Without a stored value it is 1.
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    m_nochoix = nochoix;
    // Drops the by-pass mixture kept from an earlier document. Within one job it is then
    // calculated at most once, however many times the pages are laid out.
    m_mixture.reset();
    snapshot();
    m_doc.beginJob();
    // Lives until the return below has finished, so the wait cursor covers the whole job and is
    // restored on each way out.
    WaitCursor cursor;
    // The callbacks capture this call's arguments by reference, so they are valid only while
    // runCountedJob() is running.
    return runCountedJob(m_dm, AllBox1, choix,
                         {[this](PdfKit* kit, bool counting) { useKit(kit, counting); },
                          [this](const QString& key, const QStringList& args) { fail(key, args); },
                          [&] { layoutDocument(choix, nochoix, PEB); },
                          [&] { NbrePage = GetNbrePage(nochoix, PEB, LOT6); },
                          // every page is counted, the certificate page too
                          [&](int pages) { NbrePage = pages; }});
}

void CatalogueUnitImpressions::unitSection(const QString& choix, int nochoix) {
    const CatalogueUnitDocKeys& k = keys;
    // Each block starts at the Ligne left by the one before it, and the break test comes right
    // before the block so that its frame is not split over two pages. Moving a block means moving
    // its test with it.
    NoPage = 1;
    Ligne = 10;
    PrintEntetePDF(choix, 10);
    PrintDescriptionPDF(Ligne);
    m_kit->setFont(PdfFont{});
    PrintAlimentationPDF(Ligne);
    // Only fans 0 and 1 have a description. The test for an existing text guards just the page
    // break; PrintVentiloPDF() is called in any case and checks the fan itself.
    if (choices.fan == 0 || choices.fan == 1) {
        const QString fanKey = choices.fan == 0 ? QStringLiteral("ZEK_composite") : QStringLiteral("ZEK_alu");
        if (m_doc.DescriptionExists(fanKey)) breakForDescription(choix, nochoix, fanKey);
    }
    PrintVentiloPDF(Ligne);
    if (m_doc.DescriptionExists(k.controlBox)) breakForDescription(choix, nochoix, k.controlBox);
    PrintCB4PDF(Ligne, nochoix);
    if (choices.frost == k.electricPreHeating) {
        breakForDescription(choix, nochoix, k.kwIn);
        PrintKWPDF(QStringLiteral("KWin"), Ligne);
    }
    breakForDescription(choix, nochoix, k.exchanger);
    PrintHRrecutechPDF(Ligne);
    if (choices.pump) {
        breakForDescription(choix, nochoix, QStringLiteral("PompeCondensat"));
        PrintPompeCondensatPDF(Ligne);
    }
    // Values 1 to 3 index the antifreeze texts. The by-pass method reserves more lines than the
    // others because PrintNewAntigelPDF() can add calculated values below its text.
    if (choices.frost >= 1 && choices.frost <= 3) {
        breakForDescription(choix, nochoix, k.antifreeze[size_t(choices.frost)], choices.frost == k.byPassMethod ? 3 : 1);
        PrintNewAntigelPDF(Ligne, choices.frost);
    }
    // Frost protection 0 still prints something: a disclaimer, stored at index 0 of the same key
    // list.
    if (choices.frost == 0) {
        breakForDescription(choix, nochoix, k.antifreeze[0]);
        PrintAntigelDisclaimerPDF(Ligne);
    }
    if (choices.climate == 1) {
        breakForDescription(choix, nochoix, QStringLiteral("COLDCLIMATE"));
        PrintColdClimatePDF(Ligne, choices.climate);
    }
    if (choices.postHeating == k.electricPostHeating) {
        breakForDescription(choix, nochoix, k.kwOut);
        PrintKWPDF(QStringLiteral("KWout"), Ligne);
    }
    if (k.hotWaterPostHeating.contains(choices.postHeating)) {
        breakForDescription(choix, nochoix, k.hotWater);
        PrintBatteriePDF(Ligne);
    }
    breakForDescription(choix, nochoix, k.filter);
    PrintfiltreVTHSPDF(Ligne);
    // Off for the keys made by plateUnitDocKeys(). These blocks have a fixed height, hence
    // breakFor() in place of a text measurement.
    if (k.blocksAfterFilters) {
        breakFor(choix, nochoix, 12);
        PrintERSRVTHSPDF(Ligne);
        breakFor(choix, nochoix, 12);
        PrintAUVKVTHSPDF(Ligne);
        breakFor(choix, nochoix, 12);
        PrintVEXBAVTHSPDF(Ligne);
        breakFor(choix, nochoix, 12);
        PrintMSVTHSPDF(Ligne);
    }
    companyLine();
    // The technical sheet carries the bottom lines here as well as on its price page; an offer has
    // them on the price page only.
    if (nochoix == kFicheTechnique) bottomLines();
}

void CatalogueUnitImpressions::layoutDocument(const QString& choix, int nochoix, bool PEB) {
    // An offer and a technical sheet get the unit, price and drawing pages; an order form gets the
    // price page without the other two. The coil and certificate pages depend on their own options
    // and not on the document kind.
    const bool technical = nochoix == kOffre || nochoix == kFicheTechnique;
    const bool prices = technical || nochoix == kBonCommande;
    // The job may run this layout more than once, so the whole position state is set again here
    // and nothing is carried over from a previous run.
    NoPage = 0;
    Ligne = LigneBloc = 10;

    if (technical) unitSection(choix, nochoix);

    if (prices) {
        // An order form has no unit section, so its price page goes on the page that is already
        // open. An extra newPage() would leave that one blank.
        if (technical) m_kit->newPage();
        NoPage += 1;
        Ligne = 10;
        PrintEntetePDF(choix, 10);
        PrintSchemaVTHSPDF(Ligne);
        PrintProductionPDF(Ligne);
        if (!m_dm.S.CodeBarreQC.isEmpty()) PrintBarCodeQCPDF(Ligne);
        const int n = doc::CountCodes(m_detail);
        // Eight units per row plus 30 for the rest of the table: 14 rows need 142 units below
        // Ligne. If they do not fit, the whole table moves to a new page.
        if (n * 8 + Ligne + 30 >= doc::kLigneMax) NouvellePagePDF(choix, nochoix);
        PrintDetailPrixPDF(Ligne, n);
        const auto& base = AccessoiresBase(m_dm.S);
        const auto& option = AccessoiresOption(m_dm.S);
        const qsizetype len = AccessoiresListe(m_dm.S).size();
        const int b = doc::CountWithQuantity(base, len);
        // With no base accessory the table is left out entirely, heading included; the option
        // table below follows the same rule.
        if (b > 0) {
            if (b * 8 + Ligne + 30 >= doc::kLigneMax) NouvellePagePDF(choix, nochoix);
            PrintOptionsPDF(Ligne, b, QStringLiteral("base"));
        }
        // The price block has a fixed allowance because its height is not derived from a row count
        // here.
        if (Ligne + 48 >= doc::kLigneMax) NouvellePagePDF(choix, nochoix);
        PrintPrixPDF(Ligne);
        const int o = doc::CountWithQuantity(option, len);
        if (o > 0) {
            if (o * 8 + Ligne + 30 >= doc::kLigneMax) NouvellePagePDF(choix, nochoix);
            PrintOptionsPDF(Ligne + 4, o, QStringLiteral("option"));
        }
        // Looks at the base accessories as well as the options, despite its name.
        if (CheckIRSinOption()) {
            if (Ligne + doc::kIrsBlockHeight >= doc::kLigneMax) NouvellePagePDF(choix, nochoix);
            PrintDetailIRS(Ligne);
        }
        companyLine();
        bottomLines();
    }

    if (technical) {
        // Set before newPage() so that the new page is opened in landscape. The coil and
        // certificate sections set portrait again for the same reason, as they may follow this
        // page.
        m_kit->setOrientation(QPageLayout::Landscape);
        m_kit->newPage();
        NoPage += 1;
        // The drawing is named after the article code in the first cell of the detail grid, with
        // .wmf added.
        PrintPlanPDF(m_doc.DrawingFile(doc::Cell(m_detail, 0, 0) + QStringLiteral(".wmf")));
    }

    // Values 1 to 3 stand for a chosen external coil; GetNbrePage() adds its page on the same
    // condition.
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
        PrintVTHSBADetailPrixPDF(Ligne, doc::CountCodes(m_ba));
        // A technical sheet lists the coil's articles but leaves out its price block.
        if (nochoix != kFicheTechnique) PrintVTHSBAPrixPDF(Ligne);
        companyLine();
    }

    // Languages 1 to 4 get the PEB certificate and the others go to the hook, which is skipped
    // when it has been emptied. The page itself is opened in either case.
    if (PEB) {
        m_kit->setOrientation(QPageLayout::Portrait);
        m_kit->newPage();
        Ligne = 10;
        // The building-product sheet of the other languages is its own program's.
        if (m_dm.S.LangueID >= 1 && m_dm.S.LangueID <= 4) PrintCertificatPEBPDF(10);
        else if (PrintCertificatSundaHusPDF) PrintCertificatSundaHusPDF(*this, 10);
    }
}

int CatalogueUnitImpressions::GetNbrePage(int nochoix, bool PEB, bool /*LOT6*/) {
    // Works out the page total without drawing, by adding block heights in page units: v collects
    // the unit pages, u the price pages. The conditions repeat those of unitSection() and
    // layoutDocument(), so a block added there needs its height added here.
    const CatalogueUnitDocKeys& k = keys;
    // Chooses the line count by range: either up to the first empty line of the text or the count
    // that the page breaks use.
    auto desc = [this, &k](const QString& key) {
        return k.estimateToFirstEmpty ? m_doc.DescriptionLinesToFirstEmpty(key) : lines(key);
    };
    // Height of one description block: 10 text lines with reserve 1 take 8 * 11 + 12 = 100 units.
    auto block = [&](const QString& key, int reserve = 1) { return 8 * (desc(key) + reserve) + 12; };
    int v = 0, u = 0;
    if (nochoix == kOffre || nochoix == kFicheTechnique) {
        int p = block(productKey());
        p += 48;
        if (choices.fan == 0 || choices.fan == 1)
            p += block(choices.fan == 0 ? QStringLiteral("ZEK_composite") : QStringLiteral("ZEK_alu"));
        // Measured with its own key, which may differ from the key of the text that is printed, as
        // it does in plateUnitDocKeys().
        p += block(k.controlBoxEstimate);
        if (choices.frost == k.electricPreHeating) p += block(k.kwIn);
        p += block(k.exchanger);
        p += block(QStringLiteral("PompeCondensat")); // whether the pump is ticked or not
        if (choices.frost >= 1 && choices.frost <= 3)
            p += block(k.antifreeze[size_t(choices.frost)], choices.frost == k.byPassMethod ? 3 : 1);
        else if (choices.frost == 0)
            p += block(k.antifreeze[0]);
        if (choices.climate == 1) p += block(QStringLiteral("COLDCLIMATE"));
        if (choices.postHeating == k.electricPostHeating) p += block(k.kwOut);
        else if (k.hotWaterPostHeating.contains(choices.postHeating)) p += block(k.hotWater);
        p += block(k.filter);
        p += 18;
        // One page is added on top of the rounding: a height of 1130 units gives 3 pages and so v
        // = 4.
        v = pagesOf(p) + 1;
    }
    if (nochoix == kOffre || nochoix == kFicheTechnique || nochoix == kBonCommande) {
        const int n = doc::CountCodes(m_detail);
        // Articles are listed three to a line, so 7 codes take 3 lines and 8 * 3 + 14 = 38 units.
        // Dividing by 3.0 keeps the fraction that ceil() needs.
        int q = 8 * int(std::ceil(n / 3.0)) + 14;
        if (!m_dm.S.CodeBarreQC.isEmpty()) q += 38;
        q += 8 * n + 24;
        const qsizetype len = AccessoiresListe(m_dm.S).size();
        const int b = doc::CountWithQuantity(AccessoiresBase(m_dm.S), len);
        if (b > 0) q += 8 * b + 24;
        q += 52;
        const int o = doc::CountWithQuantity(AccessoiresOption(m_dm.S), len);
        if (o > 0) q += 8 * o + 24;
        if (CheckIRSinOption()) q += 114;
        u = pagesOf(q);
    }
    // For example 4 unit pages and 1 price page give 6, before the coil and certificate pages are
    // added.
    int result = v + u + 1; // the drawing page, counted for the order form too
    if (choices.externalCoil >= 1 && choices.externalCoil <= 3) result += 1;
    if (PEB) result += 1;
    return result;
}

// ---------------------------------------------------------------------------------------
// Page model and the blocks

void CatalogueUnitImpressions::PrintEntetePDF(const QString& choix, int start) {
    auto c = ctx();
    doc::PrintEntetePDF(c, headerValues(), choix, start);
}

void CatalogueUnitImpressions::PrintVTHSBAEntetePDF(const QString& choix, int start) {
    // The coil section's model line: its first two price lines, or the first alone when the
    // two together pass 90 characters.
    const QString first = doc::Cell(m_ba, 0, 1), second = doc::Cell(m_ba, 1, 1);
    // The separator counts toward the limit: texts of 40 and 47 characters make exactly 90 and
    // stay joined, one character more leaves the first alone.
    QString unit = first + QStringLiteral(" / ") + second;
    if (unit.size() > 90) unit = first;
    auto c = ctx();
    doc::PrintEntetePDF(c, headerValues(), choix, start, &unit);
}

void CatalogueUnitImpressions::NouvellePagePDF(const QString& choix, int /*nochoix*/) {
    // The header is passed as a callback so that doc::NouvellePagePDF() can draw it at the right
    // moment of the page change. Its start of 10 matches the one used for the pages opened in
    // layoutDocument().
    auto c = ctx();
    doc::NouvellePagePDF(c, m_doc.companyLineText(), [&] { PrintEntetePDF(choix, 10); });
}

void CatalogueUnitImpressions::PrintDescriptionPDF(int start) {
    auto c = ctx();
    doc::PrintDescriptionPDF(c, productKey(), start);
}

void CatalogueUnitImpressions::PrintAlimentationPDF(int start) {
    auto c = ctx();
    doc::PrintAlimentationPDF(c, supply(), heaters(), start, QStringLiteral(" :"));
}

void CatalogueUnitImpressions::PrintVentiloPDF(int start) {
    // Needed because unitSection() calls this for each fan value, including those without a text.
    if (choices.fan != 0 && choices.fan != 1) return;
    titled(T(QStringLiteral("txt0480")), choices.fan == 0 ? QStringLiteral("ZEK_composite") : QStringLiteral("ZEK_alu"), start);
}

void CatalogueUnitImpressions::PrintCB4PDF(int start, int /*nochoix*/) {
    titled(T(QStringLiteral("txt0666")) + QStringLiteral(" - ZEK"), keys.controlBox, start);
}

void CatalogueUnitImpressions::PrintHRrecutechPDF(int start) { titled(T(QStringLiteral("txt0502")), keys.exchanger, start); }

void CatalogueUnitImpressions::PrintAntigelDisclaimerPDF(int start) {
    // Back to the default font, so the block does not depend on what the previous one left set.
    m_kit->setFont(PdfFont{});
    titled(T(QStringLiteral("txt0794")), keys.antifreeze[0], start);
}

void CatalogueUnitImpressions::PrintColdClimatePDF(int start, int /*MethodeAntigel*/) {
    titled(T(QStringLiteral("txt0821")), QStringLiteral("COLDCLIMATE"), start);
}

void CatalogueUnitImpressions::PrintKWPDF(const QString& MonKW, int start) {
    const bool partner = partnerBrand();
    // Both stay empty when MonKW contains neither code. The partner brand changes only the code at
    // the end of the title, not the description that is printed.
    QString key, title;
    if (MonKW.contains(QLatin1String("KWout"))) {
        key = keys.kwOut;
        title = T(QStringLiteral("txt0533")) + QStringLiteral(" (") + T(QStringLiteral("txt0532")) +
                (partner ? QStringLiteral(") - EN") : QStringLiteral(") - KWout"));
    } else if (MonKW.contains(QLatin1String("KWin"))) {
        key = keys.kwIn;
        title = T(QStringLiteral("txt0534")) + QStringLiteral(" (") + T(QStringLiteral("txt0532")) +
                (partner ? QStringLiteral(") - EV") : QStringLiteral(") - KWin"));
    }
    titled(title, key, start);
}

void CatalogueUnitImpressions::PrintBatteriePDF(int start) {
    const bool partner = partnerBrand();
    m_kit->setFont(PdfFont{});
    titled(T(QStringLiteral("txt0533")) + QStringLiteral(" (") + T(QStringLiteral("txt0531")) +
               (partner ? QStringLiteral(") - WN") : QStringLiteral(") - IBA")),
           keys.hotWater, start);
}

void CatalogueUnitImpressions::PrintfiltreVTHSPDF(int start) { titled(T(QStringLiteral("txt0484")), keys.filter, start); }

void CatalogueUnitImpressions::PrintMSVTHSPDF(int start) {
    // Set even when nothing is printed, which leaves LigneBloc at the current position for the
    // company line.
    LigneBloc = start;
    const auto& s = m_cat.S.MySING;
    bool any = false;
    // The block appears when at least one of the four entries has been selected; otherwise Ligne
    // stays where it was.
    for (int i : {iMySINGMStN, iMySINGMSbN, iMySINGMStV, iMySINGMSbV}) any = any || !s[size_t(i)].sing.isEmpty();
    if (!any) return;
    auto c = ctx();
    doc::DocPen p(c);
    p.frame(30, Ligne, 450, LigneBloc + 14);
    p.font(8, true);
    p.text(35, LigneBloc + 4, T(QStringLiteral("txt0650")) + (partnerBrand() ? QString() : QStringLiteral(" - MS")));
    p.font(8);
    // The frame is 14 units high and 4 more separate it from the next block: starting at 100 it
    // ends at 114, and the next block starts at 118.
    Ligne = LigneBloc = LigneBloc + 18;
}

// Decides whether PrintNewAntigelPDF() adds the calculated by-pass values. A negative byPassMethod
// means the range has no such method, so the lines are then never added.
bool CatalogueUnitImpressions::byPassLines() const {
    // The form's own choices, not the method passed: by-pass antifreeze, no post-heater and
    // no external post-heating coil.
    return keys.byPassMethod >= 0 && choices.frost == keys.byPassMethod && choices.postHeating == 0 &&
           choices.externalCoil != keys.postHeatingCoil;
}

namespace {
// The figure in the program's number format, one decimal.
QString figure(double v) { return floatToStrFixed(v, 4, 1); }
} // namespace

QString CatalogueUnitImpressions::byPassTemperatureText() {
    const QString q = m_dm.S.unitDuty().Edit1;
    std::optional<float> t;
    // With a zero flow the temperature is taken from the stored calculation output; otherwise it
    // comes from the mixture callback.
    if (strToInt(q) == 0) {
        t = float(m_cat.S.RecutechOutput[27]);
    } else {
        // Two optionals are nested here: the outer one tells whether the callback has been asked,
        // the inner one whether it gave a value. A missing result is remembered too and not
        // calculated again. byPassPowerText() shares this cache, so either of the two may run
        // first.
        if (!m_mixture) m_mixture = choices.byPassMixture ? choices.byPassMixture() : std::optional<float>{};
        t = *m_mixture;
    }
    // Without a temperature a dash is printed in place of the number.
    return t ? figure(*t) : QStringLiteral("-");
}

QString CatalogueUnitImpressions::byPassPowerText() {
    const QString qText = m_dm.S.unitDuty().Edit1, teText = m_dm.S.unitDuty().Edit5;
    const double q = strToFloat(qText), te = strToFloat(teText);
    std::optional<float> t;
    // The same source and cache as byPassTemperatureText(), so the temperature and the power
    // printed under each other rest on one value.
    if (strToInt(qText) == 0) {
        t = float(m_cat.S.RecutechOutput[27]);
    } else {
        if (!m_mixture) m_mixture = choices.byPassMixture ? choices.byPassMixture() : std::optional<float>{};
        t = *m_mixture;
    }
    if (!t) return QStringLiteral("-");
    // With q = 1000, te = 20 and a mixture of 10 this gives 1000 * 10 * 0.29 / 860 = 3.37, printed
    // with one decimal. The result is negative when te lies below the mixture temperature.
    const float P = float(q * (te - *t) * 0.29 / 860.0f);
    return figure(P);
}

void CatalogueUnitImpressions::PrintNewAntigelPDF(int start, int MethodeAntigel) {
    const bool added = byPassLines();
    // A method outside 1 to 3 gives an empty key instead of an index beyond the antifreeze texts.
    const QString key = MethodeAntigel >= 1 && MethodeAntigel <= 3 ? keys.antifreeze[size_t(MethodeAntigel)] : QString();
    // Without by-pass values this is an ordinary titled description; the rest of the method draws
    // the frame itself to make room for the extra lines.
    if (!added) {
        titled(T(QStringLiteral("txt0794")), key, start);
        return;
    }
    auto c = ctx();
    doc::DocPen p(c);
    LigneBloc = start;
    const QStringList l = p.description(key);
    const int n = int(l.size());
    const int top = Ligne;
    // The height is known before drawing because the frame comes first. With 5 text lines at top
    // 100, LigneBloc becomes 172 and the frame ends at 180; the text runs from 112 to 144, the
    // added lines stand at 156, 164 and 172, and the next block starts at 184.
    LigneBloc = top + 8 * (n + 1) + 24;
    p.frame(30, top, 450, LigneBloc + 8);
    p.font(8, true);
    p.text(35, top + 3, T(QStringLiteral("txt0794")));
    p.font(8);
    for (int i = 1; i <= n; ++i) p.text(35, top + 4 + 8 * i, l[i - 1]);
    const QString te = m_dm.S.unitDuty().Edit5;
    p.text(35, top + 8 + 8 * (n + 1), T(QStringLiteral("txt0901")));
    p.text(35, top + 8 + 8 * (n + 2), T(QStringLiteral("txt0902")) + QStringLiteral(" : ") + byPassTemperatureText() + QStringLiteral("°C"));
    p.text(35, top + 8 + 8 * (n + 3),
           T(QStringLiteral("txt0916")) + QStringLiteral(" : ") + byPassPowerText() + QStringLiteral(" kW ( ") + te +
               QStringLiteral("°C )"));
    Ligne = LigneBloc = LigneBloc + 12;
}

void CatalogueUnitImpressions::PrintPompeCondensatPDF(int start) {
    titled(T(QStringLiteral("txt0874")), QStringLiteral("PompeCondensat"), start);
}

void CatalogueUnitImpressions::PrintProductionPDF(int start) {
    auto c = ctx();
    const doc::HeaterCount h = heaters();
    doc::SupplyRecord r = supply();
    doc::PrintProductionPDF(c, m_detail, r, h, start, keys.production);
}

void CatalogueUnitImpressions::PrintBarCodeQCPDF(int start) {
    auto c = ctx();
    QString error;
    // A bar code that cannot be printed is reported with its content and the error text, and the
    // layout then goes on with the next block.
    if (!doc::PrintBarCodeQCPDF(c, m_dm.S.CodeBarreQC, start, &error))
        fail(QStringLiteral("txt9304"), {m_dm.S.CodeBarreQC, error});
}

void CatalogueUnitImpressions::PrintDetailPrixPDF(int start, int nbre) {
    auto c = ctx();
    doc::PrintDetailPrixPDF(c, priceView(), m_detail, start, nbre);
}

void CatalogueUnitImpressions::PrintOptionsPDF(int start, int nbre, const QString& basestatus) {
    auto c = ctx();
    // Any text other than "base" selects the option list. The length passed is that of the
    // accessory list for both, the same one layoutDocument() used to count the rows.
    const bool base = basestatus == QLatin1String("base");
    doc::PrintOptionsPDF(c, priceView(), base ? AccessoiresBase(m_dm.S) : AccessoiresOption(m_dm.S),
                         AccessoiresListe(m_dm.S).size(), start, nbre, base);
}

void CatalogueUnitImpressions::PrintPrixPDF(int start) {
    auto c = ctx();
    doc::PrintPrixPDF(c, priceView(), m_cond, start,
                      doc::QuotedLines(m_detail, AccessoiresBase(m_dm.S), AccessoiresListe(m_dm.S).size()));
}

bool CatalogueUnitImpressions::CheckIRSinOption() {
    // The kv:: prefix selects the free function; without it the member would be found instead.
    return kv::CheckIRSinOption(m_irs, AccessoiresBase(m_dm.S), AccessoiresOption(m_dm.S));
}

void CatalogueUnitImpressions::PrintDetailIRS(int start) {
    auto c = ctx();
    doc::DocPen p(c);
    // The frame has a fixed height whatever the number of rows, which lets layoutDocument() test
    // for space with a constant before calling.
    const int S = start;
    p.PosBloc() = S;
    p.frame(30, S, 450, S + 106);
    p.font(8, true);
    p.text(35, S + 4, T(QStringLiteral("txt0055")) + QStringLiteral(" - IRS"));
    p.font(8);
    p.picture(m_doc.DrawingFile(QStringLiteral("IRS.wmf")), 50, S + 18, 188, S + 101, false);
    p.font(8, false, true);
    // Six edges for five columns: column i is centred between cols[i] and cols[i + 1], in the
    // headings and in the rows alike.
    const double cols[] = {200, 240, 280, 320, 360, 400};
    const char* heads[] = {"IDcode", "A", "B", "C", "D"};
    for (int i = 0; i < 5; ++i) p.textCenter(cols[i], cols[i + 1], S + 12, QString::fromLatin1(heads[i]));
    p.font(8);
    int y = S + 22;
    for (const IrsRow& r : m_irs) {
        // A row is printed for each accessory with the same id, base list before options. An id in
        // both lists therefore appears twice, and one in neither does not appear.
        for (const auto* list : {&AccessoiresBase(m_dm.S), &AccessoiresOption(m_dm.S)})
            for (const MyAccessories& a : *list) {
                if (a.id != r.IDSING) continue;
                const QString v[] = {r.IDSING, r.COTEA, r.COTEB, r.COTEC, r.COTED};
                for (int i = 0; i < 5; ++i) p.textCenter(cols[i], cols[i + 1], y, v[i]);
                y += 8;
            }
    }
    // Both positions move together, 4 units below the frame, so the next block and the company
    // line start from the same place.
    p.PosCourante() = p.PosBloc() = S + 110;
}

void CatalogueUnitImpressions::PrintPlanPDF(const QString& planwmf) {
    auto c = ctx();
    doc::PlanValues v;
    // Picture quality and resolution are read from a section of their own for each program title,
    // with 75 and 200 used when nothing is stored.
    const QString pdfSection = m_dm.profile().title + QStringLiteral("\\PDF");
    v.rangeKey = m_cat.profile().titleKey;
    v.jpegQuality = m_dm.settings().readInteger(pdfSection, QStringLiteral("jpgquality"), 75);
    v.jpgDpi = m_dm.settings().readInteger(pdfSection, QStringLiteral("jpgdpi"), 200);
    v.version = m_doc.shortVersion();
    v.date = Clock::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    doc::PrintPlanPDF(c, v, planwmf);
}

void CatalogueUnitImpressions::PrintVTHSBASchemaPDF(int start) {
    auto c = ctx();
    kv::PrintVTHSBASchemaPDF(c, coilSchema(), coilSectionFigures(m_doc.dm(), m_dm.S.ModeleHR), start);
}

void CatalogueUnitImpressions::PrintVTHSBACotesPoidsPDF(int start) {
    auto c = ctx();
    kv::PrintVTHSBACotesPoidsPDF(c, coilSchema(), coilSectionFigures(m_doc.dm(), m_dm.S.ModeleHR), start);
}

float CatalogueUnitImpressions::GetTailleBA(int nodessin1, int nodessin2) {
    // Uses the current unit model, so the caller supplies only the two drawing numbers.
    return kv::GetTailleBA(m_doc.dm(), m_dm.S.ModeleHR, nodessin1, nodessin2);
}

void CatalogueUnitImpressions::PrintVTHSBAPrixPDF(int start) {
    auto c = ctx();
    doc::PrintHRzBAPrixPDF(c, priceView(), m_cond, m_ba, start);
}

void CatalogueUnitImpressions::PrintCertificatPEBPDF(int start) {
    auto c = ctx();
    doc::PebValues v;
    // The certificate row of the unit's article code; none: empty texts, "no" and "AC".
    v.row = doc::ReadCertifPEB(m_doc.dm(), QStringLiteral("CODEID"), doc::Cell(m_detail, 0, 0));
    v.logoFile = m_doc.logoPrintFile();
    // Reads the settings adresse1 to adresse4; the keys count from 1, the array from 0.
    for (int i = 0; i < 4; ++i) v.address[i] = m_doc.settingUser(QStringLiteral("adresse") + QString::number(i + 1));
    v.unitDescription = doc::Cell(m_detail, 0, 1);
    v.debitLS = m_dm.S.DebitLS;
    v.langue = m_dm.S.LangueID;
    v.date = Clock::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    v.measuredFlowNote = true;
    v.dateTop = 120;
    v.dateBottom = 140;
    doc::PrintCertificatPEBPDF(c, v, start);
    // Sets the end of the sheet explicitly, 460 units below its start: 470 for the start of 10
    // used by layoutDocument().
    Ligne = start + 460;
}

void CatalogueUnitImpressions::PrintVTHSBAProductionPDF(int start) {
    auto c = ctx();
    doc::DocPen p(c);
    const int S = start;
    p.font(8);
    p.PosBloc() = S;
    const int n = doc::CountCodes(m_ba);
    // Rounds up to full lines of three: 7 articles give 3 lines, a frame of 8 * 3 + 14 = 38 units
    // and a next block 42 units below the start.
    const int rows = (n + 2) / 3;
    p.frame(30, S, 450, S + 8 * rows + 14);
    p.font(8, true);
    p.text(35, S + 3, T(QStringLiteral("txt0354")));
    p.font(8);
    const double xs[] = {35, 175, 310};
    for (int h = 1; h <= rows; ++h)
        for (int col = 0; col < 3; ++col) {
            // The list runs down each column before moving to the next. With 7 articles and 3
            // lines, the first line shows rows 0, 3 and 6, and the last two cells of the third
            // column fall beyond n and stay blank.
            const int r = col * rows + h - 1;
            if (r < n && !doc::Cell(m_ba, r, 1).isEmpty()) p.text(xs[col], S + 8 * h + 4, doc::Cell(m_ba, r, 0));
        }
    p.PosCourante() = p.PosBloc() = S + 8 * rows + 18;
}

void CatalogueUnitImpressions::PrintVTHSBADescriptionPDF(int start) {
    auto c = ctx();
    doc::PrintDescriptionPDF(c, QStringLiteral("HR_BAextZEK6"), start);
}

void CatalogueUnitImpressions::PrintVTHSBAVEXPDF(int start) {
    auto c = ctx();
    doc::DocPen p(c);
    // For other mountings nothing is drawn and the current position is unchanged.
    if (choices.coilMounting == 1) {
        p.frame(30, start, 450, start + 14);
        p.font(8, true);
        p.text(35, start + 4, T(QStringLiteral("txt0353")) + QStringLiteral(" - VEX"));
        p.font(8);
        p.PosCourante() = start + 18;
    }
    // Done in both cases, so that the block position matches the current one even when no frame
    // was drawn.
    p.PosBloc() = p.PosCourante();
}

void CatalogueUnitImpressions::PrintVTHSBADetailPrixPDF(int start, int nbre) {
    auto c = ctx();
    // The same table as the unit's price details, filled from the coil rows; nbre is the number of
    // coded rows counted by the caller.
    doc::PrintDetailPrixPDF(c, priceView(), m_ba, start, nbre);
}

} // namespace kv
