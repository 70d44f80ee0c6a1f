#pragma once
// The Ecodesign figures of a plate-exchanger configuration at its operating point: the
// exchanger's dry thermal efficiency at 5 °C / 25 °C, its pressure drops at 20 °C / 20,1 °C,
// the two fans' input powers at the Ecodesign operating point (unit airflow, external pressure
// plus the Ecodesign internal pressure drop of the program's air-path recipe, with the exchanger
// rated at 20 °C / 30 %), and from these SFPint, the efficiency bonus, the filter correction,
// the limit and the verdict.
//
// One plain function of the configuration's values, parameterised by the program: its air-path
// recipe, its exchanger call for the model (the K plate of some models), its Patm text and its
// fan evaluation per model. It works on copies of the component and exchanger records, so
// printing never changes the configuration. Every rating that feeds a figure is checked
// (airflow within the model's range, a state whose results may be used); a rating or a fan
// evaluation that fails makes the figures derived from it unavailable ("-").

#include "EcodesignFigures.h"

#include <AirPaths.h>
#include <PlateExchanger.h>
#include <SingRecords.h>

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace kv::eco {

struct EcodesignConfig {
    QString modele;                // model code
    std::optional<HrPlate> hr;     // the model's HR row (none: no exchanger figure)
    QString patm;                  // "<title>\InitialValues" Patm text (empty: 1013)
    std::array<QString, 6> duty;   // the start form's Edit1 .. Edit6
    int preChauffage = 0;          // pre-heating group: 0 none, 1 electric
    int postChauffage = 0;         // post-heating group (programs with a post-heater)
    float frostLimit = 1.0f;       // the recipe's TAntifreeze
    SingRowSource rows;            // the singularites rows of the model
    ExchangerPort port;            // the exchanger library's rating for the model
    const PathRecipe* recipe = nullptr; // the program's air paths
    SingRecords sing;              // the configuration's component records (copied)
    ExchangerRecords exchanger;    // the configuration's exchanger records (copied)
    // The fans as the fan forms left them (FanPulsion, FanExtraction) and the stored external
    // pressures (MyPDCExt).
    QString debitPulsion, debitExtraction;       // debitfan, m³/h
    QString pstatExtPulsion, pstatExtExtraction; // PstatExtFan, Pa
    QString pdcExtP, pdcExtE;                    // PDCExtP, PDCExtE
    // The fan's input power in W for a path (tag 6 supply, 3 extract) at the airflow, with the
    // path's Ecodesign total, the records it was summed from, the exchanger rating of the pass
    // (20 °C / 30 %, or the pre-heated one on the supply path: its outlet air is the fan's) and
    // the stored external pressure; none when the fan cannot be evaluated there.
    std::function<Figure(int tag, const QString& debit, const PathTotal& path, const SingRecords& sing,
                         const ExchangerRecords& exchanger, const QString& pdcExt)>
        fanPower;
};

struct EcodesignFigures {
    Figure etaT;                 // % (output 16 at 5 °C / 25 °C), whole number
    Figure dpSupply, dpExtract;  // Pa (outputs 22 and 35 at 20 °C / 20,1 °C), whole numbers
    // Fan input powers at the Ecodesign operating point, W: [1] extract, [2] supply
    // (KWSFPLot6; [0] unused).
    std::array<Figure, 3> KWSFPLot6;
    // The Ecodesign internal pressure drops the two fans were evaluated with, Pa.
    std::array<Figure, 3> pdcIntLot6;
    Figure sfpInt;               // W/(m³/s), whole number
    Figure airflow;              // supply airflow q, m³/h
    ComplianceFigures compliance;
};

// The whole set of figures of the compliance page.
EcodesignFigures CalculEcodesignAuPtFct(const EcodesignConfig& cfg);

// The steps, under the printing form's names (airflow texts in m³/h):
// dry thermal efficiency at 5 °C / 27 % and 25 °C / 27 % (as the page prints it, a whole number;
// DryThermalEfficiency: as the library gives it);
Figure Get_GS_RendThSec_auPtFct(const EcodesignConfig& cfg, const QString& DebitExt, const QString& DebitInt);
Figure DryThermalEfficiency(const EcodesignConfig& cfg, const QString& DebitExt, const QString& DebitInt);
// exchanger drop at 20 °C / 30 % and 20,1 °C / 30 %: supply side for "Pulsion", extract side
// for "Extraction" (exact), none for any other text;
Figure Get_GS_dPa_auPtFct(const EcodesignConfig& cfg, const QString& DebitExt, const QString& DebitInt,
                          const QString& PulsionExtraction);
// the fan input powers at the Ecodesign operating point ([1] extract, [2] supply), and the
// internal pressure drops they were evaluated with and the component records the paths left;
std::array<Figure, 3> CalculKWSFP_intLot6(const EcodesignConfig& cfg, std::array<Figure, 3>* pdcIntLot6 = nullptr,
                                          SingRecords* records = nullptr);
// SFPint at the airflows with those powers.
Figure Get_SFPint_auPtFct(const EcodesignConfig& cfg, const QString& DebitExt, const QString& DebitInt,
                          const std::array<Figure, 3>& KWSFPLot6);

} // namespace kv::eco
