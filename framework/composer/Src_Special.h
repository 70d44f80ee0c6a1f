#pragma once
// TFrm_Special: the special execution of the unit, a free description with its price and
// whether the plan is printed on the quotation. The composer fills it from its state and
// reads it back when it closes.

#include <KvNumberField.h>
#include <ProgramForm.h>

#include <QCheckBox>
#include <QLineEdit>

namespace kv {

// The longest description typed: what the designation column of the price lists prints.
inline constexpr int SpecialDescriptionLength = 50;

class TFrm_Special : public ProgramForm {
public:
    TFrm_Special(TDM1& dm, QWidget* parent = nullptr);
    void Langue();
    void FormActivate() override;
    void BitBtn1Click(); // OK
    void BitBtn2Click(); // cancel

    // Whether the composer's special-execution box is ticked after the form closed.
    bool specialTicked() const { return m_ticked; }
    // The price text now shown is the stored one (shown as it is, said once if refused).
    void acceptLoadedPrice();
    ui::NumberField* priceField() const { return m_price; }

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr; // description, price, "EUR"
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;                     // description, price
    QCheckBox* CheckBox1 = nullptr;                                   // plan on the quotation
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;

private:
    TDM1& m_dm;
    bool m_ticked = false;
    bool m_flagged = false;
    ui::NumberField* m_price = nullptr;
};

// The composer's special-execution box: the form filled from the state, shown, and the
// description, price and plan choice read back; true when the special line is priced.
bool RunSpecialExecution(TDM1& dm, QWidget* owner);

} // namespace kv
