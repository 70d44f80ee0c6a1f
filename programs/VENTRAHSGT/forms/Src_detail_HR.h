#pragma once
// Exchanger detail form: the framework's, opened with the program's data module.

#include "HsgtDm.h"
#include "HsgtFormState.h"

#include <ExchangerForm.h>

namespace hsgt {

using kv::TxtExchangerNotRated;
using kv::TxtExchangerRefused;

class TFrm_detail_HR : public kv::TFrm_detail_HR {
public:
    TFrm_detail_HR(HsgtDm& dm, HsgtState&, QWidget* parent = nullptr) : kv::TFrm_detail_HR(dm.tdm1(), parent) {}
};

} // namespace hsgt
