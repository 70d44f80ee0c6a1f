#pragma once
// VENTRA ZDV catalogue: the range's profile for the shared catalogue layer.

#include "ZdvRules.h"

#include <CatalogueProfile.h>
#include <ProgramProfile.h>

namespace kv {
class TDM1;
}

namespace ventrazdv {

kv::CatalogueProfile ventraZdvCatalogue();
kv::ProgramProfile ventraZdvProfile();
// Opens the configuration form of the size in ModeleHR (the start form is hidden meanwhile).
void openConfiguration(kv::TDM1& dm, QWidget* startForm);

// CheckRECFANdispo: which items of the fan-maker choice the size offers for the start form's
// airflows (supply and extract texts), from the supply rows of HR and their fans.
FanAvailability CheckRECFANdispo(kv::TDM1& dm, const QString& model, const QString& supply, const QString& extract);

// The FireBypass row of a model and fan type (values bound); every field empty without one.
struct FireBypassRow {
    QString debitNom, debitMax;
    std::array<QString, 4> cotes; // CoteA .. CoteD, mm
};
FireBypassRow fireBypassRow(kv::TDM1& dm, const QString& model, const QString& fanType);

} // namespace ventrazdv
