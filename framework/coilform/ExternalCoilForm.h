#pragma once
// The external duct coil of the plate-exchanger programs: the coil form with the variant of
// these programs (the coil types of the unit's model, the applications that the coil panel
// allows, the inlet air from the last exchanger rating, the stored coil in the data module's
// external coil record, the program's own "DefaultValues" section).

#include "Src_HRzBA_batteries.h"

#include <QVector>
#include <memory>

namespace kv {

class TDM1;

// How the items of the configuration form's coil application group map onto the coil form.
struct ExternalCoilPanel {
    struct Item {
        int first, last; // the coil form's applications enabled (0 heating … 3 evaporating)
        int selected;    // the one selected
        const char* suffix; // appended to the HR row's BAext: the coil types of the table
    };
    QVector<Item> items;
    // A stored coil is calculated again at once and its results shown (otherwise only its
    // inputs are restored).
    bool recalculateStored = false;
    // An emptied fluid outlet of the condensing and evaporating applications takes their own
    // "TFluidOutExternalCondensing" / "TFluidOutExternalEvaporating" (otherwise it stays empty).
    bool fluidOutDefaultsForEveryApplication = false;
};
// Five items (2-row and 4-row heating, cooling, condensing, evaporating; PARIO DV, VENTRA HS GT).
const ExternalCoilPanel& FiveItemCoilPanel();
// Four items one to one, "-4" for heating and cooling, "-4DX" for condensing and evaporating;
// a stored coil is calculated again; every application has its outlet default (TESSEL UNIT DV).
const ExternalCoilPanel& FourItemCoilPanel();

// The variant; applicationItem: the item of the coil panel's application group.
std::unique_ptr<CoilFormVariant> MakeExternalCoilVariant(TDM1& dm, int applicationItem,
                                                         const ExternalCoilPanel& panel = FiveItemCoilPanel());
// The form with a panel's mapping, shown modally and released.
void OpenExternalCoilForm(QWidget* owner, TDM1& dm, int applicationItem, const ExternalCoilPanel& panel);

} // namespace kv
