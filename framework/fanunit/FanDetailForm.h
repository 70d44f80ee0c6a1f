#pragma once
// The fan detail forms of the fan-unit selectors (TFrm_Detail_ECM for EC fans,
// TFrm_Detail_AC for AC fans): the chosen candidate's chart, its rows with the (A)/(B)
// sides, the four spectra with their totals, and the way to the plan, the test room, the
// noise-rating curves, the help on sound units, the check grid, the motor-temperature
// dialog (AC) and the quotation. At each activation the form writes what it shows into the
// selection state's DetailTexts, which the documents and the noise-rating chart read.

#include "FanUnitState.h"

#include <CurveReadOff.h>
#include <FanChart.h>
#include <FanRoomSound.h>
#include <KvControls.h>
#include <ProgramForm.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <array>
#include <functional>
#include <map>

namespace kv::fanunit {

class FanDetailForm : public ProgramForm {
public:
    FanDetailForm(TDM1& dm, bool ac, QWidget* parent = nullptr);

    QString codeid; // the candidate's id
    QString Tnumb;  // the candidate's test number

    void FormActivate() override;
    void FormClose();
    void RefreshUniteDebit();
    void DessinerCourbe();
    void CalculSonVentilo(float R, float z);
    void BitBtn1Click(); // plan
    void BitBtn5Click(); // options, accessories, unit price and quotation
    // Splits the chosen options into the unit's accessories and those delivered apart.
    void CalculAccessoires();
    void BitBtn4Click(); // noise-rating curves
    void BitBtn3Click(); // test room
    void BitBtn2Click() { close(); }
    void BitBtnWithColor1Click(); // help on sound units
    void BitBtn6Click();          // check grid
    void SpeedButton1Click();     // motor temperature (AC)

    bool ac() const { return m_ac; }
    float CoeffDebit = 1;
    // Position of the shown record in its list (-1: none matches codeid and Tnumb).
    int recordIndex() const;
    const QImage& chart() const { return m_chart; }
    const FanChartInfo& chartInfo() const { return m_chartInfo; }
    const FanSoundPower& soundPower() const { return m_power; }
    int activations() const { return m_activations; }

    // Cell painting: the band header white bold on navy; in the spectra the unit cell
    // white bold on navy, the bands navy on white.
    void StringGrid1DrawCell(int col);
    void StringGrid2DrawCell(ui::StringGrid* grid, int col);

    // The quotation button shows the options form (`optionsForm`), then, with the chosen
    // accessories, writes the unit price to "Commun\LastOffre" "prix" and opens the quotation
    // form (`quotation`); the accessory arrays are sized at each activation
    // (`sizeAccessories`, SizeDetailAccessories for the program's catalogue column). Seams
    // that the program fills; empty, that step does nothing.
    static std::function<void(FanDetailForm&)>& optionsForm();
    static std::function<void(FanDetailForm&)>& quotation();
    static std::function<void(FanDetailForm&)>& sizeAccessories();
    // The plan button's window when the program has its own (it gets the form, whose
    // Label19 holds the unit name); empty, the framework's plan viewer on the unit's code.
    static std::function<void(FanDetailForm&)>& planForm();
    // The record shown (nullptr when none matches codeid and Tnumb).
    const FanCandidateBase* shownRecord() { return record(); }

    ui::Image* Image1 = nullptr;
    QToolButton* SpeedButton1 = nullptr; // "Tm ?" (AC)
    QWidget* Panelson = nullptr;
    std::map<QString, QLabel*> labels; // Label1 … Label45, Label11LS by name
    QLabel* L(const QString& name) const;
    std::array<ui::StringGrid*, 5> grids{}; // StringGrid1 … StringGrid5
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr;
    QPushButton *BitBtn6 = nullptr, *BitBtnWithColor1 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    FanCandidateBase* record();
    void fillRows();
    void writeState();
    bool m_ac;
    FanUnitSelection& m_sel;
    QImage m_chart;
    FanChartInfo m_chartInfo;
    FanSoundPower m_power;
    SoundGridTexts m_grids;
    bool m_soundMessageShown = false;
    int m_activations = 0;
};

// Opens the detail form of a list's candidate modally and releases it (the candidate
// list's seam).
void OpenDetailForm(TDM1& dm, bool ac, const QString& codeid, const QString& Tnumb);

// Sizes the accessory arrays from the catalogue options that fit the form's record (the
// program's product column).
void SizeDetailAccessories(FanDetailForm& f);

} // namespace kv::fanunit
