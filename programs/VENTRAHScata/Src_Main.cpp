#include "Src_Main.h"

#include <algorithm>
#include <CatalogueFormParts.h>
#include <CataloguePrices.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <MenuLayout.h>
#include <OptionsForm.h>
#include <Src_DM1.h>
#include <Src_Plan.h>
#include <ZoneHover.h>

#include <QCloseEvent>

namespace ventrahs {

using namespace kv;

namespace {
const QString kUser = QStringLiteral("Commun\\User");
} // namespace

TFrm_Main::TFrm_Main(TDM1& dm, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_Main"), 1018, 742, parent), m_dm(dm), m_cat(CatalogueData::of(dm)) {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 1018 + 300, 742); // the fan-control group lies on it beyond x 1018
    Panel1->setAutoFillBackground(true);
    QWidget* page = Panel1;
    auto menu = [page](const QString& n) {
        auto* b = new QToolButton(page);
        b->setObjectName(n);
        b->setAutoRaise(true);
        return b;
    };
    Menu1 = menu(QStringLiteral("Menu1"));
    Menu3 = menu(QStringLiteral("Menu3"));
    Menu2 = menu(QStringLiteral("Menu2"));
    Menu5 = menu(QStringLiteral("Menu5"));
    Menu6 = menu(QStringLiteral("Menu6"));
    Menu4 = menu(QStringLiteral("Menu4"));
    Menu7 = menu(QStringLiteral("Menu7"));
    Menu7->hide();
    Label1 = new QLabel(page);
    Label1->hide();
    connect(Menu1, &QToolButton::clicked, this, [this] { close(); });
    connect(Menu2, &QToolButton::clicked, this, [this] { Menu2Click(); });
    connect(Menu3, &QToolButton::clicked, this, [this] { settings(SettingsForm::Company); });
    connect(Menu4, &QToolButton::clicked, this, [this] { settings(SettingsForm::About); });
    connect(Menu5, &QToolButton::clicked, this, [this] { settings(SettingsForm::Units); });
    connect(Menu6, &QToolButton::clicked, this, [this] { Menu6Click(); });

    wwRadioGroupFAN = catalogueGroup(page, "wwRadioGroupFAN", {"ZA", "KVG"}, QRect(20, 40, 220, 60));
    wwRadioGroupRL = catalogueGroup(page, "wwRadioGroupRL", {"Right", "Left"}, QRect(20, 105, 220, 60));
    wwRadioGroupHV = catalogueGroup(page, "wwRadioGroupHV", {"Horizontal", "Vertical"}, QRect(20, 170, 220, 60));
    wwRadioGroup1 = catalogueGroup(page, "wwRadioGroup1",
                                   {"Aucun", "Préchauffage (électrique)", "Modulation de débit", "Modulation via by-pass"},
                                   QRect(20, 235, 220, 110));
    wwRadioGroup8 = catalogueGroup(page, "wwRadioGroup8", {"Aucun", "Eau chaude (2r)", "Eau chaude (4r)", "Electrique"},
                                   QRect(20, 350, 220, 110));
    wwRadioGroup9 = catalogueGroup(page, "wwRadioGroup9", {"Aucun", "Post-chauffe", "Post-refroidissement", "Réversible"},
                                   QRect(780, 40, 220, 110));
    wwRadioGroupClimate = catalogueGroup(page, "wwRadioGroupClimate", {"Mild climate", "Cold climate"},
                                         QRect(780, 160, 220, 60));
    // Off the client area (x 1112 in a client 1018 wide): it keeps the value restored.
    wwRadioGroupKitCA = catalogueGroup(page, "wwRadioGroupKitCA",
                                       {QStringLiteral("Débit constant (Kit CA)"), QStringLiteral("Couple constant")},
                                       QRect(1112, 40, 180, 60));
    wwCheckBoxPompe = new QCheckBox(page);
    wwCheckBoxPompe->setObjectName(QStringLiteral("wwCheckBoxPompe"));
    wwCheckBoxPompe->setGeometry(780, 230, 220, 17);
    PanelPrefiltre = new QWidget(page);
    PanelPrefiltre->setObjectName(QStringLiteral("PanelPrefiltre"));
    PanelPrefiltre->setGeometry(780, 255, 220, 20);
    wwCheckBoxPrefiltre = new QCheckBox(PanelPrefiltre);
    wwCheckBoxPrefiltre->setObjectName(QStringLiteral("wwCheckBoxPrefiltre"));
    wwCheckBoxPrefiltre->setGeometry(0, 0, 220, 17);
    PanelPrefiltre->hide(); // hidden at design: the pre-filter stays unticked

    PanelDessin = new QWidget(page);
    PanelDessin->setObjectName(QStringLiteral("PanelDessin"));
    PanelDessin->setGeometry(drawingPanel(m_dm.S.ModeleHR));
    const QRect d = PanelDessin->geometry();
    for (QLabel** l : {&Label3, &Label4, &Label5, &Label6}) *l = new QLabel(page);
    Label3->setGeometry(d.left(), d.top() - 20, 160, 17);
    Label5->setGeometry(d.right() - 160, d.top() - 20, 160, 17);
    Label4->setGeometry(d.left(), d.bottom() + 4, 160, 17);
    Label6->setGeometry(d.right() - 160, d.bottom() + 4, 160, 17);
    Label5->setAlignment(Qt::AlignRight);
    Label6->setAlignment(Qt::AlignRight);
    Image0 = new ui::Image(QStringLiteral("Image0"), PanelDessin);
    Image0->setGeometry(0, 0, d.width(), d.height());
    Image0->setMouseTracking(true);
    hover = new zones::ZoneHover(page, Image0, this);
    EditZoneImage0 = hover->edit();
    EditZoneImage0->setText(QStringLiteral("0"));
    Image0->OnMouseMove = [this](int x, int y) { Image0MouseMove(x, y); };
    new PageMoves(page, [this] { Panel1MouseMove(); });
    StringGridDetail = new ui::StringGrid(QStringLiteral("StringGridDetail"), 6, 14, page);
    StringGridDetail->setGeometry(20, 530, 980, 160);
    BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("Offre"), 820, 700, 180, 30, page);
    BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("Options"), 630, 700, 180, 30, page);
    BitBtnWithColor3 = button(QStringLiteral("BitBtnWithColor3"), QStringLiteral("Retour"), 20, 700, 180, 30, page);
    BitBtnWithColor5 = button(QStringLiteral("BitBtnWithColor5"), QStringLiteral("Plan"), 440, 700, 180, 30, page);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    connect(BitBtnWithColor3, &QPushButton::clicked, this, [this] { BitBtnWithColor3Click(); });
    connect(BitBtnWithColor5, &QPushButton::clicked, this, [this] { BitBtnWithColor5Click(); });

    PanelHSBA = new CatalogueCoilPanel(m_cat, this);
    PanelHSBA->setObjectName(QStringLiteral("PanelHSBA"));
    PanelHSBA->externalCoil = wwRadioGroup9;
    PanelHSBA->postHeating = wwRadioGroup8;
    PanelHSBA->drawingArea = &coilDrawingPanel;
    PanelHSBA->valveKitNumber = [this](int application, int kit) {
        return ventrahs::valveKitNumber(drawingBase(m_dm.S.ModeleHR), application, kit);
    };

    wwRadioGroup1->OnClick = [this](QObject*) { wwRadioGroupCombiClick(wwRadioGroup1); };
    wwRadioGroup8->OnClick = [this](QObject*) { wwRadioGroupCombiClick(wwRadioGroup8); };
    wwRadioGroup9->OnClick = [this](QObject*) { wwRadioGroupCombiClick(wwRadioGroup9); };
    wwRadioGroupClimate->OnClick = [this](QObject*) { wwRadioGroupClimateClick(); };
    wwRadioGroupKitCA->OnClick = [this](QObject*) { wwRadioGroupKitCAClick(); };
    wwRadioGroupFAN->OnClick = [this](QObject*) { wwRadioGroupFANClick(); };
    wwRadioGroupRL->OnClick = [this](QObject*) { wwRadioGroupRLClick(); };
    wwRadioGroupHV->OnClick = [this](QObject*) { Prix(); };
    connect(wwCheckBoxPompe, &QCheckBox::toggled, this, [this] { Prix(); });
    connect(wwCheckBoxPrefiltre, &QCheckBox::toggled, this, [this] { wwRadioGroupCombiClick(wwCheckBoxPrefiltre); });
    hover->OnZoneChanged = [this] {
        m_zone = EditZoneImage0->text().toInt();
        wwRadioGroupCombiClick(EditZoneImage0);
    };
    FormCreate();
}

QString TFrm_Main::text(const QString& key) { return m_dm.findText(key).value_or(QString()); }

void TFrm_Main::setSilently(ui::RadioGroup* g, int item) {
    auto click = std::move(g->OnClick);
    g->OnClick = nullptr;
    g->setItemIndex(item);
    g->OnClick = std::move(click);
}

void TFrm_Main::FormCreate() {
    PanelHSBA->lower();
    wwRadioGroupKitCA->show();
    // The accessory lists: one entry per option row of this program and size.
    auto& t = *m_dm.TblListeOPTIONS1;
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
    for (auto& l : m_dm.S.MyAccessories) l.resize(n);
    onPressChecked(wwRadioGroup8, this, [this] { wwRadioGroupCombiClick(wwRadioGroup8); });
    onPressChecked(wwRadioGroup9, this, [this] { wwRadioGroupCombiClick(wwRadioGroup9); });
    m_dm.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    // Missing or unreadable: the design state (shown).
    wwRadioGroupClimate->setVisible(
        cataloguePresetBool(m_dm, m_cat.profile(), QStringLiteral("wwRadioGroupClimate.Visible"), true));
}

void TFrm_Main::FormActivate() {
    m_zone = 0;
    EditZoneImage0->blockSignals(true);
    EditZoneImage0->setText(QStringLiteral("0"));
    EditZoneImage0->blockSignals(false);
    Langue();
    PanelHSBA->AfficherCacherSingularites();
    CheckRECFANdispo();
    // Each preset is read once per activation (an unreadable one is reported once).
    const int frost = cataloguePresetInt(m_dm, m_cat.profile(), QStringLiteral("wwRadioGroup1.ItemIndex"), 0);
    const int climate = cataloguePresetInt(m_dm, m_cat.profile(), QStringLiteral("wwRadioGroupClimate.ItemIndex"), 0);
    auto& c = m_cat.S.MyChoix;
    if (!m_dm.S.GardeChoix) {
        c.fill(0);
        c[1] = quint8(std::clamp(frost, 0, 255));
        c[19] = quint8(std::clamp(climate, 0, 255));
        c[18] = 1;
        c[22] = 1;
        c[23] = 1;
    }
    // The hand and fan items the size offers, before those two groups are restored.
    const SizeItems items = sizeItems(m_dm.S.ModeleHR);
    wwRadioGroupRL->setItemEnabled(0, items.right);
    wwRadioGroupRL->setItemEnabled(1, true);
    if (!items.fanUnchanged) {
        wwRadioGroupFAN->setItemEnabled(0, true);
        wwRadioGroupFAN->setItemEnabled(1, items.kvg);
    }
    // Each control takes its remembered item when that item is enabled, else its default;
    // the rules between them run once all are set.
    auto restore = [](ui::RadioGroup* g, int remembered, int fallback) {
        g->setItemIndexChangeOnly(g->isItemEnabled(remembered) ? remembered : fallback);
    };
    restore(wwRadioGroup1, c[1], frost);
    restore(wwRadioGroupHV, c[2], 0);
    restore(wwRadioGroup8, c[8], 0);
    restore(wwRadioGroupKitCA, c[9], 0);
    restore(wwRadioGroup9, c[11], 0);
    restore(PanelHSBA->wwRadioGroupBAC, c[12], 0);
    restore(PanelHSBA->wwRadioGroupBAL, c[13], 0);
    restore(PanelHSBA->wwRadioGroupBAR, c[14], 0);
    restore(PanelHSBA->wwRadioGroupBAV3V, c[15], 0);
    restore(PanelHSBA->wwRadioGroupBAVEX, c[16], 0);
    restore(wwRadioGroupRL, c[18], 1);
    restore(wwRadioGroupClimate, c[19], climate);
    restore(wwRadioGroupFAN, c[20], 0);
    {
        const QSignalBlocker b1(wwCheckBoxPompe), b2(PanelHSBA->wwCheckBoxBAPompe);
        wwCheckBoxPompe->setChecked(wwCheckBoxPompe->isEnabled() && c[22] == 1);
        PanelHSBA->wwCheckBoxBAPompe->setChecked(PanelHSBA->wwCheckBoxBAPompe->isEnabled() && c[23] == 1);
    }
    m_cat.S.ORIENTATIONHR = wwRadioGroupRL->itemIndex() == 1 ? QStringLiteral("L") : QStringLiteral("R");
    // The interlocks of the restored choices.
    const bool cold = wwRadioGroupClimate->itemIndex() == 1;
    wwRadioGroupKitCA->setItemEnabled(1, !cold);
    wwRadioGroupClimate->setItemEnabled(1, wwRadioGroupKitCA->itemIndex() != 1);
    const int post = wwRadioGroup8->itemIndex();
    const int coil = wwRadioGroup9->itemIndex();
    for (int i : {1, 3}) wwRadioGroup9->setItemEnabled(i, post <= 0);
    for (int i : {1, 2, 3}) wwRadioGroup8->setItemEnabled(i, coil != 1 && coil != 3);
    wwRadioGroupCombiClick(this);
    PrixBA();
    wwRadioGroupHV->setItemEnabled(1, false);
    wwRadioGroupFANClick();
}

void TFrm_Main::FormClose() {
    if (m_closed) return;
    m_closed = true;
    InitNV();
    m_cat.S.OptionsRemplies = false;
    auto& c = m_cat.S.MyChoix;
    auto keep = [](int i) { return quint8(std::max(0, i)); };
    c[1] = keep(wwRadioGroup1->itemIndex());
    c[2] = keep(wwRadioGroupHV->itemIndex());
    c[8] = keep(wwRadioGroup8->itemIndex());
    c[9] = keep(wwRadioGroupKitCA->itemIndex());
    c[11] = keep(wwRadioGroup9->itemIndex());
    c[12] = keep(PanelHSBA->wwRadioGroupBAC->itemIndex());
    c[13] = keep(PanelHSBA->wwRadioGroupBAL->itemIndex());
    c[14] = keep(PanelHSBA->wwRadioGroupBAR->itemIndex());
    c[15] = keep(PanelHSBA->wwRadioGroupBAV3V->itemIndex());
    c[16] = keep(PanelHSBA->wwRadioGroupBAVEX->itemIndex());
    c[18] = keep(wwRadioGroupRL->itemIndex());
    c[19] = keep(wwRadioGroupClimate->itemIndex());
    c[20] = keep(wwRadioGroupFAN->itemIndex());
    c[22] = wwCheckBoxPompe->isChecked() ? 1 : 0;
    c[23] = PanelHSBA->wwCheckBoxBAPompe->isChecked() ? 1 : 0;
}

void TFrm_Main::closeEvent(QCloseEvent* e) {
    // While the coil page is in front the window offers no way out but the page's back button.
    if (PanelHSBA->inFront()) {
        e->ignore();
        return;
    }
    FormClose();
    ProgramForm::closeEvent(e);
}

void TFrm_Main::Langue() {
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    QString title = tr_(m_cat.profile().titleKey, QString());
    if (m_dm.S.BrandIcon.toUpper() == QLatin1String("ZOLVAK.ICO"))
        title += wwRadioGroupHV->itemIndex() == 1 ? QStringLiteral("-V Serie") : QStringLiteral("-H Serie");
    else
        title += QStringLiteral(" Catalog");
    setWindowTitle(title);
    auto cap = [this](QToolButton* b, const char* k) { b->setText(tr_(QString::fromLatin1(k), b->text())); };
    cap(Menu1, "txt0468");
    cap(Menu2, "txt0006");
    cap(Menu3, "txt0004");
    cap(Menu4, "txt0005");
    cap(Menu5, "txt0719");
    cap(Menu6, "txt0789");
    cap(Menu7, "txt0897");
    // The air-stream labels follow the hand.
    const bool left = wwRadioGroupRL->itemIndex() == 1;
    auto lab = [this](QLabel* l, const char* k) { l->setText(u' ' + tr_(QString::fromLatin1(k), QString()) + u' '); };
    lab(left ? Label5 : Label3, "txt0508");
    lab(left ? Label3 : Label5, "txt0509");
    lab(left ? Label4 : Label6, "txt0510");
    lab(left ? Label6 : Label4, "txt0511");
    caption(BitBtnWithColor1, QStringLiteral("txt0028"));
    caption(BitBtnWithColor2, QStringLiteral("txt0467"));
    caption(BitBtnWithColor3, QStringLiteral("txt0530"));
    caption(BitBtnWithColor5, QStringLiteral("txt0027"));
    auto grp = [this](ui::RadioGroup* g, const char* k, const QStringList& items) {
        g->setTitle(u' ' + tr_(QString::fromLatin1(k), g->title().trimmed()) + u' ');
        for (int i = 0; i < items.size(); ++i) g->setItemText(i, items[i]);
    };
    const QString water = text(QStringLiteral("txt0619"));
    grp(wwRadioGroup1, "txt0794",
        {text(QStringLiteral("txt0810")),
         text(QStringLiteral("txt0534")) + QStringLiteral(" (") + text(QStringLiteral("txt0532")) + u')',
         text(QStringLiteral("txt0795")), text(QStringLiteral("txt0796"))});
    grp(wwRadioGroupHV, "txt0535", {text(QStringLiteral("txt0540")), text(QStringLiteral("txt0539"))});
    grp(wwRadioGroup8, "txt0533",
        {text(QStringLiteral("txt0519")), water + QStringLiteral(" (2r)"), water + QStringLiteral(" (4r)"),
         text(QStringLiteral("txt0620"))});
    grp(wwRadioGroupKitCA, "txt0709", {text(QStringLiteral("txt0711")), text(QStringLiteral("txt0710"))});
    grp(wwRadioGroupRL, "txt0799", {text(QStringLiteral("txt0800")), text(QStringLiteral("txt0801"))});
    MAJMenu();
    grp(wwRadioGroup9, "txt0667",
        {text(QStringLiteral("txt0519")), text(QStringLiteral("txt0812")), text(QStringLiteral("txt0813")),
         text(QStringLiteral("txt0910"))});
    grp(wwRadioGroupClimate, "txt0819", {text(QStringLiteral("txt0820")), text(QStringLiteral("txt0821"))});
    grp(wwRadioGroupFAN, "txt0844", {text(QStringLiteral("txt0845")), text(QStringLiteral("txt0846"))});
    PanelHSBA->Langue();
    wwCheckBoxPrefiltre->setText(text(QStringLiteral("txt0840")));
    wwCheckBoxPompe->setText(text(QStringLiteral("txt0878")));
}

void TFrm_Main::MAJMenu() { kv::MAJMenu(Label1, {Menu1, Menu3, Menu2, Menu5, Menu6, Menu4}); }

Choices TFrm_Main::choices() const {
    Choices c;
    c.fan = wwRadioGroupFAN->itemIndex();
    c.mounting = wwRadioGroupHV->itemIndex();
    c.orientation = wwRadioGroupRL->itemIndex();
    c.frost = wwRadioGroup1->itemIndex();
    c.postHeating = wwRadioGroup8->itemIndex();
    c.externalCoil = wwRadioGroup9->itemIndex();
    c.climate = wwRadioGroupClimate->itemIndex();
    c.fanControl = wwRadioGroupKitCA->itemIndex();
    c.pump = wwCheckBoxPompe->isChecked();
    c.prefilter = wwCheckBoxPrefiltre->isChecked();
    return c;
}

int TFrm_Main::drawingNumber() const { return unitNumber(drawingBase(m_dm.S.ModeleHR), choices()); }

void TFrm_Main::InitAll() {
    for (MySING& s : m_cat.S.MySING) InitSingul(s);
    for (MyFan& f : m_cat.S.MyFan) f = MyFan{};
}

void TFrm_Main::InitNV() {
    for (Mybatterie& b : m_cat.S.Mybatterie) {
        b = Mybatterie{};
        b.NVPDCAir = QStringLiteral("0");
    }
}

void TFrm_Main::wwRadioGroupCombiClick(QObject* sender) {
    if (sender == wwRadioGroup8) {
        // A post-heater leaves only none and post-cooling for the external coil.
        const bool none = wwRadioGroup8->itemIndex() == 0;
        for (int i : {1, 3}) wwRadioGroup9->setItemEnabled(i, none);
        if (!none && (wwRadioGroup9->itemIndex() == 1 || wwRadioGroup9->itemIndex() == 3)) setSilently(wwRadioGroup9, 0);
    }
    if (sender == wwRadioGroup9) {
        // An external post-heating or reversible coil leaves no post-heater.
        const int i = wwRadioGroup9->itemIndex();
        const bool free = i == 0 || i == 2;
        for (int k : {1, 2, 3}) wwRadioGroup8->setItemEnabled(k, free);
        if (!free && wwRadioGroup8->itemIndex() > 0) setSilently(wwRadioGroup8, 0);
    }
    if (sender != EditZoneImage0) InitAll();
    // The by-pass antifreeze redirects to the hot-water post-heater or the external coil.
    if (sender == wwRadioGroup1 && wwRadioGroup1->itemIndex() == 3) {
        const int post = wwRadioGroup8->itemIndex();
        const int coil = wwRadioGroup9->itemIndex();
        if (post == 1 || post == 2) sender = wwRadioGroup8;
        if (coil == 1 || coil == 3) sender = wwRadioGroup9;
    }
    if (sender == wwRadioGroup8) {
        m_cat.S.Mybatterie[iBatteriePostChauffe] = Mybatterie{};
        m_cat.S.Mybatterie[iBatteriePostChauffe].NVPDCAir = QStringLiteral("0");
    }
    if (sender == wwRadioGroup9)
        for (int i : {iBatterieExterne1, iBatterieExterne2}) {
            m_cat.S.Mybatterie[i] = Mybatterie{};
            m_cat.S.Mybatterie[i].NVPDCAir = QStringLiteral("0");
        }
    // The unit drawing of the combination, with the zone under the pointer.
    if (const auto d = catalogueDrawing(m_dm, drawingNumber(), m_zone)) {
        const QString file = catalogueDrawingFile(m_dm, d->dessin);
        auto cached = m_pictures.find(file);
        if (cached == m_pictures.end() && !file.isEmpty()) {
            try {
                cached = m_pictures.emplace(file, ui::loadPicture(file, Image0->size())).first;
            } catch (const std::exception&) {
                // a picture that cannot be read leaves the previous one
            }
        }
        if (cached != m_pictures.end()) {
            Image0->setPixmap(cached->second);
            pictureShown = d->dessin;
        }
    }
    Prix();
    if (sender != EditZoneImage0) m_cat.S.OptionsRemplies = false;
    if (sender == wwRadioGroup9) {
        const int item = wwRadioGroup9->itemIndex();
        if (item <= 0) return;
        PanelHSBA->showForExternalCoil(item);
    }
}

void TFrm_Main::wwRadioGroupClimateClick() {
    const bool cold = wwRadioGroupClimate->itemIndex() == 1;
    if (cold) setSilently(wwRadioGroupKitCA, 0);
    wwRadioGroupKitCA->setItemEnabled(1, !cold);
    Prix();
    InitNV();
    wwRadioGroup8->setItemIndex(0);
    wwRadioGroup9->setItemIndex(0);
    wwRadioGroupCombiClick(EditZoneImage0);
}

void TFrm_Main::wwRadioGroupKitCAClick() {
    const bool torque = wwRadioGroupKitCA->itemIndex() == 1;
    if (torque) setSilently(wwRadioGroupClimate, 0);
    wwRadioGroupClimate->setItemEnabled(1, !torque);
    Prix();
}

void TFrm_Main::wwRadioGroupFANClick() {
    m_cat.S.FANtypeHR = fanTypeHR(m_dm.S.ModeleHR, wwRadioGroupFAN->itemIndex(), m_cat.S.FANtypeHR);
    wwRadioGroupCombiClick(wwRadioGroupFAN);
}

void TFrm_Main::wwRadioGroupRLClick() {
    m_cat.S.ORIENTATIONHR = wwRadioGroupRL->itemIndex() == 1 ? QStringLiteral("L") : QStringLiteral("R");
    Langue();
    PanelHSBA->AfficherCacherSingularites();
    wwRadioGroupCombiClick(wwRadioGroupRL);
    const FanItems f = fanItemsForHand(m_dm.S.ModeleHR, wwRadioGroupRL->itemIndex(), wwRadioGroupFAN->itemIndex());
    if (f.unchanged) return;
    if (f.choose != -2) wwRadioGroupFAN->setItemIndex(f.choose);
    wwRadioGroupFAN->setItemEnabled(0, f.za);
    wwRadioGroupFAN->setItemEnabled(1, f.kvg);
}

void TFrm_Main::Image0MouseMove(int x, int y) {
    const Choices c = choices();
    const QString supply = m_cat.S.MySING[iMySINGFILTREpul].txt2;
    const QString extract = m_cat.S.MySING[iMySINGFILTREext].txt2;
    hover->move(zoneTable(m_dm.S.ModeleHR, c.orientation, c), x, y, 1.0f,
                [&](int zone) { return zoneHint(zone, c, [this](const QString& k) { return text(k); }, supply, extract); });
}

void TFrm_Main::Panel1MouseMove() {
    hover->stopHint();
    hover->setZone(0);
}

void TFrm_Main::CheckRECFANdispo() {
    const QString model = m_dm.S.ModeleHR;
    const int q = std::max(strToIntDef(m_dm.S.unitDuty().Edit1, 0), strToIntDef(m_dm.S.unitDuty().Edit4, 0));
    bool first = false, others = false;
    try {
        first = m_cat.fanTypeAvailable(model, q, firstFanType(model), false);
        others = m_cat.fanTypeAvailable(model, q, QStringLiteral("ZA"), true);
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    wwRadioGroupFAN->setItemEnabled(0, first);
    wwRadioGroupFAN->setItemEnabled(1, otherFanTypeOffered(model, m_dm.S.BrandIcon) && others);
}

void TFrm_Main::Prix() {
    const int base = drawingBase(m_dm.S.ModeleHR);
    const Choices c = choices();
    const PriceSettings s = priceSettings(m_dm);
    QVector<PrixRow> rows;
    try {
        rows = readPrixRows(m_dm, m_dm.S.ModeleHR);
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    auto t = [this](const QString& k) { return text(k); };
    auto describe = [&](Priced sender, int idx) {
        DescriptionInputs in;
        in.sender = sender;
        in.idx = idx;
        in.choices = c;
        LineTexts l;
        const std::array<QString, 4> d = GetDescription(in, t);
        std::copy(d.begin(), d.end(), l.description.begin());
        // The heater rows of the unit: pre-heater, post-heaters by kind; "IBA" alone no text.
        const QString post = wwRadioGroup8->title();
        l.markers = {{QStringLiteral("KW_IN"), wwRadioGroup1->itemText(1)},
                     {QStringLiteral("IBA"), std::nullopt},
                     {QStringLiteral("IBA_2H"), post + u'(' + wwRadioGroup8->itemText(1) + u')'},
                     {QStringLiteral("IBA_4H"), post + u'(' + wwRadioGroup8->itemText(2) + u')'},
                     {QStringLiteral("KW_OUT"), post + u'(' + wwRadioGroup8->itemText(3) + u')'}};
        return l;
    };
    PriceGrid g;
    const int n = unitNumber(base, c);
    appendDrawingLines(rows, n, describe(Priced::Other, c.frost), s, g);
    m_cat.S.PoidsUnite = floatToStrFixed(drawingWeight(rows, n), 4, 1);
    appendDrawingLines(rows, -1, describe(Priced::FanControl, c.fanControl), s, g);
    appendDrawingLines(rows, climateNumber(c), describe(Priced::Climate, c.climate), s, g);
    appendDrawingLines(rows, pumpNumber(base, c), describe(Priced::Pump, 1), s, g);
    FinishGrid(g, s);
    m_cat.S.StringGridDetail = g;
    fillGrid();
    m_dm.S.CodeBarreQC = GetBarCode();
}

void TFrm_Main::fillGrid() {
    const auto cells = GridCells(m_cat.S.StringGridDetail, 14);
    StringGridDetail->setRowCountKeep(int(cells.size()));
    StringGridDetail->clearCells();
    for (int r = 0; r < cells.size(); ++r)
        for (int col = 0; col < 6; ++col) StringGridDetail->setCell(col, r, cells[r][col]);
}

QString TFrm_Main::GetBarCode() {
    BarCodeInputs in;
    in.barCodeQC = m_dm.settings().readInteger(kUser, QStringLiteral("BarCodeQC"), 1);
    in.firstArticle = m_cat.S.StringGridDetail.lines.isEmpty() ? QString() : m_cat.S.StringGridDetail.lines[0].code;
    in.model = m_dm.S.ModeleHR;
    in.installManualId = m_dm.S.InstallManualId;
    in.debitLS = m_dm.S.DebitLS;
    return qualityCode(choices(), in);
}

void TFrm_Main::BitBtnWithColor2Click() {
    CalculAccessoires(m_dm);
    OptionsProfile p;
    p.programColumn = m_cat.profile().productKey;
    const CatalogueProfile cp = m_cat.profile();
    p.sizeCode = [cp](const QString& model) { return cp.sizeCode(model); };
    p.presets = {{QStringLiteral("372194"), 1, OptionPreset::Base::Yes, {}},
                 {QStringLiteral("370005"), 1, OptionPreset::Base::WhenCoilHeatsOrCondenses, {}}};
    p.numField = false;
    // Under the ZOLVAK.ICO brand an option's label is its text alone.
    p.codeInLabel = m_dm.S.BrandIcon.toUpper() != QLatin1String("ZOLVAK.ICO");
    TFrm_Options f(m_dm, p, m_cat.S.OptionsRemplies, this);
    ui::ExecModal(f);
    f.FormCloseWork();
    m_cat.S.OptionsRemplies = true;
    CalculAccessoires(m_dm);
}

void TFrm_Main::settings(SettingsForm form) {
    if (openSettings) openSettings(*this, form);
    else OpenSettingsForm(this, m_dm, form);
}

void TFrm_Main::Menu2Click() {
    settings(SettingsForm::Currency);
    m_cat.S.OptionsRemplies = false;
    Prix();
    PrixBA();
}

void TFrm_Main::Menu6Click() {
    settings(SettingsForm::MarkUp);
    m_cat.S.OptionsRemplies = false;
    Prix();
    PrixBA();
}

void TFrm_Main::BitBtnWithColor5Click() {
    // The first price line's article code as it stands (leading zeros kept).
    const QString code = StringGridDetail->cell(0, 0).trimmed();
    if (code.isEmpty()) {
        m_dm.showTextMessage(QStringLiteral("txt9840"), {});
        return;
    }
    PlanOptions o;
    o.captionKey = m_cat.profile().titleKey;
    o.captionSuffix = QStringLiteral(" Catalog");
    o.rangeKey = m_cat.profile().titleKey;
    o.rangeSuffix = QStringLiteral(" Serie");
    o.planCode = [code](int) { return code; };
    TFrm_Plan f(m_dm, o, this);
    ui::ExecModal(f);
}

void TFrm_Main::BitBtnWithColor1Click() {
    m_dm.S.CodeBarreQC = GetBarCode();
    CalculAccessoires(m_dm);
    if (!m_cat.S.OptionsRemplies) BitBtnWithColor2Click();
    const double total = quotationTotal(m_cat.S.StringGridDetail, AccessoiresBase(m_dm.S));
    if (openQuotation) openQuotation(*this, total);
}

void TFrm_Main::BitBtnWithColor3Click() {
    m_dm.S.GardeChoix = true;
    InitNV();
    close();
}

void openConfiguration(TDM1& dm, QWidget* startForm) {
    TFrm_Main f(dm, startForm);
    f.exec();
}

} // namespace ventrahs
