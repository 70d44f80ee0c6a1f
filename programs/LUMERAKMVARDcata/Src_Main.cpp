#include "Src_Main.h"

#include "LumeraQuotation.h"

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
#include <QFile>
#include <QMouseEvent>
#include <QRadioButton>

namespace lumera {

using namespace kv;

namespace {
const QString kUser = QStringLiteral("Commun\\User");

} // namespace

TFrm_Main::TFrm_Main(TDM1& dm, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_Main"), 1018, 742, parent), m_dm(dm), m_cat(CatalogueData::of(dm)) {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 1018 + 300, 742); // the off-page groups lie on it beyond x 1018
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
    Menu7->setText(QStringLiteral("Paramètres sonores"));
    Menu7->hide();
    Label1 = new QLabel(page);
    Label1->hide();
    connect(Menu1, &QToolButton::clicked, this, [this] { close(); });
    connect(Menu2, &QToolButton::clicked, this, [this] { Menu2Click(); });
    connect(Menu3, &QToolButton::clicked, this, [this] { settings(SettingsForm::Company); });
    connect(Menu4, &QToolButton::clicked, this, [this] { settings(SettingsForm::About); });
    connect(Menu5, &QToolButton::clicked, this, [this] { settings(SettingsForm::Units); });
    connect(Menu6, &QToolButton::clicked, this, [this] { Menu6Click(); });
    wwRadioGroupRL = catalogueGroup(page, "wwRadioGroupRL", {"Right", "Left"}, QRect(20, 145, 200, 70));
    wwRadioGroup1 = catalogueGroup(page, "wwRadioGroup1", {"Aucun", "Modulation vitesse de roue"}, QRect(20, 225, 200, 70));
    wwRadioGroup8 = catalogueGroup(page, "wwRadioGroup8", {"Aucun", "Eau chaude", "Electrique"}, QRect(20, 305, 200, 90));
    // Off the client area: they hold values the routines read.
    wwRadioGroupHV = catalogueGroup(page, "wwRadioGroupHV", {"Horizontal", "Vertical"}, QRect(1068, 20, 150, 60));
    wwRadioGroupKitCA = catalogueGroup(page, "wwRadioGroupKitCA",
                              {QStringLiteral("Débit constant (Kit CA)"), QStringLiteral("Couple constant")},
                              QRect(1068, 90, 150, 60));
    wwRadioGroup9 = catalogueGroup(page, "wwRadioGroup9", {"None", "Post-heating", "Post-cooling", "Reversible"},
                          QRect(1068, 160, 150, 90));
    wwRadioGroupFAN = catalogueGroup(page, "wwRadioGroupFAN", {"A", "B"}, QRect(1068, 260, 150, 60));
    wwRadioGroupFAN->setItemIndex(0); // design state: the first fan type (never restored)
    wwRadioGroupClimate = catalogueGroup(page, "wwRadioGroupClimate", {"Mild climate", "Cold climate"}, QRect(1068, 330, 150, 60));
    wwCheckBoxPompe = new QCheckBox(page);
    wwCheckBoxPompe->setObjectName(QStringLiteral("wwCheckBoxPompe"));
    wwCheckBoxPompe->setGeometry(1068, 400, 150, 17);
    wwCheckBoxPrefiltre = new QCheckBox(page);
    wwCheckBoxPrefiltre->setObjectName(QStringLiteral("wwCheckBoxPrefiltre"));
    wwCheckBoxPrefiltre->setGeometry(1068, 420, 150, 17);
    wwCheckBoxPrefiltre->hide();
    for (QLabel** l : {&Label3, &Label4, &Label5, &Label6}) *l = new QLabel(page);
    Label3->setGeometry(240, 125, 120, 17);
    Label4->setGeometry(660, 125, 120, 17);
    Label5->setGeometry(240, 480, 120, 17);
    Label6->setGeometry(660, 480, 120, 17);
    PanelDessin = new QWidget(page);
    PanelDessin->setObjectName(QStringLiteral("PanelDessin"));
    PanelDessin->setGeometry(240, 145, 539, 330);
    Image0 = new ui::Image(QStringLiteral("Image0"), PanelDessin);
    Image0->setGeometry(0, 0, 539, 330);
    Image0->setScaledContents(true);
    // The zone edit and the hint timer of the drawing; every point of these drawings is zone 0.
    hover = new zones::ZoneHover(page, Image0, this);
    EditZoneImage0 = hover->edit();
    EditZoneImage0->setText(QStringLiteral("0"));
    Image0->OnMouseMove = [this](int, int) { Image0MouseMove(); };
    new PageMoves(page, [this] { Panel1MouseMove(); });
    StringGridDetail = new ui::StringGrid(QStringLiteral("StringGridDetail"), 6, 14, page);
    StringGridDetail->setGeometry(20, 500, 980, 190);
    BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("Offre"), 820, 700, 180, 30, page);
    BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("Options"), 630, 700, 180, 30, page);
    BitBtnWithColor3 = button(QStringLiteral("BitBtnWithColor3"), QStringLiteral("Retour"), 20, 700, 180, 30, page);
    BitBtnWithColor5 = button(QStringLiteral("BitBtnWithColor5"), QStringLiteral("Plan"), 440, 700, 180, 30, page);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    connect(BitBtnWithColor3, &QPushButton::clicked, this, [this] { BitBtnWithColor3Click(); });
    connect(BitBtnWithColor5, &QPushButton::clicked, this, [this] { BitBtnWithColor5Click(); });

    PanelLPBA = new CatalogueCoilPanel(m_cat, this);
    PanelLPBA->externalCoil = wwRadioGroup9;
    PanelLPBA->postHeating = wwRadioGroup8;

    wwRadioGroup1->OnClick = [this](QObject*) { wwRadioGroupCombiClick(wwRadioGroup1); };
    wwRadioGroup8->OnClick = [this](QObject*) { wwRadioGroupCombiClick(wwRadioGroup8); };
    wwRadioGroup9->OnClick = [this](QObject*) { wwRadioGroupCombiClick(wwRadioGroup9); };
    onPressChecked(wwRadioGroup8, this, [this] { wwRadioGroupCombiClick(wwRadioGroup8); });
    onPressChecked(wwRadioGroup9, this, [this] { wwRadioGroupCombiClick(wwRadioGroup9); });
    wwRadioGroupClimate->OnClick = [this](QObject*) { wwRadioGroupClimateClick(); };
    wwRadioGroupKitCA->OnClick = [this](QObject*) { wwRadioGroupKitCAClick(); };
    wwRadioGroupFAN->OnClick = [this](QObject*) { wwRadioGroupFANClick(); };
    wwRadioGroupHV->OnClick = [this](QObject*) { wwRadioGroupHVClick(); };
    wwRadioGroupRL->OnClick = [this](QObject*) { wwRadioGroupRLClick(); };
    connect(wwCheckBoxPompe, &QCheckBox::toggled, this, [this] { Prix(); });
    connect(wwCheckBoxPrefiltre, &QCheckBox::toggled, this, [this] { Prix(); });
    hover->OnZoneChanged = [this] { wwRadioGroupCombiClick(EditZoneImage0); };
    openQuotation = &lumera::openQuotation;
    FormCreate();
}

void TFrm_Main::FormCreate() {
    PanelLPBA->lower();
    wwRadioGroupKitCA->show();
    // The accessory lists: one entry per option row of this program and size.
    const QString size = m_cat.profile().sizeCode(m_dm.S.ModeleHR);
    auto& t = *m_dm.TblListeOPTIONS1;
    const QString old = t.filter();
    t.setFilter(QStringLiteral("(%1 is not null) and (%1<>'') and ((Taille=:taille) or (Taille=''))").arg(m_cat.profile().productKey));
    t.setFilterParams({{QStringLiteral("taille"), size}});
    t.open();
    const int n = t.recordCount();
    t.close();
    t.setFilter(old);
    t.setFilterParams({});
    for (auto& l : m_dm.S.MyAccessories) l.resize(n);
    m_dm.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    wwRadioGroupClimate->setVisible(cataloguePresetBool(m_dm, m_cat.profile(), QStringLiteral("wwRadioGroupClimate.Visible"), false));
}

int TFrm_Main::presetIndex(const QString& name, int fallback) {
    // missing: the design state; unreadable: the design state and the preset message
    return cataloguePresetInt(m_dm, m_cat.profile(), name, fallback);
}

void TFrm_Main::FormActivate() {
    m_zone = 0;
    Langue();
    PanelLPBA->AfficherCacherSingularites();
    CheckRECFANdispo();
    // Each preset is read once per activation (an unreadable one is reported once).
    const int frost = presetIndex(QStringLiteral("wwRadioGroup1.ItemIndex"), 1);
    const int climate = presetIndex(QStringLiteral("wwRadioGroupClimate.ItemIndex"), 0);
    auto& c = m_cat.S.MyChoix;
    if (!m_dm.S.GardeChoix) {
        c.fill(0);
        c[0] = quint8(frost);
        c[18] = quint8(climate);
        c[17] = 1;
        c[20] = 255;
        c[21] = 1;
        c[22] = 1;
    }
    auto restore = [](ui::KvRadioGroup* g, int remembered, int fallback) {
        g->setItemIndex(g->isItemEnabled(remembered) ? remembered : fallback);
    };
    restore(wwRadioGroup1, c[0], frost);
    restore(wwRadioGroupHV, c[1], 0);
    restore(wwRadioGroupClimate, c[18], climate);
    restore(wwRadioGroup8, c[7], 0);
    restore(wwRadioGroupKitCA, c[8], 0);
    restore(wwRadioGroup9, c[10], 0);
    restore(PanelLPBA->wwRadioGroupBAC, c[11], 0);
    restore(PanelLPBA->wwRadioGroupBAL, c[12], 0);
    restore(PanelLPBA->wwRadioGroupBAR, c[13], 0);
    restore(PanelLPBA->wwRadioGroupBAV3V, c[14], 0);
    restore(PanelLPBA->wwRadioGroupBAVEX, c[15], 0);
    restore(wwRadioGroupRL, c[17], 0);
    wwCheckBoxPompe->setChecked(wwCheckBoxPompe->isEnabled() && c[21] == 1);
    PanelLPBA->wwCheckBoxBAPompe->setChecked(PanelLPBA->wwCheckBoxBAPompe->isEnabled() && c[22] == 1);
    wwRadioGroupCombiClick(this);
}

void TFrm_Main::FormClose() {
    if (m_closed) return;
    m_closed = true;
    InitNV();
    m_cat.S.OptionsRemplies = false;
    auto& c = m_cat.S.MyChoix;
    auto keep = [](int i) { return quint8(std::max(0, i)); };
    c[0] = keep(wwRadioGroup1->itemIndex());
    c[1] = keep(wwRadioGroupHV->itemIndex());
    c[7] = keep(wwRadioGroup8->itemIndex());
    c[8] = keep(wwRadioGroupKitCA->itemIndex());
    c[10] = keep(wwRadioGroup9->itemIndex());
    c[11] = keep(PanelLPBA->wwRadioGroupBAC->itemIndex());
    c[12] = keep(PanelLPBA->wwRadioGroupBAL->itemIndex());
    c[13] = keep(PanelLPBA->wwRadioGroupBAR->itemIndex());
    c[14] = keep(PanelLPBA->wwRadioGroupBAV3V->itemIndex());
    c[15] = keep(PanelLPBA->wwRadioGroupBAVEX->itemIndex());
    c[17] = keep(wwRadioGroupRL->itemIndex());
    c[18] = keep(wwRadioGroupClimate->itemIndex());
    c[19] = keep(wwRadioGroupFAN->itemIndex());
    c[21] = wwCheckBoxPompe->isChecked() ? 1 : 0;
    c[22] = PanelLPBA->wwCheckBoxBAPompe->isChecked() ? 1 : 0;
}

void TFrm_Main::closeEvent(QCloseEvent* e) {
    // While the coil panel is in front the form offers no way out but the panel's close button.
    if (PanelLPBA->inFront()) {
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
    const bool right = wwRadioGroupRL->itemIndex() == 0;
    auto lab = [this](QLabel* l, const char* k) { l->setText(u' ' + tr_(QString::fromLatin1(k), QString()) + u' '); };
    lab(Label6, right ? "txt0508" : "txt0510");
    lab(Label5, right ? "txt0511" : "txt0509");
    lab(Label3, right ? "txt0509" : "txt0511");
    lab(Label4, right ? "txt0510" : "txt0508");
    caption(BitBtnWithColor1, QStringLiteral("txt0028"));
    caption(BitBtnWithColor2, QStringLiteral("txt0467"));
    caption(BitBtnWithColor3, QStringLiteral("txt0530"));
    caption(BitBtnWithColor5, QStringLiteral("txt0027"));
    auto grp = [this](ui::KvRadioGroup* g, const char* k, std::initializer_list<const char*> items) {
        g->setTitle(u' ' + tr_(QString::fromLatin1(k), g->title().trimmed()) + u' ');
        int i = 0;
        for (const char* it : items) {
            g->setItemText(i, tr_(QString::fromLatin1(it), g->itemText(i)));
            ++i;
        }
    };
    grp(wwRadioGroup1, "txt0794", {"txt0810", "txt0793"});
    grp(wwRadioGroupHV, "txt0535", {"txt0540", "txt0539"});
    grp(wwRadioGroup8, "txt0533", {"txt0519", "txt0619", "txt0620"});
    grp(wwRadioGroup9, "txt0667", {"txt0519", "txt0812", "txt0813", "txt0910"});
    grp(wwRadioGroupKitCA, "txt0709", {"txt0711", "txt0710"});
    grp(wwRadioGroupRL, "txt0799", {"txt0800", "txt0801"});
    grp(wwRadioGroupClimate, "txt0819", {"txt0820", "txt0821"});
    grp(wwRadioGroupFAN, "txt0844", {"txt0845", "txt0846"});
    PanelLPBA->Langue();
    wwCheckBoxPrefiltre->setText(tr_(QStringLiteral("txt0840"), QString()));
    wwCheckBoxPompe->setText(tr_(QStringLiteral("txt0878"), QString()));
    MAJMenu();
}

void TFrm_Main::MAJMenu() { kv::MAJMenu(Label1, {Menu1, Menu3, Menu2, Menu5, Menu6, Menu4}); }

Choices TFrm_Main::choices() const {
    Choices c;
    c.frost = wwRadioGroup1->itemIndex();
    c.mounting = wwRadioGroupHV->itemIndex();
    c.orientation = wwRadioGroupRL->itemIndex();
    c.postHeating = wwRadioGroup8->itemIndex();
    c.fanControl = wwRadioGroupKitCA->itemIndex();
    c.climate = wwRadioGroupClimate->itemIndex();
    c.fan = wwRadioGroupFAN->itemIndex();
    c.prefilter = wwCheckBoxPrefiltre->isChecked();
    c.pump = wwCheckBoxPompe->isChecked();
    return c;
}

int TFrm_Main::drawingNumber() const {
    const CatalogueModel* m = m_cat.profile().model(m_dm.S.ModeleHR);
    return unitDrawingNumber(m ? m->drawingBase : 0, choices());
}

void TFrm_Main::InitAll() {
    for (MySING& s : m_cat.S.MySING) InitSingul(s);
    for (MyFan& f : m_cat.S.MyFan) f = MyFan{};
}

void TFrm_Main::InitNV() {
    for (Mybatterie& b : m_cat.S.Mybatterie) b = Mybatterie{};
}

void TFrm_Main::wwRadioGroupCombiClick(QObject* sender) {
    if (sender == wwRadioGroup8) {
        const bool none = wwRadioGroup8->itemIndex() == 0;
        for (int i : {1, 3}) wwRadioGroup9->setItemEnabled(i, none);
        if (!none && (wwRadioGroup9->itemIndex() == 1 || wwRadioGroup9->itemIndex() == 3)) {
            auto click = wwRadioGroup9->OnClick;
            wwRadioGroup9->OnClick = nullptr;
            wwRadioGroup9->setItemIndex(0);
            wwRadioGroup9->OnClick = click;
        }
    }
    if (sender == wwRadioGroup9) {
        const int i = wwRadioGroup9->itemIndex();
        const bool free = i == 0 || i == 2;
        for (int k : {1, 2}) wwRadioGroup8->setItemEnabled(k, free);
        if (!free && wwRadioGroup8->itemIndex() != 0) {
            auto click = wwRadioGroup8->OnClick;
            wwRadioGroup8->OnClick = nullptr;
            wwRadioGroup8->setItemIndex(0);
            wwRadioGroup8->OnClick = click;
        }
    }
    if (sender != EditZoneImage0) {
        InitAll();
        if (sender == wwRadioGroup8) m_cat.S.Mybatterie[iBatteriePostChauffe] = Mybatterie{};
        if (sender == wwRadioGroup9) m_cat.S.Mybatterie[iBatterieExterne1] = m_cat.S.Mybatterie[iBatterieExterne2] = Mybatterie{};
    }
    // The unit drawing of the combination.
    if (const auto d = catalogueDrawing(m_dm, drawingNumber(), m_zone)) {
        const QString real = catalogueDrawingFile(m_dm, d->dessin);
        auto cached = m_pictures.find(real);
        if (cached == m_pictures.end() && !real.isEmpty()) {
            try {
                cached = m_pictures.emplace(real, ui::loadPicture(real, Image0->size())).first;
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
    // An external coil brings its panel to the front.
    if (sender == wwRadioGroup9) {
        const int item = wwRadioGroup9->itemIndex();
        if (item <= 0) {
            m_cat.S.Mybatterie[iBatterieExterne1] = m_cat.S.Mybatterie[iBatterieExterne2] = Mybatterie{};
            return;
        }
        PanelLPBA->showForExternalCoil(item);
    }
}

void TFrm_Main::wwRadioGroupClimateClick() {
    const bool cold = wwRadioGroupClimate->itemIndex() == 1;
    if (cold) {
        auto click = wwRadioGroupKitCA->OnClick;
        wwRadioGroupKitCA->OnClick = nullptr;
        wwRadioGroupKitCA->setItemIndex(0);
        wwRadioGroupKitCA->OnClick = click;
    }
    wwRadioGroupKitCA->setItemEnabled(1, !cold);
    Prix();
    InitNV();
    wwRadioGroup8->setItemIndex(0);
    wwRadioGroup9->setItemIndex(0);
    wwRadioGroupCombiClick(EditZoneImage0);
}

void TFrm_Main::wwRadioGroupKitCAClick() {
    const bool torque = wwRadioGroupKitCA->itemIndex() == 1;
    if (torque) {
        auto click = wwRadioGroupClimate->OnClick;
        wwRadioGroupClimate->OnClick = nullptr;
        wwRadioGroupClimate->setItemIndex(0);
        wwRadioGroupClimate->OnClick = click;
    }
    wwRadioGroupClimate->setItemEnabled(1, !torque);
    Prix();
}

void TFrm_Main::wwRadioGroupFANClick() {
    m_cat.setHRSelection(m_cat.profile().firstFanType, m_cat.S.FLUXHR.isEmpty() ? m_cat.profile().supplyFlow : m_cat.S.FLUXHR);
    wwRadioGroupCombiClick(wwRadioGroupFAN);
}

void TFrm_Main::wwRadioGroupHVClick() {
    Langue();
    PanelLPBA->AfficherCacherSingularites();
    wwRadioGroupCombiClick(wwRadioGroupHV);
}

void TFrm_Main::wwRadioGroupRLClick() {
    Langue();
    PanelLPBA->AfficherCacherSingularites();
    wwRadioGroupCombiClick(wwRadioGroupRL);
}

void TFrm_Main::Image0MouseMove() {
    hover->stopHint();
    m_zone = 0;
    hover->setZone(0);
    hover->setHint(QString());
}

void TFrm_Main::Panel1MouseMove() {
    hover->stopHint();
    m_zone = 0;
    hover->setZone(0);
}

void TFrm_Main::CheckRECFANdispo() {
    const int debit = std::max(strToIntDef(m_dm.S.unitDuty().Edit1, 0), strToIntDef(m_dm.S.unitDuty().Edit4, 0));
    bool ok = false;
    try {
        ok = m_cat.firstFanTypeAvailable(m_dm.S.ModeleHR, debit);
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    wwRadioGroupFAN->setItemEnabled(0, ok);
    wwRadioGroupFAN->setItemEnabled(1, false);
}

void TFrm_Main::Prix() {
    const CatalogueModel* m = m_cat.profile().model(m_dm.S.ModeleHR);
    const int base = m ? m->drawingBase : 0;
    const Choices c = choices();
    const PriceSettings s = priceSettings(m_dm);
    QVector<PrixRow> rows;
    try {
        rows = readPrixRows(m_dm, m_dm.S.ModeleHR);
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    PriceGrid g;
    LineTexts unit; // the frost-protection group has no description: LIBELLE + " "
    unit.postHeatingCaption = wwRadioGroup8->title();
    unit.hotWaterItem = wwRadioGroup8->itemText(1);
    unit.electricItem = wwRadioGroup8->itemText(2);
    const int n = unitPriceNumber(base, c);
    appendDrawingLines(rows, n, unit, s, g);
    m_cat.S.PoidsUnite = floatToStrFixed(drawingWeight(rows, n), 4, 1);
    LineTexts climate = unit;
    climate.description[0] = tr_(c.climate == 1 ? QStringLiteral("txt0826") : QStringLiteral("txt0820"), QString());
    appendDrawingLines(rows, climatePriceNumber(c), climate, s, g);
    LineTexts pump = unit;
    pump.description[0] = tr_(QStringLiteral("txt0878"), QString());
    appendDrawingLines(rows, pumpPriceNumber(base, c), pump, s, g);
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
    in.langueMI = m_dm.S.InstallManualId;
    in.debitLS = m_dm.S.DebitLS;
    return qualityCode(choices(), in);
}

void TFrm_Main::BitBtnWithColor2Click() {
    if (showOptions) {
        showOptions(*this);
        return;
    }
    OptionsProfile p = catalogueOptionsProfile(m_cat.profile());
    // Under the ZOLVAK.ICO brand an option's label is its text alone.
    p.codeInLabel = m_dm.S.BrandIcon.toUpper() != QLatin1String("ZOLVAK.ICO");
    TFrm_Options f(m_dm, p, m_cat.S.OptionsRemplies, this);
    ui::ExecModal(f);
    f.FormCloseWork();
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
    const QString code = m_cat.S.StringGridDetail.lines.isEmpty() ? QString() : m_cat.S.StringGridDetail.lines[0].code;
    if (openPlan) {
        openPlan(*this, code);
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
    if (!m_cat.S.OptionsRemplies) {
        BitBtnWithColor2Click();
        m_cat.S.OptionsRemplies = true;
        CalculAccessoires(m_dm);
    }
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

} // namespace lumera
