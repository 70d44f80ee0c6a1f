#pragma once
#include <ProgramProfile.h>

namespace kv {
// The VENTRA HS GT program: titles, database, settings sections and sizes.
ProgramProfile ventraHsGtProfile();
// The exchanger library's calculation when the program is built with it, else empty.
std::function<void(double*, double*)> ventraHsGtExchanger();
} // namespace kv
