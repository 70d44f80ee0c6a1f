/*
 * Reads catalogue data into plain rows: a component row through a parameter query, the price list
 * through a table in index order, and a drawing name through a filter. The functions keep no state
 * of their own; they work on the query or table passed in, so its parameters, filter and open
 * state are what callers share. Displayed texts go through the optional text function, other
 * columns are taken as stored.
 */
#include "CatalogueRows.h"

#include <KvNumber.h>

namespace kv {

SingRow ReadSingRow(db::Query& q, const QString& modele, const QString& sing, const CatalogueTextOf& text)
{
    SingRow row;
    // The query may still be open from an earlier read; it is closed before the parameters change
    // so that open() runs with the new ones.
    q.close();
    q.setParam(QStringLiteral("modele"), modele);
    q.setParam(QStringLiteral("obstacle"), sing);
    try {
        q.open();
        // Without a row the fields stay empty and found is false, which EvaluateComponent turns
        // into a failure.
        row.found = !q.eof();
        if (row.found) {
            auto num = [&](const char* f) -> std::optional<double> {
                const QVariant v = q.value(QString::fromLatin1(f));
                // NULL and blank text both count as an empty column, which is kept apart from a
                // stored 0.
                if (v.isNull() || v.toString().trimmed().isEmpty())
                    return std::nullopt;
                bool ok = false;
                const double d = v.toDouble(&ok);
                if (ok)
                    return d;
                double k = 0;
                // A column holding text that QVariant cannot convert gets a second try with the
                // program's own number parser; if that fails too, it counts as empty.
                if (tryStrToFloat(v.toString(), k))
                    return k;
                return std::nullopt;
            };
            auto whole = [&](const char* f) -> std::optional<int> {
                const auto d = num(f);
                if (!d)
                    return std::nullopt;
                // The cast drops the fraction, so 12.9 becomes 12.
                return int(*d);
            };
            row.a = num("a");
            row.b = num("b");
            row.c = num("c");
            row.d = num("d");
            row.kw = num("kw");
            row.H = whole("H");
            row.L = whole("L");
            row.P = whole("P");
            row.qty = whole("qty");
            row.dia = whole("dia");
            auto shown = [&](const char* f) {
                const QString t = q.asString(QString::fromLatin1(f));
                return text ? text(t) : t;
            };
            row.txt1 = shown("txt1");
            row.txt2 = shown("txt2");
            row.txt3 = shown("txt3");
            row.dim_ext = q.asString(QStringLiteral("dim_ext"));
            const char* cotes[] = {"COTEA", "COTEB", "COTEC", "COTED", "COTEE", "COTEF", "COTEG", "COTEH"};
            for (int i = 0; i < 8; ++i)
                row.cote[size_t(i)] = q.asString(QString::fromLatin1(cotes[i]));
        }
    } catch (...) {
        q.close(); // the query is open only inside the read
        throw;
    }
    q.close();
    return row;
}

QVector<PrixRow> ReadPrixRows(db::Table& t, const CatalogueTextOf& text)
{
    QVector<PrixRow> rows;
    // Remembered so that a table the caller had open stays open, while one opened here is closed
    // after the loop.
    const bool wasActive = t.active();
    // Filter and range are lifted before the loop, since either would hide rows from the price
    // list.
    t.setFiltered(false);
    t.cancelRange();
    t.setIndexName(QStringLiteral("NODESSIN"));
    if (!wasActive)
        t.open();
    for (t.first(); !t.eof(); t.next()) {
        PrixRow r;
        r.typeHR = t.asString(QStringLiteral("TYPEHR"));
        r.nodessin = t.value(QStringLiteral("NODESSIN")).toInt();
        r.codeId = t.asString(QStringLiteral("CODEID"));
        r.libelle = text ? text(t.asString(QStringLiteral("LIBELLE"))) : t.asString(QStringLiteral("LIBELLE"));
        r.prix = t.value(QStringLiteral("PRIX")).toDouble();
        r.delaiMin = t.asString(QStringLiteral("DELAImin"));
        r.monte = t.asString(QStringLiteral("MONTE"));
        const QVariant w = t.value(QStringLiteral("POIDS"));
        bool ok = false;
        const double wd = w.toDouble(&ok);
        // A weight that is NULL or no number leaves poids at its default; poidsText carries the
        // column's text in either case.
        if (!w.isNull() && ok)
            r.poids = wd;
        r.poidsText = w.toString();
        rows.push_back(r);
    }
    if (!wasActive)
        t.close();
    return rows;
}

QString ReadDessin(db::Table& t, const QString& modele, int nodessin, int zone)
{
    QString name;
    try {
        // quotedStr turns the model into a text literal, while the two numbers go in bare.
        t.setFilter(QStringLiteral("TYPEHR=%1 and NODESSIN=%2 and ZONE=%3").arg(db::quotedStr(modele)).arg(nodessin).arg(zone));
        t.setFiltered(true);
        t.open();
        // If several rows match, the name comes from the one the table stands on after opening.
        if (!t.isEmpty())
            name = t.asString(QStringLiteral("DESSIN"));
    } catch (...) {
        // The same clean-up as on the normal way out, so that a failed read does not leave the
        // filter on the shared table for its next user.
        t.setFiltered(false);
        t.setFilter(QString());
        t.close();
        throw;
    }
    t.setFiltered(false);
    t.setFilter(QString());
    t.close();
    return name;
}

} // namespace kv
