#pragma once
// What one catalogue program gives the shared catalogue layer: names, sizes, limits and
// rules as data. Every catalogue routine is written once over this profile.

#include <ProgramProfile.h>

#include <QDate>
#include <QPoint>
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
    bool chartRow = true;   // its row shows on the model chart (a hidden row is still queried)
    bool onChart = true;    // false: the chart has no row for it at all (not queried, no unroll step)
    // Caption of its hidden size button under the "BRAMSEL.ICO" / "ZOLVAK.ICO" brand (empty: caption).
    QString bramselCaption{}, zolvakCaption{};
    QString layoutGroup{};  // layout group of the configuration form's drawing frame ("A", "B")
    bool small = false;     // one of the range's small sizes
    double widthDivisor = 0; // divisor of the side pictures' widths (LARG / divisor); 0: none
    bool heater230 = true;   // the 230 V electric post-heater is offered
    QString fanItem1Code{}; // FANtype of the fan choice item 1 on this size ("KVG", "EBM")
    bool twoRowCoil = true; // an external post-heating coil may have 2 rows (application item 0)
    int sectionErDiameter = 0; // Ø of an external section's ER side, mm (0: no ER line on its page)
    // Screen pixels of the coil-section pictures per page unit of the documents' coil
    // drawing; 0: no scale (the drawing block prints its frame only).
    double coilScale = 0;
};

// A fixed line of the base CSV list for a brand: after the base accessories when the brand
// icon (upper case) is `brandIcon`.
struct CatalogueKitLine {
    QString brandIcon, code, text, monte;
};

// The description keys and titles the catalogue documents take from the range.
struct CatalogueDocKeys {
    QString unitDescription;                          // empty: the product key
    QString controlBox = QStringLiteral("CBHRd");
    QString filter = QStringLiteral("HRd_GF");
    QString preFilter = QStringLiteral("VENTRA_preGF");
    QString hotWaterCoil = QStringLiteral("HR_NVr");
    QString heaterOut = QStringLiteral("KWout"), heaterIn = QStringLiteral("KWin");
    QString slipClampSuffix = QStringLiteral(" - SC20");
    // The description under the slip-clamp line, when the catalogue has one.
    QString slipClampDescription = QStringLiteral("SlipClamps");
    QString antifreezeDisabled = QStringLiteral("ANTIFREEZEKMDisabled");
    QString damper = QStringLiteral("CTm"); // the damper description of the plate ranges
    // Air-stream labels of the unit schema with hand Right: left top, left bottom, right top,
    // right bottom (hand Left exchanges the two sides).
    QString schemaLabels[4] = {QStringLiteral("txt0511"), QStringLiteral("txt0508"), QStringLiteral("txt0509"),
                               QStringLiteral("txt0510")};
};

struct CatalogueProfile {
    QString programName;      // executable: "LUMERAKMVARDcata"
    QString applicationTitle; // application title and data folder: "LUMERA KM VARD Catalog"
    QString displayTitle;     // application title when it differs from the data folder's (empty: the same)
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
    // Settings sections: DefaultValues carries TAntifreeze; InitialValues is written in the
    // duty order (airflow, temperature, humidity per stream) rather than both airflows first.
    bool antifreezeDefault = true;
    bool initialValuesInDutyOrder = false;
    // HR rows are also selected by wheel type (ROTORtypeHR).
    bool hrFilterRotorType = false;
    // HR rows are also selected by hand (ORIENTATIONHR, "L" at start).
    bool hrFilterOrientation = false;
    // Pointing at a chart row selects the HR rows of the first fan type and the supply stream.
    bool chartPointSelectsHR = true;
    // The HR selection the start form makes when it is created (empty: left as it is).
    QString startFanType, startFlux;
    // The chart's read-out on the scale centres carries the unit after the number.
    bool chartReadoutUnits = false;
    // Hidden size buttons ("SpeedButton" + caption) with the catalogue's hover, hint and click.
    bool sizeButtons = false;
    QString sizeButtonPrefix = QStringLiteral("SpeedButton"); // their object names: prefix + caption
    // Pointing at a size button selects the HR rows of the fan type of the initial values
    // ("FANType"); false: of the first fan type.
    bool sizeButtonFanFromSettings = true;
    // The chart's top-left corner on the start form; x below 0: centred, top 300.
    QPoint chartPosition{-1, -1};
    // Sizes whose size button hint names only the largest airflow of the first fan type.
    QStringList firstFanTypeHintModels;
    // Sizes whose size button, when pointed at, shows the discontinued notice (txt0926 and the date).
    QStringList discontinuedModels;
    QDate discontinuedDate;
    // What pointing at a size button calculates: the wheel (ROTORType of the initial values
    // with the start form's duty) or the exchanger hook the size's HR row names by GStype
    // ("RECUTECH": CalculRECUTECH, else CalculGS).
    enum class HoverHook { Wheel, ByGStype };
    HoverHook hoverHook = HoverHook::Wheel;
    std::vector<CatalogueModel> models;
    CatalogueKitLine csvKitLine; // empty code: no kit line
    CatalogueDocKeys docKeys;
    // Model codes whose coil section takes only the "ER" side option (item 4).
    QStringList erOnlySideModels;

    const CatalogueModel* model(const QString& code) const;
    QString sizeCode(const QString& code) const; // empty for a model not in the range
    QString customizeKey() const;                // "Kalvor Group\<registry title>\Customize"
};

// The program sections the data module writes at every start, under the registry title:
// SoundTestRoom, PDF, InitialValues and DefaultValues (with the coil-fluid values, the
// antifreeze temperature when asked and the external static pressure).
std::vector<SettingsDefaults> catalogueProgramSections(const QString& registryTitle, bool antifreeze = true,
                                                       bool dutyOrder = false);

// The framework profile of a catalogue program: titles, database, settings defaults, the
// data-module part (attachDataModule) and the "_Datasheet.pdf" companion flag.
ProgramProfile catalogueProgramProfile(const CatalogueProfile& c);

} // namespace kv
