#pragma once
// Price lines of a plate-exchanger unit in the user's currency: the rows of table prix by drawing
// number, the grids with their total row, the accessory lists and the quotation total.

#include <Records.h>

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace kv {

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
    QString poidsText;           // the column as stored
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
// that the total row never covers a line.
int GridRowCount(int lines, int minimumRows);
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

// The rows of one model (TYPEHR = model), and with `withAll` also those of "ALL", in order.
QVector<PrixRow> FilterPrixRows(const QVector<PrixRow>& rows, const QString& modele, bool withAll);
// Total of the written line prices, its text (fixed, precision 8, the user's decimals) and the
// currency code of the total row.
void FinishGrid(PriceGrid& g, const PriceSettings& s);

// Description suffixes of the first, second and third line of a drawing number.
struct Descriptions {
    QString txt1, txt2, txt3;
};
// As DetailPrix; the first three lines of the drawing get LIBELLE + " " + txt1/2/3.
int DetailPrixBA(const QVector<PrixRow>& filtered, const Descriptions& d, int nodessin, int nbre,
                 QVector<PriceLine>& lines, const PriceSettings& s);

// One catalogue row's label as the accessory lists use it: CODE + " " + LANGUE. A label with
// an id matches the entries of that ID, one without matches by NUM.
struct CatalogueLabel {
    int num = 0;
    QString code{}, langue{};
    QString id{};
};

struct AccessoryLists {
    // Each list has the length of ListeAccessoires; the entries after the filled ones are empty.
    QVector<MyAccessories> choisis, base, horsBase;
    int nChoisis = 0, nBase = 0, nHorsBase = 0;
    bool ok = true;   // false when a quantity or a price is not a number
    QString message;  // the conversion message then
};
// Refreshes the labels of `liste` from the catalogue (by NUM or ID) and builds the chosen entries
// (with a quantity) with their totals quantite × prix, split by the base flag.
AccessoryLists CalculAccessoires(QVector<MyAccessories>& liste, const QVector<CatalogueLabel>& catalogue,
                                 const PriceSettings& s);

// Quotation total: the unit grid's total plus the totals of the base accessories. Empty totals
// count 0. Returns false when a total is not a number.
bool PrixTotalOffre(const PriceGrid& unit, const QVector<MyAccessories>& accessoiresBase, double& total);
// The gross price as the quotation form receives it: fixed, precision 8, `decimales` decimals
// ("Commun\User" decimales, default 2).
QString OfferTotalText(double total, int decimales);

} // namespace kv
