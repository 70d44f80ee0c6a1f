#pragma once
// The accessories of a fan unit: the catalogue filter of the options that fit the shown
// candidate, the sizing of the four accessory arrays, the split of the chosen lines
// (CalculAccessoires) and the unit price with the unit's own accessories.

#include "FanUnitRecords.h"
#include "FanUnitState.h"

#include <KvDb.h>
#include <Records.h>

#include <QString>
#include <QVector>

#include <optional>

namespace kv {
class TDM1;
}

namespace kv::fanunit {

// The filter of the option catalogue for a candidate of one fan type, its values bound:
// the options of the program column not reserved to the other fan type, rated for at least
// the fan's current, of every size or the candidate's size, and without a TYPE.
struct OptionFilter {
    QString text;
    db::Params params;
};
// `otherFan` is the fan word of the other type ("AC" on the EC form, "ZEK" on the AC one);
// `current` the candidate's current text (program number format; 0 when not a number).
// With a `configuration`, an option's TYPE may also be that configuration (else it must be
// empty); with a `model`, its MODELE must be empty or that model.
OptionFilter CatalogueOptionFilter(const QString& programColumn, const QString& otherFan, const QString& current,
                                   const QString& taille, const std::optional<QString>& configuration = std::nullopt,
                                   const std::optional<QString>& model = std::nullopt);
// The filter for the candidate of the form's fan type (the AC current is amp_B), with the
// selection's casing configuration and EC type where the profile filters on them.
OptionFilter CatalogueOptionFilter(const QString& programColumn, const FanUnitProfile& profile, bool ac,
                                   const FanCandidateBase& r, const FanUnitSelection& selection);

// Sizes the four accessory arrays to the number of catalogue rows the filter keeps; existing
// entries keep their contents.
void SizeAccessoryArrays(TDM1& dm, const OptionFilter& filter);

// Reads the user's price settings, refreshes the labels of AccessoiresListe from the
// catalogue (by ID: CODE + " " + LANGUE) and copies the lines with a quantity into
// AccessoiresChoisis with their totals, then into AccessoiresBase or AccessoiresOption by
// their base flag, each from index 0; entries after the filled ones keep what they held.
// Returns the number of chosen lines.
int CalculAccessoires(TDM1& dm);

// The unit price: pv + the sum of the base accessories' totals ÷ (coeff × mark-up × rate).
// When that factor is 0 the accessories add nothing (the settings then make every price 0).
// Totals that are empty or not numbers add nothing.
double UnitPrice(double pv, const QVector<MyAccessories>& base, double factor);

} // namespace kv::fanunit
