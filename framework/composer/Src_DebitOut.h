#pragma once
// TFrm_DebitOut: the extract airflow of the modules after the 3-way mixing box, typed in
// m³/h or l/s or set with the slider, 70 to 120 % of the supply airflow.

#include <ProgramForm.h>

#include <QLineEdit>
#include <QSlider>
#include <functional>

namespace kv {

namespace composer {
// The accepted extract airflows of a supply: supply × 0.7 and × 1.2, rounded halves to even.
struct ExtractLimits {
    long long lower = 0, upper = 0;
};
ExtractLimits ExtractAirflowLimits(long long supply);
// The slider position of an extract airflow: its percentage of the supply rounded, or none
// when the supply is 0 or the percentage lies outside 70..120.
int ExtractSliderPosition(long long extract, long long supply); // 0 = none
} // namespace composer

class TFrm_DebitOut : public ProgramForm {
public:
    TFrm_DebitOut(TDM1& dm, QWidget* parent = nullptr);
    void Langue();
    void FormActivate() override;
    void Edit1Change();
    void Edit1LSChange();
    void JvxSlider1Change();
    void BitBtn1Click(); // OK
    void RefreshUniteDebit();
    void reject() override; // close box, Escape

    QLabel *Label1 = nullptr, *Label2 = nullptr; // slider title, airflow unit
    QLineEdit *Edit1 = nullptr, *Edit1LS = nullptr;
    QSlider* JvxSlider1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    // The composer's price-list rebuild after an accepted airflow.
    std::function<void()> rebuild;

private:
    long long supply() const;
    TDM1& m_dm;
    bool m_ls = false;
    bool m_fromEdit = false;
    int m_opened = 0; // the extract airflow the form opened with
};

} // namespace kv
