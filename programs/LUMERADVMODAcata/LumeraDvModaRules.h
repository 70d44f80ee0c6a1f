#pragma once
// LUMERA DV MODA's own numbers as plain functions of the configuration form's choices: the
// unit's drawing and price number, the air-path captions and the quality code.

#include <CatalogueUnitForm.h>

#include <QString>
#include <array>

namespace lumeradvmoda {

using Choices = kv::CatalogueUnitChoices;

// Unit drawing and price number: model base + 100 vertical + 400 fan maker "KVG" + 25
// pre-filter + the heater term (1 none, 2 electric pre-heater, 3 pre- and post-heater, 6
// post-heater; + 50 with the left hand).
int unitNumber(int base, const Choices& c);

// Text keys of the air-path captions Label3 (top left), Label5 (top right), Label4 (bottom
// left) and Label6 (bottom right): vertical mounting of LMDVf05, LMDVf10 and LMDVf13 swaps
// the two hands.
std::array<QString, 4> airPathKeys(const QString& model, const Choices& c);

struct BarCodeInputs {
    QString firstArticle; // column 0 of the unit grid's first row
    int installManualId = 0;
    bool debitLS = false;
};
// The 23-character quality code (empty for another length; the BarCodeQC setting is the
// form's): article code, frost digit, fan control / climate / post-heating digit,
// "00000000", pump, manual language, flow unit, "0000".
QString qualityCode(const Choices& c, const BarCodeInputs& in);

} // namespace lumeradvmoda
