#pragma once
// Where the forms that live elsewhere plug into a plate-exchanger unit's configuration form.
// The program block (or a test) sets them; an empty seam opens nothing.

#include <SettingsForms.h>

#include <QString>
#include <functional>

class QWidget;

namespace kv {
class TDM1;

// What a fan form is opened with (as a click on the supply or extract fan's zone).
struct FanFormRequest {
    int tag = 6;              // 6 supply fan, 3 extract fan
    QString captionKey;       // txt0466 (supply), txt0355 (extract)
    bool libraryForm = false; // the fan maker's library form
    QString airflow;          // Label11, m³/h
    QString airflowLS;        // Label11LS, l/s rounded
    QString internalPdc;      // Label44, Pa, no decimals
};

struct PlateUnitSeams {
    // A fan form, shown modally; it writes FanPulsion / FanExtraction and sets the chosen flag.
    std::function<void(QWidget* owner, TDM1& dm, const FanFormRequest& request)> openFanForm;
    // The options form, shown modally; it fills the accessory list.
    std::function<void(QWidget* owner, TDM1& dm)> openOptions;
    // After a currency or mark-up change: the options chosen for the configuration repriced in
    // the settings in force, the user's quantities kept (RepriceOptions of the options form).
    std::function<void(QWidget* owner, TDM1& dm)> repriceOptions;
    // The quotation (CRM-linked when crmLinked); grossPrice is the text of its Edit5.
    std::function<void(QWidget* owner, TDM1& dm, const QString& grossPrice, bool crmLinked)> openQuotation;
    // The plan viewer of a drawing name ("Drawings\" + name + ".wmf").
    std::function<void(QWidget* owner, TDM1& dm, const QString& planName)> openPlan;
    // The external coil form; it writes NVBA.
    std::function<void(QWidget* owner, TDM1& dm, int applicationItem)> openCoilForm;
    // The settings forms; empty: the framework's.
    std::function<void(QWidget* owner, TDM1& dm, SettingsForm form)> openSettingsForm;
    // The detail forms of the drawing's filter and exchanger zones (tag 4 / 7 filters, 5 the
    // exchanger); empty: nothing opens.
    std::function<void(QWidget* owner, TDM1& dm, int tag)> openDetailForm;
};

// The program's seams (one program per process).
PlateUnitSeams& PlateUnitSeamsOf();

} // namespace kv
