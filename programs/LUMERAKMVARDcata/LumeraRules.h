#pragma once
// LUMERA KM VARD's own numbers: drawing numbers of the unit pictures and price lines, the
// quality code. Plain functions of the choices (the chart read-out is the catalogue layer's).

#include <QString>

#include <array>

namespace lumera {

// The configuration form's choices as item indexes (the radio groups' ItemIndex).
struct Choices {
    int frost = 1;       // wwRadioGroup1: 0 none, 1 wheel-speed modulation
    int mounting = 0;    // wwRadioGroupHV: 0 horizontal, 1 vertical
    int orientation = 1; // wwRadioGroupRL: 0 Right, 1 Left
    int postHeating = 0; // wwRadioGroup8: 0 none, 1 hot water, 2 electric
    int fanControl = 0;  // wwRadioGroupKitCA: 0 constant airflow, 1 constant torque
    int climate = 0;     // wwRadioGroupClimate: 0 mild, 1 cold
    int fan = 0;         // wwRadioGroupFAN: 0 type A, 1 the other
    bool prefilter = false; // wwCheckBoxPrefiltre
    bool pump = false;      // wwCheckBoxPompe
};

// Unit picture (dessins): base + 50 for Left; + 1, + 7, + 6 for post-heating none, hot
// water, electric when the frost item is 0 or 1.
int unitDrawingNumber(int base, const Choices& c);
// Unit price lines (prix): base + 400 for fan item 1; with frost item 0 or 1 further + 25
// prefilter, + 100 vertical, + 50 Left and + 1 / + 7 / + 6 by post-heating.
int unitPriceNumber(int base, const Choices& c);
// The stream captions the form shows around the unit picture, by orientation (0 Right, 1
// Left): above it on the left and on the right, below it on the left and on the right.
std::array<QString, 4> streamCaptionKeys(int orientation);
// The climate line: -1 (none) for mild, 100000 for cold.
int climatePriceNumber(const Choices& c);
// The condensate pump line: base + 310 when checked, else -1.
int pumpPriceNumber(int base, const Choices& c);

struct BarCodeInputs {
    int barCodeQC = 1;       // "Commun\User" BarCodeQC
    QString firstArticle;    // column 0 of the detail grid's first row
    QString model;           // "LMKMt04" ...
    int langueMI = 0;        // documentation-language number
    bool debitLS = false;    // airflow unit l/s
};
// The 23-character quality code, or empty (setting not 1, or a result of another length).
QString qualityCode(const Choices& c, const BarCodeInputs& in);

} // namespace lumera
