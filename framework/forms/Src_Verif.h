#pragma once
// TFrm_Verif: the check form, made at start and kept for the run; callers fill its 9 x 9
// string grid and show it modally.

#include "ProgramForm.h"

#include <KvControls.h>

#include <QLabel>

namespace kv {

class TFrm_Verif : public ProgramForm {
public:
    explicit TFrm_Verif(TDM1& dm, QWidget* parent = nullptr);
    // The ducted-casing grid's caption in the language of the moment (the form lives for the run).
    void FormActivate() override;
    ui::StringGrid* StringGrid1 = nullptr;
    // With the profile's ducted-casing grid: its caption and the grid (9 x 2), else null.
    QLabel* Label40 = nullptr;
    ui::StringGrid* StringGrid2 = nullptr;
};

// The data module's check form: made by the first call (the program block's start forms)
// and released with the data module.
TFrm_Verif& Frm_Verif(TDM1& dm);

// The ducted casing that the second grid's spectrum is of ("caisson gainé").
inline constexpr const char* TxtDuctedCasing = "txt9605";

} // namespace kv
