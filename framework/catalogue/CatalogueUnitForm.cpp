/*
 * Builds the main page of a catalogue unit and keeps its drawing, price lines and remembered
 * choices in step with the option groups. The change handlers first settle which items exclude
 * each other, then reach deriveFromChoices, which picks the picture, reprices the unit and has the
 * coil page redraw itself, or reprice through Prix alone. Coil data, the price grid and the
 * choices live in the state held by CatalogueData, so they outlast the form. FormCreate runs once
 * from the constructor, FormActivate restores the remembered choices, and FormClose writes them
 * back.
 */
#include "CatalogueUnitForm.h"

#include "CatalogueFormParts.h"

#include <KvPictureTexts.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <MenuLayout.h>
#include <OptionsForm.h>
#include <Src_DM1.h>
#include <ZoneHover.h>

#include <QCloseEvent>
#include <algorithm>

namespace kv {

namespace {
// Settings section from which GetBarCode reads its switch.
const QString kUser = QStringLiteral("Commun\\User");
} // namespace

// Creates the controls, gives them their starting items, and only then attaches the handlers, so
// setting up the page does not start repricing on a half-built form. The layout is copied into
// m_layout; Langue and the fan-maker rules read it later.
CatalogueUnitForm::CatalogueUnitForm(TDM1& dm, const CatalogueUnitLayout& l, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_Main"), 1018, 742, parent), m_dm(dm), m_cat(CatalogueData::of(dm)), m_layout(l) {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 1018, 742); // the off-page controls lie beyond x 1018, out of sight
    Panel1->setAutoFillBackground(true);
    QWidget* page = Panel1;
    createCatalogueMenus(page, {&Menu1, &Menu2, &Menu3, &Menu4, &Menu5, &Menu6, &Menu7}, true);
    Label0 = new QLabel(page);
    Label0->setObjectName(QStringLiteral("Label0"));
    Label0->hide();
    Label1 = new QLabel(page);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(1068, 470, 250, 17);
    Label2 = new QLabel(page);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(1068, 490, 250, 17);
    // The chosen language: the form's captions, the price lines' descriptions and the quality code.
    wwDBLookupCombo1 = createCatalogueLanguageList(page, dm, QRect(896, 2, 120, 19), [this] {
        // The captions change first; the combination click then redraws and reprices, because both
        // the picture and the price descriptions depend on the language. Its sender is none of the
        // groups, so no interlock is applied, but InitAll does run.
        Langue();
        wwRadioGroupCombiClick(wwDBLookupCombo1);
        // The options chosen take their texts in the new language, their quantities kept.
        keepOptionsChosen(m_dm, m_cat.S, catalogueFormOptionsProfile(m_cat), this);
    });
    connectCatalogueMenus(
        this, {Menu1, Menu2, Menu3, Menu4, Menu5, Menu6, Menu7}, [this](SettingsForm f) { settings(f); },
        [this] { Menu2Click(); }, [this] { Menu6Click(); });

    wwRadioGroupHV = catalogueGroup(page, "wwRadioGroupHV", {"Horizontal", "Vertical"}, l.mounting);
    wwRadioGroupRL = catalogueGroup(page, "wwRadioGroupRL", {"Right", "Left"}, l.hand);
    wwRadioGroup1 = catalogueGroup(page, "wwRadioGroup1",
                                   {"Aucun", "Pré-chauffage (Electrique)", "Modulation de débit", "Modulation via by-pass"},
                                   l.frost);
    wwRadioGroup8 = catalogueGroup(page, "wwRadioGroup8", l.postHeatingItems, l.postHeating);
    wwRadioGroupClimate = catalogueGroup(page, "wwRadioGroupClimate", {"Mild climate", "Cold climate"}, l.climate);
    wwRadioGroup9 = catalogueGroup(page, "wwRadioGroup9", {"None", "Post-heating", "Post-cooling", "Reversible"},
                                   l.externalCoil);
    wwRadioGroupFAN = catalogueGroup(page, "wwRadioGroupFAN", {"ZA", "KVG"}, l.fan);
    wwRadioGroupKitCA = catalogueGroup(page, "wwRadioGroupKitCA",
                                       {QStringLiteral("Débit constant (Kit CA)"), QStringLiteral("Couple constant")},
                                       l.fanControl);
    // Design states.
    wwRadioGroupHV->setItemIndexChangeOnly(0);
    // These starting items are set without the click handlers, which are not attached yet.
    // FormActivate replaces them with the remembered or preset items.
    wwRadioGroupRL->setItemIndexChangeOnly(0);
    wwRadioGroup1->setItemIndexChangeOnly(2);
    wwRadioGroup8->setItemIndexChangeOnly(0);
    PanelPompe = new QWidget(page);
    PanelPompe->setObjectName(QStringLiteral("PanelPompe"));
    PanelPompe->setGeometry(l.pump);
    wwCheckBoxPompe = new QCheckBox(PanelPompe);
    wwCheckBoxPompe->setObjectName(QStringLiteral("wwCheckBoxPompe"));
    wwCheckBoxPompe->setGeometry(0, 0, l.pump.width(), l.pump.height());
    PanelPrefiltre = new QWidget(page);
    PanelPrefiltre->setObjectName(QStringLiteral("PanelPrefiltre"));
    PanelPrefiltre->setGeometry(1068, 430, 170, 17);
    wwCheckBoxPrefiltre = new QCheckBox(PanelPrefiltre);
    wwCheckBoxPrefiltre->setObjectName(QStringLiteral("wwCheckBoxPrefiltre"));
    wwCheckBoxPrefiltre->setGeometry(0, 0, 170, 17);
    PanelPrefiltre->hide(); // hidden at design: the pre-filter stays unticked

    PanelDessin = new QWidget(page);
    PanelDessin->setObjectName(QStringLiteral("PanelDessin"));
    PanelDessin->setGeometry(l.drawing);
    Image0 = new ui::Image(QStringLiteral("Image0"), PanelDessin);
    Image0->setGeometry(0, 0, l.drawing.width(), l.drawing.height());
    Image0->setScaledContents(true);
    // Qt sends move events without a pressed button only when tracking is on, and the zone
    // handling depends on those moves.
    Image0->setMouseTracking(true);
    // The order is Label3, Label5, Label4, Label6, not numerical. The layout's airPaths and the
    // keys from airPathKeys follow the same order, so index 1 is Label5 in all three; changing one
    // list alone would swap captions.
    QLabel** paths[4] = {&Label3, &Label5, &Label4, &Label6};
    for (int i = 0; i < 4; ++i) {
        *paths[i] = new QLabel(page);
        (*paths[i])->setGeometry(l.airPaths[size_t(i)]);
        (*paths[i])->setAlignment(Qt::AlignHCenter);
    }
    hover = new zones::ZoneHover(page, Image0, this);
    EditZoneImage0 = hover->edit();
    Image0->OnMouseMove = [this](int x, int y) { Image0MouseMove(x, y); };
    new PageMoves(page, [this] { Panel1MouseMove(); });
    StringGridDetail = new ui::StringGrid(QStringLiteral("StringGridDetail"), 6, 14, page);
    StringGridDetail->setGeometry(l.grid);
    stylePriceGrid(*StringGridDetail);
    auto btn = [this, page](const char* n, const char* design, const QRect& r) {
        return button(QString::fromLatin1(n), QString::fromUtf8(design), r.x(), r.y(), r.width(), r.height(), page);
    };
    BitBtnWithColor1 = btn("BitBtnWithColor1", "Offre", l.quotation);
    BitBtnWithColor2 = btn("BitBtnWithColor2", "Options", l.options);
    BitBtnWithColor3 = btn("BitBtnWithColor3", "Retour", l.back);
    BitBtnWithColor5 = btn("BitBtnWithColor5", "Plan", l.plan);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    connect(BitBtnWithColor3, &QPushButton::clicked, this, [this] { BitBtnWithColor3Click(); });
    connect(BitBtnWithColor5, &QPushButton::clicked, this, [this] { BitBtnWithColor5Click(); });

    PanelLPBA = new CatalogueCoilPanel(m_cat, this);
    PanelLPBA->setObjectName(QStringLiteral("PanelLPBA"));
    // The coil page gets pointers to these two groups of the main page, so both groups have to
    // exist before this point.
    PanelLPBA->externalCoil = wwRadioGroup9;
    PanelLPBA->postHeating = wwRadioGroup8;
    stylePriceGrid(*PanelLPBA->StringGridBA);

    wwRadioGroup1->OnClick = [this](QObject*) { wwRadioGroupCombiClick(wwRadioGroup1); };
    wwRadioGroup8->OnClick = [this](QObject*) { wwRadioGroupCombiClick(wwRadioGroup8); };
    wwRadioGroup9->OnClick = [this](QObject*) { wwRadioGroupCombiClick(wwRadioGroup9); };
    wwRadioGroupClimate->OnClick = [this](QObject*) { wwRadioGroupClimateClick(); };
    wwRadioGroupKitCA->OnClick = [this](QObject*) { wwRadioGroupKitCAClick(); };
    wwRadioGroupFAN->OnClick = [this](QObject*) { wwRadioGroupFANClick(); };
    wwRadioGroupHV->OnClick = [this](QObject*) { wwRadioGroupHVClick(); };
    wwRadioGroupRL->OnClick = [this](QObject*) { wwRadioGroupRLClick(); };
    connect(wwCheckBoxPompe, &QCheckBox::toggled, this, [this] { Prix(); });
    connect(wwCheckBoxPrefiltre, &QCheckBox::toggled, this, [this] { wwRadioGroupCombiClick(wwCheckBoxPrefiltre); });
    hover->OnZoneChanged = [this] {
        // The zone is stored before the redraw because deriveFromChoices passes m_zone to the
        // drawing lookup. Text that is not a number, the empty one included, counts as zone 0.
        m_zone = strToIntDef(EditZoneImage0->text(), 0);
        wwRadioGroupCombiClick(EditZoneImage0);
    };
    // Comes last because FormCreate uses the coil page, the groups and their handlers.
    FormCreate();
}

// A key without a text gives an empty string, so callers that need a fallback caption use tr_ or
// test findText themselves.
QString CatalogueUnitForm::text(const QString& key) { return m_dm.findText(key).value_or(QString()); }

// Selects an item without running the group's click handler, by taking the handler out for the
// time of the change. The interlocks use it so that correcting one group does not start that
// group's own handler, which would change the first group in turn.
void CatalogueUnitForm::setSilently(ui::RadioGroup* g, int item) {
    auto click = std::move(g->OnClick);
    g->OnClick = nullptr;
    g->setItemIndex(item);
    g->OnClick = std::move(click);
}

// Looks the current model up in the range's profile on each call, so the result follows a change
// of ModeleHR. A model outside the range gives 0.
int CatalogueUnitForm::modelBase() const {
    const CatalogueModel* m = m_cat.profile().model(m_dm.S.ModeleHR);
    return m ? m->drawingBase : 0;
}

void CatalogueUnitForm::FormCreate() {
    ui::outOfSightBeyond(Panel1, 1018);
    PanelLPBA->lower();
    // The accessory lists: one entry per option row of this program and size.
    auto& t = *m_dm.TblListeOPTIONS1;
    // The options table belongs to the shared data module, so its filter, parameters and filtered
    // flag are saved here and put back after counting. The table itself is left closed, whatever
    // its state was before.
    const QString old = t.filter();
    const db::Params oldParams = t.filterParams();
    const bool oldFiltered = t.filtered();
    t.close();
    setCatalogueOptionFilter(t, m_cat.profile(), m_dm.S.ModeleHR);
    t.open();
    const int n = t.recordCount();
    t.close();
    t.setFilter(old);
    t.setFilterParams(oldParams);
    t.setFiltered(oldFiltered);
    // Each list gets exactly one entry per counted row: with 12 option rows all lists have 12
    // entries. Resizing keeps the entries that still fit, so quantities already chosen survive the
    // opening of a new form.
    for (auto& list : m_dm.S.MyAccessories) list.resize(n);
    // A press on an item of these two groups goes to the same handler as a change of item, so the
    // interlocks and the repricing run there too.
    onPressChecked(wwRadioGroup8, this, [this] { wwRadioGroupCombiClick(wwRadioGroup8); });
    onPressChecked(wwRadioGroup9, this, [this] { wwRadioGroupCombiClick(wwRadioGroup9); });
    m_dm.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    // Shown only when the machine setting reads true (missing: hidden).
    wwRadioGroupClimate->setVisible(
        cataloguePresetBool(m_dm, m_cat.profile(), QStringLiteral("wwRadioGroupClimate.Visible"), false));
}

// Brings the page to the remembered choices in a fixed order: enable what the size and airflow
// allow, restore each group, apply the interlocks, then derive once at the end. Restoring first
// and deriving last avoids pricing combinations that exist only halfway through.
void CatalogueUnitForm::FormActivate() {
    m_zone = 0;
    {
        // With its signals blocked, emptying the zone text does not set off a redraw before the
        // choices are restored.
        const QSignalBlocker b(EditZoneImage0);
        EditZoneImage0->clear();
    }
    Langue();
    showCatalogueLanguage(m_dm, wwDBLookupCombo1);
    PanelLPBA->AfficherCacherSingularites();
    // Sets which fan makers are enabled, which fanMakerOffered relies on further down.
    CheckRECFANdispo();
    // Each preset is read once per activation (an unreadable one is reported once); missing
    // or unreadable: the design state.
    const int frost = cataloguePresetInt(m_dm, m_cat.profile(), QStringLiteral("wwRadioGroup1.ItemIndex"), 2);
    const int climate = cataloguePresetInt(m_dm, m_cat.profile(), QStringLiteral("wwRadioGroupClimate.ItemIndex"), 0);
    auto& c = m_cat.S.MyChoix;
    // Without GardeChoix the remembered choices are dropped: all become 0 except frost and
    // climate, which take the presets, and the hand, the pump and the coil pump, which become 1.
    if (!m_dm.S.GardeChoix) {
        c.fill(0);
        // The memory holds unsigned bytes, so the preset is limited first; a plain cast would turn
        // -1 into 255 and 256 into 0.
        c[kMemoFrost] = quint8(std::clamp(frost, 0, 255));
        c[kMemoClimate] = quint8(std::clamp(climate, 0, 255));
        c[kMemoHand] = 1;
        c[kMemoPump] = 1;
        c[kMemoCoilPump] = 1;
    }
    // Each control takes its remembered item when that item is enabled, else its default;
    // the rules between them run once all are set.
    auto restore = [](ui::RadioGroup* g, int remembered, int fallback) {
        // Uses the setter that leaves the click handlers alone, so a group restored early is not
        // checked against groups still holding old items. With item 2 remembered but disabled and
        // fallback 0, the group takes 0; the fallback itself is not tested.
        g->setItemIndexChangeOnly(g->isItemEnabled(remembered) ? remembered : fallback);
    };
    restore(wwRadioGroup1, c[kMemoFrost], frost);
    restore(wwRadioGroupHV, c[kMemoMounting], 0);
    restore(wwRadioGroupClimate, c[kMemoClimate], climate);
    restore(wwRadioGroup8, c[kMemoPost], 0);
    restore(wwRadioGroupKitCA, c[kMemoFanControl], 0);
    restore(wwRadioGroup9, c[kMemoExternalCoil], 0);
    restore(PanelLPBA->wwRadioGroupBAC, c[kMemoApplication], 0);
    restore(PanelLPBA->wwRadioGroupBAL, c[kMemoLeft], 0);
    restore(PanelLPBA->wwRadioGroupBAR, c[kMemoRight], 0);
    restore(PanelLPBA->wwRadioGroupBAV3V, c[kMemoValveKit], 0);
    restore(PanelLPBA->wwRadioGroupBAVEX, c[kMemoCoilMounting], 0);
    // The sides the size offers, as its coil page settles them when it opens: a side
    // remembered from another size that this one does not offer is not kept.
    PanelLPBA->AfficherCacherSingularites();
    restore(wwRadioGroupRL, c[kMemoHand], m_layout.handFallback);
    if (m_layout.fanMakerByHand) {
        // The fan maker "KVG" goes with the left hand only. Where neither maker is offered
        // (the first fan type too small for the airflow, the right hand), "ZA" as a click on
        // the right hand leaves it: the unit never keeps the "KVG" fans the hand rules out.
        // The maker lies outside the form, so the user never chose it: a new selection takes
        // the maker a first opening of this size and hand takes, not the one an earlier size
        // forced.
        wwRadioGroupFAN->setItemEnabled(1, wwRadioGroupRL->itemIndex() == 1);
        // Asks for item 0 and takes "KVG" only if "ZA" is disabled and the hand is left. Example:
        // airflow too high for the first type and left hand gives item 1, while the same airflow
        // with the right hand gives item 0.
        wwRadioGroupFAN->setItemIndexChangeOnly(fanMakerOffered(0));
    } else {
        // The range has one fan type, the first (item 0): the documents print its fan block.
        wwRadioGroupFAN->setItemIndexChangeOnly(0);
    }
    // The fan type is set by hand here because the group was changed without its click handler,
    // and pricing further down needs a type that matches the item.
    m_cat.S.FANtypeHR = wwRadioGroupFAN->itemIndex() == 1 && m_layout.fanMakerByHand ? QStringLiteral("B")
                                                                                    : m_cat.profile().firstFanType;
    {
        // Blocked signals keep the toggled handlers from repricing while the interlocks are still
        // to be applied.
        const QSignalBlocker b1(wwCheckBoxPompe), b2(PanelLPBA->wwCheckBoxBAPompe);
        // A pump that the current size disables is shown unticked even if it is remembered as
        // ticked.
        wwCheckBoxPompe->setChecked(wwCheckBoxPompe->isEnabled() && c[kMemoPump] == 1);
        PanelLPBA->wwCheckBoxBAPompe->setChecked(PanelLPBA->wwCheckBoxBAPompe->isEnabled() && c[kMemoCoilPump] == 1);
    }
    // The interlocks of the restored choices.
    const bool cold = wwRadioGroupClimate->itemIndex() == 1;
    // Cold climate and constant torque exclude each other. If both were remembered, the climate
    // wins: item 1 of the fan control is disabled, the control falls back to 0, and the cold
    // climate then stays enabled.
    wwRadioGroupKitCA->setItemEnabled(1, !cold);
    if (cold && wwRadioGroupKitCA->itemIndex() == 1) wwRadioGroupKitCA->setItemIndexChangeOnly(0);
    wwRadioGroupClimate->setItemEnabled(1, wwRadioGroupKitCA->itemIndex() != 1);
    const bool post = wwRadioGroup8->itemIndex() > 0;
    // The same rule as a click on wwRadioGroup8, repeated here because the restore ran no
    // handlers. A remembered post-heater with a reversible coil ends up with no external coil.
    for (int i : {1, 3}) wwRadioGroup9->setItemEnabled(i, !post);
    if (post && (wwRadioGroup9->itemIndex() == 1 || wwRadioGroup9->itemIndex() == 3))
        wwRadioGroup9->setItemIndexChangeOnly(0);
    Langue(); // the restored mounting and hand place the air-path captions
    // The form itself is passed as sender, so no group's interlock or coil reset runs; the call
    // clears the computed parts with InitAll and derives everything once.
    wwRadioGroupCombiClick(this);
}

// Stores the choices for the next activation. The flag makes a second call do nothing, so values
// already saved are not written again.
void CatalogueUnitForm::FormClose() {
    if (m_closed) return;
    m_closed = true;
    // The coil data is emptied and the options are marked as not filled, so the next selection
    // builds both afresh, while the item choices below are kept.
    InitNV();
    m_cat.S.OptionsRemplies = false;
    auto& c = m_cat.S.MyChoix;
    // A group with no item chosen reports -1, which is stored as 0 because an unsigned byte would
    // wrap it to 255.
    auto keep = [](int i) { return quint8(std::max(0, i)); };
    c[kMemoFrost] = keep(wwRadioGroup1->itemIndex());
    c[kMemoMounting] = keep(wwRadioGroupHV->itemIndex());
    c[kMemoPost] = keep(wwRadioGroup8->itemIndex());
    c[kMemoFanControl] = keep(wwRadioGroupKitCA->itemIndex());
    c[kMemoExternalCoil] = keep(wwRadioGroup9->itemIndex());
    c[kMemoApplication] = keep(PanelLPBA->wwRadioGroupBAC->itemIndex());
    c[kMemoLeft] = keep(PanelLPBA->wwRadioGroupBAL->itemIndex());
    c[kMemoRight] = keep(PanelLPBA->wwRadioGroupBAR->itemIndex());
    c[kMemoValveKit] = keep(PanelLPBA->wwRadioGroupBAV3V->itemIndex());
    c[kMemoCoilMounting] = keep(PanelLPBA->wwRadioGroupBAVEX->itemIndex());
    c[kMemoHand] = keep(wwRadioGroupRL->itemIndex());
    c[kMemoClimate] = keep(wwRadioGroupClimate->itemIndex());
    c[kMemoFan] = keep(wwRadioGroupFAN->itemIndex());
    c[kMemoPump] = wwCheckBoxPompe->isChecked() ? 1 : 0;
    c[kMemoCoilPump] = PanelLPBA->wwCheckBoxBAPompe->isChecked() ? 1 : 0;
}

void CatalogueUnitForm::closeEvent(QCloseEvent* e) {
    // While the coil page is in front the window offers no way out but the page's back button.
    if (PanelLPBA->inFront()) {
        e->ignore();
        return;
    }
    // Runs before the base class handles the event, while the controls still hold the choices to
    // be saved.
    FormClose();
    ProgramForm::closeEvent(e);
}

// Can be called again at any time: it translates the captions from the current language and
// choices. The mounting and hand handlers call it as well, because the air-path captions depend on
// both. It changes no choice and no price.
void CatalogueUnitForm::Langue() {
    translateCatalogueFrame(*this, m_dm, m_cat.profile(), wwRadioGroupHV->itemIndex() == 1,
                            {Menu1, Menu2, Menu3, Menu4, Menu5, Menu6, Menu7},
                            {BitBtnWithColor1, BitBtnWithColor2, BitBtnWithColor3, BitBtnWithColor5});
    const std::array<QString, 4> keys = airPathKeys(choices());
    QLabel* paths[4] = {Label3, Label5, Label4, Label6};
    // An air-path key without a text shows blanks, unlike the group captions, which keep the
    // caption they have.
    for (int i = 0; i < 4; ++i) paths[i]->setText(u' ' + tr_(keys[size_t(i)], QString()) + u' ');
    // A key that is not in the texts leaves the design caption.
    auto grp = [this](ui::RadioGroup* g, const char* k, const QStringList& items) {
        // The old title is trimmed before the spaces are added again; otherwise each language
        // change on a missing key would widen it by two spaces.
        g->setTitle(u' ' + tr_(QString::fromLatin1(k), g->title().trimmed()) + u' ');
        for (int i = 0; i < items.size() && i < g->count(); ++i)
            if (!items[i].isEmpty()) g->setItemText(i, tr_(items[i], g->itemText(i)));
    };
    grp(wwRadioGroup1, "txt0794", {QStringLiteral("txt0810"), QString(), QStringLiteral("txt0795"), QStringLiteral("txt0796")});
    // Item 1 is put together from two texts, as in "Pre-heating (electric)", which is why its
    // place in the list above is an empty key that grp skips. Without the first text the caption
    // stays as it is.
    if (const auto pre = m_dm.findText(QStringLiteral("txt0534")))
        wwRadioGroup1->setItemText(1, *pre + QStringLiteral(" (") + text(QStringLiteral("txt0532")) + u')');
    grp(wwRadioGroupHV, "txt0535", {QStringLiteral("txt0540"), QStringLiteral("txt0539")});
    // Item 0 has a fixed key and the range adds one key per heater, so the keys must follow the
    // order of postHeatingItems. With one heater key the list has two entries, for items 0 and 1.
    QStringList post{QStringLiteral("txt0519")};
    post += m_layout.postHeatingKeys;
    grp(wwRadioGroup8, "txt0533", post);
    grp(wwRadioGroupKitCA, "txt0709", {QStringLiteral("txt0711"), QStringLiteral("txt0710")});
    grp(wwRadioGroupRL, "txt0799", {QStringLiteral("txt0800"), QStringLiteral("txt0801")});
    // Runs after translateCatalogueFrame has been given the menu buttons, since their widths come
    // from measuring the captions.
    MAJMenu();
    grp(wwRadioGroup9, "txt0667",
        {QStringLiteral("txt0519"), QStringLiteral("txt0812"), QStringLiteral("txt0813"), QStringLiteral("txt0910")});
    PanelLPBA->Langue();
    grp(wwRadioGroupClimate, "txt0819", {QStringLiteral("txt0820"), QStringLiteral("txt0821")});
    wwCheckBoxPrefiltre->setText(tr_(QStringLiteral("txt0840"), wwCheckBoxPrefiltre->text()));
    wwCheckBoxPompe->setText(tr_(QStringLiteral("txt0878"), wwCheckBoxPompe->text()));
    grp(wwRadioGroupFAN, "txt0844", {QStringLiteral("txt0845"), QStringLiteral("txt0846")});
}

void CatalogueUnitForm::MAJMenu() { kv::MAJMenu(Label0, {Menu1, Menu3, Menu2, Menu5, Menu6, Menu4}); }

// Takes a snapshot of the controls, so drawing number, price number, captions and quality code are
// all worked out from the same set of values. An index of -1 is passed on unchanged.
CatalogueUnitChoices CatalogueUnitForm::choices() const {
    CatalogueUnitChoices c;
    c.frost = wwRadioGroup1->itemIndex();
    c.mounting = wwRadioGroupHV->itemIndex();
    c.hand = wwRadioGroupRL->itemIndex();
    c.postHeating = wwRadioGroup8->itemIndex();
    c.externalCoil = wwRadioGroup9->itemIndex();
    c.climate = wwRadioGroupClimate->itemIndex();
    c.fanControl = wwRadioGroupKitCA->itemIndex();
    c.fan = wwRadioGroupFAN->itemIndex();
    c.pump = wwCheckBoxPompe->isChecked();
    c.prefilter = wwCheckBoxPrefiltre->isChecked();
    return c;
}

// Resets the computed MySING and MyFan entries, which belong to one combination. The Mybatterie
// entries are left to InitNV and to the two coil groups.
void CatalogueUnitForm::InitAll() {
    for (MySING& s : m_cat.S.MySING) InitSingul(s);
    for (MyFan& f : m_cat.S.MyFan) f = MyFan{};
}

// Empties every coil entry. Closing the form, changing the climate and going back use it, because
// a coil computed earlier must not carry over.
void CatalogueUnitForm::InitNV() {
    for (Mybatterie& b : m_cat.S.Mybatterie) b = Mybatterie{};
}

// The common path for a changed combination. The sender decides which interlock applies and what
// is cleared; a sender that is not one of the two coil groups goes straight to clearing and
// deriving.
void CatalogueUnitForm::wwRadioGroupCombiClick(QObject* sender) {
    if (sender == wwRadioGroup8) {
        // A post-heater leaves only none and post-cooling for the external coil.
        const bool none = wwRadioGroup8->itemIndex() == 0;
        for (int i : {1, 3}) wwRadioGroup9->setItemEnabled(i, none);
        // Example: with a reversible coil (3) chosen, picking heater 1 disables items 1 and 3 and
        // sets the external coil to 0 silently. Post-cooling (2) would have stayed.
        if (!none && (wwRadioGroup9->itemIndex() == 1 || wwRadioGroup9->itemIndex() == 3)) setSilently(wwRadioGroup9, 0);
    }
    if (sender == wwRadioGroup9) {
        // An external post-heating or reversible coil leaves no post-heater.
        const int i = wwRadioGroup9->itemIndex();
        const bool free = i == 0 || i == 2;
        // Starts at 1 because "none" has to stay selectable. Items 0 and 2 of the external coil
        // free the heaters again; 1 and 3 disable them all.
        for (int k = 1; k < wwRadioGroup8->count(); ++k) wwRadioGroup8->setItemEnabled(k, free);
        if (!free && wwRadioGroup8->itemIndex() > 0) setSilently(wwRadioGroup8, 0);
    }
    // A zone change only affects the picture, so the computed data is kept in that case.
    if (sender != EditZoneImage0) InitAll();
    // A changed heater or external coil makes its own stored coil data out of date. The external
    // coil has two entries and both are reset.
    if (sender == wwRadioGroup8) m_cat.S.Mybatterie[iBatteriePostChauffe] = Mybatterie{};
    if (sender == wwRadioGroup9) m_cat.S.Mybatterie[iBatterieExterne1] = m_cat.S.Mybatterie[iBatterieExterne2] = Mybatterie{};
    deriveFromChoices();
    // The options chosen stay chosen (their quantities are the user's work); a new selection
    // (the form closed) fills them anew.
    if (sender == wwRadioGroup9) PanelLPBA->externalCoilChosen(wwRadioGroup9->itemIndex());
}

// Changes no choice, so it can be repeated safely after a settings or currency change. Picture,
// prices and coil page are each brought up to date from the current controls.
void CatalogueUnitForm::deriveFromChoices() {
    // The unit drawing of the combination; a missing row or file leaves the previous picture.
    if (const auto d = catalogueDrawing(m_dm, drawingNumber(), m_zone)) {
        const QString file = catalogueDrawingFile(m_dm, d->dessin);
        // A drawing's words are in the language it was drawn in: one render per language.
        const QString key = pictureKey(file, m_dm.S.LangueID);
        auto cached = m_pictures.find(key);
        if (cached == m_pictures.end() && !file.isEmpty()) {
            try {
                // The picture is loaded before anything enters the map, so a failed load leaves no
                // entry and is tried again the next time this drawing is needed.
                cached = m_pictures.emplace(key, ui::loadPicture(file, Image0->size())).first;
            } catch (const std::exception&) {
                // a picture that cannot be read leaves the previous one
            }
        }
        // False when the file name is empty or loading failed; pictureShown then keeps naming the
        // picture that is really on the page.
        if (cached != m_pictures.end()) {
            Image0->setPixmap(cached->second);
            pictureShown = d->dessin;
            if (m_layout.drawingDiagnostics)
                Label2->setText(QString::number(drawingNumber()) + QStringLiteral(" - ") + d->dessin + QStringLiteral(".wmf"));
        }
    }
    Prix();
    PanelLPBA->drawFromChoices();
}

void CatalogueUnitForm::wwRadioGroupClimateClick() {
    const bool cold = wwRadioGroupClimate->itemIndex() == 1;
    // Silent, because the fan-control handler would otherwise reprice in the middle of this
    // change. The item is moved off constant torque before that item is disabled.
    if (cold) setSilently(wwRadioGroupKitCA, 0);
    wwRadioGroupKitCA->setItemEnabled(1, !cold);
    Prix();
    // Coil data computed for the old climate is dropped, and both coil groups go back to none.
    InitNV();
    wwRadioGroup8->setItemIndex(0);
    wwRadioGroup9->setItemIndex(0);
    // Derives once more with the final state, whether or not the two resets ran handlers of their
    // own. Passing the zone edit as sender leaves the interlocks and InitAll out.
    wwRadioGroupCombiClick(EditZoneImage0);
}

// The mirror of the climate rule: constant torque forces the mild climate and disables the cold
// one. It only reprices, so the coil choices and their data are kept.
void CatalogueUnitForm::wwRadioGroupKitCAClick() {
    const bool torque = wwRadioGroupKitCA->itemIndex() == 1;
    if (torque) setSilently(wwRadioGroupClimate, 0);
    wwRadioGroupClimate->setItemEnabled(1, !torque);
    Prix();
}

// Type "B" needs both item 1 and a range that ties the maker to the hand; every other case uses
// the first fan type of the profile. The type is stored before the click, which reprices.
void CatalogueUnitForm::wwRadioGroupFANClick() {
    m_cat.S.FANtypeHR = wwRadioGroupFAN->itemIndex() == 1 && m_layout.fanMakerByHand ? QStringLiteral("B")
                                                                                   : m_cat.profile().firstFanType;
    wwRadioGroupCombiClick(wwRadioGroupFAN);
}

void CatalogueUnitForm::wwRadioGroupHVClick() {
    // The captions come first and the coil page's side choices next, so the drawing and prices are
    // derived from a page that already fits the new mounting.
    Langue();
    PanelLPBA->AfficherCacherSingularites();
    wwRadioGroupCombiClick(wwRadioGroupHV);
}

void CatalogueUnitForm::wwRadioGroupRLClick() {
    Langue();
    PanelLPBA->AfficherCacherSingularites();
    // Has to come before the derivation, because the new hand may change the fan maker and with it
    // the fan type.
    handFanRule();
    wwRadioGroupCombiClick(wwRadioGroupRL);
}

// Falls back in a fixed order. Wanted 1 with only item 0 enabled gives 0, wanted 0 with only item
// 1 enabled gives 1, and with neither enabled the result is 0, so callers always get a usable
// index.
int CatalogueUnitForm::fanMakerOffered(int wanted) const {
    const auto* g = wwRadioGroupFAN;
    return g->isItemEnabled(wanted) ? wanted : g->isItemEnabled(0) ? 0 : g->isItemEnabled(1) ? 1 : 0;
}

// Enables "KVG" for the left hand and moves the maker only if its item is no longer offered.
// Changing from left to right with "KVG" chosen gives item 0 and the first fan type; the silent
// change leaves the repricing to the caller.
void CatalogueUnitForm::handFanRule() {
    if (!m_layout.fanMakerByHand) return;
    wwRadioGroupFAN->setItemEnabled(1, wwRadioGroupRL->itemIndex() == 1);
    // The maker a unit opened anew on this hand takes: "KVG" comes back on the left hand
    // where "ZA" is not offered for the duty, and goes on the right.
    const int fan = fanMakerOffered(wwRadioGroupFAN->itemIndex());
    if (fan != wwRadioGroupFAN->itemIndex()) setSilently(wwRadioGroupFAN, fan);
    m_cat.S.FANtypeHR = fan == 1 ? QStringLiteral("B") : m_cat.profile().firstFanType;
}

void CatalogueUnitForm::Image0MouseMove(int x, int y) {
    // The unit drawings define no zones: every point is zone 0 with no hint. The first move
    // turns the empty zone text into "0", which redraws once.
    hover->stopHint();
    // Set directly as well, so m_zone is right even if setZone finds the text unchanged.
    m_zone = 0;
    hover->setZone(0);
    if (m_layout.drawingDiagnostics)
        Label1->setText(QStringLiteral("X=%1 - Y=%2 - (%3)").arg(x).arg(y).arg(m_zone));
    hover->setHint(QString());
}

// Off the drawing the zone goes back to 0 and a pending hint is stopped.
void CatalogueUnitForm::Panel1MouseMove() {
    hover->stopHint();
    m_zone = 0;
    hover->setZone(0);
}

void CatalogueUnitForm::CheckRECFANdispo() {
    // The larger of the two airflows decides: "350" and "400" are tested as 400. A field that is
    // empty or not a number counts as 0.
    const int q = std::max(strToIntDef(m_dm.S.unitDuty().Edit1, 0), strToIntDef(m_dm.S.unitDuty().Edit4, 0));
    bool ok = false;
    try {
        // If the lookup fails, the error is reported and the first fan type counts as not
        // available.
        ok = m_cat.firstFanTypeAvailable(m_dm.S.ModeleHR, q);
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    wwRadioGroupFAN->setItemEnabled(0, ok);
    // "KVG" starts disabled; only the hand rule, in FormActivate or handFanRule, enables it.
    wwRadioGroupFAN->setItemEnabled(1, false);
}

// Rebuilds the whole price list from the table and the current choices, in the order unit,
// climate, pump. That order matters: the quality code and the plan both take the article code of
// the first line.
void CatalogueUnitForm::Prix() {
    const int base = modelBase();
    const CatalogueUnitChoices c = choices();
    const PriceSettings s = priceSettings(m_dm);
    QVector<PrixRow> rows;
    // After a failed read the rows stay empty and the grid is still rebuilt from them; the flag
    // only protects the quality code stored earlier.
    bool read = true;
    try {
        rows = readPrixRows(m_dm, m_dm.S.ModeleHR);
    } catch (const std::exception& e) {
        read = false;
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    // The unit's own rows take no description (the frost group has none), LIBELLE + " ".
    LineTexts unit;
    unit.markers = unitMarkers();
    PriceGrid g;
    // May differ from the drawing number, since a range can override priceNumber. The weight is
    // taken for this number too.
    const int n = priceNumber(c);
    appendDrawingLines(rows, n, unit, s, g);
    m_cat.S.PoidsUnite = floatToStrFixed(drawingWeight(rows, n), 4, 1);
    LineTexts climate = unit;
    climate.description[0] = text(c.climate == 1 ? QStringLiteral("txt0826") : QStringLiteral("txt0820"));
    appendDrawingLines(rows, c.climate == 1 ? 100000 : -1, climate, s, g);
    LineTexts pump = unit;
    pump.description[0] = text(QStringLiteral("txt0878"));
    // The pump's rows are found from the model's base: a base of 2000 gives 2310. Without the
    // pump, -1 is passed instead.
    appendDrawingLines(rows, c.pump ? base + 310 : -1, pump, s, g);
    FinishGrid(g, s);
    // Stored before the display is filled, because both fillGrid and GetBarCode read the grid from
    // the shared state.
    m_cat.S.StringGridDetail = g;
    fillGrid();
    // A repricing that could not read the table keeps the previous quality code.
    if (read) m_dm.S.CodeBarreQC = GetBarCode();
}

// The 14 is the figure the constructor also gives StringGridDetail; keep the two the same.
void CatalogueUnitForm::fillGrid() { fillCatalogueGrid(*StringGridDetail, m_cat.S.StringGridDetail, 14); }

// Gives an empty code unless the user setting is 1, which is also the value taken when the setting
// is absent. An empty price list passes an empty article code on to the range.
QString CatalogueUnitForm::GetBarCode() {
    if (m_dm.settings().readInteger(kUser, QStringLiteral("BarCodeQC"), 1) != 1) return QString();
    const PriceGrid& g = m_cat.S.StringGridDetail;
    return qualityCode(choices(), g.lines.isEmpty() ? QString() : g.lines[0].code);
}

// The accessories are calculated before the options page opens, so it starts from current figures,
// and again afterwards to take in what was changed there.
void CatalogueUnitForm::BitBtnWithColor2Click() {
    CalculAccessoires(m_dm);
    showCatalogueOptions(m_cat, this);
    m_cat.S.OptionsRemplies = true;
    CalculAccessoires(m_dm);
}

// All settings pages open through here, so a function set in openSettings is handed to both the
// plain menu entries and the two that reprice.
void CatalogueUnitForm::settings(SettingsForm form) { openCatalogueSettings(*this, m_dm, openSettings, form); }

// Hands over the steps as functions: one opens the settings, the other derives the page again with
// the new currency. The choices themselves are not touched.
void CatalogueUnitForm::Menu2Click() {
    repriceAfterSettings(m_dm, m_cat.S, catalogueFormOptionsProfile(m_cat), this, SettingsForm::Currency, [this](SettingsForm f) { settings(f); },
                         [this] { deriveFromChoices(); });
}

void CatalogueUnitForm::Menu6Click() {
    repriceAfterSettings(m_dm, m_cat.S, catalogueFormOptionsProfile(m_cat), this, SettingsForm::MarkUp, [this](SettingsForm f) { settings(f); },
                         [this] { deriveFromChoices(); });
}

void CatalogueUnitForm::BitBtnWithColor5Click() {
    // The first price line's article code as it stands (leading zeros kept).
    const QString code = StringGridDetail->cell(0, 0).trimmed();
    if (code.isEmpty()) {
        m_dm.showTextMessage(QStringLiteral("txt9840"), {});
        return;
    }
    showCataloguePlan(m_dm, m_cat.profile(), code, this);
}

void CatalogueUnitForm::BitBtnWithColor1Click() {
    // The options step is passed in as a function, so the quotation can run the same options page
    // as the button. The total is worked out even when no quotation form is connected.
    const double total = catalogueQuotationTotal(m_dm, m_cat.S, GetBarCode(), catalogueFormOptionsProfile(m_cat), this,
                                                 [this] { BitBtnWithColor2Click(); });
    if (openQuotation) openQuotation(*this, total);
}

// InitNV is passed along so that going back can empty the coil data; the chosen items are not
// reset here.
void CatalogueUnitForm::BitBtnWithColor3Click() { catalogueBack(m_dm, *this, [this] { InitNV(); }); }

} // namespace kv
