#pragma once
// The forms that PARIO DV opens from its configuration form with its own data: the options
// form, the plan viewer and the external coil form.

class QWidget;

#include <QString>

namespace kv {
class TDM1;
}

namespace pario {

// The options form of the current model; `optionsBuilt` is the configuration form's flag.
void OpenOptionsForm(QWidget* owner, kv::TDM1& dm, const bool& optionsBuilt);
// The plan viewer of a drawing name ("Drawings\" + name + ".wmf"), titled with the range name.
void OpenPlan(QWidget* owner, kv::TDM1& dm, const QString& planName);
// The external coil form for the coil panel's application item.
void OpenCoilForm(QWidget* owner, kv::TDM1& dm, int applicationItem);

} // namespace pario
