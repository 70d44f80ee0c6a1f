// Pictures: every picture that a program's sources or data name, as its picture loader and
// its documents resolve them, present in its Drawings folder; no logo or graph of another range.

#include "CatalogueCheck.h"

#include <LauncherProducts.h>

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

namespace kv::check {

namespace {

// Names the sources hand to the picture loader or the documents. Names that the sources
// write rather than read are not pictures of the catalogue.
const QSet<QString> kWrittenNames{QStringLiteral("Test.bmp")};

// The documents look in Drawings/ and then in Drawings/docs/.
QString resolveDocument(const PictureFolder& f, const QString& name)
{
    QString r = f.resolve(name);
    if (r.isEmpty() && !name.contains(u'/'))
        r = f.resolve(QStringLiteral("docs/") + name);
    return r;
}

struct Named {
    QString name;  // relative to Drawings/
    QString where; // what names it
};

// The functions a program's own sources override ("name() const override").
QSet<QString> overridden(const Catalogue& c, const CheckedProgram& p)
{
    static const QRegularExpression o(QStringLiteral("\\b(\\w+)\\(\\)\\s*const\\s+override"));
    QSet<QString> out;
    for (const SourceFile* f : c.sources(p, false)) {
        auto it = o.globalMatch(f->text);
        while (it.hasNext())
            out.insert(it.next().captured(1));
    }
    return out;
}

void literalNames(const Catalogue& c, const CheckedProgram& p, std::vector<Named>& out)
{
    static const QRegularExpression lit(QStringLiteral("\"((?:Drawings/)?[A-Za-z0-9_][A-Za-z0-9_ ./-]*\\.(?:wmf|bmp|png|svg|jpg))\""));
    // A framework default that the program replaces: virtual QString name() const { return "x"; }.
    static const QRegularExpression byDefault(
        QStringLiteral("virtual\\s+QString\\s+(\\w+)\\(\\)\\s*const\\s*\\{\\s*return\\s+QStringLiteral\\(\"([^\"]*)\"\\)"));
    const QSet<QString> own = overridden(c, p);
    QSet<QString> replaced;
    for (const SourceFile* f : c.sources(p)) {
        auto d = byDefault.globalMatch(f->text);
        while (d.hasNext()) {
            const auto m = d.next();
            if (own.contains(m.captured(1)))
                replaced.insert(m.captured(2));
        }
    }
    QSet<QString> seen;
    for (const SourceFile* f : c.sources(p)) {
        auto it = lit.globalMatch(f->text);
        while (it.hasNext()) {
            QString n = it.next().captured(1);
            if (replaced.contains(n))
                continue;
            if (kWrittenNames.contains(n))
                continue;
            if (n.startsWith(QLatin1String("Drawings/")))
                n = n.mid(9);
            else if (n.contains(u'/') && !n.startsWith(QLatin1String("menu/")) && !n.startsWith(QLatin1String("docs/")))
                continue; // a path of another folder
            if (seen.contains(n))
                continue;
            seen.insert(n);
            out.push_back({n, f->path});
        }
    }
}

QStringList columnValues(const CatalogueDb& db, const QString& table, const QString& column, const QString& where = {})
{
    QStringList out;
    if (!db.hasColumn(table, column))
        return out;
    const DbRows r = db.select(QStringLiteral("SELECT DISTINCT ") + ident(column) + QStringLiteral(" AS v FROM ") +
                               ident(db.table(table)) + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
    for (size_t i = 0; i < r.size(); ++i) {
        const QString v = r.text(i, QStringLiteral("v")).trimmed();
        if (!v.isEmpty())
            out << v;
    }
    return out;
}

// The text a logo drawing shows.
QString svgText(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression t(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    QStringList parts;
    auto it = t.globalMatch(QString::fromUtf8(f.readAll()));
    while (it.hasNext())
        parts << it.next().captured(1);
    return parts.join(u' ');
}

QByteArray digest(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

// The range names of the launcher's tiles, longest first ("VENTRA HS GT" before "VENTRA HS").
QStringList rangeNames()
{
    QStringList out;
    for (const auto& p : kv::launcher::products())
        out << QString::fromLatin1(p.caption);
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return out;
}


// The ranges a text names, each once, the longer name taking its words.
QStringList rangesNamed(QString text)
{
    QStringList out;
    for (const QString& r : rangeNames()) {
        const QRegularExpression w(QStringLiteral("\\b") + QRegularExpression::escape(r) + QStringLiteral("\\b"));
        if (text.contains(w)) {
            out << r;
            text.replace(w, QStringLiteral(" "));
        }
    }
    return out;
}

} // namespace

void checkPictures(const Catalogue& c, Report& r)
{
    // Program pictures whose content belongs to one range: logos and Ecodesign graphs.
    QHash<QByteArray, QStringList> owners; // digest -> "KEY/file"
    for (const CheckedProgram& p : c.programs()) {
        const PictureFolder& f = c.pictures(p);
        if (f.files.isEmpty())
            continue;
        std::vector<Named> named;
        literalNames(c, p, named);
        const CatalogueDb& db = c.product(p);
        for (const QString& d : columnValues(db, QStringLiteral("dessins"), QStringLiteral("DESSIN")))
            named.push_back({d + QStringLiteral(".wmf"), QStringLiteral("dessins.DESSIN")});
        if (p.productColumn.size())
            for (const QString& room : columnValues(c.shared(), QStringLiteral("RoomConfig"), QStringLiteral("ROOM")))
                named.push_back({room + QStringLiteral(".wmf"), QStringLiteral("RoomConfig.ROOM")});
        // The fan-unit sheet's plan pages: the unit's article and its second drawing (KORDA's
        // sheets print the plan of the casing configuration instead).
        for (const QString& t : {QStringLiteral("kev")}) {
            for (const QString& code : columnValues(db, t, QStringLiteral("CODEID"), QStringLiteral("TYPE<>'AC'")))
                named.push_back({code + QStringLiteral(".wmf"), t + QStringLiteral(".CODEID")});
            for (const QString& code : columnValues(db, t, QStringLiteral("EB"), QStringLiteral("TYPE<>'AC'")))
                named.push_back({code + QStringLiteral(".wmf"), t + QStringLiteral(".EB")});
        }
        if (p.key == QLatin1String("RMTKPV"))
            for (const QString& t : {QStringLiteral("Fan_ecm"), QStringLiteral("Fan_ac")})
                for (const QString& code : columnValues(c.shared(), t, QStringLiteral("CODEID")))
                    named.push_back({code + QStringLiteral(".wmf"), t + QStringLiteral(".CODEID")});
        if (p.key == QLatin1String("KOIL"))
            for (const QString& code : columnValues(c.shared(), QStringLiteral("batterie"), QStringLiteral("CODEID"),
                                                    QStringLiteral("KOIL_TYPE<>''")))
                named.push_back({code + QStringLiteral(".wmf"), QStringLiteral("batterie.CODEID")});
        if (p.productColumn.isEmpty())
            for (const auto& prod : kv::launcher::products())
                named.push_back({QStringLiteral("tiles/") + QString::fromLatin1(prod.key) + QStringLiteral(".svg"),
                                 QStringLiteral("the launcher's tiles")});

        QMap<QString, QStringList> missing; // where -> names
        QSet<QString> done;
        for (const Named& n : named) {
            if (done.contains(n.name))
                continue;
            done.insert(n.name);
            if (resolveDocument(f, n.name).isEmpty())
                missing[n.where] << n.name;
        }
        for (auto it = missing.begin(); it != missing.end(); ++it)
            r.add(p.key, Kind::Picture, QStringLiteral("%1 names %2 missing: %3").arg(it.key()).arg(it.value().size()).arg(it.value().join(QStringLiteral(", "))));

        // A logo that names another range and not this one.
        const QString own = rangeOf(p.key);
        for (const QString& file : f.files) {
            const QString base = file.section(u'/', -1);
            if (!base.startsWith(QLatin1String("logo"), Qt::CaseInsensitive) || !base.endsWith(QLatin1String(".svg")))
                continue;
            const QStringList ranges = rangesNamed(svgText(f.filePath(file)));
            if (!ranges.isEmpty() && !own.isEmpty() && !ranges.contains(own))
                r.add(p.key, Kind::Picture, QStringLiteral("%1 reads \"%2\", the logo of %3").arg(file, svgText(f.filePath(file)), ranges.join(QStringLiteral(", "))));
        }
        // Graphs and print logos of the program's own folder (not the shared ones).
        const QString ownFolder = c.sourceRoot() + QStringLiteral("/data/Drawings/") + p.sourceDir.section(u'/', -1);
        for (const QString& file : f.files) {
            if (file.contains(u'/'))
                continue;
            if (!file.startsWith(QLatin1String("EcodesignArea")) && !file.startsWith(QLatin1String("logoPrint")))
                continue;
            if (!QFile::exists(ownFolder + u'/' + file))
                continue;
            owners[digest(f.filePath(file))] << p.key + u'/' + file;
        }
    }
    for (auto it = owners.begin(); it != owners.end(); ++it) {
        QStringList keys;
        for (const QString& o : it.value())
            if (!keys.contains(o.section(u'/', 0, 0)))
                keys << o.section(u'/', 0, 0);
        if (keys.size() < 2)
            continue;
        for (const QString& o : it.value())
            r.add(o.section(u'/', 0, 0), Kind::Picture,
                  QStringLiteral("%1 is the same picture as %2").arg(o.section(u'/', 1), [&] {
                      QStringList others;
                      for (const QString& x : it.value())
                          if (x.section(u'/', 0, 0) != o.section(u'/', 0, 0))
                              others << x;
                      return others.join(QStringLiteral(", "));
                  }()));
    }
}

} // namespace kv::check
