#pragma once
// Where forms that live elsewhere plug into the configuration form. The program block (or a
// test) sets them; an empty seam does nothing.

#include "HsgtDm.h"

#include <HsgtFormState.h>

#include <QString>
#include <functional>

class QWidget;

namespace hsgt {

enum class SettingsForm {
    Currency,  // TFrm_devise (Menu2)
    Company,   // TFrm_Company (Menu3)
    About,     // TFrm_About (Menu4)
    Units,     // TFrm_Unit (Menu5)
    MarkUp,    // TFrm_MarkUp (Menu6)
    HelpUnit,  // TFrm_Help_Unit (fan form's "?")
};

struct HsgtSeams {
    // The quotation: the CRM-linked form when crmLinked, else the plain one; the gross price
    // goes into its Edit5. Shown modally; returns when it closed.
    std::function<void(QWidget* owner, HsgtDm& dm, HsgtState& st, const QString& grossPrice, bool crmLinked)>
        openQuotation;
    // The external coil form (TFrm_HRzBA_batteries): reads the coil panel's application and
    // writes BatterieExterne. Shown modally; returns when it closed.
    std::function<void(QWidget* owner, HsgtDm& dm, HsgtState& st, int applicationItem)> openCoilForm;
    // The framework's settings forms, shown modally.
    std::function<void(QWidget* owner, HsgtDm& dm, SettingsForm form)> openSettingsForm;
};

HsgtSeams& Seams();

} // namespace hsgt
