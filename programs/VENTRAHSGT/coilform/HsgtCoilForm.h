#pragma once
// VENTRA HS GT's external duct coil: the framework's external coil form (framework/coilform,
// the coil form with the variant of the plate-exchanger programs) opened by the configuration
// form's seam.

#include <HsgtDm.h>
#include <HsgtFormState.h>
#include <Src_HRzBA_batteries.h>

namespace hsgt {

// The seam's function: creates the coil form for the coil panel's application item, shows it
// modally and releases it.
void OpenCoilForm(QWidget* owner, HsgtDm& dm, HsgtState& st, int applicationItem);

} // namespace hsgt
