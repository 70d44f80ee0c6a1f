#pragma once
// The catalogue programs' part of the data module: the HR row filter, the size and fan
// availability queries over the product and shared databases, the empty exchanger hooks
// and the working state.

#include "CatalogueProfile.h"
#include "CatalogueState.h"
#include "RotorModel.h"

#include <KvDb.h>

#include <QSet>
#include <QStringList>

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace kv {

class TDM1;

class CatalogueData {
public:
    CatalogueData(TDM1& dm, CatalogueProfile profile);

    // Creates the catalogue part of dm (once) and hooks it into the data module.
    static CatalogueData& attach(TDM1& dm, const CatalogueProfile& profile);
    static CatalogueData& of(TDM1& dm); // the part attach made; throws when there is none

    TDM1& dm() { return m_dm; }
    const CatalogueProfile& profile() const { return m_profile; }
    // A query of the catalogue part failed: the engine's message, shown once for the run
    // (the hints and the start form's preview ask again at every mouse move).
    void queryFailed(const std::exception& e);
    CatalogueState& state() { return S; }
    CatalogueState S;

    // Before-open handler of TblHR1: only rows of FANtypeHR and FLUXHR, and of ROTORtypeHR
    // when the profile selects by wheel type (values bound).
    void TblHR1BeforeOpen(db::Table& t);
    // Sets the two HR selection values (fan type and air stream) the next opening uses.
    void setHRSelection(const QString& fanType, const QString& flux);

    // A model's airflow figure from its supply rows' fans, m³/h: kind "Min" (smallest
    // graphmin), "Max" (largest graphmax) or "Lim" (largest debitlim); 0 without rows.
    float GetDebitModel(const QString& kind, const QString& model);
    // The largest graphmax of all supply rows (the chart's scale), m³/h; 0 without rows.
    float maxGraphMax();
    // True when the model has a supply row of the first fan type whose fan reaches the
    // airflow (graphmax as a whole number >= airflow).
    bool firstFanTypeAvailable(const QString& model, int airflow);
    // The same for the fan type given, or (others) for every fan type but that one.
    bool fanTypeAvailable(const QString& model, int airflow, const QString& fanType, bool others);

    // True when a supply row of the model, of the fan condition and of the wheel type (empty:
    // any) has a fan whose graphmax as a whole number reaches the airflow (values bound).
    enum FanCondition { AnyFanType, FirstFanType, OtherFanTypes };
    bool rotaryAvailable(const QString& model, int airflow, FanCondition fan, const QString& rotor);
    // Largest graphmax of a model's rows of the first fan type (sameType) or of the other
    // fan types, m³/h; empty when it cannot be read.
    std::optional<double> sizeHintAirflow(const QString& model, bool sameType);
    // Which items of the fan-maker choice the size offers for the start form's supply and
    // extract airflow texts (CheckRECFANdispo): the larger airflow, an empty or unreadable
    // text counting 0; item 0 a first-type supply fan reaching it, item 1 a fan of another
    // type and not the ZOLVAK.ICO brand.
    struct FanAvailability {
        bool item0 = false, item1 = false;
    };
    FanAvailability fanMakersAvailable(const QString& model, const QString& supply, const QString& extract);

    // Exchanger and wheel hooks: a catalogue calculates nothing.
    void CalculGS() { ++gsRuns; }
    void CalculRECUTECH() { ++recutechRuns; }
    int gsRuns = 0, recutechRuns = 0; // how often each hook ran (nothing else happens)
    // One exchanger call with the six duty texts: CalculRECUTECH for the exchanger type
    // "RECUTECH", else CalculGS; a bound `exchanger` fills RecutechOutput (none is: it keeps
    // its zeros).
    void runExchanger(const QString& gsType, const QStringList& texts);
    std::function<void(const QString& gsType, const QStringList& texts, std::array<double, 56>& out)> exchanger;
    // The wheel hooks: nothing is bound unless a program sets Rotor. CalculROTOR hands the
    // seven texts to it and says whether ROTORout was calculated; without one ROTORout
    // keeps its zeros.
    void InitDLLHOVAL() {}
    bool CalculROTOR(const QString& DebitExt, const QString& TExt, const QString& HRExt, const QString& DebitInt,
                     const QString& TInt, const QString& HRInt, const QString& WheelSpeed);
    void ROTORHOVAL_CALCULATIONw(TROTOR_INPUT&, TROTOR_OUTPUT&) {}
    void ROTORHOVAL_CALCULATIONs(TROTOR_INPUT&, TROTOR_OUTPUT&) {}
    std::shared_ptr<RotorModel> Rotor;
    TROTOR_OUTPUT ROTORout{};

    std::unique_ptr<db::Query> QryDebitMax, QryRECFANdispo, QryDocPDF;

private:
    QSet<QString> m_shownFailures;
    TDM1& m_dm;
    CatalogueProfile m_profile;
};

// A machine preset of the program's Customize key as a whole number or a Boolean text
// ("true"/"false" or a whole number). Missing or empty: def; a text that does not read: def
// and the preset message (txt9660) naming the value and its text.
int cataloguePresetInt(TDM1& dm, const CatalogueProfile& p, const QString& name, int def);
bool cataloguePresetBool(TDM1& dm, const CatalogueProfile& p, const QString& name, bool def);

// The airflow of the fan-maker check: the larger of the two texts, one that is not a whole
// number counting 0.
int availabilityAirflow(const QString& supply, const QString& extract);
// The fan-maker items from what the fans reach and the brand icon.
CatalogueData::FanAvailability fanAvailability(bool firstReaches, bool otherReaches, const QString& brandIcon);

} // namespace kv
