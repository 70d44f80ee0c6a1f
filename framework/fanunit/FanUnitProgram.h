#pragma once
// A fan-unit selector as the shared forms see it: its fan-unit profile and the detail form
// behind a candidate (a seam: the program sets it; empty, a candidate opens nothing).

#include "FanUnitRecords.h"

#include <functional>

class QWidget;

namespace kv {
class TDM1;
}

namespace kv::fanunit {

struct FanUnitProgram {
    FanUnitProfile profile;
    // Opens the detail form of the candidate (fan code `codeid`, test number `Tnumb`) of
    // the EC list (ac false) or the AC list, modally; returns when it closed.
    std::function<void(TDM1& dm, bool ac, const QString& codeid, const QString& Tnumb)> openDetail;
};

FanUnitProgram& Program();

// The start form's picture click: records the fan type, shows the EC or AC candidate list
// modally and releases it.
void OpenCandidateList(TDM1& dm, QWidget* startForm, bool ac);

} // namespace kv::fanunit
