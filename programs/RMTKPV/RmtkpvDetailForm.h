#pragma once
// The RMTKPV fan detail forms' shared part: the header panel, the two tabs, the chart
// picture with its hidden "Tm ?" button, the sound panel with its five grids and totals,
// the button row (drawing, quotation, NR curves, test room, close), the check grid and the
// help; the selection state's DetailTexts written at each activation.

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

class DetailForm : public ProgramForm {
public:
    DetailForm(TDM1& dm, const QString& objectName, QWidget* parent = nullptr);

    QString codeid, Tnumb;
    float CoeffDebit = 1;

    void BitBtn1Click(); // drawing
    void BitBtn5Click(); // quotation (the program's seam)
    void BitBtn4Click(); // noise-rating curves
    void BitBtn3Click(); // test room, then the form again
    void BitBtn6Click(); // check grid
    void BitBtn7Click(); // help on sound units
    void SpeedButton1Click();

    // The quotation of the shown fan; empty: the button does nothing.
    static std::function<void(DetailForm&)>& quotation();

    QLabel* L(const QString& name) const;
    const QImage& chart() const { return m_chart; }
    const SoundResult& sound() const { return m_sound; }

    QWidget* Panelid = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    ui::Image* Image1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QWidget* Panelson = nullptr;
    std::map<QString, QLabel*> labels;
    std::array<ui::StringGrid*, 5> grids{}; // StringGrid1 .. StringGrid5
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn6 = nullptr, *BitBtn7 = nullptr;

protected:
    // The sound panel's height and the check button's place in its header row.
    static constexpr int kSoundPanelHeight = 252, kCheckButtonX = 346, kCheckButtonY = 2;
    fanunit::FanUnitSelection& selection() { return m_sel; }
    QLabel* add(QWidget* parent, const char* name, const QString& text, int x, int y, int w);
    // Steps shared by both activations: the pages by the duty, the settings, the shared
    // captions and the airflow unit.
    void activateCommon();
    // The test room's R and z of the program.
    std::pair<float, float> testRoom();
    // The sound panel and the check grid from a calculation; without sound power the
    // message of the missing sound data, once per showing.
    void showSound(const SoundResult& sound, bool haveRecord);
    void writeState();
    QImage m_chart;
    SoundResult m_sound;
    bool m_soundAtC = true; // the sound of the operating point C (AC form), else of the duty A

private:
    fanunit::FanUnitSelection& m_sel;
    bool m_soundMessageShown = false;
};

} // namespace kv::rmtkpv
