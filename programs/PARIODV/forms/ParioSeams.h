#pragma once
// Where the forms that live elsewhere plug into the PARIO DV configuration form. The program
// block (or a test) sets them; an empty seam opens nothing.

#include <SettingsForms.h>

#include <QString>
#include <functional>

class QWidget;

namespace kv {
class TDM1;
}

namespace pario {

// What a fan form is opened with (as a click on drawing zone 3 or 6).
struct FanFormRequest {
    int tag = 6;             // 6 supply fan, 3 extract fan
    QString captionKey;      // txt0466 (supply), txt0355 (extract)
    bool libraryForm = false; // the fan maker's library form (the twelve smaller models)
    QString airflow;         // Label11, m³/h
    QString airflowLS;       // Label11LS, l/s rounded
    QString internalPdc;     // Label44, Pa, no decimals
};

// The request of a path: the caption, the library form for the twelve models, the airflow in
// m3/h and l/s (rounded), and Label44: the path's drop, less the "INTERNE" component's drop for
// the library form, without decimals.
FanFormRequest FanFormRequestFor(const QString& model, int tag, const QString& airflowM3h, double pathDrop,
                                 double interneDrop);

struct ParioSeams {
    // A fan form, shown modally; it writes FanPulsion / FanExtraction and sets the chosen flag.
    std::function<void(QWidget* owner, kv::TDM1& dm, const FanFormRequest& request)> openFanForm;
    // The options form, shown modally; it fills the accessory list.
    std::function<void(QWidget* owner, kv::TDM1& dm)> openOptions;
    // The quotation (CRM-linked when crmLinked); grossPrice is the text of its Edit5.
    std::function<void(QWidget* owner, kv::TDM1& dm, const QString& grossPrice, bool crmLinked)> openQuotation;
    // The plan viewer of a drawing name ("Drawings\" + name + ".wmf").
    std::function<void(QWidget* owner, kv::TDM1& dm, const QString& planName)> openPlan;
    // The external coil form; it writes NVBA.
    std::function<void(QWidget* owner, kv::TDM1& dm, int applicationItem)> openCoilForm;
    // The settings forms; empty: the framework's.
    std::function<void(QWidget* owner, kv::TDM1& dm, kv::SettingsForm form)> openSettingsForm;
};

ParioSeams& Seams();

} // namespace pario
