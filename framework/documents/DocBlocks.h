#pragma once
// The page blocks of the plate-exchanger unit documents, shared by the programs that print
// them (VENTRA HS GT, PARIO DV, TESSEL UNIT DV, the catalogue programs): page model (header,
// page change, company line, plan page), descriptions, price blocks, production sheet and
// bar code, supply block, exchanger, filter, connection and damper blocks, fan page.
//
// Every block draws on a DocContext in layout units and keeps the block contract: it starts
// at `start` (PosBloc), and leaves PosCourante = PosBloc on the start of the next block; a block
// that has nothing to print leaves PosCourante unchanged. What differs between programs comes
// in as values (title key, description keys, separators, heater count ...). The blocks draw
// the same on a counting kit. A figure that must be a number and is not ends the document
// with kv::ConvertError, which the program's driver reports.

#include "DocSession.h"

#include <Records.h>

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <array>
#include <functional>

namespace kv::doc {

// ---------------------------------------------------------------------------------------
// Page model

// What the page header prints besides the document kind.
struct HeaderValues {
    QString logoFile;        // company logo (30..162 × 1..30), white transparent
    QString brandLogoFile;   // technology logo (390..450 × 1..28, nearest device units)
    QString versionLine;     // "Version x.y - d/MM/yyyy"
    QString rangeKey;        // title key after the kind: "txt0855", "txt0544" ...
    QString weightSeparator = QStringLiteral(": "); // between "txt0023" and the weight (":" in PARIO DV)
    // Commun\LastOffre and the CRM link.
    QString societe, contact, concerne, references, fax, tel;
    bool crm = false;
    QString date;            // today, dd/MM/yyyy
    QString username;        // Commun\User "username"
    int nbrePages = 0;
    QString unitDescription; // StringGridDetail (1, 0)
    QString poidsUnite;      // kg
    // A unit text of more than 90 characters is set in this size to stay inside its frame
    // (0: the regular 8).
    double longUnitTextSize = 0;

    // Layout (the defaults are the unit documents'; the KOIL sheet is narrower): right edge of
    // the logo, the title box, the label keys of the customer box, the frames' heights and
    // gaps, and framed lines under the unit line (label key, text) such as KOIL's application.
    double logoRight = 162;
    double titleLeft = 85, titleRight = 385;
    QString companyKey;                       // empty: "txt0004" without its accelerator mark
    QString referenceKey = QStringLiteral("txt0070");
    int customerHeight = 38;                  // customer frame from start + 30
    int unitTop = 42;                         // unit frame from start + 30 + unitTop
    int lineHeight = 14;                      // unit frame and the lines under it
    int lineTextDy = 4;                       // text below the top of those frames
    int frameGap = 4;                         // between those frames and after the last
    double unitTextX = 100;                   // the unit line's text after its label
    // The unit line's right end: a longer text (a composed unit's designation) wraps onto
    // further lines of 8 units, its frame growing with them.
    double unitTextRight = 445;
    QVector<QPair<QString, QString>> extraLines;
};
// The customer box values of Commun\LastOffre, the CRM link, the date and the user name.
void ReadHeaderSettings(DocSession& s, HeaderValues& h);
// The header at `start` (90 units high with the default layout: PosCourante = start + 90,
// more by 8 units a line when the unit text wraps).
// `unitText`, when given, is printed in bold in place of the unit description and its weight
// (coil pages). No brand logo when `brandLogoFile` is empty.
void PrintEntetePDF(DocContext& ctx, const HeaderValues& h, const QString& choix, int start,
                    const QString* unitText = nullptr);
// The company footer in Arial 6 at layout y.
void PrintCompanyLine(DocContext& ctx, const QString& text, int y);
// The two disclaimer lines ("txt0437" + "txt0438", "txt0439" + "txt0440") at device x, 10 mm
// and 8 mm above the foot of the page, in the current font.
void PrintDisclaimerLines(DocContext& ctx, double deviceX);
// Page change: company line at PosCourante, new page, NoPage + 1, PosCourante = 10, `header`
// (the program's header at 10), Arial 8.
void NouvellePagePDF(DocContext& ctx, const QString& companyText, const std::function<void()>& header);
// The break rule: a new page first when PosCourante + height reaches kLigneMax.
inline bool BreakNeeded(const DocContext& ctx, int height) { return *ctx.posCourante + height >= kLigneMax; }

struct PlanValues {
    QString rangeKey;        // "txt0855", "txt0544", "txt0712" ...
    int jpegQuality = 75;    // <title>\PDF "jpgquality"
    int jpgDpi = 200;        // <title>\PDF "jpgdpi"
    double footerX = 80;     // device x of the footer line
    QString version;         // short version
    QString date;            // dd/MM/yyyy
};
// The dimension drawing over the current (landscape) page and its "Printed by" line.
void PrintPlanPDF(DocContext& ctx, const PlanValues& v, const QString& planFile);

// ---------------------------------------------------------------------------------------
// Descriptions

// The unit description of `key`: frame, the lines, PosCourante = start + 8 (n + 1) + endGap.
void PrintDescriptionPDF(DocContext& ctx, const QString& key, int start, int endGap = 4);
// A titled description block (control box "txt0666", condensate pump "txt0874", casing ...):
// frame to start + 8 n + 16, bold title, lines from start + 12; PosCourante = start + 8 n + 20.
void PrintTitledDescriptionPDF(DocContext& ctx, const QString& titleKey, const QString& descriptionKey, int start);
// The same block with a title made of several texts ("txt0666" + " - ZEK" ...).
void PrintTitledDescriptionTextPDF(DocContext& ctx, const QString& title, const QString& descriptionKey, int start);

// ---------------------------------------------------------------------------------------
// Prices

struct PriceView {
    // Layout of the summary (the defaults are the unit documents'): the validity line at the
    // left under the discount (label x 35, value x 110) instead of at the right, and the
    // frame's bottom with comment 1 or comment 2 and the gap to the next block.
    bool validityLeft = false;
    int comment1Bottom = 40, comment2Bottom = 48, endGap = 4;
    int ficheEndGap = 4; // a technical sheet's gap after its comments' frame
    // The detail and option lists: heading of the code column, the frame's height and the
    // advance after the block beyond 8 units a row.
    QString codeHeadingKey = QStringLiteral("txt0471");
    int listFrame = 30, listAdvance = 34;
    bool showPrixAvecDetail = true;
    bool showPrixBrut = true;
    bool ficheTechnique = false;
    double coeffRemise = 1.0;
    int decimales = 2;
    QString devise;          // the option lists' currency
    bool pricesShown() const { return showPrixAvecDetail && !ficheTechnique; }
};
// The price detail of a grid (code, description, price, currency; total row last).
void PrintDetailPrixPDF(DocContext& ctx, const PriceView& v, const QVector<QStringList>& grid, int start, int nbre);
// An option list: "base" (AccessoiresBase, with a total line) or the items delivered apart.
// `length`: the length of the full option list (the total runs over it).
void PrintOptionsPDF(DocContext& ctx, const PriceView& v, const QVector<MyAccessories>& list, qsizetype length,
                     int start, int nbre, bool base);
// The amount a price prints as: `value` at the price decimals, read back from its text.
double PrintedPrice(double value, int decimales);
// The gross amounts of the lines a quotation's gross price sums: the price lines of the detail
// grid (its rows with a code, the total row left out) and the mounted accessories priced above 0.
QVector<double> QuotedLines(const QVector<QStringList>& grid, const QVector<MyAccessories>& base, qsizetype length);
// The amount a total prints: where `lines` (gross amounts) make up `total` at the price
// decimals, the sum of the lines as each prints (× `factor`, rounded to the decimals first),
// so that a printed total is the sum of its printed lines; else `total` × `factor`.
double PrintedTotal(double total, const QVector<double>& lines, double factor, int decimales);
// The price summary with the conditions. `lines`: the gross amounts the gross price sums
// (QuotedLines); the net price is then the sum of the printed net lines.
void PrintPrixPDF(DocContext& ctx, const PriceView& v, const DocConditions& c, int start,
                  const QVector<double>& lines = {});
// The coil section's price summary: the coil grid's total (last row) as printed, the discount
// and quantity with the gross-price flag, payment, delivery and validity; 34 units high.
void PrintHRzBAPrixPDF(DocContext& ctx, const PriceView& v, const DocConditions& c, const QVector<QStringList>& gridBA,
                       int start);

// ---------------------------------------------------------------------------------------
// Supplies, production sheet, bar code, lengths and weights

// Row of table AlimKW for a model and heater count (bound query); nbreAlim 0 without a row.
struct SupplyRecord {
    int nbreAlim = 0;
    QString v[2], a[2], prot[2];
    bool failed = false; // the query failed (its message was shown): the blocks print no supply
};
// `fanType` not empty: the row of that FANtype.
SupplyRecord ReadAlimKW(DocDm& dm, const QString& modele, int nbreKW, const QString& fanType = {});
// The same row also selected by fan maker and heater voltage (the catalogues' table).
SupplyRecord ReadAlimKW(DocDm& dm, const QString& modele, int nbreKW, const QString& fanType, const QString& voltageKW);
// The electric heaters of the configuration: how many (0..2) and which paths have one, and
// the codes the supply texts give them (a partner brand's "EV" / "EN").
struct HeaterCount {
    int nbreKW = 0;
    bool kwin = false;  // SingKWin.PDC > 0
    bool kwout = false; // SingKWout.PDC > 0
    bool kwout2 = false; // a second heater after the unit (another outCode)
    QString inCode = QStringLiteral("KWin"), outCode = QStringLiteral("KWout");
};
// What the production sheets of the programs place differently: the x of the second
// supply line and the red note of the extra supplies the heaters need.
struct ProductionLayout {
    double secondSupplyX = 230;
    bool extraSupplyNote = true;
    // The first supply line starts as "IG 1 : " + the unit's supply and keeps it when the
    // table has no line for the heater count and supplies (empty with no heater and other
    // than one supply), as the VENTRA HS catalogue prints it.
    bool firstSupplyKept = false;
};
// The supply block (40 high). `labelSuffix` follows the voltage, current and protection
// labels (" :" in PARIO DV).
void PrintAlimentationPDF(DocContext& ctx, const SupplyRecord& r, const HeaterCount& h, int start,
                          const QString& labelSuffix);
// The production sheet: the grid's codes three columns wide and the IG supply lines.
void PrintProductionPDF(DocContext& ctx, const QVector<QStringList>& grid, const SupplyRecord& r,
                        const HeaterCount& h, int start, const ProductionLayout& layout = {});
// The QC code as Code 39 in (100, start + 3)-(380, start + 27); false with the kit's reason
// for a code Code 39 cannot carry (the block still takes its 34 units).
bool PrintBarCodeQCPDF(DocContext& ctx, const QString& code, int start, QString* error = nullptr);
// Sums of the prix rows of a model and drawing number: the larger LONG of two, the POIDS of three.
float GetTaille(DocDm& dm, const QString& modele, int nodessin1, int nodessin2);
float GetPoids(DocDm& dm, const QString& modele, int nodessin1, int nodessin2, int nodessin3);

// ---------------------------------------------------------------------------------------
// Unit blocks

// The exchanger rating the page prints. `rated` false (a rating not made for the current
// duty, or refused): the inlet lines from the input and "-" for every result.
struct ExchangerView {
    const TGS_INPUT* input = nullptr;
    const TGS_OUTPUT* output = nullptr;
    bool rated = false;
    bool debitLS = false;
};
// The exchanger block at PosCourante with the description of `descriptionKey`.
void PrintHRPDF(DocContext& ctx, const ExchangerView& x, const QString& descriptionKey);

// Connections: "ER" on either path, "SR" on either path; nothing when none.
void PrintERSRPDF(DocContext& ctx, const MySING& erPul, const MySING& erExt, const MySING& srPul,
                  const MySING& srExt, int start);
// Dampers AU / VK. `frameAlways`: the frame is drawn with neither damper (PARIO DV's outdoor
// units); otherwise nothing is drawn then.
void PrintAUVKPDF(DocContext& ctx, const MySING& au, const MySING& auct, const MySING& vk, int start,
                  bool frameAlways);
// Whether that block prints without `frameAlways`: a damper AU, AU/CT or VK is there.
bool AUVKBlockPrints(const MySING& au, const MySING& auct, const MySING& vk);
// The extension section line ("txt0353" - OUT, "txt0364" - BA).
void PrintVEXBAPDF(DocContext& ctx, int start);

// The filter block: title "txt0484", the description of `descriptionKey`, supply filter above,
// extract filter below. `txt1First`: the filter's texts as txt1 + " " + txt2 (else txt2 first);
// `labelSuffix` after the labels.
void PrintFiltrePDF(DocContext& ctx, const MySING& pul, const MySING& ext, const QString& descriptionKey, int start,
                    bool txt1First, const QString& labelSuffix);

// The fan page of PARIO DV and the programs that print it.
struct FanPageValues {
    const MyFan* pulsion = nullptr;
    const MyFan* extraction = nullptr;
    bool debitLS = false;
    QString byPass;          // HR DEBITMAXByPass text; empty: no by-pass line
    QString testRoom;        // TextSoundTestRoom
    QString testRoomInSentence; // TextSoundTestRoomInSentence
    QString R, Config, Z;    // SoundTestRoom settings
    QString descriptionKey = QStringLiteral("ZEK");
    // The sound part (sound-power grid, band rows, room line and sound pressure) on the right;
    // without it (TESSEL UNIT DV) the by-pass line moves up to L + 60.
    bool soundPart = true;
};
void PrintVentiloPDF(DocContext& ctx, const FanPageValues& v, int start);
// The unit's A-weighted sound pressure of the fan page from both fans' dbA bands.
double FanPageLpA(const MyFan& pulsion, const MyFan& extraction);

} // namespace kv::doc

namespace kv::doc {

// ---------------------------------------------------------------------------------------
// Heaters, casing, IRS

// The electric heater block of a KWin / KWout record with the description of `descriptionKey`
// ("KWin" in VENTRA HS GT, "KWinExt" in PARIO DV); nothing for a record with PDC <= 0.
void PrintKWPDF(DocContext& ctx, const MySING& MonKW, const QString& descriptionKey, int start);

// The IRS block's height (frame 106, then 4): its page-break reserve. The documents reserved
// 80, so a block started low on a page ran over the bottom lines and off the page.
inline constexpr int kIrsBlockHeight = 110;

// The model's IRS components (singularites, the program's query QuerySing1, bound).
struct IrsRow {
    QString id, a, b, c, d;
};
QVector<IrsRow> ReadIrsRows(DocDm& dm, const QString& modele);
// True when the first IRS component of the model is among the chosen accessories.
bool CheckIRSinOption(const QVector<IrsRow>& rows, const QVector<MyAccessories>& base,
                      const QVector<MyAccessories>& option);
// The IRS detail: the drawing and one line per chosen IRS component (base items, then the
// items delivered apart); 110 units high.
void PrintDetailIRS(DocContext& ctx, const QVector<IrsRow>& rows, const QVector<MyAccessories>& base,
                    const QVector<MyAccessories>& option, const QString& irsPicture, int start);

// ---------------------------------------------------------------------------------------
// Energy-performance certificate

// "yes"/"no" texts of txt0086 / txt0087 and the current type of the user's language.
QString BoolToTranslatedStr(DocContext& ctx, bool value);
QString BoolToCourant(bool value, int idLangue);
// The CertifPEB row of an article code, columns upper-cased; empty without a row. When the
// query fails its message is shown and the row says so (PebQueryFailed).
QVariantMap ReadCertifPEB(DocDm& dm, const QString& keyColumn, const QString& key);
// The row of a failed certificate query: the certificate page prints nothing.
bool PebQueryFailed(const QVariantMap& row);

struct PebValues {
    QVariantMap row;          // ReadCertifPEB
    QString logoFile;
    QString address[4];       // Commun\User adresse1 .. adresse4
    QString unitDescription;  // StringGridDetail (1, 0)
    bool debitLS = false;
    int langue = 1;
    QString date;             // dd/MM/yyyy
    double dateTop = 85;      // top of the date box below the footnotes
    double dateBottom = 105;  // bottom of the date box below the footnotes (95 in VENTRA HS GT)
    // The measured-airflow rows carry " (**)" and the "(**)" note (txt0825) follows the
    // laboratory notes (the catalogues).
    bool measuredFlowNote = false;
};
// The certificate page from `start` on the current page; PosBloc ends at the date box.
void PrintCertificatPEBPDF(DocContext& ctx, const PebValues& v, int start);

// ---------------------------------------------------------------------------------------
// Sound detail page

struct SoundDetailValues {
    const MyFan* pulsion = nullptr;
    const MyFan* extraction = nullptr;
    QString logoFile;
    QString address[4];
    QString testRoom;            // TextSoundTestRoom
    QString testRoomInSentence; // TextSoundTestRoomInSentence
    QString R, Config, Z;        // SoundTestRoom texts
    double z = 20.4;             // the room level correction, dB
    // Room correction a × L + b per band (PARIO DV's; TESSEL UNIT DV passes its own).
    std::array<float, 8> a{1.0f, 0.98f, 0.9014f, 0.9629f, 1.056f, 0.968f, 0.968f, 0.968f};
    std::array<float, 8> b{0.0f, -2.74f, -1.94f, -10.5f, -20.28f, -21.95f, -21.95f, -21.95f};
    // What each band gains once its A-weighting is removed. None by default: the page then
    // details the unit's sound pressure level that the fan page prints (its A-weighted total
    // is that level, FanPageLpA). A program whose fan page prints no sound level passes its own.
    std::array<float, 8> lift{};
};
// The two tables of the page: the unweighted (dBL) and the A-weighted (dBA) band levels.
struct SoundDetailTables {
    std::array<float, 8> dBL{}, dBA{};
    float totalL = 0, totalA = 0;
};
SoundDetailTables SoundDetailOf(const SoundDetailValues& v);
// The page, at fixed positions of the current page.
void PrintDetailNS(DocContext& ctx, const SoundDetailValues& v);

} // namespace kv::doc
