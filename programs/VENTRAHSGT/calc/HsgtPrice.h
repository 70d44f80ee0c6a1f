#pragma once
// Price lines of the unit and of the external coil option, unit weight, quality-control code,
// accessory lists and the quotation total, in the user's currency.

#include "HsgtRecords.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace hsgt {

// The user's price settings ("Commun\User"). Money and factors are double.
struct PriceSettings {
    QString devise = QStringLiteral("EUR");
    double taux = 1.0;
    double coeff = 1.0;
    double coeffNet = 1.0;
    double markup = 1.0;
    int decimales = 2;
};

// One row of table prix as the caller read it, in the table's NODESSIN index order.
struct PrixRow {
    QString typeHR;   // model code or "ALL"
    int nodessin = 0; // drawing number grouping the lines
    QString codeId, libelle;
    double prix = 0.0;           // base price
    QString delaiMin, monte;     // delivery time, mounted flag
    std::optional<double> poids; // kg; empty when the column cannot be read as a number
};

// One price line of a grid: the six columns.
struct PriceLine {
    QString code, text, price, currency, delai, monte;
    bool operator==(const PriceLine&) const = default;
};

// A filled price grid: the lines in order, then the total row.
struct PriceGrid {
    QVector<PriceLine> lines;
    double total = 0.0;  // sum of the written line prices (as shown)
    QString totalText;   // total in fixed notation with the user's decimals
    QString currency;    // the currency code written in the total row
};

// Rows of a grid with `lines` lines: at least `minimumRows`, always one more than the lines, so
// that the total row never covers a line. Unit grid: minimum 5; coil grid: minimum 7.
int GridRowCount(int lines, int minimumRows);
constexpr int kDetailMinimumRows = 5;
constexpr int kCoilMinimumRows = 7;
// Cells of a grid, row by row, 6 columns: the lines from row 0, empty rows, the total row last
// (column 1 "Total", column 2 the total, column 3 the currency).
QVector<QStringList> GridCells(const PriceGrid& grid, int minimumRows);

// Price in the user's currency of a base price: PRIX × Taux × Coeff × Markup (× CoeffNet for a
// net-priced option), fixed notation, precision 8, Decimales decimals, decimal comma.
QString LinePrice(double prix, const PriceSettings& s, bool net = false);

// Writes the lines of drawing nodessin (rows already filtered on the model) from line index
// nbre on; returns the next free index. nodessin -1 writes nothing and returns nbre.
int DetailPrix(const QVector<PrixRow>& filtered, int nodessin, int nbre, QVector<PriceLine>& lines,
               const PriceSettings& s);

struct UnitPrice {
    PriceGrid grid;
    QString poidsUnite; // weight of the unit lines, fixed, precision 4, one decimal
    QString codeQC;     // quality-control code (GetBarCode)
};

struct BarCodeInputs {
    int barCodeQCSetting = 1;    // "Commun\User" BarCodeQC (default 1)
    QString firstArticleCode;    // first cell of the unit grid
    bool preheatElectric = false;
    int langueDoc = 1;           // document language number
    bool debitLS = false;        // airflows in l/s
};
// The 23-character quality-control code, or empty (setting not 1, or a first code that is not
// 6 characters long).
QString GetBarCode(const BarCodeInputs& in);

// Unit price lines: drawing 10/20 of the model, then with the electric pre-heater 15/25.
// `prix` holds the rows of table prix in index order (any model; filtered here). The code's
// first article and pre-heating are taken from the lines and the choice; the other fields of
// `barCode` from the caller.
UnitPrice Prix(const QVector<PrixRow>& prix, const QString& modeleHR, bool preheatElectric,
               const PriceSettings& s, BarCodeInputs barCode);

// Controls whose lines the coil grid shows.
enum class BaControl { Application, LeftSide, RightSide, Mounting, ValveKit, Pump, Other };

// Texts the coil descriptions need, already translated.
struct BaTexts {
    QString txt0803;             // coil line description
    QString txt0802;             // valve kit description
    QString txt0878;             // condensate pump
    QString applicationItemText; // text of the selected application item
};
struct Descriptions {
    QString txt1, txt2, txt3;
};
Descriptions GetDescription(BaControl sender, int idx, const BaTexts& t);

// Lines with descriptions: the first three lines of the drawing get LIBELLE + " " + txt1/2/3.
int DetailPrixBA(const QVector<PrixRow>& filtered, BaControl sender, int idx, int nodessin, int nbre,
                 QVector<PriceLine>& lines, const PriceSettings& s, const BaTexts& t);

struct CoilChoices {
    int applicationItem = 0; // 0..4
    int valveKitItem = 0;    // 0..2
    bool pumpTicked = false;
};
// Coil option price lines: application, the two sides and the mounting (-1, no lines), the valve
// kit, the pump; rows of the model and of "ALL".
PriceGrid PrixBA(const QVector<PrixRow>& prix, const QString& modeleHR, const CoilChoices& c,
                 const PriceSettings& s, const BaTexts& t);

// One catalogue row's label as the accessory lists use it: CODE + " " + LANGUE.
struct CatalogueLabel {
    int num = 0;
    QString code, langue;
};

struct AccessoryLists {
    // Each list has the length of ListeAccessoires; the entries after the filled ones are empty.
    QVector<MyAccessories> choisis, base, horsBase;
    int nChoisis = 0, nBase = 0, nHorsBase = 0;
    bool ok = true;   // false when a quantity or a price is not a number
    QString message;  // the conversion message then
};
// Refreshes the labels of `liste` from the catalogue (by NUM) and builds the chosen entries
// (with a quantity) with their totals quantite × prix, split by the base flag.
AccessoryLists CalculAccessoires(QVector<MyAccessories>& liste, const QVector<CatalogueLabel>& catalogue,
                                 const PriceSettings& s);

// Quotation total: the unit grid's total plus the totals of the base accessories. Empty totals
// count 0. Returns false when a total is not a number.
bool PrixTotalOffre(const PriceGrid& unit, const QVector<MyAccessories>& accessoiresBase, double& total);
// The gross price as the quotation form receives it: fixed, precision 8, `decimales` decimals
// ("Commun\User" decimales, default 2).
QString OfferTotalText(double total, int decimales);

} // namespace hsgt
