#pragma once
// The catalogue checker: reads the built sample catalogue of a run tree the way the programs
// read it (their databases, their pictures, the keys and IDs their sources name) and lists,
// by program, what does not hold together. Each check adds violations of one kind.

#include "CatalogueDb.h"

#include <CatalogueProfile.h>

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kv::check {

enum class Kind { Text, Picture, Id, Article, Certificate, Preset, Pressure, Fan, Price, Column, Option, Drawing, Plan, Supply };
// Every kind, in the order the report lists them.
const std::vector<Kind>& allKinds();
QString kindName(Kind k);

struct Violation {
    QString program; // launcher product key, or "shared"
    Kind kind;
    QString what;
};

// One program of the run tree and how it reads its catalogue.
struct CheckedProgram {
    QString key;           // launcher product key ("VENTRAKM"); "KalvorDigitalCatalog" for the launcher
    QString folder;        // its folder in the run tree ("VENTRA KM Catalog")
    QString sourceDir;     // its folder in the sources ("programs/VENTRAKMcata", "launcher")
    QString database;      // its own database ("DatasVENTRAKMcata"), empty for none
    QString productColumn; // its column of the shared per-language masters, empty: every row
    int firstLanguage = 1, lastLanguage = 0; // the languages its lists offer (0: no upper bound)
    QStringList framework; // framework folders ("fan") or files ("catalogue/ModelChart.") whose keys, IDs and queries it uses
    QString singularityPgm; // its PGM in singularites, empty for none
    // The option label lookup of its accessory lines finds an ID among every program's rows
    // (false: among its own rows only).
    bool optionLabelsByIdAlone = false;
    // Sources of its framework folders that it never runs (documents it prints its own way).
    QStringList unusedSources;
    // Tables that code of its framework folders reads but the program never reaches, with
    // why: the pages and blocks it does not print ("CertifLOT6": no Ecodesign sheet).
    std::map<QString, QString> tablesNotRead;
    // The column its documents read the energy-performance certificate by.
    QString certificateKey = QStringLiteral("CODEID");
    // The sizes of its rotary-wheel configuration form (empty: it has none) and the fan type
    // of the form's first fan item.
    std::vector<kv::CatalogueModel> rotaryModels;
    QString firstFanType;
    // Its fan forms open the sound test room, which shows the pictures named by RoomConfig.ROOM.
    bool testRoom = false;
    // The heat exchanger of its range, as its plans draw it: "rotary" (a wheel), "plate", or
    // empty (plans without an exchanger symbol).
    QString exchanger;
};

// The programs of the suite, launcher first, as the checker knows them.
const std::vector<CheckedProgram>& suitePrograms();

// A program's Drawings folder as a set of file names (exact letter case).
struct PictureFolder {
    QString path;
    QSet<QString> files;
    bool has(const QString& relative) const { return files.contains(relative); }
    // The file a picture name resolves to as the programs' picture loader resolves it (a
    // .wmf/.bmp/.jpg name or one without extension by .svg, then .png), empty when none.
    QString resolve(const QString& name) const;
    QString filePath(const QString& relative) const { return path + u'/' + relative; }
};

// The sources of one program: its own folder and the framework folders it uses.
struct SourceFile {
    QString path; // relative to the source root
    QString text;
};

// Everything the checks read.
class Catalogue {
public:
    Catalogue(const QString& runRoot, const QString& sourceRoot, std::vector<CheckedProgram> programs = suitePrograms());
    QString runRoot() const { return m_runRoot; }
    QString sourceRoot() const { return m_sourceRoot; }
    const std::vector<CheckedProgram>& programs() const { return m_programs; }
    const CheckedProgram* program(const QString& key) const;
    const CatalogueDb& shared() const { return m_shared; }
    const CatalogueDb& product(const CheckedProgram& p) const;
    const PictureFolder& pictures(const CheckedProgram& p) const;
    // The program's own sources (not its tests) and those of its framework folders.
    std::vector<const SourceFile*> sources(const CheckedProgram& p, bool withFramework = true) const;
    const SourceFile* source(const QString& relative) const;
    // The languages the program's language lists offer: id and name (within the program's
    // range, and only those with their text table).
    std::vector<std::pair<int, QString>> offeredLanguages(const CheckedProgram& p) const;
    // The per-language table of a family ("languages", 5 -> "languages05"), as the data
    // module names it.
    static QString languageTable(const QString& base, int id);

private:
    QString m_runRoot, m_sourceRoot;
    std::vector<CheckedProgram> m_programs;
    CatalogueDb m_shared;
    std::map<QString, CatalogueDb> m_products;
    std::map<QString, PictureFolder> m_pictures;
    std::map<QString, SourceFile> m_sources;
};

class Report {
public:
    void add(const QString& program, Kind kind, const QString& what) { m_items.push_back({program, kind, what}); }
    const std::vector<Violation>& items() const { return m_items; }
    bool empty() const { return m_items.empty(); }
    // Lines grouped by program, then kind, in the order the programs were checked.
    QString format() const;
    // Only the violations of one program and kind (tests).
    QStringList of(const QString& program, Kind kind) const;

private:
    std::vector<Violation> m_items;
};

void checkTexts(const Catalogue& c, Report& r);
void checkPictures(const Catalogue& c, Report& r);
void checkIds(const Catalogue& c, Report& r);
void checkFans(const Catalogue& c, Report& r);
void checkPrices(const Catalogue& c, Report& r);
// The priced articles of the programs without a configuration walk, and the accessories.
void checkPriceWalks(const Catalogue& c, Report& r);
void checkColumns(const Catalogue& c, Report& r);
void checkArticles(const Catalogue& c, Report& r);
void checkCertificates(const Catalogue& c, Report& r);
void checkPresets(const Catalogue& c, Report& r);
void checkPressures(const Catalogue& c, Report& r);
// The options a unit is offered: no two with one description, none whose text names sizes
// that are not the unit's.
void checkOptions(const Catalogue& c, Report& r);
// The base articles of a size: the same in every combination of its configuration form.
void checkBaseArticles(const Catalogue& c, Report& r);
// Every article of a price row shows a designation: a label of its own or the heater text
// the price rules give its marker.
void checkDesignations(const Catalogue& c, Report& r);
// Exchanger symbols of the plans and heater layers of the unit pictures.
void checkDrawings(const Catalogue& c, Report& r);
// The dimensions of the plan drawings at their scale.
void checkPlans(const Catalogue& c, Report& r);
// The current of every supply line against what it feeds, and its protection.
void checkSupplies(const Catalogue& c, Report& r);
// Every check in turn.
Report checkCatalogue(const Catalogue& c);

// Text helpers shared by the checks.
// The words of a language a text holds: not the range and maker names, nor tokens with a
// digit or in capitals (codes, units, classes).
int wordCount(const QString& text);
double number(const QVariant& v, bool* ok = nullptr); // decimal comma or full stop, empty: not ok
QString rangeOf(const QString& key); // the range name of a program's launcher tile ("VENTRA KM")

// A unit article: the article code of a unit the program prices and prints, and its model.
struct UnitArticle {
    QString code;
    QString model;
};
// The unit articles of a program: the first price row of each model's drawing whose label
// is the range's ("VENTRA ZDV 04"), as the documents take the unit's code from its price
// grid, or the rows of its fan-unit table.
std::vector<UnitArticle> unitArticles(const Catalogue& c, const CheckedProgram& p);

} // namespace kv::check
