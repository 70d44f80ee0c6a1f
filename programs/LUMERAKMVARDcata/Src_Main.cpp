#include "Src_Main.h"

#include "LumeraQuotation.h"

#include <CatalogueFormParts.h>
#include <CataloguePrices.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <Src_DM1.h>
#include <ZoneHover.h>

#include <QFile>
#include <QMouseEvent>
#include <QRadioButton>

namespace lumera {

using namespace kv;

namespace {
const QString kUser = QStringLiteral("Commun\\User");
// The bytes of MyChoix (from 0): hand 17, pumps 21 and 22.
constexpr UnitChoiceBytes kChoiceBytes{0, 1, 7, 8, 10, 11, 12, 13, 14, 15, 17, 18, 19, 21, 22};
} // namespace

TFrm_Main::TFrm_Main(TDM1& dm, QWidget* parent) : CatalogueDrawingForm(dm, kChoiceBytes, parent) {
    QWidget* page = Panel1;
    Menu7->setText(QStringLiteral("Paramètres sonores"));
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
    Label3->setGeometry(240, 125, 120, 17);
    Label4->setGeometry(660, 125, 120, 17);
    Label5->setGeometry(240, 480, 120, 17);
    Label6->setGeometry(660, 480, 120, 17);
    PanelDessin->setGeometry(240, 145, 539, 330);
    Image0->setGeometry(0, 0, 539, 330);
    Image0->setScaledContents(true);
    // Every point of these drawings is zone 0.
    Image0->OnMouseMove = [this](int, int) { Image0MouseMove(); };
    new PageMoves(page, [this] { Panel1MouseMove(); });
    StringGridDetail->setGeometry(20, 500, 980, 14 * 14 + 2); // its 14 rows

    PanelLPBA = coilPanel;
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
    openQuotation = [](CatalogueDrawingForm& f, double total) { lumera::openQuotation(static_cast<TFrm_Main&>(f), total); };
    FormCreate();
}

void TFrm_Main::FormCreate() {
    ui::outOfSightBeyond(Panel1, 1018);
    PanelLPBA->lower();
    sizeAccessoryLists();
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
    const UnitChoiceBytes& b = m_bytes;
    if (!m_dm.S.GardeChoix) {
        c.fill(0);
        c[b.frost] = quint8(frost);
        c[b.climate] = quint8(climate);
        c[b.hand] = 1;
        c[20] = 255;
        c[b.pump] = 1;
        c[b.coilPump] = 1;
    }
    auto restore = [](ui::KvRadioGroup* g, int remembered, int fallback) {
        g->setItemIndex(g->isItemEnabled(remembered) ? remembered : fallback);
    };
    restore(wwRadioGroup1, c[b.frost], frost);
    restore(wwRadioGroupHV, c[b.mounting], 0);
    restore(wwRadioGroupClimate, c[b.climate], climate);
    restore(wwRadioGroup8, c[b.postHeating], 0);
    restore(wwRadioGroupKitCA, c[b.fanControl], 0);
    restore(wwRadioGroup9, c[b.externalCoil], 0);
    restore(PanelLPBA->wwRadioGroupBAC, c[b.coilApplication], 0);
    restore(PanelLPBA->wwRadioGroupBAL, c[b.coilLeft], 0);
    restore(PanelLPBA->wwRadioGroupBAR, c[b.coilRight], 0);
    restore(PanelLPBA->wwRadioGroupBAV3V, c[b.coilValves], 0);
    restore(PanelLPBA->wwRadioGroupBAVEX, c[b.coilMounting], 0);
    restore(wwRadioGroupRL, c[b.hand], 0);
    wwCheckBoxPompe->setChecked(wwCheckBoxPompe->isEnabled() && c[b.pump] == 1);
    PanelLPBA->wwCheckBoxBAPompe->setChecked(PanelLPBA->wwCheckBoxBAPompe->isEnabled() && c[b.coilPump] == 1);
    wwRadioGroupCombiClick(this);
}

void TFrm_Main::Langue() {
    LangueFrame();
    const std::array<QString, 4> streams = lumera::streamCaptionKeys(wwRadioGroupRL->itemIndex() == 0 ? 0 : 1);
    auto lab = [this](QLabel* l, const QString& k) { l->setText(u' ' + tr_(k, QString()) + u' '); };
    lab(Label3, streams[0]);
    lab(Label4, streams[1]);
    lab(Label5, streams[2]);
    lab(Label6, streams[3]);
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
}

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

void TFrm_Main::wwRadioGroupCombiClick(QObject* sender) {
    if (sender == wwRadioGroup8) {
        const bool none = wwRadioGroup8->itemIndex() == 0;
        for (int i : {1, 3}) wwRadioGroup9->setItemEnabled(i, none);
        if (!none && (wwRadioGroup9->itemIndex() == 1 || wwRadioGroup9->itemIndex() == 3)) setSilently(wwRadioGroup9, 0);
    }
    if (sender == wwRadioGroup9) {
        const int i = wwRadioGroup9->itemIndex();
        const bool free = i == 0 || i == 2;
        for (int k : {1, 2}) wwRadioGroup8->setItemEnabled(k, free);
        if (!free && wwRadioGroup8->itemIndex() != 0) setSilently(wwRadioGroup8, 0);
    }
    if (sender != EditZoneImage0) {
        InitAll();
        if (sender == wwRadioGroup8) m_cat.S.Mybatterie[iBatteriePostChauffe] = Mybatterie{};
        if (sender == wwRadioGroup9) m_cat.S.Mybatterie[iBatterieExterne1] = m_cat.S.Mybatterie[iBatterieExterne2] = Mybatterie{};
    }
    // The unit drawing of the combination.
    deriveFromChoices();
    // The options chosen stay chosen (their quantities are the user's work); a new selection
    // (the form closed) fills them anew.
    // An external coil brings its panel to the front.
    if (sender == wwRadioGroup9) PanelLPBA->externalCoilChosen(wwRadioGroup9->itemIndex());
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
    // The group's caption without its frame's padding: no line starts with a blank.
    unit.postHeatingCaption = wwRadioGroup8->title().trimmed() + u' ';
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

QString TFrm_Main::GetBarCode() {
    BarCodeInputs in;
    in.barCodeQC = m_dm.settings().readInteger(kUser, QStringLiteral("BarCodeQC"), 1);
    in.firstArticle = m_cat.S.StringGridDetail.lines.isEmpty() ? QString() : m_cat.S.StringGridDetail.lines[0].code;
    in.model = m_dm.S.ModeleHR;
    in.langueMI = m_dm.S.InstallManualId;
    in.debitLS = m_dm.S.DebitLS;
    return qualityCode(choices(), in);
}

void openConfiguration(TDM1& dm, QWidget* startForm) {
    TFrm_Main f(dm, startForm);
    f.exec();
}

} // namespace lumera
