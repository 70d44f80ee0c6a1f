#pragma once
// Where forms that live elsewhere plug into the configuration form. The program block (or a
// test) sets them; an empty seam does nothing.

#include "HsgtDm.h"

// HsgtState: HsgtFormState.h (declared only here: the seams pass it by reference)

#include <SettingsForms.h>

#include <QString>
#include <functional>

class QWidget;

namespace hsgt {

struct HsgtState;

using kv::SettingsForm; // the settings forms (framework/settingsforms)

struct HsgtSeams;
HsgtSeams& Seams();

struct HsgtSeams {
    // The quotation: the CRM-linked form when crmLinked, else the plain one; the gross price
    // goes into its Edit5. Shown modally; returns when it closed.
    std::function<void(QWidget* owner, HsgtDm& dm, HsgtState& st, const QString& grossPrice, bool crmLinked)>
        openQuotation;
    // The external coil form (TFrm_HRzBA_batteries): reads the coil panel's application and
    // writes BatterieExterne. Shown modally; returns when it closed.
    std::function<void(QWidget* owner, HsgtDm& dm, HsgtState& st, int applicationItem)> openCoilForm;
    // The settings forms, shown modally; empty: the framework's own (OpenFrameworkSettingsForm).
    std::function<void(QWidget* owner, HsgtDm& dm, SettingsForm form)> openSettingsForm;
};

// The framework's settings forms (TFrm_devise, TFrm_Company, TFrm_About, TFrm_Unit,
// TFrm_MarkUp, TFrm_Help_Unit), created for one modal showing.
void OpenFrameworkSettingsForm(QWidget* owner, HsgtDm& dm, SettingsForm form);
// The seam if set, else the framework's form.
inline void OpenSettingsForm(QWidget* owner, HsgtDm& dm, SettingsForm form)
{
    if (Seams().openSettingsForm)
        Seams().openSettingsForm(owner, dm, form);
    else
        OpenFrameworkSettingsForm(owner, dm, form);
}

} // namespace hsgt
