#pragma once
// Price lines of the unit and of the external coil option, unit weight, quality-control code,
// accessory lists and the quotation total, in the user's currency.

#include "HsgtRecords.h"

#include <PriceLines.h>

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace hsgt {

// The framework's price lines (framework/plateunit PriceLines.h).
using kv::PriceSettings;
using kv::PrixRow;
using kv::PriceLine;
using kv::PriceGrid;
using kv::GridRowCount;
using kv::GridCells;
using kv::LinePrice;
using kv::DetailPrix;
using kv::Descriptions;
using kv::CatalogueLabel;
using kv::AccessoryLists;
using kv::CalculAccessoires;
using kv::PrixTotalOffre;
using kv::OfferTotalText;
// Unit grid: minimum 5 rows; coil grid: minimum 7.
constexpr int kDetailMinimumRows = 5;
constexpr int kCoilMinimumRows = 7;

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

} // namespace hsgt
