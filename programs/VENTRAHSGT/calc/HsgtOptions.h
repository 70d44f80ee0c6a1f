#pragma once
// The options form's rules with VENTRA HS GT's data: its column, its size codes and its presets.

#include "HsgtPrice.h"
#include "HsgtRecords.h"

#include <OptionRules.h>

namespace hsgt {

using kv::ApplyPostRule;
using kv::CatalogueOption;
using kv::CatalogueRowVisible;
using kv::CopyOnClose;
using kv::OptionPrixDev;
using kv::OptionRow;
using kv::PreselectionContext;
using kv::RefreshRow;
using kv::SelectAll;

// Column, size codes and presets of the program's options form.
const kv::OptionsProfile& OptionsProfileOf();

// The catalogue filter text for the size code.
QString CatalogueFilterText(const QString& sizeCode);

// The first filling's row with the program's presets.
bool FirstFillRow(const CatalogueOption& c, const PriceSettings& s, const QString& netMarker,
                  const PreselectionContext& ctx, OptionRow& row, QString* error = nullptr);

} // namespace hsgt
