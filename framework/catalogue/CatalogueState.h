#pragma once
// The working state of a catalogue program, alive for the whole run and owned by its
// data module: component, coil and fan records, remembered choices, HR row selection,
// price grids, weight and the coil pictures' sizes.

#include <PriceLines.h>
#include <Records.h>

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace kv {

// The fifteen component records of a catalogue unit.
enum CatalogueSing : int {
    iMySINGCTbl = 0,
    iMySINGCTtr,
    iMySINGCTbr,
    iMySINGCTtl,
    iMySINGFILTREpul,
    iMySINGpreFILTREpul,
    iMySINGFILTREext,
    iMySINGMStN,
    iMySINGMSbN,
    iMySINGMStV,
    iMySINGMSbV,
    iMySINGINTERNEN,
    iMySINGINTERNEV,
    iMySINGKWin,
    iMySINGKWout,
    kCatalogueSingCount
};
static_assert(kCatalogueSingCount == 15, "a catalogue unit has fifteen component records");

// The three coil records: the post-heating coil and the two external-coil records.
enum CatalogueCoil : int { iBatteriePostChauffe = 0, iBatterieExterne1 = 1, iBatterieExterne2 = 2 };

// The 22 component records of a rotary-wheel unit's air paths, in declaration order; the
// code each holds ends in "tl"/"tr" (extract) or "bl"/"br" (supply).
enum RotarySing : int {
    iRSingCTtl = 0, iRSingCTbl, iRSingCTtr, iRSingCTbr, iRSingpreFILTREpul, iRSingFILTREpul, iRSingFILTREext,
    iRSingextFILTREpul, iRSingKWout230, iRSingKWout400, iRSingERtl, iRSingERbl, iRSingERtr, iRSingERbr,
    iRSingMStl, iRSingMSbl, iRSingMStr, iRSingMSbr, iRSingAUtl, iRSingAUbl, iRSingAUtr, iRSingAUbr, kRotarySingCount
};
// The record of a component code ("CTbl", "KWout400", ...); -1 for a code without one.
int rotarySingIndex(const QString& code);

struct CatalogueState {
    std::array<::kv::MySING, kRotarySingCount> RotarySING{};
    // Rotary units with top connections: the sixteen component records of the two air paths
    // (in the program's order).
    std::array<::kv::MySING, 16> TopSING{};
    // Saved choices of the configuration form, bytes 1 .. 31 (byte 0, the keep flag, is the
    // data module's GardeChoix).
    std::array<quint8, 32> MemoConfig{};
    std::array<::kv::MySING, kCatalogueSingCount> MySING{};
    std::array<::kv::Mybatterie, 3> Mybatterie{};
    std::array<::kv::MyFan, 2> MyFan{};
    // The four accessory lists are the data module's (TDM1State::MyAccessories), which the
    // framework's options form fills.
    bool OptionsRemplies = false;   // the options of the current configuration were chosen
    std::array<quint8, 24> MyChoix{}; // remembered choices of the configuration form
    QString FANtypeHR;  // FANtype of the HR rows in use
    QString FLUXHR;     // FLUX of the HR rows in use
    QString ROTORtypeHR; // ROTORtype of the HR rows in use (ranges that select by wheel type)
    QString ORIENTATIONHR; // ORIENTATION of the HR rows in use (ranges that select by hand)
    PriceGrid StringGridDetail, StringGridBA, StringGridGF; // the price lists as the documents read them
    int ImageBACWidth = 0, ImageBALWidth = 22, ImageBARWidth = 22; // coil pictures, pixels
    QString PoidsUnite; // unit weight, kg, one decimal
    std::array<double, 56> RecutechOutput{}; // no wheel calculation: every value stays 0
    // Plate units with top connections: the twenty component records of the two air paths
    // (in the program's code order), the recovery input (20 values), the exchanger output
    // (37 values; the empty hooks never compute it, so GSOutputCalculated stays false), the
    // silencer's attenuation per octave band and the last airflow through the bypass.
    std::array<::kv::MySING, 20> PlateSING{};
    std::array<double, 20> RecutechInput{};
    std::array<double, 37> GSOutput{};
    bool GSOutputCalculated = false;
    std::array<double, 8> SilencerAttenuation{};
    int LastBypassAirflow = 0;
    // The unit drawing of a form with top connections as the documents draw it: the unit and
    // the four connection drawing numbers (wwRadioGroup3 .. 6; -1: none yet), the unit
    // picture's size and the widths of the nine pictures of the top-view strip, in pixels, as
    // the size's drawing area sets them.
    int UnitDrawingNumber = -1;
    std::array<int, 4> ConnectionDrawingNumbers{-1, -1, -1, -1};
    int UnitPictureWidth = 0, UnitPictureHeight = 0;
    std::array<int, 9> StripWidths{};
};

// Clears one component record; its largest heater power (kwMAX) stays.
void InitSingul(MySING& s);

} // namespace kv
