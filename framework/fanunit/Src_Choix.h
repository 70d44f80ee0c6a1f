#pragma once
// The candidate list forms (TFrm_Choix_ECM for EC fans, TFrm_Choix_AC for AC fans): the
// units of the fan type evaluated at the start form's duty point, four candidates side by
// side with their model button, mini curve and key values, paged one candidate at a time;
// a candidate opens its detail form. The list is evaluated again at every activation (first
// show and each return from a modal child), on the same page.

#include "FanUnitEvaluation.h"
#include "FanUnitState.h"

#include <KvControls.h>
#include <ProgramForm.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStatusBar>

#include <array>
#include <functional>

namespace kv::fanunit {

// The rows of a candidate column: the numbers of the caption, value and unit labels of
// rows 1 .. 10 in the first column (the other columns add 30, 60 and 90) and the units.
struct CandidateRows {
    std::array<std::array<int, 3>, 10> labels;
    std::array<const char*, 10> units;
    // The unit lists: airflow, pressure, internal drop, speed, voltage, power, current, efficiencies.
    static const CandidateRows& unitLists();
    // The single-fan lists: airflow, pressure, voltage, power, current, speed, three efficiencies.
    static const CandidateRows& singleFans();
};

// Text key of the list's line when no unit meets the duty.
inline constexpr const char* TxtNoUnitForTheDuty = "txt9040";

class CandidateListForm : public ProgramForm {
public:
    CandidateListForm(TDM1& dm, bool ac, const QString& objectName, QWidget* parent = nullptr,
                      const CandidateRows& rows = CandidateRows::unitLists());

    void FormShow();
    void FormActivate() override;
    void RefreshUniteDebit();
    virtual void RemplirDatas() = 0;
    void Button1Click();
    void BitBtn1Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void openCandidate(int panel); // BitBtn2Click .. BitBtn5Click, picture click, data double click
    // The duty the list is evaluated for: the start form's (a list with its own duty inputs
    // gives its own).
    virtual Duty listDuty() const;
    // The number of candidates the next button pages through: the leading usable ones.
    virtual int showableCount() const;

    int PremierCandidat = 0;
    float CoeffDebit = 1;

    // One candidate column.
    struct Column {
        QWidget* pan = nullptr;  // Panel2 .. Panel5
        QPushButton* but = nullptr;
        ui::Image* box = nullptr;
        QLabel* notest = nullptr;
        QWidget* data = nullptr; // Panel2B .. Panel5B
        std::array<QLabel*, 10> cap{}, val{}, unit{}; // rows 1..10
    };
    std::array<Column, 4> columns;
    QPushButton *BitBtn1 = nullptr, *BitBtn6 = nullptr, *BitBtn7 = nullptr, *Button1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // The line that says no unit meets the duty, where the columns stand (they are hidden then).
    QLabel* LabelNoUnit = nullptr;

    bool ac() const { return m_ac; }
    FanUnitSelection& selection() { return m_sel; }
    int candidateCount() const;
    // The list entry of a column's candidate: first entry with that test number and fan code.
    int entryIndex(const QString& Tnumb, const QString& Codeid) const;

protected:
    void showEvent(QShowEvent* e) override;
    // Runs one evaluation of the list under the hourglass: `evaluate` gets the duty of the
    // start form and the user's access class and returns the units whose catalogue texts
    // do not convert, which one message names once per opening of the list. A database
    // failure is reported and leaves the list empty (`clear`).
    void evaluateList(const std::function<QStringList(const Duty&, const QString& accesBMG)>& evaluate,
                      const std::function<void()>& clear);
    virtual void fixedCaptions() {}
    // Fills column `panel` with the candidate at `position` of the list.
    virtual void DessinerCourbeMini(int panel, int position);

private:
    bool m_ac;
    FanUnitSelection& m_sel;
    QSet<QString> m_reported;
};

} // namespace kv::fanunit
