#pragma once
// PARIO DV's fan forms: which form a model takes (the library form for the twelve models
// whose fan sound comes from the fan selection library, the catalogue form for the
// others), the opener of zones 3 and 6 and the unseen run for the documents.

#include <FanLibrary.h>
#include <ParioZones.h>
#include <PlateUnitSeams.h>

#include <QString>

class QWidget;

namespace kv {
class TDM1;
}

namespace pario {

// UsesLibraryFanForm (ParioZones.h): the twelve models of the library fan form.

// The duty of one air path as the configuration form knows it.
struct FanPathDuty {
    int tag = 6;             // 6 supply, 3 extract
    QString airflowM3h;      // integer text
    double internalDrop = 0; // the path's internal pressure drop, Pa
    double interneDrop = 0;  // of it, the drop of the path's "INTERNE" component, Pa
};

// What the library form passes beyond the catalogue form: the air leaving the exchanger
// (values 1, 13 and 26 of the exchanger output: the data module's, or `exchangerOut` when
// given) and the program folder.
kv::FanLibraryAir LibraryAir(kv::TDM1& dm, const QString& model, const FanPathDuty& duty,
                             const kv::TGS_OUTPUT* exchangerOut = nullptr);

// Label44 as the opener sets it: the path's internal drop, without the "INTERNE" component's
// drop for the library form (the library receives it back in its input).
QString InternalDropText(const QString& model, const FanPathDuty& duty);

// Opens the model's fan form for the path modally and releases it; whether the fan was chosen.
bool OpenFanForm(kv::TDM1& dm, kv::FanHandOver& state, QWidget* owner, const QString& model,
                 const FanPathDuty& duty);

// FanFormRequestFor (ParioSeams.h): the request of a path as the configuration form and the
// documents open its fan form.

// The configuration form's seam: opens the fan form of a request (Label44 as the request
// has it) on the program's records; the test room's closing clears both chosen flags. The
// catalogue form's plan button shows the fan's plan, the help button the help form.
void OpenFanFormOfRequest(QWidget* owner, kv::TDM1& dm, const kv::FanFormRequest& request);

// The fan form's work without showing it (the documents' Ecodesign figures), into `state`.
// `exchangerOut`: the exchanger rating the duty was computed with (the library form's air),
// when it is not the data module's.
kv::FanFormEvaluation RunFanFormUnseen(kv::TDM1& dm, kv::FanHandOver& state, const QString& model,
                                       const FanPathDuty& duty, const kv::TGS_OUTPUT* exchangerOut = nullptr);

// The documents' pass: the fan form of a request run without showing it on the program's
// records (the path's fan, the work record FanCourant, the stored external pressure and the
// chosen flag), as closing the shown form leaves them. The Ecodesign pass calls it for the
// extract fan, then the supply fan, at its own duty and again at the working point.
kv::FanFormEvaluation RunFanFormOfRequestUnseen(kv::TDM1& dm, const kv::FanFormRequest& request);

} // namespace pario
