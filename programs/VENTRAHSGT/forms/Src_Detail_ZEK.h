#pragma once
// EC-fan form: the framework's fan form with the unit's sound panel, on this program's fan
// records (the path fans, the form's work record, the chosen flags, the stored external
// pressures, the sound arrays); the external static pressure typed here goes back to the
// configuration when the form closes.

#include "HsgtDm.h"
#include "HsgtFormState.h"

#include <fanform/Src_Detail_ZEK.h>

namespace hsgt {

// The form's hand-over records, filled from the program's state and written back to it
// whenever the form changes them (a base of the form, so it exists before the form).
struct HsgtFanRecords {
    HsgtFanRecords(HsgtDm& dm, HsgtState& st);
    void load();
    void store();
    HsgtDm& recordsDm;
    HsgtState& recordsSt;
    kv::FanHandOver hand;
};

class TFrm_Detail_ZEK : private HsgtFanRecords, public kv::TFrm_Detail_ZEK {
public:
    TFrm_Detail_ZEK(HsgtDm& dm, HsgtState& st, QWidget* parent = nullptr);
    void FormActivate() override;
    void BitBtn1Click() { BitBtnWithColor5Click(); } // help

private:
    static kv::FanFormHost host(HsgtDm& dm, HsgtState& st, HsgtFanRecords& records);
};

// Opens the fan form of a path modally (the opener's settings before activation) and releases
// it. Returns whether the fan was confirmed.
bool OpenFanForm(HsgtDm& dm, HsgtState& st, QWidget* owner, int tag, const QString& caption,
                 const QString& airflowM3h, const QString& pdcInt);

} // namespace hsgt
