#pragma once
// The settings forms behind the programs' menus, created for one modal showing.

class QWidget;

namespace kv {

class TDM1;

enum class SettingsForm {
    Currency,  // TFrm_devise
    Company,   // TFrm_Company
    About,     // TFrm_About
    Units,     // TFrm_Unit
    MarkUp,    // TFrm_MarkUp
    HelpUnit,  // TFrm_Help_Unit
};

// Shows the form modally (through the platform's modal hook); an error is reported by the data
// module.
void OpenSettingsForm(QWidget* owner, TDM1& dm, SettingsForm form);

} // namespace kv
