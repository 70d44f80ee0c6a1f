#pragma once
#include <ProgramProfile.h>

namespace kv {
// The PARIO DV program: titles, database, settings sections, sizes, start pictures and the
// exchanger export of each model.
ProgramProfile parioDvProfile();
// The exchanger library's standard and K-plate calculations when the program is built with
// the library, else empty.
std::function<void(double*, double*)> parioDvExchanger();
std::function<void(double*, double*)> parioDvKExchanger();
} // namespace kv
