// The framework's settings forms behind the configuration form's menus, when the program
// sets no seam of its own.

#include "HsgtControls.h"
#include "HsgtDm.h"
#include "HsgtSeams.h"

#include <Src_Company.h>
#include <Src_DM1.h>
#include <Src_MarkUp.h>
#include <Src_devise.h>

namespace hsgt {

void OpenFrameworkSettingsForm(QWidget* owner, HsgtDm& dm, SettingsForm form)
{
    kv::TDM1& d = dm.tdm1();
    try {
        switch (form) {
        case SettingsForm::Currency: {
            kv::TFrm_devise f(d, nullptr); // owned by the application
            ExecModal(f);
            break;
        }
        case SettingsForm::Company: {
            kv::TFrm_Company f(d, owner);
            ExecModal(f);
            break;
        }
        case SettingsForm::About: {
            kv::TFrm_About f(d, nullptr);
            ExecModal(f);
            break;
        }
        case SettingsForm::Units: {
            kv::TFrm_Unit f(d, owner);
            ExecModal(f);
            break;
        }
        case SettingsForm::MarkUp: {
            kv::TFrm_MarkUp f(d, nullptr);
            ExecModal(f);
            break;
        }
        case SettingsForm::HelpUnit: {
            kv::TFrm_Help_Unit f(d, owner);
            ExecModal(f);
            break;
        }
        }
    } catch (const std::exception& e) {
        d.reportError(QString::fromUtf8(e.what()));
    }
}

} // namespace hsgt
