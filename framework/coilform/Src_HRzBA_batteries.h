#pragma once
// External duct coil form: the application, a catalogue coil of the unit or a special coil,
// the fluid and the air and fluid conditions; Calculate rates the coil through the coil
// library and shows the result, which becomes the configuration's external coil.

#include "CoilCall.h"

#include <HsgtControls.h>
#include <HsgtDm.h>
#include <HsgtForm.h>
#include <HsgtFormState.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>

namespace hsgt {

// Text keys of the form's own messages.
inline constexpr const char* TxtSpecialCoilIncomplete = "txt9350"; // a list of the special coil has no choice

class TFrm_HRzBA_batteries : public HsgtForm {
public:
    // applicationItem: the item of the coil panel's application group (0 to 4).
    TFrm_HRzBA_batteries(HsgtDm& dm, HsgtState& st, int applicationItem, QWidget* parent = nullptr);
    ~TFrm_HRzBA_batteries() override;

    void FormCreate();
    void FormActivate() override;
    void FormClose();
    void Langue();
    void CalculerBatterie();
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

    // The lookup's value: "AUTRE" for the empty entry, a BA_TYPE, or empty when none.
    QString lookupValue() const;
    // Sets the lookup's value as the data-aware lookup does: runs the change when it changes.
    void setLookupValue(const QString& value);
    // A user's choice of a lookup entry (0 the empty entry, then the rows).
    void chooseLookupItem(int index);

    // --- controls ---
    KvRadioGroup* wwRadioGroup1;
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

    int applicationItem() const { return m_panelItem; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int mode() const { return wwRadioGroup1->itemIndex() + 1; }
    void fillLookup();
    void storeCurrentCatalogueRow();
    void setRowVisible(const QString& name, bool on);
    QString section() const { return m_dm.iniDefaultValues(); }
    QString readDefault(const QString& name, const QString& def = QString());
    CoilConditions conditions() const;
    void conversionFailed(const QString& message);
    void keyFilter(QLineEdit* e, bool signedField);

    HsgtState& m_st;
    CoilFormState& m_cs;
    int m_panelItem;
    bool m_crm = false;
    bool m_closed = false;
    QString m_lookupValue;
    CallOutcome m_last; // the outcome of the last call, read by CalculerBatterie
    QMap<int, int> m_gradeOf; // the grade chosen per fluid item during this showing
    QMap<QObject*, bool> m_signed; // number fields with their key filter (signed or positive)
};

// The seam's function: creates the coil form for the coil panel's application item, shows it
// modally and releases it.
void OpenCoilForm(QWidget* owner, HsgtDm& dm, HsgtState& st, int applicationItem);

} // namespace hsgt

namespace kv {
class TDM1;
// The external coil form over a program's data module: its settings in the program's own
// "DefaultValues" section, its inlet air from values 13 and 14 of the last exchanger rating,
// its result in the data module's external coil record. Shown modally and released.
void OpenExternalCoilForm(QWidget* owner, TDM1& dm, int applicationItem);
} // namespace kv
