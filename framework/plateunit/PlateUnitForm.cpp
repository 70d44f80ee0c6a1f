/*
 * Gathers what the unit forms need from the data module and hands it to the air path, price and
 * accessory calculations. Settings are read anew at each request, so results follow the current
 * user and start-form values. The rating callback built for the air paths keeps a reference to the
 * data module and calls it later, so the module must outlive the inputs.
 */
#include "PlateUnitForm.h"

#include <CatalogueRows.h>

#if defined(KV_HAVE_GS_KVG)
#include <GS_KVG.h>
#endif

namespace kv {

PriceSettings UserPriceSettings(TDM1& dm)
{
    // Refreshes dm.S first; the copies below would otherwise carry whatever an earlier read left
    // there.
    dm.readUserPriceSettings();
    PriceSettings s;
    s.devise = dm.S.Devise;
    s.taux = dm.S.Taux;
    s.coeff = dm.S.Coeff;
    s.coeffNet = dm.S.CoeffNet;
    s.markup = dm.S.Markup;
    s.decimales = dm.S.Decimales;
    return s;
}

bool PathInputsOf(TDM1& dm, const PathRecipe& recipe, const QString& modele, bool preheatElectric,
                  bool postheatElectric, SingRowSource rows, PathInputs& in, QString& error)
{
    in = PathInputs{};
    in.modeleHR = modele;
    auto duty = [&dm](int i) { return dm.S.Duty ? dm.S.Duty->dutyText(i) : QString(); };
    // On a refused duty `in` stays part-filled: the model is set, but no rows, port or rating.
    if (!DutyFromTexts(duty(1), duty(2), duty(3), duty(4), duty(5), duty(6), in.duty, &error))
        return false;
    in.preheatElectric = preheatElectric;
    in.postheatElectric = postheatElectric;
    if (!FrostLimitFromSetting(dm.settings().readString(recipe.frostLimitSection, QStringLiteral("TAntifreeze")),
                               in.frostLimit))
        in.frostLimit = 1.0f;
    // Two fallbacks: a missing Patm reads as the text 1013, and a text that does not convert gives
    // 1013.0.
    if (!PatmFromSetting(
            dm.settings().readString(dm.profile().iniInitialValues(), QStringLiteral("Patm"), QStringLiteral("1013")),
            in.patmHPa))
        in.patmHPa = 1013.0;
    in.rows = std::move(rows);
    in.port = dm.exchangerPort(in.modeleHR);
#if defined(KV_HAVE_GS_KVG)
    in.port.humidityRatio = [](double t, double rh, double p) { return GS_HUMIDITY_RATIO(t, rh, p); };
    in.port.relativeHumidity = [](double t, double x, double p) { return GS_RELATIVE_HUMIDITY(t, x, p); };
#endif
    if (auto hr = dm.hrPlate(in.modeleHR))
        in.hr = *hr;
    // Copied after the humidity functions are set, so the rating keeps this port and pressure even
    // if `in` changes later.
    const ExchangerPort port = in.port;
    const double patm = in.patmHPa;
    in.rate = [&dm, port, patm](const DutyValues& d) { dm.CalculGS(d, patm, port); };
    return true;
}

SingRow ReadSingRowOf(TDM1& dm, const QString& pgm, const QString& modele, const QString& sing)
{
    db::Query& q = *dm.QuerySing1;
    q.close();
    q.setParam(QStringLiteral("pgm"), pgm);
    return ReadSingRow(q, modele, sing, [&dm](const QString& t) { return dm.CatalogueText(t); });
}

void ShowPriceGrid(ui::StringGrid* g, const PriceGrid& grid, int minimumRows)
{
    const QVector<QStringList> cells = GridCells(grid, minimumRows);
    g->clearCells();
    g->setRowCountKeep(int(cells.size()));
    for (int r = 0; r < cells.size(); ++r)
        for (int c = 0; c < 6; ++c)
            g->setCell(c, r, cells[r][c]);
}

bool CalculAccessoiresOf(TDM1& dm, PlateUnitState& st, QString& error)
{
    QVector<CatalogueLabel> cat;
    try {
        db::Table& c = *dm.TblListeOPTIONS1;
        c.open();
        for (c.first(); !c.eof(); c.next())
            cat.push_back({c.value(QStringLiteral("NUM")).toInt(), c.asString(QStringLiteral("CODE")),
                           c.asString(QStringLiteral("LANGUE")), QString()});
        c.close();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    const AccessoryLists l = CalculAccessoires(st.Accessoires, cat, UserPriceSettings(dm));
    st.AccessoiresChoisis = l.choisis;
    st.AccessoiresBase = l.base;
    st.AccessoiresOption = l.horsBase;
    if (!l.ok)
        error = l.message;
    // `error` must come in empty, since an old text there makes the result false. A failed
    // catalogue read does the same, although the lists are still stored.
    return l.ok && error.isEmpty();
}

} // namespace kv
