#pragma once
// The library fan form's calculation: the fan evaluation composed with the fan selection
// library (input text, answer fields, sound power from its two spectra), the catalogue
// form's sound from the AD curves, both forms' grids, and the closing's hand-back of the
// records, so that a document can run a fan form's work without showing it.

#include "FanEvaluation.h"
#include "FanRoomSound.h"
#include "../core/Records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace kv {

// The fan selection library as the fan forms call it (the shared library behind it, or a
// fake in tests). Both calls return 0 on success.
class FanSelectionLibrary {
public:
    virtual ~FanSelectionLibrary() = default;
    // The data folder (texts cross in the system's narrow encoding, UTF-8 here).
    virtual int SetXmlPath(const QByteArray& folder) = 0;
    // The answer's text, read within the library's buffer up to its terminator.
    virtual int Calculate(const QByteArray& input, QByteArray& answer) = 0;
};

// Size of the answer buffer, terminator included.
inline constexpr int FanLibraryBufferSize = 40000;

// The text of an answer buffer: up to the first zero, and never past size - 1 bytes (the
// last byte counts as the terminator whatever it holds).
QByteArray FanLibraryAnswerText(const char* buffer, int size);

// Air density (kg/m3) at a pressure in hPa and a temperature in degC.
double FanLibraryDensity(double patmHpa, double temperature);

// The 11 items of the library's input: designation; 0; 0; density; 0; temperature; the
// integer total pressure plus the internal component's drop (rounded half to even); the
// airflow of label11 (m3/h) in m3/s; 0; 0; 0.
QString FanLibraryInput(const QString& motor, double patmHpa, double temperature, const QString& paTot,
                        double interneDrop, const QString& label11);

// The answer's fields (each text ending with ";", at most 29 kept, "." read as ","), and
// fields 11 .. 18 and 19 .. 26 as numbers. ok false when fewer than 26 fields or one of
// those 16 is not a number.
struct FanLibraryAnswer {
    bool ok = false;
    QStringList fields;
    std::array<float, 8> spectrum1{}, spectrum2{};
};
FanLibraryAnswer ParseFanLibraryAnswer(const QByteArray& answer);

// The fan's sound power per band: the energetic sum of the two spectra.
std::array<float, 8> FanLibrarySoundPower(const FanLibraryAnswer& answer);

// One library step: the folder, then (only when it was set) the calculation.
struct FanLibraryStep {
    bool ok = false;
    int folderResult = 0, calculationResult = 0;
    bool calculated = false; // the calculation export was called
    QString input;
    FanLibraryAnswer answer;
};
FanLibraryStep RunFanLibrary(FanSelectionLibrary& library, const QString& folder, const QString& input);

// The result of one evaluation of a fan form with its sound.
struct FanFormEvaluation {
    FanEvaluationResult eval;
    bool feasible = false;    // operating point and (library form) library both succeeded
    QString failureKey;       // why not: the evaluation's key or TxtFanLibraryFailed
    bool soundOk = false;     // the grids hold a spectrum
    QString soundFailureKey;  // TxtFanNoSoundData when the catalogue fan has no usable AD row
    FanSoundPower power;
    RoomSoundSpectra spectra;
    SoundGridTexts grids;     // every cell "-" without sound
    FanLibraryStep library;   // the library form's step
};

// What a program changes in the catalogue form's calculation.
struct CatalogueFanVariant {
    FanEvaluationOptions evaluation;
    // The room's sound pressure from the fan's sound power (the framework's form) or from
    // the room-side sound power a Lw - b.
    RoomSoundBase soundBase = RoomSoundBase::FanPower;
};

// The catalogue form: the evaluation, then the sound from the AD curves; z the room term, dB.
FanFormEvaluation EvaluateCatalogueFan(const FanCatalogue& catalogue, const FanDuty& duty, double z,
                                       const CatalogueFanVariant& variant = {});

// What the library form passes beyond the catalogue form's inputs.
struct FanLibraryAir {
    QString motor;            // MOTOR of the Fan_ecm row
    double patmHpa = 1013.25; // value 1 of the exchanger output
    double temperature = 20;  // value 13 (supply) or 26 (extract) of the exchanger output
    double interneDrop = 0;   // pressure drop of the path's internal component, Pa
    QString folder;           // the program folder, with its trailing separator
};

// The library form: the evaluation with the motor pairs as listed and a power factor of
// 100 %, then the library step (run whether or not the point was found), then the sound
// from the library's spectra.
FanFormEvaluation EvaluateLibraryFan(FanSelectionLibrary& library, const FanCatalogue& catalogue,
                                     const FanDuty& duty, const FanLibraryAir& air, double z);

// The records a fan form hands back when it closes.
struct FanHandOver {
    MyFan FanPulsion, FanExtraction, FanEnCours;
    MyPDCExt pdcExt;
    bool VentiloPulsionChoisi = false, VentiloExtractionChoisi = false;
};

// The form's texts that the closing copies.
struct FanFormTexts {
    bool feasible = false;
    QString nom, label11, label44, pdcExt, label33, label16, label14, label15, label13;
    std::array<QString, 8> grid2, grid5; // sound power (unweighted), sound pressure (A-weighted)
    QString dbATot;                      // the A-weighted sound-pressure total
};

// The texts a shown form holds after an evaluation (value labels "0" without a point).
FanFormTexts FanFormTextsOf(const FanFormEvaluation& e, const QString& label11, const QString& label44,
                            const QString& pdcExt);

// The closing: tag 6 the supply fan, 3 the extract fan. With an operating point the work
// record takes the texts and becomes the path's record, the chosen flag true and the
// path's external pressure stored; without one the path's record and the work record
// are emptied and the chosen flag is false.
void FanFormClose(FanHandOver& state, int tag, const FanFormTexts& texts);

// A fan form's work without showing it (the documents' Ecodesign figures): the
// activation's take-over of the stored external pressure, one evaluation (through the
// library when one is given), the closing into `state`.
struct UnseenFanForm {
    int tag = 6;
    QString label11; // airflow, m3/h
    QString label44; // internal pressure drop, Pa
    double z = 20.4;
    CatalogueFanVariant variant; // the catalogue form's calculation
};
FanFormEvaluation RunFanFormUnseen(const UnseenFanForm& form, const FanCatalogue& catalogue,
                                   FanSelectionLibrary* library, const FanLibraryAir& air, FanHandOver& state);

} // namespace kv
