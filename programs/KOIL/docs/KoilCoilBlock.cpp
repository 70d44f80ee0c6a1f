// The coil block of the KOIL documents: the geometry and general conditions of the coil at the
// left, its capacity, air side and fluid side at the right, from the last call's arguments.

#include "Src_Impressions.h"
#include <CatalogueText.h>

#include <CoilCall.h>
#include <CoilCallState.h>
#include <KvNumber.h>

#include <cmath>

namespace koil {

namespace {
// Entry `value` (1-based) of a list; a position outside the list prints empty.
QString entry(const QStringList& list, int value) { return value >= 1 && value <= list.size() ? list[value - 1] : QString(); }

QString fx(double v, int precision, int decimals) { return kv::doc::FixedOrDash(v, precision, decimals); }

struct Column {
    kv::eco::DocPen& p;
    int start;
    double heading, label, boxLeft, boxRight, unit;

    void title(int dy, const QString& key)
    {
        p.font(8, true);
        p.text(heading, start + dy, p.T(key));
        p.font(8);
    }
    void row(int dy, const QString& labelText, const QString& value, const QString& unitText = QString())
    {
        p.text(label, start + dy, labelText);
        p.textBox(boxLeft, start + dy, boxRight, start + dy + 6, value, kv::HAlign::Right, kv::VAlign::Top);
        if (!unitText.isEmpty()) p.text(unit, start + dy, unitText);
    }
};
} // namespace

void PrintBatteriePDF(kv::eco::DocContext& ctx, const CoilBlockValues& v, int start)
{
    kv::eco::DocPen p(ctx);
    const kv::ParametresDllv5& a = v.coil->params;
    const int mode = a.mode;
    const bool wet = mode == 2 || mode == 4;
    const bool water = mode == 1 || mode == 2;
    p.PosBloc() = start;
    p.font(8);
    p.frame(30, start, 450, start + 198);
    auto T = [&](const char* key) { return p.T(QString::fromLatin1(key)); };

    Column l{p, start, 35, 40, 120, 180, 185};
    l.title(4, QStringLiteral("txt0162"));
    l.row(12, T("txt0188"), entry(kv::GeometryItems(), a.geometry));
    l.row(20, T("txt0166"), fx(a.height, 6, 0), QStringLiteral("mm"));
    l.row(28, T("txt0167"), fx(a.length, 6, 0), QStringLiteral("mm"));
    l.row(36, T("txt0189"), entry(v.tubes, a.tubesType));
    l.row(44, T("txt0190"), entry(kv::FinItems(), a.finType));
    l.row(52, T("txt0168"), entry(kv::FinSpacingItems(), a.finSpacing), QStringLiteral("mm"));
    l.row(60, T("txt0164"), fx(a.r_NROWS, 6, 0));
    l.row(68, T("txt0165"), fx(a.r_NCIRCUITS, 6, 0));
    l.row(76, T("txt0023"), fx(a.r_WEIGHT, 8, 2), QStringLiteral("kg"));
    l.row(84, T("txt0191"), fx(a.r_PRIMARYSURFACE, 8, 2), QStringLiteral("m²"));
    l.row(92, T("txt0192"), fx(a.r_SECONDARYSURFACE, 8, 2), QStringLiteral("m²"));
    l.row(100, T("txt0193"), fx(a.r_VOLUME, 8, 2), QStringLiteral("dm³"));
    l.title(116, QStringLiteral("txt0194"));
    l.row(124, T("txt0181"), fx(a.amsl, 6, 0), QStringLiteral("m"));
    l.row(132, T("txt0195"), fx(a.r_AIRPRESSURE, 8, 0), QStringLiteral("Pa"));
    l.row(140, T("txt0196"), fx(a.safetyFactor * 100, 8, 0), QStringLiteral("%"));
    l.row(148, T("txt0197"), fx(a.foulingFactor, 8, 6), QStringLiteral("m²K/W"));
    l.row(156, T("txt0198"), T("txt0199"));
    // The air properties are 0-based, as the calculation passes them.
    const int air = int(a.airProperties);
    const QStringList airItems = kv::AirItems([&](const QString& key) { return p.T(key) == key ? QString() : p.T(key); });
    l.row(164, T("txt0200"), air >= 0 && air < airItems.size() ? airItems[air] : QString());

    Column r{p, start, 275, 280, 340, 420, 425};
    const double q = a.r_NOMINALCAPACITY;
    r.title(4, QStringLiteral("txt0201"));
    r.row(12, T("txt0170"), fx(q / 1000, 8, 2), QStringLiteral("kW"));
    r.row(20, QString(), fx(q / 1.163, 8, 0), QStringLiteral("kcal/h"));
    if (wet) {
        r.row(28, T("txt0171"), fx(a.r_SHF * q / 1000, 8, 2), QStringLiteral("kW"));
        r.row(36, QString(), fx(a.r_SHF * q / 1.163, 8, 0), QStringLiteral("kcal/h"));
    }
    r.title(52, QStringLiteral("txt0169"));
    const double flow = v.debitLS ? a.r_AIRFLOWRATE * 3600 / (v.coeffDebit != 0 ? v.coeffDebit : 1.0) : a.r_AIRFLOWRATE * 3600;
    r.row(60, T("txt0110"), fx(flow, 8, 0), v.debitLS ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
    r.row(68, T("txt0175"), fx(a.r_AIRVELOCITY, 8, 2), QStringLiteral("m/s"));
    const QString inOut = QStringLiteral(" (in/out)");
    const QString slash = QStringLiteral(" / ");
    r.row(76, T("txt0174") + inOut, fx(a.r_AIRINLETTEMPERATURE, 8, 1) + slash + fx(a.r_AIROUTLETTEMPERATURE, 8, 1),
          QStringLiteral("°C"));
    r.row(84, T("txt0156") + inOut, fx(a.r_AIRINLETHUMIDITY * 100, 8, 1) + slash + fx(a.r_AIROUTLETHUMIDITY * 100, 8, 1),
          QStringLiteral("%"));
    r.row(92, T("txt0176"), fx(a.r_AIRPRESSUREDROP, 8, 0), QStringLiteral("Pa"));
    if (wet) {
        r.row(100, T("txt0202"), fx(a.r_SHF * 100, 8, 2), QStringLiteral("%"));
        r.row(108, T("txt0203"), fx(a.r_CONDENSEDWATER * 1000, 8, 2), QStringLiteral("g/s"));
    }
    r.title(124, QStringLiteral("txt0177"));
    r.row(132, T("txt0153"), kv::FluidNameShown(v.coil->fluidName, [&](const QString& k) { return std::optional<QString>(p.T(k)); }));
    if (water)
        r.row(140, T("txt0178"), fx(a.r_FLUIDFLOWRATE * 3600000, 8, 0), QStringLiteral("l/h"));
    else
        r.row(140, T("txt0178"), fx(a.r_FLUIDMASSFLOWRATE, 8, 2), QStringLiteral("kg/h"));
    r.row(148, T("txt0176"), fx(a.r_FLUIDPRESSUREDROP / 1000, 8, 2), QStringLiteral("kPa"));
    if (water) {
        r.row(156, T("txt0174") + inOut, fx(a.r_FLUIDINLETTEMPERATURE, 8, 1) + slash + fx(a.r_FLUIDOUTLETTEMPERATURE, 8, 1),
              QStringLiteral("°C"));
        r.row(164, T("txt0179"), fx(a.r_FLUIDVELOCITY, 8, 1), QStringLiteral("m/s"));
    } else if (mode == 3 || mode == 4) {
        const bool cond = mode == 3;
        r.row(156, T(cond ? "txt0160" : "txt0159"), fx(a.r_TEVAPORATIONORCONDENSATION, 8, 1), QStringLiteral("°C"));
        // The library returns these two as temperatures: the page captions and shows them as
        // temperatures, as the screen does.
        r.row(164, T(cond ? kv::TxtLiquidOutletTemperature : kv::TxtLiquidLineTemperature), fx(a.r_FLUIDSUBCOOLING, 8, 1),
              QStringLiteral("°C"));
        r.row(172, T(cond ? kv::TxtVapourInletTemperature : kv::TxtVapourOutletTemperature),
              fx(a.r_FLUIDSUPERHEATING, 8, 1), QStringLiteral("°C"));
        r.row(180, T(cond ? "txt0207" : "txt0208"), fx(a.r_EVAPORATIONORCONDENSATIONPRESSURE, 8, 2), QStringLiteral("kPa"));
    }
    p.PosCourante() = p.PosBloc() = start + 200;
}

} // namespace koil
