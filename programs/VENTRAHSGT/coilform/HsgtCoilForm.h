#pragma once
// VENTRA HS GT's external duct coil: the framework's external coil form (the coil form with the
// variant of the plate-exchanger programs) under the names of this program, and the function
// of the configuration form's seam.

#include <HsgtDm.h>
#include <HsgtFormState.h>
#include <Src_HRzBA_batteries.h>

namespace hsgt {

using kv::AirItems;
using kv::BuildBatterie;
using kv::CallDllv5;
using kv::CatalogueCoil;
using kv::CircuitItems;
using kv::ConnectionItems;
using kv::DesignConnectionItems;
using kv::FinItems;
using kv::FinSpacingItems;
using kv::FluidCode;
using kv::FluidGrades;
using kv::FluidItem;
using kv::GeometryItems;
using kv::HeaderConfItems;
using kv::HeaderMaterialItems;
using kv::HeatingFluids;
using kv::IsDirectExpansion;
using kv::ReadConditions;
using kv::Refrigerants;
using kv::ResultPanelTexts;
using kv::RowsOfCatalogueText;
using kv::SpecialCoilIncomplete;
using kv::SpecialCoilPanel;
using kv::StoreCatalogueCoil;
using kv::StoreSpecialCoil;
using kv::TubeItems;
using kv::CoilConditions;
using kv::DLLv5Function;
using kv::TextFreeFunction;
using kv::CallOutcome;
using kv::CoilFormState;
using kv::CoilLibrary;
using kv::CoilLibraryBinding;
using kv::CoilStateOf;
using kv::ParametresDllv5;
using kv::RealCoilLibrary;
using kv::TFrm_HRzBA_batteries;
using kv::TxtSpecialCoilIncomplete;

// The seam's function: creates the coil form for the coil panel's application item, shows it
// modally and releases it.
void OpenCoilForm(QWidget* owner, HsgtDm& dm, HsgtState& st, int applicationItem);

} // namespace hsgt
