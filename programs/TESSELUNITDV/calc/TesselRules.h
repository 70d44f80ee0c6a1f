#pragma once
// Rules of the TESSEL UNIT DV configuration as plain functions: the six versions and their
// model codes, drawing numbers, the drawing zones and their hints, the air-path recipe, the price
// lines with the unit weight, the quality-control code and the options. No widget, no database.

#include <AirPaths.h>
#include <DrawingZones.h>
#include <OptionRules.h>
#include <PriceLines.h>

#include <QString>
#include <QStringList>

namespace tessel {

// The versions of wwRadioGroupVARD, in item order.
inline constexpr int kVersionCount = 6;
// Item texts at design (not translated).
QStringList VersionItems();
// Model code of a version item ("1000", "1000 VDI", "VARD 1000", "VARD 1000 VDI", "IFP 1000",
// "IFP 1000 VDI"); empty outside 0 … 5.
QString ModeleOfVersion(int item);
// The version item of a model code, -1 for a code not of the range.
int VersionOfModele(const QString& modele);

// Drawing number of the unit drawing and of its price lines: 10, 20, … 60 by code, + 1 for
// RAL 7016 (colour item 1); -1 for a code outside the six versions.
int DrawingNumber(const QString& modele, int colourItem);
// Drawing number of the CO2 fan-control price lines (110 … 160); -1 outside the six versions.
int Co2DrawingNumber(const QString& modele);
// Coil-section drawing number: 2000 for application items 0 and 1, 3000 for 2 and 3.
int CoilDrawingNumber(int applicationItem);

// The size code of the option list: "10" when the code contains "1000", else empty.
QString SizeCode(const QString& modele);

// Zone table of the drawing of a code (codes with "1000", with and without "IFP"); empty for
// other codes.
const kv::zones::ZoneTable& ZoneTableOf(const QString& modele);

// The texts the hints are made of.
struct HintTexts {
    QString txt0355, txt0296, txt9310, txt0466, txt0508, txt0509, txt0510, txt0511;
    QString supplyFilter, extractFilter; // txt2 of the supply and extract filter records
};
// Hint of a zone; zones 0 to 2 and unknown zones give an empty hint.
QString ZoneHint(int zone, const HintTexts& t);

// Supply: INTERNE, KWin (pre-heating item 1), KWout (post-heating item 1), ER, FILTREpul.
// Extract: INTERNE, FILTREext, SR. The components are PARIO DV's rows ("PARIODV") of the
// TESSEL codes; TAntifreeze of "TESSEL UNIT DV Serie\DefaultValues".
const kv::PathRecipe& PathRecipe();

// Rows of the unit grid (StringGridDetail) and of the coil grid (StringGridBA): five and seven,
// or one more than the lines, the total last.
inline constexpr int kDetailGridRows = 5;
inline constexpr int kCoilGridRows = 7;

struct UnitPrice {
    kv::PriceGrid grid;
    QString poidsUnite; // POIDS of the last listed row, one decimal; its text when not a number
};
// Prix: the rows of the model's drawing number (colour), then with CO2 fan control (item 1) the
// CO2 drawing's rows; the weight of the last listed row.
UnitPrice Prix(const QVector<kv::PrixRow>& prix, const QString& modele, int colourItem, int fanControlItem,
               const kv::PriceSettings& s);
// PrixBA: the rows of the model and of "ALL" for the coil drawing of the application; the side
// sections and the mounting list none.
kv::PriceGrid PrixBA(const QVector<kv::PrixRow>& prix, const QString& modele, int applicationItem,
                     const kv::PriceSettings& s);

struct BarCodeInputs {
    int barCodeQCSetting = 1; // "Commun\User" BarCodeQC (default 1)
    QString firstArticleCode; // cell (0, 0) of StringGridDetail
    int postheatItem = 1;     // wwRadioGroup8
    int langueID = 1;
    bool debitLS = false;
    int fanControlItem = 0; // wwRadioGroupKitCO2
};
// Its fourteen parts, in order.
QStringList BarCodeParts(const BarCodeInputs& in);
// The 23-character code, or empty (setting not 1, or not 23 characters).
QString GetBarCode(const BarCodeInputs& in);

// The options form's data: the TESSELUNITDV column, size "10", the pre-selections.
const kv::OptionsProfile& OptionsProfileOf();

} // namespace tessel
