/*
 * Runs the fan form of one air path, shown or unseen, for either the library form or the catalogue
 * form. A non-null pointer to the fan selection library selects the library form; a null one
 * selects the catalogue form. OpenFanForm and RunFanFormUnseen work on a hand-over record that the
 * caller owns. The two request variants take the model from the data module, fetch the hand-over
 * from the program's records, run the form on that local copy and then store it back.
 */
#include "ParioFans.h"

#include <FanSelectionBinding.h>
#include <KvNumber.h>
#include <Src_DM1.h>
#include <fanform/FanCatalogueRead.h>
#include <fanform/Src_Detail_ZEK.h>

#include <ParioSeams.h>
#include <ParioZones.h>
#include <ParioState.h>
#include <PlateUnitState.h>

#include <QDir>

namespace pario {

namespace {

// The default is written with a decimal comma, as the setting's text is. A text that doesn't parse
// gives 20.4 again, whatever the failed conversion left in z.
double roomZ(kv::TDM1& dm)
{
    double z = 20.4;
    const QString sec = dm.profile().title + QStringLiteral("\\SoundTestRoom");
    if (!kv::tryStrToFloat(dm.settings().readString(sec, QStringLiteral("z"), QStringLiteral("20,40")), z))
        z = 20.4;
    return z;
}

// An empty folder stays empty: adding the slash there would turn it into the file system's root.
QString programFolder(kv::TDM1& dm)
{
    QString f = dm.programFolder();
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')) && !f.endsWith(QDir::separator()))
        f += QLatin1Char('/');
    return f;
}

} // namespace

kv::FanLibraryAir LibraryAir(kv::TDM1& dm, const QString& model, const FanPathDuty& duty,
                             const kv::TGS_OUTPUT* exchangerOut)
{
    // Bound by reference, so without a given rating the values are those the data module holds at
    // the moment of the call.
    const kv::TGS_OUTPUT& out = exchangerOut ? *exchangerOut : dm.S.GSOut;
    kv::FanLibraryAir a;
    a.motor = kv::ReadUnitFanRows(dm, model).motorDesignation;
    a.patmHpa = out[1];
    a.temperature = duty.tag == 6 ? out[13] : out[26];
    a.interneDrop = duty.interneDrop;
    a.folder = programFolder(dm);
    return a;
}

QString InternalDropText(const QString& model, const FanPathDuty& duty)
{
    return FanFormRequestFor(model, duty.tag, duty.airflowM3h, duty.internalDrop, duty.interneDrop).internalPdc;
}

namespace {

// The form's host on a hand-over: the model's fan rows, the library for the library form,
// the fan's plan and the help form.
kv::FanFormHost makeHost(kv::TDM1& dm, kv::FanHandOver& state, kv::FanSelectionLibrary* library,
                         const QString& model, const FanPathDuty& duty)
{
    // The host keeps the addresses of `state` and `library`, and its callbacks refer to `dm`. The
    // caller must keep all three alive until the form has closed; model and duty are copied into
    // the callbacks.
    kv::FanFormHost host;
    host.state = &state;
    host.catalogue = [&dm, model] { return kv::ReadUnitFanRows(dm, model).catalogue; };
    if (library) {
        host.library = library;
        host.air = [&dm, model, duty](int) { return LibraryAir(dm, model, duty); };
    }
    host.rangeKey = QStringLiteral("txt0544");
    // The chart's axes end at 1.02 times the curve's largest airflow and pressure.
    host.variant.chart.bounds = kv::fansteps::BoundRule::Largest;
    // The cast is unchecked, so the widget handed in must be a TFrm_Detail_ZEK. Nothing opens
    // while no fan is set or the seam is empty.
    host.openPlan = [&dm](QWidget* form) {
        const QString fan = static_cast<kv::TFrm_Detail_ZEK*>(form)->DonneesVentilo().idventilo;
        if (Seams().openPlan && !fan.isEmpty())
            Seams().openPlan(form, dm, fan);
    };
    // A seam that is set replaces the standard settings form.
    host.openHelp = [&dm](QWidget* form) {
        if (Seams().openSettingsForm)
            Seams().openSettingsForm(form, dm, kv::SettingsForm::HelpUnit);
        else
            kv::OpenSettingsForm(form, dm, kv::SettingsForm::HelpUnit);
    };
    return host;
}

kv::FanHandOver handOverOf(kv::TDM1& dm) { return kv::FanHandOverOf(dm); }

void storeHandOver(kv::TDM1& dm, const kv::FanHandOver& st) { kv::StoreFanHandOver(dm, st); }

// internalDrop stays 0 here, because the request already carries the finished Label44 text. The
// duty only supplies the tag and the "INTERNE" drop to LibraryAir.
FanPathDuty dutyOfRequest(kv::TDM1& dm, const FanFormRequest& request)
{
    const ParioState& ps = StateOf(dm);
    FanPathDuty duty;
    duty.tag = request.tag;
    duty.airflowM3h = request.airflow;
    duty.interneDrop = (request.tag == 6 ? ps.sing.SingAirNeufINTERNE : ps.sing.SingAirVicieINTERNE).PDC;
    return duty;
}

} // namespace

bool OpenFanForm(kv::TDM1& dm, kv::FanHandOver& state, QWidget* owner, const QString& model,
                 const FanPathDuty& duty)
{
    kv::FanSelectionBinding library;
    const kv::FanFormHost host = makeHost(dm, state, UsesLibraryFanForm(model) ? &library : nullptr, model, duty);
    return kv::OpenFanForm(dm, host, owner, duty.tag,
                           duty.tag == 3 ? QStringLiteral("txt0355") : QStringLiteral("txt0466"), duty.airflowM3h,
                           InternalDropText(model, duty));
}

void OpenFanFormOfRequest(QWidget* owner, kv::TDM1& dm, const FanFormRequest& request)
{
    const QString model = dm.S.ModeleHR;
    kv::FanHandOver st = handOverOf(dm);
    kv::FanSelectionBinding library;
    kv::FanFormHost host = makeHost(dm, st, request.libraryForm ? &library : nullptr, model, dutyOfRequest(dm, request));
    // Captures the local hand-over by reference, so the cleared flags reach the program's records
    // through the store after the form has closed.
    host.testRoomCloseWork = [&st] {
        st.VentiloPulsionChoisi = false;
        st.VentiloExtractionChoisi = false;
    };
    kv::OpenFanForm(dm, host, owner, request.tag, request.captionKey, request.airflow, request.internalPdc);
    // Stored whatever the form returns, so a cleared flag is written back as well.
    storeHandOver(dm, st);
}

kv::FanFormEvaluation RunFanFormUnseen(kv::TDM1& dm, kv::FanHandOver& state, const QString& model,
                                       const FanPathDuty& duty, const kv::TGS_OUTPUT* exchangerOut)
{
    kv::FanSelectionBinding library;
    // Decided once, so that the library pointer and its air input are given together or not at
    // all.
    const bool lib = UsesLibraryFanForm(model);
    const kv::UnseenFanForm form{duty.tag, duty.airflowM3h, InternalDropText(model, duty), roomZ(dm), {}};
    return kv::RunFanFormUnseen(form, kv::ReadUnitFanRows(dm, model).catalogue, lib ? &library : nullptr,
                                lib ? LibraryAir(dm, model, duty, exchangerOut) : kv::FanLibraryAir{}, state);
}

kv::FanFormEvaluation RunFanFormOfRequestUnseen(kv::TDM1& dm, const FanFormRequest& request)
{
    const QString model = dm.S.ModeleHR;
    const FanPathDuty duty = dutyOfRequest(dm, request);
    kv::FanHandOver st = handOverOf(dm);
    kv::FanSelectionBinding library;
    const kv::UnseenFanForm form{request.tag, request.airflow, request.internalPdc, roomZ(dm), {}};
    const kv::FanFormEvaluation e =
        kv::RunFanFormUnseen(form, kv::ReadUnitFanRows(dm, model).catalogue, request.libraryForm ? &library : nullptr,
                             request.libraryForm ? LibraryAir(dm, model, duty) : kv::FanLibraryAir{}, st);
    // Also stored after an infeasible run, which is how an earlier choice gets cleared in the
    // program's records.
    storeHandOver(dm, st);
    return e;
}

} // namespace pario
