/*
 * Builds the configuration form of a ventilation unit, keeps its drawings and prices in step with
 * the choices, and leads on to options, top view and quotation. A handler usually ends in
 * wwRadioGroupCombiClick, which redraws the unit, prices it and refreshes the dimensions. The
 * widgets hold the selection: choices() copies them into a plain struct from which free functions
 * work out drawing numbers, price lines, bar code and air paths. Results and the saved choices
 * live in m_cat.S and m_dm.S, shared with the other forms. FormActivate restores the choices from
 * MemoConfig and FormClose writes them back, so both must agree on the slot numbers.
 */
#include "KmVardForm.h"

#include "KmVardQuotation.h"

#include <CatalogueCoilPanel.h>
#include <KvPictureTexts.h>
#include <CatalogueFormParts.h>
#include <CataloguePrices.h>
#include <CatalogueRows.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <MenuLayout.h>
#include <OptionsForm.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolTip>

namespace ventrakmvard {

using namespace kv;

namespace {
// Settings section from which the language number and the BarCodeQC number are read, both with 1
// as the default.
const QString kUser = QStringLiteral("Commun\\User");

// Captions are decoded as UTF-8 because some carry accents, object names as Latin-1. The parent
// widget owns the group.
ui::KvRadioGroup* group(QWidget* parent, const char* name, const char* caption, const QStringList& items,
                        const QRect& r) {
    auto* g = new ui::KvRadioGroup(QString::fromLatin1(name), QString::fromUtf8(caption), items, 1, parent);
    g->setGeometry(r);
    return g;
}

QCheckBox* box(QWidget* parent, const char* name, const char* text, const QRect& r) {
    auto* b = new QCheckBox(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(r);
    return b;
}

} // namespace

// The order matters: widgets first, then the design state of the groups, then the handlers, then
// the coil page, and FormCreate at the end. A handler bound earlier could run while widgets it
// reads are still missing.
TFrm_Main::TFrm_Main(TDM1& dm, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_Main"), 1018, 742, parent), m_dm(dm), m_cat(CatalogueData::of(dm)) {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 1018, 742); // the fan-control group lies beyond x 1018, out of sight
    Panel1->setAutoFillBackground(true);
    QWidget* page = Panel1;
    auto menu = [page](const char* n) {
        auto* b = new QToolButton(page);
        b->setObjectName(QString::fromLatin1(n));
        b->setAutoRaise(true);
        return b;
    };
    Menu1 = menu("Menu1");
    Menu2 = menu("Menu2");
    Menu3 = menu("Menu3");
    Menu4 = menu("Menu4");
    Menu5 = menu("Menu5");
    Menu6 = menu("Menu6");
    Menu7 = menu("Menu7");
    Menu7->hide();
    // Stays hidden. Image3MouseMove writes the zone and pointer position into it, and MAJMenu
    // hands it to kv::MAJMenu.
    Label1 = new QLabel(page);
    Label1->hide();
    // The chosen language: the captions, the connection items and the price lines.
    wwDBLookupCombo1 = kv::createCatalogueLanguageList(page, dm, QRect(896, 2, 120, 19), [this] {
        // The components evaluated before (their texts in the hints) evaluated again in it.
        bool evaluated = false;
        // A record with a non-empty sing comes from an earlier evaluation. While all are empty the
        // air paths are left alone, so a mere change of language cannot raise their failure
        // message.
        for (const MySING& s : m_cat.S.TopSING) evaluated = evaluated || !s.sing.isEmpty();
        if (evaluated) computeAirPaths();
        Langue();
        // Every drawing shown, its words in the new language.
        const QString drawingName = Label2->text();
        // The property "nodessin" is set by loadDrawing after a successful load, so a picture that
        // never showed a drawing is passed over. Index 0 of Image gets no picture in this
        // constructor, hence the null test.
        for (size_t i = 0; i < Image.size(); ++i)
            if (Image[i] && Image[i]->property("nodessin").isValid()) loadDrawing(int(i), Image[i]->property("nodessin").toInt());
        // loadDrawing writes a file name into Label2 at each load, so the loop leaves the last
        // picture's name there. The name saved before it is put back.
        Label2->setText(drawingName);
        // Langue sets the titles of the connection groups but not their items; those are written
        // here, in the language just chosen.
        AfficherCacherSingularites();
        // Every text taken from the catalogue in the language before: the unit's and the coil
        // section's price lines, the options chosen (their quantities kept).
        Prix();
        PrixBA();
        kv::keepOptionsChosen(m_dm, m_cat.S, kv::catalogueCoilOptionsProfile(m_cat), this);
    });
    // New closes the form for a new selection; company, about, units, currency, mark-up.
    connectCatalogueMenus(
        this, {Menu1, Menu2, Menu3, Menu4, Menu5, Menu6, Menu7}, [this](SettingsForm f) { settings(f); },
        [this] { Menu2Click(); }, [this] { Menu6Click(); });

    wwRadioGroupRL = group(page, "wwRadioGroupRL", "Orientation", {"Right", "Left"}, QRect(20, 40, 150, 60));
    // (10 pixels wider than the column: the rotor modulation item needs them in every language)
    wwRadioGroup1 = group(page, "wwRadioGroup1", "Antigel", {"Aucun", "Modulation vitesse de roue"}, QRect(20, 105, 160, 60));
    wwRadioGroupROTOR = group(page, "wwRadioGroupROTOR", "Echangeur", {"PREMIUM", "STANDARD"}, QRect(20, 170, 150, 60));
    wwRadioGroupFAN = group(page, "wwRadioGroupFAN", "Ventilateurs", {"ZA", "KVG"}, QRect(20, 235, 150, 60));
    wwRadioGroup8 = group(page, "wwRadioGroup8", "Post-chauffage",
                          {"Aucun", "Eau chaude", "Electrique (400V)", "Electrique (230V)"}, QRect(20, 300, 150, 95));
    wwCheckBoxPrefiltre = box(page, "wwCheckBoxPrefiltre", "Pré-filtre", QRect(20, 400, 150, 20));
    PanelKitMontage = new QWidget(page);
    PanelKitMontage->setObjectName(QStringLiteral("PanelKitMontage"));
    PanelKitMontage->setGeometry(20, 425, 150, 24);
    wwCheckBoxKitMontage = box(PanelKitMontage, "wwCheckBoxKitMontage", "Démontage/Montage", QRect(0, 2, 150, 20));
    wwCheckBox1 = new ui::KvCheckBox(QStringLiteral("wwCheckBox1"), QStringLiteral("Echangeur externe"), page);
    wwCheckBox1->setGeometry(20, 455, 150, 20);
    wwRadioGroupDUCT = group(page, "wwRadioGroupDUCT", "Duct connection", {"Standard", "Slip Clamps", "Metu frame"},
                             QRect(180, 40, 150, 75));
    wwRadioGroupSMO = group(page, "wwRadioGroupSMO", "Servo-motor", {"None", "SMO1", "SMO2"}, QRect(180, 120, 150, 75));
    wwRadioGroupT2TB2 = group(page, "wwRadioGroupT2TB2", "Thermal insulation class", {"T3/TB2", "T2/TB2"},
                              QRect(180, 200, 150, 60));
    wwRadioGroupKitCA = group(page, "wwRadioGroupKitCA", "Contrôle ventilateur",
                              {QStringLiteral("Couple constant"), QString::fromUtf8("Débit constant (Kit CA)")},
                              QRect(1068, 20, 200, 60));
    // Position g in these tables is the group index passed to connectionClick: 0 to 3 stand for
    // wwRadioGroup3 to wwRadioGroup6, saved in MemoConfig slots 3 to 6. The captions are
    // placeholders until Langue sets the titles by corner.
    const char* names[4] = {"wwRadioGroup3", "wwRadioGroup4", "wwRadioGroup5", "wwRadioGroup6"};
    const char* captions[4] = {"PAV", " AAF", "PAF", "AAV"};
    // The right groups end clear of the button column (at 820).
    const QRect rects[4] = {QRect(180, 420, 150, 100), QRect(180, 300, 150, 100), QRect(686, 300, 128, 100),
                            QRect(686, 420, 128, 100)};
    for (int g = 0; g < 4; ++g)
        wwRadioGroupConn[size_t(g)] = group(page, names[g], captions[g], {"SC", "MS/SC", "CT/SC", "CT/MS/SC", "ER"}, rects[g]);

    // Drawing area: the connection strip on top (both pictures of a side over each other),
    // the unit drawing below.
    PanelDessin = new QWidget(page);
    PanelDessin->setObjectName(QStringLiteral("PanelDessin"));
    // Design geometry. openKmVardConfiguration replaces it, and that of the panels and pictures
    // inside, by the values for the size before the form is run.
    PanelDessin->setGeometry(341, 135, 336, 353);
    PanelOptions = new QWidget(PanelDessin);
    PanelOptions->setObjectName(QStringLiteral("PanelOptions"));
    PanelOptions->setGeometry(0, 0, 336, 60);
    PanelOptionsL = new QWidget(PanelOptions);
    PanelOptionsL->setObjectName(QStringLiteral("PanelOptionsL"));
    PanelOptionsL->setGeometry(0, 0, 168, 60);
    PanelOptionsR = new QWidget(PanelOptions);
    PanelOptionsR->setObjectName(QStringLiteral("PanelOptionsR"));
    PanelOptionsR->setGeometry(168, 0, 168, 60);
    PanelHR = new QWidget(PanelDessin);
    PanelHR->setObjectName(QStringLiteral("PanelHR"));
    PanelHR->setGeometry(0, 60, 336, 293);
    // A picture takes the size its parent has at this moment, so the parent's geometry must be set
    // first. It does not follow later changes of the parent, and openKmVardConfiguration therefore
    // resizes the pictures too.
    auto picture = [](const char* n, QWidget* parent) {
        auto* i = new ui::Image(QString::fromLatin1(n), parent);
        i->setGeometry(0, 0, parent->width(), parent->height());
        i->setScaledContents(true);
        return i;
    };
    // Qt stacks a later sibling above an earlier one, so Image1 lies over Image2 and Image5 over
    // Image4. Changing the order of creation changes which picture is on top.
    Image[2] = picture("Image2", PanelOptionsL);
    Image[1] = picture("Image1", PanelOptionsL);
    Image[4] = picture("Image4", PanelOptionsR);
    Image[5] = picture("Image5", PanelOptionsR);
    Image[3] = picture("Image3", PanelHR);
    // The hidden edits carry the highlighted zone of each picture. textChanged fires only when the
    // text differs, so pointer moves within one zone cause no further redraw.
    for (int i = 1; i <= 5; ++i) {
        QLineEdit* e = new QLineEdit(QStringLiteral("0"), page);
        e->setObjectName(QStringLiteral("EditZoneImage%1").arg(i));
        e->hide();
        EditZoneImage[size_t(i)] = e;
        // A changed zone redraws its picture with the edit as sender (records and options kept).
        static const int kGroupOf[6] = {-1, kGroup3, kGroup4, -1, kGroup5, kGroup6};
        connect(e, &QLineEdit::textChanged, this, [this, i, e] {
            // Text that is not a number counts as zone 0.
            m_zone[size_t(i)] = strToIntDef(e->text(), 0);
            // Picture 3 is the unit drawing and belongs to no connection group. Its entry in
            // kGroupOf is -1, which connectionClick would use as an array index, so it takes the
            // other route.
            if (i == 3) wwRadioGroupCombiClick(e);
            else connectionClick(kGroupOf[i], e);
        });
    }
    // The four connection pictures react to moves and clicks; a click opens the top view. Picture
    // 3 has a move handler of its own and no click.
    for (int i : {1, 2, 4, 5}) {
        Image[size_t(i)]->OnMouseMove = [this, i](int x, int y) { ImageMouseMove(i, x, y); };
        Image[size_t(i)]->OnClick = [this, i] { ImageClick(i); };
        // Without mouse tracking Qt reports moves only while a button is held, and neither the
        // zones nor the hints would follow the pointer.
        Image[size_t(i)]->setMouseTracking(true);
    }
    Image[3]->OnMouseMove = [this](int x, int y) { Image3MouseMove(x, y); };
    Image[3]->setMouseTracking(true);
    new PageMoves(page, [this] { Panel1MouseMove(); });
    TimerHint = new QTimer(this);
    TimerHint->setObjectName(QStringLiteral("TimerHint"));
    // The move handlers stop the timer on entry and start it again at their end, so a hint appears
    // 100 ms after the pointer comes to rest. The timer repeats, which keeps the hint up until
    // Panel1MouseMove or the next move stops it.
    TimerHint->setInterval(100);
    connect(TimerHint, &QTimer::timeout, this, [] {
        // The hint of the control under the pointer, at the pointer.
        if (QWidget* w = QApplication::widgetAt(QCursor::pos()))
            if (!w->toolTip().isEmpty()) QToolTip::showText(QCursor::pos(), w->toolTip(), w);
    });
    // Stays hidden and holds the file name of the drawing loaded last, as loadDrawing sets it.
    Label2 = new QLabel(page);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();
    LabelGroupW = label(QStringLiteral("LabelGroupW"), QString(), 341, 490, 336, 14, page);
    LabelGroupW->setAlignment(Qt::AlignHCenter);
    // Beside the drawing, above the supply-air-outlet group (at 330 it stood over its items).
    LabelGroupH = label(QStringLiteral("LabelGroupH"), QString(), 682, 284, 90, 14, page);
    LabelOptionsH = label(QStringLiteral("LabelOptionsH"), QString(), 682, 182, 110, 14, page);
    StringGridDetail = new ui::StringGrid(QStringLiteral("StringGridDetail"), 6, kUnitGridRows, page);
    // The price lines name a connection of each side and its air path: the grid takes the
    // width under the groups and the buttons, its descriptions whole.
    StringGridDetail->setGeometry(20, 525, 980, 212);
    kv::stylePriceGrid(*StringGridDetail);
    BitBtnWithColor3 = button(QStringLiteral("BitBtnWithColor3"), QStringLiteral("Retour"), 820, 135, 190, 65, page);
    BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("Options"), 820, 210, 190, 65, page);
    BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("Offre"), 820, 285, 190, 65, page);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    connect(BitBtnWithColor3, &QPushButton::clicked, this, [this] { BitBtnWithColor3Click(); });

    // The design state of the groups (before any handler is bound).
    for (auto [g, i] : {std::pair{wwRadioGroupRL, 0}, {wwRadioGroup1, 1}, {wwRadioGroupROTOR, 0}, {wwRadioGroupFAN, 0},
                        {wwRadioGroup8, 0}, {wwRadioGroupDUCT, 1}, {wwRadioGroupSMO, 1}, {wwRadioGroupT2TB2, 0},
                        {wwRadioGroupKitCA, 0}})
        g->setItemIndex(i);
    for (ui::KvRadioGroup* g : wwRadioGroupConn) g->setItemIndex(0);
    // The sender passed on decides what is reset. connectionClick clears the path records only for
    // its own group, and wwRadioGroupCombiClick reacts specially to wwRadioGroup8 and wwCheckBox1.
    // A handler that passed another object would skip those steps.
    wwRadioGroupRL->OnClick = [this](QObject*) { wwRadioGroupRLClick(); };
    wwRadioGroup1->OnClick = [this](QObject*) { wwRadioGroupCombiClick(wwRadioGroup1); };
    wwRadioGroup8->OnClick = [this](QObject*) { wwRadioGroupCombiClick(wwRadioGroup8); };
    // The wheel and the fans limit each other: a change of wheel checks the fans again, and a
    // change of fans checks the wheel.
    wwRadioGroupROTOR->OnChange = [this](QObject*) { CheckFANdispo(); };
    wwRadioGroupROTOR->OnClick = [this](QObject*) { wwRadioGroupROTORClick(); };
    wwRadioGroupFAN->OnChange = [this](QObject*) { CheckRECdispo(); };
    wwRadioGroupFAN->OnClick = [this](QObject*) { wwRadioGroupFANClick(); };
    wwRadioGroupDUCT->OnChange = [this](QObject*) { wwRadioGroupDUCTChange(); };
    // The servo-motor shares the handler of the duct connection, so a change redoes availability,
    // connection drawings, prices and hints alike.
    wwRadioGroupSMO->OnChange = [this](QObject*) { wwRadioGroupDUCTChange(); };
    // Insulation class and fan control are only priced again from here; no drawing is reloaded for
    // them.
    wwRadioGroupT2TB2->OnClick = [this](QObject*) { Prix(); };
    wwRadioGroupKitCA->OnClick = [this](QObject*) { Prix(); };
    for (int g = 0; g < 4; ++g) {
        ui::KvRadioGroup* gr = wwRadioGroupConn[size_t(g)];
        gr->OnClick = [this, g, gr](QObject*) { connectionClick(g, gr); };
    }
    // toggled is also emitted when code calls setChecked with a different state, so the restore in
    // FormActivate runs these handlers as a click would.
    connect(wwCheckBoxPrefiltre, &QCheckBox::toggled, this, [this] { wwRadioGroupCombiClick(wwCheckBoxPrefiltre); });
    connect(wwCheckBoxKitMontage, &QCheckBox::toggled, this, [this] { Prix(); });
    connect(wwCheckBox1, &QCheckBox::toggled, this, [this] { wwRadioGroupCombiClick(wwCheckBox1); });
    wwCheckBox1->OnMouseDown = [this](Qt::MouseButton b) { wwCheckBox1MouseDown(b); };

    // The coil page: applications (four columns), sides, valve kit, the section drawing with the
    // mounting strip on top and the sides against the coil, the coil price grid.
    PanelHRdBA = new CatalogueCoilPanel(m_cat, this);
    PanelHRdBA->setObjectName(QStringLiteral("PanelHRdBA"));
    PanelHRdBA->PanelDessinLPBA->setObjectName(QStringLiteral("PanelDessinHRdBA"));
    // The coil page gets the main form's post-heating group itself, not a copy of its choice.
    PanelHRdBA->postHeating = wwRadioGroup8;
    PanelHRdBA->drawingArea = &coilDrawingArea;
    BitBtnBA = PanelHRdBA->BitBtnWithColor4;
    BitBtnBA->setObjectName(QStringLiteral("BitBtnBA"));
    BitBtnBA->setGeometry(820, 640, 150, 35);
    ui::KvRadioGroup* bac = PanelHRdBA->wwRadioGroupBAC;
    QStringList apps;
    // The item texts are read out and set again unchanged, because setItems is what carries the
    // column count of 4.
    for (int i = 0; i < bac->count(); ++i) apps << bac->itemText(i);
    bac->setItems(apps, 4);
    bac->setGeometry(45, 20, 925, 80);
    PanelHRdBA->wwRadioGroupBAV3V->setGeometry(45, 110, 200, 95);
    PanelHRdBA->wwRadioGroupBAL->setGeometry(45, 260, 150, 130);
    PanelHRdBA->wwRadioGroupBAR->setGeometry(820, 260, 150, 130);
    PanelHRdBA->wwCheckBoxBAPompe->hide();
    PanelHRdBA->StringGridBA->setGeometry(45, 500, 764, 122); // from under the left side's group
    CoilPageRules& rules = PanelHRdBA->rules;
    rules.applicationOffsets = {0, 1, 2, 3, 4, 2, 3};
    rules.leftOffset = 50;
    rules.rightOffset = 60;
    rules.pumpOffset = -1;
    rules.sideColumn = 100;
    rules.stripOnTop = true;
    rules.stripHeight = 12;
    // Evaluated at each call, so the coil page is priced from the rows, choices and captions of
    // that moment, including the language in force.
    rules.prices = [this] { return kmvardPrixBA(prixRows(), choices(), priceInputs()); };
    rules.sideHint = [this](int item) { return coilSideHint(item, wwRadioGroupDUCT->itemIndex(), textOf()); };
    rules.back = [this](int application) { coilBackRule(application); };
    // Comes last because it stacks Panel1 and PanelHRdBA and sets the kit panel, all of which must
    // exist by then.
    FormCreate();
}

// Puts the main page in front of the coil page, sizes the accessory lists for this program and
// size, and applies the preset for the mounting kit.
void TFrm_Main::FormCreate() {
    Panel1->raise();
    PanelHRdBA->lower();
    ui::outOfSightBeyond(Panel1, 1018);
    // The accessory lists: one entry per option row of this program and size.
    auto& t = *m_dm.TblListeOPTIONS1;
    const QString old = t.filter();
    // The table belongs to the shared data module. It is narrowed just for the count, and its
    // former filter text is put back afterwards so that other users do not inherit this one.
    setCatalogueOptionFilter(t, m_cat.profile(), m_dm.S.ModeleHR);
    t.open();
    // Counted while the table is open. The number becomes the length of every accessory list, so
    // with no matching option rows the lists become empty.
    const int n = t.recordCount();
    t.close();
    t.setFilter(old);
    t.setFilterParams({});
    for (auto& l : m_dm.S.MyAccessories) l.resize(n);
    m_dm.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    // A missing or unreadable preset shows the kit panel.
    const bool kit = cataloguePresetBool(m_dm, m_cat.profile(), QStringLiteral("PanelKitMontage.Visible"), true);
    PanelKitMontage->setVisible(kit);
    // choices() reads the check box whether or not its panel is visible. A kit left ticked in a
    // hidden panel would still be passed to the pricing.
    if (!kit) wwCheckBoxKitMontage->setChecked(false);
}

// Restores the saved selection, or sets up a fresh one. Captions and availability come first
// because the restore asks whether an item is enabled; drawings and prices come last, once all the
// groups stand.
void TFrm_Main::FormActivate() {
    m_zone.fill(0);
    for (int i = 1; i <= 5; ++i) {
        // Signals are blocked so that resetting the edits does not load drawings for groups not
        // yet restored. The blocked handler would also have set m_zone, which is why it is filled
        // by hand above.
        const QSignalBlocker quiet(EditZoneImage[size_t(i)]);
        EditZoneImage[size_t(i)]->setText(QStringLiteral("0"));
    }
    Langue();
    kv::showCatalogueLanguage(m_dm, wwDBLookupCombo1);
    AfficherCacherSingularites();
    CheckRECFANdispo();
    // Fallback for the four connection groups when the saved item is not offered for this size.
    const int d = defaultConnection(m_dm.S.ModeleHR);
    // Missing or unreadable presets: frost protection 1, duct connection 1.
    const int frost = cataloguePresetInt(m_dm, m_cat.profile(), QStringLiteral("wwRadioGroup1.ItemIndex"), 1);
    const int duct = cataloguePresetInt(m_dm, m_cat.profile(), QStringLiteral("wwRadioGroupDUCT.ItemIndex"), 1);
    auto& c = m_cat.S.MemoConfig;
    // Without GardeChoix the form starts afresh: all slots 0 except servo-motor 1 and the two
    // presets. With it, the choices written by FormClose are used as they are.
    if (!m_dm.S.GardeChoix) {
        c.fill(0);
        c[29] = 1;
        // The slots are one byte wide, so the preset is limited first: -1 becomes 0 and 300
        // becomes 255, where a plain cast would give 255 and 44.
        c[1] = quint8(std::clamp(frost, 0, 255));
        c[17] = quint8(std::clamp(duct, 0, 255));
    }
    // A saved item is taken only if it is enabled now; the fallback is set without such a test.
    // After a fresh start a connection group thus gets item 0 where the size offers it, and the
    // size's default d otherwise.
    auto restore = [](ui::KvRadioGroup* g, int saved, int fallback) {
        g->setItemIndex(g->isItemEnabled(saved) ? saved : fallback);
    };
    restore(wwRadioGroupRL, c[18], 0);
    restore(wwRadioGroup1, c[1], frost);
    for (int g = 0; g < 4; ++g) restore(wwRadioGroupConn[size_t(g)], c[size_t(3 + g)], d);
    // Restored before the coil section check box, since coilSwitch reads the post-heating choice
    // to decide which applications to offer.
    restore(wwRadioGroup8, c[8], 0);
    restore(wwRadioGroupKitCA, c[9], 0);
    // isVisible is true only when the window around the panel is shown as well, so this restore
    // depends on the form being on screen already.
    if (wwCheckBoxKitMontage->isEnabled() && PanelKitMontage->isVisible()) wwCheckBoxKitMontage->setChecked(c[10] == 1);
    // Ticking a clear box emits toggled, which runs coilSwitch and puts the application and both
    // sides to their opening values. The saved coil choices must therefore be restored after this
    // line, or they would be overwritten.
    if (wwCheckBox1->isEnabled()) wwCheckBox1->setChecked(c[11] == 1);
    restore(PanelHRdBA->wwRadioGroupBAC, c[12], 0);
    restore(PanelHRdBA->wwRadioGroupBAL, c[13], 0);
    restore(PanelHRdBA->wwRadioGroupBAR, c[14], 0);
    restore(PanelHRdBA->wwRadioGroupBAV3V, c[15], 0);
    restore(PanelHRdBA->wwRadioGroupBAVEX, c[16], 0);
    restore(wwRadioGroupDUCT, c[17], duct);
    // A coil page restored with a choice the size does not offer (left on another size): that
    // choice becomes the size's own, as the page opens it.
    settleCoilPage();
    // Item 1 is switched off before the choice is made, so a saved 1 becomes 0 as long as item 0
    // is enabled. Index 1 is left as the last resort when item 0 is disabled too.
    wwRadioGroupROTOR->setItemEnabled(1, false);
    wwRadioGroupROTOR->setItemIndex(wwRadioGroupROTOR->isItemEnabled(c[22]) ? c[22]
                                    : wwRadioGroupROTOR->isItemEnabled(0)   ? 0
                                                                            : 1);
    // The availability checks are handed this group and can run from its change and from that of
    // the fans. Item 1 is therefore switched off again after such steps.
    wwRadioGroupROTOR->setItemEnabled(1, false);
    wwRadioGroupFAN->setItemIndex(wwRadioGroupFAN->isItemEnabled(c[23]) ? c[23] : wwRadioGroupFAN->isItemEnabled(0) ? 0 : 1);
    if (wwCheckBoxPrefiltre->isEnabled()) wwCheckBoxPrefiltre->setChecked(c[24] == 1);
    // Item 0 of the servo-motor is not offered on this form, which is why the fresh start puts 1
    // in slot 29 and the fallback below is 1.
    wwRadioGroupSMO->setItemEnabled(0, false);
    restore(wwRadioGroupSMO, c[29], 1);
    wwRadioGroupROTOR->setItemEnabled(1, false);
    wwRadioGroupROTORClick();
    // The form itself is the sender here and in the loop below. Drawings, prices and dimensions
    // are brought up to date, but path records, post-heater result and coil page are not reset as
    // they would be by a click.
    wwRadioGroupCombiClick(this);
    for (int g = 0; g < 4; ++g) connectionClick(g, this);
    wwRadioGroupFANClick();
}

// Writes the choices into the slots that FormActivate reads. A slot changed here must be changed
// there too.
void TFrm_Main::FormClose() {
    // A form can receive more than one close event; the work is done for the first alone.
    if (m_closed) return;
    m_closed = true;
    // The coil results are dropped with the form, and clearing OptionsRemplies makes the next
    // quotation open the options form first.
    InitNV();
    m_cat.S.OptionsRemplies = false;
    auto& c = m_cat.S.MemoConfig;
    // A group without a choice has index -1, which a cast to quint8 would turn into 255. It is
    // saved as 0 instead.
    auto keep = [](int i) { return quint8(std::max(0, i)); };
    c[1] = keep(wwRadioGroup1->itemIndex());
    for (int g = 0; g < 4; ++g) c[size_t(3 + g)] = keep(wwRadioGroupConn[size_t(g)]->itemIndex());
    c[8] = keep(wwRadioGroup8->itemIndex());
    c[9] = keep(wwRadioGroupKitCA->itemIndex());
    c[10] = wwCheckBoxKitMontage->isChecked() ? 1 : 0;
    c[11] = wwCheckBox1->isChecked() ? 1 : 0;
    c[12] = keep(PanelHRdBA->wwRadioGroupBAC->itemIndex());
    c[13] = keep(PanelHRdBA->wwRadioGroupBAL->itemIndex());
    c[14] = keep(PanelHRdBA->wwRadioGroupBAR->itemIndex());
    c[15] = keep(PanelHRdBA->wwRadioGroupBAV3V->itemIndex());
    c[16] = keep(PanelHRdBA->wwRadioGroupBAVEX->itemIndex());
    c[17] = keep(wwRadioGroupDUCT->itemIndex());
    c[18] = keep(wwRadioGroupRL->itemIndex());
    c[22] = keep(wwRadioGroupROTOR->itemIndex());
    c[23] = keep(wwRadioGroupFAN->itemIndex());
    c[24] = wwCheckBoxPrefiltre->isChecked() ? 1 : 0;
    c[29] = keep(wwRadioGroupSMO->itemIndex());
}

// Reached by the window's close box and by the close() in BitBtnWithColor3Click alike, so the
// choices are saved on both ways out.
void TFrm_Main::closeEvent(QCloseEvent* e) {
    // While the coil page is in front the form offers no way out but the page's OK button.
    if (PanelHRdBA->inFront()) {
        e->ignore();
        return;
    }
    FormClose();
    ProgramForm::closeEvent(e);
}

// Sets the captions again in the current language and can be called repeatedly. Where the present
// text is passed as second argument to tr_, it serves as the fallback, so a missing translation
// keeps the old caption.
void TFrm_Main::Langue() {
    // The language is read from the settings and set first, because every tr_ below depends on it.
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    setWindowTitle(tr_(m_cat.profile().titleKey, QString()) + QStringLiteral(" Catalog"));
    auto cap = [this](QToolButton* b, const char* k) { b->setText(tr_(QString::fromLatin1(k), b->text())); };
    cap(Menu1, "txt0468");
    cap(Menu2, "txt0006");
    cap(Menu3, "txt0004");
    cap(Menu4, "txt0005");
    cap(Menu5, "txt0719");
    cap(Menu6, "txt0789");
    cap(Menu7, "txt0897");
    // The groups' places: wwRadioGroup3 bottom left, 4 top left, 5 top right, 6 bottom right.
    const std::array<QString, 4> streams = streamCornerKeys(wwRadioGroupRL->itemIndex() == 1 ? 1 : 0);
    // The keys arrive in the order top left, top right, bottom left, bottom right and are
    // reordered to the group index. wwRadioGroup3, index 0, sits bottom left and so takes
    // streams[2].
    const QString conn[4] = {streams[2], streams[0], streams[1], streams[3]};
    for (int g = 0; g < 4; ++g)
        wwRadioGroupConn[size_t(g)]->setTitle(u' ' + tr_(conn[g], QString()) + u' ');
    caption(BitBtnWithColor1, QStringLiteral("txt0028"));
    caption(BitBtnWithColor2, QStringLiteral("txt0467"));
    caption(BitBtnWithColor3, QStringLiteral("txt0530"));
    auto grp = [this](ui::KvRadioGroup* g, const char* k, std::initializer_list<const char*> items) {
        // Titles carry a blank on each side. The old title is trimmed before it serves as
        // fallback, otherwise every call would add another pair of blanks.
        g->setTitle(u' ' + tr_(QString::fromLatin1(k), g->title().trimmed()) + u' ');
        int i = 0;
        for (const char* it : items) {
            g->setItemText(i, tr_(QString::fromLatin1(it), g->itemText(i)));
            ++i;
        }
    };
    grp(wwRadioGroup8, "txt0533", {"txt0519", "txt0619"});
    // Items 2 and 3 use the same text and differ only by the voltage added, so they cannot go
    // through the list above.
    wwRadioGroup8->setItemText(2, tr_(QStringLiteral("txt0620"), QString()) + QStringLiteral(" - 3x400V"));
    wwRadioGroup8->setItemText(3, tr_(QStringLiteral("txt0620"), QString()) + QStringLiteral(" - 3x230V"));
    grp(wwRadioGroup1, "txt0794", {"txt0810", "txt0793"});
    grp(wwRadioGroupKitCA, "txt0709", {"txt0711", "txt0710"});
    grp(wwRadioGroupRL, "txt0799", {"txt0800", "txt0801"});
    MAJMenu();
    ShowHintSurRadioGroup();
    grp(wwRadioGroupT2TB2, "txt0875", {"txt0876", "txt0877"});
    // Only item 0 is translated; SMO1 and SMO2 keep the names given in the constructor.
    grp(wwRadioGroupSMO, "txt0917", {"txt0519"});
    wwCheckBox1->setText(tr_(QStringLiteral("txt0667"), wwCheckBox1->text()));
    PanelHRdBA->Langue();
    PanelHRdBA->wwRadioGroupBAV3V->setTitle(tr_(QStringLiteral("txt0723"), PanelHRdBA->wwRadioGroupBAV3V->title()));
    // Set after PanelHRdBA->Langue so that the blank titles have the last word.
    for (ui::KvRadioGroup* g : {PanelHRdBA->wwRadioGroupBAL, PanelHRdBA->wwRadioGroupBAR}) g->setTitle(QStringLiteral(" "));
    wwCheckBoxKitMontage->setText(tr_(QStringLiteral("txt0788"), wwCheckBoxKitMontage->text()));
    grp(wwRadioGroupDUCT, "txt0830", {"txt0831", "txt0791", "txt0832"});
    wwCheckBoxPrefiltre->setText(tr_(QStringLiteral("txt0840"), wwCheckBoxPrefiltre->text()));
    grp(wwRadioGroupROTOR, "txt0841", {"txt0842", "txt0843"});
    grp(wwRadioGroupFAN, "txt0844", {"txt0845", "txt0846"});
}

// Menu7 is hidden and therefore left out of the list.
void TFrm_Main::MAJMenu() { kv::MAJMenu(Label1, {Menu1, Menu2, Menu3, Menu4, Menu5, Menu6}); }

// Writes the connection items and enables those that the size and the duct connection allow, on
// the main page and for both coil sides. It does not choose another item when the current one
// becomes disabled; the callers see to that.
void TFrm_Main::AfficherCacherSingularites() {
    const int duct = wwRadioGroupDUCT->itemIndex();
    const auto items = connectionItems(duct, tr_(QStringLiteral("txt0519"), QString()));
    const Availability a = availability(m_dm.S.ModeleHR, duct);
    for (ui::KvRadioGroup* g : wwRadioGroupConn)
        for (int i = 0; i < 5; ++i) {
            g->setItemText(i, items[size_t(i)]);
            g->setItemEnabled(i, a.connection[size_t(i)]);
        }
    for (ui::KvRadioGroup* g : {PanelHRdBA->wwRadioGroupBAL, PanelHRdBA->wwRadioGroupBAR})
        for (int i = 0; i < 5; ++i) g->setItemEnabled(i, a.coilSide[size_t(i)]);
}

// Changing the orientation swaps the corners: the titles are set anew and the connection choices
// move with their air streams.
void TFrm_Main::wwRadioGroupRLClick() {
    // All four choices are read before any is written, since a group's new choice can come from
    // another group.
    std::array<int, 4> before{};
    for (int g = 0; g < 4; ++g) before[size_t(g)] = wwRadioGroupConn[size_t(g)]->itemIndex();
    Langue();
    AfficherCacherSingularites();
    const std::array<int, 4> after = mirroredConnections(before);
    for (int g = 0; g < 4; ++g) wwRadioGroupConn[size_t(g)]->setItemIndex(after[size_t(g)]);
    wwRadioGroupCombiClick(wwRadioGroupRL);
}

void TFrm_Main::wwRadioGroupDUCTChange() {
    AfficherCacherSingularites();
    // A coil section side the new duct connection no longer offers becomes the size's own (as
    // the coil page opens it), drawn and priced again: no disabled side stays chosen.
    if (PanelHRdBA->wwRadioGroupBAL->isItemEnabled(PanelHRdBA->wwRadioGroupBAL->itemIndex()) == false) {
        // The new side is set first, then the page's click handler is run explicitly to draw and
        // price it.
        PanelHRdBA->wwRadioGroupBAL->setItemIndex(coilSideOfSize());
        PanelHRdBA->wwRadioGroupBALClick();
    }
    if (PanelHRdBA->wwRadioGroupBAR->isItemEnabled(PanelHRdBA->wwRadioGroupBAR->itemIndex()) == false) {
        PanelHRdBA->wwRadioGroupBAR->setItemIndex(coilSideOfSize());
        PanelHRdBA->wwRadioGroupBARClick();
    }
    // The sender is the duct group, not a connection group, so the four drawings and the prices
    // are redone without clearing the path records.
    for (int g = 0; g < 4; ++g) connectionClick(g, wwRadioGroupDUCT);
    ShowHintSurRadioGroup();
}

// Copies the state of the widgets at this moment. Drawing numbers, prices, bar code, air paths and
// top view are worked out from such a copy, so a new choice must be added here before they can
// take account of it.
KmVardChoices TFrm_Main::choices() const {
    KmVardChoices c;
    c.hand = wwRadioGroupRL->itemIndex();
    c.antifreeze = wwRadioGroup1->itemIndex();
    c.rotor = wwRadioGroupROTOR->itemIndex();
    c.fan = wwRadioGroupFAN->itemIndex();
    c.postHeating = wwRadioGroup8->itemIndex();
    c.prefilter = wwCheckBoxPrefiltre->isChecked();
    c.kitMontage = wwCheckBoxKitMontage->isChecked();
    c.coilSection = wwCheckBox1->isChecked();
    c.duct = wwRadioGroupDUCT->itemIndex();
    c.smo = wwRadioGroupSMO->itemIndex();
    c.insulation = wwRadioGroupT2TB2->itemIndex();
    c.kitCA = wwRadioGroupKitCA->itemIndex();
    for (int g = 0; g < 4; ++g) c.connection[size_t(g)] = wwRadioGroupConn[size_t(g)]->itemIndex();
    c.coilApplication = PanelHRdBA->wwRadioGroupBAC->itemIndex();
    c.bal = PanelHRdBA->wwRadioGroupBAL->itemIndex();
    c.bar = PanelHRdBA->wwRadioGroupBAR->itemIndex();
    c.coilMounting = PanelHRdBA->wwRadioGroupBAVEX->itemIndex();
    c.valveKit = PanelHRdBA->wwRadioGroupBAV3V->itemIndex();
    return c;
}

// Shows a drawing in one picture, in the variant for that picture's current zone. On any failure
// it returns early with pixmap, property, m_shown and Label2 untouched, so these keep describing
// what is really displayed.
void TFrm_Main::loadDrawing(int image, int nodessin) {
    ui::Image* img = Image[size_t(image)];
    const auto d = catalogueDrawing(m_dm, nodessin, m_zone[size_t(image)]);
    if (!d) return; // a drawing without a row leaves the picture as it was
    const QString file = catalogueDrawingFile(m_dm, d->dessin);
    if (file.isEmpty()) return;
    // One render per file and size: the same file is shown at several sizes; and per language,
    // its words being drawn in the language of the moment.
    const QString renderKey = kv::pictureKey(file, m_dm.S.LangueID) + QStringLiteral("|%1x%2").arg(img->width()).arg(img->height());
    auto cached = m_pictures.find(renderKey);
    if (cached == m_pictures.end()) {
        try {
            // Only a successful render enters the cache. A file that failed is tried again the
            // next time it is asked for.
            cached = m_pictures.emplace(renderKey, ui::loadPicture(file, img->size())).first;
            // Counts files actually rendered, while redraws below counts every drawing put on
            // screen, cached ones included.
            ++pictureLoads;
        } catch (const std::exception&) {
            return; // a picture that cannot be read leaves the previous one
        }
    }
    img->setPixmap(cached->second);
    // Remembered so that the language handler can load the same drawing again with its words
    // translated.
    img->setProperty("nodessin", nodessin);
    ++redraws;
    m_shown[size_t(image)] = d->dessin;
    Label2->setText(d->dessin + QStringLiteral(".wmf"));
}

// Redraws one connection and then the unit. When the group itself is the sender, the choice has
// changed and the records of the last air path computation no longer fit, so they are cleared.
void TFrm_Main::connectionClick(int group, QObject* sender) {
    if (sender == wwRadioGroupConn[size_t(group)]) InitAll();
    // Maps the group index to its picture, leaving out 3, the unit drawing: group 2, which is
    // wwRadioGroup5, is shown in Image[4].
    static const int kImage[4] = {1, 2, 4, 5};
    const int n = connectionNumber(choices(), group, sizeBase(m_dm.S.ModeleHR));
    // Stored before wwRadioGroupCombiClick runs, because the connection heights shown on screen
    // are looked up by this number.
    m_connectionNumber[size_t(group)] = n;
    loadDrawing(kImage[group], n);
    wwRadioGroupCombiClick(sender);
}

// Common end of the handlers. The unit number must be worked out first, as both the drawing and
// the dimension labels use it.
void TFrm_Main::wwRadioGroupCombiClick(QObject* sender) {
    m_unitNumber = unitNumber(choices(), sizeBase(m_dm.S.ModeleHR));
    loadDrawing(3, m_unitNumber);
    Prix();
    // The options chosen stay chosen (their quantities are the user's work); a new selection
    // (the form closed) fills them anew.
    if (sender == wwRadioGroup8) {
        // The stored result belongs to the post-heater chosen before, and its air pressure drop
        // would enter the next path computation. It is cleared together with the path records.
        m_cat.S.Mybatterie[iBatteriePostChauffe] = Mybatterie{};
        InitAll();
    }
    ShowGroupDimensionOnScreen();
    // Comes last, as it can bring the coil page to the front; the main page behind it is then
    // already up to date.
    if (sender == wwCheckBox1) coilSwitch();
}

// Height of a drawing, or 0.0 for an unknown number. The sizes are read at the first call and kept
// for the life of the form, so they hold for the size it was opened with. The value passes through
// float and so has single precision.
double TFrm_Main::haut(int nodessin) {
    if (!m_sizes) m_sizes = readDrawingSizes(m_dm, m_dm.S.ModeleHR);
    const auto it = m_sizes->find(nodessin);
    return it == m_sizes->end() ? 0.0 : double(float(it->second.second));
}

void TFrm_Main::ShowGroupDimensionOnScreen() {
    // Called just to fill m_sizes, which the next line dereferences; the result for -1 is not
    // used.
    haut(-1);
    const auto it = m_sizes->find(m_unitNumber);
    const double length = it == m_sizes->end() ? 0.0 : double(float(it->second.first));
    LabelGroupW->setText(millimetres(length));
    LabelGroupH->setText(millimetres(haut(m_unitNumber)));
    const SizeRow* size = sizeOf(m_dm.S.ModeleHR);
    // False as well when the size is not in the table, so the label then takes the upper place at
    // 182.
    const bool small = size && size->smallConnections;
    LabelOptionsH->move(LabelOptionsH->x(), small ? 197 : 182);
    const auto& n = m_connectionNumber;
    LabelOptionsH->setText(optionHeightsCaption(small, haut(n[kGroup3]), haut(n[kGroup4]), haut(n[kGroup5]),
                                                haut(n[kGroup6]), 45));
}

// The hints of the connections depend on the duct choice and on the language, so both a duct
// change and Langue call this.
void TFrm_Main::ShowHintSurRadioGroup() {
    const int duct = wwRadioGroupDUCT->itemIndex();
    for (ui::KvRadioGroup* g : wwRadioGroupConn)
        for (int i = 0; i < g->count(); ++i) g->button(i)->setToolTip(connectionHint(i, duct, textOf()));
    for (int i = 0; i < wwRadioGroupSMO->count(); ++i) wwRadioGroupSMO->button(i)->setToolTip(servoHint(i, textOf()));
}

// ---------------------------------------------------------------------------
// External coil

void TFrm_Main::coilApplicationsByPostHeating() {
    ui::KvRadioGroup* bac = PanelHRdBA->wwRadioGroupBAC;
    // Without post-heating, applications 1 to 6 are offered and a chosen 0 moves to 1. With it
    // only 2 and 4 remain: a chosen 5 becomes 2, while 4 stays. Whether item 0 is enabled is left
    // to the callers.
    if (wwRadioGroup8->itemIndex() == 0) {
        for (int i = 1; i <= 6; ++i) bac->setItemEnabled(i, true);
        if (bac->itemIndex() == 0) bac->setItemIndex(1);
        return;
    }
    for (int i = 1; i <= 6; ++i) bac->setItemEnabled(i, i == 2 || i == 4);
    if (bac->itemIndex() != 2 && bac->itemIndex() != 4) bac->setItemIndex(2);
}

// Runs when the coil section check box changes. Ticking it sets opening values and shows the coil
// page; clearing it removes the section's results.
void TFrm_Main::coilSwitch() {
    if (!wwCheckBox1->isChecked()) {
        // The section is dropped: its coil records cleared, the post-heater free again.
        m_cat.S.Mybatterie[iBatterieExterne1] = Mybatterie{};
        m_cat.S.Mybatterie[iBatterieExterne2] = Mybatterie{};
        AfficherCacherSingularites();
        // coilBackRule may have disabled these items. Item 0 is never disabled there and needs no
        // release.
        for (int i = 1; i <= 3; ++i) wwRadioGroup8->setItemEnabled(i, true);
        return;
    }
    ui::KvRadioGroup* bac = PanelHRdBA->wwRadioGroupBAC;
    const bool large = m_dm.S.ModeleHR == QLatin1String("VTKMt 14") || m_dm.S.ModeleHR == QLatin1String("VTKMt 16");
    bac->setItemEnabled(0, !large);
    // The post-heating rule on the next line has the last word: starting from 0 or 1, the
    // application ends at 1 without post-heating and at 2 with it.
    bac->setItemIndex(large ? 1 : 0);
    coilApplicationsByPostHeating();
    PanelHRdBA->wwRadioGroupBAL->setItemIndex(coilSideOfSize());
    PanelHRdBA->wwRadioGroupBAR->setItemIndex(coilSideOfSize());
    PanelHRdBA->bringToFront();
}

// Opening choice for both coil sides: 4 where the size has erOnlyCoil, otherwise 3 with duct item
// 1 and 0 with any other. A size missing from the table follows the duct rule.
int TFrm_Main::coilSideOfSize() const {
    const SizeRow* size = sizeOf(m_dm.S.ModeleHR);
    return size && size->erOnlyCoil ? 4 : wwRadioGroupDUCT->itemIndex() == 1 ? 3 : 0;
}

// Corrects restored coil choices without opening the page. Unlike coilSwitch it keeps any choice
// that is still enabled.
void TFrm_Main::settleCoilPage() {
    // The application: item 0 only where the size has it, then the post-heater's rule.
    ui::KvRadioGroup* bac = PanelHRdBA->wwRadioGroupBAC;
    const bool large = m_dm.S.ModeleHR == QLatin1String("VTKMt 14") || m_dm.S.ModeleHR == QLatin1String("VTKMt 16");
    bac->setItemEnabled(0, !large);
    if (!bac->isItemEnabled(bac->itemIndex())) bac->setItemIndex(large ? 1 : 0);
    // The post-heating rule applies only while the coil section is chosen; otherwise it would move
    // a restored application for nothing.
    if (wwCheckBox1->isChecked()) coilApplicationsByPostHeating();
    // The sides: one the size does not offer becomes the size's own.
    for (ui::KvRadioGroup* g : {PanelHRdBA->wwRadioGroupBAL, PanelHRdBA->wwRadioGroupBAR})
        if (!g->isItemEnabled(g->itemIndex())) g->setItemIndex(coilSideOfSize());
}

// A right click opens the coil page again without changing the tick, so the application and sides
// chosen there are kept, apart from an application that post-heating rules out. Other buttons are
// ignored here.
void TFrm_Main::wwCheckBox1MouseDown(Qt::MouseButton button) {
    if (button != Qt::RightButton) return;
    if (wwCheckBox1->isChecked()) {
        coilApplicationsByPostHeating();
        PanelHRdBA->bringToFront();
    } else {
        PanelHRdBA->sendBack();
    }
}

void TFrm_Main::coilBackRule(int application) {
    // Applications that heat with the unit's own post-heater leave it free; the others take
    // it off (items 5 and 6 only with a second coil result, which this range never has).
    bool free = application == 2 || application == 4;
    // For these two applications the post-heater stays free as long as the second coil record has
    // no application entered.
    if (application == 5 || application == 6)
        free = m_cat.S.Mybatterie[iBatterieExterne2].NVapplication.isEmpty();
    for (int i = 1; i <= 3; ++i) wwRadioGroup8->setItemEnabled(i, free);
    // Disabling an item does not deselect it, so a heater already chosen is set back to item 0.
    if (!free && wwRadioGroup8->itemIndex() != 0) wwRadioGroup8->setItemIndex(0);
    PanelHRdBA->lower();
    AfficherCacherSingularites();
    // The sender is the page's button, not wwCheckBox1, so unit and prices are refreshed without
    // coilSwitch opening the page again.
    wwRadioGroupCombiClick(BitBtnBA);
}

// Goes through the button, so code that calls this takes the same path as a user's click.
void TFrm_Main::BitBtnBAClick() { BitBtnBA->click(); }


// Stores the wheel type as text in the shared state. Any index other than 1, including no choice,
// counts as PREMIUM.
void TFrm_Main::wwRadioGroupROTORClick() {
    m_cat.S.ROTORtypeHR = wwRadioGroupROTOR->itemIndex() == 1 ? QStringLiteral("STANDARD") : QStringLiteral("PREMIUM");
    wwRadioGroupCombiClick(wwRadioGroupROTOR);
    wwRadioGroupROTOR->setItemEnabled(1, false);
}

// Same pattern as for the wheel: index 1 gives KVG, anything else ZA.
void TFrm_Main::wwRadioGroupFANClick() {
    m_cat.S.FANtypeHR = wwRadioGroupFAN->itemIndex() == 1 ? QStringLiteral("KVG") : QStringLiteral("ZA");
    wwRadioGroupCombiClick(wwRadioGroupFAN);
}

void TFrm_Main::CheckRECFANdispo() { checkRotaryFanAndWheel(m_cat, wwRadioGroupFAN, wwRadioGroupROTOR); }

void TFrm_Main::CheckRECdispo() { checkRotaryWheel(m_cat, wwRadioGroupFAN, wwRadioGroupROTOR); }

void TFrm_Main::CheckFANdispo() { checkRotaryFans(m_cat, wwRadioGroupFAN, wwRadioGroupROTOR); }

// Clears the component records and the fans of the last air path computation. Coil results are
// kept; InitNV clears those.
void TFrm_Main::InitAll() {
    for (MySING& s : m_cat.S.TopSING) InitSingul(s);
    for (MyFan& f : m_cat.S.MyFan) f = MyFan{};
}

void TFrm_Main::InitNV() {
    for (Mybatterie& b : m_cat.S.Mybatterie) b = Mybatterie{};
}

// Gathers the texts and settings for pricing as they are displayed now. The lambda in T holds the
// form, so the struct must not outlive it.
PriceInputs TFrm_Main::priceInputs() {
    PriceInputs in;
    in.model = m_dm.S.ModeleHR;
    in.settings = priceSettings(m_dm);
    in.T = [this](const QString& k) { return tr_(k, QString()); };
    for (int g = 0; g < 4; ++g) in.connectionCaptions[size_t(g)] = wwRadioGroupConn[size_t(g)]->title();
    // The group's caption without its frame's padding: no line starts with a blank.
    in.postHeatingCaption = wwRadioGroup8->title().trimmed() + u' ';
    for (int i = 0; i < 4; ++i) in.postHeatingItems[size_t(i)] = wwRadioGroup8->itemText(i);
    in.coilCaption = wwCheckBox1->text();
    // The seven application texts, items 0 to 6, read from the coil page in the language it
    // currently shows.
    for (int i = 0; i < 7; ++i) in.coilItems[size_t(i)] = PanelHRdBA->wwRadioGroupBAC->itemText(i);
    return in;
}

// Price rows are read once per language and kept. The returned reference is valid until a call
// made after a change of language replaces them.
const QVector<PrixRow>& TFrm_Main::prixRows() {
    if (m_prixLanguage != m_dm.S.LangueID) m_prixRows.reset();
    if (!m_prixRows) {
        // Recorded before the read, so a failed attempt counts for this language too. The empty
        // list then stands in for the rows, and the error is not reported anew at each click.
        m_prixLanguage = m_dm.S.LangueID;
        try {
            m_prixRows = readPrixRows(m_dm, m_dm.S.ModeleHR);
        } catch (const std::exception& e) {
            m_dm.reportError(QString::fromUtf8(e.what()));
            m_prixRows = QVector<PrixRow>{};
        }
    }
    return *m_prixRows;
}

void TFrm_Main::PrixBA() { PanelHRdBA->PrixBA(); }

// Prices the unit, keeps the lines in the shared state for bar code and quotation, and copies them
// into the grid. Coil lines are priced separately by PrixBA.
void TFrm_Main::Prix() {
    m_cat.S.StringGridDetail = kmvardPrix(prixRows(), choices(), priceInputs());
    const auto cells = GridCells(m_cat.S.StringGridDetail, kUnitGridRows);
    StringGridDetail->setRowCountKeep(int(cells.size()));
    StringGridDetail->clearCells();
    for (int r = 0; r < cells.size(); ++r)
        for (int col = 0; col < 6; ++col) StringGridDetail->setCell(col, r, cells[r][col]);
    // Must follow the pricing, because the bar code takes its article from the first price line.
    m_dm.S.CodeBarreQC = GetBarCode();
}

QString TFrm_Main::GetBarCode() {
    BarCodeInputs in;
    in.barCodeQC = m_dm.settings().readInteger(kUser, QStringLiteral("BarCodeQC"), 1);
    in.firstArticle = m_cat.S.StringGridDetail.lines.isEmpty() ? QString() : m_cat.S.StringGridDetail.lines[0].code;
    in.installManualId = m_dm.S.InstallManualId;
    in.debitLS = m_dm.S.DebitLS;
    return kmvardBarCode(choices(), in);
}

// ---------------------------------------------------------------------------
// Zones and hints

TextOf TFrm_Main::textOf() {
    // The returned function looks texts up through this form with an empty string as fallback, and
    // must not be called after the form is gone.
    return [this](const QString& k) { return tr_(k, QString()); };
}

// Entry 0 is ignored. Setting all five edits at once also clears the zone left behind: moving from
// Image1 to Image2 changes edit 1 from 1 to 0 and edit 2 from 0 to 1, so just those two pictures
// are redrawn.
void TFrm_Main::setZones(const std::array<int, 6>& zones) {
    for (int i = 1; i <= 5; ++i) EditZoneImage[size_t(i)]->setText(QString::number(zones[size_t(i)]));
}

// A connection picture is a single zone, so the position within it does not matter: the picture
// under the pointer gets 1 and the others 0.
void TFrm_Main::ImageMouseMove(int image, int, int) {
    static const int kGroupOf[6] = {-1, kGroup3, kGroup4, -1, kGroup5, kGroup6};
    TimerHint->stop();
    std::array<int, 6> z{};
    z[size_t(image)] = 1;
    setZones(z);
    const int item = wwRadioGroupConn[size_t(kGroupOf[image])]->itemIndex();
    Image[size_t(image)]->setToolTip(connectionHint(item, wwRadioGroupDUCT->itemIndex(), textOf()));
    TimerHint->start();
}

void TFrm_Main::Image3MouseMove(int x, int y) {
    TimerHint->stop();
    // The zone depends on size, orientation, prefilter and post-heating, since these decide what
    // the drawing shows at a given point.
    const int zone = kmvardUnitZone(x, y, m_dm.S.ModeleHR, wwRadioGroupRL->itemIndex(), wwCheckBoxPrefiltre->isChecked(),
                                    wwRadioGroup8->itemIndex());
    std::array<int, 6> z{};
    z[3] = zone;
    setZones(z);
    Label1->setText(QStringLiteral("%1 / X=%2 - Y=%3").arg(zone).arg(x).arg(y));
    // The filter texts in the hint come from the air path records, which is why the language
    // handler computes the paths again.
    const auto& r = m_cat.S.TopSING;
    Image[3]->setToolTip(unitZoneHint(zone, wwRadioGroup8->itemIndex(), r[kSingFILTREpul].txt2,
                                      r[kSingPreFILTREpul].txt2, r[kSingFILTREext].txt2, textOf()));
    TimerHint->start();
}

// The pointer is over the page, outside the drawings: the pending hint is stopped and all zones go
// to 0. Once they are 0, further moves change no text and load nothing.
void TFrm_Main::Panel1MouseMove() {
    TimerHint->stop();
    setZones({});
}

// Any of the four connection pictures opens the same top view. It is opened only when both air
// paths could be computed.
void TFrm_Main::ImageClick(int) {
    if (!computeAirPaths()) return;
    // A function set in openTopView takes the place of the built-in window; showOptions,
    // openSettings and openQuotation work in the same way.
    if (openTopView) openTopView(*this);
    else openTopDetailForm(m_dm, kmvardTopViewRule(), topViewInputs(), this);
}

TopViewInputs TFrm_Main::topViewInputs() const {
    const KmVardChoices c = choices();
    TopViewInputs in;
    in.model = m_dm.S.ModeleHR;
    in.hand = c.hand;
    in.duct = c.duct;
    in.items = c.connection;
    return in;
}

TopViewRule kmvardTopViewRule() {
    TopViewRule r;
    r.letters = QStringLiteral("ABCDEFGHIJK");
    r.layers = [](const TopViewInputs& in) {
        const TopViewParts t = kmvardTopView(in.model, in.hand, in.duct, in.items);
        TopViewLayers l;
        l.names = {t.corner[kGroup3], t.corner[kGroup4], t.frame, t.corner[kGroup5], t.corner[kGroup6]};
        // Position of the frame within names; it must change if the order of the layers does.
        l.frame = 2;
        l.openingKeys = t.openingKeys;
        return l;
    };
    r.arrange = [](TopDetailForm& d) {
        d.PanelImages->setGeometry(20, 40, 700, 430);
        const std::array<std::pair<QLabel*, QPoint>, 4> captions = {
            std::pair{d.Label4g, QPoint(20, 25)}, {d.Label2d, QPoint(370, 25)}, {d.Label2g, QPoint(20, 475)},
            {d.Label4d, QPoint(370, 475)}};
        for (const auto& [l, at] : captions) {
            // Qt hides a widget when its parent changes, hence the show() at the end of the loop.
            l->setParent(&d);
            l->setGeometry(at.x(), at.y(), 350, 16);
            l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            l->show();
        }
        static const int tops[11] = {155, 174, 193, 213, 232, 252, 271, 291, 310, 330, 350};
        // Bounded by both the labels present and the eleven positions. DBTextCote is read with the
        // same index, so it needs at least as many entries as are placed here.
        for (size_t i = 0; i < d.LabelCote.size() && i < 11; ++i) {
            d.LabelCote[i]->move(736, tops[i]);
            d.DBTextCote[i]->move(761, tops[i]);
        }
    };
    return r;
}

void TFrm_Main::BitBtnWithColor2Click() {
    // Accessories are worked out before the form, so that it starts from current values, and again
    // afterwards to take in what the user changed.
    CalculAccessoires(m_dm);
    if (showOptions) {
        showOptions(*this);
    } else {
        // The form receives OptionsRemplies as it stood before this visit; it is set to true only
        // once the form has closed.
        TFrm_Options f(m_dm, catalogueCoilOptionsProfile(m_cat), m_cat.S.OptionsRemplies, this);
        ui::ExecModal(f);
        // Called explicitly once the modal loop has ended, while the form object still exists.
        f.FormCloseWork();
    }
    m_cat.S.OptionsRemplies = true;
    CalculAccessoires(m_dm);
}

void TFrm_Main::settings(SettingsForm form) {
    if (openSettings) openSettings(*this, form);
    else OpenSettingsForm(this, m_dm, form);
}

// The order counts: new settings first, then the options repriced in them, then the accessories
// recalculated, then both price grids.
void TFrm_Main::Menu2Click() {
    settings(SettingsForm::Currency);
    // The options the user chose stay chosen, repriced in the new settings.
    RepriceOptions(m_dm, catalogueCoilOptionsProfile(m_cat), m_cat.S.OptionsRemplies, this);
    CalculAccessoires(m_dm);
    Prix();
    PrixBA();
}

// Same sequence as for the currency, because a new mark-up also affects options, unit and coil
// prices.
void TFrm_Main::Menu6Click() {
    settings(SettingsForm::MarkUp);
    // The options the user chose stay chosen, repriced in the new settings.
    RepriceOptions(m_dm, catalogueCoilOptionsProfile(m_cat), m_cat.S.OptionsRemplies, this);
    CalculAccessoires(m_dm);
    Prix();
    PrixBA();
}

void TFrm_Main::BitBtnWithColor1Click() {
    m_dm.S.CodeBarreQC = GetBarCode();
    // The options chosen as the configuration in force has them, their quantities kept.
    kv::keepOptionsChosen(m_dm, m_cat.S, catalogueCoilOptionsProfile(m_cat), this);
    // When the options form has not been through in this session of the form, it is shown before
    // the quotation so that the total below includes its result.
    if (!m_cat.S.OptionsRemplies) BitBtnWithColor2Click();
    const double total = quotationTotal(m_cat.S.StringGridDetail, AccessoiresBase(m_dm.S));
    // The member openQuotation hides the function of the same name, so the call in the other
    // branch needs the namespace in front.
    if (openQuotation) openQuotation(*this, total);
    else ventrakmvard::openQuotation(*this, total);
}

// ---------------------------------------------------------------------------
// Air paths

SingRow TFrm_Main::singRow(const QString& REC, const QString& SING) {
    // A failed read leaves as an exception. CalculSING and path catch it and turn it into a failed
    // result.
    return ReadSingRow(*m_dm.QuerySing1, REC, SING, [this](const QString& t) { return m_dm.CatalogueText(t); });
}

PathInputs TFrm_Main::pathInputs() {
    PathInputs in;
    in.model = m_dm.S.ModeleHR;
    const UnitDuty d = m_dm.S.unitDuty();
    // The airflows come from text fields; text that is not a number counts as 0.
    in.supplyAirflow = float(strToFloatDef(d.Edit1, 0.0));
    in.extractAirflow = float(strToFloatDef(d.Edit4, 0.0));
    in.rotor = m_cat.ROTORout;
    in.nvPdcAir = m_cat.S.Mybatterie[iBatteriePostChauffe].NVPDCAir;
    in.rows = [this](const QString& m, const QString& code) { return singRow(m, code); };
    return in;
}

// Computes a single component outside the full path. A row that cannot be read gives an
// InvalidOperation result naming model and component instead of an exception.
CalcResult TFrm_Main::CalculSING(const QString& REC, const QString& SING, const QString& air) {
    PathInputs in = pathInputs();
    SingRow row;
    try {
        row = singRow(REC, SING);
    } catch (const std::exception& e) {
        CalcResult r;
        r.status = CalcStatus::InvalidOperation;
        r.message = QString::fromUtf8(e.what());
        r.model = REC;
        r.component = SING;
        return r;
    }
    // Supply airflow is used for kAirNeuf, and extract airflow for any other value of air.
    return kmvardComponent(REC, SING, air, row, air == kAirNeuf ? in.supplyAirflow : in.extractAirflow,
                           float(in.rotor[14]), m_cat.S.TopSING);
}

void TFrm_Main::InitSingAirNeuf() {
    for (int i : supplyPathRecords()) InitSingul(m_cat.S.TopSING[size_t(i)]);
}

void TFrm_Main::InitSingAirVicie() {
    for (int i : extractPathRecords()) InitSingul(m_cat.S.TopSING[size_t(i)]);
}

// Computes one air path into TopSING. After an exception the total keeps its initial values, and
// the result carries the model and the message but no component.
PathTotal TFrm_Main::path(bool supply, bool PourLOT6) {
    PathTotal t;
    try {
        t = kmvardPath(supply, choices(), pathInputs(), PourLOT6, m_cat.S.TopSING);
    } catch (const std::exception& e) {
        t.result.status = CalcStatus::InvalidOperation;
        t.result.message = QString::fromUtf8(e.what());
        t.result.model = m_dm.S.ModeleHR;
    }
    return t;
}

PathTotal TFrm_Main::CalculPDCAirNeuf(bool PourLOT6) { return path(true, PourLOT6); }

PathTotal TFrm_Main::CalculPDCAirVicie(bool PourLOT6) { return path(false, PourLOT6); }

// Computes the extract path, then the supply path, and returns true only if both succeed. path()
// catches standard exceptions, so the wait cursor is also restored after a failed read.
bool TFrm_Main::computeAirPaths() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PathTotal vicie = CalculPDCAirVicie(false);
    // Skipped after a failed extract path. The empty total is then never examined, because the
    // failure reported below is that of the extract path.
    const PathTotal neuf = vicie.ok() ? CalculPDCAirNeuf(false) : PathTotal{};
    QApplication::restoreOverrideCursor();
    const CalcResult& failed = !vicie.ok() ? vicie.result : neuf.result;
    if (failed.ok()) return true;
    // One message names the model and the component; the click goes no further.
    ui::ShowMessage(this, m_dm.Text(QStringLiteral("txt9420")).arg(failed.model, failed.component));
    return false;
}

// Goes back while keeping the selection: GardeChoix makes the next activation restore the saved
// choices instead of starting afresh. The saving itself happens in FormClose, reached through
// close().
void TFrm_Main::BitBtnWithColor3Click() {
    m_dm.S.GardeChoix = true;
    InitNV();
    close();
}

// Opens the form modally for the current size and returns when it closes. The form lives on the
// stack, so references to it must not be kept after that.
void openKmVardConfiguration(TDM1& dm, QWidget* startForm, const std::function<void(TFrm_Main&)>& setUp) {
    TFrm_Main f(dm, startForm);
    const DrawingArea a = drawingArea(dm.S.ModeleHR);
    // Fits the drawing area to the size: a strip 60 high on top, split into two sides of
    // optionsWidth each, and the unit drawing below it.
    f.PanelDessin->setGeometry(a.left, a.top, a.width, a.height);
    f.PanelHR->setGeometry(0, 60, a.width, a.panelHR);
    f.PanelOptions->setGeometry(0, 0, a.width, 60);
    f.PanelOptionsL->setGeometry(0, 0, a.optionsWidth, 60);
    f.PanelOptionsR->setGeometry(a.optionsWidth, 0, a.optionsWidth, 60);
    for (int i : {1, 2}) f.Image[size_t(i)]->setGeometry(0, 0, a.optionsWidth, 60);
    for (int i : {4, 5}) f.Image[size_t(i)]->setGeometry(0, 0, a.optionsWidth, 60);
    f.Image[3]->setGeometry(0, 0, a.width, a.panelHR);
    // Runs before exec, so functions set here, such as showOptions or openQuotation, are in place
    // for the first click.
    if (setUp) setUp(f);
    f.exec();
}

} // namespace ventrakmvard
