#pragma once
// What the plate-exchanger unit configuration forms (PARIO DV, TESSEL UNIT DV) do alike on the
// data module: the user's price settings, the inputs of the air paths, the price grids, the
// accessory lists.

#include "AirPaths.h"
#include "PlateUnitState.h"
#include "PriceGridLook.h"
#include "PriceLines.h"

#include <KvControls.h>

namespace kv {

// The user's price settings as the data module reads them ("Commun\User").
PriceSettings UserPriceSettings(TDM1& dm);

// The inputs of the air paths of `modele` at the start form's duty: the heater choices, the
// recipe's frost limit, the Patm of the program's InitialValues, the rows from `rows`, the
// model's exchanger and HR row, the rating on the data module's records. False with `error`
// when the duty does not read.
bool PathInputsOf(TDM1& dm, const PathRecipe& recipe, const QString& modele, bool preheatElectric,
                  bool postheatElectric, SingRowSource rows, PathInputs& in, QString& error);

// One singularites row of the program `pgm` through the data module's query.
SingRow ReadSingRowOf(TDM1& dm, const QString& pgm, const QString& modele, const QString& sing);

// Writes a price grid into a string grid: the lines, empty rows, the total last.
void ShowPriceGrid(ui::StringGrid* grid, const PriceGrid& prices, int minimumRows);


// The accessory lists from the options the user chose (CalculAccessoires on the option
// catalogue's labels) into the state; false with `error` when a quantity or price is no number.
bool CalculAccessoiresOf(TDM1& dm, PlateUnitState& st, QString& error);

} // namespace kv
