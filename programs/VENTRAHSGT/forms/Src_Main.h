#pragma once
// TFrm_Main: the configuration form of one VENTRA HS GT unit (one size, one side): the unit
// drawing and its zones, pre-heating, orientation, external duct coil panel, price lines,
// options, plan and quotation.

#include "HsgtConfiguration.h"
#include "HsgtControls.h"
#include "HsgtForm.h"

#include <HsgtZones.h>
#include <ZoneHover.h>

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

namespace kv {
class TDM1;
}

namespace hsgt {

class TFrm_Main : public HsgtForm {
public:
    TFrm_Main(HsgtDm& dm, QWidget* parent = nullptr);
    ~TFrm_Main() override;

    // --- frame ---
    void FormCreate();
    void FormActivate() override;
    void Langue();
    void FormCloseWork();
    void MAJMenu();
    void InitFan(kv::MyFan& f);
    void InitNV(Mybatterie& b);
    void InitAll();

    // --- handlers ---
    void wwRadioGroup1Click(QObject* sender);
    void wwRadioGroupRLChange(QObject* sender);
    void wwCheckBox1Click(QObject* sender);
    void wwCheckBox1MouseDown(Qt::MouseButton button);
    void wwDBLookupCombo1BeforeDropDown();
    void wwDBLookupCombo1Change();
    void Image0Click();
    void Menu1Click();
    void Menu2Click();
    void Menu3Click();
    void Menu4Click();
    void Menu5Click();
    void Menu6Click();
    void repriceOptions(); // after a change of the unit, currency or mark-up: the chosen options repriced
    void Menu7Click();
    void BitBtnWithColor1Click(); // quotation
    void BitBtnWithColor2Click(); // options
    void BitBtnWithColor3Click(); // back keeping the selection
    void BitBtnWithColor4Click(); // plan
    void BitBtnWithColor5Click(); // leaves the coil panel

    // --- drawing and zones ---
    void Image0MouseMove(int x, int y);
    void Panel1MouseMove();
    void EditZoneImage0Change();
    void Image0MouseDown(Qt::MouseButton b, int x, int y);
    void ImageBACClick();
    // The coil picture area at `areaHeight` pixels, its pictures filling it below the outline
    // strip; their sizes go to the program state (the coil page reads them).
    void layoutCoilPictures(int areaHeight);
    void storeCoilPictureSizes();
    // The coil picture of the chosen application for the unit's model (and hand).
    void showCoilPicture();
    void StringGridShowCellHint(KvStringGrid* grid, const QPoint& pos);

    // --- prices ---
    void Prix();
    void PrixBA();
    void CalculAccessoires();

    // --- coil panel ---
    void wwRadioGroupBACChange(QObject* sender);
    void wwRadioGroupBACClick(QObject* sender);
    void wwRadioGroupBALClick(QObject* sender);
    void wwRadioGroupBARClick(QObject* sender);
    void wwRadioGroupBAV3VClick(QObject* sender);
    void wwRadioGroupBAVEXClick(QObject* sender);
    void wwCheckBoxBAPompeClick(QObject* sender);
    void AjouterBAVEX();
    void SupprimerBAVEX();
    bool coilPanelInFront() const { return m_coilFront; }
    bool borderIcons() const { return m_borderIcons; }

    // Hands the live pre-heating, coil section and pump choices to the documents (MemoChoix);
    // the records they read are the data module's own, which the handlers fill directly.
    void publish();
    // The form's choices into MemoChoix (the closing form stores them the same way).
    void storeChoices();

    // Supply and extract path totals with failures reported.
    void supplyPath();
    void extractPath();

    HsgtState& state() { return m_st; }
    HsgtConfiguration& configuration() { return m_cfg; }
    // The computation steps in the order they ran (cleared by the caller).
    QStringList Trace;
    // Hint text last set on the drawing.
    QString image0Hint() const { return m_hint; }
    QString zonePicture() const { return m_zonePicture; }

    // Controls.
    QToolButton *Menu1, *Menu2, *Menu3, *Menu4, *Menu5, *Menu6, *Menu7;
    QLabel *Label0, *Label1;
    QComboBox* wwDBLookupCombo1;
    QWidget *Panel1, *PanelDessin;
    KvImage* Image0;
    QLineEdit* EditZoneImage0;
    QPlainTextEdit* Memo1;
    RadioGroup *wwRadioGroupRL, *wwRadioGroup1;
    KvCheckBox* wwCheckBox1;
    KvStringGrid* StringGridDetail;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *BitBtnWithColor3, *BitBtnWithColor4;
    QTimer* TimerHint;
    // Coil panel.
    QWidget* PanelHRzBA;
    RadioGroup *wwRadioGroupBAC, *wwRadioGroupBAV3V, *wwRadioGroupBAL, *wwRadioGroupBAR, *wwRadioGroupBAVEX;
    QWidget *PanelBAPompe, *PanelDessinHRzBA;
    KvCheckBox* wwCheckBoxBAPompe;
    QLabel *ImageDessinBAVEX, *ImageBAL, *ImageBAR;
    KvImage* ImageBAC;
    KvStringGrid* StringGridBA;
    QPushButton* BitBtnWithColor5;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildControls();
    void buildCoilPanel();
    void showPriceGrid(KvStringGrid* g, const PriceGrid& grid, int minimumRows);
    void showCoilPanel(bool front);
    void setBorderIcons(bool on);
    void restoreGroup(RadioGroup* g, int saved, int fallback);
    void restoreBox(KvCheckBox* b, int saved);
    QString dessin(int nodessin, int zone);
    QString drawingFile(const QString& dessinName);
    void openFanForm(int tag);
    void report(const QString& message);
    QString pathMessage(const CalcResult& r);
    QString duty(int i) { return m_dm.dutyText(i); }

    HsgtState& m_st;
    HsgtConfiguration m_cfg;
    bool m_coilFront = false;
    bool m_borderIcons = true;
    bool m_closedWork = false;
    QString m_hint;
    QString m_zonePicture;
    kv::zones::ZoneHover* m_hover = nullptr;
    kv::zones::ZonePictureCache m_pictures;
    GridHintMemory m_gridHint;
    QStringList m_reported;
    int m_depth = 0;
};

// The start form's size click: opens the configuration form of ModeleHR modally and releases
// it. Assign it to the program profile's openConfiguration.
void OpenConfiguration(kv::TDM1& dm, QWidget* startForm);

// Text keys of the configuration form's own messages.
inline constexpr const char* TxtPlanNoArticle = "txt9120"; // plan button with an empty first price line

} // namespace hsgt
