#pragma once
// Options form: the framework's, with the program's column, size codes and presets, refreshed
// while the configuration form keeps its options confirmed.

#include "HsgtDm.h"
#include "HsgtFormState.h"

#include <HsgtOptions.h>
#include <OptionsForm.h>

namespace hsgt {

class TFrm_Options : public kv::TFrm_Options {
public:
    TFrm_Options(HsgtDm& dm, HsgtState& st, QWidget* parent = nullptr)
        : kv::TFrm_Options(dm.tdm1(), OptionsProfileOf(), st.OptionsValidees, parent)
    {
    }
};

} // namespace hsgt
