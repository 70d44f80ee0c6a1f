#pragma once
// Price lines of a catalogue unit: the prix rows of one drawing number with their texts, the
// accessory lists built from the chosen options and the quotation total.

#include <PriceLines.h>
#include <Records.h>

#include <QString>
#include <QVector>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace kv {

class TDM1;
struct CatalogueProfile;
namespace db {
class Table;
}

// The prix rows of a model (TYPEHR the model or "ALL"), in the table's NODESSIN order.
QVector<PrixRow> readPrixRows(TDM1& dm, const QString& model);
// The model's LONG and HAUT sums (mm) by drawing number over its prix rows (an empty or
// unreadable column adds nothing); a failing query is reported and gives what was read.
std::map<int, std::pair<double, double>> readDrawingSizes(TDM1& dm, const QString& model);

// A marker of a price row's LIBELLE and the text that follows it ("KW_IN": the pre-heater);
// a marker without a text makes the row a marker row that keeps no text of its own.
struct LineMarker {
    QString contains;
    std::optional<QString> text;
};

// Texts after a row's LIBELLE: descriptions 1 to 4 (rows 1 to 4 of the drawing number; a range
// may describe five), and
// the post-heating caption with its items for the "IBA" and "KW_OUT" rows.
struct LineTexts {
    std::array<QString, 5> description;
    QString postHeatingCaption, hotWaterItem, electricItem;
    bool heaterRules = true; // false: the coil section's grid (no IBA/KW_OUT rule, rows 1 to 3)
    // Rows of a drawing number that take a description with the heater rules (later rows show
    // their LIBELLE alone), and the LIBELLE part that marks an electric heater row.
    int describedRows = 4;
    QString electricMarker = QStringLiteral("KW_OUT");
    // A range's own marker rows in place of the IBA/KW_OUT rule: a row holding any marker
    // reads LIBELLE + " " + the text of the last marker it holds that has one (none: empty).
    std::vector<LineMarker> markers;
};

// Appends the rows of drawing number nodessin (-1, 80, 90, 100 and 110 append nothing);
// returns the number of rows appended.
int appendDrawingLines(const QVector<PrixRow>& rows, int nodessin, const LineTexts& t, const PriceSettings& s,
                       PriceGrid& grid);
// Sum of POIDS over the rows of one drawing number (unreadable weights count 0).
double drawingWeight(const QVector<PrixRow>& rows, int nodessin);

// The user's price settings as the data module read them.
PriceSettings priceSettings(const TDM1& dm);

// Restricts the option list (closed) to the program's rows of the model's size or of every
// size (the size bound, never pasted).
void setCatalogueOptionFilter(db::Table& t, const CatalogueProfile& p, const QString& model);
// Accessories: labels of the chosen entries from the program's option rows of the size (CODE + " " + text, the
// text alone under the ZOLVAK.ICO brand; an id not in the list keeps its label), the priced
// entries (with a quantity; total = quantity × price) and their split into base and option.
void CalculAccessoires(TDM1& dm);
// Unit total of the detail grid plus the totals of the base list.
double quotationTotal(const PriceGrid& detail, const QVector<MyAccessories>& base);

} // namespace kv
