#pragma once
// The detail form of a unit with an EC fan.

#include "FanDetailForm.h"

namespace kv::fanunit {

class TFrm_Detail_ECM : public FanDetailForm {
public:
    explicit TFrm_Detail_ECM(TDM1& dm, QWidget* parent = nullptr) : FanDetailForm(dm, false, parent) {}
};

} // namespace kv::fanunit
