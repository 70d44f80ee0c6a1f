#pragma once
// TFrm_Main of the catalogues configured on one unit drawing with an external-coil page: the
// frame such a range derives from. The page with its menu row, the drawing (Image0 with its
// zone edit and hint timer), the air-stream labels, the price grid, the quotation, options,
// back and plan buttons, the option groups a range creates and places, the close handler that
// stores the choices in the range's bytes of `MyChoix`, the refusal to close while the coil
// page is in front, the frame of the translation (title, menus, buttons) and the settings
// menu. The range gives its rules: combination, prices, bar code, activation and its captions.

#include "CatalogueCoilPanel.h"
#include "CatalogueData.h"
#include "CatalogueQuotation.h"
#include "CatalogueUnitImpressions.h"

#include <KvControls.h>
#include <KvUi.h>
#include <ProgramForm.h>
#include <SettingsForms.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>

namespace kv {

namespace zones {
class ZoneHover;
}

// The bytes of `MyChoix` that hold each control's state (byte 0 is the restore flag).
struct UnitChoiceBytes {
    int frost, mounting, postHeating, fanControl, externalCoil;
    int coilApplication, coilLeft, coilRight, coilValves, coilMounting;
    int hand, climate, fan, pump, coilPump;
};

class CatalogueDrawingForm : public ProgramForm {
public:
    CatalogueDrawingForm(TDM1& dm, const UnitChoiceBytes& bytes, QWidget* parent = nullptr);

    virtual void Langue() = 0;
    virtual void Prix() = 0;
    virtual QString GetBarCode() = 0;
    // The range's unit drawing number of the choices in force.
    virtual int drawingNumber() const = 0;
    // What the form shows and prints, derived from its choices in one order: the unit drawing
    // (with the zone under the pointer) and its price lines, then the coil section's drawing
    // and price lines, shown or not. The change handlers change the choices, then call it.
    void deriveFromChoices();
    void BitBtnWithColor2Click(); // options: the options form, after which they count as filled
    virtual void InitNV();                // clears the three coil records
    virtual void BitBtnWithColor5Click(); // plan of the first price line's article code

    // Clears the coil records and the options flag and stores the choices (once).
    void FormClose();
    void MAJMenu();
    void InitAll();
    void PrixBA() { coilPanel->PrixBA(); }
    void BitBtnWithColor1Click(); // quotation
    void BitBtnWithColor3Click(); // back, keeping the choices
    void Menu2Click();            // currency
    void Menu6Click();            // mark-up

    // The supply temperature behind the modulating by-pass for the design case of the chosen
    // climate: the model's exchanger (GStype "RECUTECH" or the other hook) at half the supply
    // airflow; no value without a mixture (the shipped hooks give no air pressure). A start
    // form airflow that is not a whole number throws kv::ConvertError.
    std::optional<float> CalculMelangeAirByPassModulant();
    // What the documents read of the form: its choices and the coil page's pictures.
    CatalogueUnitDocInputs documentInputs();

    QString pictureShown; // DESSIN of the picture in Image0
    int zone() const { return m_zone; }

    QWidget* Panel1;
    // The option groups and boxes; a range creates them on Panel1.
    ui::RadioGroup *wwRadioGroupHV = nullptr, *wwRadioGroupFAN = nullptr, *wwRadioGroupRL = nullptr,
                   *wwRadioGroup1 = nullptr, *wwRadioGroup8 = nullptr, *wwRadioGroup9 = nullptr,
                   *wwRadioGroupClimate = nullptr, *wwRadioGroupKitCA = nullptr;
    QCheckBox *wwCheckBoxPompe = nullptr, *wwCheckBoxPrefiltre = nullptr;
    QLineEdit* EditZoneImage0;
    ui::DBLookupCombo* wwDBLookupCombo1; // the language list
    QWidget* PanelDessin;
    ui::Image* Image0;
    ui::StringGrid* StringGridDetail;
    CatalogueCoilPanel* coilPanel; // the external-coil page (the range's PanelHSBA, PanelLPBA, ...)
    zones::ZoneHover* hover;       // zone edit and hint timer of the unit drawing
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *BitBtnWithColor3, *BitBtnWithColor5;
    QToolButton *Menu1, *Menu2, *Menu3, *Menu4, *Menu5, *Menu6, *Menu7;
    QLabel *Label1, *Label3, *Label4, *Label5, *Label6;

    // Seams; defaults: the quotation form opens nothing, the framework's options, settings and
    // plan forms, modal.
    std::function<void(CatalogueDrawingForm&, double total)> openQuotation;
    std::function<void(CatalogueDrawingForm&)> showOptions;
    std::function<void(CatalogueDrawingForm&, SettingsForm)> openSettings;
    std::function<void(CatalogueDrawingForm&, const QString& code)> openPlan;

protected:
    void closeEvent(QCloseEvent* e) override;
    // Language, window title (the range key + " Catalog", "-H Serie" / "-V Serie" under
    // "ZOLVAK.ICO" by the mounting), menu and button captions; the language list shows the
    // user's language.
    void LangueFrame();
    // The accessory lists sized to the program's option rows of the size; the text table by
    // key.
    void sizeAccessoryLists();
    // The options form with the catalogue's options profile (or the seam).
    void optionsForm();
    // The plan viewer of an article code (or the seam).
    void showPlan(const QString& code);
    // Image0 shows the dessins picture of a drawing number and zone (each file read once).
    void showDrawing(int nodessin, int zone);
    void fillGrid();
    void settings(SettingsForm f);
    QString text(const QString& key);
    // Sets an item from code without running the group's click handler.
    static void setSilently(ui::RadioGroup* g, int item);

    TDM1& m_dm;
    CatalogueData& m_cat;
    const UnitChoiceBytes m_bytes;
    int m_zone = 0;

private:
    std::map<QString, QPixmap> m_pictures; // unit drawings by file and language, loaded once per form
    std::pair<int, int> m_drawingShown{-1, 0}; // the drawing number and zone of the picture in Image0
    bool m_closed = false;
};

// The quotation forms' host of such a form: the coil section's lines join the base CSV list
// when an external coil is chosen; the document is the range's printing form for the form's
// choices, on the job's channel, with the quality code refreshed first.
class CatalogueDrawingQuotationHost : public CatalogueQuotationHost {
public:
    CatalogueDrawingQuotationHost(CatalogueDrawingForm& form, double total);
    bool printDocument(const quotation::DocumentJob& job, QString& error) override;
    // The range's printing form of the form's choices.
    virtual std::unique_ptr<CatalogueUnitImpressions> impressions() = 0;

protected:
    CatalogueDrawingForm& m_form;
};

} // namespace kv
