#pragma once
// Exchanger detail form: the last exchanger rating made again at the form's barometric
// pressure (the program's "InitialValues" Patm), with the inlet and outlet states of both air
// streams. A rating that was not made or that the library refused shows its state's message
// instead of figures.

#include <KvControls.h>
#include <ProgramForm.h>

#include <QLineEdit>

namespace kv {

class TDM1;

class TFrm_detail_HR : public ProgramForm {
public:
    explicit TFrm_detail_HR(TDM1& dm, QWidget* parent = nullptr);
    void FormActivate() override;
    void BitBtnWithColor1Click(); // "&Calculer"
    void EditPatmExit();
    void FormCloseWork();
    void RefreshUniteDebit();
    // After the form has closed: the pressure it stored is not the one it opened with, or the
    // exchanger records are not of the stored pressure (another one was calculated), so what the
    // opener rated (the exchanger, the paths' pressure drops and heaters, the fans confirmed on
    // them) is to be made again with the stored one.
    bool pressureChanged() const;

    QLabel *Label1, *Label2, *Label8, *Label9, *Label10, *Label14, *Label15, *Label16;
    QLabel* LabelEtat; // the state's message when there are no figures to show
    QLineEdit* EditPatm;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2;
    ui::StringGrid *StringGrid1, *StringGrid2;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void clearFigures();
    void fitColumns();
    QString iniInitialValues() const;
    TDM1& m_dm;
    bool m_figures = false;
    QString m_openedWith; // the pressure read at activation
};

// Text keys of the exchanger states shown by the form.
inline constexpr const char* TxtExchangerNotRated = "txt9122";   // no rating for this duty
inline constexpr const char* TxtExchangerRefused = "txt9123";    // the library refused: %1 state
// A typed pressure that is no whole number from 600 to 1100 mbar: %1 the caption, %2 .. %3 the
// range, %4 the value used instead.
inline constexpr const char* TxtPressureReplaced = "txt9218";

} // namespace kv
