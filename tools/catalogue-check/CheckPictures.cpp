// Pictures: every picture that a program's sources or data name, as its picture loader and
// its documents resolve them, present in its Drawings folder; no logo or graph of another range.

#include "CatalogueCheck.h"

#include <LauncherProducts.h>
#include <ParioDvProfile.h>
#include <ParioRules.h>
#include <ParioZones.h>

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

// The pictures a plate-exchanger program composes from its unit rows: for every model, the
// plan of the first price line of each unit drawing with zones (the configuration form's
// price grid lists it first; the plan button and the documents show it), the plan of its fan
// (HR VENTILO, the fan form's plan button), and PARIO DV's start-form picture of the model and
// side views of the connection zones.
void plateUnitNames(const CheckedProgram& p, const CatalogueDb& db, std::vector<Named>& out)
{
    if (!db.hasColumn(QStringLiteral("HR"), QStringLiteral("VENTILO")) ||
        !db.hasColumn(QStringLiteral("dessins"), QStringLiteral("TYPEHR")) ||
        !db.hasColumn(QStringLiteral("prix"), QStringLiteral("TYPEHR")))
        return;
    const DbRows models = db.select(QStringLiteral("SELECT MODELE, VENTILO FROM ") + ident(db.table(QStringLiteral("HR"))) +
                                    QStringLiteral(" ORDER BY rowid"));
    for (size_t i = 0; i < models.size(); ++i) {
        const QString m = models.text(i, QStringLiteral("MODELE")).trimmed();
        const QString fan = models.text(i, QStringLiteral("VENTILO")).trimmed();
        if (!fan.isEmpty())
            out.push_back({fan + QStringLiteral(".wmf"), QStringLiteral("the fan form's plan (HR VENTILO)")});
        const DbRows drawings = db.select(
            QStringLiteral("SELECT DISTINCT NODESSIN FROM ") + ident(db.table(QStringLiteral("dessins"))) +
                QStringLiteral(" WHERE TYPEHR=? AND ZONE>0 ORDER BY NODESSIN"),
            {m});
        for (size_t d = 0; d < drawings.size(); ++d) {
            const DbRows first = db.select(QStringLiteral("SELECT CODEID FROM ") + ident(db.table(QStringLiteral("prix"))) +
                                               QStringLiteral(" WHERE TYPEHR=? AND NODESSIN=? ORDER BY rowid LIMIT 1"),
                                           {m, drawings.value(d, QStringLiteral("NODESSIN"))});
            const QString code = first.size() ? first.text(0, QStringLiteral("CODEID")).trimmed() : QString();
            if (!code.isEmpty())
                out.push_back({code + QStringLiteral(".wmf"), QStringLiteral("the plan of each unit's first price line")});
        }
        if (p.key == QLatin1String("PARIODV")) {
            static const ProgramProfile pario = parioDvProfile();
            const QString start = pario.unitPicture ? pario.unitPicture(m) : QString();
            out.push_back({start.isEmpty() ? pario.unitPictureFallback : start,
                           QStringLiteral("the start form's unit picture of each model")});
            for (const int zone : {1, 2, 8, 9, 10}) {
                QString side = pario::SideViewName(m, zone);
                if (!side.startsWith(QLatin1String("Drawings/")))
                    continue; // no side view for this zone ("Inconnu": the T models' zone 8)
                out.push_back({side.mid(9), QStringLiteral("the side views of the connection zones")});
            }
        }
    }
}

// A folder of data/Drawings/ that holds one program's own pictures.
bool isProgramFolder(const QString& top)
{
    for (const CheckedProgram& q : suitePrograms())
        if (q.sourceDir.section(u'/', -1) == top)
            return true;
    return false;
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
        if (p.testRoom)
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
        plateUnitNames(p, db, named);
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
        QSet<QString> done, shown;
        for (const Named& n : named) {
            if (done.contains(n.name))
                continue;
            done.insert(n.name);
            const QString file = resolveDocument(f, n.name);
            if (file.isEmpty())
                missing[n.where] << n.name;
            shown.insert(file);
        }
        for (auto it = missing.begin(); it != missing.end(); ++it)
            r.add(p.key, Kind::Picture, QStringLiteral("%1 names %2 missing: %3").arg(it.key()).arg(it.value().size()).arg(it.value().join(QStringLiteral(", "))));

        // A shared picture (data/Drawings/ outside the programs' own folders) staged for a
        // program that never shows it: another range's start picture, the launcher's tiles.
        QStringList notShown;
        for (const QString& file : f.files)
            if (!shown.contains(file) && QFile::exists(c.sourceRoot() + QStringLiteral("/data/Drawings/") + file) &&
                !isProgramFolder(file.section(u'/', 0, 0)))
                notShown << file;
        if (!notShown.isEmpty()) {
            notShown.sort();
            r.add(p.key, Kind::Picture, QStringLiteral("its Drawings hold shared pictures it never shows (%1): %2")
                                            .arg(notShown.size()).arg(notShown.join(QStringLiteral(", "))));
        }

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
