// The framework's settings forms behind the configuration form's menus, when the program
// sets no seam of its own.

#include "HsgtDm.h"
#include "HsgtSeams.h"

#include <SettingsForms.h>

namespace hsgt {

void OpenFrameworkSettingsForm(QWidget* owner, HsgtDm& dm, SettingsForm form)
{
    kv::OpenSettingsForm(owner, dm.tdm1(), form);
}

} // namespace hsgt
