#pragma once
// The PARIO DV price lines: the unit grid (base unit, fan-control kit, metal casing) with the
// unit weight and the quality-control code, and the coil-section grid.

#include "ParioRules.h"

#include <PriceLines.h>

namespace pario {

// Rows of the grids: seven, or one more than the lines, the total last.
constexpr int kGridMinimumRows = 7;

struct UnitChoices {
    int preheatItem = 0, postheatItem = 0; // wwRadioGroup1, wwRadioGroup8
    int fanControlItem = 0;                // wwRadioGroupKitCA
    bool casing = false;                   // wwCheckBoxHabillage
};

struct UnitPrice {
    kv::PriceGrid grid;
    QString poidsUnite; // weight of the base-unit rows, fixed, precision 4, one decimal
    QString codeQC;     // GetBarCode of the first line's code
};

// Prix: rows of the model and of "ALL" (`prix` in the table's NODESSIN order); the base unit,
// its weight, drawing 80 (kit chosen, no "GT"), drawing 20 (casing); `barCode` gives all but the
// first article code, which is the first line's.
UnitPrice Prix(const QVector<kv::PrixRow>& prix, const QString& modele, const UnitChoices& c,
               const kv::PriceSettings& s, BarCodeInputs barCode);

struct CoilChoices {
    int applicationItem = 1; // wwRadioGroupBAC
    int valveKitItem = 0;    // wwRadioGroupBAV3V
};
// PrixBA: the coil lines of the application (100 … 103) with their descriptions, then the valve
// kit lines; the side sections and the coil mounting add none.
kv::PriceGrid PrixBA(const QVector<kv::PrixRow>& prix, const QString& modele, const CoilChoices& c,
                     const kv::PriceSettings& s, const BaTexts& t);

} // namespace pario
