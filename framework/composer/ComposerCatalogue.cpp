#include "ComposerCatalogue.h"
#include "ComposerPressure.h"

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
        row.conseil = dm.CatalogueText(s(r, "CONSEIL"));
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
        // The labels in the user's language; the module codes they hold stay as they are.
        PrixArticle a{f("CODEID"), f("SING"), dm.CatalogueText(f("LIBELLE")), f("PRIX"), f("COEFPRIXPE"),
                      dm.CatalogueText(f("DETAIL")), f("POIDS"), f("COEFPDSPE"), f("DELAImin"), f("Monte")};
        c.prix.emplace(a.codeid.toUpper(), a); // the first row of a code in index order
    }
    return c;
}

namespace composer {

SingLookup SingularityLookup(TDM1& dm, const QString& pgm) {
    return [&dm, pgm](SingQuery which, const QString& first, const QString& code) -> std::optional<SingRow> {
        db::Query q(dm.KalvorGroupSession, TDM1::SharedDatabase);
        const QString key = which == SingQuery::Filtre ? QStringLiteral("groupe")
                            : which == SingQuery::Sing ? QStringLiteral("idsing")
                                                       : QStringLiteral("idgroupe");
        q.setSql(QStringLiteral("SELECT * FROM \"singularites\" WHERE (PGM = :pgm) AND (%1 = :id) AND (sing = :obstacle)").arg(key));
        q.setParam(QStringLiteral("pgm"), pgm);
        q.setParam(QStringLiteral("id"), first);
        q.setParam(QStringLiteral("obstacle"), code);
        q.open();
        if (q.eof()) return std::nullopt;
        SingRow r;
        auto f = [&](const char* n) { return float(q.value(QString::fromLatin1(n)).toDouble()); };
        auto i = [&](const char* n) { return q.value(QString::fromLatin1(n)).toInt(); };
        r.a = f("a");
        r.b = f("b");
        r.c = f("c");
        r.h = i("H");
        r.l = i("L");
        r.p = i("P");
        r.qty = i("qty");
        r.dimExt = q.asString(QStringLiteral("dim_ext"));
        r.kw = f("kw");
        r.kwText = q.value(QStringLiteral("kw")).isNull() ? QString() : floatToStr(q.value(QStringLiteral("kw")).toDouble());
        r.txt1 = q.asString(QStringLiteral("txt1"));
        r.txt2 = q.asString(QStringLiteral("txt2"));
        r.idsing = q.asString(QStringLiteral("IDSING"));
        return r;
    };
}

} // namespace composer

} // namespace kv
