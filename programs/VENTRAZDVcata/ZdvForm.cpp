#include "ZdvForm.h"

#include "ZdvQuotation.h"

#include "VentraZdvProfile.h"

#include <CataloguePrices.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <Src_DM1.h>

namespace ventrazdv {

namespace {
const QString kUser = QStringLiteral("Commun\\User");
}

TFrm_Main::TFrm_Main(kv::TDM1& dm, QWidget* parent)
    : kv::CatalogueConfigForm(dm,
                              {QStringLiteral("Aucun"), QStringLiteral("Pré-chauffage (Electrique 400V)"),
                               QStringLiteral("Pré-chauffage (Electrique 230V)"), QStringLiteral("Modulation de débit"),
                               QStringLiteral("Modulation via by-pass")},
                              parent) {
    // The quotation button opens this range's quotation forms with its document.
    openQuotation = [this](kv::CatalogueConfigForm&, double total) { openZdvQuotation(*this, total); };
    // The five antifreeze choices take the room of the left column and the fan maker stands
    // below them; the pre-filter, the fire bypass and the climate (whose items need the width)
    // beside the kit.
    wwRadioGroup1->setGeometry(10, 225, 185, 100);
    wwRadioGroupFAN->setGeometry(10, 328, 185, 48);
    wwRadioGroupClimate = new kv::ui::KvRadioGroup(QStringLiteral("wwRadioGroupClimate"), QString(),
                                                   {QStringLiteral("Mild climate"), QStringLiteral("Cold climate")}, 1,
                                                   Panel1);
    wwRadioGroupClimate->setGeometry(520, 114, 150, 48);
    PanelPrefiltre->setGeometry(520, 64, 250, 20);
    PanelFireBP = new QWidget(Panel1);
    PanelFireBP->setObjectName(QStringLiteral("PanelFireBP"));
    PanelFireBP->setGeometry(520, 86, 250, 24);
    wwCheckBoxFireBP = new kv::ui::KvCheckBox(QStringLiteral("wwCheckBoxFireBP"), QStringLiteral("Fire By-pass"),
                                              PanelFireBP);
    wwCheckBoxFireBP->setGeometry(0, 4, 250, 17);
    // Design selections, set without their handlers.
    setIndexQuietly(wwRadioGroupSMO, 1);
    setIndexQuietly(wwRadioGroupDUCT, 1);
    setIndexQuietly(wwRadioGroup1, 3);
    setIndexQuietly(wwRadioGroupBAC, 1);
    for (kv::ui::KvRadioGroup* g : {wwRadioGroupVEX, wwRadioGroupRL, wwRadioGroupFAN, wwRadioGroupT2TB2, wwRadioGroup8,
                                    wwRadioGroupKitCA, wwRadioGroupClimate, wwRadioGroupBAV3V, wwRadioGroupBAVEX,
                                    wwRadioGroupBAL, wwRadioGroupBAR, wwRadioGroupGFC, wwRadioGroupGFL, wwRadioGroupGFR,
                                    wwRadioGroupGFVEX})
        setIndexQuietly(g, 0);
    for (kv::ui::KvRadioGroup* g : wwRadioGroupSide) setIndexQuietly(g, 0);
    wwRadioGroupClimate->OnClick = [this](QObject*) { wwRadioGroupClimateClick(); };
    wwRadioGroupKitCA->OnClick = [this](QObject*) { wwRadioGroupKitCAClick(); };
    wwCheckBoxFireBP->OnClick = [this](QObject*) { wwCheckBoxFireBPClick(); };
    // The unit height and the QC code get their texts but are not shown in this range.
    LabelGroupH->hide();
    Label3->hide();
    // This range's price lines name a connection of each side and its air path ("Circular
    // inlet connection / Circular outlet connection ( Supply air outlet ) ER"): the price grids
    // reach left under the option groups, their descriptions taking the width that gives.
    StringGridDetail->setGeometry(10, StringGridDetail->y(), 800, StringGridDetail->height());
    StringGridBA->setGeometry(45, StringGridBA->y(), 763, StringGridBA->height());
    FormCreate();
}

QString TFrm_Main::modelCode() const { return m_dm.S.ModeleHR; }

ZdvChoices TFrm_Main::zdvChoices() const {
    ZdvChoices c;
    c.hand = wwRadioGroupRL->itemIndex();
    c.fan = wwRadioGroupFAN->itemIndex();
    c.antifreeze = wwRadioGroup1->itemIndex();
    c.postHeating = wwRadioGroup8->itemIndex();
    c.prefilter = wwCheckBoxPrefiltre->isChecked();
    c.mounting = wwRadioGroupVEX->itemIndex();
    c.duct = wwRadioGroupDUCT->itemIndex();
    c.smo = wwRadioGroupSMO->itemIndex();
    c.kitCA = wwRadioGroupKitCA->itemIndex();
    c.climate = wwRadioGroupClimate->itemIndex();
    c.fireBypass = wwCheckBoxFireBP->isChecked();
    c.insulation = wwRadioGroupT2TB2->itemIndex();
    c.kitMontage = wwCheckBoxKitMontage->isChecked();
    for (int g = 0; g < 4; ++g) c.connection[size_t(g)] = wwRadioGroupSide[size_t(g)]->itemIndex();
    c.coilSection = wwCheckBox1->isChecked();
    c.filterSection = wwCheckBoxGFext->isChecked();
    c.coilApplication = wwRadioGroupBAC->itemIndex();
    c.bal = wwRadioGroupBAL->itemIndex();
    c.bar = wwRadioGroupBAR->itemIndex();
    c.coilMounting = wwRadioGroupBAVEX->itemIndex();
    c.valveKit = wwRadioGroupBAV3V->itemIndex();
    c.gfl = wwRadioGroupGFL->itemIndex();
    c.gfr = wwRadioGroupGFR->itemIndex();
    c.filterMounting = wwRadioGroupGFVEX->itemIndex();
    c.filterBody = wwRadioGroupGFC->itemIndex();
    return c;
}

kv::RotaryChoices TFrm_Main::choices() const { return sharedChoices(zdvChoices(), modelCode()); }

void TFrm_Main::FormCreate() {
    kv::CatalogueConfigForm::FormCreate();
    const kv::CatalogueProfile& p = m_cat.profile();
    // A preset that is missing keeps the design state; one that does not read also says so.
    m_slipClamps = kv::cataloguePresetBool(m_dm, p, QStringLiteral("wwRadioGroupDUCT.Control[1].Enabled"), true);
    m_metuFrame = kv::cataloguePresetBool(m_dm, p, QStringLiteral("wwRadioGroupDUCT.Control[2].Enabled"), true);
    const bool fire = kv::cataloguePresetBool(m_dm, p, QStringLiteral("PanelFireBP.Visible"), true);
    PanelFireBP->setVisible(fire);
    if (!fire) setCheckedQuietly(wwCheckBoxFireBP, false);
    wwRadioGroupClimate->setVisible(kv::cataloguePresetBool(m_dm, p, QStringLiteral("wwRadioGroupClimate.Visible"), true));
}

void TFrm_Main::FormActivate() {
    ZoneImage.fill(0);
    Langue();
    wwDBLookupCombo1->showCurrent();
    AfficherCacherSingularites();
    CheckRECFANdispo();
    wwRadioGroup8->setItemEnabled(3, false);
    wwRadioGroup1->setItemEnabled(2, false);
    wwRadioGroupSMO->setItemEnabled(0, false); // a servo-motor is always chosen
    const bool zolvak = m_dm.S.BrandIcon.toUpper() == QLatin1String("ZOLVAK.ICO");
    wwRadioGroupDUCT->setItemEnabled(1, !zolvak && m_slipClamps);
    wwRadioGroupDUCT->setItemEnabled(2, !zolvak && m_metuFrame);
    // Presets; an index outside its group gives the design index.
    auto preset = [this](const char* name, int design, int count) {
        const int v = presetIndex(QString::fromLatin1(name), design);
        return v >= 0 && v < count ? v : design;
    };
    const int frost = preset("wwRadioGroup1.ItemIndex", 3, 5);
    const int climate = preset("wwRadioGroupClimate.ItemIndex", 0, 2);
    const int duct = preset("wwRadioGroupDUCT.ItemIndex", 1, 3);
    auto& b = m_cat.S.MemoConfig;
    if (!m_dm.S.GardeChoix) {
        b.fill(0);
        b[30] = 1;
        b[1] = quint8(frost);
        b[19] = quint8(climate);
        b[17] = quint8(duct);
    }
    const bool small = sizeOf(modelCode()) && sizeOf(modelCode())->small;
    const int D = small ? 4 : 0;
    // Each restored selection that changes runs the control's handlers, as a user's click.
    auto set = [](kv::ui::KvRadioGroup* g, int saved, int fallback) {
        g->setItemIndex(g->isItemEnabled(saved) ? saved : fallback);
    };
    auto tick = [](kv::ui::KvCheckBox* c, int saved) {
        if (c->isEnabled()) c->setChecked(saved != 0);
    };
    set(wwRadioGroupRL, b[18], 0);
    set(wwRadioGroup1, b[1], frost);
    set(wwRadioGroupVEX, b[2], 0);
    for (int g = 0; g < 4; ++g) set(wwRadioGroupSide[size_t(g)], b[size_t(3 + g)], D);
    set(wwRadioGroupClimate, b[19], climate);
    set(wwRadioGroup8, b[8], 0);
    set(wwRadioGroupKitCA, b[9], 0);
    tick(wwCheckBoxKitMontage, b[10]);
    tick(wwCheckBox1, b[11]);
    wwRadioGroupBAC->setItemEnabled(0, false);
    set(wwRadioGroupBAC, b[12], 1);
    set(wwRadioGroupBAL, b[13], 0);
    set(wwRadioGroupBAR, b[14], 0);
    set(wwRadioGroupBAV3V, b[15], 0);
    set(wwRadioGroupBAVEX, b[16], 0);
    set(wwRadioGroupDUCT, b[17], duct);
    set(wwRadioGroupFAN, b[23], wwRadioGroupFAN->isItemEnabled(0) ? 0 : 1);
    tick(wwCheckBoxPrefiltre, b[24]);
    tick(wwCheckBoxGFext, b[25]);
    set(wwRadioGroupGFC, b[26], 1);
    set(wwRadioGroupGFL, b[27], 0);
    set(wwRadioGroupGFR, b[28], 0);
    tick(wwCheckBoxFireBP, b[29]);
    set(wwRadioGroupSMO, b[30], 1);
    settleSections();
    // The restored choices drawn and priced as every change derives them.
    deriveFromChoices();
}

void TFrm_Main::FormClose() {
    if (m_closed) return;
    m_closed = true;
    m_cat.S.OptionsRemplies = false;
    auto& b = m_cat.S.MemoConfig;
    storeCommonChoices(b);
    b[19] = memoByte(wwRadioGroupClimate->itemIndex());
    b[20] = b[21] = b[22] = 0;
    b[29] = wwCheckBoxFireBP->isChecked() ? 1 : 0;
    b[30] = memoByte(wwRadioGroupSMO->itemIndex());
}

void TFrm_Main::Langue() {
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    m_dm.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    const auto caps = zdvCaptions(wwRadioGroupRL->itemIndex(), textOf());
    auto cap = [this](QToolButton* b, const char* k) { b->setText(tr_(QString::fromLatin1(k), b->text())); };
    cap(Menu1, "txt0468");
    cap(Menu2, "txt0006");
    cap(Menu3, "txt0004");
    cap(Menu4, "txt0005");
    cap(Menu5, "txt0719");
    cap(Menu6, "txt0789");
    cap(Menu7, "txt0897");
    caption(BitBtnWithColor1, QStringLiteral("txt0028"));
    caption(BitBtnWithColor2, QStringLiteral("txt0467"));
    caption(BitBtnWithColor3, QStringLiteral("txt0530"));
    auto apply = [this, &caps](const QString& name) {
        const auto it = caps.find(name);
        if (it == caps.end()) return;
        if (name == QLatin1String("Form")) {
            setWindowTitle(it->second.caption);
        } else if (auto* g = findChild<kv::ui::KvRadioGroup*>(name)) {
            if (!it->second.caption.isEmpty()) g->setTitle(it->second.caption);
            for (int i = 0; i < it->second.items.size(); ++i) g->setItemText(i, it->second.items[i]);
        } else if (auto* b = findChild<QAbstractButton*>(name)) {
            b->setText(it->second.caption);
        }
    };
    // The hand's captions first, then the menu layout and the item hints, then the rest.
    for (const char* n : {"Form", "wwRadioGroup3", "wwRadioGroup4", "wwRadioGroup5", "wwRadioGroup6", "wwRadioGroupRL"})
        apply(QString::fromLatin1(n));
    MAJMenu();
    ShowHintSurRadioGroup();
    for (const auto& [name, texts] : caps) {
        static const QStringList done = {"Form", "wwRadioGroup3", "wwRadioGroup4", "wwRadioGroup5", "wwRadioGroup6",
                                         "wwRadioGroupRL"};
        if (!done.contains(name)) apply(name);
    }
}

bool TFrm_Main::heater230Allowed() const { return ventrazdv::heater230Allowed(modelCode(), m_dm.S.BrandIcon); }

void TFrm_Main::wwRadioGroupCombiClick(QObject* sender) {
    const bool hover = sender == EditZoneImage[3];
    if (hover) ++hoverRedraws;
    // Antifreeze by bypass modulation with hot water goes as a post-heating change; with a
    // heating coil section as the coil section box.
    if (sender == wwRadioGroup1 && wwRadioGroup1->itemIndex() == 4) {
        if (wwRadioGroup8->itemIndex() == 1) sender = wwRadioGroup8;
        const int bac = wwRadioGroupBAC->itemIndex();
        if (wwCheckBox1->isChecked() && (bac == 0 || bac == 1 || bac == 3 || bac == 5 || bac == 6)) sender = wwCheckBox1;
    }
    // RIRA18 has no pre-filter beside an electric pre-heater.
    const int frost = wwRadioGroup1->itemIndex();
    if (modelCode() == QLatin1String("RIRA18") && (frost == 1 || frost == 2)) {
        wwCheckBoxPrefiltre->setChecked(false);
        wwCheckBoxPrefiltre->setEnabled(false);
    } else {
        wwCheckBoxPrefiltre->setEnabled(true);
    }
    NoDessinImage[3] = unitNumber(zdvChoices(), sizeBase(modelCode()));
    loadDrawing(Image[3], NoDessinImage[3], ZoneImage[3]);
    Prix();
    // The options chosen stay chosen (their quantities are the user's work); a new selection
    // (the form closed) fills them anew.
    if (sender == wwRadioGroup1) {
        const PostHeatingByAntifreeze r =
            postHeatingByAntifreeze(wwRadioGroup1->itemIndex(), wwRadioGroup8->itemIndex(), heater230Allowed());
        wwRadioGroup8->setItemEnabled(0, r.item0);
        wwRadioGroup8->setItemEnabled(2, r.item2);
        wwRadioGroup8->setItemEnabled(3, r.item3);
        if (r.select >= 0) wwRadioGroup8->setItemIndex(r.select);
    }
    if (sender == wwRadioGroup1 || sender == wwRadioGroup8) InitAll();
    ShowGroupDimensionOnScreen();
    if (sender == wwCheckBox1) coilSectionBoxClicked();
}

void TFrm_Main::wwRadioGroupClimateClick() {
    if (wwRadioGroupClimate->itemIndex() == 0) {
        wwRadioGroupKitCA->setItemEnabled(0, true);
        wwRadioGroupKitCA->setItemEnabled(1, true);
    } else if (wwRadioGroupClimate->itemIndex() == 1) {
        wwRadioGroupKitCA->setItemEnabled(0, true);
        wwRadioGroupKitCA->setItemIndex(0);
        wwRadioGroupKitCA->setItemEnabled(1, false);
    }
    Prix();
    // Either climate removes the post-heating and the external coil section.
    wwRadioGroup8->setItemIndex(0);
    wwCheckBox1->setChecked(false);
    choiceChanged(wwRadioGroupClimate);
}

void TFrm_Main::wwRadioGroupKitCAClick() {
    applyKitCA(wwRadioGroupClimate);
    Prix();
}

PriceInputs TFrm_Main::priceInputs() {
    ensurePrixRows();
    PriceInputs in;
    in.model = modelCode();
    in.settings = kv::priceSettings(m_dm);
    in.T = textOf();
    in.captions = zdvCaptions(wwRadioGroupRL->itemIndex(), in.T);
    return in;
}

void TFrm_Main::Prix() {
    const kv::PriceGrid g = zdvPrix(m_prixRows, zdvChoices(), priceInputs());
    m_cat.S.StringGridDetail = g;
    fillSectionGrid(StringGridDetail, g, kUnitGridRows);
    m_dm.S.CodeBarreQC = GetBarCode();
    Label3->setText(m_dm.S.CodeBarreQC);
}

void TFrm_Main::PrixBA() {
    const kv::PriceGrid g = zdvPrixBA(m_prixRows, zdvChoices(), priceInputs());
    m_cat.S.StringGridBA = g;
    fillSectionGrid(StringGridBA, g, kSectionGridRows);
}

void TFrm_Main::PrixGF() {
    const kv::PriceGrid g = zdvPrixGF(m_prixRows, zdvChoices(), priceInputs());
    m_cat.S.StringGridGF = g;
    fillSectionGrid(StringGridGF, g, kSectionGridRows);
}

QString TFrm_Main::GetBarCode() {
    return zdvBarCode(zdvChoices(), barCodeInputs());
}

void TFrm_Main::CheckRECFANdispo() {
    const kv::UnitDuty d = m_dm.S.unitDuty();
    try {
        const FanAvailability a = ventrazdv::CheckRECFANdispo(m_dm, modelCode(), d.Edit1, d.Edit4);
        wwRadioGroupFAN->setItemEnabled(0, a.item0);
        wwRadioGroupFAN->setItemEnabled(1, a.item1);
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
}

int TFrm_Main::connectionNumber(int side) const {
    return ventrazdv::connectionNumber(zdvChoices(), side, sizeBase(modelCode()));
}

int TFrm_Main::unitZoneAt(int x, int y) const { return unitZone(x, y, zdvChoices(), modelCode()); }

QString TFrm_Main::unitZoneHintOf(int zone) { return unitZoneHint(zone, wwRadioGroup8->itemIndex(), textOf()); }

bool TFrm_Main::airPathsForSideView() {
    // This range calculates no air path: the hooks run and change nothing.
    CalculPDCAirVicie(false);
    CalculPDCAirNeuf(false);
    return true;
}

void TFrm_Main::ShowGroupDimensionOnScreen() {
    kv::CatalogueConfigForm::ShowGroupDimensionOnScreen();
    LabelGroupW->setText(unitLengthCaption(modelCode(), GetTailleLONG(NoDessinImage[3])));
}

kv::SideViewLayers TFrm_Main::sideViewOf(const QString& gd) const { return zdvSideView(zdvChoices(), modelCode(), gd); }

kv::PostHeatingAfterCoil TFrm_Main::postHeatingAfterCoilPage(int bac) const {
    return ventrazdv::postHeatingAfterCoil(bac, wwCheckBox1->isChecked(), heater230Allowed());
}

kv::OptionsProfile TFrm_Main::optionsProfile() {
    kv::OptionsProfile p = kv::CatalogueConfigForm::optionsProfile();
    // An option price that does not read is listed on request and named once; the list goes on.
    p.unreadablePriceKey = QStringLiteral("txt9880");
    // 370005 goes with the unit beside a hot-water post-heater or an external coil section whose
    // application heats; the application group keeps its item while the section is not chosen,
    // and a unit without a water coil takes no valve kit.
    p.coilApplications = [this] {
        const int application = wwCheckBox1->isChecked() ? wwRadioGroupBAC->itemIndex() : -1;
        return valveKitWithUnit(wwRadioGroup8->itemIndex(), application) ? QStringList{"HEATING"} : QStringList{};
    };
    return p;
}

} // namespace ventrazdv
