#pragma once
// ORN's fan module: the shared EC fan form for the fan of a price line, at the airflow and
// internal drop of its air path (after the row's last 3-way box: the extract path).

#include <fanform/Src_Detail_ZEK.h>

class QWidget;

namespace kv {
class TDM1;
}

namespace orn {

// The models that carry two fans working in parallel.
bool HasTwinFans(const QString& model);

// The fan form's calculation, chart and captions for a model of the range: two fans for
// "ORN M6" and "ORN M8", two outlets for a "DP" fan, the room-side sound pressure.
kv::FanFormVariant FanVariant(const QString& model);

// Opens the fan form of price line j; a reachable point confirms the fan (its marker green)
// and leaves the result in Ventilo1 and Ventilo2 (extract path) or Ventilo3.
void OpenFanModule(kv::TDM1& dm, QWidget* owner, int line);

} // namespace orn
