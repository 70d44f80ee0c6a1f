#pragma once
// The catalogue programs' part of the data module: the HR row filter, the size and fan
// availability queries over the product and shared databases, the empty exchanger hooks
// and the working state.

#include "CatalogueProfile.h"
#include "CatalogueState.h"

#include <KvDb.h>

#include <memory>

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
    CatalogueState& state() { return S; }
    CatalogueState S;

    // Before-open handler of TblHR1: only rows of FANtypeHR and FLUXHR (values bound).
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

    // Exchanger and wheel hooks: a catalogue calculates nothing.
    void CalculGS() {}
    void CalculRECUTECH() {}

    std::unique_ptr<db::Query> QryDebitMax, QryRECFANdispo, QryDocPDF;

private:
    TDM1& m_dm;
    CatalogueProfile m_profile;
};

// A machine preset of the program's Customize key as a whole number or a Boolean text
// ("true"/"false" or a whole number). Missing or empty: def; a text that does not read: def
// and the preset message (txt9660) naming the value and its text.
int cataloguePresetInt(TDM1& dm, const CatalogueProfile& p, const QString& name, int def);
bool cataloguePresetBool(TDM1& dm, const CatalogueProfile& p, const QString& name, bool def);

} // namespace kv
