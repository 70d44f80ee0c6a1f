#pragma once
// Where the forms that live elsewhere plug into the PARIO DV configuration form: the
// plate-exchanger units' seams.

#include <PlateUnitSeams.h>

#include <QString>
#include <functional>

class QWidget;

namespace kv {
class TDM1;
}

namespace pario {

using FanFormRequest = kv::FanFormRequest;
using ParioSeams = kv::PlateUnitSeams;
inline ParioSeams& Seams() { return kv::PlateUnitSeamsOf(); }

// The request of a path: the caption, the library form for the twelve models, the airflow in
// m3/h and l/s (rounded), and Label44: the path's drop, less the "INTERNE" component's drop for
// the library form, without decimals.
FanFormRequest FanFormRequestFor(const QString& model, int tag, const QString& airflowM3h, double pathDrop,
                                 double interneDrop);

} // namespace pario
