#include "SettingsForms.h"

#include "Src_About.h"
#include "Src_Company.h"
#include "Src_Help_Unit.h"
#include "Src_MarkUp.h"
#include "Src_Unit.h"
#include "Src_devise.h"

#include <KvControls.h>
#include <Src_DM1.h>

namespace kv {

using ui::ExecModal;

void OpenSettingsForm(QWidget* owner, TDM1& d, SettingsForm form)
{
    try {
        switch (form) {
        case SettingsForm::Currency: {
            TFrm_devise f(d, nullptr); // owned by the application
            ExecModal(f);
            break;
        }
        case SettingsForm::Company: {
            TFrm_Company f(d, owner);
            ExecModal(f);
            break;
        }
        case SettingsForm::About: {
            TFrm_About f(d, nullptr);
            ExecModal(f);
            break;
        }
        case SettingsForm::Units: {
            TFrm_Unit f(d, owner);
            ExecModal(f);
            break;
        }
        case SettingsForm::MarkUp: {
            TFrm_MarkUp f(d, nullptr);
            ExecModal(f);
            break;
        }
        case SettingsForm::HelpUnit: {
            TFrm_Help_Unit f(d, owner);
            ExecModal(f);
            break;
        }
        }
    } catch (const std::exception& e) {
        d.reportError(QString::fromUtf8(e.what()));
    }
}

} // namespace kv
