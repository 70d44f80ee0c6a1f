#pragma once
// The detail form of a unit with an AC fan: the motor-temperature limits on the chart, the
// speed term in the sound and the "Tm ?" button.

#include "FanDetailForm.h"

namespace kv::fanunit {

class TFrm_Detail_AC : public FanDetailForm {
public:
    explicit TFrm_Detail_AC(TDM1& dm, QWidget* parent = nullptr) : FanDetailForm(dm, true, parent) {}
};

} // namespace kv::fanunit
