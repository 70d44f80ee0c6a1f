#pragma once
// What makes one product program differ from another in the shared framework.

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace kv {

class TDM1;

struct SettingsDefaults {
    QString section;                                // below the user key, e.g. "VENTRA HS GT Serie\InitialValues"
    std::vector<std::pair<QString, QString>> values; // name, default text, in writing order
};

struct SizeButton {
    QString objectName; // "SpeedButton450"
    QString model;      // "450 GT L"
    QString caption;    // " 450 GT"
    bool visible = true;     // false: designed hidden and never shown
    QString hiddenForIcon;   // hidden when the brand icon is this file (any letter case)
};

struct ProgramProfile {
    QString programName;     // "VENTRAHSGT": the executable and the key of the program
    QString title;           // "VENTRA HS GT Serie": application title, settings section, folder name
    QString productColumn;   // "VENTRAHSGT": the product column of the shared tables
    QString databaseName;    // "DatasVENTRAHSGT", or empty when the program has no product database
    QString rangeKey = QStringLiteral("txt0855");   // text key of the range name in captions and documents
    QString titleSuffix = QStringLiteral(" Serie"); // after the range name
    std::vector<SettingsDefaults> settingsDefaults;  // the program's own sections written at start
    // Only the language is a user setting of this program (the launcher): the data module
    // writes no other default and reads no price setting. An empty productColumn puts no
    // row restriction on the translation and description tables.
    bool languageSettingOnly = false;
    // The program reads the net coefficient (coeffNet) with the price settings.
    bool readsCoeffNet = true;
    QString iniInitialValues() const { return title + QStringLiteral("\\InitialValues"); }

    // The duty part of the start form (programs with the exchanger preview).
    std::vector<SizeButton> sizeButtons;

    // The exchanger library's calculation (input record of 9, output record of 37 doubles).
    std::function<void(double* in9, double* out37)> gsCalculation;

    // The main form (empty: the start form TFrm_Menu) and the forms made at start.
    std::function<QWidget*(TDM1&)> createMainForm;
    std::function<void(TDM1&)> createStartForms;
    // Opens the configuration form of the size in ModeleHR, modally; returns when it closed.
    std::function<void(TDM1&, QWidget* startForm)> openConfiguration;
    // Opens the translation editor modally (owner: the start form).
    std::function<void(TDM1&, QWidget* startForm)> openTranslationEditor;
    // The unit picture of the start form, below the program folder (".wmf" served by .svg/.png).
    QString startPicture;
};

} // namespace kv
