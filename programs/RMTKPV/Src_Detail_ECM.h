#pragma once
// TFrm_Detail_ECM of RMTKPV: one EC fan of the list, its chart (with the dynamic-pressure
// scale), a tab of motor and nominal data, a tab of the operating point with its electrical
// data, efficiencies and octave-band sound, and the way to the drawing, the quotation, the
// test room and the noise-rating curves. What it shows is written into the selection
// state's DetailTexts at each activation (the documents and the noise-rating chart read it).

#include "RmtkpvCharts.h"
#include "RmtkpvSound.h"

#include <FanUnitState.h>
#include <KvControls.h>
#include <ProgramForm.h>

#include <QImage>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <map>

namespace kv::rmtkpv {

class TFrm_Detail_ECM : public ProgramForm {
public:
    explicit TFrm_Detail_ECM(TDM1& dm, QWidget* parent = nullptr);

    QString codeid, Tnumb;
    float CoeffDebit = 1;

    void FormActivate() override;
    void RefreshUniteDebit();
    void Courbes();
    void CalculSonVentilo(float R, float z);
    void BitBtn1Click(); // drawing
    void BitBtn5Click(); // quotation (the program's seam)
    void BitBtn4Click(); // noise-rating curves
    void BitBtn3Click(); // test room
    void BitBtn6Click(); // check grid
    void BitBtn7Click(); // help on sound units
    void SpeedButton1Click();

    // The quotation of the shown fan; empty: the button does nothing.
    static std::function<void(TFrm_Detail_ECM&)>& quotation();

    // The candidate shown: the first of the list with test Tnumb and id codeid.
    const fanunit::TECM_fans* record() const;
    QLabel* L(const QString& name) const;
    const QImage& chart() const { return m_chart; }
    const FanGraphInfo& chartInfo() const { return m_info; }
    const SoundResult& sound() const { return m_sound; }

    QWidget* Panelid = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    ui::Image* Image1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QWidget* Panelson = nullptr;
    std::map<QString, QLabel*> labels;
    std::array<ui::StringGrid*, 5> grids{}; // StringGrid1 .. StringGrid5
    ui::StringGrid* StringGrid6 = nullptr;  // nominal data
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn6 = nullptr, *BitBtn7 = nullptr;

private:
    void writeState();
    fanunit::FanUnitSelection& m_sel;
    QImage m_chart;
    FanGraphInfo m_info;
    SoundResult m_sound;
    bool m_soundMessageShown = false;
};

// Opens the detail form of the EC list's candidate modally and frees it.
void OpenEcDetail(TDM1& dm, QWidget* owner, const QString& codeid, const QString& Tnumb);

} // namespace kv::rmtkpv
