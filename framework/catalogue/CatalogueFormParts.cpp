/*
 * Builds and wires the controls that the catalogue configuration forms share, and carries their
 * actions into dm.S and the CatalogueState. The menu functions work on one array of seven in which
 * index i is Menu(i+1), so creating, connecting and translating must agree on that index. Actions
 * that touch prices go through keepOptionsChosen before a total is read. The rotary checks turn
 * the start form's airflow into enabled or disabled radio items. The options profiles are built in
 * layers, a common one from the catalogue profile and then the form and coil variants on top of
 * it.
 */
#include "CatalogueFormParts.h"

#include "CataloguePrices.h"
#include "CatalogueState.h"

#include <DmRecords.h>
#include <KvNumber.h>
#include <OptionsForm.h>
#include <ProgramForm.h>
#include <Src_DM1.h>
#include <plan/Src_Plan.h>

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <memory>
#include <QRadioButton>
#include <QToolButton>

namespace kv {



void createCatalogueMenus(QWidget* page, const std::array<QToolButton**, 7>& menus, bool designCaptions) {
    struct Item {
        int index;
        const char* design;
    };
    // The index picks both the slot in `menus` and the object name; the position in this table
    // gives only the order of creation. Index 2 is therefore created second, yet becomes Menu3
    // with "Société".
    static const Item order[7] = {{0, "Nouveau"}, {2, "Société"}, {1, "Devise"}, {4, "Unités"},
                                  {5, "Mark-up"}, {3, "A propos de"}, {6, "Paramètres sonores"}};
    for (const Item& item : order) {
        auto* b = new QToolButton(page);
        b->setObjectName(QStringLiteral("Menu") + QString::number(item.index + 1));
        if (designCaptions) b->setText(QString::fromUtf8(item.design));
        b->setAutoRaise(true);
        *menus[size_t(item.index)] = b;
    }
    (*menus[6])->hide();
}

// `form` is the context of each connection, so the handlers go away with it. The callbacks are
// copied into the lambdas and need not outlive this call. The last button gets no handler.
void connectCatalogueMenus(QWidget* form, const std::array<QToolButton*, 7>& menus,
                           std::function<void(SettingsForm)> settings, std::function<void()> currency,
                           std::function<void()> markUp) {
    QObject::connect(menus[0], &QToolButton::clicked, form, [form] { form->close(); });
    QObject::connect(menus[1], &QToolButton::clicked, form, [currency] { currency(); });
    QObject::connect(menus[2], &QToolButton::clicked, form, [settings] { settings(SettingsForm::Company); });
    QObject::connect(menus[3], &QToolButton::clicked, form, [settings] { settings(SettingsForm::About); });
    QObject::connect(menus[4], &QToolButton::clicked, form, [settings] { settings(SettingsForm::Units); });
    QObject::connect(menus[5], &QToolButton::clicked, form, [markUp] { markUp(); });
}

void repriceAfterSettings(TDM1& dm, CatalogueState& s, const OptionsProfile& options, QWidget* owner, SettingsForm f,
                          const std::function<void(SettingsForm)>& settings, const std::function<void()>& reprice) {
    // This comes first because the repricing reads the settings it changes. It returns no result,
    // so the steps below run whether or not the user changed anything.
    settings(f);
    // The options the user chose stay chosen (the user's work wins over clearing them): their
    // prices follow the new settings.
    keepOptionsChosen(dm, s, options, owner);
    reprice();
}

void keepOptionsChosen(TDM1& dm, CatalogueState& s, const OptionsProfile& options, QWidget* owner) {
    // Repricing comes first, so that the count after it works on the updated options.
    RepriceOptions(dm, options, s.OptionsRemplies, owner);
    CalculAccessoires(dm);
}

double catalogueQuotationTotal(TDM1& dm, CatalogueState& s, const QString& barCode, const OptionsProfile& options,
                               QWidget* owner, const std::function<void()>& fillOptions) {
    dm.S.CodeBarreQC = barCode;
    // The options chosen as the configuration in force has them (the presets the user left
    // follow the choices made since), their quantities kept.
    keepOptionsChosen(dm, s, options, owner);
    // The total is read after this call, because filling the options can change the base
    // accessories that enter it.
    if (!s.OptionsRemplies) fillOptions();
    return quotationTotal(s.StringGridDetail, AccessoiresBase(dm.S));
}

void catalogueBack(TDM1& dm, QWidget& form, const std::function<void()>& clearCoils) {
    dm.S.GardeChoix = true;
    clearCoils();
    form.close();
}

void translateCatalogueFrame(ProgramForm& form, TDM1& dm, const CatalogueProfile& p, bool vertical,
                             const std::array<QToolButton*, 7>& menus, const std::array<QPushButton*, 4>& buttons) {
    // The language must be in force before the first text is looked up below; without a stored
    // value it is 1.
    dm.setLangueID(dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
    QString title = form.tr_(p.titleKey, QString());
    if (dm.S.BrandIcon.toUpper() == QLatin1String("ZOLVAK.ICO"))
        title += vertical ? QStringLiteral("-V Serie") : QStringLiteral("-H Serie");
    else
        title += QStringLiteral(" Catalog");
    form.setWindowTitle(title);
    // These keys follow the menu index, not the order of creation: menuKeys[2] belongs to Menu3.
    static const char* const menuKeys[7] = {"txt0468", "txt0006", "txt0004", "txt0005", "txt0719", "txt0789", "txt0897"};
    for (size_t i = 0; i < menus.size(); ++i)
        menus[i]->setText(form.tr_(QString::fromLatin1(menuKeys[i]), menus[i]->text()));
    static const char* const buttonKeys[4] = {"txt0028", "txt0467", "txt0530", "txt0027"};
    for (size_t i = 0; i < buttons.size(); ++i) form.caption(buttons[i], QString::fromLatin1(buttonKeys[i]));
}

void showCataloguePlan(TDM1& dm, const CatalogueProfile& p, const QString& code, QWidget* parent) {
    PlanOptions o;
    o.captionKey = p.titleKey;
    o.captionSuffix = QStringLiteral(" Catalog");
    o.rangeKey = p.titleKey;
    o.rangeSuffix = QStringLiteral(" Serie");
    o.planCode = [code](int) { return code; };
    TFrm_Plan f(dm, o, parent);
    ui::ExecModal(f);
}

void fillCatalogueGrid(ui::StringGrid& grid, const PriceGrid& lines, int minimumRows) {
    const auto cells = GridCells(lines, minimumRows);
    grid.setRowCountKeep(int(cells.size()));
    grid.clearCells();
    // Six columns are read from each row without a test, so GridCells has to deliver at least six.
    for (int r = 0; r < cells.size(); ++r)
        for (int col = 0; col < 6; ++col) grid.setCell(col, r, cells[r][col]);
}

ui::RadioGroup* catalogueGroup(QWidget* parent, const char* name, const QStringList& items, const QRect& r) {
    auto* g = new ui::RadioGroup(QString::fromLatin1(name), QString(), items, 1, parent);
    g->setGeometry(r);
    return g;
}

// The lambdas below hold `dm` by reference, so the data module must outlive the list.
ui::DBLookupCombo* createCatalogueLanguageList(QWidget* page, TDM1& dm, const QRect& r, std::function<void()> after) {
    auto* c = new ui::DBLookupCombo(page);
    c->setObjectName(QStringLiteral("wwDBLookupCombo1"));
    c->setGeometry(r);
    c->setMaxVisibleItems(15);
    if (dm.TblTraductions) c->setTable(dm.TblTraductions.get(), QStringLiteral("LANGUE"));
    // Setting the index at each drop-down keeps the order of the list independent of the index the
    // table was left on.
    c->beforeDropDown = [&dm] {
        if (dm.TblTraductions) dm.TblTraductions->setIndexName(QStringLiteral("LANGUE"));
    };
    c->onChange = [&dm, after = std::move(after)] {
        // The choice is stored before `after` runs, because translateCatalogueFrame reads the
        // language back from the settings.
        chooseCatalogueLanguage(dm);
        if (after) after();
    };
    return c;
}

void chooseCatalogueLanguage(TDM1& dm) {
    db::Table& t = *dm.TblTraductions;
    const int id = t.value(QStringLiteral("langueid")).toInt();
    // The settings are written as well as the data module, since translateCatalogueFrame and the
    // print jobs take the language from there again.
    dm.settings().writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), id);
    dm.setLangueID(id);
    dm.S.InstallManualId = t.value(QStringLiteral("INSTALLMANUALID")).toInt();
}

void showCatalogueLanguage(TDM1& dm, ui::DBLookupCombo* list) {
    try {
        if (dm.TblTraductions && !dm.TblTraductions->active()) dm.TblTraductions->open();
        list->showCurrent();
    } catch (const std::exception& e) {
        dm.reportError(QString::fromUtf8(e.what()));
    }
}

PageMoves::PageMoves(QWidget* page, std::function<void()> f) : QObject(page), m_page(page), m_f(std::move(f)) {
    // Without tracking, Qt sends move events only while a mouse button is held. The page is also
    // the parent of this object, so the filter is destroyed together with it.
    page->setMouseTracking(true);
    page->installEventFilter(this);
}

bool PageMoves::eventFilter(QObject* o, QEvent* e) {
    if (o == m_page && e->type() == QEvent::MouseMove) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (!m_page->childAt(m->position().toPoint())) m_f();
    }
    return false;
}

void onPressChecked(ui::RadioGroup* g, QObject* ctx, std::function<void()> f) {
    for (int i = 0; i < g->count(); ++i) {
        QRadioButton* b = g->button(i);
        // Qt emits pressed before the check state changes, so isChecked() still tells the state
        // before the press. With clicked, a newly chosen item would already be checked and would
        // run `f` as well.
        QObject::connect(b, &QRadioButton::pressed, ctx, [b, f] {
            if (b->isChecked()) f();
        });
    }
}

int catalogueStartAirflow(TDM1& dm) {
    const UnitDuty d = dm.S.unitDuty();
    // The texts "1200" and "abc" give max(1200, 0) = 1200, so one unreadable field does not spoil
    // the other.
    return std::max(strToIntDef(d.Edit1, 0), strToIntDef(d.Edit4, 0));
}

namespace {
// Enables item i of g by `available` (a failing query is reported, the item left as it was).
void enableBy(CatalogueData& cat, ui::KvRadioGroup* g, int i, const std::function<bool()>& available) {
    try {
        // The query runs while the argument is evaluated, so a throw skips the call to
        // setItemEnabled.
        g->setItemEnabled(i, available());
    } catch (const std::exception& e) {
        cat.dm().reportError(QString::fromUtf8(e.what()));
    }
}
} // namespace

void checkRotaryFanAndWheel(CatalogueData& cat, ui::KvRadioGroup* fan, ui::KvRadioGroup* wheel) {
    const QString model = cat.dm().S.ModeleHR;
    const int q = catalogueStartAirflow(cat.dm());
    enableBy(cat, fan, 0, [&] { return cat.rotaryAvailable(model, q, CatalogueData::FirstFanType, {}); });
    enableBy(cat, fan, 1, [&] { return cat.rotaryAvailable(model, q, CatalogueData::OtherFanTypes, {}); });
    enableBy(cat, wheel, 0,
             [&] { return cat.rotaryAvailable(model, q, CatalogueData::AnyFanType, QStringLiteral("PREMIUM")); });
    wheel->setItemEnabled(1, false);
}

void checkRotaryWheel(CatalogueData& cat, ui::KvRadioGroup* fan, ui::KvRadioGroup* wheel) {
    const int f = fan->itemIndex();
    wheel->setItemEnabled(1, false);
    // Without a usable fan choice wheel item 0 keeps its state, while item 1 has already been
    // switched off.
    if (f != 0 && f != 1) return;
    const QString model = cat.dm().S.ModeleHR;
    const int q = catalogueStartAirflow(cat.dm());
    const auto type = f == 0 ? CatalogueData::FirstFanType : CatalogueData::OtherFanTypes;
    enableBy(cat, wheel, 0, [&] { return cat.rotaryAvailable(model, q, type, QStringLiteral("PREMIUM")); });
}

void checkRotaryFans(CatalogueData& cat, ui::KvRadioGroup* fan, ui::KvRadioGroup* wheel) {
    const int w = wheel->itemIndex();
    if (w != 0 && w != 1) return;
    const QString model = cat.dm().S.ModeleHR;
    const int q = catalogueStartAirflow(cat.dm());
    const QString r = w == 0 ? QStringLiteral("PREMIUM") : QStringLiteral("STANDARD");
    enableBy(cat, fan, 0, [&] { return cat.rotaryAvailable(model, q, CatalogueData::FirstFanType, r); });
    enableBy(cat, fan, 1, [&] { return cat.rotaryAvailable(model, q, CatalogueData::OtherFanTypes, r); });
}

OptionsProfile catalogueOptionsProfile(const CatalogueProfile& cp) {
    OptionsProfile p;
    p.programColumn = cp.productKey;
    p.sizeCode = [cp](const QString& model) { return cp.sizeCode(model); };
    p.presets = {{QStringLiteral("372194"), 1, OptionPreset::Base::Yes, {}},
                 {QStringLiteral("370005"), 1, OptionPreset::Base::WhenCoilHeatsOrCondenses, {}}};
    p.numField = false;
    return p;
}

OptionsProfile catalogueFormOptionsProfile(CatalogueData& cat) {
    OptionsProfile p = catalogueOptionsProfile(cat.profile());
    p.codeInLabel = cat.dm().S.BrandIcon.toUpper() != QLatin1String("ZOLVAK.ICO");
    return p;
}

void showCatalogueOptions(CatalogueData& cat, QWidget* parent) {
    TDM1& dm = cat.dm();
    TFrm_Options f(dm, catalogueFormOptionsProfile(cat), cat.S.OptionsRemplies, parent);
    ui::ExecModal(f);
    // The choices are taken over after the modal loop has ended and while `f` still exists,
    // however the user closed the form.
    f.FormCloseWork();
}

OptionsProfile catalogueCoilOptionsProfile(CatalogueData& cat) {
    OptionsProfile p = catalogueOptionsProfile(cat.profile());
    p.zeroPriceKey = QStringLiteral("txt0715");
    CatalogueState& st = cat.S;
    // The coil records are read when the lambda is called, so later changes count. `st` is a
    // reference, and the catalogue data must outlive the profile.
    p.coilApplications = [&st] {
        QStringList a;
        for (const Mybatterie& b : st.Mybatterie) a << b.NVapplication;
        return a;
    };
    return p;
}

} // namespace kv
