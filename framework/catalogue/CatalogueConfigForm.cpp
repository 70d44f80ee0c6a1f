/*
 * Lets the user choose a unit's connections, fan, heating and external sections, and keeps the
 * drawing, captions and price lists in step with those choices. The controls' handlers read the
 * choices together, work out drawing numbers, load pictures and price again; choiceChanged runs
 * that whole chain. The external coil and external filter have pages of their own stacked with the
 * unit page, and showPage decides which is in front. Where code selects through setIndexQuietly no
 * handler runs, so the caller has to draw and price afterwards. loadDrawing leaves properties on a
 * picture that languageChanged and documentInputs read later.
 */
#include "CatalogueConfigForm.h"

#include "CataloguePrices.h"
#include "CatalogueCoilPanel.h"
#include "CatalogueFormParts.h"
#include "CatalogueQuotation.h"
#include "SideDetailForm.h"

#include <KvPictureTexts.h>
#include <CatalogueRows.h>
#include <DmRecords.h>
#include <KvDimension.h>
#include <KvHideWhile.h>
#include <KvNumber.h>
#include <MenuLayout.h>
#include <OptionsForm.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QPainter>
#include <QRadioButton>
#include <QToolTip>

#include <algorithm>

namespace kv {

namespace {
const QString kUser = QStringLiteral("Commun\\User");

ui::KvRadioGroup* group(QWidget* parent, const char* name, const QStringList& items, const QRect& r, int columns = 1) {
    auto* g = new ui::KvRadioGroup(QString::fromLatin1(name), QString(), items, columns, parent);
    g->setGeometry(r);
    return g;
}
QWidget* panel(QWidget* parent, const char* name, const QRect& r) {
    auto* p = new QWidget(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(r);
    return p;
}
// Forwards mouse moves over a page's background.
class BackgroundMoves : public QObject {
public:
    // Without mouse tracking Qt sends move events only while a button is held, so plain hovering
    // would not reach the callback. The filter is a child of the watched widget and is destroyed
    // with it.
    BackgroundMoves(QWidget* w, std::function<void()> f) : QObject(w), m_f(std::move(f)) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove) m_f();
        // False lets the event go on to the widget itself; the filter only listens.
        return false;
    }

private:
    std::function<void()> m_f;
};
// Forwards a click on a panel.
class PanelClick : public QObject {
public:
    // Acts on the release of whichever mouse button. Like the class above it belongs to its
    // widget, so a bare new is enough where it is used.
    PanelClick(QWidget* w, std::function<void()> f) : QObject(w), m_f(std::move(f)) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) m_f();
        return false;
    }

private:
    std::function<void()> m_f;
};
} // namespace

// Builds all controls first and attaches the handlers near the end, so initial values set on the
// way, such as the duct connection's item, start no pricing on a half-built form.
CatalogueConfigForm::CatalogueConfigForm(TDM1& dm, const QStringList& antifreezeItems, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_Main"), 1018, 740, parent), m_dm(dm), m_cat(CatalogueData::of(dm)) {
    setWindowTitle(m_cat.profile().registryTitle);
    Panel1 = panel(this, "Panel1", QRect(0, 0, 1018, 740));
    PanelHRdBA = panel(this, "PanelHRdBA", QRect(0, 0, 1018, 740));
    PanelKMGF = panel(this, "PanelKMGF", QRect(0, 0, 1018, 740));
    // The three pages cover the same rectangle and stay visible together. A filled background is
    // what makes the raised one hide the two beneath it.
    for (QWidget* p : {Panel1, PanelHRdBA, PanelKMGF}) p->setAutoFillBackground(true);

    auto menu = [this](const char* n, const char* text) {
        auto* b = new QToolButton(Panel1);
        b->setObjectName(QString::fromLatin1(n));
        b->setText(QString::fromUtf8(text));
        b->setAutoRaise(true);
        return b;
    };
    Menu1 = menu("Menu1", "Nouveau");
    Menu3 = menu("Menu3", "Société");
    Menu2 = menu("Menu2", "Devise");
    Menu5 = menu("Menu5", "Unités");
    Menu6 = menu("Menu6", "Mark-up");
    Menu7 = menu("Menu7", "Paramètres sonores");
    Menu7->hide();
    Menu4 = menu("Menu4", "A propos de");
    Label0 = new QLabel(Panel1);
    Label0->setObjectName(QStringLiteral("Label0"));
    Label0->hide();
    // Currency and mark-up get handlers of their own because both change prices and must be
    // followed by a new pricing.
    connectCatalogueMenus(
        this, {Menu1, Menu2, Menu3, Menu4, Menu5, Menu6, Menu7}, [this](SettingsForm f) { settings(f); },
        [this] { Menu2Click(); }, [this] { Menu6Click(); });
    wwDBLookupCombo1 = createCatalogueLanguageList(Panel1, m_dm, QRect(890, 2, 120, 19), [this] { languageChanged(); });

    // Option groups around the drawing.
    const QStringList sides = {"SC", "MS/SC", "CT/SC", "CT/MS/SC", "ER", "AU", "AU/CT", "Aucun"};
    wwRadioGroupSide[kSideTL] = group(Panel1, "wwRadioGroup3", sides, QRect(10, 40, 185, 110), 2);
    wwRadioGroupSide[kSideBL] = group(Panel1, "wwRadioGroup4", sides, QRect(10, 380, 185, 110), 2);
    wwRadioGroupSide[kSideBR] = group(Panel1, "wwRadioGroup5", sides, QRect(823, 380, 185, 110), 2);
    wwRadioGroupSide[kSideTR] = group(Panel1, "wwRadioGroup6", sides, QRect(823, 40, 185, 110), 2);
    wwRadioGroupRL = group(Panel1, "wwRadioGroupRL", {"Right", "Left"}, QRect(10, 160, 90, 60));
    wwRadioGroupVEX = group(Panel1, "wwRadioGroupVEX", {"Intérieure", "Extérieure"}, QRect(105, 160, 90, 60));
    wwRadioGroup1 = group(Panel1, "wwRadioGroup1", antifreezeItems, QRect(10, 225, 185, 60));
    wwRadioGroupFAN = group(Panel1, "wwRadioGroupFAN", {"ZA", "KVG"}, QRect(105, 290, 90, 60));
    wwRadioGroup8 = group(Panel1, "wwRadioGroup8", {"Aucun", "Eau chaude", "Electrique (400V)", "Electrique (230V)"},
                          QRect(823, 160, 185, 90));
    // Duct connection, servo-motor and insulation class one under the other, each across the
    // column, so that their translated captions fit.
    wwRadioGroupDUCT = group(Panel1, "wwRadioGroupDUCT", {"Standard", "Slip Clamps", "Metu frame"}, QRect(823, 255, 185, 48), 2);
    wwRadioGroupDUCT->setItemIndex(1); // as designed: Slip Clamps
    wwRadioGroupSMO = group(Panel1, "wwRadioGroupSMO", {"None", "SMO1", "SMO2"}, QRect(823, 308, 185, 32), 3);
    wwRadioGroupT2TB2 = group(Panel1, "wwRadioGroupT2TB2", {"T3/TB2", "T2/TB2"}, QRect(823, 345, 185, 32), 2);
    wwRadioGroupKitCA = group(Panel1, "wwRadioGroupKitCA", {"Couple constant", "Débit constant (Kit CA)"},
                              QRect(1050, 160, 150, 60)); // beyond the client area: never seen
    ui::outOfSight(wwRadioGroupKitCA);
    PanelPrefiltre = panel(Panel1, "PanelPrefiltre", QRect(10, 355, 185, 17));
    wwCheckBoxPrefiltre = new ui::KvCheckBox(QStringLiteral("wwCheckBoxPrefiltre"), QStringLiteral("Pré-filtre"), PanelPrefiltre);
    wwCheckBoxPrefiltre->setGeometry(0, 0, 185, 17);
    auto* panel3 = panel(Panel1, "Panel3", QRect(203, 40, 300, 45));
    wwCheckBox1 = new ui::KvCheckBox(QStringLiteral("wwCheckBox1"), QStringLiteral("Echangeur externe"), panel3);
    wwCheckBox1->setGeometry(0, 5, 200, 17);
    wwCheckBoxGFext = new ui::KvCheckBox(QStringLiteral("wwCheckBoxGFext"), QStringLiteral("Filtre externe"), panel3);
    wwCheckBoxGFext->setGeometry(0, 50, 200, 17); // below the panel's visible area; nothing enables it
    wwCheckBoxGFext->setEnabled(false);
    ui::outOfSight(wwCheckBoxGFext);
    PanelKitMontage = panel(Panel1, "PanelKitMontage", QRect(520, 40, 250, 24));
    wwCheckBoxKitMontage = new ui::KvCheckBox(QStringLiteral("wwCheckBoxKitMontage"), QStringLiteral("Démontage/Montage"),
                                              PanelKitMontage);
    wwCheckBoxKitMontage->setGeometry(0, 4, 250, 17);

    // The drawing: the roof strip, the option columns and the unit.
    PanelDessin = panel(Panel1, "PanelDessin", QRect(203, 190, 610, 300));
    PanelDessinTop = panel(PanelDessin, "PanelDessinTop", QRect(0, 0, 610, 12));
    Image[6] = new ui::Image(QStringLiteral("Image6"), PanelDessinTop);
    Image[6]->setGeometry(0, 0, 610, 12);
    PanelDessinLeft = panel(PanelDessin, "PanelDessinLeft", QRect(0, 12, 67, 280));
    PanelOptionLeft = panel(PanelDessin, "PanelOptionLeft", QRect(67, 12, 75, 280));
    PanelDessinHR = panel(PanelDessin, "PanelDessinHR", QRect(142, 12, 326, 280));
    PanelOptionRight = panel(PanelDessin, "PanelOptionRight", QRect(468, 12, 75, 280));
    PanelDessinRight = panel(PanelDessin, "PanelDessinRight", QRect(543, 12, 67, 280));
    PanelDessinBottom = panel(PanelDessin, "PanelDessinBottom", QRect(0, 292, 610, 8));
    PanelOptionLeftTop = panel(PanelOptionLeft, "PanelOptionLeftTop", QRect(0, 0, 75, 127));
    PanelOptionLeftBottom = panel(PanelOptionLeft, "PanelOptionLeftBottom", QRect(0, 127, 75, 127));
    PanelOptionRightTop = panel(PanelOptionRight, "PanelOptionRightTop", QRect(0, 0, 75, 127));
    PanelOptionRightBottom = panel(PanelOptionRight, "PanelOptionRightBottom", QRect(0, 127, 75, 127));
    auto* baseLeft = panel(PanelOptionLeft, "PanelOptionLeftBase", QRect(0, 254, 75, 26));
    auto* baseRight = panel(PanelOptionRight, "PanelOptionRightBase", QRect(0, 254, 75, 26));
    auto picture = [](const char* n, QWidget* parent, const QRect& r) {
        auto* i = new ui::Image(QString::fromLatin1(n), parent);
        i->setGeometry(r);
        i->setScaledContents(true);
        return i;
    };
    Image[1] = picture("Image1", PanelOptionLeftTop, QRect(0, 0, 75, 127));
    Image[2] = picture("Image2", PanelOptionLeftBottom, QRect(0, 0, 75, 127));
    Image[3] = picture("Image3", PanelDessinHR, QRect(0, 0, 326, 280));
    Image[4] = picture("Image4", PanelOptionRightBottom, QRect(0, 0, 75, 127));
    Image[5] = picture("Image5", PanelOptionRightTop, QRect(0, 0, 75, 127));
    Image[8] = picture("Image8", baseLeft, QRect(0, 0, 75, 26));
    Image[7] = picture("Image7", baseRight, QRect(0, 0, 75, 26));
    Image[7]->hide();
    Image[8]->hide();
    for (int p : {1, 2, 3, 4, 5}) {
        // p is captured by value, so each handler keeps its own picture number. Picture 3 is the
        // unit itself and gets no click handler, since a click opens the detail of the left or the
        // right side.
        Image[p]->OnMouseMove = [this, p](int x, int y) { ImageMouseMove(p, x, y); };
        if (p != 3) Image[p]->OnClick = [this, p] { ImageClick(p); };
    }
    Image[6]->OnMouseMove = [this](int, int) {
        // Stopping and starting the timer delays the hint until the pointer has rested for one
        // interval of 100 ms. The timer is created further down, which is fine because this body
        // runs only on a mouse move.
        TimerHint->stop();
        Image[6]->setToolTip(wwRadioGroupVEX->itemIndex() == 1 ? T("txt0353") : QString());
        TimerHint->start();
    };
    // The panels around the pictures open the side detail too (left: D, right: G).
    new PanelClick(PanelOptionLeftTop, [this] { ImageClick(2); });
    // ImageClick only tells pictures 1 and 2 (left) from 4 and 5 (right), so top and bottom
    // numbers are interchangeable here.
    new PanelClick(PanelOptionLeftBottom, [this] { ImageClick(1); });
    new PanelClick(PanelOptionRightTop, [this] { ImageClick(5); });
    new PanelClick(PanelOptionRightBottom, [this] { ImageClick(4); });
    TimerHint = new QTimer(this);
    TimerHint->setObjectName(QStringLiteral("TimerHint"));
    TimerHint->setInterval(100);
    connect(TimerHint, &QTimer::timeout, this, [] {
        // The hint of the control under the pointer, at once.
        if (QWidget* w = QApplication::widgetAt(QCursor::pos()))
            if (!w->toolTip().isEmpty()) QToolTip::showText(QCursor::pos(), w->toolTip(), w);
    });
    for (int p = 1; p <= 5; ++p) {
        auto* e = new QLineEdit(Panel1);
        e->setObjectName(QStringLiteral("EditZoneImage%1").arg(p));
        e->setGeometry(1068, 20 * p, 65, 21);
        e->hide();
        // Set before the signal is connected, so the first "0" loads no drawing.
        e->setText(QStringLiteral("0"));
        EditZoneImage[size_t(p)] = e;
        connect(e, &QLineEdit::textChanged, this, [this, p, e] {
            // These hidden fields serve as change detectors: setZones writes the zone number into
            // them and only a different text gets here. The field itself is passed as sender, so
            // sideClick does not take the event for a new choice of connection.
            if (p == 3) wwRadioGroupCombiClick(e);
            else sideClick(p == 1 ? kSideTL : p == 2 ? kSideBL : p == 4 ? kSideBR : kSideTR, e);
        });
    }
    new BackgroundMoves(Panel1, [this] { Panel1MouseMove(); });

    LabelGroupW = label(QStringLiteral("LabelGroupW"), QString(), 341, 490, 336, 14, Panel1);
    LabelGroupW->setAlignment(Qt::AlignHCenter);
    LabelGroupH = new ui::DimensionCaption(Panel1);
    LabelGroupH->setObjectName(QStringLiteral("LabelGroupH"));
    LabelGroupH->setGeometry(709, 321, 80, 14);
    LabelOptionsH = label(QStringLiteral("LabelOptionsH"), QString(), 849, 182, 120, 14, Panel1);
    LabelOptionsH->hide(); // this range never shows it
    for (QLabel* l : {LabelGroupW, static_cast<QLabel*>(LabelGroupH), LabelOptionsH}) l->setFont(ui::smallFonts(9)); // dimension captions
    ui::markDimension(LabelGroupW, Image[3], ui::DimensionAlong::Length);
    ui::markDimension(LabelGroupH, Image[3], ui::DimensionAlong::Height);
    Label2 = label(QStringLiteral("Label2"), QString(), 1068, 200, 120, 14, Panel1);
    Label2->hide();
    Label3 = label(QStringLiteral("Label3"), QString(), 210, 495, 300, 14, Panel1); // above the price grid
    // The price grid under the drawing, room for 15 rows of 14 pixels; the buttons at the
    // bottom right, one under the other.
    StringGridDetail = new ui::StringGrid(QStringLiteral("StringGridDetail"), 6, 14, Panel1);
    // 15 * 14 + 2 is 212 pixels, so the grid spans y 512 to 724 and ends inside the 740-pixel
    // page.
    StringGridDetail->setGeometry(210, 512, 600, 15 * 14 + 2);
    stylePriceGrid(*StringGridDetail);
    BitBtnWithColor3 = button(QStringLiteral("BitBtnWithColor3"), QStringLiteral("Retour"), 815, 555, 200, 55, Panel1);
    BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("Options"), 815, 619, 200, 55, Panel1);
    BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("Offre"), 815, 683, 200, 55, Panel1);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    connect(BitBtnWithColor3, &QPushButton::clicked, this, [this] { BitBtnWithColor3Click(); });
    leadsToDocuments({BitBtnWithColor1, BitBtnWithColor2});

    // The external section pages: application, sides, mounting, valve kit, the drawing of three
    // pictures under the outdoor marker strip, the price grid and the return button.
    wwRadioGroupBAC = group(PanelHRdBA, "wwRadioGroupBAC", {"", "", "", "", "", "", ""}, QRect(45, 20, 925, 80), 4);
    const QStringList sectionSides = {"None", "MS", "MS30", "SC", "ER", "ECAc"};
    wwRadioGroupBAV3V = group(PanelHRdBA, "wwRadioGroupBAV3V", {"Aucun", "Kit V3V+SMO+kit EBA", "Kit EBA control"},
                              QRect(45, 130, 150, 95));
    wwRadioGroupBAVEX = group(PanelHRdBA, "wwRadioGroupBAVEX", {"Intérieure", "Extérieure"}, QRect(820, 130, 150, 65));
    wwRadioGroupBAVEX->setTitle(QStringLiteral("Montage"));
    wwRadioGroupBAL = group(PanelHRdBA, "wwRadioGroupBAL", sectionSides, QRect(45, 275, 150, 185));
    wwRadioGroupBAR = group(PanelHRdBA, "wwRadioGroupBAR", sectionSides, QRect(820, 275, 150, 185));
    buildSectionPage(PanelHRdBA, coilPage, "BA", 232);
    // These members point at the same widgets as the page record. The shared section code works
    // through the record and the coil's own handlers through the names, so both must keep
    // referring to the same objects.
    PanelDessinHRdBA = coilPage.drawing;
    PanelOptionBALeft = coilPage.left;
    PanelOptionBARight = coilPage.right;
    ImageDessinBAVEX = coilPage.marker;
    ImageBAL = coilPage.pictureL;
    ImageBAC = coilPage.pictureC;
    ImageBAR = coilPage.pictureR;
    StringGridBA = coilPage.grid;
    BitBtnBA = button(QStringLiteral("BitBtnBA"), QStringLiteral("OK"), 814, 642, 150, 35, PanelHRdBA);
    connect(BitBtnBA, &QPushButton::clicked, this, [this] { BitBtnBAClick(); });

    wwRadioGroupGFC = group(PanelKMGF, "wwRadioGroupGFC", {"F9"}, QRect(45, 24, 201, 80));
    wwRadioGroupGFC->setTitle(QStringLiteral("Application"));
    wwRadioGroupGFC->hide();
    wwRadioGroupGFVEX = group(PanelKMGF, "wwRadioGroupGFVEX", {"Intérieure", "Extérieure"}, QRect(820, 100, 150, 65));
    wwRadioGroupGFVEX->setTitle(QStringLiteral("Montage"));
    wwRadioGroupGFL = group(PanelKMGF, "wwRadioGroupGFL", sectionSides, QRect(45, 245, 150, 185));
    wwRadioGroupGFR = group(PanelKMGF, "wwRadioGroupGFR", sectionSides, QRect(820, 245, 150, 185));
    buildSectionPage(PanelKMGF, filterPage, "GF", 202);
    PanelDessinKMGF = filterPage.drawing;
    PaneloptionGFLeft = filterPage.left;
    PaneloptionGFRight = filterPage.right;
    ImageDessinGFVEX = filterPage.marker;
    ImageGFL = filterPage.pictureL;
    ImageGFC = filterPage.pictureC;
    ImageGFR = filterPage.pictureR;
    StringGridGF = filterPage.grid;
    BitBtnGF = button(QStringLiteral("BitBtnGF"), QStringLiteral("OK"), 820, 642, 150, 35, PanelKMGF);
    connect(BitBtnGF, &QPushButton::clicked, this, [this] { BitBtnGFClick(); });

    wwRadioGroupBAC->OnClick = [this](QObject*) { wwRadioGroupBACClick(); };
    // Two effects of a new application are kept apart: the change handler empties the external
    // coil records, the click handler draws and prices. Code that calls wwRadioGroupBACClick
    // directly redraws the page without running the change handler.
    wwRadioGroupBAC->OnChange = [this](QObject*) { wwRadioGroupBACChange(); };
    wwRadioGroupBAV3V->OnClick = [this](QObject*) { PrixBA(); };
    wwRadioGroupBAVEX->OnClick = [this](QObject*) { wwRadioGroupBAVEXClick(); };
    wwRadioGroupBAL->OnClick = [this](QObject*) { wwRadioGroupBALClick(); };
    wwRadioGroupBAR->OnClick = [this](QObject*) { wwRadioGroupBARClick(); };
    wwRadioGroupGFC->OnClick = [this](QObject*) { wwRadioGroupGFCClick(); };
    wwRadioGroupGFVEX->OnClick = [this](QObject*) { wwRadioGroupGFVEXClick(); };
    wwRadioGroupGFL->OnClick = [this](QObject*) { wwRadioGroupGFLClick(); };
    wwRadioGroupGFR->OnClick = [this](QObject*) { wwRadioGroupGFRClick(); };
    wwCheckBoxGFext->OnClick = [this](QObject*) { wwCheckBoxGFextClick(); };
    wwCheckBoxGFext->OnMouseDown = [this](Qt::MouseButton b) { wwCheckBoxGFextMouseDown(b); };
    // Picture hints on the form's hint timer.
    for (ui::Image* img : {ImageBAL, ImageBAC, ImageBAR, ImageDessinBAVEX, ImageGFL, ImageGFC, ImageGFR, ImageDessinGFVEX}) {
        img->setMouseTracking(true);
        // The hint is worked out at each move, so it follows the item selected at that moment.
        img->OnMouseMove = [this, img](int, int) {
            TimerHint->stop();
            img->setToolTip(sectionPictureHint(img));
            TimerHint->start();
        };
    }

    // Handlers.
    wwRadioGroup1->OnClick = [this](QObject* s) { choiceChanged(s); };
    wwRadioGroup8->OnClick = [this](QObject* s) { choiceChanged(s); };
    wwCheckBox1->OnClick = [this](QObject* s) { choiceChanged(s); };
    wwCheckBox1->OnMouseDown = [this](Qt::MouseButton b) { wwCheckBox1MouseDown(b); };
    wwCheckBoxPrefiltre->OnClick = [this](QObject*) { wwCheckBoxPrefiltreClick(); };
    wwCheckBoxKitMontage->OnClick = [this](QObject*) { Prix(); };
    for (int g = 0; g < 4; ++g)
        wwRadioGroupSide[size_t(g)]->OnClick = [this, g](QObject* s) { sideClick(g, s); };
    wwRadioGroupRL->OnClick = [this](QObject*) { wwRadioGroupRLClick(); };
    wwRadioGroupVEX->OnClick = [this](QObject* s) { wwRadioGroupVEXClick(s); };
    wwRadioGroupFAN->OnClick = [this](QObject*) { wwRadioGroupFANClick(); };
    wwRadioGroupT2TB2->OnClick = [this](QObject*) { wwRadioGroupT2TB2Click(); };
    wwRadioGroupKitCA->OnClick = [this](QObject*) { Prix(); };
    // The servo-motor group shares the duct connection's handler, so a change of either one
    // settles the sides, redraws and prices.
    wwRadioGroupDUCT->OnChange = [this](QObject* s) { wwRadioGroupDUCTChange(s); };
    wwRadioGroupSMO->OnChange = [this](QObject* s) { wwRadioGroupDUCTChange(s); };
}

// Takes the handler out for the time of the change and puts it back. A moved-from std::function is
// in an unspecified state, so it is cleared explicitly before setChecked can call it.
void CatalogueConfigForm::setCheckedQuietly(ui::KvCheckBox* b, bool on) {
    auto click = std::move(b->OnClick);
    b->OnClick = nullptr;
    b->setChecked(on);
    b->OnClick = std::move(click);
}

// Takes out both handlers, so neither pictures nor prices follow the new item. The caller has to
// run the matching handler or deriveFromChoices once its selections are complete.
void CatalogueConfigForm::setIndexQuietly(ui::KvRadioGroup* g, int i) {
    auto change = std::move(g->OnChange);
    auto click = std::move(g->OnClick);
    g->OnChange = nullptr;
    g->OnClick = nullptr;
    g->setItemIndex(i);
    g->OnChange = std::move(change);
    g->OnClick = std::move(click);
}

// Takes the saved item if it is enabled at this moment, so the enabled states must be set before.
// The fallback itself is not tested.
void CatalogueConfigForm::restoreItem(ui::KvRadioGroup* g, int saved, int fallback) {
    g->setItemIndexChangeOnly(g->isItemEnabled(saved) ? saved : fallback);
}

// Restores the section sides from the saved bytes 13, 14, 27 and 28, the places storeCommonChoices
// writes them to. Items are enabled first, because the choice between saved item and preset
// depends on it.
void CatalogueConfigForm::settleSections() {
    const SideStates st = sideStates(choices(), T("txt0519"));
    const CatalogueModel* m = model();
    const int preset = sectionSidePreset(m && m->small, wwRadioGroupDUCT->itemIndex());
    const auto& saved = m_cat.S.MemoConfig;
    auto settle = [this, preset](ui::KvRadioGroup* g, int savedItem, const std::array<bool, 6>& offered) {
        for (int k = 0; k < 6 && k < g->count(); ++k) g->setItemEnabled(k, offered[size_t(k)]);
        // Saved item, then preset, then the first enabled item: with saved 4 and preset 1 both
        // disabled and item 0 enabled, the scan ends on 0. With nothing enabled it runs through to
        // the last item.
        int item = g->isItemEnabled(savedItem) ? savedItem : preset;
        for (int k = 0; k < g->count() && !g->isItemEnabled(item); ++k) item = k;
        // Selected with its handlers: the section's picture and price lines follow.
        if (g->itemIndex() != item) g->setItemIndex(item);
    };
    settle(wwRadioGroupBAL, saved[13], st.sectionLeft);
    settle(wwRadioGroupBAR, saved[14], st.sectionRight);
    settle(wwRadioGroupGFL, saved[27], st.sectionLeft);
    settle(wwRadioGroupGFR, saved[28], st.sectionRight);
    // The coil's application by the post-heating, as its page opens it.
    if (wwCheckBox1->isChecked()) {
        // coilApplicationsByPostHeating may switch the application without handlers, so the item
        // is remembered and the click handler run by hand only if it moved.
        const int application = wwRadioGroupBAC->itemIndex();
        coilApplicationsByPostHeating();
        if (wwRadioGroupBAC->itemIndex() != application) wwRadioGroupBACClick();
    }
}

// Picks an item by the same order as settleSections (wanted, preset, first enabled) but runs no
// handler. Its caller redraws and prices once after all groups are settled.
void CatalogueConfigForm::settleSideQuietly(ui::KvRadioGroup* g, int wanted, int preset) {
    int item = g->isItemEnabled(wanted) ? wanted : preset;
    for (int k = 0; k < g->count() && !g->isItemEnabled(item); ++k) item = k;
    if (g->itemIndex() != item) setIndexQuietly(g, item);
}

// A disabled box keeps its present state whatever was saved, so a saved tick cannot bring back an
// option that is not offered.
void CatalogueConfigForm::restoreCheck(ui::KvCheckBox* b, int saved) {
    if (b->isEnabled()) setCheckedQuietly(b, saved != 0);
}

// Fixes the byte layout of a saved configuration. Bytes 0, 19 to 22 and 29 to 31 are not written
// here and keep what the caller put there. Places must not move, since settleSections reads bytes
// 13, 14, 27 and 28 by number.
void CatalogueConfigForm::storeCommonChoices(std::array<quint8, 32>& b) const {
    auto on = [](const ui::KvCheckBox* c) { return quint8(c->isChecked() ? 1 : 0); };
    b[1] = memoByte(wwRadioGroup1->itemIndex());
    b[2] = memoByte(wwRadioGroupVEX->itemIndex());
    for (int g = 0; g < 4; ++g) b[size_t(3 + g)] = memoByte(wwRadioGroupSide[size_t(g)]->itemIndex());
    b[7] = 0;
    b[8] = memoByte(wwRadioGroup8->itemIndex());
    b[9] = memoByte(wwRadioGroupKitCA->itemIndex());
    b[10] = on(wwCheckBoxKitMontage);
    b[11] = on(wwCheckBox1);
    b[12] = memoByte(wwRadioGroupBAC->itemIndex());
    b[13] = memoByte(wwRadioGroupBAL->itemIndex());
    b[14] = memoByte(wwRadioGroupBAR->itemIndex());
    b[15] = memoByte(wwRadioGroupBAV3V->itemIndex());
    b[16] = memoByte(wwRadioGroupBAVEX->itemIndex());
    b[17] = memoByte(wwRadioGroupDUCT->itemIndex());
    b[18] = memoByte(wwRadioGroupRL->itemIndex());
    b[23] = memoByte(wwRadioGroupFAN->itemIndex());
    b[24] = on(wwCheckBoxPrefiltre);
    b[25] = on(wwCheckBoxGFext);
    b[26] = memoByte(wwRadioGroupGFC->itemIndex());
    b[27] = memoByte(wwRadioGroupGFL->itemIndex());
    b[28] = memoByte(wwRadioGroupGFR->itemIndex());
}

// The returned function holds this form's pointer, so it must not be kept longer than the form.
TextOf CatalogueConfigForm::textOf() {
    return [this](const QString& k) { return tr_(k, QString()); };
}

QString CatalogueConfigForm::T(const char* key) { return tr_(QString::fromLatin1(key), QString()); }

// Can be null when the profile does not know the model, hence the tests of m at the places that
// use it.
const CatalogueModel* CatalogueConfigForm::model() const { return m_cat.profile().model(m_dm.S.ModeleHR); }

// Only the stacking order changes; no page is hidden. m_sectionPage is what closeEvent looks at,
// so changing pages by raise() alone would leave the close box in the wrong state.
void CatalogueConfigForm::showPage(QWidget* page) {
    for (QWidget* p : {Panel1, PanelHRdBA, PanelKMGF}) p->lower();
    page->raise();
    // While a section page is in front the form cannot be closed (its close box does nothing);
    // the window flags stay, since changing them would hide the modal form and end its loop.
    m_sectionPage = page != Panel1;
}

void CatalogueConfigForm::FormCreate() {
    showPage(Panel1);
    // The accessory lists: one entry per option row of this program and size.
    auto& t = *m_dm.TblListeOPTIONS1;
    t.close();
    // The table is shared through the data module, so its filter is noted here and put back below.
    // The exception is caught in between, so the filter is put back after a failed read too.
    const QString old = t.filter();
    const bool oldFiltered = t.filtered();
    setCatalogueOptionFilter(t, m_cat.profile(), m_dm.S.ModeleHR);
    int n = 0;
    try {
        t.open();
        n = t.recordCount();
        t.close();
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    t.setFilter(old);
    t.setFilterParams({});
    t.setFiltered(oldFiltered);
    // resize keeps the entries already present up to n. After a failed read n may still be 0,
    // which leaves the lists empty.
    for (auto& l : m_dm.S.MyAccessories) l.resize(n);
    m_dm.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    const bool kit = cataloguePresetBool(m_dm, m_cat.profile(), QStringLiteral("PanelKitMontage.Visible"), true);
    PanelKitMontage->setVisible(kit);
    // A box the user cannot see must not stay ticked, or storeCommonChoices would still save it in
    // byte 10.
    if (!kit) setCheckedQuietly(wwCheckBoxKitMontage, false);
}

int CatalogueConfigForm::presetIndex(const QString& name, int fallback) {
    return cataloguePresetInt(m_dm, m_cat.profile(), name, fallback);
}

// While a section page is in front the event is refused before FormClose, so no closing work runs
// for a form that stays open.
void CatalogueConfigForm::closeEvent(QCloseEvent* e) {
    if (m_sectionPage) {
        e->ignore();
        return;
    }
    FormClose();
    ProgramForm::closeEvent(e);
}

// The buttons go in a different order than to connectCatalogueMenus: 3 comes before 2, 4 comes
// last and the hidden Menu7 is left out. Keep the two lists apart when adding a menu.
void CatalogueConfigForm::MAJMenu() { kv::MAJMenu(Label0, {Menu1, Menu3, Menu2, Menu5, Menu6, Menu4}); }

void CatalogueConfigForm::settings(SettingsForm f) { openCatalogueSettings(*this, m_dm, openSettings, f); }

// deriveFromChoices is handed over as the pricing step, so the unit and both sections are priced
// from the present choices.
void CatalogueConfigForm::Menu2Click() {
    repriceAfterSettings(m_dm, m_cat.S, optionsProfile(), this, SettingsForm::Currency, [this](SettingsForm f) { settings(f); },
                         [this] { deriveFromChoices(); });
}

void CatalogueConfigForm::Menu6Click() {
    repriceAfterSettings(m_dm, m_cat.S, optionsProfile(), this, SettingsForm::MarkUp, [this](SettingsForm f) { settings(f); },
                         [this] { deriveFromChoices(); });
}

void CatalogueConfigForm::languageChanged() {
    componentsAgain();
    Langue();
    // Every drawing shown, its words in the new language (at the place and size it has).
    const QString drawingName = Label2->text();
    // Only pictures that loadDrawing has filled carry "nodessin", so the others are skipped.
    // Number and zone are read back from the picture and no new size is asked for, so just the
    // words in it change.
    for (ui::Image* img : findChildren<ui::Image*>())
        if (const QVariant n = img->property("nodessin"); n.isValid() && !img->pixmap().isNull())
            loadDrawing(img, n.toInt(), img->property("zone").toInt());
    // Each loadDrawing above wrote its own file name into the label, so the name noted before the
    // loop is put back.
    Label2->setText(drawingName);
    AfficherCacherSingularites();
    // Every text the form took from the catalogue in the language before: the price lines of
    // the unit and of both sections, the options chosen (their quantities kept).
    deriveFromChoices();
    keepOptionsChosen(m_dm, m_cat.S, optionsProfile(), this);
}

// Empties the coil records and leaves "0" as the text of NVPDCAir. BitBtnWithColor3Click hands it
// to catalogueBack.
void CatalogueConfigForm::InitNV() {
    for (Mybatterie& b : m_cat.S.Mybatterie) {
        b = Mybatterie{};
        b.NVPDCAir = QStringLiteral("0");
    }
}

// Shows a drawing number and zone in a picture, using two caches: one for the table rows, one for
// the rendered pictures. It returns false and keeps the present pixmap when the row, the file or
// the rendering fails, and larg is written only on success. Callers therefore start larg at 0 and
// place the picture only after a true result.
bool CatalogueConfigForm::loadDrawing(ui::Image* img, int nodessin, int zone, int* larg,
                                      const std::function<void(int larg)>& sized) {
    const auto key = std::make_pair(nodessin, zone);
    auto it = m_dessins.find(key);
    if (it == m_dessins.end()) {
        std::optional<std::pair<QString, int>> row;
        try {
            if (auto d = catalogueDrawing(m_dm, nodessin, zone)) row = std::make_pair(d->dessin, d->larg);
        } catch (const std::exception& e) {
            m_dm.reportError(QString::fromUtf8(e.what()));
        }
        // A number without a row, or one whose query failed, is stored as an empty entry. Later
        // calls then return false without asking the database or reporting the error again.
        it = m_dessins.emplace(key, row).first;
    }
    if (!it->second) return false;
    const QString file = catalogueDrawingFile(m_dm, it->second->first);
    if (file.isEmpty()) return false; // a missing file leaves the picture as it was
    // Must come before the render key is built: the callback resizes the picture, and both key and
    // rendering use its size. Called later, the pixmap would have the previous width.
    if (sized) sized(it->second->second);
    // One render per file and size: the same file is shown at several sizes.
    // Its words are drawn in the language of the moment: one render per language too.
    const QString renderKey = pictureKey(file, m_dm.S.LangueID) + QStringLiteral("|%1x%2%3").arg(img->width()).arg(img->height())
                                         .arg(img->hasScaledContents() ? QStringLiteral(" stretched") : QString());
    auto cached = m_pictures.find(renderKey);
    if (cached == m_pictures.end()) {
        try {
            // A stretched picture is drawn at its place's size, not scaled up after.
            const auto mode = img->hasScaledContents() ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio;
            cached = m_pictures.emplace(renderKey, ui::loadPicture(file, img->size(), mode)).first;
            ++pictureLoads;
        } catch (const std::exception&) {
            return false;
        }
    }
    img->setPixmap(cached->second);
    // Set only after the pixmap has been replaced, so the three properties describe what is on
    // screen. languageChanged loads from them again and documentInputs takes its files from them.
    img->setProperty("dessin", it->second->first);
    img->setProperty("nodessin", nodessin);
    img->setProperty("zone", zone);
    Label2->setText(it->second->first + QStringLiteral(".wmf"));
    if (larg) *larg = it->second->second;
    return true;
}

// An unknown model does not restrict the choice.
bool CatalogueConfigForm::heater230Allowed() const {
    const CatalogueModel* m = model();
    return !m || m->heater230;
}

// Limits the coil applications by the post-heating: without one, items 1 to 6 are open and a
// selected 0 becomes 1; otherwise only 2 and 4 stay open and another selection becomes 2. With
// post-heating 1 and application 3 the result is 2. The selection is quiet, so the caller has to
// run wwRadioGroupBACClick. Item 0 is left as it is here and disabled by coilSectionBoxClicked.
void CatalogueConfigForm::coilApplicationsByPostHeating() {
    const int post = wwRadioGroup8->itemIndex();
    if (post == 0) {
        for (int i = 1; i <= 6; ++i) wwRadioGroupBAC->setItemEnabled(i, true);
        if (wwRadioGroupBAC->itemIndex() == 0) setIndexQuietly(wwRadioGroupBAC, 1);
    } else {
        for (int i : {1, 3, 5, 6}) wwRadioGroupBAC->setItemEnabled(i, false);
        for (int i : {2, 4}) wwRadioGroupBAC->setItemEnabled(i, true);
        if (wwRadioGroupBAC->itemIndex() != 2 && wwRadioGroupBAC->itemIndex() != 4) setIndexQuietly(wwRadioGroupBAC, 2);
    }
}

// Ticking opens the coil page on its presets, unticking removes the section again. Ticking selects
// quietly and runs the three handlers at the end, when application and both sides are set, so
// pictures and prices are worked out from a complete set of choices.
void CatalogueConfigForm::coilSectionBoxClicked() {
    if (wwCheckBox1->isChecked()) {
        wwRadioGroupBAC->setItemEnabled(0, false);
        coilApplicationsByPostHeating();
        const CatalogueModel* m = model();
        const int side = sectionSidePreset(m && m->small, wwRadioGroupDUCT->itemIndex());
        setIndexQuietly(wwRadioGroupBAL, side);
        setIndexQuietly(wwRadioGroupBAR, side);
        showPage(PanelHRdBA);
        // Comes after the quiet selections because the offered side items are worked out from the
        // present choices, and before the handlers, which read the items selected.
        AfficherCacherSingularites();
        wwRadioGroupBALClick();
        wwRadioGroupBACClick();
        wwRadioGroupBARClick();
    } else {
        // Without the section its two coil records must not keep earlier results.
        m_cat.S.Mybatterie[iBatterieExterne1] = Mybatterie{};
        m_cat.S.Mybatterie[iBatterieExterne2] = Mybatterie{};
        setIndexQuietly(wwRadioGroupBAL, 0);
        setIndexQuietly(wwRadioGroupBAR, 0);
        AfficherCacherSingularites();
        // BitBtnBAClick may have disabled post-heating items to suit the coil. With the coil gone
        // they open again, the 230 V heater only where the model allows it.
        wwRadioGroup8->setItemEnabled(1, true);
        wwRadioGroup8->setItemEnabled(2, true);
        wwRadioGroup8->setItemEnabled(3, heater230Allowed());
    }
}

// The right button opens the coil page again without changing the tick, so the user can return to
// a section already chosen. Applications are limited anew first, since the post-heating may have
// changed since the last visit.
void CatalogueConfigForm::wwCheckBox1MouseDown(Qt::MouseButton button) {
    if (button != Qt::RightButton) return;
    if (wwCheckBox1->isChecked()) {
        coilApplicationsByPostHeating();
        showPage(PanelHRdBA);
        wwRadioGroupBALClick();
        wwRadioGroupBACClick();
        wwRadioGroupBARClick();
    } else {
        showPage(Panel1);
        setIndexQuietly(wwRadioGroupBAL, 0);
        setIndexQuietly(wwRadioGroupBAR, 0);
    }
    AfficherCacherSingularites();
}

void CatalogueConfigForm::sideClick(int side, QObject* sender) {
    ui::KvRadioGroup* g = wwRadioGroupSide[size_t(side)];
    // InitAll runs only when the group itself is the sender. Zone changes, a new duct connection
    // and choiceChanged pass another object and so redraw the side without it.
    if (sender == g) InitAll();
    const RotaryChoices c = choices();
    const int picture = side == kSideTL ? 1 : side == kSideBL ? 2 : side == kSideBR ? 4 : 5;
    NoDessinImage[size_t(picture)] = connectionNumber(side);
    int larg = 0;
    ui::Image* img = Image[size_t(picture)];
    const CatalogueModel* m = model();
    // A model without a divisor, or no model, counts as 1. With a divisor of 2, a drawing 150 wide
    // is shown 75 pixels wide.
    const double k = m && m->widthDivisor > 0 ? m->widthDivisor : 1.0;
    // Handed to loadDrawing, which calls it before rendering, so the picture is drawn at its new
    // width.
    auto width = [img, k](int l) { img->resize(int(std::trunc(l / k)), img->height()); };
    if (loadDrawing(img, NoDessinImage[size_t(picture)], ZoneImage[size_t(picture)], &larg, width)) {
        // Only the bottom connections have a base picture, 8 on the left and 7 on the right. It
        // follows the connection's width and appears in the case ecacCase tells.
        if (side == kSideBL || side == kSideBR) {
            ui::Image* base = Image[side == kSideBL ? 8 : 7];
            base->resize(img->width(), base->height());
            base->setVisible(ecacCase(c, side));
        }
    }
    // A connection changes the prices and the group's length, not the options entered.
    Prix();
    ShowGroupDimensionOnScreen();
    // The sender is passed on, and it is not the mounting group, so this refreshes the roof marker
    // and the prices without the question about the connections.
    wwRadioGroupVEXClick(sender);
}

void CatalogueConfigForm::wwRadioGroupRLClick() {
    // The items are noted before anything else, because AfficherCacherSingularites can force a
    // selection and the swap needs the user's own choices.
    std::array<int, 4> old;
    for (int g = 0; g < 4; ++g) old[size_t(g)] = wwRadioGroupSide[size_t(g)]->itemIndex();
    const int bal = wwRadioGroupBAL->itemIndex(), bar = wwRadioGroupBAR->itemIndex();
    const int gfl = wwRadioGroupGFL->itemIndex(), gfr = wwRadioGroupGFR->itemIndex();
    Langue();
    AfficherCacherSingularites();
    // The other hand mirrors the unit: each connection and each section side goes to the
    // other side.
    setIndexQuietly(wwRadioGroupSide[kSideTL], old[kSideTR]);
    // Swapped from the noted values, not from the groups, since the line before has already
    // overwritten one of the pair: top left 1 and top right 4 become 4 and 1.
    setIndexQuietly(wwRadioGroupSide[kSideTR], old[kSideTL]);
    setIndexQuietly(wwRadioGroupSide[kSideBL], old[kSideBR]);
    setIndexQuietly(wwRadioGroupSide[kSideBR], old[kSideBL]);
    setIndexQuietly(wwRadioGroupBAL, bar);
    setIndexQuietly(wwRadioGroupBAR, bal);
    setIndexQuietly(wwRadioGroupGFL, gfr);
    setIndexQuietly(wwRadioGroupGFR, gfl);
    // Run a second time because the offered items depend on the connections, which have just
    // changed sides.
    Langue();
    AfficherCacherSingularites();
    // A mirrored section side this hand does not offer becomes the one the page opens on, as
    // the restore of a new opening settles it.
    settleSectionSides();
    // The unit, its connections and both sections drawn and priced on the mirrored choices.
    deriveFromChoices();
}

void CatalogueConfigForm::wwRadioGroupVEXClick(QObject* sender) {
    if (wwRadioGroupVEX->itemIndex() == 1) {
        AjouterVEX();
        // The connections are touched only when the user clicks the mounting group; other callers
        // just want the marker drawn.
        if (sender == wwRadioGroupVEX) {
            // Hand item 0 takes the two left connections, the other hand the two right ones.
            const bool right = wwRadioGroupRL->itemIndex() == 0;
            ui::KvRadioGroup* a = right ? wwRadioGroupSide[kSideTL] : wwRadioGroupSide[kSideTR];
            ui::KvRadioGroup* b = right ? wwRadioGroupSide[kSideBL] : wwRadioGroupSide[kSideBR];
            // With both connections still on item 0 they are set without asking. Once one of them
            // has been changed, the user has to confirm before it is overwritten.
            bool set = a->itemIndex() == 0 && b->itemIndex() == 0;
            if (!set)
                set = ui::messageDlg(this, T("txt0879"), ui::MsgDlgType::Custom, QMessageBox::Ok | QMessageBox::Cancel) ==
                      QMessageBox::Ok;
            if (set) {
                // Selected with handlers, so sideClick draws each side. It calls this method again
                // with the side group as sender, which skips this branch and so does not ask
                // twice.
                a->setItemIndex(6);
                b->setItemIndex(6);
            }
        }
    } else {
        SupprimerVEX();
    }
    Prix();
}

// Keeps the present fan type when no item is selected, or when item 1 is selected without a known
// model.
void CatalogueConfigForm::fanTypeOfChoice() {
    const int i = wwRadioGroupFAN->itemIndex();
    const CatalogueModel* m = model();
    if (i == 0) m_cat.S.FANtypeHR = m_cat.profile().firstFanType;
    else if (i == 1 && m) m_cat.S.FANtypeHR = m->fanItem1Code;
}

void CatalogueConfigForm::wwRadioGroupFANClick() { choiceChanged(wwRadioGroupFAN); }

// The form is passed as sender because it equals none of the groups: the steps below then redraw
// and price without treating the call as a click of the user.
void CatalogueConfigForm::deriveFromChoices() { choiceChanged(this); }

// The fan type is settled first, then the unit, the four connections and the sections. A handler
// that changes a choice affecting the whole unit should end here instead of repeating parts of the
// chain.
void CatalogueConfigForm::choiceChanged(QObject* sender) {
    fanTypeOfChoice();
    wwRadioGroupCombiClick(sender);
    // this, not sender, goes in, so no side takes the call for its own click and InitAll stays out
    // of the loop.
    for (int g = 0; g < 4; ++g) sideClick(g, this);
    deriveSections();
}

void CatalogueConfigForm::deriveSections() {
    if (wwCheckBox1->isChecked()) {
        // The coil section as its page shows it, the valve kit chosen kept.
        const int bac = wwRadioGroupBAC->itemIndex();
        placeSectionDrawing(coilPage);
        loadDrawing(ImageBAC, coilCentreDrawing(bac), 0);
        // Only the enabled state is set here. wwRadioGroupBACClick would also select a valve kit
        // and overwrite the user's, which is why it is not called.
        wwRadioGroupBAV3V->setItemEnabled(1, !ebaOnlyApplication(bac));
        sectionSideClick(false, true);
        sectionSideClick(false, false);
    }
    PrixBA();
    if (wwCheckBoxGFext->isChecked()) {
        // The filter section has no valve kit to preserve, so its centre handler can be run whole.
        wwRadioGroupGFCClick();
        sectionSideClick(true, true);
        sectionSideClick(true, false);
    }
    PrixGF();
}

void CatalogueConfigForm::wwRadioGroupDUCTChange(QObject* sender) {
    // Must come first: the new duct connection changes which sides are offered, and
    // settleSectionSides tests just that.
    AfficherCacherSingularites();
    // A section side the duct connection does not offer becomes the one the page opens on for
    // it, as a new opening settles it; both sections drawn and priced on it (their lines name
    // the duct's parts).
    settleSectionSides();
    for (int g = 0; g < 4; ++g) sideClick(g, sender);
    deriveSections();
    ShowHintSurRadioGroup();
}

// The wanted item is the current one, so a side that is still offered stays selected and only the
// others move to the preset.
void CatalogueConfigForm::settleSectionSides() {
    const CatalogueModel* m = model();
    const int preset = sectionSidePreset(m && m->small, wwRadioGroupDUCT->itemIndex());
    for (ui::KvRadioGroup* g : {wwRadioGroupBAL, wwRadioGroupBAR, wwRadioGroupGFL, wwRadioGroupGFR})
        settleSideQuietly(g, g->itemIndex(), preset);
}

// Gives the side groups the captions, enabled items and hints that the present choices allow. The
// states are worked out once at the start, so the loop applies one consistent result even when a
// forced selection changes a choice on the way. Call it after each change of hand, duct connection
// or page.
void CatalogueConfigForm::AfficherCacherSingularites() {
    const SideStates st = sideStates(choices(), T("txt0519"));
    for (int g = 0; g < 4; ++g) {
        ui::KvRadioGroup* grp = wwRadioGroupSide[size_t(g)];
        for (int k = 0; k < 8; ++k) {
            grp->setItemText(k, st.texts[size_t(g)][size_t(k)]);
            grp->setItemEnabled(k, st.enabled[size_t(g)][size_t(k)]);
        }
        // The last item can be taken out of sight as well as disabled. A forced item below 0 means
        // that the selection stays; it is applied after its group's items are enabled.
        grp->setItemVisible(7, st.item7Shown[size_t(g)]);
        // A selection made here runs the group's handlers (its picture and the prices).
        if (st.forced[size_t(g)] >= 0) grp->setItemIndex(st.forced[size_t(g)]);
    }
    // Coil and filter section offer the same sides, left with left and right with right.
    for (ui::KvRadioGroup* grp : {wwRadioGroupBAL, wwRadioGroupGFL})
        for (int k = 0; k < 6; ++k) grp->setItemEnabled(k, st.sectionLeft[size_t(k)]);
    for (ui::KvRadioGroup* grp : {wwRadioGroupBAR, wwRadioGroupGFR})
        for (int k = 0; k < 6; ++k) grp->setItemEnabled(k, st.sectionRight[size_t(k)]);
    ShowHintSurRadioGroup();
}

// ---------------------------------------------------------------------------
// Prices

void CatalogueConfigForm::ensurePrixRows() {
    // The rows hold texts in one language, so they are read again when the language has changed
    // since the last read.
    if (m_prixRead && m_prixLanguage == m_dm.S.LangueID) return;
    try {
        m_prixRows = readPrixRows(m_dm, m_dm.S.ModeleHR);
        // Marked as read only after the query succeeded. After an error the earlier rows stay in
        // place and the next call tries again.
        m_prixRead = true;
        m_prixLanguage = m_dm.S.LangueID;
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
}

void CatalogueConfigForm::CalculAccessoires() { kv::CalculAccessoires(m_dm); }

void CatalogueConfigForm::fillSectionGrid(ui::StringGrid* grid, const PriceGrid& g, int minimumRows) {
    const auto cells = GridCells(g, minimumRows);
    // The row count follows the lines and the old cells are emptied before filling, so a shorter
    // list leaves nothing of a longer one behind.
    grid->setRowCountKeep(int(cells.size()));
    grid->clearCells();
    for (int r = 0; r < cells.size(); ++r)
        for (int col = 0; col < 6; ++col) grid->setCell(col, r, cells[r][col]);
}

// ---------------------------------------------------------------------------
// Drawing, zones, hints

void CatalogueConfigForm::setZones(int picture, int zone) {
    // Gives one picture the zone and sets the other four to 0, so at most one highlight is shown;
    // picture 0 clears them all. The array entry is written before the field's text, because the
    // change handler that setText starts reads ZoneImage.
    for (int p = 1; p <= 5; ++p) {
        ZoneImage[size_t(p)] = p == picture ? zone : 0;
        // A changed text reloads that picture (its change handler); an unchanged one nothing.
        EditZoneImage[size_t(p)]->setText(QString::number(ZoneImage[size_t(p)]));
    }
}

void CatalogueConfigForm::ImageMouseMove(int picture, int x, int y) {
    TimerHint->stop();
    QString hint;
    // The unit is divided into zones by pointer position, whereas a connection has the single zone
    // 1 for its whole picture.
    if (picture == 3) {
        const int zone = unitZoneAt(x, y);
        setZones(3, zone);
        hint = unitZoneHintOf(zone);
    } else {
        setZones(picture, 1);
        const RotaryChoices c = choices();
        // The same numbering as in sideClick, read the other way: pictures 1, 2, 4 and 5 are top
        // left, bottom left, bottom right and top right.
        const int side = picture == 1 ? kSideTL : picture == 2 ? kSideBL : picture == 4 ? kSideBR : kSideTR;
        hint = sideHint(c, side, c.side[size_t(side)], textOf());
    }
    Image[size_t(picture)]->setToolTip(hint);
    TimerHint->start();
}

// Over the bare page all highlights go and no hint is left pending.
void CatalogueConfigForm::Panel1MouseMove() {
    TimerHint->stop();
    setZones(0, 0);
}

void CatalogueConfigForm::ImageClick(int picture) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = airPathsForSideView();
    // The normal cursor is back before the detail form opens, since the override holds for the
    // whole application.
    QApplication::restoreOverrideCursor();
    if (!ok) return; // the message was shown; no further step
    const QString gd = picture == 1 || picture == 2 ? QStringLiteral("D") : QStringLiteral("G");
    if (openSideDetail) openSideDetail(*this, gd);
    else openSideDetailForm(*this, gd);
}

void CatalogueConfigForm::ShowHintSurRadioGroup() {
    const RotaryChoices c = choices();
    const TextOf tf = [this](const QString& k) { return tr_(k, QString()); };
    // Hints are set for each item, not just the selected one, so the user can read what a
    // connection means before choosing it.
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < wwRadioGroupSide[size_t(g)]->count(); ++i)
            wwRadioGroupSide[size_t(g)]->button(i)->setToolTip(sideHint(c, g, i, tf));
    for (ui::KvRadioGroup* grp : {wwRadioGroupBAL, wwRadioGroupBAR, wwRadioGroupGFL, wwRadioGroupGFR})
        for (int i = 0; i < grp->count(); ++i) grp->button(i)->setToolTip(sectionSideHint(c.duct, i, tf));
    for (int i = 0; i < wwRadioGroupSMO->count(); ++i) wwRadioGroupSMO->button(i)->setToolTip(servoHint(i, tf));
}

void CatalogueConfigForm::readSizes() {
    if (m_sizesRead) return;
    // Set before the read, so the table is read at most once for this form even if the read does
    // not succeed.
    m_sizesRead = true;
    m_sizes = readDrawingSizes(m_dm, m_dm.S.ModeleHR);
}

// A number without an entry gives 0. The value passes through float, so it has single precision,
// as GetTailleBA gives it for the coil section.
double CatalogueConfigForm::GetTailleLONG(int nodessin) {
    readSizes();
    const auto it = m_sizes.find(nodessin);
    return it == m_sizes.end() ? 0.0 : double(float(it->second.first));
}

double CatalogueConfigForm::GetTailleHAUT(int nodessin) {
    readSizes();
    const auto it = m_sizes.find(nodessin);
    return it == m_sizes.end() ? 0.0 : double(float(it->second.second));
}

// The unit's length and height come from the drawing number of picture 3, so this has to follow
// the step that sets that number.
void CatalogueConfigForm::ShowGroupDimensionOnScreen() {
    LabelGroupW->setText(millimetres(GetTailleLONG(NoDessinImage[3])));
    LabelGroupH->setText(millimetres(GetTailleHAUT(NoDessinImage[3])));
    const CatalogueModel* m = model();
    const bool small = m && m->small;
    LabelOptionsH->move(LabelOptionsH->x(), small ? 197 : 182);
    LabelOptionsH->setText(optionHeightsCaption(small, GetTailleHAUT(NoDessinImage[1]), GetTailleHAUT(NoDessinImage[2]),
                                                GetTailleHAUT(NoDessinImage[4]), GetTailleHAUT(NoDessinImage[5])));
}

void CatalogueConfigForm::AjouterVEX() {
    QPixmap pm(Image[6]->size());
    pm.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    // The roof reaches 10 pixels beyond the unit on both sides. With the widths set in the
    // constructor, x0 is 67 + 75 - 10 = 132 and x1 is 132 + 326 + 20 = 478.
    const int x0 = PanelDessinLeft->width() + PanelOptionLeft->width() - 10;
    const int x1 = x0 + Image[3]->width() + 20;
    const int y0 = Image[6]->height() - PanelDessinTop->height();
    const int y1 = Image[6]->height() - 1;
    p.drawPolyline(QPolygon({QPoint(x0, y0), QPoint(x1, y0), QPoint(x1, y1), QPoint(x0, y1), QPoint(x0, y0)}));
    // The painter has to be finished before the pixmap is handed on, as Qt does not allow a pixmap
    // to be copied while it is being painted.
    p.end();
    Image[6]->setPixmap(pm);
}

// The roof is removed by putting a plain background of the same size over the strip.
void CatalogueConfigForm::SupprimerVEX() {
    QPixmap pm(Image[6]->size());
    pm.fill(QColor(0xF0, 0xF0, 0xF0));
    Image[6]->setPixmap(pm);
}

CatalogueDocInputs CatalogueConfigForm::documentInputs() const {
    CatalogueDocInputs in;
    in.choices = choices();
    const CatalogueModel* m = model();
    const int fan = wwRadioGroupFAN->itemIndex();
    // The fan code is taken from the group and not from the shared state, so it is empty when no
    // item fits, whereas fanTypeOfChoice would keep the earlier code.
    in.fanType = fan == 0 ? m_cat.profile().firstFanType : fan == 1 && m ? m->fanItem1Code : QString();
    in.filterSection = wwCheckBoxGFext->isChecked();
    // Describes a picture as file and size on screen; one that was not loaded or does not count
    // gives an empty record. For the base pictures isHidden is asked, which tells whether the
    // picture itself was hidden and does not depend on the window being on screen.
    auto picture = [this](const ui::Image* img, bool shown) {
        CatalogueDocPicture d;
        QString dessin = img->property("dessin").toString();
        if (dessin.isEmpty() || !shown) return d;
        // The drawing itself (zone 0), not a zone's highlight the pointer left on the form
        // (straight after coming back from the coil page, say).
        bool known = false;
        const int nodessin = img->property("nodessin").toInt(&known);
        if (known) {
            try {
                // If this lookup fails, the name stored on the picture is used, so the document
                // still gets a drawing.
                if (auto z0 = catalogueDrawing(m_dm, nodessin, 0)) dessin = z0->dessin;
            } catch (const std::exception&) {
            }
        }
        d.file = catalogueDrawingFile(m_dm, dessin);
        if (d.file.isEmpty()) return d;
        d.width = img->width();
        d.height = img->height();
        return d;
    };
    // A base picture under a section side counts only while it is shown.
    for (int p = 1; p <= 8; ++p)
        in.image[size_t(p)] = picture(Image[size_t(p)], (p != 7 && p != 8) || !Image[size_t(p)]->isHidden());
    // The pictures are listed centre, left, right, in step with the three item numbers before
    // them.
    in.coil = {wwRadioGroupBAC->itemIndex(), wwRadioGroupBAL->itemIndex(), wwRadioGroupBAR->itemIndex(),
               wwRadioGroupBAVEX->itemIndex(),
               {picture(ImageBAC, true), picture(ImageBAL, true), picture(ImageBAR, true)}};
    in.filter = {wwRadioGroupGFC->itemIndex(), wwRadioGroupGFL->itemIndex(), wwRadioGroupGFR->itemIndex(),
                 wwRadioGroupGFVEX->itemIndex(),
                 {picture(ImageGFC, true), picture(ImageGFL, true), picture(ImageGFR, true)}};
    // Listed top before bottom, left before right, which is not the clockwise order of the
    // pictures 1, 2, 4 and 5 on the right side.
    in.slotHeight = {PanelOptionLeftTop->height(), PanelOptionLeftBottom->height(), PanelOptionRightTop->height(),
                     PanelOptionRightBottom->height()};
    return in;
}

// Sizes the drawing's strips and columns for a model. Widths and strip heights come first, because
// the positions set afterwards add them up from left to right. Called again with other numbers it
// lays everything out anew, since it relies on no earlier position of the columns.
void CatalogueConfigForm::layOutDrawing(int outerLeft, int outerRight, int optionWidth, int bottom, int optionHeight,
                                        int top) {
    PanelDessinLeft->resize(outerLeft, PanelDessinLeft->height());
    // The empty column on the right takes what the frame leaves beside the unit and the option
    // columns (65 of its 69 pixels for the larger sizes: 69 + 75 + 326 + 75 + 69 is 614).
    const int rest = PanelDessin->width() - outerLeft - 2 * optionWidth - PanelDessinHR->width();
    // With columns wider than the frame the rest is negative and becomes 0. outerRight must not be
    // negative, as clamp needs its lower bound to be the smaller one.
    PanelDessinRight->resize(std::clamp(rest, 0, outerRight), PanelDessinRight->height());
    for (QWidget* w : {PanelOptionLeft, PanelOptionRight}) w->resize(optionWidth, w->height());
    PanelDessinBottom->resize(PanelDessinBottom->width(), bottom);
    for (QWidget* w : {PanelOptionLeftTop, PanelOptionLeftBottom, PanelOptionRightTop, PanelOptionRightBottom})
        w->resize(optionWidth, optionHeight);
    PanelDessinTop->resize(PanelDessinTop->width(), top);
    // The strips keep to the top and the bottom of the drawing and the middle row fills what
    // lies between them; the marker picture fills its strip (else, 12 pixels high in a strip of
    // 5 or 6, the marker drawn at its foot would never show).
    Image[6]->resize(PanelDessinTop->width(), top);
    PanelDessinBottom->move(0, PanelDessin->height() - bottom);
    // The middle row gets what the two strips leave: with strips of 12 and 8 in a frame of 300 it
    // is 280 high.
    for (QWidget* w : {PanelDessinLeft, PanelOptionLeft, PanelDessinHR, PanelOptionRight, PanelDessinRight})
        w->setGeometry(w->x(), top, w->width(), PanelDessin->height() - top - bottom);
    // The columns follow each other from the left.
    PanelOptionLeft->move(PanelDessinLeft->width(), PanelOptionLeft->y());
    // Each column starts where the one before it ends, so these moves must stay in this order.
    PanelDessinHR->move(PanelOptionLeft->x() + PanelOptionLeft->width(), PanelDessinHR->y());
    PanelOptionRight->move(PanelDessinHR->x() + PanelDessinHR->width(), PanelOptionRight->y());
    PanelDessinRight->move(PanelOptionRight->x() + PanelOptionRight->width(), PanelDessinRight->y());
    for (int p : {1, 2, 4, 5}) Image[size_t(p)]->resize(optionWidth, Image[size_t(p)]->height());
    // The base panels under the bottom connections: as wide as their column, in what the two
    // connection panels leave of it (24 of 26 pixels where those are 128 high).
    for (ui::Image* base : {Image[8], Image[7]}) {
        QWidget* slot = base->parentWidget();
        const int y = 2 * optionHeight;
        // Reads the column height set above. With connection panels 128 high the base starts at
        // 256; if nothing is left below them its height is 0, not negative.
        slot->setGeometry(0, y, optionWidth, std::max(0, slot->parentWidget()->height() - y));
        base->setGeometry(0, 0, optionWidth, slot->height());
    }
    // Last, because it reads the final width of the right column and the place of the unit.
    placeHeightCaption();
}

void CatalogueConfigForm::placeHeightCaption() {
    // The unit height beside the unit, level with it and clear of the connection pictures: at
    // its height in the empty right column where that has room for it; else (the option
    // columns fill the frame, the right one empty) turned, read from the foot up, in the strip
    // right of the frame, centred on the unit's height: level it would stand at the unit's
    // foot or under the frame, where it reads as a second length.
    const QRect frame = PanelDessin->geometry();
    const int free = PanelDessinRight->width() - 2;
    // Measured with a four-digit sample and not the current text, so the caption does not change
    // places when the value changes.
    if (free >= LabelGroupH->fontMetrics().horizontalAdvance(QStringLiteral("0000 mm"))) {
        LabelGroupH->setTurned(false);
        LabelGroupH->setGeometry(frame.x() + PanelDessinRight->x() + 2, 321, free, 14);
        LabelGroupH->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return;
    }
    // The unit lies inside nested panels while the caption belongs to the page, so its corner has
    // to be translated into page coordinates.
    const QRect unit(Image[3]->mapTo(Panel1, QPoint(0, 0)), Image[3]->size());
    // Turned text needs only one line height as its width.
    const int w = LabelGroupH->fontMetrics().height();
    LabelGroupH->setTurned(true);
    LabelGroupH->setAlignment(Qt::AlignCenter);
    LabelGroupH->setGeometry(frame.right() - 1, unit.top(), w, unit.height());
}

// ---------------------------------------------------------------------------
// External sections

void CatalogueConfigForm::buildSectionPage(QWidget* page, SectionPage& sp, const char* prefix, int top) {
    // Builds one section page for the coil ("BA") or the filter and records its widgets in sp.
    // Columns of 100, 400 and 100 pixels fill the width of 600, and the strip of 12 above pictures
    // of 250 gives the height of 262. Each side picture touches the centre: on the left 78 + 22 is
    // 100. placeSectionDrawing replaces the column widths later.
    const QString px = QString::fromLatin1(prefix);
    const bool coil = px == QLatin1String("BA");
    sp.drawing = panel(page, coil ? "PanelDessinHRdBA" : "PanelDessinKMGF", QRect(209, top, 600, 262));
    sp.strip = panel(sp.drawing, coil ? "PanelDessinBAVEX" : "PanelDessinGFVEX", QRect(0, 0, 600, 12));
    sp.marker = new ui::Image(QStringLiteral("ImageDessin%1VEX").arg(px), sp.strip);
    sp.marker->setGeometry(0, 0, 600, 12);
    sp.left = panel(sp.drawing, coil ? "PanelOptionBALeft" : "PaneloptionGFLeft", QRect(0, 12, 100, 250));
    sp.right = panel(sp.drawing, coil ? "PanelOptionBARight" : "PaneloptionGFRight", QRect(500, 12, 100, 250));
    sp.centre = panel(sp.drawing, coil ? "PanelDessinBACenter" : "PanelDessinGFCenter", QRect(100, 12, 400, 250));
    sp.pictureL = new ui::Image(QStringLiteral("Image%1L").arg(px), sp.left);
    sp.pictureL->setGeometry(78, 0, 22, 250);
    sp.pictureR = new ui::Image(QStringLiteral("Image%1R").arg(px), sp.right);
    sp.pictureR->setGeometry(0, 0, 22, 250);
    sp.pictureC = new ui::Image(QStringLiteral("Image%1C").arg(px), sp.centre);
    sp.pictureC->setGeometry(0, 0, 400, 250);
    for (ui::Image* i : {sp.pictureL, sp.pictureC, sp.pictureR}) i->setScaledContents(true);
    sp.grid = new ui::StringGrid(QStringLiteral("StringGrid%1").arg(px), 6, 8, page);
    sp.grid->setGeometry(208, 555, 600, 122);
    stylePriceGrid(*sp.grid);
}

// Lays the columns out for the model: sides of 180 leave a centre of 240, sides of 191 one of 218.
// It must run before the pictures are loaded, since they are rendered at the size they have at
// that moment.
void CatalogueConfigForm::placeSectionDrawing(SectionPage& sp) {
    const CatalogueModel* m = model();
    const int col = m && m->small ? 180 : 191;
    sp.drawing->setGeometry(209, 172, 600, 262);
    sp.left->setGeometry(0, 12, col, 250);
    sp.right->setGeometry(600 - col, 12, col, 250);
    sp.centre->setGeometry(col, 12, 600 - 2 * col, 250);
    sp.pictureC->setGeometry(0, 0, sp.centre->width(), 250);
    // The side pictures keep their own widths, against the centre.
    sp.pictureL->move(col - sp.pictureL->width(), 0);
    sp.pictureR->move(0, 0);
}

void CatalogueConfigForm::wwRadioGroupBACClick() {
    placeSectionDrawing(coilPage);
    PrixBA();
    loadDrawing(ImageBAC, coilCentreDrawing(wwRadioGroupBAC->itemIndex()), 0);
    // The refrigerant applications take the EBA control kit only; the others the V3V kit.
    const bool eba = ebaOnlyApplication(wwRadioGroupBAC->itemIndex());
    wwRadioGroupBAV3V->setItemEnabled(1, !eba);
    // Selected quietly because the kit's click handler would only price, which the last call of
    // this method does anyway.
    setIndexQuietly(wwRadioGroupBAV3V, eba ? 2 : 1);
    // Draws the marker over the newly placed centre and prices once more; this second pricing is
    // the one that sees the kit just selected.
    wwRadioGroupBAVEXClick();
}

// The records belong to the application they were calculated for, so a different application
// empties both.
void CatalogueConfigForm::wwRadioGroupBACChange() {
    m_cat.S.Mybatterie[iBatterieExterne1] = Mybatterie{};
    m_cat.S.Mybatterie[iBatterieExterne2] = Mybatterie{};
}

void CatalogueConfigForm::sectionSideClick(bool filter, bool left) {
    SectionPage& sp = filter ? filterPage : coilPage;
    ui::KvRadioGroup* g = filter ? (left ? wwRadioGroupGFL : wwRadioGroupGFR) : (left ? wwRadioGroupBAL : wwRadioGroupBAR);
    ui::Image* img = left ? sp.pictureL : sp.pictureR;
    filter ? PrixGF() : PrixBA();
    // The columns as this size has them (the page opens with its left side), so that the
    // picture is drawn at the width it shows: its drawing's width by the size's scale, at most
    // its column's (the small sizes' 200-pixel sides in their 180-pixel columns), the height of
    // the centre kept so that the three pictures still meet.
    placeSectionDrawing(sp);
    QWidget* column = left ? sp.left : sp.right;
    int larg = 0;
    auto width = [this, img, column](int l) { img->resize(std::min(sectionSideWidthOf(l), column->width()), img->height()); };
    // The left picture was placed by its old width, so after a change its right edge has to be
    // brought back to the centre: in a column of 191 a picture 50 wide goes to x 141. The right
    // picture starts at 0 whatever its width.
    if (loadDrawing(img, sectionSideDrawing(filter, left, g->itemIndex()), 0, &larg, width))
        if (left) img->move(sp.left->width() - img->width(), 0);
    // The marker is measured from the columns, which may have moved, so it is drawn again; the
    // price lines follow it.
    filter ? wwRadioGroupGFVEXClick() : wwRadioGroupBAVEXClick();
}

// Coil and filter section share the side drawings, so the first argument makes no difference to
// the number.
int CatalogueConfigForm::sectionSideDrawing(bool, bool left, int item) const {
    return sectionSideNumber(choices().base, left, item);
}

void CatalogueConfigForm::wwRadioGroupBAVEXClick() {
    wwRadioGroupBAVEX->itemIndex() == 1 ? AjouterBAVEX() : SupprimerBAVEX();
    PrixBA();
}

void CatalogueConfigForm::wwRadioGroupGFVEXClick() {
    wwRadioGroupGFVEX->itemIndex() == 1 ? AjouterGFVEX() : SupprimerGFVEX();
    PrixGF();
}

// Draws or clears the outdoor marker over a section, using the column widths of the moment, so
// placeSectionDrawing has to come before it. With sides of 180 the box runs from x 170 to 430, and
// in a strip 12 high from y 4 to 11.
void CatalogueConfigForm::sectionMarker(bool filter, bool on) {
    SectionPage& sp = filter ? filterPage : coilPage;
    sp.marker->resize(sp.strip->size());
    QPixmap pm(sp.marker->size());
    pm.fill(QColor(0xF0, 0xF0, 0xF0));
    if (on) {
        // A 7-pixel box over the centre picture, 10 pixels beyond it on each side.
        QPainter p(&pm);
        p.setPen(QPen(Qt::black, 1));
        const int x0 = sp.left->width() - 10;
        const int x1 = x0 + sp.pictureC->width() + 20;
        const int y0 = pm.height() - 8, y1 = pm.height() - 1;
        p.drawPolyline(QPolygon({QPoint(x0, y0), QPoint(x1, y0), QPoint(x1, y1), QPoint(x0, y1), QPoint(x0, y0)}));
    }
    sp.marker->setPixmap(pm);
}

void CatalogueConfigForm::BitBtnBAClick() {
    const PostHeatingAfterCoil r = postHeatingAfterCoilPage(wwRadioGroupBAC->itemIndex());
    // The three flags belong to the post-heating items 1 to 3. Item 0, no post-heating, is not
    // touched, so it remains a way out.
    for (int i = 0; i < 3; ++i) wwRadioGroup8->setItemEnabled(i + 1, r.enabled[size_t(i)]);
    // Reset without handlers, since choiceChanged at the end draws and prices on the final choice.
    if (r.reset && wwRadioGroup8->itemIndex() != 0) setIndexQuietly(wwRadioGroup8, 0);
    showPage(Panel1);
    AfficherCacherSingularites();
    choiceChanged(BitBtnBA);
}

void CatalogueConfigForm::BitBtnGFClick() {
    showPage(Panel1);
    AfficherCacherSingularites();
}

// Follows the pattern of coilSectionBoxClicked: sides preset quietly, page shown, offered items
// worked out, then the handlers. Unticking empties the filter section's record and sets both sides
// to 0.
void CatalogueConfigForm::wwCheckBoxGFextClick() {
    if (wwCheckBoxGFext->isChecked()) {
        const CatalogueModel* m = model();
        const int preset = sectionSidePreset(m && m->small, wwRadioGroupDUCT->itemIndex());
        setIndexQuietly(wwRadioGroupGFL, preset);
        setIndexQuietly(wwRadioGroupGFR, preset);
        showPage(PanelKMGF);
        AfficherCacherSingularites();
        wwRadioGroupGFLClick();
        wwRadioGroupGFCClick();
        wwRadioGroupGFRClick();
    } else {
        InitSingul(m_cat.S.RotarySING[iRSingextFILTREpul]);
        setIndexQuietly(wwRadioGroupGFL, 0);
        setIndexQuietly(wwRadioGroupGFR, 0);
        AfficherCacherSingularites();
    }
}

// As on the coil's box, the right button shows the page of a section already ticked and leaves the
// tick alone.
void CatalogueConfigForm::wwCheckBoxGFextMouseDown(Qt::MouseButton button) {
    if (button != Qt::RightButton) return;
    if (wwCheckBoxGFext->isChecked()) {
        showPage(PanelKMGF);
        wwRadioGroupGFLClick();
        wwRadioGroupGFCClick();
        wwRadioGroupGFRClick();
    } else {
        showPage(Panel1);
        setIndexQuietly(wwRadioGroupGFL, 0);
        setIndexQuietly(wwRadioGroupGFR, 0);
    }
    AfficherCacherSingularites();
}

void CatalogueConfigForm::wwRadioGroupGFCClick() {
    placeSectionDrawing(filterPage);
    const RotaryChoices c = choices();
    PrixGF();
    // The filter section's centre picture of a Left unit is the "i" drawing.
    const int n = filterCentreNumber(c.base, wwRadioGroupGFC->itemIndex());
    std::optional<CatalogueDrawing> d;
    try {
        d = catalogueDrawing(m_dm, n, 0);
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    if (d) {
        // loadDrawing takes the file name straight from the row, but here hand 1 puts an "i" in
        // front of it, so the picture is loaded directly. If the file is not there the picture
        // shown stays.
        const QString file = catalogueDrawingFile(m_dm, (c.hand == 1 ? QStringLiteral("i") : QString()) + d->dessin);
        if (!file.isEmpty()) {
            try {
                ImageGFC->setPixmap(ui::loadPicture(file, ImageGFC->size()));
            } catch (const std::exception&) {
                // an unreadable picture leaves the one shown
            }
        }
    }
    wwRadioGroupGFVEXClick();
}

QString CatalogueConfigForm::sectionPictureHint(ui::Image* picture) {
    const TextOf tf = [this](const QString& k) { return tr_(k, QString()); };
    const int duct = wwRadioGroupDUCT->itemIndex();
    if (picture == ImageBAL) return sectionSideHint(duct, wwRadioGroupBAL->itemIndex(), tf);
    if (picture == ImageBAR) return sectionSideHint(duct, wwRadioGroupBAR->itemIndex(), tf);
    if (picture == ImageGFL) return sectionSideHint(duct, wwRadioGroupGFL->itemIndex(), tf);
    if (picture == ImageGFR) return sectionSideHint(duct, wwRadioGroupGFR->itemIndex(), tf);
    // A centre picture's hint is the caption of the selected item, so it follows the language of
    // the group.
    if (picture == ImageBAC) return wwRadioGroupBAC->itemText(wwRadioGroupBAC->itemIndex());
    if (picture == ImageGFC) return wwRadioGroupGFC->itemText(wwRadioGroupGFC->itemIndex());
    // An indoor section shows no marker, so its strip gets no hint.
    if (picture == ImageDessinBAVEX) return wwRadioGroupBAVEX->itemIndex() == 1 ? tf(QStringLiteral("txt0353")) : QString();
    if (picture == ImageDessinGFVEX) return wwRadioGroupGFVEX->itemIndex() == 1 ? tf(QStringLiteral("txt0353")) : QString();
    return {};
}

// ---------------------------------------------------------------------------
// Buttons

OptionsProfile CatalogueConfigForm::optionsProfile() { return catalogueCoilOptionsProfile(m_cat); }

void CatalogueConfigForm::BitBtnWithColor2Click() {
    // Run before the options open, so that they start from up-to-date accessory figures, and again
    // afterwards to take in what was chosen there.
    CalculAccessoires();
    if (showOptions) {
        showOptions(*this);
    } else {
        const OptionsProfile p = optionsProfile();
        // The flag is still false at the first opening, which tells the form that the options have
        // not been filled in yet; it is set only after the form has closed.
        TFrm_Options f(m_dm, p, m_cat.S.OptionsRemplies, this);
        ui::ExecModal(f);
        f.FormCloseWork();
    }
    m_cat.S.OptionsRemplies = true;
    CalculAccessoires();
}

void CatalogueConfigForm::BitBtnWithColor1Click() {
    m_dm.S.CodeBarreQC = GetBarCode();
    // The options chosen as the configuration in force has them, their quantities kept.
    keepOptionsChosen(m_dm, m_cat.S, optionsProfile(), this);
    // No quotation opens before the options have been through their form once. This has to come
    // before the total, which includes the accessories.
    if (!m_cat.S.OptionsRemplies) BitBtnWithColor2Click();
    const double total = quotationTotal(m_cat.S.StringGridDetail, AccessoiresBase(m_dm.S));
    if (openQuotation) openQuotation(*this, total);
    // The coil section's lines join the base CSV list while its box is ticked.
    else openCatalogueQuotation(m_dm, total, this, [this] { return wwCheckBox1->isChecked(); });
}

void CatalogueConfigForm::BitBtnWithColor3Click() { catalogueBack(m_dm, *this, [this] { InitNV(); }); }

// Limits the climate group by the fan control. For item 1, climate 0 is enabled and selected
// before climate 1 is disabled, so the selection never rests on a disabled item. With no item
// selected the group stays as it is.
void CatalogueConfigForm::applyKitCA(ui::KvRadioGroup* climate) {
    if (wwRadioGroupKitCA->itemIndex() == 0) {
        climate->setItemEnabled(0, true);
        climate->setItemEnabled(1, true);
    } else if (wwRadioGroupKitCA->itemIndex() == 1) {
        climate->setItemEnabled(0, true);
        climate->setItemIndex(0);
        climate->setItemEnabled(1, false);
    }
}

BarCodeInputs CatalogueConfigForm::barCodeInputs() {
    BarCodeInputs in;
    in.barCodeQC = m_dm.settings().readInteger(kUser, QStringLiteral("BarCodeQC"), 1);
    // Taken from the price grid's first cell, so the prices must have been filled in before the
    // bar code is asked for.
    in.firstArticle = StringGridDetail->cell(0, 0);
    in.installManualId = m_dm.S.InstallManualId;
    in.debitLS = m_dm.S.DebitLS;
    return in;
}

} // namespace kv
