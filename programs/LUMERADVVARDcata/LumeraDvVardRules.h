#pragma once
// LUMERA DV VARD's own numbers as plain functions of the configuration form's choices: the
// unit drawing and price numbers, the air-path captions and the quality code.

#include <CatalogueUnitForm.h>

#include <QString>
#include <array>

namespace lumeradvvard {

using Choices = kv::CatalogueUnitChoices; // postHeating: 0 none, 1 hot water, 2 electric

// The heater offset: 1, 7, 6 for post-heating none, hot water, electric; 2, 4, 3 with the
// electric pre-heater.
int heaterOffset(const Choices& c);
// Unit drawing: model base + 50 with the left hand + the heater offset.
int drawingNumber(int base, const Choices& c);
// Unit price lines: the drawing's number + 400 fan maker "KVG" + 100 vertical + 25 pre-filter.
int priceNumber(int base, const Choices& c);

// Text keys of Label3, Label5, Label4 and Label6 by mounting and hand (vertical mounting
// swaps the hands).
std::array<QString, 4> airPathKeys(const Choices& c);

struct BarCodeInputs {
    QString firstArticle; // column 0 of the unit grid's first row
    QString model;
    int installManualId = 0;
    bool debitLS = false;
};
// The 23-character quality code (empty for another length): article code, frost digit ("C"
// for the by-pass with cold climate and hot water), fan control / climate / post-heating
// digit, the size fields ("02020101" for LMDVt05 and LMDVt09), pump, manual language, flow
// unit, "0000".
QString qualityCode(const Choices& c, const BarCodeInputs& in);

} // namespace lumeradvvard
