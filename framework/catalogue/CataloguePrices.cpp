#include "CataloguePrices.h"

#include "CatalogueData.h"

#include <CatalogueText.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <Src_DM1.h>

#include <cmath>

namespace kv {

std::map<int, std::pair<double, double>> readDrawingSizes(TDM1& dm, const QString& model) {
    std::map<int, std::pair<double, double>> sizes;
    try {
        const auto rows = dm.KalvorGroupSession.select(dm.profile().databaseName,
            QStringLiteral("SELECT NODESSIN, LONG, HAUT FROM prix WHERE TYPEHR=:m"), {{QStringLiteral("m"), model}});
        for (const auto& r : rows.rows) {
            auto& sum = sizes[r[0].toInt()];
            for (int k : {1, 2}) {
                bool ok = false;
                const double v = r[size_t(k)].toDouble(&ok);
                if (!r[size_t(k)].isNull() && !r[size_t(k)].toString().isEmpty() && ok && std::isfinite(v))
                    (k == 1 ? sum.first : sum.second) += v;
            }
        }
    } catch (const std::exception& e) {
        dm.reportError(QString::fromUtf8(e.what()));
    }
    return sizes;
}

QVector<PrixRow> readPrixRows(TDM1& dm, const QString& model) {
    QVector<PrixRow> out;
    auto rows = dm.KalvorGroupSession.select(dm.profile().databaseName,
        QStringLiteral("SELECT TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX, POIDS, DELAImin, MONTE FROM prix "
                       "WHERE TYPEHR=:m OR TYPEHR='ALL' ORDER BY NODESSIN, rowid"),
        {{QStringLiteral("m"), model}});
    for (const auto& r : rows.rows) {
        PrixRow p;
        p.typeHR = r[0].toString();
        p.nodessin = r[1].toInt();
        p.codeId = r[2].toString();
        p.libelle = dm.CatalogueText(r[3].toString());
        bool ok = false;
        const double prix = r[4].toDouble(&ok);
        p.prix = ok && std::isfinite(prix) ? prix : 0.0;
        const double w = r[5].toDouble(&ok);
        if (!r[5].isNull() && ok && std::isfinite(w)) p.poids = w;
        p.delaiMin = r[6].toString();
        p.monte = r[7].toString();
        out << p;
    }
    return out;
}

int appendDrawingLines(const QVector<PrixRow>& rows, int nodessin, const LineTexts& t, const PriceSettings& s,
                       PriceGrid& grid) {
    if (nodessin == -1 || nodessin == 80 || nodessin == 90 || nodessin == 100 || nodessin == 110) return 0;
    int n = 0;
    for (const PrixRow& r : rows) {
        if (r.nodessin != nodessin) continue;
        ++n;
        PriceLine l;
        l.code = r.codeId;
        const int described = t.heaterRules ? t.describedRows : 3;
        // Rows past the described ones take no description but keep their label: no article
        // without a designation.
        auto describedText = [&](int k) { return k <= described ? t.description[size_t(k - 1)] : QString(); };
        bool marked = false;
        std::optional<QString> marker;
        for (const LineMarker& m : t.markers) {
            if (!r.libelle.contains(m.contains)) continue;
            marked = true;
            if (m.text) marker = m.text;
        }
        // The heater markers of a label are for these rules, not for the customer.
        if (marked) {
            if (marker) l.text = MarkedLine(r.libelle, *marker);
        } else if (!t.markers.empty()) {
            l.text = MarkedLine(r.libelle, describedText(n));
        } else if (t.heaterRules && r.libelle.contains(t.electricMarker))
            l.text = MarkedLine(r.libelle, t.postHeatingCaption + u'(' + t.electricItem + u')');
        else if (t.heaterRules && r.libelle.contains(QLatin1String("IBA")))
            l.text = MarkedLine(r.libelle, t.postHeatingCaption + u'(' + t.hotWaterItem + u')');
        else
            l.text = MarkedLine(r.libelle, describedText(n));
        l.price = LinePrice(r.prix, s);
        l.currency = s.devise;
        l.delai = r.delaiMin;
        l.monte = r.monte;
        grid.lines << l;
    }
    return n;
}

double drawingWeight(const QVector<PrixRow>& rows, int nodessin) {
    double w = 0;
    for (const PrixRow& r : rows)
        if (r.nodessin == nodessin && r.poids) w += *r.poids;
    return w;
}

PriceSettings priceSettings(const TDM1& dm) {
    PriceSettings s;
    s.devise = dm.S.Devise;
    s.taux = dm.S.Taux;
    s.coeff = dm.S.Coeff;
    s.coeffNet = dm.S.CoeffNet;
    s.markup = dm.S.Markup;
    s.decimales = dm.S.Decimales;
    return s;
}

void setCatalogueOptionFilter(db::Table& t, const CatalogueProfile& p, const QString& model) {
    t.setFilter(QStringLiteral("(%1 is not null) and (%1<>'') and ((Taille=:taille) or (Taille=''))").arg(p.productKey));
    t.setFilterParams({{QStringLiteral("taille"), p.sizeCode(model)}});
    t.setFiltered(true);
}

void CalculAccessoires(TDM1& dm) {
    auto& chosen = AccessoiresListe(dm.S);
    // Labels from the program's option rows of the size by id; an id that is not there keeps
    // its own label.
    const bool plain = dm.S.BrandIcon.toUpper() == QLatin1String("ZOLVAK.ICO");
    auto& t = *dm.TblListeOPTIONS1;
    t.close();
    const QString oldFilter = t.filter();
    const db::Params oldParams = t.filterParams();
    const bool oldFiltered = t.filtered();
    if (dm.Catalogue) setCatalogueOptionFilter(t, CatalogueData::of(dm).profile(), dm.S.ModeleHR);
    t.setIndexName(QStringLiteral("ID"));
    auto restore = [&] {
        t.close();
        t.setFilter(oldFilter);
        t.setFilterParams(oldParams);
        t.setFiltered(oldFiltered);
        t.setIndexName(QStringLiteral("CODE"));
    };
    try {
        t.open();
        for (MyAccessories& a : chosen) {
            if (a.id.isEmpty() || !t.findKey({a.id})) continue;
            const QString text = t.asString(QStringLiteral("LANGUE"));
            a.libelle = plain ? text : t.asString(QStringLiteral("CODE")) + u' ' + text;
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
    const int n = int(chosen.size());
    auto& priced = AccessoiresChoisis(dm.S);
    auto& base = AccessoiresBase(dm.S);
    auto& option = AccessoiresOption(dm.S);
    for (auto* l : {&priced, &base, &option}) l->fill(MyAccessories{}, n);
    int k = 0, b = 0, o = 0;
    for (const MyAccessories& a : chosen) {
        if (a.quantite.isEmpty()) continue;
        MyAccessories p = a;
        // A quantity or a price that does not read as a number gives the total "0".
        double q = 0, pr = 0;
        const bool read = tryStrToFloat(a.quantite, q) && tryStrToFloat(a.prix, pr);
        const double total = q * pr;
        p.total = read && std::isfinite(total) ? floatToStrPrice(total, 8, dm.S.Decimales) : QStringLiteral("0");
        priced[k++] = p;
        if (p.base) base[b++] = p;
        else option[o++] = p;
    }
}

double quotationTotal(const PriceGrid& detail, const QVector<MyAccessories>& base) {
    double total = detail.total;
    for (const MyAccessories& a : base)
        if (!a.total.isEmpty()) total += strToFloatDef(a.total, 0);
    return total;
}

} // namespace kv
