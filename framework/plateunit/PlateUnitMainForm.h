#pragma once
// What the configuration forms of the plate-exchanger unit programs (PARIO DV, TESSEL UNIT DV)
// share on top of the framework's form base: the top menu and its settings forms, the language
// list, the translation of the menu and the four buttons, the singularites rows and price rows
// read once per form, the messages of a handler shown once when it is done; the accessory lists
// sized on the option catalogue, the air paths on the program's recipe, the drawings, the
// coil-section page and its close box, the fan, options, offer and plan steps.

#include "AirPaths.h"
#include "PlateUnitSeams.h"
#include "PlateUnitState.h"
#include "PriceLines.h"

#include <KvControls.h>
#include <KvUi.h>
#include <ProgramForm.h>

#include <QAbstractButton>
#include <QHash>
#include <QStringList>
#include <QToolButton>
#include <initializer_list>
#include <optional>

class QCloseEvent;

namespace kv {

// Text keys of the messages of the air paths: %1 model, %2 component; a refused rating.
inline constexpr const char* TxtPathComponentFailed = "txt9420";
inline constexpr const char* TxtPathExchangerRefused = "txt9421";
// No article in the price grid: no plan.
inline constexpr const char* TxtPlanNoArticle = "txt9120";

// A fan form's request for the path of `tag` (6 supply, 3 extract): its caption, the airflow in
// m3/h and l/s (rounded) and the internal drop without decimals.
FanFormRequest PathFanRequest(int tag, const QString& airflowM3h, double internalPdc);

// The rows of the coil-section page's price grid at the least.
inline constexpr int kCoilGridRows = 7;

// What differs in the coil-section pages of the programs.
struct CoilPageLayout {
    const char* pageName = nullptr;    // the page panel's object name
    const char* drawingName = nullptr; // the panel of its three pictures
    QStringList applications;          // the application group's items
    QStringList valveKits;             // the valve-kit group's items; none: no such group
};

class PlateUnitMainForm : public ProgramForm {
public:
    // `recipe`: the program's air paths.
    PlateUnitMainForm(TDM1& dm, const PathRecipe& recipe, QWidget* parent);

    void MAJMenu();
    void wwDBLookupCombo1Change();
    void Menu1Click(); // new: closes the form
    void Menu2Click(); // currency
    void Menu3Click(); // company
    void Menu4Click(); // about
    void Menu5Click(); // units
    void Menu6Click(); // mark-up
    void BitBtnWithColor2Click(); // options
    void BitBtnWithColor5Click(); // back from the coil-section page

    // The components' records of both paths and the fans as new, no fan chosen.
    void InitAll();
    // The accessory lists from the chosen options.
    void CalculAccessoires();
    // Closing: the confirmations are cleared once, then the program's closing() runs.
    void FormClose();

    bool coilPageInFront() const { return m_coilFront; }
    bool borderIcons() const { return m_borderIcons; }

    PlateUnitState& state() { return m_st; }
    QStringList messages; // messages shown by the form, in order

    QToolButton *Menu1, *Menu2, *Menu3, *Menu4, *Menu5, *Menu6;
    QLabel* Label0;
    ui::DBLookupCombo* wwDBLookupCombo1;

    // The coil-section page: the application, the two sides, the valve kit (when the program
    // has one), the mounting, the three pictures, the price grid and the back button.
    QWidget *coilPage = nullptr, *coilDrawing = nullptr;
    ui::RadioGroup *wwRadioGroupBAC = nullptr, *wwRadioGroupBAL = nullptr, *wwRadioGroupBAR = nullptr,
                   *wwRadioGroupBAV3V = nullptr, *wwRadioGroupBAVEX = nullptr;
    QLabel *ImageBAL = nullptr, *ImageBAR = nullptr;
    ui::Image* ImageBAC = nullptr;
    ui::StringGrid* StringGridBA = nullptr;
    QPushButton* BitBtnWithColor5 = nullptr;

protected:
    // The form's own translation (Langue): the language list's change runs it.
    virtual void translate() = 0;
    // After the currency or mark-up form: the prices again.
    virtual void pricesChanged() = 0;
    // After a change of language: the air paths evaluated again, so that their components carry
    // their texts in it.
    virtual void pathsAgain() {}
    // The chosen options in the configuration and price settings in force (after a change of
    // the unit's choices, the currency or the mark-up): the quantities typed stay.
    void repriceOptions();
    // What the program clears or remembers when the form closes.
    virtual void closing() {}
    void closeEvent(QCloseEvent* e) override;
    // The menu row and the language list stay above the program's panels, also a main panel
    // that covers the whole client area.
    void showEvent(QShowEvent* e) override;

    static QWidget* panel(QWidget* parent, const char* name, QRect geometry);
    // The menus, the window caption and the captions of the offer, options, back and plan buttons.
    void translateFrame(QPushButton* offer, QPushButton* options, QPushButton* back, QPushButton* plan);
    // A radio group's title (between blanks with `blanks`) and items from text keys; a null key
    // or a key not found leaves the text.
    void translateGroup(ui::RadioGroup* g, const char* title, std::initializer_list<const char*> items,
                        bool blanks = true);
    // The four accessory lists sized on the options of `sizeCode` in the option catalogue's
    // column `programColumn`.
    void sizeAccessoryLists(const QString& programColumn, const QString& sizeCode);

    // The drawing name of a drawing number and zone of the unit's model; empty when none.
    QString dessin(int nodessin, int zone);
    // The picture file of a drawing name ("Drawings/" name ext) when it exists; else empty.
    QString pictureFileOf(const QString& dessinName, const QString& ext);
    // Shows the picture of a drawing name; false (the picture shown stays) when there is none
    // or it does not read. `shown` takes the file shown.
    bool loadPicture(QLabel* target, const QString& dessinName, const QString& ext, QString* shown = nullptr);

    // Builds the coil-section page (hidden behind the form's panels until shown); `toggle` is
    // the button that asks for it. The back button and the centre picture's click are wired.
    void buildCoilPage(const CoilPageLayout& layout, QAbstractButton* toggle);
    // The page in front (the window's close box refused) or behind.
    void showCoilPage(bool front);
    void openCoilForm();

    // The inputs of the air paths at the heater choices; false (reported) when they do not read.
    bool pathInputs(bool preheatElectric, bool postheatElectric, PathInputs& in);
    // One path's total on `in`; a failed component or a refused rating is reported.
    PathTotal pathTotal(PathInputs in, bool supply, bool PourLOT6);
    // Shows a fan form, the form hidden meanwhile; false when no fan form is plugged in.
    bool showFanForm(const FanFormRequest& r);
    // The offer after the fans: the accessories, the options form once, the total of the price
    // grid (`gridTotal`, its last cell) with the accessories, the quotation.
    void quoteOffer(const QString& gridTotal);
    // The plan of the price grid's first article; none without one.
    void openPlan(const QString& firstArticle);
    // The menu captions (txt0468 new, txt0006 currency, txt0004 company, txt0005 about,
    // txt0719 units, txt0789 mark-up) and the language from the user's settings.
    void translateMenus();
    // The language list on the current language.
    void showLanguage();
    void openSettings(SettingsForm form);
    // One handler can meet the same failure in several computations: each text is shown once,
    // when the handler is done.
    void report(const QString& message);
    // One singularites row of program `pgm`, read once per form.
    SingRow singRow(const QString& pgm, const QString& modele, const QString& sing);
    // The price table in index order, read once per form.
    const QVector<PrixRow>& prixRows();
    QString duty(int i) const;

    TDM1& m_dm;
    PlateUnitState& m_st;
    const PathRecipe& m_recipe;

private:
    bool m_coilFront = false;
    bool m_borderIcons = true;
    bool m_closed = false;
    QAbstractButton* m_coilToggle = nullptr;
    QStringList m_batch;
    // The component and price rows read for the form, with their texts in the language they
    // were read in: read again after a change of language.
    void cachesFollowLanguage();
    QHash<QString, SingRow> m_sing;
    std::optional<QVector<PrixRow>> m_prix;
    int m_cacheLanguage = -1;
};

} // namespace kv
