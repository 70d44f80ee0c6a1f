#pragma once
// The plate exchanger as the configuration reaches it: the framework's rating call, records and
// moist-air port (framework/core PlateExchanger.h) under the program's names.

#include <PlateExchanger.h>

namespace hsgt {

using kv::TGS_INPUT;
using kv::TGS_OUTPUT;
using kv::ExchangerPort;
using HrRow = kv::HrPlate;
using kv::ExchangerRecords;
using kv::DutyValues;
using kv::RatingStateAccepted;
using kv::RatingAccepted;
using kv::CalculGS;
using kv::DutyFromTexts;
using kv::HrRowFromTexts;
using kv::PreheatedDuty;
using kv::TTHERM_INPUT;
using kv::TTHERM_OUTPUT;
using kv::MakeExchangerPort;
using kv::PatmFromSetting;

} // namespace hsgt
