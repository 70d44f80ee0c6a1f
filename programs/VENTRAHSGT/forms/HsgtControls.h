#pragma once
// Controls the configuration forms rely on, all from platform/ui: the radio group (per-item
// enabling and hiding) and the check box whose change and click handlers run on every change
// of value, by the user or by code (change before click), the string grid, the picture, and
// the modal and message conventions.

#include <KvCheckBox.h>
#include <KvControls.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVector>
#include <functional>

namespace hsgt {

// The shared controls and conventions of platform/ui, under the names the forms use.
using RadioGroup = kv::ui::RadioGroup;
using KvCheckBox = kv::ui::KvCheckBox;
using KvStringGrid = kv::ui::StringGrid;
using KvImage = kv::ui::Image;
using kv::ui::ExecHook;
using kv::ui::MessageHook;
using kv::ui::execHook;
using kv::ui::messageHook;
using kv::ui::ExecModal;
using kv::ui::ShowMessage;
using kv::ui::NoHotkey;

} // namespace hsgt
