/*
 * Runs the configuration page of this range on top of the shared catalogue form. The constructor
 * rearranges the shared controls, adds the range's own and sets the design selections;
 * FormActivate then restores the saved choices from MemoConfig, and FormClose stores them back at
 * the same positions. A click leads to a handler that renumbers and reloads a drawing, prices the
 * unit and clears records that no longer apply. dvChoices turns the controls into plain values for
 * the rule functions, and their results go into the catalogue state, where the documents and the
 * other views find them.
 */
#include "DvVardForm.h"

#include "DvVardCalc.h"
#include "DvVardQuotation.h"
#include "VentraDvVardProfile.h"

#include <CatalogueCoilPanel.h>
#include <CataloguePrices.h>
#include <KvNumber.h>
#include <Src_DM1.h>
#include <TopDetailForm.h>

#include <QApplication>
#include <QEvent>

#include <cmath>

namespace ventradvvard {

namespace {
const QString kUser = QStringLiteral("Commun\\User");

// Runs a function when the pointer leaves a panel.
class LeaveWatch : public QObject {
public:
    // The watched widget becomes the Qt parent, so the watcher is deleted with it and the caller
    // need not keep the pointer.
    LeaveWatch(QWidget* w, std::function<void()> f) : QObject(w), m_f(std::move(f)) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Leave) m_f();
        // Returning false lets the event go on to the widget; the watcher only listens.
        return false;
    }

private:
    std::function<void()> m_f;
};

// The icon name is compared in upper case, so the case used in the data does not matter. A match
// takes away the 230 V post-heater and the second and third duct connections.
bool isZolvak(const kv::TDM1& dm) { return dm.S.BrandIcon.toUpper() == QLatin1String("ZOLVAK.ICO"); }
} // namespace

QString DvVardForm::modelCode() const { return m_dm.S.ModeleHR; }

// Maps a connection group, 0 to 3 for wwRadioGroup3 to 6, to its place among the nine pictures of
// the strip: group 2 gives 7, which is Image2d. Any other group gives -1, so a caller must check
// before indexing with the result.
int stripIndexOfGroup(int group) {
    static constexpr int index[4] = {3, 1, 7, 5}; // Image4g, Image2g, Image2d, Image4d
    return group >= 0 && group < 4 ? index[group] : -1;
}

// The base constructor has already built the shared controls, so this body moves and relabels them
// and creates only what the range adds. Object names set here matter later, because Langue finds
// the controls by name.
DvVardForm::DvVardForm(kv::TDM1& dm, QWidget* parent)
    : kv::CatalogueConfigForm(dm,
                              {QStringLiteral("Aucun"), QStringLiteral("Pré-chauffage (Electrique 400V)"),
                               QStringLiteral("Pré-chauffage (Electrique 230V)"), QStringLiteral("Modulation de débit"),
                               QStringLiteral("Modulation via by-pass")},
                              parent) {
    // This range's items.
    wwRadioGroup8->setItems({QStringLiteral("Aucun"), QStringLiteral("Eau chaude (3r)"), QStringLiteral("Eau chaude (4r)"),
                             QStringLiteral("Electrique (400V)"), QStringLiteral("Electrique (230V)")});
    // These titles stay only where the captions have no text for a group; Langue replaces them
    // otherwise.
    static const char* const design[4] = {"PAV", " AAF", "PAF", "AAV"};
    for (int g = 0; g < 4; ++g) {
        wwRadioGroupSide[size_t(g)]->setItems({"SC", "MS/SC", "CT/SC", "CT/MS/SC", "ER"});
        wwRadioGroupSide[size_t(g)]->setTitle(QString::fromLatin1(design[g]));
    }
    for (kv::ui::KvRadioGroup* g : {wwRadioGroupBAL, wwRadioGroupBAR}) g->setItems({"None", "MS", "MS30", "SC", "ER"});
    wwRadioGroupSMO->setItems({"None", "SMO1", "SMO2"}, 3);
    wwRadioGroupDUCT->setItems({"Standard", "Slip Clamps", "Metu frame"}, 1);
    wwRadioGroupT2TB2->setItems({"T3/TB2", "T2/TB2"}, 1);

    // The main page's places.
    wwRadioGroupRL->setGeometry(5, 40, 200, 70);
    wwRadioGroupClimate = new kv::ui::KvRadioGroup(QStringLiteral("wwRadioGroupClimate"), QString(),
                                                   {QStringLiteral("Mild climate"), QStringLiteral("Cold climate")}, 1,
                                                   Panel1);
    wwRadioGroupClimate->setGeometry(210, 40, 200, 70);
    wwRadioGroupFAN->setGeometry(415, 40, 200, 70);
    wwRadioGroupDUCT->setGeometry(815, 40, 200, 95);
    PanelKitMontage->setGeometry(4, 115, 250, 24);
    wwRadioGroupSMO->setGeometry(815, 141, 200, 45);
    wwRadioGroup1->setGeometry(5, 218, 200, 145);
    wwRadioGroup8->setGeometry(815, 218, 200, 145);
    // The upper groups end above the middle of the unit, where the unit height stands beside it.
    wwRadioGroupSide[kv::kSideTL]->setGeometry(220, 218, 125, 128);
    wwRadioGroupSide[kv::kSideBL]->setGeometry(220, 370, 125, 140);
    wwRadioGroupSide[kv::kSideBR]->setGeometry(685, 370, 125, 140);
    wwRadioGroupSide[kv::kSideTR]->setGeometry(685, 218, 125, 128);
    PanelPrefiltre->setGeometry(5, 450, 200, 17);
    wwCheckBox1->parentWidget()->setGeometry(815, 450, 200, 24);
    wwCheckBox1->parentWidget()->setObjectName(QStringLiteral("Panel2"));
    wwRadioGroupT2TB2->setGeometry(5, 595, 200, 50);
    // Beyond the visible client area, as the form places them.
    wwRadioGroupKitCA->setGeometry(1050, 236, 150, 60);
    PanelSilencieux = new QWidget(Panel1);
    PanelSilencieux->setObjectName(QStringLiteral("PanelSilencieux"));
    PanelSilencieux->setGeometry(1050, 307, 150, 20);
    wwCheckBoxSilencieux = new kv::ui::KvCheckBox(QStringLiteral("wwCheckBoxSilencieux"), QStringLiteral("Silencieux"),
                                                  PanelSilencieux);
    wwCheckBoxSilencieux->setGeometry(0, 0, 150, 17);
    kv::ui::outOfSight(PanelSilencieux);
    // This range has no mounting, filter-section or outdoor choice on the page.
    for (QWidget* w : {static_cast<QWidget*>(wwRadioGroupVEX), static_cast<QWidget*>(wwCheckBoxGFext),
                       static_cast<QWidget*>(wwRadioGroupBAVEX)})
        w->hide();
    StringGridDetail->setGeometry(210, 512, 600, 226);
    StringGridDetail->setRowCountKeep(kUnitGridRows);
    BitBtnWithColor3->setGeometry(815, 555, 200, 55);
    BitBtnWithColor2->setGeometry(815, 619, 200, 55);
    BitBtnWithColor1->setGeometry(815, 683, 200, 55);
    Label3->move(210, 495);
    Label3->hide(); // the QC code gets its text but is not shown in this range
    auto warning = [this](const char* name, int y) {
        QLabel* l = label(QString::fromLatin1(name), QString(), 210, y, 600, 14, Panel1);
        l->setAlignment(Qt::AlignHCenter);
        l->setStyleSheet(QStringLiteral("color: red"));
        l->hide(); // this range never shows them
        return l;
    };
    LabelWarningAF1 = warning("LabelWarningAF1", 136);
    LabelWarningAF2 = warning("LabelWarningAF2", 151);
    Label1 = label(QStringLiteral("Label1"), QString(), 1068, 180, 120, 14, Panel1);
    Label1->hide();

    // The drawing: the top-view strip over the unit, sized for the model.
    const DrawingArea area = drawingArea(modelCode());
    // The model's area holds the strip and the unit one above the other, so the strip gets
    // whatever height the unit panel leaves.
    const int stripHeight = area.height - area.panelHR;
    PanelDessin->setGeometry(area.left, 165, area.width, area.height);
    for (QWidget* w : {PanelDessinTop, PanelDessinLeft, PanelOptionLeft, PanelOptionRight, PanelDessinRight,
                       PanelDessinBottom})
        w->hide();
    PanelStrip = new QWidget(PanelDessin);
    PanelStrip->setObjectName(QStringLiteral("PanelOptions"));
    PanelStrip->setGeometry(0, 0, area.width, stripHeight);
    PanelHR = PanelDessinHR;
    PanelHR->setObjectName(QStringLiteral("PanelHR"));
    PanelHR->setGeometry(0, stripHeight, area.width, area.panelHR);
    // The unit picture is the shared form's picture 3 under another name, which is why index 3 of
    // ZoneImage, NoDessinImage and EditZoneImage stands for the unit throughout.
    Image0 = Image[3];
    Image0->setObjectName(QStringLiteral("Image0"));
    Image0->setGeometry(0, 0, area.width, area.panelHR);
    // Without mouse tracking Qt reports moves only while a button is held, and the zones and hints
    // would not follow the pointer.
    Image0->setMouseTracking(true);
    Image0->OnMouseMove = [this](int x, int y) { Image0MouseMove(x, y); };
    static const char* const names[9] = {"Image1g", "Image2g", "Image3g", "Image4g", "Image5",
                                         "Image4d", "Image3d", "Image2d", "Image1d"};
    const std::array<int, 4> pictureOfGroup = {1, 2, 4, 5}; // the shared form's pictures of groups 3 .. 6
    // Four places of the strip reuse the shared connection pictures, so the shared code still
    // finds them: group 2 puts picture 4 at place 7. The other five places stay null here and are
    // created in the loop below.
    for (int g = 0; g < 4; ++g) Strip[size_t(stripIndexOfGroup(g))] = Image[size_t(pictureOfGroup[size_t(g)])];
    int x = 0;
    for (int i = 0; i < 9; ++i) {
        // A reference to the pointer, so that a picture created on the next line is also stored in
        // Strip.
        kv::ui::Image*& img = Strip[size_t(i)];
        if (!img) img = new kv::ui::Image(QString::fromLatin1(names[i]), PanelStrip);
        img->setObjectName(QString::fromLatin1(names[i]));
        img->setParent(PanelStrip);
        img->setScaledContents(true);
        img->setGeometry(x, 0, area.widths[size_t(i)], stripHeight);
        // Changing a widget's parent hides it in Qt, so the reused pictures have to be shown
        // again.
        img->show();
        img->OnClick = [this] { Image1gClick(); };
        // The running x sets the pictures side by side, each starting where the one before it
        // ends.
        x += area.widths[size_t(i)];
    }
    static const char* const edits[6] = {nullptr, "EditZoneImage4g", "EditZoneImage2g", "EditZoneImage0",
                                         "EditZoneImage2d", "EditZoneImage4d"};
    // Index 0 is skipped because the shared pictures count from 1; its name is null and must not
    // be used.
    for (int p = 1; p <= 5; ++p) EditZoneImage[size_t(p)]->setObjectName(QString::fromLatin1(edits[p]));
    // Leaving the unit drawing takes its zone back to the plain drawing.
    new LeaveWatch(PanelHR, [this] {
        ZoneImage[3] = 0;
        EditZoneImage[3]->setText(QStringLiteral("0"));
    });
    // The dimension labels: width below the drawing, height beside the unit, connection height
    // beside the strip.
    LabelGroupW->setGeometry(area.left, 165 + area.height + 2, area.width, 14);
    // The 165 repeats the top given to PanelDessin, so the two have to change together. Taking off
    // 7, half the label's height, centres it on the unit.
    LabelGroupH->setGeometry(area.left + area.width + 4, 165 + stripHeight + area.panelHR / 2 - 7, 60, 14);
    LabelOptionsH->setGeometry(area.left + area.width + 4, 165 + stripHeight / 2 - 7, 60, 14);
    LabelOptionsH->show();
    for (QLabel* l : {LabelGroupW, static_cast<QLabel*>(LabelGroupH), LabelOptionsH}) l->setFont(kv::ui::smallFonts(9));
    // What the documents read of the drawing: the picture sizes of the model's area.
    m_cat.S.UnitPictureWidth = area.width;
    m_cat.S.UnitPictureHeight = area.panelHR;
    m_cat.S.StripWidths = area.widths;

    // Design selections, set without their handlers.
    for (kv::ui::KvRadioGroup* g : {wwRadioGroupRL, wwRadioGroupFAN, wwRadioGroup8, wwRadioGroupClimate, wwRadioGroupT2TB2,
                                    wwRadioGroupKitCA, wwRadioGroupBAL, wwRadioGroupBAR, wwRadioGroupBAV3V,
                                    wwRadioGroupBAVEX, wwRadioGroupVEX})
        setIndexQuietly(g, 0);
    // A handler run at this point would draw and price from choices that are only partly set.
    for (kv::ui::KvRadioGroup* g : wwRadioGroupSide) setIndexQuietly(g, kSC);
    setIndexQuietly(wwRadioGroup1, kAfAirflow);
    setIndexQuietly(wwRadioGroupDUCT, 1);
    setIndexQuietly(wwRadioGroupSMO, 1);
    setIndexQuietly(wwRadioGroupBAC, 1);
    wwRadioGroupClimate->OnClick = [this](QObject*) { wwRadioGroupClimateClick(); };
    wwRadioGroupKitCA->OnClick = [this](QObject*) { wwRadioGroupKitCAClick(); };
    wwCheckBoxSilencieux->OnClick = [this](QObject*) { wwCheckBoxSilencieuxClick(); };
    // The quotation button opens this range's quotation forms with its document.
    openQuotation = [this](kv::CatalogueConfigForm&, double total) { openDvVardQuotation(*this, total); };
    // Called last because FormCreate uses wwRadioGroupClimate, which exists only once the code
    // above has built it. Inside a constructor the call reaches this class's version, even if a
    // further class overrides it.
    FormCreate();
}

void DvVardForm::FormCreate() {
    kv::CatalogueConfigForm::FormCreate();
    const kv::CatalogueProfile& p = m_cat.profile();
    // The two duct permissions are only remembered here; FormActivate combines them with the brand
    // when it enables the items.
    m_slipClamps = kv::cataloguePresetBool(m_dm, p, QStringLiteral("wwRadioGroupDUCT.Control[1].Enabled"), true);
    m_metuFrame = kv::cataloguePresetBool(m_dm, p, QStringLiteral("wwRadioGroupDUCT.Control[2].Enabled"), true);
    wwRadioGroupClimate->setVisible(kv::cataloguePresetBool(m_dm, p, QStringLiteral("wwRadioGroupClimate.Visible"), true));
}

DvVardDocInputs DvVardForm::dvDocumentInputs() const {
    DvVardDocInputs d;
    d.choices = dvChoices();
    auto file = [this](const QWidget* w) {
        // Each picture carries its drawing name in the dessin property. A missing widget or an
        // empty name gives an empty file name, so no lookup is made for a picture that was not
        // loaded.
        const QString dessin = w ? w->property("dessin").toString() : QString();
        return dessin.isEmpty() ? QString() : kv::catalogueDrawingFile(m_dm, dessin);
    };
    d.unitFile = file(Image0);
    for (size_t i = 0; i < Strip.size(); ++i) d.stripFiles[i] = file(Strip[i]);
    return d;
}

// The controls are read afresh on every call and nothing is cached, so a handler must call this
// after the control has its new value. Connections keep the order of the groups, index 0 for
// wwRadioGroup3 up to 3 for wwRadioGroup6.
DvVardChoices DvVardForm::dvChoices() const {
    DvVardChoices c;
    c.hand = wwRadioGroupRL->itemIndex();
    c.fan = wwRadioGroupFAN->itemIndex();
    c.antifreeze = wwRadioGroup1->itemIndex();
    c.postHeating = wwRadioGroup8->itemIndex();
    c.prefilter = wwCheckBoxPrefiltre->isChecked();
    c.silencer = wwCheckBoxSilencieux->isChecked();
    c.duct = wwRadioGroupDUCT->itemIndex();
    c.smo = wwRadioGroupSMO->itemIndex();
    c.kitCA = wwRadioGroupKitCA->itemIndex();
    c.climate = wwRadioGroupClimate->itemIndex();
    c.insulation = wwRadioGroupT2TB2->itemIndex();
    c.kitMontage = wwCheckBoxKitMontage->isChecked();
    for (int g = 0; g < 4; ++g) c.connection[size_t(g)] = wwRadioGroupSide[size_t(g)]->itemIndex();
    c.coilSection = wwCheckBox1->isChecked();
    c.coilApplication = wwRadioGroupBAC->itemIndex();
    c.bal = wwRadioGroupBAL->itemIndex();
    c.bar = wwRadioGroupBAR->itemIndex();
    c.coilMounting = wwRadioGroupBAVEX->itemIndex();
    c.valveKit = wwRadioGroupBAV3V->itemIndex();
    return c;
}

// Translates the page into the form the shared rotary rules expect. The two hot-water coils become
// one item there, so the electric items move down by one: 1 and 2 give 1, 3 gives 2 and 4 gives 3.
// A model without a size row gets base 0 and counts as not small.
kv::RotaryChoices DvVardForm::choices() const {
    const DvVardChoices d = dvChoices();
    kv::RotaryChoices r;
    const SizeRow* s = sizeOf(modelCode());
    r.base = s ? s->base : 0;
    r.small = s && s->small;
    r.heater230 = heater230Allowed();
    r.hand = d.hand;
    r.fan = d.fan;
    // The shared rules' post-heating: none, hot water (either coil), electric 400 V, 230 V.
    r.postHeating = d.postHeating <= kPhNone ? d.postHeating : d.postHeating <= kPhWater4r ? 1 : d.postHeating - 1;
    r.antifreeze = d.antifreeze;
    r.duct = d.duct;
    r.smo = d.smo;
    r.kitCA = d.kitCA;
    r.insulation = d.insulation;
    r.prefilter = d.prefilter;
    r.kitMontage = d.kitMontage;
    r.coilSection = d.coilSection;
    r.side = d.connection;
    r.bal = d.bal;
    r.bar = d.bar;
    return r;
}

bool DvVardForm::heater230Allowed() const { return !isZolvak(m_dm); }

// The order matters: the items are enabled or disabled first, because restoring a choice falls
// back when its item is disabled. Only then are the saved choices set, the page drawn and priced,
// and the air-path records cleared.
void DvVardForm::FormActivate() {
    ZoneImage.fill(0);
    Langue();
    wwDBLookupCombo1->showCurrent();
    AfficherCacherSingularites();
    CheckRECFANdispo();
    const bool small = sizeOf(modelCode()) && sizeOf(modelCode())->small;
    // The fallback connection. A small unit offers only ER and the others offer everything but ER,
    // so one fixed default could not serve both.
    const int D = small ? kER : kSC;
    // This is only a starting state; postHeatingByAntifreeze decides on the item again from the
    // antifreeze choice.
    wwRadioGroup8->setItemEnabled(kPhElectric230, false);
    wwRadioGroup1->setItemEnabled(kAfPre230, false); // nothing on this form enables it again
    wwRadioGroupSMO->setItemEnabled(0, false);       // a servo-motor is always chosen
    const bool zolvak = isZolvak(m_dm);
    wwRadioGroupDUCT->setItemEnabled(1, !zolvak && m_slipClamps);
    wwRadioGroupDUCT->setItemEnabled(2, !zolvak && m_metuFrame);
    // Presets; an index outside its group gives the design index.
    auto preset = [this](const char* name, int designIndex, int count) {
        const int v = presetIndex(QString::fromLatin1(name), designIndex);
        return v >= 0 && v < count ? v : designIndex;
    };
    const int frost = preset("wwRadioGroup1.ItemIndex", kAfAirflow, 5);
    const int climate = preset("wwRadioGroupClimate.ItemIndex", 0, 2);
    const int duct = preset("wwRadioGroupDUCT.ItemIndex", 1, 3);
    auto& b = m_cat.S.MemoConfig;
    // Without kept choices the bytes start from 0 with the presets on top. Byte 31 needs a 1
    // because the first SMO item is disabled. With kept choices the bytes are used as the last
    // FormClose left them.
    if (!m_dm.S.GardeChoix) {
        b.fill(0);
        b[31] = 1;
        b[1] = quint8(frost);
        b[19] = quint8(climate);
        b[17] = quint8(duct);
    }
    // Each restored selection that changes runs the control's handlers, as a user's click.
    auto set = [](kv::ui::KvRadioGroup* g, int saved, int fallback) {
        // A saved index whose item is now disabled gives way to the fallback, so a choice kept
        // from another model cannot select something this one does not offer.
        g->setItemIndex(g->isItemEnabled(saved) ? saved : fallback);
    };
    auto tick = [](kv::ui::KvCheckBox* c, int saved) {
        // A disabled box keeps its present state, whatever was saved.
        if (c->isEnabled()) c->setChecked(saved != 0);
    };
    set(wwRadioGroupRL, b[18], 0);
    set(wwRadioGroup1, b[1], frost);
    // Bytes 3 to 6 hold the four connections. After a fresh start they are 0, which is SC; on a
    // small unit that item is disabled, so the fallback ER is selected.
    for (int g = 0; g < 4; ++g) set(wwRadioGroupSide[size_t(g)], b[size_t(3 + g)], D);
    set(wwRadioGroupClimate, b[19], climate);
    set(wwRadioGroup8, b[8], 0);
    set(wwRadioGroupKitCA, b[9], 0);
    tick(wwCheckBoxKitMontage, b[10]);
    // Disabled before the restore below, so that a saved 0 becomes application 1.
    wwRadioGroupBAC->setItemEnabled(0, false);
    set(wwRadioGroupBAC, b[12], 1);
    set(wwRadioGroupBAL, b[13], 0);
    set(wwRadioGroupBAR, b[14], 0);
    set(wwRadioGroupBAV3V, b[15], 0);
    set(wwRadioGroupBAVEX, b[16], 0);
    set(wwRadioGroupDUCT, b[17], duct);
    set(wwRadioGroupFAN, b[23], wwRadioGroupFAN->isItemEnabled(0) ? 0 : 1);
    tick(wwCheckBoxPrefiltre, b[24]);
    tick(wwCheckBoxSilencieux, b[30]);
    set(wwRadioGroupSMO, b[31], 1);
    settleSections();
    // The restored choices drawn and priced as every change derives them.
    deriveFromChoices();
    // The centre of the strip.
    const QString centre = kv::catalogueDrawingFile(m_dm, stripCentrePicture(modelCode()));
    if (!centre.isEmpty()) {
        try {
            Strip[4]->setPixmap(kv::ui::loadPicture(centre, Strip[4]->size()));
            Strip[4]->setProperty("dessin", stripCentrePicture(modelCode()));
        } catch (const std::exception&) {
            // an unreadable picture leaves the strip's centre empty
        }
    }
    // Every opening starts with clean air-path records: no hint names the filter class of an
    // earlier opening or another model.
    InitAll();
    wwRadioGroupFANClick();
}

void DvVardForm::FormClose() {
    // A second close does nothing, so the saved choices and the state are not touched twice.
    if (m_closed) return;
    m_closed = true;
    InitNV();
    m_cat.S.OptionsRemplies = false;
    auto& b = m_cat.S.MemoConfig;
    // The shared choices go in first and this range's own bytes after them. Positions 19, 30 and
    // 31 must match what FormActivate reads: climate, silencer and SMO.
    storeCommonChoices(b);
    b[2] = 0;
    b[19] = memoByte(wwRadioGroupClimate->itemIndex());
    // FormActivate reads none of these positions; clearing them keeps values left there by other
    // use of the array from staying on.
    for (int i : {20, 21, 22, 25, 26, 27, 28, 29}) b[size_t(i)] = 0;
    b[30] = wwCheckBoxSilencieux->isChecked() ? 1 : 0;
    b[31] = memoByte(wwRadioGroupSMO->itemIndex());
}

void DvVardForm::Langue() {
    // The language is set before any caption is built, since the texts below are looked up in it.
    // The captions also depend on the hand, so they hold only for the present selection.
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    m_dm.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    const auto caps = dvvardCaptions(wwRadioGroupRL->itemIndex(), textOf());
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
    static const QStringList connections = {"wwRadioGroup3", "wwRadioGroup4", "wwRadioGroup5", "wwRadioGroup6"};
    auto apply = [this, &caps](const QString& name) {
        const auto it = caps.find(name);
        // A control with no entry in the captions keeps the text it has.
        if (it == caps.end()) return;
        if (name == QLatin1String("Form")) {
            setWindowTitle(it->second.caption);
        } else if (auto* g = findChild<kv::ui::KvRadioGroup*>(name)) {
            // An empty caption leaves the title from the constructor in place.
            if (!it->second.caption.isEmpty()) g->setTitle(it->second.caption);
            // The connection items follow the duct connection (AfficherCacherSingularites).
            if (!connections.contains(name))
                for (int i = 0; i < it->second.items.size() && i < g->count(); ++i) g->setItemText(i, it->second.items[i]);
        } else if (auto* b = findChild<QAbstractButton*>(name)) {
            b->setText(it->second.caption);
        }
    };
    static const QStringList first = {"Form", "wwRadioGroup3", "wwRadioGroup4", "wwRadioGroup5", "wwRadioGroup6",
                                      "wwRadioGroupRL"};
    for (const QString& n : first) apply(n);
    MAJMenu();
    ShowHintSurRadioGroup();
    for (const auto& [name, texts] : caps)
        if (!first.contains(name)) apply(name);
}

// Keeps an electric post-heater on the voltage of the electric pre-heater. With 400 V pre-heating
// the 230 V item is disabled and a 230 V selection moves to 400 V. The new item is enabled before
// it is selected, and selecting it runs the post-heating handler in turn.
void DvVardForm::postHeatingByAntifreeze() {
    const bool zolvak = isZolvak(m_dm);
    wwRadioGroup8->setItemEnabled(kPhNone, true);
    switch (wwRadioGroup1->itemIndex()) {
    case kAfPre400:
        wwRadioGroup8->setItemEnabled(kPhElectric400, true);
        wwRadioGroup8->setItemEnabled(kPhElectric230, false);
        if (wwRadioGroup8->itemIndex() == kPhElectric230) wwRadioGroup8->setItemIndex(kPhElectric400);
        break;
    case kAfPre230:
        wwRadioGroup8->setItemEnabled(kPhElectric400, false);
        wwRadioGroup8->setItemEnabled(kPhElectric230, !zolvak);
        if (!zolvak && wwRadioGroup8->itemIndex() == kPhElectric400) wwRadioGroup8->setItemIndex(kPhElectric230);
        break;
    default:
        wwRadioGroup8->setItemEnabled(kPhElectric400, true);
        wwRadioGroup8->setItemEnabled(kPhElectric230, !zolvak);
        break;
    }
}

// Called once the unit has been redrawn and priced. A ticked box opens the coil page; clearing it
// empties both external coil records, sets the two ends back to their first item and gives back
// the post-heater items, with 230 V still subject to the brand.
void DvVardForm::coilSectionBox() {
    if (wwCheckBox1->isChecked()) {
        coilSectionBoxClicked(); // the coil page with the applications and end presets
        return;
    }
    m_cat.S.Mybatterie[kv::iBatterieExterne1] = kv::Mybatterie{};
    m_cat.S.Mybatterie[kv::iBatterieExterne2] = kv::Mybatterie{};
    setIndexQuietly(wwRadioGroupBAL, 0);
    setIndexQuietly(wwRadioGroupBAR, 0);
    AfficherCacherSingularites();
    for (int i : {kPhWater3r, kPhWater4r, kPhElectric400}) wwRadioGroup8->setItemEnabled(i, true);
    wwRadioGroup8->setItemEnabled(kPhElectric230, heater230Allowed());
}

// Keeps the attenuation in the state in step with the box. No silencer or a failed read both leave
// zeros, so the values of an earlier model cannot remain, and an error is reported without
// stopping the handler that called.
void DvVardForm::readSilencer() {
    if (!wwCheckBoxSilencieux->isChecked()) {
        m_cat.S.SilencerAttenuation.fill(0);
        return;
    }
    try {
        m_cat.S.SilencerAttenuation = readSilencerAttenuation(m_dm, modelCode());
    } catch (const std::exception& e) {
        m_cat.S.SilencerAttenuation.fill(0);
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
}

// The common handler for choices that affect the unit drawing. The sender decides which of the
// later steps run, and an antifreeze click may be redirected to another control first. A call from
// the unit's zone field is a hover redraw: it reloads the picture and the price but clears no
// air-path record.
void DvVardForm::wwRadioGroupCombiClick(QObject* sender) {
    const bool hover = sender == EditZoneImage[3];
    if (hover) ++hoverRedraws;
    // Bypass modulation with a hot-water post-heater goes as a post-heating change; with a
    // heating coil section as the coil section box.
    if (sender == wwRadioGroup1 && wwRadioGroup1->itemIndex() == kAfBypass) {
        const int post = wwRadioGroup8->itemIndex();
        if (post == kPhWater3r || post == kPhWater4r) {
            // Cleared here as well as below, because the next test may redirect the sender again,
            // to the coil box, and the post-heating step would then not run.
            m_cat.S.Mybatterie[kv::iBatteriePostChauffe] = kv::Mybatterie{};
            sender = wwRadioGroup8;
        }
        const int bac = wwRadioGroupBAC->itemIndex();
        // Applications 2 and 4 are left out, so a section with one of those keeps its coils. For
        // the others the box is still ticked, so coilSectionBox opens the coil page for a new
        // choice.
        if (wwCheckBox1->isChecked() && (bac == 0 || bac == 1 || bac == 3 || bac == 5 || bac == 6)) {
            m_cat.S.Mybatterie[kv::iBatterieExterne1] = kv::Mybatterie{};
            m_cat.S.Mybatterie[kv::iBatterieExterne2] = kv::Mybatterie{};
            sender = wwCheckBox1;
        }
    }
    // The number is worked out first because the picture, the state and the dimension labels
    // further down all take it from NoDessinImage[3].
    NoDessinImage[3] = unitNumber(dvChoices(), sizeBase(modelCode()));
    m_cat.S.UnitDrawingNumber = NoDessinImage[3];
    Label1->setText(QString::number(NoDessinImage[3]));
    loadDrawing(Image0, NoDessinImage[3], ZoneImage[3]);
    Prix();
    // The options chosen stay chosen (their quantities are the user's work); a new selection
    // (the form closed) fills them anew.
    if (sender == wwRadioGroup1) postHeatingByAntifreeze();
    // The computed records belong to the earlier antifreeze choice and are cleared until the paths
    // are computed again.
    if (sender == wwRadioGroup1) InitAll();
    if (sender == wwRadioGroup8) {
        m_cat.S.Mybatterie[kv::iBatteriePostChauffe] = kv::Mybatterie{};
        InitAll();
    }
    ShowGroupDimensionOnScreen();
    if (sender == wwCheckBox1) coilSectionBox();
    readSilencer();
}

void DvVardForm::wwRadioGroupClimateClick() {
    if (wwRadioGroupClimate->itemIndex() == 0) {
        wwRadioGroupKitCA->setItemEnabled(0, true);
        wwRadioGroupKitCA->setItemEnabled(1, true);
    } else if (wwRadioGroupClimate->itemIndex() == 1) {
        // Item 0 is enabled and selected before item 1 is disabled, so the selection does not rest
        // on a disabled item. Cold climate therefore always ends with item 0.
        wwRadioGroupKitCA->setItemEnabled(0, true);
        wwRadioGroupKitCA->setItemIndex(0);
        wwRadioGroupKitCA->setItemEnabled(1, false);
    }
    Prix();
    // Either climate removes the post-heating and the external coil section.
    InitNV();
    wwRadioGroup8->setItemIndex(kPhNone);
    wwCheckBox1->setChecked(false);
    choiceChanged(wwRadioGroupClimate);
}

void DvVardForm::wwRadioGroupKitCAClick() {
    applyKitCA(wwRadioGroupClimate);
    Prix();
}

PriceInputs DvVardForm::priceInputs() {
    // The price rows have to be loaded by the time the price functions use them, and both Prix and
    // PrixBA pass through here.
    ensurePrixRows();
    PriceInputs in;
    in.model = modelCode();
    in.settings = kv::priceSettings(m_dm);
    in.T = textOf();
    in.captions = dvvardCaptions(wwRadioGroupRL->itemIndex(), in.T);
    return in;
}

// Prices the unit from the present choices and keeps the same grid in the state that it shows on
// the page. The quality-control code is rebuilt here too, because it depends on the same choices
// and would otherwise lag behind the price.
void DvVardForm::Prix() {
    const kv::PriceGrid g = dvvardPrix(m_prixRows, dvChoices(), priceInputs());
    m_cat.S.StringGridDetail = g;
    fillSectionGrid(StringGridDetail, g, kUnitGridRows);
    m_dm.S.CodeBarreQC = GetBarCode();
    Label3->setText(m_dm.S.CodeBarreQC);
}

// The coil section's counterpart of Prix, with its own grid and state entry; it leaves the
// quality-control code alone.
void DvVardForm::PrixBA() {
    const kv::PriceGrid g = dvvardPrixBA(m_prixRows, dvChoices(), priceInputs());
    m_cat.S.StringGridBA = g;
    fillSectionGrid(StringGridBA, g, kSectionGridRows);
}

QString DvVardForm::GetBarCode() {
    return dvvardBarCode(dvChoices(), barCodeInputs());
}

// Enables each fan item from the model and the two airflow texts of the start form. If the lookup
// fails the error is reported and the items keep the state they had. FormActivate calls this
// before it restores the fan choice, which depends on the result.
void DvVardForm::CheckRECFANdispo() {
    const kv::UnitDuty d = m_dm.S.unitDuty();
    try {
        const auto a = m_cat.fanMakersAvailable(modelCode(), d.Edit1, d.Edit4);
        wwRadioGroupFAN->setItemEnabled(0, a.item0);
        wwRadioGroupFAN->setItemEnabled(1, a.item1);
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
}

// Empties the twenty component records and the fan result, so nothing computed for earlier choices
// is shown or printed. The filter classes in the hints go with them until the paths are computed
// again.
void DvVardForm::InitAll() {
    ++initAllRuns;
    for (kv::MySING& s : m_cat.S.PlateSING) kv::InitSingul(s);
    m_cat.S.MyFan = {};
}

void DvVardForm::AfficherCacherSingularites() {
    const bool small = sizeOf(modelCode()) && sizeOf(modelCode())->small;
    const std::array<QString, 5> texts = connectionItemTexts(wwRadioGroupDUCT->itemIndex(), T("txt0519"));
    for (kv::ui::KvRadioGroup* g : wwRadioGroupSide)
        for (int k = 0; k < 5 && k < g->count(); ++k) {
            g->setItemText(k, texts[size_t(k)]);
            // A small unit keeps only the ER item, the others everything except ER.
            g->setItemEnabled(k, k == kER ? small : !small);
        }
    // The ends of the coil section depend on the duct connection as well as the size, so this
    // method has to run again when either changes.
    const std::array<bool, 5> ends = coilEndItems(small, wwRadioGroupDUCT->itemIndex());
    for (kv::ui::KvRadioGroup* g : {wwRadioGroupBAL, wwRadioGroupBAR})
        for (int k = 0; k < 5 && k < g->count(); ++k) g->setItemEnabled(k, ends[size_t(k)]);
    ShowHintSurRadioGroup();
}

void DvVardForm::sideClick(int side, QObject* sender) {
    kv::ui::KvRadioGroup* g = wwRadioGroupSide[size_t(side)];
    // Only a click on the group itself clears the records; a redraw started by another sender
    // keeps them.
    if (sender == g) InitAll();
    // The sides use pictures 1, 2, 4 and 5; number 3 is skipped because it is the unit itself.
    const int picture = side == kv::kSideTL ? 1 : side == kv::kSideBL ? 2 : side == kv::kSideBR ? 4 : 5;
    const int n = connectionNumber(side);
    // Stored before the dimension labels are refreshed, since they read the heights from these
    // numbers.
    NoDessinImage[size_t(picture)] = n;
    m_cat.S.ConnectionDrawingNumbers[size_t(side)] = n;
    ShowGroupDimensionOnScreen();
    loadDrawing(Image[size_t(picture)], n, ZoneImage[size_t(picture)]);
    Prix();
}

int DvVardForm::connectionNumber(int side) const {
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // free function.
    return ventradvvard::connectionNumber(dvChoices(), side, sizeBase(modelCode()));
}

void DvVardForm::ShowGroupDimensionOnScreen() {
    LabelGroupW->setText(kv::millimetres(GetTailleLONG(NoDessinImage[3])));
    LabelGroupH->setText(kv::millimetres(GetTailleHAUT(NoDessinImage[3])));
    const bool small = sizeOf(modelCode()) && sizeOf(modelCode())->small;
    std::array<double, 4> heights{};
    // The loop index becomes pictures 1, 2, 4 and 5, passing over the unit at 3. For a small unit
    // the heights stay 0 and the flag tells connectionHeight which case it has.
    if (!small)
        for (int p = 0; p < 4; ++p) heights[size_t(p)] = GetTailleHAUT(NoDessinImage[size_t(p < 2 ? p + 1 : p + 2)]);
    LabelOptionsH->setText(kv::millimetres(connectionHeight(small, heights)));
}

int DvVardForm::unitZoneAt(int x, int y) const {
    const SizeRow* s = sizeOf(modelCode());
    // A model without a size row is treated as having the normal, not the compact, drawing.
    return dvvardUnitZone(x, y, dvChoices(), s && s->compactDrawing);
}

QString DvVardForm::unitZoneHintOf(int zone) {
    const auto& r = m_cat.S.PlateSING;
    // The class comes from the filter's record, so it is filled only once the paths have been
    // computed. The codes must be in componentCodes, because the index is used without a check for
    // -1.
    auto cls = [&r](const char* code) { return r[size_t(componentIndex(QString::fromLatin1(code)))].txt2; };
    return dvvardZoneHint(zone, wwRadioGroup8->itemIndex(), cls("FILTREpul"), cls("preFILTREpul"), cls("FILTREext"),
                          textOf());
}

void DvVardForm::Image0MouseMove(int x, int y) {
    // Stopped before the zone changes and started again at the end, so the delay counts from the
    // last movement of the pointer.
    TimerHint->stop();
    setZones(0, 0);
    const int zone = unitZoneAt(x, y);
    ZoneImage[3] = zone;
    EditZoneImage[3]->setText(QString::number(zone));
    Image0->setToolTip(unitZoneHintOf(zone));
    TimerHint->start();
}

// Recomputes both paths and tells the user what went wrong. Duty texts that are not numbers only
// bring up a message, since defaults replaced them and the result can still be used; a component
// that fails makes the method return false.
bool DvVardForm::airPathsForSideView() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList bad;
    const kv::CalcResult r = recomputePaths(m_dm, dvChoices(), bad);
    QApplication::restoreOverrideCursor();
    // One message for the duty texts that are not numbers (their defaults were used), one for
    // a component that cannot be computed (its path has no total and nothing follows).
    if (!bad.isEmpty()) {
        // The same text may stand in several duty fields and is named once.
        bad.removeDuplicates();
        kv::ui::ShowMessage(this, T("txt9760").arg(bad.join(QStringLiteral("\", \""))));
    }
    if (!r.ok()) {
        kv::ui::ShowMessage(this, T("txt9420").arg(r.model, r.component));
        return false;
    }
    return true;
}

void DvVardForm::Image1gClick() {
    if (!airPathsForSideView()) return; // the message was shown; no top view
    // A function set in openTopDetail takes the place of the form. The paths have been recomputed
    // by then, so either one finds fresh records.
    if (openTopDetail) {
        openTopDetail(*this);
        return;
    }
    kv::TopViewInputs in;
    const DvVardChoices c = dvChoices();
    in.model = modelCode();
    in.hand = c.hand;
    in.duct = c.duct;
    in.items = c.connection;
    kv::openTopDetailForm(m_dm, topViewRule(), in, this);
}

// Returns from the coil page to the main page. The post-heater items are enabled again, 230 V only
// where the brand allows it, and the change is then passed on so that the unit follows the coil
// section's choices.
void DvVardForm::BitBtnBAClick() {
    for (int i : {kPhWater3r, kPhWater4r, kPhElectric400}) wwRadioGroup8->setItemEnabled(i, true);
    wwRadioGroup8->setItemEnabled(kPhElectric230, heater230Allowed());
    showPage(Panel1);
    AfficherCacherSingularites();
    choiceChanged(BitBtnBA);
}

int DvVardForm::coilCentreDrawing(int bac) const {
    // Applications 5 and 6 share the centre drawings of 2 and 3, so application 5 gives the
    // model's base plus 2. An index outside 0 to 6 gives -1.
    static constexpr int offset[7] = {0, 1, 2, 3, 4, 2, 3};
    return bac >= 0 && bac < 7 ? sectionBase(modelCode()) + offset[bac] : -1;
}

// The first flag plays no part in this range; the end's number depends on the item, the side and
// the size.
int DvVardForm::sectionSideDrawing(bool, bool left, int item) const {
    return coilEndNumber(item, left, sizeBase(modelCode()));
}

int DvVardForm::sectionSideWidthOf(int larg) const {
    const SizeRow* s = sizeOf(modelCode());
    // Turns a drawing width into pixels and drops the fraction: 600 becomes 194 on the normal
    // scale and 215 on the compact one.
    const float k = s && s->compactDrawing ? 2.788f : 3.088f;
    return int(std::trunc(float(larg) / k));
}

void DvVardForm::placeSectionDrawing(SectionPage& sp) {
    const QString m = modelCode();
    // The three rectangles share one centre, at 509 across and 303 down: the narrow one starts 50
    // further right and the tall one 25 higher. A change to one size needs its corner moved to
    // match.
    QRect r(209, 197, 600, 212);
    if (m == QLatin1String("ZURUv05") || m == QLatin1String("RORIr08")) r = QRect(259, 197, 500, 212);
    else if (m == QLatin1String("REZAz14") || m == QLatin1String("RADOd18")) r = QRect(209, 172, 600, 262);
    sp.drawing->setGeometry(r);
    sp.strip->setGeometry(0, 0, r.width(), 12);
    // The strip takes the top 12 pixels and the rest is split into two ends of 100 and a centre,
    // which is 400 wide in the usual rectangle.
    const int h = r.height() - 12;
    sp.left->setGeometry(0, 12, 100, h);
    sp.right->setGeometry(r.width() - 100, 12, 100, h);
    sp.centre->setGeometry(100, 12, r.width() - 200, h);
    sp.pictureC->setGeometry(0, 0, sp.centre->width(), h);
    // The end pictures keep their widths, against the centre.
    sp.pictureL->setGeometry(100 - sp.pictureL->width(), 0, sp.pictureL->width(), h);
    sp.pictureR->setGeometry(0, 0, sp.pictureR->width(), h);
}

kv::OptionsProfile DvVardForm::optionsProfile() {
    kv::OptionsProfile p = kv::CatalogueConfigForm::optionsProfile();
    // Option 370005 is offered only while a water coil is chosen. The choices are read each time
    // the function is called, so the answer follows the page, and the profile must not be used
    // after the form is gone.
    p.offers = [this](const QString& id) { return id != QLatin1String("370005") || waterCoilChosen(dvChoices()); };
    return p;
}

} // namespace ventradvvard
