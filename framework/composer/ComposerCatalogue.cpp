#include "ComposerCatalogue.h"

#include <KvNumber.h>
#include <Src_DM1.h>

#include <algorithm>

namespace kv {

const DessinRow* ComposerCatalogue::find(const QString& model, const QString& dessin) const {
    for (const DessinRow& r : rows)
        if (r.dessin.compare(dessin, Qt::CaseInsensitive) == 0 && r.model.compare(model, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

const DessinRow* ComposerCatalogue::anyModel(const QString& dessin) const {
    for (const DessinRow& r : rows)
        if (r.dessin.compare(dessin, Qt::CaseInsensitive) == 0) return &r;
    return nullptr;
}

std::vector<const DessinRow*> ComposerCatalogue::group(const QString& model, int type) const {
    std::vector<const DessinRow*> out;
    for (const DessinRow& r : rows)
        if (r.type == type && r.model.compare(model, Qt::CaseInsensitive) == 0) out.push_back(&r);
    std::stable_sort(out.begin(), out.end(), [](const DessinRow* a, const DessinRow* b) { return a->tri < b->tri; });
    return out;
}

const PrixArticle* ComposerCatalogue::article(const QString& code) const {
    auto it = prix.find(code.toUpper());
    return it == prix.end() ? nullptr : &it->second;
}

ComposerCatalogue ReadComposerCatalogue(TDM1& dm, const QString& database, const QString& column) {
    ComposerCatalogue c;
    db::Query q(dm.KalvorGroupSession, database);
    q.setSql(QStringLiteral("SELECT * FROM \"dessins\" ORDER BY \"DESSIN\", rowid"));
    q.open();
    const db::Rows& d = q.rows();
    auto i = [&](size_t r, const char* f) { return strToIntDef(d.value(r, QString::fromLatin1(f)).toString(), 0); };
    auto s = [&](size_t r, const char* f) { return d.value(r, QString::fromLatin1(f)).toString(); };
    for (size_t r = 0; r < d.rows.size(); ++r) {
        DessinRow row;
        row.model = d.value(r, column).toString();
        row.type = i(r, "TYPE");
        row.tri = i(r, "TRI");
        row.conseil = s(r, "CONSEIL");
        row.dessin = s(r, "DESSIN");
        row.hauteur = i(r, "HAUTEUR");
        row.largeur = i(r, "LARGEUR");
        row.balargeur = i(r, "BALARGEUR");
        row.cid1 = s(r, "CID1");
        row.cid2 = s(r, "CID2");
        row.cid3 = s(r, "CID3");
        row.h30 = i(r, "H30");
        row.l30 = i(r, "L30");
        row.p30 = i(r, "P30");
        row.h50 = i(r, "H50");
        row.l50 = i(r, "L50");
        row.p50 = i(r, "P50");
        c.rows.push_back(row);
    }
    q.close();
    q.setSql(QStringLiteral("SELECT * FROM \"Prix\" ORDER BY \"CODEID\", rowid"));
    q.open();
    const db::Rows& p = q.rows();
    for (size_t r = 0; r < p.rows.size(); ++r) {
        auto f = [&](const char* n) { return p.value(r, QString::fromLatin1(n)).toString(); };
        PrixArticle a{f("CODEID"), f("SING"), f("LIBELLE"), f("PRIX"), f("COEFPRIXPE"), f("DETAIL"),
                      f("POIDS"), f("COEFPDSPE"), f("DELAImin"), f("Monte")};
        c.prix.emplace(a.codeid.toUpper(), a); // the first row of a code in index order
    }
    return c;
}

} // namespace kv
