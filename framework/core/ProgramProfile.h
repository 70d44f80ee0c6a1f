#pragma once
// What makes one product program differ from another in the shared framework.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace kv {

class TDM1;

struct SettingsDefaults {
    QString section;                                // below the user key, e.g. "VENTRA HS GT Serie\InitialValues"
    std::vector<std::pair<QString, QString>> values; // name, default text, in writing order
};

// The program sections the default writer fills for the exchanger programs, below the
// title: SoundTestRoom, PDF, InitialValues and DefaultValues; moreDefaultValues are written
// after the common DefaultValues.
std::vector<SettingsDefaults> exchangerProgramSections(
    const QString& title, const std::vector<std::pair<QString, QString>>& moreDefaultValues = {});

struct SizeButton {
    QString objectName; // "SpeedButton450"
    QString model;      // "450 GT L"
    QString caption;    // " 450 GT"
    bool visible = true;     // false: designed hidden and never shown
    QString hiddenForIcon;   // hidden when the brand icon is this file (any letter case)
    QString captionKey = QStringLiteral("txt0643"); // text key of the first caption line
    QRect geometry{};        // empty: placed in the row of sizes below the picture
    // Machine preset under "<group>\<title>\Customize" ("SpeedButton300UPECO.Visible"):
    // when set, the button shows only while that value reads as true.
    QString preset{};
};

// A casing-configuration picture of a fan-unit start form with its caption; its click
// chooses the configuration and the EC type, then opens the list as the unit picture does.
struct ConfigurationPicture {
    QString image;         // "Image6"
    QString caption;       // "Label9": its caption label, "MONO"
    QString configuration; // "MONO", "DUO", "QUATTRO"
    QString ecType;        // EC type its list opens with
    QRect geometry;
    QPoint captionAt;
    bool visible = false;  // built hidden: nothing shows them
    QString picture;       // below the program folder; empty: none
    bool ac = false;       // opens the AC list (else the list of the hidden fan-type switch)
    // The caption is hidden and shows only while the mouse is over the picture (else it is
    // always there and turns red).
    bool captionOnHover = false;
};

// Where the start form places its duty part; the defaults are the plate-exchanger form's.
struct StartFormLayout {
    QSize clientSize{1024, 768};
    QRect unitPicture{184, 161, 650, 420};            // Image1
    QPoint introLogo{359, 60};                        // Image4
    QPoint supplyInlet{50, 437}, extractInlet{750, 437}; // GroupBox1, GroupBox2
    QPoint supplyOutlet{750, 294}, exhaustOutlet{50, 294}; // GroupBox3, GroupBox4
    QRect wetEfficiency{611, 513, 200, 17}, dryEfficiency{611, 533, 200, 17}; // LabelRend1, LabelRend2
    bool efficienciesRightAligned = false;
    QPoint languageCombo{896, 2};
};

// The sound test room's default settings of a program (section title + "\SoundTestRoom").
inline SettingsDefaults soundTestRoomDefaults(const QString& title)
{
    return {title + QStringLiteral("\\SoundTestRoom"),
            {{"LAST", "1"}, {"AB", "3,9"}, {"AD", "4,4"}, {"AE", "2,3"}, {"ABCD", "8"}, {"EFGH", "11"}, {"DCGH", "11"},
             {"CBFG", "11"}, {"BFEA", "11"}, {"AEHD", "11"}, {"L", "3"}, {"d", "3"}, {"Q", "1"}, {"Config", "1"},
             {"R", "600000000"}, {"z", "20,40"}}};
}
// The JPEG quality and resolution of the pictures in a program's PDF documents.
inline SettingsDefaults pdfDefaults(const QString& title)
{
    return {title + QStringLiteral("\\PDF"), {{"jpgquality", "70"}, {"jpgdpi", "200"}}};
}

// A program's own part of the start form (a catalogue's model chart): made at the end of
// the form's creation, told when the form was translated and when the airflow unit changed.
class StartFormPart {
public:
    virtual ~StartFormPart() = default;
    virtual void translated() {}
    virtual void unitsChanged() {}
};

struct ProgramProfile {
    QString programName;     // "VENTRAHSGT": the executable and the key of the program
    QString title;           // "VENTRA HS GT Serie": application title, settings section, folder name
    // Application title and product data folder when they differ from the settings title
    // ("LUMERA KM VARD Catalog" beside "LUMERA KM VARD Serie"); empty: title.
    QString folderTitle;
    QString applicationTitle() const { return folderTitle.isEmpty() ? title : folderTitle; }
    // The application's display title when it differs from the data folder's ("VENTRA DV
    // Catalog" beside the folder "VENTRA ZDV Catalog"); empty: applicationTitle().
    QString displayTitle;
    QString productColumn;   // "VENTRAHSGT": the product column of the shared tables
    QString databaseName;    // "DatasVENTRAHSGT", or empty when the program has no product database
    QString rangeKey = QStringLiteral("txt0855");   // text key of the range name in captions and documents
    QString titleSuffix = QStringLiteral(" Serie"); // after the range name
    // The start form's title ends with " (PROGRAMMATION)" when the program runs from the
    // development layout.
    bool developmentMarkInTitle = true;
    std::vector<SettingsDefaults> settingsDefaults;  // the program's own sections written at start
    // Only the language is a user setting of this program (the launcher): the data module
    // writes no other default and reads no price setting. An empty productColumn puts no
    // row restriction on the translation and description tables.
    bool languageSettingOnly = false;
    // The program reads the net coefficient (coeffNet) with the price settings.
    bool readsCoeffNet = true;
    // The quotation also writes "<pdf stem>_Datasheet.pdf": the in-use test of the output
    // files covers it too, with or without the CSV lists.
    bool datasheetCompanion = false;
    // Translation editor: only language 1 (besides the user's and the displayed reference
    // language) is kept from deletion; otherwise all of languages 1 to 4 are.
    bool editorDeletesReferenceLanguages = false;
    // Translation editor: the two language lists are opened when the editor is created (its
    // activation then only translates it and binds the texts); otherwise at activation.
    bool editorOpensLanguageListsAtCreation = false;
    // Translation editor, pages 3 to 5 (materials, delivery and payment terms): their empty
    // translations are marked like the program's texts (true); false: never marked, page 3
    // bold and pages 4 and 5 regular in both grids.
    bool editorMarksTermPages = true;
    // Runs on the new data module before it starts (program parts of the data module).
    std::function<void(TDM1&)> attachDataModule;
    QString iniInitialValues() const { return title + QStringLiteral("\\InitialValues"); }

    // The duty part of the start form (programs with the exchanger preview).
    std::vector<SizeButton> sizeButtons;
    // The duty inputs exist, load, check and store their values, but their group boxes
    // stay hidden (programs without size buttons that read the duty, as the catalogues).
    bool hiddenDutyInputs = false;
    // The duty inputs are shown without size buttons (a catalogue whose user types the duty).
    bool dutyInputs = false;
    // Menu buttons of the start form laid out side by side from the left, in this order;
    // the others are hidden. Empty: Menu2, Menu1, Menu3, Menu5, Menu6, Menu4.
    QStringList menuOrder;
    QString companyMenuKey = QStringLiteral("txt0004"); // caption key of Menu1 (company data)
    std::function<std::unique_ptr<StartFormPart>(QWidget& startForm, TDM1&)> startFormPart;
    StartFormLayout startForm;
    int airflowLimit = 2100; // m³/h; the l/s limit is this / 3.6 rounded, halves to even
    // The duty's airflows are bounded by the sizes the start form offers (from the smallest
    // DEBITMIN to the largest DEBITMAX of their HR rows, never above airflowLimit); in l/s the
    // whole figures whose m³/h twin stays inside.
    bool airflowBySizes = false;
    // The start form converts airflows with the decimal 3.6 (9 m³/h: 2,5 gives 2 l/s) rather
    // than with its single-precision value (2,50000007 gives 3 l/s).
    bool decimalAirflowFactor = false;
    // The unit picture of the hovered model, below the program folder ("Drawings/450_0.wmf");
    // empty, or a missing file: unitPictureFallback. Not set: the picture stays as it is.
    std::function<QString(const QString& model)> unitPicture;
    QString unitPictureFallback;

    // The fan-unit duty part of the start form (airflow and external pressure in GroupBox1,
    // the hidden fan-type switch, a unit picture whose click opens the candidate list of the
    // fan type modally: ac for the switch on its AC item). None when openFanUnitList is empty.
    // The airflow limit is airflowLimit; the duty is never stored.
    std::function<void(TDM1&, QWidget* startForm, bool ac)> openFanUnitList;
    // Casing configurations: the unit picture's and the configuration pictures'. Each click
    // first hands its configuration and EC type to chooseConfiguration (also with an
    // incomplete duty), then opens the list.
    QString unitConfiguration, unitEcType;
    std::vector<ConfigurationPicture> configurationPictures;
    std::function<void(TDM1&, const QString& configuration, const QString& ecType)> chooseConfiguration;
    // The duty is typed on the candidate lists: the start form has no duty inputs and its
    // pictures open their lists at once.
    bool dutyOnList = false;
    // The maintenance list of the start form (wwDBComboBox2): its items' text keys, shown
    // only when Commun\User "UpdateFan" is exactly "YES"; a choice calls openMaintenance
    // with the item's index.
    QStringList maintenanceKeys;
    std::function<void(TDM1&, QWidget* startForm, int index)> openMaintenance;
    // The check form also shows the A-weighted sound power of the ducted casing (StringGrid2
    // under Label40), which the fan detail form fills.
    bool verifDuctedCasing = false;
    int pressureLimit = 950; // Pa
    QString dutyMissingKey = QStringLiteral("txt0212");

    // The exchanger library's calculation (input record of 9, output record of 37 doubles),
    // and the K-plate calculation with the models it rates.
    std::function<void(double* in9, double* out37)> gsCalculation;
    std::function<void(double* in9, double* out37)> gsKCalculation;
    QStringList gsKModels;

    // The main form (empty: the start form TFrm_Menu) and the forms made at start.
    std::function<QWidget*(TDM1&)> createMainForm;
    std::function<void(TDM1&)> createStartForms;
    // Opens the configuration form of the size in ModeleHR, modally; returns when it closed.
    std::function<void(TDM1&, QWidget* startForm)> openConfiguration;
    // Opens the translation editor modally (owner: the start form).
    std::function<void(TDM1&, QWidget* startForm)> openTranslationEditor;
    // The unit picture of the start form, below the program folder (".wmf" served by .svg/.png).
    QString startPicture;
    // The range of a single size: the unit picture is the preview target. Moving over it sets
    // ModeleHR to this code and previews it, a click opens the configuration as a size button
    // does. Empty: the picture takes no pointer.
    QString unitPictureModel;
};

} // namespace kv
