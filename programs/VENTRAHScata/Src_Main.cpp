#include "Src_Main.h"

#include "VentraHsQuotation.h"

#include <algorithm>
#include <CatalogueFormParts.h>
#include <CataloguePrices.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <Src_DM1.h>
#include <ZoneHover.h>

namespace ventrahs {

using namespace kv;

namespace {
const QString kUser = QStringLiteral("Commun\\User");
// The bytes of MyChoix: hand 18, pumps 22 and 23.
constexpr UnitChoiceBytes kChoiceBytes{1, 2, 8, 9, 11, 12, 13, 14, 15, 16, 18, 19, 20, 22, 23};
} // namespace

TFrm_Main::TFrm_Main(TDM1& dm, QWidget* parent) : CatalogueDrawingForm(dm, kChoiceBytes, parent) {
    QWidget* page = Panel1;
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

    PanelDessin->setGeometry(drawingPanel(m_dm.S.ModeleHR));
    const QRect d = PanelDessin->geometry();
    Label3->setGeometry(d.left(), d.top() - 20, 160, 17);
    Label5->setGeometry(d.right() - 160, d.top() - 20, 160, 17);
    Label4->setGeometry(d.left(), d.bottom() + 4, 160, 17);
    Label6->setGeometry(d.right() - 160, d.bottom() + 4, 160, 17);
    Label5->setAlignment(Qt::AlignRight);
    Label6->setAlignment(Qt::AlignRight);
    Image0->setGeometry(0, 0, d.width(), d.height());
    Image0->OnMouseMove = [this](int x, int y) { Image0MouseMove(x, y); };
    new PageMoves(page, [this] { Panel1MouseMove(); });
    StringGridDetail->setGeometry(20, 530, 980, 160);

    PanelHSBA = coilPanel;
    PanelHSBA->setObjectName(QStringLiteral("PanelHSBA"));
    PanelHSBA->externalCoil = wwRadioGroup9;
    PanelHSBA->postHeating = wwRadioGroup8;
    PanelHSBA->drawingArea = &coilDrawingPanel;
    // Both side panels 100 wide: each side picture stands against the coil. Each side's choice
    // goes on its own side of the drawing, as wide as the column above it, and the choices lie
    // over the drawing panel's empty margins so that none of them is covered.
    PanelHSBA->rules.sideColumn = 100;
    PanelHSBA->wwRadioGroupBAL->setGeometry(20, 240, 220, 130);
    PanelHSBA->wwRadioGroupBAR->setGeometry(780, 240, 220, 130);
    for (QWidget* w : std::initializer_list<QWidget*>{PanelHSBA->wwRadioGroupBAC, PanelHSBA->wwRadioGroupBAL,
                                                    PanelHSBA->wwRadioGroupBAR, PanelHSBA->wwRadioGroupBAV3V,
                                                    PanelHSBA->wwRadioGroupBAVEX, PanelHSBA->wwCheckBoxBAPompe})
        w->raise();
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
    openQuotation = [](CatalogueDrawingForm& f, double total) { ventrahs::openQuotation(static_cast<TFrm_Main&>(f), total); };
    FormCreate();
}

void TFrm_Main::FormCreate() {
    ui::outOfSightBeyond(Panel1, 1018);
    PanelHSBA->lower();
    sizeAccessoryLists();
    onPressChecked(wwRadioGroup8, this, [this] { wwRadioGroupCombiClick(wwRadioGroup8); });
    onPressChecked(wwRadioGroup9, this, [this] { wwRadioGroupCombiClick(wwRadioGroup9); });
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
    const UnitChoiceBytes& b = m_bytes;
    if (!m_dm.S.GardeChoix) {
        c.fill(0);
        c[b.frost] = quint8(std::clamp(frost, 0, 255));
        c[b.climate] = quint8(std::clamp(climate, 0, 255));
        c[b.hand] = 1;
        c[b.pump] = 1;
        c[b.coilPump] = 1;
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
    restore(wwRadioGroup1, c[b.frost], frost);
    restore(wwRadioGroupHV, c[b.mounting], 0);
    restore(wwRadioGroup8, c[b.postHeating], 0);
    restore(wwRadioGroupKitCA, c[b.fanControl], 0);
    restore(wwRadioGroup9, c[b.externalCoil], 0);
    restore(PanelHSBA->wwRadioGroupBAC, c[b.coilApplication], 0);
    restore(PanelHSBA->wwRadioGroupBAL, c[b.coilLeft], 0);
    restore(PanelHSBA->wwRadioGroupBAR, c[b.coilRight], 0);
    restore(PanelHSBA->wwRadioGroupBAV3V, c[b.coilValves], 0);
    restore(PanelHSBA->wwRadioGroupBAVEX, c[b.coilMounting], 0);
    // The sides the size offers, as its coil page settles them when it opens ("ER" alone on
    // the small sizes): a side remembered from another size that this one does not offer is
    // not kept.
    PanelHSBA->AfficherCacherSingularites();
    restore(wwRadioGroupRL, c[b.hand], 1);
    restore(wwRadioGroupClimate, c[b.climate], climate);
    restore(wwRadioGroupFAN, c[b.fan], 0);
    {
        const QSignalBlocker b1(wwCheckBoxPompe), b2(PanelHSBA->wwCheckBoxBAPompe);
        wwCheckBoxPompe->setChecked(wwCheckBoxPompe->isEnabled() && c[b.pump] == 1);
        PanelHSBA->wwCheckBoxBAPompe->setChecked(PanelHSBA->wwCheckBoxBAPompe->isEnabled() && c[b.coilPump] == 1);
    }
    m_cat.S.ORIENTATIONHR = wwRadioGroupRL->itemIndex() == 1 ? QStringLiteral("L") : QStringLiteral("R");
    // The labels were translated before the hand was restored: they name the restored hand's
    // streams, as the drawing places them.
    airStreamLabels();
    // The interlocks of the restored choices.
    const bool cold = wwRadioGroupClimate->itemIndex() == 1;
    wwRadioGroupKitCA->setItemEnabled(1, !cold);
    wwRadioGroupClimate->setItemEnabled(1, wwRadioGroupKitCA->itemIndex() != 1);
    const int post = wwRadioGroup8->itemIndex();
    const int coil = wwRadioGroup9->itemIndex();
    for (int i : {1, 3}) wwRadioGroup9->setItemEnabled(i, post <= 0);
    for (int i : {1, 2, 3}) wwRadioGroup8->setItemEnabled(i, coil != 1 && coil != 3);
    wwRadioGroupCombiClick(this);
    wwRadioGroupHV->setItemEnabled(1, false);
    wwRadioGroupFANClick();
}

void TFrm_Main::airStreamLabels() {
    // The air-stream labels follow the hand.
    const bool left = wwRadioGroupRL->itemIndex() == 1;
    auto lab = [this](QLabel* l, const char* k) { l->setText(u' ' + tr_(QString::fromLatin1(k), QString()) + u' '); };
    lab(left ? Label5 : Label3, "txt0508");
    lab(left ? Label3 : Label5, "txt0509");
    lab(left ? Label4 : Label6, "txt0510");
    lab(left ? Label6 : Label4, "txt0511");
}

void TFrm_Main::Langue() {
    LangueFrame();
    airStreamLabels();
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
    grp(wwRadioGroup9, "txt0667",
        {text(QStringLiteral("txt0519")), text(QStringLiteral("txt0812")), text(QStringLiteral("txt0813")),
         text(QStringLiteral("txt0910"))});
    grp(wwRadioGroupClimate, "txt0819", {text(QStringLiteral("txt0820")), text(QStringLiteral("txt0821"))});
    grp(wwRadioGroupFAN, "txt0844", {text(QStringLiteral("txt0845")), text(QStringLiteral("txt0846"))});
    PanelHSBA->Langue();
    wwCheckBoxPrefiltre->setText(text(QStringLiteral("txt0840")));
    wwCheckBoxPompe->setText(text(QStringLiteral("txt0878")));
}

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
    deriveFromChoices();
    // The options chosen stay chosen (their quantities are the user's work); a new selection
    // (the form closed) fills them anew.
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
        // The group's caption without its frame's padding: no line starts with a blank.
        const QString post = wwRadioGroup8->title().trimmed() + u' ';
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

QString TFrm_Main::GetBarCode() {
    BarCodeInputs in;
    in.barCodeQC = m_dm.settings().readInteger(kUser, QStringLiteral("BarCodeQC"), 1);
    in.firstArticle = m_cat.S.StringGridDetail.lines.isEmpty() ? QString() : m_cat.S.StringGridDetail.lines[0].code;
    in.model = m_dm.S.ModeleHR;
    in.installManualId = m_dm.S.InstallManualId;
    in.debitLS = m_dm.S.DebitLS;
    return qualityCode(choices(), in);
}

void TFrm_Main::BitBtnWithColor5Click() {
    // The first price line's article code as it stands (leading zeros kept).
    const QString code = StringGridDetail->cell(0, 0).trimmed();
    if (code.isEmpty()) {
        m_dm.showTextMessage(QStringLiteral("txt9840"), {});
        return;
    }
    showPlan(code);
}

void openConfiguration(TDM1& dm, QWidget* startForm) {
    TFrm_Main f(dm, startForm);
    f.exec();
}

} // namespace ventrahs
