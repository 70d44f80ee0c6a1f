#pragma once
// VENTRA HS GT: the program's forms plugged into the framework's seams (configuration form,
// translation editor, quotation forms with the program's documents, external coil form).

#include <ProgramProfile.h>

#include <memory>

namespace kv { class TDM1; }
namespace kv::quotation { class QuotationHost; }

namespace hsgt {

struct HsgtState;

// What the quotation forms are given for the configured unit: its gross price, the
// delivery times of its price lines, its product text and its documents.
std::unique_ptr<kv::quotation::QuotationHost> makeQuotationHost(kv::TDM1& dm, HsgtState& st, double grossPrice);

// Sets the profile's hooks and the configuration form's seams.
void installProgramSeams(kv::ProgramProfile& profile);

} // namespace hsgt
