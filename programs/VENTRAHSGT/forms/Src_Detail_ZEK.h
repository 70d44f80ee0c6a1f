#pragma once
// EC-fan form: the fan of one air path (Tag 6 supply, Tag 3 extract) at the unit's duty,
// its operating point, electrical data, chart and sound; the external static pressure typed
// here goes back to the configuration when the form closes.

#include "HsgtControls.h"
#include "HsgtForm.h"

#include <FanEvaluation.h>
#include "HsgtFormState.h"

#include <QLineEdit>
#include <QTimer>
#include <optional>

namespace hsgt {

class TFrm_Detail_ZEK : public HsgtForm {
public:
    TFrm_Detail_ZEK(HsgtDm& dm, HsgtState& st, QWidget* parent = nullptr);
    void FormActivate() override;
    // The evaluation for an external static pressure (empty is "0"); false when the point
    // cannot be reached (the message has been shown and this fan's results cleared).
    bool RemplirDatas(const QString& MaPDCExt);
    void DessinerCourbe();
    void RefreshUniteDebit();
    void EditPDCExterneChange();
    void Timer1Timer();
    // The close hand-back; false when closing is refused (a pressure edit awaits its
    // calculation).
    bool FormCloseWork();
    void BitBtnWithColor1Click(); // plan of the fan
    void BitBtnWithColor2Click() { close(); }
    void BitBtn1Click();           // help

    const kv::TZEK_fans& DonneesVentilo() const { return m_donnees; }
    bool feasible() const { return m_feasible; }
    const QImage& chart() const { return m_chart; }
    // The catalogue rows of the unit's fan (read once).
    const kv::FanCatalogue& catalogue();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;
    QLabel *Label11, *Label11LS, *Label12, *Label12c, *Label12d, *Label13, *Label14, *Label15, *Label16;
    QLabel *Label17, *Label18, *Label19, *Label20, *Label21, *Label23, *Label29, *Label30, *Label32, *Label33;
    QLabel *Label44, *Label56;
    QLineEdit* EditPDCExterne;
    QLabel* Image1;
    QWidget* PanelSonCaisson;
    KvStringGrid *StringGrid6, *StringGrid7, *StringGrid8, *StringGrid9;
    QLabel *Label48, *Label49, *Label50, *Label51, *Label52, *Label53, *Label54, *Label55;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *BitBtn1;
    QTimer* Timer1;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void showResult(const kv::FanEvaluationResult& r, const QString& pdcExt);
    void showFailure(const kv::FanEvaluationResult& r);
    void DisplaySoundLevelCalculationOnScreen();
    double testRoomZ();
    kv::MyFan& pathFan();

    HsgtState& m_st;
    std::optional<kv::FanCatalogue> m_cat;
    kv::TZEK_fans m_donnees;
    bool m_feasible = false;
    bool m_soundReported = false;
    bool m_closed = false;
    float FacteurDebit = 1.0f;
    QImage m_chart;
};

// Opens the fan form of a path modally (the opener's settings before activation) and releases
// it. Returns whether the fan was confirmed.
bool OpenFanForm(HsgtDm& dm, HsgtState& st, QWidget* owner, int tag, const QString& caption,
                 const QString& airflowM3h, const QString& pdcInt);

} // namespace hsgt
