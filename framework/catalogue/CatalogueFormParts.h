#pragma once
// Small pieces of the catalogue configuration forms: a radio group placed on its page, the
// page's own pointer moves (not those its pictures pass on), the press on an item that is
// already chosen, the wheel and fan availability of the rotary units and the options form's
// values.

#include "CatalogueData.h"

#include <KvControls.h>
#include <KvUi.h>
#include <OptionRules.h>
#include <PriceGridLook.h>
#include <PriceLines.h>
#include <SettingsForms.h>

#include <QObject>
#include <QRect>
#include <QStringList>
#include <array>
#include <functional>

class QPushButton;
class QToolButton;
class QWidget;

namespace kv {

class ProgramForm;
struct CatalogueState;

// The menu row of a catalogue form on `page`, Menu1 … Menu7 into `menus`: flat buttons made
// in the order 1, 3, 2, 5, 6, 4, 7, Menu7 hidden; with `designCaptions` each starts with its
// design caption (a text key the texts lack leaves it).
void createCatalogueMenus(QWidget* page, const std::array<QToolButton**, 7>& menus, bool designCaptions);

// The menu's clicks: Menu1 closes `form`, Menu3, Menu4 and Menu5 open the company, about and
// units settings by `settings`, Menu2 and Menu6 run `currency` and `markUp`.
void connectCatalogueMenus(QWidget* form, const std::array<QToolButton*, 7>& menus,
                           std::function<void(SettingsForm)> settings, std::function<void()> currency,
                           std::function<void()> markUp);

// A settings form of the menu: the form's seam when it is set, else the framework's form, modal.
template <class Form>
void openCatalogueSettings(Form& form, TDM1& dm, const std::function<void(Form&, SettingsForm)>& seam, SettingsForm f) {
    if (seam) seam(form, f);
    else OpenSettingsForm(&form, dm, f);
}

// A currency or mark-up change from the menu: the settings form `f` by `settings`, then the
// options chosen repriced in the new settings with the user's quantities kept (`options`:
// the form's options profile), the accessory lists counted again and the prices anew by
// `reprice`.
void repriceAfterSettings(TDM1& dm, CatalogueState& s, const OptionsProfile& options, QWidget* owner, SettingsForm f,
                          const std::function<void(SettingsForm)>& settings, const std::function<void()>& reprice);

// After a change of language: the options chosen take their texts (and prices) in the language
// and settings in force, their quantities and base ticks kept, and the accessory lists are
// counted again (nothing while the options are not chosen: the options form fills them).
void keepOptionsChosen(TDM1& dm, CatalogueState& s, const OptionsProfile& options, QWidget* owner);

// The quotation button's total: `barCode` kept as the quality code, the options chosen brought
// to the configuration in force (keepOptionsChosen with the form's `options` profile) and
// counted and, while the options are not filled, the options form first by `fillOptions`
// (which fills them); then the price grid's total with the base accessories.
double catalogueQuotationTotal(TDM1& dm, CatalogueState& s, const QString& barCode, const OptionsProfile& options,
                               QWidget* owner, const std::function<void()>& fillOptions);

// The back button: the choices kept for the next unit, the coil records cleared by
// `clearCoils`, `form` closed.
void catalogueBack(TDM1& dm, QWidget& form, const std::function<void()>& clearCoils);

// The frame of a catalogue configuration form in the language of the user settings: the
// window title (the range name + " Catalog"; under the ZOLVAK.ICO brand + "-V Serie" with
// vertical mounting, else "-H Serie"), Menu1 … Menu7 and the quotation, options, back and
// plan buttons (hot-key marks removed). A key missing from the texts leaves the caption.
void translateCatalogueFrame(ProgramForm& form, TDM1& dm, const CatalogueProfile& p, bool vertical,
                             const std::array<QToolButton*, 7>& menus, const std::array<QPushButton*, 4>& buttons);

// The plan viewer on the article code `code` (as it stands), captioned with the range name.
void showCataloguePlan(TDM1& dm, const CatalogueProfile& p, const QString& code, QWidget* parent);

// A price grid shown in `grid`: at least `minimumRows` rows and one more than its lines, the
// total in the last row.
void fillCatalogueGrid(ui::StringGrid& grid, const PriceGrid& lines, int minimumRows);


// A one-column radio group at `r` on `parent`.
ui::RadioGroup* catalogueGroup(QWidget* parent, const char* name, const QStringList& items, const QRect& r);

// The language list of a catalogue configuration form (wwDBLookupCombo1) at `r` on `page`:
// the languages table's rows by their LANGUE, listed in the order of that index while the list
// drops down; a choice makes the chosen row the user's language (chooseCatalogueLanguage),
// then runs `after` (the form translated again and repriced).
ui::DBLookupCombo* createCatalogueLanguageList(QWidget* page, TDM1& dm, const QRect& r, std::function<void()> after);
// The languages table's current row as the user's language: "Languageid" of the user
// settings, the data module's language and its installation-manual id.
void chooseCatalogueLanguage(TDM1& dm);
// The list shows the user's language (the table's current row); a table that cannot be
// opened is reported.
void showCatalogueLanguage(TDM1& dm, ui::DBLookupCombo* list);

// Runs `f` for every pointer move over `page` itself (outside its children).
class PageMoves : public QObject {
public:
    PageMoves(QWidget* page, std::function<void()> f);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* m_page;
    std::function<void()> m_f;
};

// Radio buttons of `g` pressed while already checked run `f` (a click on the chosen item).
void onPressChecked(ui::RadioGroup* g, QObject* ctx, std::function<void()> f);

// The larger of the start form's supply and extract airflows, m³/h (a text that is not a whole
// number counts 0).
int catalogueStartAirflow(TDM1& dm);
// Wheel and fan availability of the rotary units at that airflow (a failing query is reported
// and leaves the item as it was). CheckRECFANdispo: fan item 0 by the first fan type, item 1
// by the others, wheel item 0 by the PREMIUM wheel with any fan, wheel item 1 off.
void checkRotaryFanAndWheel(CatalogueData& cat, ui::KvRadioGroup* fan, ui::KvRadioGroup* wheel);
// CheckRECdispo: wheel item 1 off, wheel item 0 by the chosen fan type with the PREMIUM wheel
// (nothing else without a fan choice).
void checkRotaryWheel(CatalogueData& cat, ui::KvRadioGroup* fan, ui::KvRadioGroup* wheel);
// CheckFANdispo: both fan items by the chosen wheel (PREMIUM, STANDARD; nothing without one).
void checkRotaryFans(CatalogueData& cat, ui::KvRadioGroup* fan, ui::KvRadioGroup* wheel);

// The options form of a catalogue, modal, on the catalogue's options profile (under the
// ZOLVAK.ICO brand an option's label is its text alone); its choices kept when it closes.
void showCatalogueOptions(CatalogueData& cat, QWidget* parent);
// Its options profile.
OptionsProfile catalogueFormOptionsProfile(CatalogueData& cat);

// The options form's values of a catalogue: the program's column and size code, no NUM field,
// "372194" with quantity 1 and the base tick, "370005" with quantity 1 and the base tick when a
// coil heats or condenses.
OptionsProfile catalogueOptionsProfile(const CatalogueProfile& p);
// The same with the catalogue's coil records as the coil applications and the "txt0715" word
// for an option without a price.
OptionsProfile catalogueCoilOptionsProfile(CatalogueData& cat);

} // namespace kv
