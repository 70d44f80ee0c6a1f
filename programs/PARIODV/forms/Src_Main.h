#pragma once
// TFrm_Main: the PARIO DV configuration form: the unit drawing, the option groups and what each
// changes (model code, drawing, price lines, air paths), the coil-section page, the price grids,
// the plan, options and offer buttons, the remembered choices.

#include "ParioSeams.h"
#include "ParioState.h"

#include <AirPaths.h>
#include <ParioDrawing.h>
#include <KvCheckBox.h>
#include <KvControls.h>
#include <KvUi.h>
#include <ParioPrice.h>
#include <PlateUnitMainForm.h>

#include <QHash>
#include <QLineEdit>
#include <QToolButton>

namespace pario {

using kv::ui::KvCheckBox;
using kv::ui::RadioGroup;
using KvStringGrid = kv::ui::StringGrid;
using KvImage = kv::ui::Image;

class TFrm_Main : public kv::PlateUnitMainForm {
public:
    explicit TFrm_Main(kv::TDM1& dm, QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate() override;
    void Langue();
    void EditZoneImage0Change(QObject* sender);

    void wwRadioGroup1Click(QObject* sender); // pre-, post-heating, casing, passive house
    void wwRadioGroupVEXClick(QObject* sender);
    void wwRadioGroupRLClick(QObject* sender);
    void wwRadioGroupKitCAClick(QObject* sender);
    void wwCheckBox1Click(QObject* sender);
    void wwCheckBox1MouseDown(Qt::MouseButton button);
    void wwRadioGroupBACClick(QObject* sender);
    void wwRadioGroupBALClick(QObject* sender);
    void wwRadioGroupBARClick(QObject* sender);
    void wwRadioGroupBAV3VClick(QObject* sender);
    void wwRadioGroupBAVEXClick(QObject* sender);
    void BitBtnWithColor1Click(); // offer
    void BitBtnWithColor3Click(); // back
    void BitBtnWithColor4Click(); // plan

    // Prices, paths, accessories.
    void Prix();
    void PrixBA();
    QString GetBarCode();
    kv::PathTotal CalculPDCAirNeuf(bool PourLOT6);
    kv::PathTotal CalculPDCAirVicie(bool PourLOT6);

    QString drawingFile() const { return m_drawingFile; }  // the unit drawing shown
    QString coilPictureFile() const { return m_coilFile; } // the coil-section picture shown

    QLabel* Label2;
    QWidget *Panel1, *PanelDessin, *PanelLateral;
    KvImage* Image1;                 // the end view on PanelLateral
    ParioDrawing* m_drawing = nullptr; // hover, hints and clicks of Image0
    KvImage* Image0;
    QLineEdit* EditZoneImage0;
    RadioGroup *wwRadioGroupVEX, *wwRadioGroupKitCA, *wwRadioGroupRL, *wwRadioGroup1, *wwRadioGroup8;
    QWidget *Panel3, *PanelHabillage, *PanelPassiveHouse;
    KvCheckBox *wwCheckBox1, *wwCheckBoxHabillage, *wwCheckBoxPassiveHouse;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *BitBtnWithColor3, *BitBtnWithColor4;
    KvStringGrid* StringGridDetail;
    QWidget *PanelHRkBA, *PanelDessinHRkBA; // the coil-section page and its pictures' panel

protected:
    void closing() override; // the coil, the remembered choices
    void translate() override { Langue(); }
    void pathsAgain() override
    {
        CalculPDCAirNeuf(false);
        CalculPDCAirVicie(false);
    }
    void pricesChanged() override
    {
        Prix();
        PrixBA();
    }

private:
    void buildControls();
    void showGrid(KvStringGrid* g, const kv::PriceGrid& grid);
    bool heaterPathInputs(kv::PathInputs& in); // at the heater groups' choices
    kv::PathTotal path(bool supply, bool PourLOT6);
    void rateExchanger(); // wwRadioGroup1Click step 5
    void ratePaths();     // the supply path, the exchanger, both paths, the prices
    // The fan form of an air path (tag 6 supply, 3 extract) at the path's total: NoTotal when
    // the path has none (its failure is shown, no form), Shown when the form ran, NoForm when
    // no fan form is installed.
    enum class FanFormRun { NoTotal, Shown, NoForm };
    FanFormRun openFanForm(int tag);
    kv::PriceSettings priceSettings();
    QString& Modele() { return m_dm.S.ModeleHR; }

    QString m_drawingFile, m_coilFile;
    // The coil panel's application the stored coil result belongs to (-1: none yet).
    int m_coilApplicationItem = -1;
};

// The start form's size click: the configuration form of ModeleHR, modally, then released.
void OpenConfiguration(kv::TDM1& dm, QWidget* startForm);

// Text keys of the form's own messages.
inline constexpr const char* TxtComponentFailed = kv::TxtPathComponentFailed; // %1 model, %2 component
inline constexpr const char* TxtExchangerRefused = kv::TxtPathExchangerRefused;
using kv::TxtPlanNoArticle; // shared with the plate-exchanger program

} // namespace pario
