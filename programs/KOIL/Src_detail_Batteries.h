#pragma once
// The KOIL program's main form: the framework's coil form with this program's variant. The
// variant adds the top panel (settings menus, language choice, print, close), filters the
// coil table by duty, presets "YC 7-2", takes its defaults from "KOIL Serie\DefaultValues"
// and runs the activation every time the form becomes active again.

#include <Src_HRzBA_batteries.h>

#include <KvUi.h>

#include <QToolButton>
#include <functional>

namespace koil {

using TFrm_detail_batteries = kv::TFrm_HRzBA_batteries;

// Text key of the message when print finds no calculation that matches the form.
inline constexpr const char* TxtPrintNeedsCalculation = "txt9510";

// The print button's seam to the quotation forms: the owner, the data module, the price for
// the offer form's Edit5 (empty for the special coil: the field is left as the form has it)
// and whether the CRM-linked form is asked for. Unset: print opens nothing.
struct KoilSeams {
    std::function<void(QWidget* owner, kv::TDM1& dm, const QString& price, bool crm)> openQuotation;
};
KoilSeams& Seams();

// The price of the calculated catalogue coil: PV × coeff × mark-up × rate, fixed notation with
// 10 significant digits and the user's decimals.
QString CoilPrice(const kv::TDM1& dm, double pv);

class KoilCoilVariant : public kv::CoilFormVariant {
public:
    explicit KoilCoilVariant(kv::TDM1& dm);

    bool specialMode(TFrm_detail_batteries& f) override;
    void created(TFrm_detail_batteries& f) override;
    void activate(TFrm_detail_batteries& f) override;
    void dutyChanged(TFrm_detail_batteries& f) override;
    void translated(TFrm_detail_batteries& f) override;
    QString defaultName(kv::CoilField field, int dutyItem) override;
    void openCheckForm(TFrm_detail_batteries& f) override;

    void MAJMenu();
    void UpdateFdlg(kv::ui::MsgDlgType MyCaption, QMessageBox& MyDlg);
    void BitBtnPrintClick();
    void Menu1Click();
    void Menu2Click();
    void Menu3Click();
    void Menu4Click();
    void Menu5Click();
    void Menu6Click();
    void wwDBLookupCombo1BeforeDropDown();
    void wwDBLookupCombo1Change();

    QWidget* PanelApplication = nullptr;
    QToolButton *Menu1 = nullptr, *Menu2 = nullptr, *Menu3 = nullptr, *Menu4 = nullptr, *Menu5 = nullptr,
                *Menu6 = nullptr;
    QLabel* Label13 = nullptr; // hidden: measures the menu captions
    kv::ui::DBLookupCombo* wwDBLookupCombo1 = nullptr;
    QPushButton* BitBtnPrint = nullptr;

private:
    kv::TDM1& m_dm;
    TFrm_detail_batteries* m_form = nullptr;
};

// The variant of a KOIL coil form.
KoilCoilVariant& KoilOf(TFrm_detail_batteries& f);

// The main form of the program (the data module is created); installs the dialog styler.
TFrm_detail_batteries* CreateMainForm(kv::TDM1& dm);

} // namespace koil
