#pragma once
// The air-handling units' EC fan form: the fan of one air path (Tag 6 supply, Tag 3 extract)
// at the unit's duty, its operating point, electrical data, chart and sound. Its sound panel
// is either five grids (sound power and sound pressure in the test room, with the
// noise-rating chart and the test room) or the unit's sound at its duct connections (two
// rows from the unit's sound arrays). TFrm_Detail_ZEKEBM is the same form fed by the fan
// selection library. The closing hands the fan and its external pressure back to the host's
// records.

#include <FanChart.h>
#include <FanLibrary.h>
#include <FanSound.h>
#include <KvControls.h>
#include <ProgramForm.h>

#include <QImage>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <optional>

namespace kv {

// The form's sound panel.
enum class FanSoundPanel {
    Grids,     // five grids with their totals, the noise-rating chart and test-room buttons
    UnitSound, // the unit's sound at the duct connections, from the host's sound arrays
};

// What a program changes in the catalogue form: its calculation, chart and captions.
struct FanFormVariant {
    CatalogueFanVariant calculation;
    FanChartStyle chart = FanChartStyle::unitFanForm();
    QString availableKey = QStringLiteral("txt0476");  // Label32, before " (B-A)"
    QString soundTitleKey = QStringLiteral("txt0463"); // Label43 at activation, before " (A)"
    // Label39, Label41 (sound pressure and its total), Label40, Label42 (A-weighted).
    std::array<QString, 4> pressureKeys{QStringLiteral("txt0496"), QStringLiteral("txt0497"),
                                        QStringLiteral("txt0498"), QStringLiteral("txt0499")};
    // A typed pressure is refused also when the fan reaches no point without external
    // pressure (otherwise it is evaluated and the failure shown).
    bool refuseWithoutPointAtZero = false;
};

// What the program gives the form.
struct FanFormHost {
    FanHandOver* state = nullptr;                 // the program's fan records
    std::function<FanCatalogue()> catalogue;      // the rows of the unit's fan
    std::function<FanLibraryAir(int tag)> air;    // the library form's air and internal drop
    FanSelectionLibrary* library = nullptr;       // the library form's library
    QString rangeKey; // the noise-rating chart's caption key; empty: the program's range
    std::function<void(QWidget* form)> openPlan;  // the fan's plan window (catalogue form)
    std::function<void(QWidget* form)> openHelp;  // the help button
    std::function<void()> testRoomCloseWork;      // the program's work when the test room closes
    FanSoundPanel soundPanel = FanSoundPanel::Grids;
    SoundArrays* unitSound = nullptr;             // UnitSound: the arrays each evaluation fills
    QString* fluxCourant = nullptr;               // set to "PULSION" / "EXTRACTION" at activation
    QString failedValue = QStringLiteral("0");    // the value labels' text without an operating point
    std::function<void()> stateChanged;           // after the form wrote the host's records
    FanFormVariant variant;                       // the catalogue form's calculation and captions
    // The sound panel, the test-room and the noise-rating buttons stay hidden (the sound is
    // still computed and handed back at the closing).
    bool soundPanelHidden = false;
};

class TFrm_Detail_ZEK : public ProgramForm {
public:
    TFrm_Detail_ZEK(TDM1& dm, FanFormHost host, QWidget* parent = nullptr);
    void FormActivate() override;
    // One evaluation with the external pressure text ("0" when empty) and its sound; false
    // when there is no operating point (the message has been shown, the figures reset).
    bool RemplirDatas(const QString& MaPDCExt);
    void DessinerCourbe();
    void RefreshUniteDebit();
    void EditPDCExterneChange();
    void Timer1Timer();
    // The closing's hand-back; false while a pressure edit awaits its timer.
    bool FormCloseWork();
    void BitBtnWithColor1Click(); // plan
    void BitBtnWithColor2Click() { close(); }
    void BitBtnWithColor3Click(); // test room
    void BitBtnWithColor4Click(); // noise-rating chart
    void BitBtnWithColor5Click(); // help

    bool isLibraryForm() const { return m_host.library != nullptr; }
    bool hasUnitSound() const { return m_host.soundPanel == FanSoundPanel::UnitSound && m_host.unitSound; }
    // The rows of the unit's fan (read once).
    const FanCatalogue& catalogue();
    const TZEK_fans& DonneesVentilo() const { return m_eval.eval.donnees; }
    const FanFormEvaluation& evaluation() const { return m_eval; }
    bool feasible() const { return m_eval.feasible; }
    // The pressure the form opened on was above what the fan now has available: the field was
    // emptied and no pressure has been taken since.
    bool pressureReset() const { return m_pressureReset; }
    const QImage& chart() const { return m_chart; }
    const FanChartInfo& chartInfo() const { return m_chartInfo; }
    float FacteurDebit = 1.0f;

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;
    QLabel *Label11, *Label11LS, *Label12, *Label12c, *Label12d, *Label13, *Label14, *Label15, *Label16, *Label17;
    QLabel *Label18, *Label19, *Label20, *Label21, *Label29, *Label30, *Label32, *Label33, *Label44, *Label46;
    QLabel* Label23 = nullptr; // the voltage unit
    QLineEdit* EditPDCExterne;
    QLabel* Image1;
    // Five-grid panel (null with the unit's sound).
    QWidget* Panelson = nullptr;
    QLabel *Label35 = nullptr, *Label36 = nullptr, *Label37 = nullptr, *Label38 = nullptr, *Label39 = nullptr;
    QLabel *Label40 = nullptr, *Label41 = nullptr, *Label42 = nullptr, *Label43 = nullptr;
    ui::StringGrid *StringGrid1 = nullptr, *StringGrid2 = nullptr, *StringGrid3 = nullptr, *StringGrid4 = nullptr,
                   *StringGrid5 = nullptr;
    // The unit's sound panel (null with the five grids): headings 6 and 9, rows 7 and 8.
    QWidget* PanelSonCaisson = nullptr;
    QLabel *Label48 = nullptr, *Label49 = nullptr, *Label50 = nullptr, *Label51 = nullptr, *Label52 = nullptr;
    QLabel *Label53 = nullptr, *Label54 = nullptr, *Label55 = nullptr, *Label56 = nullptr;
    ui::StringGrid *StringGrid6 = nullptr, *StringGrid7 = nullptr, *StringGrid8 = nullptr, *StringGrid9 = nullptr;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *BitBtnWithColor3, *BitBtnWithColor4, *BitBtnWithColor5;
    QTimer* Timer1;

protected:
    TFrm_Detail_ZEK(TDM1& dm, FanFormHost host, bool library, QWidget* parent);
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    void buildGrids();
    void buildUnitSound();
    void showResult();
    void showFailure(bool say = true);
    void showSound();
    void showUnitSound();
    void changed();
    double roomZ();
    FanFormEvaluation evaluate(const QString& pdcExt);
    QString pressureCaption() const; // the external pressure's caption, without its suffix

    FanFormHost m_host;
    FanHandOver m_none;
    FanHandOver& st() { return m_host.state ? *m_host.state : m_none; }
    std::optional<FanCatalogue> m_cat;
    FanFormEvaluation m_eval;
    QImage m_chart;
    FanChartInfo m_chartInfo;
    bool m_closed = false;
    bool m_soundReported = false;
    bool m_keepTypedPressure = false; // activation after the test room keeps the typed pressure
    QString m_acceptedPdc = QStringLiteral("0"); // the external pressure last evaluated
    bool m_pressureReset = false;
};

// The library fan form: no plan button, "SFP" as the specific-fan-power caption, the
// sound from the fan selection library (host.library must be set).
class TFrm_Detail_ZEKEBM : public TFrm_Detail_ZEK {
public:
    TFrm_Detail_ZEKEBM(TDM1& dm, FanFormHost host, QWidget* parent = nullptr);
    void FormActivate() override;
};

// Opens the fan form of a path modally (caption, airflow and internal drop set as the opener
// does) and releases it; the library form when the host has a library. Returns whether the
// fan was chosen.
bool OpenFanForm(TDM1& dm, const FanFormHost& host, QWidget* owner, int tag, const QString& captionKey,
                 const QString& airflowM3h, const QString& pdcInt);

} // namespace kv
