#include "FanLibrary.h"

#include "FanMessages.h"
#include "KvNumber.h"

#include <cmath>
#include <cstring>

namespace kv {

namespace {

double textValue(const QString& text)
{
    double v = 0;
    return tryStrToFloat(text, v) ? v : 0.0;
}

// The sound step shared by both forms: grids from a sound power (or "-" without one).
void fillSound(FanFormEvaluation& e, double z, RoomSoundBase base = RoomSoundBase::FanPower)
{
    e.soundOk = e.power.ok;
    e.spectra = RoomSpectra(e.power, z, base);
    e.grids = SoundGrids(e.power, e.spectra);
}

} // namespace

QByteArray FanLibraryAnswerText(const char* buffer, int size)
{
    if (!buffer || size <= 0)
        return {};
    const void* zero = std::memchr(buffer, '\0', std::size_t(size - 1));
    const int n = zero ? int(static_cast<const char*>(zero) - buffer) : size - 1;
    return QByteArray(buffer, n);
}

double FanLibraryDensity(double patmHpa, double temperature)
{
    const double t = 273.15 + temperature;
    return t > 0 ? 100.0 * patmHpa / (287.05 * t) : 0.0;
}

QString FanLibraryInput(const QString& motor, double patmHpa, double temperature, const QString& paTot,
                        double interneDrop, const QString& label11)
{
    const QString zero = QStringLiteral("0");
    const long long pressure = static_cast<long long>(std::trunc(textValue(paTot))) + roundHalfEven(interneDrop);
    const QString airflow = floatToStr(textValue(label11) / 3600.0);
    const QStringList items{motor,
                            zero,
                            zero,
                            floatToStrFixed(FanLibraryDensity(patmHpa, temperature), 5, 2),
                            zero,
                            floatToStrFixed(temperature, 5, 2),
                            intToStr(pressure),
                            airflow,
                            zero,
                            zero,
                            zero};
    return items.join(QLatin1Char(';'));
}

FanLibraryAnswer ParseFanLibraryAnswer(const QByteArray& answer)
{
    FanLibraryAnswer a;
    QString text = QString::fromUtf8(answer);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    int start = 0;
    while (a.fields.size() < 29) {
        const int end = text.indexOf(QLatin1Char(';'), start);
        if (end < 0)
            break; // the text after the last ";" is not a field
        a.fields << text.mid(start, end - start);
        start = end + 1;
    }
    if (a.fields.size() < 26)
        return a;
    for (int j = 0; j < 8; ++j) {
        double v1 = 0, v2 = 0;
        if (!tryStrToFloat(a.fields[10 + j], v1) || !tryStrToFloat(a.fields[18 + j], v2))
            return a;
        a.spectrum1[size_t(j)] = float(v1);
        a.spectrum2[size_t(j)] = float(v2);
    }
    a.ok = true;
    return a;
}

std::array<float, 8> FanLibrarySoundPower(const FanLibraryAnswer& a)
{
    std::array<float, 8> lw{};
    for (std::size_t j = 0; j < 8; ++j)
        lw[j] = float(10.0 * std::log10(std::pow(10.0, a.spectrum1[j] / 10.0) + std::pow(10.0, a.spectrum2[j] / 10.0)));
    return lw;
}

FanLibraryStep RunFanLibrary(FanSelectionLibrary& library, const QString& folder, const QString& input)
{
    FanLibraryStep s;
    s.input = input;
    s.folderResult = library.SetXmlPath(folder.toUtf8());
    if (s.folderResult != 0)
        return s;
    QByteArray answer;
    s.calculated = true;
    s.calculationResult = library.Calculate(input.toUtf8(), answer);
    if (s.calculationResult != 0)
        return s;
    s.answer = ParseFanLibraryAnswer(answer);
    s.ok = s.answer.ok;
    return s;
}

FanFormEvaluation EvaluateCatalogueFan(const FanCatalogue& catalogue, const FanDuty& duty, double z,
                                       const CatalogueFanVariant& variant)
{
    FanFormEvaluation e;
    e.eval = FanEvaluation::RemplirDatas(catalogue, duty, variant.evaluation);
    e.feasible = e.eval.feasible;
    e.failureKey = e.eval.failureKey;
    if (e.feasible) {
        e.power = e.eval.sound;
        if (!e.power.ok)
            e.soundFailureKey = e.power.failureKey.isEmpty() ? QString::fromLatin1(TxtFanNoSoundData) : e.power.failureKey;
    }
    fillSound(e, z, variant.soundBase);
    return e;
}

FanFormEvaluation EvaluateLibraryFan(FanSelectionLibrary& library, const FanCatalogue& catalogue,
                                     const FanDuty& duty, const FanLibraryAir& air, double z)
{
    FanEvaluationOptions options;
    options.motorPairsAsListed = true;
    options.unitPowerFactor = true;
    FanFormEvaluation e;
    e.eval = FanEvaluation::RemplirDatas(catalogue, duty, options);
    const QString input =
        FanLibraryInput(air.motor, air.patmHpa, air.temperature, e.eval.donnees.pa_tot, air.interneDrop, duty.debit);
    e.library = RunFanLibrary(library, air.folder, input);
    e.feasible = e.eval.feasible && e.library.ok;
    if (!e.eval.feasible) {
        e.failureKey = e.eval.failureKey;
    } else if (!e.library.ok) {
        e.failureKey = QString::fromLatin1(TxtFanLibraryFailed);
        // As for a point outside the curves: no operating figure is kept.
        TZEK_fans& d = e.eval.donnees;
        for (QString* v : {&d.m3h_A, &d.pa_A, &d.m3h_B, &d.pa_B, &d.m3h_C, &d.pa_C, &d.watt_A, &d.watt_B,
                           &d.watt_C, &d.cosphi, &d.amp, &d.rpmA, &d.rpmB, &d.rpmC, &d.NstatMot_A,
                           &d.NstatMot_B, &d.NstatFan, &d.NTotFan})
            *v = QStringLiteral("0");
        e.eval.feasible = false;
        e.eval.failureKey = e.failureKey;
        e.eval.display = FanDisplay{};
        e.eval.sound = FanSoundPower{};
        const MyFan keep = e.eval.fanDetail;
        e.eval.fanDetail = MyFan{};
        e.eval.fanDetail.PstatExtFan = keep.PstatExtFan;
    }
    if (e.feasible) {
        e.power.ok = true;
        e.power.Lw = FanLibrarySoundPower(e.library.answer);
        for (std::size_t j = 0; j < 8; ++j)
            e.power.SonVentilo[j] = floatToStrFixed(e.power.Lw[j], 4, 1);
    }
    fillSound(e, z);
    return e;
}

FanFormTexts FanFormTextsOf(const FanFormEvaluation& e, const QString& label11, const QString& label44,
                            const QString& pdcExt)
{
    FanFormTexts t;
    t.feasible = e.feasible;
    t.nom = e.eval.donnees.nom;
    t.label11 = e.feasible ? e.eval.display.debit : label11;
    t.label44 = e.feasible ? e.eval.display.pdcInt : label44;
    t.pdcExt = pdcExt.trimmed().isEmpty() ? QStringLiteral("0") : pdcExt;
    const QString zero = QStringLiteral("0");
    const FanDisplay& d = e.eval.display;
    t.label33 = e.feasible ? d.padispo : zero;
    t.label16 = e.feasible ? d.rpm : zero;
    t.label14 = e.feasible ? d.watt : zero;
    t.label15 = e.feasible ? d.amp : zero;
    t.label13 = e.feasible ? d.voltage : zero;
    if (e.soundOk) {
        for (std::size_t j = 0; j < 8; ++j) {
            t.grid2[j] = e.grids.lw[j];
            t.grid5[j] = e.grids.lpA[j];
        }
        t.dbATot = e.grids.totalLpA;
    }
    return t;
}

void FanFormClose(FanHandOver& st, int tag, const FanFormTexts& t)
{
    if (tag != 3 && tag != 6)
        return;
    MyFan& path = tag == 6 ? st.FanPulsion : st.FanExtraction;
    bool& chosen = tag == 6 ? st.VentiloPulsionChoisi : st.VentiloExtractionChoisi;
    if (!t.feasible) {
        // No operating point: the fan stays unconfirmed and its record empty.
        st.FanEnCours = MyFan{};
        path = MyFan{};
        chosen = false;
        return;
    }
    MyFan& f = st.FanEnCours;
    f.modelefan = t.nom;
    f.nbrefan = QStringLiteral("1");
    f.debitfan = t.label11;
    f.PstatIntFan = t.label44;
    f.PstatExtFan = t.pdcExt;
    f.PstatDispoFan = t.label33;
    f.RPMFan = t.label16;
    f.KWFan = t.label14;
    f.AMPFan = t.label15;
    f.VoltFan = t.label13;
    QString* dbL[8] = {&f.dbL63, &f.dbL125, &f.dbL250, &f.dbL500, &f.dbL1000, &f.dbL2000, &f.dbL4000, &f.dbL8000};
    QString* dbA[8] = {&f.dbA63, &f.dbA125, &f.dbA250, &f.dbA500, &f.dbA1000, &f.dbA2000, &f.dbA4000, &f.dbA8000};
    for (std::size_t j = 0; j < 8; ++j) {
        *dbL[j] = t.grid2[j];
        *dbA[j] = t.grid5[j];
    }
    f.dbATot = t.dbATot;
    chosen = true;
    (tag == 6 ? st.pdcExt.PDCExtP : st.pdcExt.PDCExtE) = t.pdcExt;
    path = f;
}

FanFormEvaluation RunFanFormUnseen(const UnseenFanForm& form, const FanCatalogue& catalogue,
                                   FanSelectionLibrary* library, const FanLibraryAir& air, FanHandOver& st)
{
    QString pdcExt = QStringLiteral("0");
    if (form.tag == 3 && !st.pdcExt.PDCExtE.isEmpty()) {
        pdcExt = st.pdcExt.PDCExtE;
        st.FanEnCours = st.FanExtraction;
    } else if (form.tag == 6 && !st.pdcExt.PDCExtP.isEmpty()) {
        pdcExt = st.pdcExt.PDCExtP;
        st.FanEnCours = st.FanPulsion;
    }
    const FanDuty duty{form.label11, form.label44, pdcExt};
    FanFormEvaluation e = library ? EvaluateLibraryFan(*library, catalogue, duty, air, form.z)
                                  : EvaluateCatalogueFan(catalogue, duty, form.z, form.variant);
    if (e.feasible) {
        st.FanEnCours = e.eval.fanDetail;
        st.FanEnCours.PstatExtFan = pdcExt;
    }
    FanFormClose(st, form.tag, FanFormTextsOf(e, form.label11, form.label44, pdcExt));
    return e;
}

} // namespace kv
