#pragma once
// The RMTKPV start form's way to the fan lists: the fan type is recorded, the fan table is
// opened around the list form and closed after it.

class QWidget;

namespace kv {
class TDM1;
}

namespace kv::rmtkpv {

// Image6Click (ac) and Image7Click: "AC" or "ZEK", the fan table open while the list runs.
void OpenFanList(TDM1& dm, QWidget* startForm, bool ac);

} // namespace kv::rmtkpv
