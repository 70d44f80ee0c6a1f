#pragma once
// Model codes of the VENTRA HS GT range and the numbers derived from them.
// A model code is the size, " GT " and the side letter: "450 GT L", "2000 GT R".
// Codes are compared as whole strings; only the twelve known codes give results.

#include <QString>
#include <QStringList>

namespace hsgt {

// The twelve model codes, in size order, R before L.
const QStringList& ModelCodes();
bool IsKnownModel(const QString& modele);
bool IsRightModel(const QString& modele); // one of the six R codes
bool IsLeftModel(const QString& modele);  // one of the six L codes
// Size of a known code (450 … 2000), 0 for any other text.
int ModelSize(const QString& modele);
// The same size with the other side letter: right = true gives the R code. Unknown code: unchanged.
QString ModelWithSide(const QString& modele, bool right);
// Size code of the option catalogue (column TAILLE): "4", "6", "10", "13", "16", "20"; empty when unknown.
QString SizeCode(const QString& modele);
// The four models without the "ER" connection in their paths: 1600 and 2000, both sides.
bool HasNoErConnection(const QString& modele);

// Drawing numbers (tables dessins and prix).
int UnitDrawingNumber(const QString& modele);      // 10 (R), 20 (L), 0 otherwise
int PreheaterDrawingNumber(const QString& modele); // 15 (R), 25 (L), 0 otherwise
// External coil lines and picture: application item 0..4 → 50/51/52/53/53 (R), 60/61/62/63/63 (L);
// -1 for an unknown model or item.
int CoilDrawingNumber(const QString& modele, int applicationItem);
// Valve kit lines: item 0 → 9999; item 1 → size base + offset of the application item
// (0 → +1, 1 → +4, 2 → +3, 3/4 → +0); item 2 → 100001; -1 for an unknown model or item.
int ValveKitDrawingNumber(const QString& modele, int valveKitItem, int applicationItem);
int ValveKitBase(const QString& modele); // 110 … 150 (R), 210 … 250 (L), 0 when unknown
int PumpDrawingNumber(bool ticked);      // 70 or -1
// Height of the coil picture area once a coil picture is loaded: 159 (450, 600), 182 (1000),
// 142 (1300, 1600, 2000); 0 when unknown.
int CoilPictureHeight(const QString& modele);

} // namespace hsgt
