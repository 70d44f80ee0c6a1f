#include "ParioFans.h"

#include <FanSelectionBinding.h>
#include <KvNumber.h>
#include <Src_DM1.h>
#include <fanform/FanCatalogueRead.h>
#include <fanform/Src_Detail_ZEK.h>

#include <ParioSeams.h>
#include <ParioZones.h>
#include <ParioState.h>

#include <QDir>

namespace pario {

namespace {

double roomZ(kv::TDM1& dm)
{
    double z = 20.4;
    const QString sec = dm.profile().title + QStringLiteral("\\SoundTestRoom");
    if (!kv::tryStrToFloat(dm.settings().readString(sec, QStringLiteral("z"), QStringLiteral("20,40")), z))
        z = 20.4;
    return z;
}

QString programFolder(kv::TDM1& dm)
{
    QString f = dm.programFolder();
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')) && !f.endsWith(QDir::separator()))
        f += QLatin1Char('/');
    return f;
}

} // namespace

kv::FanLibraryAir LibraryAir(kv::TDM1& dm, const QString& model, const FanPathDuty& duty)
{
    kv::FanLibraryAir a;
    a.motor = kv::ReadUnitFanRows(dm, model).motorDesignation;
    a.patmHpa = dm.S.GSOut[1];
    a.temperature = duty.tag == 6 ? dm.S.GSOut[13] : dm.S.GSOut[26];
    a.interneDrop = duty.interneDrop;
    a.folder = programFolder(dm);
    return a;
}

QString InternalDropText(const QString& model, const FanPathDuty& duty)
{
    const double drop = UsesLibraryFanForm(model) ? duty.internalDrop - duty.interneDrop : duty.internalDrop;
    return kv::floatToStrFixed(drop, 6, 0);
}

bool OpenFanForm(kv::TDM1& dm, kv::FanHandOver& state, QWidget* owner, const QString& model,
                 const FanPathDuty& duty)
{
    kv::FanSelectionBinding library;
    kv::FanFormHost host;
    host.state = &state;
    host.catalogue = [&dm, model] { return kv::ReadUnitFanRows(dm, model).catalogue; };
    if (UsesLibraryFanForm(model)) {
        host.library = &library;
        host.air = [&dm, model, duty](int) { return LibraryAir(dm, model, duty); };
    }
    host.rangeKey = QStringLiteral("txt0544");
    return kv::OpenFanForm(dm, host, owner, duty.tag,
                           duty.tag == 3 ? QStringLiteral("txt0355") : QStringLiteral("txt0466"), duty.airflowM3h,
                           InternalDropText(model, duty));
}

void OpenFanFormOfRequest(QWidget* owner, kv::TDM1& dm, const FanFormRequest& request)
{
    ParioState& ps = StateOf(dm);
    const QString model = dm.S.ModeleHR;
    const bool supply = request.tag == 6;
    FanPathDuty duty;
    duty.tag = request.tag;
    duty.airflowM3h = request.airflow;
    duty.interneDrop = (supply ? ps.sing.SingAirNeufINTERNE : ps.sing.SingAirVicieINTERNE).PDC;
    // The program's records in and out of the form's hand-over.
    kv::FanHandOver st;
    st.FanPulsion = ps.FanPulsion;
    st.FanExtraction = ps.FanExtraction;
    st.FanEnCours = ps.FanCourant;
    st.pdcExt = dm.S.MyPDCExt;
    st.VentiloPulsionChoisi = ps.FanPulsionChoisi;
    st.VentiloExtractionChoisi = ps.FanExtractionChoisi;
    kv::FanSelectionBinding library;
    kv::FanFormHost host;
    host.state = &st;
    host.catalogue = [&dm, model] { return kv::ReadUnitFanRows(dm, model).catalogue; };
    if (request.libraryForm) {
        host.library = &library;
        host.air = [&dm, model, duty](int) { return LibraryAir(dm, model, duty); };
    }
    host.rangeKey = QStringLiteral("txt0544");
    host.testRoomCloseWork = [&st] {
        st.VentiloPulsionChoisi = false;
        st.VentiloExtractionChoisi = false;
    };
    kv::OpenFanForm(dm, host, owner, request.tag, request.captionKey, request.airflow, request.internalPdc);
    ps.FanPulsion = st.FanPulsion;
    ps.FanExtraction = st.FanExtraction;
    ps.FanCourant = st.FanEnCours;
    dm.S.MyPDCExt = st.pdcExt;
    ps.FanPulsionChoisi = st.VentiloPulsionChoisi;
    ps.FanExtractionChoisi = st.VentiloExtractionChoisi;
}

kv::FanFormEvaluation RunFanFormUnseen(kv::TDM1& dm, kv::FanHandOver& state, const QString& model,
                                       const FanPathDuty& duty)
{
    kv::FanSelectionBinding library;
    const bool lib = UsesLibraryFanForm(model);
    const kv::UnseenFanForm form{duty.tag, duty.airflowM3h, InternalDropText(model, duty), roomZ(dm)};
    return kv::RunFanFormUnseen(form, kv::ReadUnitFanRows(dm, model).catalogue, lib ? &library : nullptr,
                                lib ? LibraryAir(dm, model, duty) : kv::FanLibraryAir{}, state);
}

} // namespace pario
