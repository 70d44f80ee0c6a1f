#pragma once
// What one catalogue program gives the shared catalogue layer: names, sizes, limits and
// rules as data. Every catalogue routine is written once over this profile.

#include <ProgramProfile.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kv {

// One unit size of a catalogue range.
struct CatalogueModel {
    QString code;      // model code in force ("LMKMt12")
    QString sizeCode;  // column Taille of the option list ("12")
    QString caption;   // caption of its bar on the model chart ("12")
    int drawingBase = 0; // base of the drawing numbers of dessins and prix
    int coilBase = -1;   // base of the coil-section drawing numbers; -1: no coil-section rows
};

struct CatalogueProfile {
    QString programName;      // executable: "LUMERAKMVARDcata"
    QString applicationTitle; // application title and data folder: "LUMERA KM VARD Catalog"
    QString registryTitle;    // settings sections: "LUMERA KM VARD Serie"
    QString productKey;       // program column of the shared tables: "LUMERAKMVARD"
    QString databaseName;     // product database: "DatasLUMERAKMVARDcata"
    QString titleKey;         // text key of the range name in window titles: "txt0928"
    QString singularityProgram; // PGM value of the component query (empty: the product key)
    int firstLanguage = 1, lastLanguage = 4; // reference languages offered in the language list
    int airflowLimit = 3720;   // m³/h
    int airflowLimitLS = 1033; // l/s
    QString supplyFlow = QStringLiteral("PULSION"); // FLUX of the supply rows of HR
    QString firstFanType = QStringLiteral("A");     // FANtype of the first fan type
    bool datasheetCompanion = true; // the quotation writes "_Datasheet.pdf" beside the PDF
    // Translation editor: deleting language 1, the user's language or the reference language
    // on display is refused; other languages (also 2 to 4) can be deleted.
    bool editorDeletesReferenceLanguages = true;
    std::vector<CatalogueModel> models;
    // Model codes whose coil section takes only the "ER" side option (item 4).
    QStringList erOnlySideModels;
    // The chart's read-out over a bar at pointer x (m³/h); empty: linear from the bar's left.
    std::function<double(int x, int barWidth, int leftSpacer, double minimum, double maximum, double factor)> chartReadout;

    const CatalogueModel* model(const QString& code) const;
    QString sizeCode(const QString& code) const; // empty for a model not in the range
    QString customizeKey() const;                // "Kalvor Group\<registry title>\Customize"
};

// The program sections the data module writes at every start, under the registry title:
// SoundTestRoom, PDF, InitialValues and DefaultValues (with the coil-fluid values, the
// antifreeze temperature and the external static pressure).
std::vector<SettingsDefaults> catalogueProgramSections(const QString& registryTitle);

// The framework profile of a catalogue program: titles, database, settings defaults, the
// data-module part (attachDataModule) and the "_Datasheet.pdf" companion flag.
ProgramProfile catalogueProgramProfile(const CatalogueProfile& c);

} // namespace kv
