#pragma once
// The Ecodesign figures of a VENTRA HS GT configuration at its operating point: the exchanger's
// dry thermal efficiency at 5 °C / 25 °C, its pressure drops at 20 °C / 20,1 °C, the two fans'
// input powers at the Ecodesign operating point (unit airflow, external pressure plus the
// Ecodesign internal pressure drop with the exchanger rated at 20 °C / 30 %) and from these
// SFPint, the efficiency bonus, the filter correction, the limit and the verdict.
//
// One plain function of the configuration's values: it works on copies of the component and
// exchanger records, so printing never changes the configuration. Every rating that feeds a
// figure is checked (airflow within the model's range, a state whose results may be used); a
// rating or a fan evaluation that fails makes the figures derived from it unavailable.

#include <EcodesignFigures.h>
#include <FanEvaluation.h>
#include <HsgtAirPath.h>
#include <HsgtExchanger.h>
#include <HsgtRecords.h>

#include <QString>
#include <array>
#include <optional>

namespace hsgt {

struct EcodesignConfig {
    QString modele;                // model code
    std::optional<HrRow> hr;       // the model's HR row (none: no exchanger figure)
    QString patm;                  // "VENTRA HS GT Serie\InitialValues" Patm text (empty: 1013)
    std::array<QString, 6> duty;   // the start form's Edit1 .. Edit6
    int preChauffage = 0;          // pre-heating group: 0 none, 1 electric
    float frostLimit = 1.0f;       // "VENTRA HS GT Serie\DefaultValues" TAntifreeze
    SingRowSource rows;            // the singularites rows of the model
    ExchangerPort port;            // the exchanger library's rating
    SingRecords sing;              // the configuration's component records (copied)
    ExchangerRecords exchanger;    // the configuration's exchanger records (copied)
    // The fans as the fan form left them (FanPulsion, FanExtraction) and the stored external
    // pressures (MyPDCExt).
    QString debitPulsion, debitExtraction;       // debitfan, m³/h
    QString pstatExtPulsion, pstatExtExtraction; // PstatExtFan, Pa
    QString pdcExtP, pdcExtE;                    // PDCExtP, PDCExtE
    kv::FanCatalogue fan;                        // the unit's fan
};

struct EcodesignFigures {
    kv::eco::Figure etaT;                 // % (output 16 at 5 °C / 25 °C), whole number
    kv::eco::Figure dpSupply, dpExtract;  // Pa (outputs 22 and 35 at 20 °C / 20,1 °C), whole numbers
    // Fan input powers at the Ecodesign operating point, W: [1] extract, [2] supply
    // (KWSFPLot6; [0] unused).
    std::array<kv::eco::Figure, 3> KWSFPLot6;
    // The Ecodesign internal pressure drops the two fans were evaluated with, Pa ([1] extract,
    // [2] supply): filter + exchanger + casing of the path.
    std::array<kv::eco::Figure, 3> pdcIntLot6;
    kv::eco::Figure sfpInt;               // W/(m³/s), whole number
    kv::eco::Figure airflow;              // supply airflow q, m³/h
    kv::eco::ComplianceFigures compliance;
};

// The whole set of figures of the compliance page.
EcodesignFigures CalculEcodesignAuPtFct(const EcodesignConfig& cfg);

// The steps, under the printing form's names (airflow texts in m³/h):
// dry thermal efficiency at 5 °C / 27 % and 25 °C / 27 %;
kv::eco::Figure Get_GS_RendThSec_auPtFct(const EcodesignConfig& cfg, const QString& DebitExt, const QString& DebitInt);
// exchanger drop at 20 °C / 30 % and 20,1 °C / 30 %: supply side for "Pulsion", extract side
// for "Extraction" (exact), none for any other text;
kv::eco::Figure Get_GS_dPa_auPtFct(const EcodesignConfig& cfg, const QString& DebitExt, const QString& DebitInt,
                                   const QString& PulsionExtraction);
// the fan input powers at the Ecodesign operating point ([1] extract, [2] supply), and the
// internal pressure drops they were evaluated with;
std::array<kv::eco::Figure, 3> CalculKWSFP_intLot6(const EcodesignConfig& cfg,
                                                   std::array<kv::eco::Figure, 3>* pdcIntLot6 = nullptr);
// SFPint at the airflows with those powers.
kv::eco::Figure Get_SFPint_auPtFct(const EcodesignConfig& cfg, const QString& DebitExt, const QString& DebitInt,
                                   const std::array<kv::eco::Figure, 3>& KWSFPLot6);

} // namespace hsgt
