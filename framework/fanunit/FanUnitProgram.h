#pragma once
// A fan-unit selector as the shared forms see it: its fan-unit profile and the detail form
// behind a candidate (a seam: the program sets it; empty, a candidate opens nothing).

#include "FanUnitRecords.h"

#include <functional>

class QWidget;

namespace kv {
class TDM1;
class PdfKit;
}

namespace kv::fanunit {

struct FanUnitProgram {
    FanUnitProfile profile;
    // Opens the detail form of the candidate (fan code `codeid`, test number `Tnumb`) of
    // the EC list (ac false) or the AC list, modally; returns when it closed.
    std::function<void(TDM1& dm, bool ac, const QString& codeid, const QString& Tnumb)> openDetail;
};

FanUnitProgram& Program();

// The data module's PDF and print component (AllBox1), kept for the run: A4 portrait, the
// display channel without a viewer until a job sets otherwise, the kit's library path the
// "Common Files" beside the program folder. Made by the first call (at start).
PdfKit& AllBox1(TDM1& dm);

// The start form's picture click: records the fan type, shows the EC or AC candidate list
// modally and releases it.
// The EC type is the last clicked picture's (ChooseConfiguration), else the profile's.
void OpenCandidateList(TDM1& dm, QWidget* startForm, bool ac);

// A start-form picture was clicked: records its casing configuration and EC type.
void ChooseConfiguration(TDM1& dm, const QString& configuration, const QString& ecType);

} // namespace kv::fanunit
