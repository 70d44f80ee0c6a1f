// The run tree and the sources as the checks see them, the program table and the report.

#include "CatalogueCheck.h"

#include <LauncherProducts.h>
#include <VentraKmProfile.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace kv::check {

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a Kind is added. The empty name at the end is reached just by a value outside the enumeration.
// Report::format prints the name as a heading above the lines of that kind.
QString kindName(Kind k)
{
    switch (k) {
    case Kind::Text: return QStringLiteral("texts");
    case Kind::Picture: return QStringLiteral("pictures");
    case Kind::Id: return QStringLiteral("IDs");
    case Kind::Article: return QStringLiteral("articles");
    case Kind::Certificate: return QStringLiteral("certificates");
    case Kind::Preset: return QStringLiteral("presets");
    case Kind::Pressure: return QStringLiteral("pressure drops");
    case Kind::Fan: return QStringLiteral("fans");
    case Kind::Price: return QStringLiteral("prices");
    case Kind::Column: return QStringLiteral("columns");
    case Kind::Option: return QStringLiteral("options");
    case Kind::Drawing: return QStringLiteral("drawings");
    case Kind::Plan: return QStringLiteral("plans");
    case Kind::Supply: return QStringLiteral("supplies");
    }
    return {};
}

// Report::format walks this list, so a kind left out of it would still be stored and make
// Report::empty() false, yet its lines would not be printed. The list is built on the first call,
// and the reference stays good for the rest of the run.
const std::vector<Kind>& allKinds()
{
    static const std::vector<Kind> k{Kind::Text,     Kind::Picture, Kind::Id,  Kind::Article, Kind::Certificate,
                                     Kind::Preset,   Kind::Pressure, Kind::Fan, Kind::Price,   Kind::Column,
                                     Kind::Option,   Kind::Drawing, Kind::Plan, Kind::Supply};
    return k;
}

namespace {
// Framework folders by family of programs (what their libraries are built from).
const QStringList kCommon{QStringLiteral("core"), QStringLiteral("menu"), QStringLiteral("forms"),
                          QStringLiteral("language"), QStringLiteral("quotation"), QStringLiteral("settingsforms"),
                          QStringLiteral("documents"), QStringLiteral("crm")};
// Puts the common folders first and the family's own after them, working on a copy so that kCommon
// stays as it is for the next family.
QStringList with(QStringList more)
{
    QStringList out = kCommon;
    out += more;
    return out;
}
} // namespace

// The table is built once, on the first call: the launcher, then the launcher's products in their
// own order, which Report::format reuses for its groups. The database field stays empty here; the
// Catalogue constructor fills it in its own copy from what the run tree holds.
const std::vector<CheckedProgram>& suitePrograms()
{
    static const std::vector<CheckedProgram> all = [] {
        // A family list is shared by the rows below that name it, so adding a folder here widens
        // what Catalogue::sources() returns for all of those programs.
        const QStringList fanUnit = with({QStringLiteral("fanunit"), QStringLiteral("fan"), QStringLiteral("spline"),
                                          QStringLiteral("ecodesign"), QStringLiteral("plan")});
        const QStringList plate = with({QStringLiteral("plateunit"), QStringLiteral("fan"), QStringLiteral("fanform"),
                                        QStringLiteral("detailforms"), QStringLiteral("coilform"),
                                        QStringLiteral("ecodesign"), QStringLiteral("plan"), QStringLiteral("testroom"),
                                        QStringLiteral("optionsform"), QStringLiteral("spline"), QStringLiteral("drawing")});
        const QStringList catalogue = with({QStringLiteral("catalogue"), QStringLiteral("ecodesign"),
                                            QStringLiteral("fan"), QStringLiteral("optionsform"), QStringLiteral("plan")});
        const QStringList composer = with({QStringLiteral("composer"), QStringLiteral("coilform"),
                                           QStringLiteral("fanform"), QStringLiteral("fan"), QStringLiteral("detailforms"),
                                           QStringLiteral("ecodesign"), QStringLiteral("plan")});
        // key -> framework folders, languages offered (catalogue editions: the reference
        // languages 1 to 4), singularity program, option labels by ID alone.
        struct Extra {
            const char* key;
            QStringList framework;
            int last;
            const char* pgm;
            bool labelsByIdAlone;
        };
        // Joined to the launcher's products by key. A product without a row keeps the defaults: no
        // framework folders, no upper language bound and no singularity program. A row whose key
        // matches no product has no effect. A last language of 0 means no upper bound, so KOIL
        // offers whatever has a text table while VENTRAHS stops at 4.
        const Extra extras[] = {
            {"KOIL", with({QStringLiteral("coilform")}), 0, "", false},
            {"TESSELUNITDV", plate, 0, "PARIODV", false},
            {"KORDA", fanUnit, 0, "", false},
            {"KEV", fanUnit, 0, "", false},
            {"RMTKPV", fanUnit, 0, "", false},
            {"VENTRAHS", catalogue, 4, "VENTRAHS", false},
            {"VENTRAHSGT", plate, 0, "VENTRAHSGT", false},
            {"VENTRAZDV", catalogue, 4, "VENTRAZDV", false},
            {"VENTRADVVARD", catalogue, 4, "VENTRADVVARD", false},
            {"VENTRAKM", catalogue, 4, "VENTRAKM", false},
            {"VENTRAKMVARD", catalogue, 4, "VENTRAKMVARD", false},
            {"VENTRAORN", with({QStringLiteral("composer"), QStringLiteral("catalogue/ModelChart."),
                                QStringLiteral("catalogue/CatalogueData.")}), 4, "", false},
            {"PARIODV", plate, 0, "PARIODV", false},
            {"ORN", composer, 0, "ORN", false},
            {"LUMERADVVARD", catalogue, 4, "LUMERADVVARD", false},
            {"LUMERAKMVARD", catalogue, 4, "LUMERAKMVARD", false},
            {"LUMERADVMODA", catalogue, 4, "LUMERADVMODA", false},
        };
        std::vector<CheckedProgram> out;
        // The launcher is not among its own products, so its entry is written by hand. Its
        // productColumn stays empty, which means every row of the shared masters.
        CheckedProgram l;
        l.key = QStringLiteral("KalvorDigitalCatalog");
        l.folder = QStringLiteral("Kalvor Digital Catalog");
        l.sourceDir = QStringLiteral("launcher");
        l.lastLanguage = 4;
        l.framework = QStringList{QStringLiteral("core"), QStringLiteral("menu")};
        l.tablesNotRead[QStringLiteral("HR")] = QStringLiteral("it has no model table of an air-handling unit");
        out.push_back(l);
        for (const auto& p : kv::launcher::products()) {
            CheckedProgram s;
            s.key = QString::fromLatin1(p.key);
            // The first part of the path is the folder in the run tree and the rest is the folder
            // in the sources: "VENTRA KM Catalog/VENTRAKMcata" gives "VENTRA KM Catalog" and
            // "programs/VENTRAKMcata".
            const QString path = QString::fromLatin1(p.programPath);
            s.folder = path.section(u'/', 0, 0);
            s.sourceDir = QStringLiteral("programs/") + path.section(u'/', 1);
            s.productColumn = s.key;
            for (const Extra& e : extras) {
                if (s.key != QLatin1String(e.key))
                    continue;
                s.framework = e.framework;
                s.lastLanguage = e.last;
                s.singularityPgm = QString::fromLatin1(e.pgm);
                s.optionLabelsByIdAlone = e.labelsByIdAlone;
            }
            // The exchangers of the catalogue ranges, as their plans draw them.
            for (const char* k : {"VENTRAKM", "VENTRAKMVARD", "LUMERAKMVARD"})
                if (s.key == QLatin1String(k))
                    s.exchanger = QStringLiteral("rotary");
            // A program in neither this list nor the one above keeps an empty exchanger, which
            // stands for plans without an exchanger symbol.
            for (const char* k : {"VENTRAHS", "VENTRAZDV", "VENTRADVVARD", "LUMERADVMODA", "LUMERADVVARD"})
                if (s.key == QLatin1String(k))
                    s.exchanger = QStringLiteral("plate");
            // The form's sizes and first fan type are taken from the program's own profile, so the
            // two cannot drift apart. For the other programs rotaryModels stays empty, which says
            // that they have no such form.
            if (s.key == QLatin1String("VENTRAKM")) { // the range of the rotary-wheel form
                const kv::CatalogueProfile cp = ventrakm::ventraKmCatalogue();
                s.rotaryModels = cp.models;
                s.firstFanType = cp.firstFanType;
            }
            // The fan forms of the fan units, the plate units and the composer open the test room;
            // TESSEL UNIT DV's fan form keeps its test-room button hidden.
            for (const char* f : {"testroom", "fanunit", "fanform"})
                s.testRoom = s.testRoom || s.framework.contains(QLatin1String(f));
            // Must come after the loop above: this program uses the plate-unit folders, among them
            // "testroom" and "fanform", so the loop has just set testRoom to true.
            if (s.key == QLatin1String("TESSELUNITDV")) {
                s.testRoom = false;
                s.certificateKey = QStringLiteral("TYPEHR"); // the version name
            }
            // RMTKPV prints its own sheets; KORDA's sheets print the plan of the casing
            // configuration, not the fan-unit sheet's plan pages (whose AC plan is KEV's).
            if (s.key == QLatin1String("RMTKPV"))
                s.unusedSources << QStringLiteral("framework/fanunit/docs/");
            // Entries of unusedSources are compared as path prefixes. The folder given for RMTKPV
            // drops everything below it, while this full file name drops one header and leaves
            // KORDA the rest of the fan-unit documents.
            if (s.key == QLatin1String("KORDA"))
                s.unusedSources << QStringLiteral("framework/fanunit/docs/Src_Print_ECM.h");
            // The tables of blocks and pages a program does not print.
            const QString noLot6 = QStringLiteral("it prints no Ecodesign sheet");
            const QString noPeb = QStringLiteral("it prints no energy-performance certificate");
            const QString noSupply = QStringLiteral("it prints no supply block of a unit");
            const QString noHr = QStringLiteral("it has no model table of an air-handling unit");
            for (const char* k : {"VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERADVMODA", "LUMERADVVARD",
                                  "LUMERAKMVARD", "RMTKPV"})
                if (s.key == QLatin1String(k))
                    s.tablesNotRead[QStringLiteral("CertifLOT6")] = noLot6;
            // The map's key is the table and its value the reason. A program may stand in several
            // of these lists: LUMERADVMODA gets an entry for CertifLOT6 and one for CertifPEB.
            for (const char* k : {"KEV", "KOIL", "KORDA", "ORN", "RMTKPV", "VENTRAORN", "LUMERADVMODA", "LUMERADVVARD"})
                if (s.key == QLatin1String(k))
                    s.tablesNotRead[QStringLiteral("CertifPEB")] = noPeb;
            for (const char* k : {"KEV", "KOIL", "KORDA", "ORN", "RMTKPV", "VENTRAORN"})
                if (s.key == QLatin1String(k)) {
                    s.tablesNotRead[QStringLiteral("AlimKW")] = noSupply;
                    s.tablesNotRead[QStringLiteral("HR")] = noHr;
                }
            // The catalogues that print through the unit documents, not the section documents.
            if (s.key == QLatin1String("VENTRAHS") || s.key.startsWith(QLatin1String("LUMERA")))
                s.unusedSources << QStringLiteral("framework/catalogue/CatalogueImpressions.");
            out.push_back(s);
        }
        return out;
    }();
    return all;
}

namespace {
// The source text with its comments blanked (string literals kept), so that a name in a
// comment is never taken for one the code uses.
QString withoutComments(const QString& in)
{
    QString out;
    out.reserve(in.size());
    // One pass with one state per character. Quotes are looked at in Code alone, so an apostrophe
    // in a comment opens no literal, and comment marks are looked at in Code alone, so two slashes
    // inside a string stay part of the string.
    enum { Code, Line, Block, Str, Chr } st = Code;
    for (qsizetype i = 0; i < in.size(); ++i) {
        // At the last character n is a null QChar, which matches none of the marks tested below,
        // so nothing is read past the end.
        const QChar c = in[i], n = i + 1 < in.size() ? in[i + 1] : QChar();
        switch (st) {
        case Code:
            if (c == u'/' && n == u'/') { st = Line; ++i; continue; }
            if (c == u'/' && n == u'*') { st = Block; ++i; continue; }
            if (c == u'"') st = Str;
            else if (c == u'\'') st = Chr;
            out += c;
            break;
        case Line:
            // The line break that ends the comment is kept, so the code of the next line is not
            // joined to this one.
            if (c == u'\n') { st = Code; out += c; }
            break;
        case Block:
            if (c == u'*' && n == u'/') { st = Code; ++i; out += u' '; }
            else if (c == u'\n') out += c;
            break;
        case Str:
        case Chr:
            out += c;
            // A backslash and the character after it are copied together, so the escaped quote in
            // "a\"b" does not end the literal.
            if (c == u'\\' && i + 1 < in.size()) { out += in[++i]; break; }
            if ((st == Str && c == u'"') || (st == Chr && c == u'\'')) st = Code;
            break;
        }
    }
    return out;
}
} // namespace

QString PictureFolder::resolve(const QString& name) const
{
    // Names may come with backslashes, while the file set holds relative paths with forward
    // slashes.
    QString n = name;
    n.replace(u'\\', u'/');
    const int dot = n.lastIndexOf(u'.');
    // A dot before the last slash belongs to a folder name: "a.b/c" has no extension. The
    // extension is lowered for the comparison below, but the stem keeps its letter case, since the
    // set is searched by exact case.
    const QString ext = dot > n.lastIndexOf(u'/') && dot >= 0 ? n.mid(dot + 1).toLower() : QString();
    if (ext.isEmpty() || ext == QLatin1String("wmf") || ext == QLatin1String("bmp") || ext == QLatin1String("jpg")) {
        // "Plans\Unit.BMP" arrives here as "Plans/Unit.BMP", gives the stem "Plans/Unit" and is
        // looked up as "Plans/Unit.svg", then "Plans/Unit.png".
        const QString stem = ext.isEmpty() ? n : n.left(dot);
        for (const char* e : {".svg", ".png"})
            if (files.contains(stem + QLatin1String(e)))
                return stem + QLatin1String(e);
        // A .wmf, .bmp or .jpg file that lies in the folder under the asked name does not count:
        // without an .svg or .png of that stem the picture is missing.
        return {};
    }
    // With another extension, such as .svg, the name must be there exactly as given; no other
    // extension is tried.
    return files.contains(n) ? n : QString();
}

// The program table is taken by value because the loop below writes database names into it. Checks
// should therefore take their CheckedProgram from programs(), not from suitePrograms(), whose
// entries lack those names. All reading of folders and sources happens here; the accessors then
// look things up in the maps.
Catalogue::Catalogue(const QString& runRoot, const QString& sourceRoot, std::vector<CheckedProgram> programs)
    : m_runRoot(runRoot), m_sourceRoot(sourceRoot), m_programs(std::move(programs)),
      m_shared(runRoot + QStringLiteral("/Common Files/DatasKalvorGroup.EDBCat"))
{
    for (CheckedProgram& p : m_programs) {
        // The program's own database is the file its folder holds.
        const QString datas = runRoot + u'/' + p.folder + QStringLiteral("/Datas");
        // A missing folder gives an empty list, so the program gets no database and product()
        // answers with its empty one. With several files the first by name is taken.
        const QStringList dbs = QDir(datas).entryList({QStringLiteral("*.EDBCat")}, QDir::Files);
        // A name already set in the table wins over the file found. The suffix is cut off because
        // it is added again when the database is opened: "DatasVENTRAKMcata.EDBCat" becomes
        // "DatasVENTRAKMcata".
        if (p.database.isEmpty() && !dbs.isEmpty())
            p.database = dbs.first().chopped(int(qstrlen(".EDBCat")));
        if (!p.database.isEmpty())
            m_products.emplace(p.key, CatalogueDb(datas + u'/' + p.database + QStringLiteral(".EDBCat")));
        PictureFolder f;
        f.path = runRoot + u'/' + p.folder + QStringLiteral("/Drawings");
        // Subfolders are included and files are stored relative to Drawings, such as
        // "Sub/Name.svg", the form that PictureFolder::resolve compares with. A missing folder
        // leaves an empty set.
        QDirIterator it(f.path, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            f.files.insert(QDir(f.path).relativeFilePath(it.next()));
        m_pictures.emplace(p.key, std::move(f));
    }
    // The sources: every program folder, the launcher and the framework, without tests.
    for (const QString& top : {QStringLiteral("programs"), QStringLiteral("framework"), QStringLiteral("launcher")}) {
        QDirIterator it(sourceRoot + u'/' + top, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.inl")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // The path relative to the source root is the map key. sources() matches its prefixes
            // against it, and the ordered map makes files come out sorted by path.
            const QString rel = QDir(sourceRoot).relativeFilePath(file);
            if (rel.contains(QLatin1String("/tests/")) || rel.contains(QLatin1String("/fuzz/")))
                continue;
            QFile f(file);
            // A file that cannot be opened is left out without a message; source() then returns
            // null for it.
            if (!f.open(QIODevice::ReadOnly))
                continue;
            // Comments are blanked once, at loading, so every reader of SourceFile::text sees code
            // and literals alone.
            m_sources.emplace(rel, SourceFile{rel, withoutComments(QString::fromUtf8(f.readAll()))});
        }
    }
}

// Exact match on the key, null when there is none. The pointer goes into m_programs, which does
// not change after construction, so it lives as long as the catalogue.
const CheckedProgram* Catalogue::program(const QString& key) const
{
    for (const CheckedProgram& p : m_programs)
        if (p.key == key)
            return &p;
    return nullptr;
}

// A program without a database gets one shared, default-made CatalogueDb, so callers hold a valid
// reference and need no null test.
const CatalogueDb& Catalogue::product(const CheckedProgram& p) const
{
    static const CatalogueDb none;
    const auto it = m_products.find(p.key);
    return it == m_products.end() ? none : it->second;
}

const PictureFolder& Catalogue::pictures(const CheckedProgram& p) const
{
    static const PictureFolder none;
    const auto it = m_pictures.find(p.key);
    return it == m_pictures.end() ? none : it->second;
}

std::vector<const SourceFile*> Catalogue::sources(const CheckedProgram& p, bool withFramework) const
{
    std::vector<const SourceFile*> out;
    // The closing slash keeps out a folder whose name merely begins with this one.
    QStringList prefixes{p.sourceDir + u'/'};
    if (withFramework)
        for (const QString& f : p.framework) // a folder, or "folder/Stem." for some files of it
            prefixes << QStringLiteral("framework/") + f + (f.contains(u'/') ? QString() : QStringLiteral("/"));
    // "fan" becomes "framework/fan/" and so leaves "framework/fanunit/" out, while
    // "catalogue/ModelChart." gets no slash and matches the files of that stem, whatever their
    // extension. Exclusions are tested first and win over a matching prefix, also when
    // withFramework is false.
    for (const auto& [rel, file] : m_sources) {
        bool unused = false;
        for (const QString& u : p.unusedSources)
            unused = unused || rel.startsWith(u);
        if (unused)
            continue;
        for (const QString& pre : prefixes)
            if (rel.startsWith(pre)) {
                // Stopping at the first match lists a file once even if two prefixes cover it.
                out.push_back(&file);
                break;
            }
    }
    return out;
}

// Finds a loaded file by its exact relative path, whatever program it belongs to; unusedSources is
// not applied here.
const SourceFile* Catalogue::source(const QString& relative) const
{
    const auto it = m_sources.find(relative);
    return it == m_sources.end() ? nullptr : &it->second;
}

// Single digits are padded to two, so 4 gives "languages04" and 12 gives "languages12".
QString Catalogue::languageTable(const QString& base, int id)
{
    return base + (id >= 0 && id <= 9 ? QStringLiteral("0%1").arg(id) : QString::number(id));
}

std::vector<std::pair<int, QString>> Catalogue::offeredLanguages(const CheckedProgram& p) const
{
    std::vector<std::pair<int, QString>> out;
    if (!m_shared.hasTable(QStringLiteral("Traductions")))
        return out;
    const DbRows r = m_shared.select(QStringLiteral("SELECT LANGUEID, LANGUE FROM Traductions ORDER BY LANGUEID"));
    for (size_t i = 0; i < r.size(); ++i) {
        // An ID that is not a number reads as 0 and falls below a first language of 1. With the
        // bounds 1 and 4, ID 5 is dropped; with 1 and 0 it stays if its table exists.
        const int id = r.value(i, QStringLiteral("LANGUEID")).toInt();
        if (id < p.firstLanguage || (p.lastLanguage > 0 && id > p.lastLanguage))
            continue;
        // The lists offer a language only with its text table (as the data module filters them).
        if (!m_shared.hasTable(languageTable(QStringLiteral("languages"), id)))
            continue;
        out.emplace_back(id, r.text(i, QStringLiteral("LANGUE")));
    }
    return out;
}

QString Report::format() const
{
    QString out;
    // Programs of the suite come first in table order. Others, such as "shared", follow in the
    // order of their first violation; without that second loop their lines would be lost.
    QStringList order;
    for (const CheckedProgram& p : suitePrograms())
        order << p.key;
    for (const Violation& v : m_items)
        if (!order.contains(v.program))
            order << v.program;
    for (const QString& prog : order) {
        // The program's heading waits for the first kind that has lines, so a program without
        // violations leaves no trace and an empty report gives an empty text.
        bool head = false;
        for (Kind k : allKinds()) {
            const QStringList lines = of(prog, k);
            if (lines.isEmpty())
                continue;
            if (!head) {
                out += prog + QStringLiteral(":\n");
                head = true;
            }
            out += QStringLiteral("  %1 (%2):\n").arg(kindName(k)).arg(lines.size());
            for (const QString& l : lines)
                out += QStringLiteral("    ") + l + u'\n';
        }
    }
    return out;
}

// Keeps the order in which the checks added the lines, and keeps duplicates.
QStringList Report::of(const QString& program, Kind kind) const
{
    QStringList out;
    for (const Violation& v : m_items)
        if (v.program == program && v.kind == kind)
            out << v.what;
    return out;
}

double number(const QVariant& v, bool* ok)
{
    bool good = false;
    double d = 0;
    // Numeric values are taken as they are; the rest goes through text. "1,5" gives 1.5, but
    // "1.234,5" becomes "1.234.5" and fails, as does "12 kW". A null value gives an empty text and
    // is not ok.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
        d = v.toDouble();
        good = true;
    } else {
        QString t = v.toString().trimmed();
        t.replace(u',', u'.');
        if (!t.isEmpty())
            d = t.toDouble(&good);
    }
    if (ok)
        *ok = good;
    return good ? d : 0.0;
}

// An unknown key gives an empty name, which makes unitArticles skip the price grid.
QString rangeOf(const QString& key)
{
    for (const auto& p : kv::launcher::products())
        if (key == QLatin1String(p.key))
            return QString::fromLatin1(p.caption);
    return {};
}

std::vector<UnitArticle> unitArticles(const Catalogue& c, const CheckedProgram& p)
{
    std::vector<UnitArticle> out;
    const CatalogueDb& db = c.product(p);
    QSet<QString> seen;
    // Blank codes are dropped, and codes that differ just in letter case count as one: the first
    // keeps its model. The price grid is read before the fan-unit tables, so its rows win.
    auto add = [&](const QString& code, const QString& model) {
        if (code.trimmed().isEmpty() || seen.contains(code.toUpper()))
            return;
        seen.insert(code.toUpper());
        out.push_back({code.trimmed(), model});
    };
    const QString range = rangeOf(p.key);
    const QString prix = db.table(QStringLiteral("prix"));
    if (!prix.isEmpty() && !range.isEmpty() && db.hasColumn(prix, QStringLiteral("TYPEHR")) &&
        db.hasColumn(prix, QStringLiteral("NODESSIN"))) {
        // The inner query picks the first row of each TYPEHR and NODESSIN pair, and the label test
        // applies to that row: if it does not match, the pair gives no article, even when a later
        // row would. For "VENTRA KM" the pattern is "VENTRA %", the first word of the range and a
        // space. Rows for 'ALL' models name no single model and are left out.
        const DbRows u = db.select(
            QStringLiteral("SELECT CODEID, TYPEHR FROM %1 WHERE TYPEHR<>'ALL' AND LIBELLE LIKE ? AND rowid IN "
                           "(SELECT MIN(rowid) FROM %1 GROUP BY TYPEHR, NODESSIN) ORDER BY rowid").arg(ident(prix)),
            {range.section(u' ', 0, 0) + QStringLiteral(" %")});
        for (size_t i = 0; i < u.size(); ++i)
            add(u.text(i, QStringLiteral("CODEID")), u.text(i, QStringLiteral("TYPEHR")));
    }
    // These tables have no separate model column in use here, so the label serves as the model.
    for (const QString& t : {QStringLiteral("kev"), QStringLiteral("korda")})
        if (db.hasTable(t)) {
            const DbRows u = db.select(QStringLiteral("SELECT CODEID, LIBELLE FROM ") + ident(db.table(t)));
            for (size_t i = 0; i < u.size(); ++i)
                add(u.text(i, QStringLiteral("CODEID")), u.text(i, QStringLiteral("LIBELLE")));
        }
    return out;
}

// A new check has to be called here to reach the report. The order of the calls sets the order of
// lines within one kind and of programs outside the suite; the rest of the grouping is done by
// Report::format.
Report checkCatalogue(const Catalogue& c)
{
    Report r;
    checkTexts(c, r);
    checkPictures(c, r);
    checkIds(c, r);
    checkFans(c, r);
    checkPrices(c, r);
    checkPriceWalks(c, r);
    checkColumns(c, r);
    checkArticles(c, r);
    checkCertificates(c, r);
    checkPresets(c, r);
    checkPressures(c, r);
    checkOptions(c, r);
    checkBaseArticles(c, r);
    checkDesignations(c, r);
    checkDrawings(c, r);
    checkPlans(c, r);
    checkSupplies(c, r);
    return r;
}

} // namespace kv::check
