/*
 * Lays out and prints the documents of a configured plate unit, and writes its CSV lists.
 * PrintOffre freezes the grids and conditions with snapshot, then lets runCountedJob drive
 * layoutDocument for each pass, with useKit switching the target kit. A block takes a context from
 * ctx and passes it, with the values it gathered, to the kv::doc and eco functions that draw. The
 * virtual methods supply the program's own keys, rows and pages. Blocks that read m_detail or m_ba
 * need a snapshot first, and those that draw need a kit set by useKit.
 */
#include "PlateUnitImpressions.h"

#include <DocumentJob.h>

#include <DocCsv.h>
#include <EcodesignProgram.h>
#include <KvNumber.h>
#include <KvSys.h>
#include <PlateExchanger.h>
#include <PriceLines.h>
#include <Src_DM1.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>

#include <CatalogueRows.h>

#include <QHash>
#include <cmath>
#include <memory>

#if defined(KV_HAVE_GS_KVG)
#include <GS_KVG.h>
#endif

namespace kv {

namespace {
const QString kUser = QStringLiteral("Commun\\User");
// Least number of rows asked of GridCells, for the detail grid and the coil grid alike.
constexpr int kDetailMinimumRows = 7;

// Restores the cursor however the document ends.
struct WaitCursor {
    bool on = false;
    WaitCursor()
    {
        // An override cursor needs a GUI application. Under a plain QCoreApplication nothing is
        // set and `on` stays false, so the destructor does not pop an override that was never
        // pushed.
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
} // namespace

// The result is not all copies: e.recipe points at the caller's recipe and the row reader keeps
// the address of dm, so both must outlive the configuration.
eco::EcodesignConfig PlateUnitEcodesignConfig(TDM1& dm, const PlateUnitState& st, const PlateUnitDocChoices& choices,
                                              const PathRecipe& recipe)
{
    eco::EcodesignConfig e;
    e.modele = dm.S.ModeleHR;
    e.hr = dm.hrPlate(e.modele);
    auto& set = dm.settings();
    e.patm = set.readString(dm.profile().iniInitialValues(), QStringLiteral("Patm"), QStringLiteral("1013"));
    const UnitDuty u = dm.S.unitDuty();
    e.duty = {u.Edit1, u.Edit2, u.Edit3, u.Edit4, u.Edit5, u.Edit6};
    e.preChauffage = choices.preheat;
    e.postChauffage = choices.postheat;
    if (!FrostLimitFromSetting(set.readString(recipe.frostLimitSection, QStringLiteral("TAntifreeze")), e.frostLimit))
        e.frostLimit = 1.0f;
    // Held by shared pointer so that copies of the reader, and so of the configuration, fill and
    // use one cache.
    auto cache = std::make_shared<QHash<QString, SingRow>>();
    TDM1* pdm = &dm;
    // The component rows of the recipe's product key, as the configuration form reads them (a
    // program may read another program's rows: TESSEL UNIT DV reads PARIO DV's).
    const QString pgm = recipe.productKey;
    e.rows = [pdm, cache, pgm](const QString& m, const QString& s) {
        // The separator keeps different pairs apart: without it "AB" with "C" and "A" with "BC"
        // would both give the key "ABC".
        const QString key = m + QChar(0x1f) + s;
        auto it = cache->constFind(key);
        if (it != cache->constEnd()) return *it;
        SingRow r;
        try {
            db::Query& q = *pdm->QuerySing1;
            q.close();
            q.setParam(QStringLiteral("pgm"), pgm);
            r = ReadSingRow(q, m, s, [pdm](const QString& t) { return pdm->CatalogueText(t); });
        } catch (const std::exception&) {
            // A failed read becomes a row not found and is cached like a good one, so the same
            // pair is not queried again for this configuration.
            r.found = false;
        }
        cache->insert(key, r);
        return r;
    };
    e.port = dm.exchangerPort(e.modele);
#if defined(KV_HAVE_GS_KVG)
    e.port.humidityRatio = [](double t, double rh, double p) { return GS_HUMIDITY_RATIO(t, rh, p); };
    e.port.relativeHumidity = [](double t, double x, double p) { return GS_RELATIVE_HUMIDITY(t, x, p); };
#endif
    e.recipe = &recipe;
    e.sing = st.sing;
    e.exchanger = ExchangerRecords(dm.S.GSIn, dm.S.GSOut, dm.S.GSOutNotCalculated);
    e.debitPulsion = st.FanPulsion.debitfan;
    e.debitExtraction = st.FanExtraction.debitfan;
    e.pstatExtPulsion = st.FanPulsion.PstatExtFan;
    e.pstatExtExtraction = st.FanExtraction.PstatExtFan;
    e.pdcExtP = dm.S.MyPDCExt.PDCExtP;
    e.pdcExtE = dm.S.MyPDCExt.PDCExtE;
    return e;
}

// Sets just the fields of the chosen channel: a printer job leaves the file name and WantShow as
// they were, a PDF job leaves the printer name.
void ApplyDocumentJob(PdfKit& kit, const quotation::DocumentJob& job)
{
    if (job.channel == quotation::DocumentJob::Channel::Printer) {
        kit.setChannel(PdfKit::Channel::Printer);
        kit.setPrinterName(job.printerName);
    } else {
        kit.setChannel(PdfKit::Channel::Pdf);
        kit.setFileName(job.fileName);
        kit.setWantShow(job.wantShow);
    }
}

PlateUnitImpressions::PlateUnitImpressions(TDM1& dm, PlateUnitState& st, PlateUnitDocChoices c)
    : choices(c), m_dm(dm), m_st(st), m_doc(dm, {QStringLiteral("docs/")})
{
    // Starting scales from the session; useKit replaces them as soon as a kit is set.
    EchelleX = float(m_doc.echelleX);
    EchelleY = float(m_doc.echelleY);
    AllBox1.setLibraryPath(TDM1::KalvorFolder(dm.programFolder()) + QStringLiteral("Common Files"));
    // Defaults for a caller that applies no job. ApplyDocumentJob, called after construction,
    // replaces the channel and, for a PDF, WantShow.
    AllBox1.setChannel(PdfKit::Channel::Pdf);
    AllBox1.setWantShow(true);
}

PlateUnitImpressions::~PlateUnitImpressions()
{
    // The table belongs to the data module and outlives this object, so a table still open after
    // the last block is closed here.
    if (m_dm.TblDescription1 && m_dm.TblDescription1->active()) m_dm.TblDescription1->close();
}

// ---------------------------------------------------------------------------------------
// Helpers

QString PlateUnitImpressions::Modele() const { return m_dm.S.ModeleHR; }

// Either the kind passed to PrintOffre or the choice stored in dm.S is enough: an offer (kOffre)
// with ChoixFicheTechnique set also takes the technical-sheet form in the price view and the coil
// section.
bool PlateUnitImpressions::ficheTechnique() const { return m_nochoix == kFicheTechnique || m_dm.S.ChoixFicheTechnique; }

int PlateUnitImpressions::n(const QString& key) { return int(m_doc.DescriptionLines(key).size()); }

void PlateUnitImpressions::useKit(PdfKit* kit, bool counting)
{
    m_kit = kit;
    m_counting = counting;
    m_doc.setKit(kit, counting);
    // With a null kit the scales keep their last values.
    if (kit) {
        EchelleX = float(m_doc.echelleX);
        EchelleY = float(m_doc.echelleY);
    }
}

// The position and page number are handed over at each call, so a block starts from the values the
// object holds at that moment.
eco::DocContext PlateUnitImpressions::ctx() { return m_doc.context(LigneDebut, Ligne, NumPage); }

doc::PriceView PlateUnitImpressions::priceView() const
{
    // Read from dm.S at each call, unlike the grids and conditions, which snapshot has frozen.
    doc::PriceView v;
    v.showPrixAvecDetail = m_dm.S.ShowPrixAvecDetail;
    v.showPrixBrut = m_dm.S.ShowPrixBrut;
    v.ficheTechnique = ficheTechnique();
    v.coeffRemise = m_dm.S.CoeffRemise;
    v.decimales = m_dm.S.Decimales;
    v.devise = m_dm.S.Devise;
    return v;
}

doc::HeaderValues PlateUnitImpressions::headerValues()
{
    doc::HeaderValues h;
    doc::ReadHeaderSettings(m_doc, h);
    h.logoFile = m_doc.logoPrintFile();
    h.brandLogoFile = m_doc.DrawingFile(QStringLiteral("logoZEK.bmp"));
    h.versionLine = m_doc.versionLine();
    h.rangeKey = rangeKey();
    h.weightSeparator = QStringLiteral(":");
    // During the counting pass this is the estimate set in PrintOffre; on the final pass it is the
    // counted total.
    h.nbrePages = NbrePages;
    h.unitDescription = doc::Cell(m_detail, 0, 1);
    h.poidsUnite = m_st.PoidsUnite;
    // Runs last so that a program can replace a value set above.
    adjustHeader(h);
    return h;
}

doc::HeaterCount PlateUnitImpressions::heaters() const
{
    // Counts the electric groups: preheat 1 with postheat 0 gives 1, both at 1 give 2. The two
    // flags beside it come from the stored SingKWin and SingKWout rows, not from the choices.
    const int nbreKW = (choices.preheat == 1 ? 1 : 0) + (choices.postheat == 1 ? 1 : 0);
    return {nbreKW, m_st.sing.SingKWin.PDC > 0, m_st.sing.SingKWout.PDC > 0};
}

void PlateUnitImpressions::snapshot()
{
    const MyConditions& c = m_dm.S.MyConditions;
    m_cond = {c.societe, c.PB, c.devise, c.remise, c.quantite, c.delai, c.paiement, c.commentaires1, c.commentaires2, c.validite};
    // GridCells fills up to the minimum number of rows, so even an unfilled grid comes back with
    // rows. That is why both copies are cleared below when there are neither lines nor a total.
    m_detail = GridCells(m_st.detailGrid, kDetailMinimumRows);
    m_ba = GridCells(m_st.coilGrid, kDetailMinimumRows);
    // A grid that was never filled has no total row either.
    if (m_st.detailGrid.lines.isEmpty() && m_st.detailGrid.totalText.isEmpty()) m_detail.clear();
    if (m_st.coilGrid.lines.isEmpty() && m_st.coilGrid.totalText.isEmpty()) m_ba.clear();
}

void PlateUnitImpressions::fail(const QString& key, const QStringList& args)
{
    // Handed over at the moment of failure because onFailure is a public member that the caller
    // may set or change after construction.
    m_doc.onFailure = onFailure;
    m_doc.fail(key, args);
}

void PlateUnitImpressions::breakIf(const QString& choix, int nochoix, int height)
{
    // `height` is the room the next block needs. Reaching kLigneMax exactly already breaks the
    // page, so a block must end below that limit.
    if (LigneDebut + height >= doc::kLigneMax) NouvellePagePDF(choix, nochoix);
}

void PlateUnitImpressions::companyLine()
{
    auto c = ctx();
    doc::PrintCompanyLine(c, m_doc.companyLineText(), Ligne);
}

QString PlateUnitImpressions::Lot6Typology() { return lot6Row().value(QStringLiteral("TYPOLOGIE")); }

// ---------------------------------------------------------------------------------------
// Driver

bool PlateUnitImpressions::PrintOffre(const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6, bool GRAPHLOT6)
{
    // The language is set before the layout starts, so both passes measure and print the same
    // texts; it is 1 when the user has none stored.
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    m_nochoix = nochoix;
    m_choix = choix;
    // Taken once for both passes, so the page count and the final document rest on the same rows.
    snapshot();
    m_doc.beginJob();
    WaitCursor cursor;
    // The counting pass's layout starts from the page estimate; the real total follows it.
    return runCountedJob(m_dm, AllBox1, choix,
                         {[this](PdfKit* kit, bool counting) { useKit(kit, counting); },
                          [this](const QString& key, const QStringList& args) { fail(key, args); },
                          [=, this] { layoutDocument(choix, nochoix, PEB, NS, LOT6, GRAPHLOT6); },
                          [=, this] { NbrePages = GetNbrePage(nochoix, PEB, NS, LOT6) + 1; },
                          [this](int pages) { NbrePages = pages; }});
}

// Runs once per pass, so it must reset the page state itself and take the same path each time, or
// the counted total would not match. Offers and technical sheets get technical pages, price pages
// and the plan; an order form gets the price pages. The coil section, certificates and sound
// detail follow on their own conditions, whatever the kind.
void PlateUnitImpressions::layoutDocument(const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6,
                                          bool GRAPHLOT6)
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
        // Goes back to PdfFont's default values before the program's own pages, whatever font the
        // description block left set.
        m_kit->setFont(PdfFont{});
        layoutTechnicalPages(choix, nochoix);
        companyLine();
    }

    if (prices) {
        // An order form has printed nothing yet and uses the document's first page; a new page
        // here would leave that one blank.
        if (technical) m_kit->newPage();
        NumPage += 1;
        LigneDebut = 10;
        PrintEntetePDF(choix, 10);
        PrintProductionPDF(LigneDebut);
        if (!m_dm.S.CodeBarreQC.isEmpty()) PrintBarCodeQCPDF(LigneDebut);
        const int nbre = doc::CountCodes(m_detail);
        // Room for the whole list is asked for in advance: 8 per coded line plus 30, so 5 lines
        // need 70. The page breaks first if LigneDebut + 70 reaches kLigneMax.
        breakIf(choix, nochoix, 8 * nbre + 30);
        PrintDetailPrixPDF(LigneDebut, nbre);
        const qsizetype len = m_st.Accessoires.size();
        const int nb = doc::CountWithQuantity(m_st.AccessoiresBase, len);
        // Without a base accessory that has a quantity the block is left out, heading included.
        if (nb > 0) {
            breakIf(choix, nochoix, 8 * nb + 30);
            PrintOptionsPDF(LigneDebut, nb, QStringLiteral("base"));
        }
        // The price block reserves a fixed height, while the lists around it grow with their rows.
        breakIf(choix, nochoix, 48);
        PrintPrixPDF(LigneDebut);
        const int no = doc::CountWithQuantity(m_st.AccessoiresOption, len);
        if (no > 0) {
            breakIf(choix, nochoix, 8 * no + 30);
            PrintOptionsPDF(LigneDebut + 4, no, QStringLiteral("option"));
        }
        // irsBlock is tested first, so a program without this block does not read the IRS rows
        // here.
        if (irsBlock() && CheckIRSinOption()) {
            breakIf(choix, nochoix, doc::kIrsBlockHeight);
            PrintDetailIRS(LigneDebut);
        }
        companyLine();
        // Measured from the page's bottom edge instead of LigneDebut, so the two notes keep their
        // place however long the lists are.
        const double bottom = m_kit->currentPageHeight();
        const double x = std::round(30 * EchelleX);
        m_kit->textOut(x, bottom - 100, T(QStringLiteral("txt0437")) + T(QStringLiteral("txt0438")));
        m_kit->textOut(x, bottom - 80, T(QStringLiteral("txt0439")) + T(QStringLiteral("txt0440")));
    }

    if (technical) {
        // Landscape remains set after the plan, which is why the sections below go back to
        // portrait before they open their page.
        m_kit->setOrientation(QPageLayout::Landscape);
        m_kit->newPage();
        NumPage += 1;
        // The drawing is found through the first cell of the detail grid: "ABC" there leads to
        // "ABC.wmf".
        PrintPlanPDF(m_doc.DrawingFile(doc::Cell(m_detail, 0, 0) + QStringLiteral(".wmf")));
    }

    // The stored coil values decide here, not choices.coil, so an order form can carry this page
    // too.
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
        // Just this typology gets the second sheet. It needs no orientation call because the first
        // sheet has already set portrait.
        if (Lot6Typology() == QLatin1String("txt0745")) {
            m_kit->newPage();
            LigneDebut = 10;
            PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(10, GRAPHLOT6);
        }
    }
    // PrintDetailNS opens its own portrait page, so a newPage here would add a blank one.
    if (NS) PrintDetailNS();
}

// ---------------------------------------------------------------------------------------
// Page model and the common blocks

void PlateUnitImpressions::PrintEntetePDF(const QString& choix, int start, const QString* unitText)
{
    auto c = ctx();
    doc::PrintEntetePDF(c, headerValues(), choix, start, unitText);
}

void PlateUnitImpressions::NouvellePagePDF(const QString& choix, int /*nochoix*/)
{
    // The header is passed as a callback, so the library draws it at the right moment of the page
    // change. It repeats `choix`, which gives continuation pages the same title as the first.
    auto c = ctx();
    doc::NouvellePagePDF(c, m_doc.companyLineText(), [&] { PrintEntetePDF(choix, 10); });
}

void PlateUnitImpressions::PrintPlanPDF(const QString& planwmf)
{
    auto c = ctx();
    doc::PlanValues v;
    const QString pdfSection = m_dm.profile().title + QStringLiteral("\\PDF");
    v.rangeKey = rangeKey();
    v.jpegQuality = m_dm.settings().readInteger(pdfSection, QStringLiteral("jpgquality"), 75);
    v.jpgDpi = m_dm.settings().readInteger(pdfSection, QStringLiteral("jpgdpi"), 200);
    v.version = m_doc.shortVersion();
    v.date = Clock::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    doc::PrintPlanPDF(c, v, planwmf);
}

void PlateUnitImpressions::PrintDescriptionPDF(int start)
{
    auto c = ctx();
    doc::PrintDescriptionPDF(c, UnitDescriptionKey(), start);
}

void PlateUnitImpressions::PrintDetailPrixPDF(int start, int nbre)
{
    auto c = ctx();
    doc::PrintDetailPrixPDF(c, priceView(), m_detail, start, nbre);
}

void PlateUnitImpressions::PrintOptionsPDF(int start, int nbre, const QString& basestatus)
{
    auto c = ctx();
    // Any text other than "base" selects the option list.
    const bool base = basestatus == QLatin1String("base");
    doc::PrintOptionsPDF(c, priceView(), base ? m_st.AccessoiresBase : m_st.AccessoiresOption, m_st.Accessoires.size(),
                         start, nbre, base);
}

void PlateUnitImpressions::PrintPrixPDF(int start)
{
    auto c = ctx();
    doc::PrintPrixPDF(c, priceView(), m_cond, start, doc::QuotedLines(m_detail, m_st.AccessoiresBase, m_st.Accessoires.size()));
}

void PlateUnitImpressions::PrintHRPDF(int /*start*/)
{
    auto c = ctx();
    doc::ExchangerView x;
    // These point into the data module's live records, which is enough because x does not outlast
    // this call.
    x.input = &m_dm.S.GSIn;
    x.output = &m_dm.S.GSOut;
    ExchangerRecords rec(m_dm.S.GSIn, m_dm.S.GSOut, m_dm.S.GSOutNotCalculated);
    // A rating not made for the current duty, or refused, prints its inlet lines and "-".
    x.rated = RatingAccepted(rec);
    x.debitLS = m_dm.S.DebitLS;
    doc::PrintHRPDF(c, x, ExchangerKey());
}

doc::FanPageValues PlateUnitImpressions::fanPageValues()
{
    doc::FanPageValues v;
    v.pulsion = &m_st.FanPulsion;
    v.extraction = &m_st.FanExtraction;
    v.debitLS = m_dm.S.DebitLS;
    // The by-pass line of a model whose HR row gives its limit.
    try {
        // The by-pass limit is optional: no row for the model, no such column or a database error
        // leaves it empty, and the fan page is still printed.
        db::Rows hr = m_dm.KalvorGroupSession.select(m_dm.profile().databaseName,
                                                     QStringLiteral("SELECT * FROM HR WHERE MODELE=:m"),
                                                     {{QStringLiteral("m"), Modele()}});
        if (!hr.rows.empty() && hr.column(QStringLiteral("DEBITMAXByPass")) >= 0)
            v.byPass = hr.value(0, QStringLiteral("DEBITMAXByPass")).toString();
    } catch (const db::DbError&) {
    }
    v.testRoom = m_dm.TextSoundTestRoom();
    const QString room = m_dm.profile().title + QStringLiteral("\\SoundTestRoom");
    v.R = m_dm.settings().readString(room, QStringLiteral("R"), QString());
    v.Config = m_dm.settings().readString(room, QStringLiteral("Config"), QString());
    v.Z = m_dm.settings().readString(room, QStringLiteral("Z"), QString());
    return v;
}

void PlateUnitImpressions::PrintCB4PDF(int start, int /*nochoix*/)
{
    auto c = ctx();
    doc::PrintTitledDescriptionPDF(c, QStringLiteral("txt0666"), ControlBoxKey(), start);
}

void PlateUnitImpressions::PrintBarCodeQCPDF(int start)
{
    auto c = ctx();
    QString error;
    // A barcode that cannot be drawn is reported with its code and the reason, and the layout goes
    // on to the next block.
    if (!doc::PrintBarCodeQCPDF(c, m_dm.S.CodeBarreQC, start, &error))
        fail(QStringLiteral("txt9304"), {m_dm.S.CodeBarreQC, error});
}

void PlateUnitImpressions::PrintKWPDF(const MySING& MonKW, int start)
{
    auto c = ctx();
    doc::PrintKWPDF(c, MonKW, heaterDescriptionKey(MonKW), start);
}

bool PlateUnitImpressions::CheckIRSinOption()
{
    // Both accessory lists are searched, so the block is printed whether the item is in the base
    // price or offered as an option.
    return doc::CheckIRSinOption(doc::ReadIrsRows(m_doc.dm(), Modele()), m_st.AccessoiresBase, m_st.AccessoiresOption);
}

void PlateUnitImpressions::PrintDetailIRS(int start)
{
    auto c = ctx();
    doc::PrintDetailIRS(c, doc::ReadIrsRows(m_doc.dm(), Modele()), m_st.AccessoiresBase, m_st.AccessoiresOption,
                        m_doc.DrawingFile(QStringLiteral("IRS.wmf")), start);
}

void PlateUnitImpressions::PrintCertificatPEBPDF(int start)
{
    auto c = ctx();
    doc::PebValues v;
    // The unit's certificate row; none: empty texts, "no" and "AC".
    v.row = pebRow();
    v.logoFile = m_doc.logoPrintFile();
    // Settings are numbered from 1 while the array starts at 0: address[0] comes from "adresse1",
    // address[3] from "adresse4".
    for (int i = 0; i < 4; ++i) v.address[i] = m_doc.settingUser(QStringLiteral("adresse") + QString::number(i + 1));
    v.unitDescription = doc::Cell(m_detail, 0, 1);
    v.debitLS = m_dm.S.DebitLS;
    v.langue = m_dm.S.LangueID;
    v.date = Clock::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    v.dateBottom = pebDateBottom();
    doc::PrintCertificatPEBPDF(c, v, start);
}

void PlateUnitImpressions::PrintDetailNS()
{
    // Opens its page before taking the context. Like the certificates, it leaves NumPage alone.
    m_kit->setOrientation(QPageLayout::Portrait);
    m_kit->newPage();
    auto c = ctx();
    doc::SoundDetailValues v;
    v.pulsion = &m_st.FanPulsion;
    v.extraction = &m_st.FanExtraction;
    v.logoFile = m_doc.logoPrintFile();
    for (int i = 0; i < 4; ++i) v.address[i] = m_doc.settingUser(QStringLiteral("adresse") + QString::number(i + 1));
    v.testRoom = m_dm.TextSoundTestRoom();
    const QString room = m_dm.profile().title + QStringLiteral("\\SoundTestRoom");
    auto& set = m_dm.settings();
    v.R = set.readString(room, QStringLiteral("R"), QString());
    v.Config = set.readString(room, QStringLiteral("Config"), QString());
    v.Z = set.readString(room, QStringLiteral("Z"), QString());
    v.z = doc::DocNum(set.readString(room, QStringLiteral("z"), QStringLiteral("20,40")));
    // Called once the room values are read, so a program corrects the final figures and not
    // blanks.
    adjustSoundDetail(v);
    doc::PrintDetailNS(c, v);
}

// Shared by both LOT6 sheets, so a program's adjustment appears the same on each. The unit text
// comes from the snapshot's first detail row.
eco::CertificateData PlateUnitImpressions::certificateData()
{
    eco::CertificateData d =
        eco::CertificateDataOf(m_dm, doc::Cell(m_detail, 0, 1), m_doc.DrawingFile(QStringLiteral("logoPrint.bmp")));
    adjustCertificateData(d);
    return d;
}

void PlateUnitImpressions::PrintCertificatLOT6PDF(int start)
{
    auto c = ctx();
    eco::PrintCertificatLOT6PDF(c, certificateData(), lot6Row(), start);
}

void PlateUnitImpressions::PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(int start, bool GRAPHLOT6)
{
    auto c = ctx();
    // The figures of the Ecodesign pass, on copies of the configuration's records.
    const eco::EcodesignFigures f = eco::CalculEcodesignAuPtFct(ecodesignConfig());
    eco::PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(c, certificateData(), f.compliance, eco::CompliancePresetsOf(m_dm), start,
                                                  GRAPHLOT6, ecodesignGraphFile());
}

// ---------------------------------------------------------------------------------------
// External coil section

float PlateUnitImpressions::GetTaille(int nodessin1, int nodessin2)
{
    return doc::GetTaille(m_doc.dm(), Modele(), nodessin1, nodessin2);
}

float PlateUnitImpressions::GetPoids(int nodessin1, int nodessin2, int nodessin3)
{
    return doc::GetPoids(m_doc.dm(), Modele(), nodessin1, nodessin2, nodessin3);
}

// The two callbacks at the end hold `this`, so the inputs must not outlive the object; coilBlock
// uses them within one call.
doc::CoilSectionInputs PlateUnitImpressions::coilInputs()
{
    doc::CoilSectionInputs in;
    in.modele = Modele();
    in.coil = m_st.NVBA;
    in.gridBA = m_ba;
    doc::CoilPanel& p = in.panel;
    p.application = choices.coilApplication;
    p.left = choices.coilLeft;
    p.right = choices.coilRight;
    p.mounting = choices.coilMounting;
    p.orientation = -1;
    // The pictures as the configuration form shows them.
    const auto& z = m_st.coilPictureSizes;
    p.widthBAL = z[0].width();
    p.heightBAL = z[0].height();
    p.widthBAC = z[1].width();
    p.heightBAC = z[1].height();
    p.widthBAR = z[2].width();
    p.heightBAR = z[2].height();
    p.coilPicture = m_st.coilPictureFile;
    in.ficheTechnique = ficheTechnique();
    in.showPrixAvecDetail = m_dm.S.ShowPrixAvecDetail;
    in.showPrixBrut = m_dm.S.ShowPrixBrut;
    in.coeffRemise = m_dm.S.CoeffRemise;
    in.decimales = m_dm.S.Decimales;
    in.debitLS = m_dm.S.DebitLS;
    // Conditions come from the live data module, while gridBA above is the snapshot's copy.
    in.conditions = m_dm.S.MyConditions;
    in.taille = [this](int a, int b) { return GetTaille(a, b); };
    in.poids = [this](int a, int b, int c) { return GetPoids(a, b, c); };
    return in;
}

// Common path of the coil blocks: it gathers values and inputs, prepares a context, builds a
// section and runs one drawing step on it. The locals are declared before the section so that they
// are still alive while it draws. Nothing is kept between calls except the object's own page
// state.
void PlateUnitImpressions::coilBlock(const std::function<void(doc::CoilSection&)>& block)
{
    const doc::CoilSectionValues v = coilValues();
    const doc::CoilSectionInputs in = coilInputs();
    auto c = ctx();
    const QString choix = m_choix;
    // Set before the section is built, so that a header drawn from inside a block carries the
    // document's title and the coil section's own unit text. The pointer to unitText is valid just
    // for that call.
    c.header = [this, choix](int start, const QString& unitText) { PrintEntetePDF(choix, start, &unitText); };
    doc::CoilSection section(c, v, in);
    block(section);
}

void PlateUnitImpressions::PrintBAEntetePDF(const QString& choix, int start)
{
    // Remembered because the other coil blocks take no title: a header they draw later through
    // coilBlock uses this one.
    m_choix = choix;
    coilBlock([&](doc::CoilSection& s) { s.PrintEntetePDF(start); });
}
// This and the wrappers below gather the coil values again at each call, so a change made between
// two blocks shows in the next one.
void PlateUnitImpressions::PrintBASchemaPDF(int start)
{
    coilBlock([&](doc::CoilSection& s) { s.PrintSchemaPDF(start); });
}
void PlateUnitImpressions::PrintBACotesPoidsPDF(int start)
{
    coilBlock([&](doc::CoilSection& s) { s.PrintCotesPoidsPDF(start); });
}
void PlateUnitImpressions::PrintBAProductionPDF(int start)
{
    coilBlock([&](doc::CoilSection& s) { s.PrintProductionPDF(start); });
}
void PlateUnitImpressions::PrintBADescriptionPDF(int start)
{
    coilBlock([&](doc::CoilSection& s) { s.PrintDescriptionPDF(start); });
}
void PlateUnitImpressions::PrintBABatteriePDF(int start)
{
    coilBlock([&](doc::CoilSection& s) { s.PrintBatteriePDF(start); });
}
void PlateUnitImpressions::PrintBAERSRPDF(int start)
{
    coilBlock([&](doc::CoilSection& s) { s.PrintERSRPDF(start); });
}
void PlateUnitImpressions::PrintBAVEXPDF(int start)
{
    coilBlock([&](doc::CoilSection& s) { s.PrintVEXPDF(start); });
}
void PlateUnitImpressions::PrintBAMSPDF(int start)
{
    coilBlock([&](doc::CoilSection& s) { s.PrintMSPDF(start); });
}
// `nbre` is the caller's row count and is passed on as it is; the rows themselves come from m_ba
// through coilInputs.
void PlateUnitImpressions::PrintBADetailPrixPDF(int start, int nbre)
{
    coilBlock([&](doc::CoilSection& s) { s.PrintDetailPrixPDF(start, nbre); });
}
void PlateUnitImpressions::PrintBAPrixPDF(int start)
{
    coilBlock([&](doc::CoilSection& s) { s.PrintPrixPDF(start); });
}

// ---------------------------------------------------------------------------------------
// CSV lists

bool PlateUnitImpressions::ExportOffreCSV(const QString& FileNamePath)
{
    // Takes its own snapshot, so the lists can be written without a PrintOffre before them and
    // follow the state at this moment.
    snapshot();
    OffreCsvError error;
    // The number of accessories the user's list holds; it bounds the counting in both the base and
    // the option list.
    const qsizetype len = m_st.Accessoires.size();
    if (!doc::ExportOffreCSV(m_doc.dm(), m_detail, m_ba, csvWithCoil(), m_st.AccessoiresBase,
                             doc::CountWithQuantity(m_st.AccessoiresBase, len), m_st.AccessoiresOption,
                             doc::CountWithQuantity(m_st.AccessoiresOption, len), FileNamePath, error)) {
        // The library gives back a message key with its arguments, and fail passes them on the
        // same way as for a printing error.
        fail(error.key, error.args);
        return false;
    }
    return true;
}

} // namespace kv
