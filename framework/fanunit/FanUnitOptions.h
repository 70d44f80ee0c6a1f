#pragma once
// The options form of the fan-unit selectors: the framework's options form (TFrm_Options) on
// the catalogue options that fit the detailed candidate, with the program's presets. The
// form's Tag is the fan type (1 EC, 0 AC); while OptionsKept is set it keeps the user's
// quantities and BASE ticks and only refreshes texts and prices.

#include "FanUnitRecords.h"
#include "FanUnitState.h"

#include <OptionRules.h>

#include <QVector>

namespace kv {
class TDM1;
}

namespace kv::fanunit {

class FanDetailForm;

// One preset of a first filling, matched on the candidate: the row of this ID (or, with
// `ebid`, of the candidate's EBid; with an empty id, every row of this CODE), only when the
// candidate's size is `onlySize` (when set) and is not `notSize` (when set).
struct FanUnitOptionPreset {
    QString id, code;
    bool ebid = false;
    QString onlySize, notSize;
    bool base = false;
    // Further conditions: the size is one of `inSizes` / none of `notInSizes` (when set);
    // EC units only, and only with that type button ticked on the EC list (-1: any).
    QStringList inSizes, notInSizes;
    bool ecOnly = false;
    int ecTypeButton = -1;
};

// The options form's presets for the candidate: those that apply, so ordered that a later
// preset of the list overrides an earlier one on the same row.
QVector<OptionPreset> ResolvePresets(const QVector<FanUnitOptionPreset>& presets, const FanCandidateBase& r,
                                     bool ac = false, int ecTypeButton = 0);
// The options form's profile for the detailed candidate of the form's fan type.
OptionsProfile FanUnitOptionsProfile(const QString& programColumn, const FanUnitProfile& profile, bool ac,
                                     const FanCandidateBase& r, const FanUnitSelection& selection,
                                     const QVector<FanUnitOptionPreset>& presets);

// The detail form's options step: the options form, modal, released when it closes.
void OpenFanUnitOptions(FanDetailForm& detail, const QVector<FanUnitOptionPreset>& presets);

} // namespace kv::fanunit
