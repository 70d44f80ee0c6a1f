#pragma once
// Filter and pre-heater detail forms: the framework's, opened with the program's data module.

#include "HsgtDm.h"
#include "HsgtFormState.h"

#include <DetailForms.h>

namespace hsgt {

class TFrm_detail_filtre : public kv::TFrm_detail_filtre {
public:
    TFrm_detail_filtre(HsgtDm& dm, HsgtState&, QWidget* parent = nullptr) : kv::TFrm_detail_filtre(dm.tdm1(), parent) {}
};

class TFrm_detail_KWin : public kv::TFrm_detail_KWin {
public:
    explicit TFrm_detail_KWin(HsgtDm& dm, QWidget* parent = nullptr) : kv::TFrm_detail_KWin(dm.tdm1(), parent) {}
};

} // namespace hsgt
