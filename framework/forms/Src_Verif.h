#pragma once
// TFrm_Verif: the check form, made at start and kept for the run; callers fill its 9 x 9
// string grid and show it modally.

#include "ProgramForm.h"

#include <KvControls.h>

namespace kv {

class TFrm_Verif : public ProgramForm {
public:
    explicit TFrm_Verif(TDM1& dm, QWidget* parent = nullptr);
    ui::StringGrid* StringGrid1 = nullptr;
};

// The data module's check form: made by the first call (the program block's start forms)
// and released with the data module.
TFrm_Verif& Frm_Verif(TDM1& dm);

} // namespace kv
