#pragma once
// The coil selection form: the duty, a catalogue coil of the shared batterie table or a
// special coil, the fluid and the air and fluid conditions; Calculate rates the coil through
// the coil library and shows the result. One form for every program that rates a coil: what
// a program does differently is its variant object (CoilFormVariant).

#include "CoilCall.h"

#include <KvControls.h>
#include <ProgramForm.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <memory>

namespace kv {

namespace db {
class Table;
}

// Text keys of the form's own messages.
inline constexpr const char* TxtSpecialCoilIncomplete = "txt9350"; // a list of the special coil has no choice
// A duty input refused before the call; %1 the field's caption, then the figures or the other field.
inline constexpr const char* TxtDutyRange = "txt9210";     // %2 .. %3
inline constexpr const char* TxtDutyAbove = "txt9211";     // %2 the other field
inline constexpr const char* TxtDutyAboveSum = "txt9547";  // %2 the bound, %3 and %4 the fields it adds
inline constexpr const char* TxtDutyBelow = "txt9212";     // %2 the other field
// %2 the bound, %3 the field it is taken from, %4 the field taken off (a pure refrigerant)
inline constexpr const char* TxtDutyBelowDifference = "txt9560";
// %2 the bound, %3 the field it is taken from, %4 the glide in K, %5 the field taken off
inline constexpr const char* TxtDutyBelowDifferenceGlide = "txt9561";
// a condenser's air inlet too warm for the refrigerant's pressure drop in the coil
inline constexpr const char* TxtDutyCondenserPressureDrop = "txt9562";
// an evaporator's air inlet too cold for the refrigerant's pressure drop in the coil
inline constexpr const char* TxtDutyEvaporatorPressureDrop = "txt9563";
// The meaning of a field the form does not show, with the value it takes; %1 the value.
inline constexpr const char* TxtHiddenSubcooling = "txt9564";          // K
inline constexpr const char* TxtHiddenSuperheat = "txt9565";           // K
inline constexpr const char* TxtHiddenCondensingTemperature = "txt9566"; // °C
inline constexpr const char* TxtDutyPositive = "txt9213";
inline constexpr const char* TxtDutyLimit = "txt9214";     // %2 the largest value with its unit
inline constexpr const char* TxtDutyRefused = "txt9215";   // %2 the library's code
inline constexpr const char* TxtDutyFreezing = "txt9216";
inline constexpr const char* TxtDutyRefrigerant = "txt9217";
// A rating beyond what a coil runs at; %1 the field's caption, %2 the quantity (one of the five
// below), %3 the rating's figure, %4 the most a coil takes, both with their units.
inline constexpr const char* TxtBeyondCoil = "txt9540";
inline constexpr const char* TxtBeyondAirVelocity = "txt9541";
inline constexpr const char* TxtBeyondAirPressureDrop = "txt9542";
inline constexpr const char* TxtBeyondLiquidVelocity = "txt9543";
inline constexpr const char* TxtBeyondLiquidPressureDrop = "txt9544";
inline constexpr const char* TxtBeyondRefrigerantPressureDrop = "txt9580";
// No rating at the duty (the library's 1002); %1 the caption of the duty field typed last.
inline constexpr const char* TxtUnratedDuty = "txt9571";
inline constexpr const char* TxtUnratedEvaporator = "txt9572"; // the refrigerant's pressure drop the cause
// A fixed air outlet the coil does not reach (the library's 1046); %1 the field's caption, %2 the
// outlet the coil reaches at this duty with its unit.
inline constexpr const char* TxtOutletNotReachedHeating = "txt9575";
inline constexpr const char* TxtOutletNotReachedCooling = "txt9576";
// The coil list's empty entry: its value, and its text in special-coil mode.
inline constexpr const char* CoilOtherValue = "AUTRE";
inline constexpr const char* CoilOtherText = "Autre / Other";

class TFrm_HRzBA_batteries;

// The input fields that take a default from the settings when they are left empty.
enum class CoilField { AirIn, HumidityIn, FluidIn, FluidOut, Altitude };

// The settings value of the coil programs' "DefaultValues" (KOIL, ORN) that fills a field left
// empty in a duty item: "SeaLevel", "TAirIn" / "HRAirIn" / "TFluidIn" / "TFluidOut" + the duty
// ("Heating" … "Evaporating"); empty for no duty.
QString DutyDefaultName(CoilField field, int dutyItem);
// The special-coil panel's captions of those programs: the library's argument names.
QStringList ArgumentPanelCaptions();

// What one program's coil form does differently. The form calls these at fixed points of its
// handlers; the data members are read when the form is built.
class CoilFormVariant {
public:
    virtual ~CoilFormVariant() = default;

    QString objectName = QStringLiteral("Frm_HRzBA_batteries");
    QString title = QStringLiteral("Batterie externe");
    int width = 794, height = 559;
    int top = 0; // the form's controls below the top strip start this much lower
    QString closeName = QStringLiteral("BitBtnWithColor1");
    QString specialPanelName = QStringLiteral("PanelBA");
    QString headingName = QStringLiteral("Label8"); // the result panel's first heading
    // Columns of the batterie table: the coil type shown and stored, the finned length, height.
    QString typeColumn = QStringLiteral("BA_TYPE"), lengthColumn = QStringLiteral("BA_L"),
            heightColumn = QStringLiteral("BA_H");
    QStringList tubes = TubeItems(); // the tube list of the special panel and the result line
    // The captions of the special panel's lists and edits, in the panel's order (17).
    QStringList panelCaptions = {"GEOMETRY",        "ROWSMAT",      "FINSPACING", "FINMAT",     "HEADER_MAT",
                                 "HEADER_TYPE",     "TYPEOFCIRCUITS", "FREETUBES", "MAXPRESSUREDROP",
                                 "FOULINGFACTOR",   "SAFETYFACTOR", "LENGHT",     "HEIGHT",     "NUMBEROFROWS",
                                 "NUMBEROFCIRCUITS", "HEADERCONF",  "AIR_STD"};
    // A special coil is calculated only once its panel was confirmed.
    bool specialNeedsConfirmation = true;
    // The activation runs again after each modal child closes, not only when first shown.
    bool reactivates = false;
    // The altitude field takes a minus sign.
    bool altitudeSigned = true;
    // Closing writes the altitude and the fluid temperatures of the duty as defaults.
    bool writesDefaultsOnClose = true;
    // In the development layout the designation line is _CODE + " id " + CODEID + "/" + type.
    bool developmentDesignation = false;
    // The coil list's empty entry reads "Autre / Other" also without the special-coil mode.
    bool otherEntryNamed = false;
    // Key of the fluid caption and of the result panel's fluid line.
    QString fluidKey = QStringLiteral("txt0153");

    // Special-coil mode: the empty entry of the coil list reads "Autre / Other" and the
    // special-coil button is shown.
    virtual bool specialMode(TFrm_HRzBA_batteries& f) = 0;
    // End of the creation (the table is open, the lookup filled).
    virtual void created(TFrm_HRzBA_batteries&) {}
    // The activation.
    virtual void activate(TFrm_HRzBA_batteries& f) = 0;
    // The duty change, once the panels are hidden and MODE set, before the fluid list.
    virtual void dutyChanged(TFrm_HRzBA_batteries&) {}
    // End of the translation.
    virtual void translated(TFrm_HRzBA_batteries&) {}
    // The settings value that fills a field left empty in the duty item; empty: none.
    virtual QString defaultName(CoilField field, int dutyItem) = 0;
    // A successful calculation has been shown.
    virtual void calculated(TFrm_HRzBA_batteries&) {}
    // The form closes (once), before the coil table's filter is switched off.
    virtual void closing(TFrm_HRzBA_batteries&) {}
    // The double click on a heading of the result panel.
    virtual void openCheckForm(TFrm_HRzBA_batteries& f) = 0;
    // The largest airflow (m³/h) the coil may take for its unit; 0: no limit but the library's.
    virtual double maxAirflow(TFrm_HRzBA_batteries&) { return 0; }
};

class TFrm_HRzBA_batteries : public ProgramForm {
public:
    TFrm_HRzBA_batteries(TDM1& dm, std::unique_ptr<CoilFormVariant> variant, QWidget* parent = nullptr);
    ~TFrm_HRzBA_batteries() override;

    void FormCreate();
    void FormActivate() override;
    void FormClose();
    void Langue();
    void CalculerBatterie();
    // The result panel's texts of the last calculation, in the language of the moment.
    void showResultTexts();
    // Reads the conditions and calls the library; false (after its message) when it failed.
    bool ExecuterDllv5();
    void RefreshUniteDebit();

    void wwRadioGroup1Click();
    void JvDBLookupCombo1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void SpeedButton2Click();
    void BitBtn1Click() { SpeedButton2Click(); }
    void ComboBox34Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void Edit6Change();
    void Edit7Change();
    void Edit32Change();
    void Edit32LSChange();
    void Edit33Change();
    void Edit4Exit();
    void Edit5Exit();
    void Edit6Exit();
    void Edit7Exit();
    void Edit33Exit();
    void ShowHideBtnCalcul();
    void Label8DblClick();

    // The lookup's value: "AUTRE" for the empty entry, a coil type, or empty when none.
    QString lookupValue() const;
    // Sets the lookup's value as the data-aware lookup does: runs the change when it changes.
    void setLookupValue(const QString& value);
    // A user's choice of a lookup entry (0 the empty entry, then the rows).
    void chooseLookupItem(int index);
    // Refills the lookup from the table (as filtered now).
    void fillLookup();
    // The coil programs' duty filter: rows with a KOIL_TYPE (the others belong to the
    // plate-exchanger programs) and ROWS of the duty: `condensingRows` in condensing, "4DX" in
    // evaporating, any other in heating and cooling; then the lookup refilled.
    void filterKoilRows(const QString& condensingRows);

    // --- controls ---
    ui::RadioGroup* wwRadioGroup1;
    QPushButton *BitBtnWithColor1, *BitBtn2, *BitBtn1;
    QLabel *Label33, *Label33b, *Label13, *Label2, *Label3, *Label3b, *Label32, *Label32b, *Label4, *Label4b, *Label5,
        *Label5b, *Label6, *Label6b, *Label7, *Label7b, *Label95, *Label95b;
    QLineEdit *Edit33, *Edit3, *Edit32, *Edit32LS, *Edit4, *Edit5, *Edit6, *Edit7, *Edit95;
    QComboBox *JvDBLookupCombo1, *ComboBox2, *ComboBox3;
    QPushButton* SpeedButton2;
    QLabel* Image1;
    QWidget *PanelBA, *PanelResultat;
    // special-coil panel
    QComboBox *ComboBox34, *ComboBox35, *ComboBox36, *ComboBox37, *ComboBox38, *ComboBox39, *ComboBox40, *ComboBox49,
        *ComboBox50;
    QLineEdit *Edit41, *Edit42, *Edit43, *Edit44, *Edit45, *Edit46, *Edit47, *Edit48;
    QGroupBox *GroupBoxEvap, *GroupBoxCondens;
    QLineEdit *Edit8, *Edit9, *Edit10, *Edit11, *Edit12;
    // result panel: section titles, then the rows by control name (caption, value, unit …)
    QLabel *LabelSecExchanger, *LabelSecGeneral, *LabelSecCapacity, *LabelSecAir, *LabelSecFluid;
    QMap<QString, QLabel*> L; // "Label52", "Label52b", "Label52c", "Label72d", "Label72e", "Label75bLS" …

    // --- what the variants use ---
    CoilFormVariant& variant() { return *m_variant; }
    CoilFormState& callState() { return m_cs; }
    kv::db::Table& table();
    int mode() const { return wwRadioGroup1->itemIndex() + 1; }
    bool specialMode() const { return m_special; }
    QString section() const { return m_section; } // the program's "…\DefaultValues"
    QString readDefault(const QString& name, const QString& def = QString());
    QMap<int, int>& gradeOf() { return m_gradeOf; } // the grade chosen per fluid item during this showing
    // The last calculation is still what the form shows as inputs (no change since).
    bool calculationFresh();

    // A key's text in the user's language for the lists' words (empty when it has none).
    ListText listText();
protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool m_returnPressed = false; // a Return pressed on the calculate button, not yet released
    void storeCurrentCatalogueRow();
    void setRowVisible(const QString& name, bool on);
    CoilConditions conditions() const;
    void conversionFailed(const QString& message);
    // Shows one of the form's own messages (a refused field, a calculation not made).
    void say(const QString& text);
    // The caption a message names a field by (its label as translated now).
    QString fieldCaption(const QString& field) const;
    QString airflowField();
    // The duty field the user typed last since the last rating, while the form shows it;
    // `otherwise` when none.
    QString typedField(const QString& otherwise) const;
    // Shows the message of a refused duty input and puts the focus on its field.
    void refuse(const QString& field, const QString& message);
    // A field named in a message: by its caption while the form shows it, otherwise by its
    // meaning and the value the calculation takes (a field of the hidden special-coil panel).
    QString fieldNamed(const QString& field, double value);
    // The problem as the user can mend it: a refused field the form does not show is named
    // beside the shown field it was compared with, which then takes the message and the focus.
    DutyProblem shownProblem(const DutyProblem& d) const;
    QString dutyMessage(const DutyProblem& d);
    QString beyondMessage(const QString& field, const BeyondCoil& b);
    // The airflow fields' rules follow the coil chosen (its face) and the unit's limit.
    void updateAirflowRules();
    void installNumberRules();
    void concentrationRule();
    void outletRule();
    void fillDefault(QLineEdit* e, CoilField field);
    QString inputSignature() const;
    void noteChangeLater();

    std::unique_ptr<CoilFormVariant> m_variant;
    CoilFormState& m_cs;
    QString m_section;
    bool m_special = false;
    bool m_closed = false;
    bool m_notePending = false;
    QString m_lookupValue;
    QString m_calculatedInputs; // the input signature of the last successful calculation
    CallOutcome m_last;        // the outcome of the last call, read by CalculerBatterie
    QString m_resultDesignation; // the coil's designation the result panel shows
    QMap<int, int> m_gradeOf;
    bool m_refusedJustNow = false; // a field's text was refused by this event
    QString m_lastTyped;           // the duty field typed last since the last rating
};

// The external coil form of the plate-exchanger programs over a program's data module
// (ExternalCoilForm.h): its settings in the program's own "DefaultValues" section, its inlet
// air from values 13 and 14 of the last exchanger rating, its result in the data module's
// external coil record. Shown modally and released.
void OpenExternalCoilForm(QWidget* owner, TDM1& dm, int applicationItem);

} // namespace kv
