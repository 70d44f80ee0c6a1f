/*
 * Drives the configuration form of one unit: a change of option alters the model code or the
 * priced choices, then the drawing, price lines and air-path totals are brought in line with it.
 * Controls are built first, adapted to the model next, and filled from the remembered choices on
 * activation; closing stores those choices again. The model code lives in the data module and
 * results such as pressure drops, grids, coil and fan flags in m_st, so they outlast the form.
 * Setting a group's item from code runs its click handler when the item changes, so handlers can
 * nest and the order of assignments matters.
 */
#include <DataModuleOwned.h>
#include "Src_Main.h"

#include <KvUi.h>
#include <ParioPaths.h>
#include <PlateUnitForm.h>

namespace pario {

using kv::ui::ExecModal;

namespace {
const QString kUser = QStringLiteral("Commun\\User");
const QString kAirNeuf = QStringLiteral("Air neuf");
const QString kWmf = QStringLiteral(".wmf");
} // namespace

// Builds the request for an air path's fan form. For a model that uses the library form, the
// INTERNE component's drop is taken off the path total: a path of 250 with an INTERNE drop of 40
// asks for 210, while any other model asks for the full 250.
FanFormRequest FanFormRequestFor(const QString& model, int tag, const QString& airflowM3h, double pathDrop,
                                 double interneDrop)
{
    const bool library = UsesLibraryFanForm(model);
    FanFormRequest r = kv::PathFanRequest(tag, airflowM3h, library ? pathDrop - interneDrop : pathDrop);
    r.libraryForm = library;
    return r;
}

TFrm_Main::TFrm_Main(kv::TDM1& dm, QWidget* parent)
    : kv::PlateUnitMainForm(dm, PathRecipe(), parent)
{
    buildControls();
    // The casts give the braced list one element type; pointers to different widget classes would
    // not deduce a common one.
    for (QWidget* w : {static_cast<QWidget*>(Menu1), static_cast<QWidget*>(Menu2), static_cast<QWidget*>(Menu3),
                       static_cast<QWidget*>(Menu4), static_cast<QWidget*>(Menu5), static_cast<QWidget*>(Menu6),
                       static_cast<QWidget*>(wwDBLookupCombo1)})
        w->raise();
    // Runs last because it sets items, visibility and geometry on the controls built above. The
    // remembered choices are not applied here but in FormActivate.
    FormCreate();
}

// ---------------------------------------------------------------------------------------------
// Controls

void TFrm_Main::buildControls()
{
    // The main panel covers the client area (the positions below are the client area's); the
    // menu row and the language list stay in front of it.
    Panel1 = panel(this, "Panel1", QRect(0, 0, 1018, 740));
    PanelDessin = panel(Panel1, "PanelDessin", QRect(185, 30, 720, 570));
    Image0 = new KvImage(QStringLiteral("Image0"), PanelDessin);
    Image0->setScaledContents(true);
    Label2 = label(QStringLiteral("Label2"), QString(), 0, 0, 200);
    Label2->hide();
    PanelLateral = panel(Panel1, "PanelLateral", QRect(760, 30, 250, 570));
    PanelLateral->hide();
    Image1 = new KvImage(QStringLiteral("Image1"), PanelLateral);
    Image1->setGeometry(0, 0, 250, 570);
    Image1->setScaledContents(true);
    // The drawing's hover, hints, end view and zone clicks; its hidden edit box is the zone
    // text whose change loads the zone's (cached) picture.
    DrawingContext dc;
    // These callbacks read the controls and the state when they are called, so the drawing sees
    // the current model, heaters and scale without being told of each change.
    dc.echelle = [this] { return m_st.EchelleDessin; };
    dc.mountingItem = [this] { return wwRadioGroupVEX->itemIndex(); };
    dc.preheatItem = [this] { return wwRadioGroup1->itemIndex(); };
    dc.postheatItem = [this] { return wwRadioGroup8->itemIndex(); };
    dc.preheatCaption = [this] { return wwRadioGroup1->title(); };
    dc.postheatCaption = [this] { return wwRadioGroup8->title(); };
    dc.drawingNumber = [this] {
        return UnitDrawingNumber(Modele(), wwRadioGroup1->itemIndex(), wwRadioGroup8->itemIndex());
    };
    dc.zoneDrawing = [this](int nodessin, int zone) { return dessin(nodessin, zone); };
    dc.computePaths = [this] {
        CalculPDCAirVicie(false);
        CalculPDCAirNeuf(false);
    };
    dc.openFanForm = [this](int tag) { (void)openFanForm(tag); };
    // The fans, confirmed on the old pressure drops, are asked again; the options stay.
    dc.exchangerPressureChanged = [this] {
        InitAll();
        ratePaths();
    };
    // The drawing gets the address of NumZone and writes the hovered zone there;
    // EditZoneImage0Change and wwRadioGroup1Click read the same field to choose the picture.
    m_drawing = new ParioDrawing(m_dm, this, Image0, PanelLateral, Image1, std::move(dc), &m_st.NumZone);
    EditZoneImage0 = m_drawing->hover().edit();
    Image0->OnMouseMove = [this](int x, int y) { m_drawing->Image0MouseMove(x, y); };
    Image0->OnClick = [this] { m_drawing->Image0Click(); };
    Image1->OnClick = [this] { m_drawing->Image1Click(); };

    // The French captions here are the designed ones. Langue replaces those for which it finds a
    // text in the chosen language.
    wwRadioGroupVEX = new RadioGroup(QStringLiteral("wwRadioGroupVEX"), QStringLiteral("Montage"),
                                       {QStringLiteral("Intérieure"), QStringLiteral("Extérieure")}, 1, Panel1);
    wwRadioGroupVEX->setGeometry(5, 40, 170, 65);
    wwRadioGroupKitCA = new RadioGroup(QStringLiteral("wwRadioGroupKitCA"), QStringLiteral("Contrôle ventilateur"),
                                         {QStringLiteral("Couple constant"), QStringLiteral("Débit constant (Kit CA)")},
                                         1, Panel1);
    wwRadioGroupKitCA->setGeometry(5, 115, 170, 65);
    wwRadioGroupRL = new RadioGroup(QStringLiteral("wwRadioGroupRL"), QStringLiteral("Orientation"),
                                      {QStringLiteral("Right"), QStringLiteral("Left")}, 1, Panel1);
    // Same rectangle as the fan-control group, hence the raise; FormCreate then moves the
    // fan-control group to a place of its own.
    wwRadioGroupRL->setGeometry(5, 115, 170, 65);
    wwRadioGroupRL->raise();
    wwRadioGroup1 = new RadioGroup(QStringLiteral("wwRadioGroup1"), QStringLiteral("Pré-chauffage"),
                                     {QStringLiteral("Aucun"), QStringLiteral("Electrique")}, 1, Panel1);
    wwRadioGroup1->setGeometry(5, 190, 170, 65);
    wwRadioGroup8 = new RadioGroup(QStringLiteral("wwRadioGroup8"), QStringLiteral("Post-chauffage"),
                                     {QStringLiteral("Aucun"), QStringLiteral("Electrique")}, 1, Panel1);
    wwRadioGroup8->setGeometry(5, 265, 170, 65);
    Panel3 = panel(Panel1, "Panel3", QRect(5, 345, 170, 45));
    wwCheckBox1 = new KvCheckBox(QStringLiteral("wwCheckBox1"), QStringLiteral("Echangeur externe"), Panel3);
    wwCheckBox1->setGeometry(5, 10, 160, 24);
    PanelHabillage = panel(Panel1, "PanelHabillage", QRect(5, 400, 170, 45));
    wwCheckBoxHabillage =
        new KvCheckBox(QStringLiteral("wwCheckBoxHabillage"), QStringLiteral("Habillage métallique"), PanelHabillage);
    wwCheckBoxHabillage->setGeometry(5, 10, 160, 24);
    PanelPassiveHouse = panel(Panel1, "PanelPassiveHouse", QRect(5, 455, 170, 45));
    wwCheckBoxPassiveHouse =
        new KvCheckBox(QStringLiteral("wwCheckBoxPassiveHouse"), QStringLiteral("Passive House"), PanelPassiveHouse);
    wwCheckBoxPassiveHouse->setGeometry(5, 10, 160, 24);

    BitBtnWithColor4 = button(QStringLiteral("BitBtnWithColor4"), QStringLiteral("Plan"), 5, 510, 170, 65, Panel1);
    BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("Options"), 5, 585, 170, 65, Panel1);
    BitBtnWithColor3 = button(QStringLiteral("BitBtnWithColor3"), QStringLiteral("Retour"), 5, 660, 170, 50, Panel1);
    BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("Offre"), 838, 660, 170, 50, Panel1);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    connect(BitBtnWithColor3, &QPushButton::clicked, this, [this] { BitBtnWithColor3Click(); });
    connect(BitBtnWithColor4, &QPushButton::clicked, this, [this] { BitBtnWithColor4Click(); });
    StringGridDetail = new KvStringGrid(QStringLiteral("StringGridDetail"), 6, kGridMinimumRows, Panel1);
    StringGridDetail->setGeometry(209, 615, 600, 107);
    kv::stylePriceGrid(*StringGridDetail);

    // The coil-section page.
    kv::CoilPageLayout coil;
    coil.pageName = "PanelHRkBA";
    coil.drawingName = "PanelDessinHRkBA";
    coil.applications = {QStringLiteral("Chauffage (2r)"), QStringLiteral("Chauffage (4r)"),
                         QStringLiteral("Refroidissement"), QStringLiteral("Condenseur"), QStringLiteral("Evaporateur")};
    coil.valveKits = {QStringLiteral("Aucun"), QStringLiteral("Kit V3V+SMO+SAT"), QStringLiteral("Kit SAT ZEK5 BA/KW")};
    // Must come before the item loop and the handler assignments below, which use the coil page's
    // groups, and before coilPage and coilDrawing are copied.
    buildCoilPage(coil, wwCheckBox1);
    PanelHRkBA = coilPage;
    PanelDessinHRkBA = coilDrawing;

    // Items before any handler is attached: the hand group shows the hand of the code the form
    // opens with, so that restoring the other hand rebuilds the code ("300T R" → "300T L").
    for (RadioGroup* g : {wwRadioGroupVEX, wwRadioGroupKitCA, wwRadioGroup1, wwRadioGroup8, wwRadioGroupBAC,
                            wwRadioGroupBAL, wwRadioGroupBAR, wwRadioGroupBAV3V, wwRadioGroupBAVEX})
        g->setItemIndex(0);
    wwRadioGroupRL->setItemIndex(Modele().contains(QLatin1String(" L")) ? 1 : 0);

    // Heaters, casing and passive house share one handler, which ignores its sender and reads the
    // controls afresh.
    wwRadioGroup1->OnClick = [this](QObject* s) { wwRadioGroup1Click(s); };
    wwRadioGroup8->OnClick = [this](QObject* s) { wwRadioGroup1Click(s); };
    wwCheckBoxHabillage->OnClick = [this](QObject* s) { wwRadioGroup1Click(s); };
    wwCheckBoxPassiveHouse->OnClick = [this](QObject* s) { wwRadioGroup1Click(s); };
    wwRadioGroupVEX->OnClick = [this](QObject* s) { wwRadioGroupVEXClick(s); };
    wwRadioGroupRL->OnClick = [this](QObject* s) { wwRadioGroupRLClick(s); };
    wwRadioGroupKitCA->OnClick = [this](QObject* s) { wwRadioGroupKitCAClick(s); };
    wwCheckBox1->OnClick = [this](QObject* s) { wwCheckBox1Click(s); };
    wwCheckBox1->OnMouseDown = [this](Qt::MouseButton b) { wwCheckBox1MouseDown(b); };
    wwRadioGroupBAC->OnClick = [this](QObject* s) { wwRadioGroupBACClick(s); };
    wwRadioGroupBAL->OnClick = [this](QObject* s) { wwRadioGroupBALClick(s); };
    wwRadioGroupBAR->OnClick = [this](QObject* s) { wwRadioGroupBARClick(s); };
    wwRadioGroupBAV3V->OnClick = [this](QObject* s) { wwRadioGroupBAV3VClick(s); };
    wwRadioGroupBAVEX->OnClick = [this](QObject* s) { wwRadioGroupBAVEXClick(s); };
}

// ---------------------------------------------------------------------------------------------
// Set-up, translation, activation, closing

void TFrm_Main::FormCreate()
{
    // A reference to the data module's model code, not a copy: a handler that rebuilds the code
    // changes what m shows.
    const QString& m = Modele();
    const Family f = FamilyOf(m);
    showCoilPage(false);
    if (HasGT(m)) {
        wwRadioGroupKitCA->setItemIndex(0);
        wwRadioGroupKitCA->hide();
    } else {
        wwRadioGroupKitCA->show();
    }
    const bool t = IsTModel(m);
    // Price, drawing number and path inputs read these controls whether or not they are visible,
    // so they are put back to "none" before being hidden.
    if (!t) {
        wwRadioGroup1->setItemIndex(0);
        wwRadioGroup8->setItemIndex(0);
        wwCheckBoxHabillage->setChecked(false);
    }
    wwRadioGroup1->setVisible(t);
    wwRadioGroup8->setVisible(t);
    PanelHabillage->setVisible(t);
    wwCheckBoxPassiveHouse->setChecked(false);
    PanelPassiveHouse->hide();

    // The option list of the size: its length sizes the four accessory lists.
    sizeAccessoryLists(QStringLiteral("PARIODV"), SizeCode(m));

    const bool hide = HidesMountingAndHand(f);
    // Hiding does not disable: the hidden hand group is still restored on activation and still
    // rebuilds the code, so "300T R" opened with a remembered item 1 becomes "300T L".
    wwRadioGroupVEX->setVisible(!hide);
    wwRadioGroupRL->setVisible(!hide);
    // The fan-control group, shown on the sizes without GT, takes a free place of the column
    // rather than the hand group's (both are shown on 450 BE and 450): the mounting group's
    // where that is hidden (T models), else the pre-heater's (hidden on the other models); 205
    // wide for its longest item ("Konstanter Volumenstrom (CA-Kit)").
    wwRadioGroupKitCA->setGeometry(5, hide ? 40 : (t ? 115 : 190), 205, 65);

    // The panel is centred across the client width with integer division: a 667-wide drawing on
    // the 1018-wide panel starts at x = (1018 - 667) / 2 = 175. The scale is kept in the state
    // because the hover converts pointer positions with it; at 1.2, a point drawn at 380 lies at
    // 456 on screen.
    const DrawingPanel p = DrawingPanelOf(m);
    m_st.EchelleDessin = p.scale;
    PanelDessin->setGeometry((Panel1->width() - p.width()) / 2, 40, p.width(), p.height());
    Image0->setGeometry(0, 0, p.width(), p.height());
}

// Rewrites the captions in the chosen language, at activation and again through translate(). It
// changes texts only, leaving the selected items as they are.
void TFrm_Main::Langue()
{
    translateFrame(BitBtnWithColor1, BitBtnWithColor2, BitBtnWithColor3, BitBtnWithColor4);
    auto group = [this](RadioGroup* g, const char* cap, std::initializer_list<const char*> items, bool blanks = true) {
        translateGroup(g, cap, items, blanks);
    };
    group(wwRadioGroupVEX, "txt0535", {"txt0528", "txt0529"});
    group(wwRadioGroup1, "txt0534", {"txt0519", "txt0532"});
    group(wwRadioGroup8, "txt0812", {"txt0519", "txt0532"});
    group(wwRadioGroupRL, "txt0799", {"txt0800", "txt0801"});
    MAJMenu();
    group(wwRadioGroupKitCA, "txt0709", {"txt0710", "txt0711"});
    // A key without a text leaves the existing caption in place rather than blanking it.
    if (auto t = m_dm.findText(QStringLiteral("txt0667")))
        wwCheckBox1->setText(*t);
    group(wwRadioGroupBAVEX, "txt0535", {"txt0528", "txt0529"});
    group(wwRadioGroupBAL, nullptr, {"txt0519"});
    group(wwRadioGroupBAR, nullptr, {"txt0519"});
    // The valve kit's caption and its "none" in the user's language too (the kits are article
    // names); the caption without framing blanks, as designed.
    if (wwRadioGroupBAV3V) group(wwRadioGroupBAV3V, "txt0723", {"txt0519"}, false);
    if (auto t = m_dm.findText(QStringLiteral("txt0148")))
        wwRadioGroupBAC->setTitle(*t);
    if (auto t = m_dm.findText(QStringLiteral("txt0149"))) {
        wwRadioGroupBAC->setItemText(0, *t + QStringLiteral(" (2r)"));
        wwRadioGroupBAC->setItemText(1, *t + QStringLiteral(" (4r)"));
    }
    // The two null entries keep the places of items 0 and 1, whose texts were just composed with
    // their row counts, so that txt0150 lands on item 2.
    group(wwRadioGroupBAC, nullptr, {nullptr, nullptr, "txt0150", "txt0151", "txt0152"});
    caption(BitBtnWithColor5, QStringLiteral("txt0029"));
    if (auto t = m_dm.findText(QStringLiteral("txt0787")))
        wwCheckBoxHabillage->setText(*t);
    if (auto t = m_dm.findText(QStringLiteral("txt0838")))
        wwCheckBoxPassiveHouse->setText(*t);
}

void TFrm_Main::FormActivate()
{
    // Cleared before the picture is loaded below, so that the form opens on the plain drawing and
    // not on a zone highlighted earlier.
    m_st.NumZone = 0;
    Langue();
    showLanguage();
    auto& c = m_st.ChoixMemorises;
    // Without the keep flag the slots are zeroed, so each group restores to item 0 or, where that
    // is disabled, to its fallback. Slot 0 is left out of the fill.
    if (!m_st.keep())
        std::fill(c.begin() + 1, c.end(), std::int8_t(0));
    // Each restore looks at the remembered item's button at that moment: a handler run by an
    // earlier step can change the outcome of a later one.
    auto restore = [](RadioGroup* g, int saved, int fallback) {
        // An index that is negative, beyond the group's items or disabled gives the fallback.
        g->setItemIndex(saved >= 0 && saved < g->count() && g->isItemEnabled(saved) ? saved : fallback);
    };
    // With left hand and outdoor mounting both remembered, this line first makes the code "600 GT
    // L"; restoring the mounting then moves the hand back to right and disables left, which ends
    // in "600 GT R OUT".
    restore(wwRadioGroupRL, c[ChoixHand], 0);
    wwRadioGroup1->setItemIndex(c[ChoixPreheat]);
    restore(wwRadioGroupVEX, c[ChoixMounting], 0);
    restore(wwRadioGroup8, c[ChoixPostheat], 0);
    restore(wwRadioGroupKitCA, c[ChoixFanControl], 0);
    // Checking the box runs its handler, which brings the coil page to the front while the coil
    // groups still hold their opening items; the restores below then correct them.
    if (wwCheckBox1->isEnabled())
        wwCheckBox1->setChecked(c[ChoixCoil] != 0);
    // Disabled before the restore, which tests it: a remembered 0, also the value of a cleared
    // slot, therefore becomes item 1.
    wwRadioGroupBAC->setItemEnabled(0, false);
    restore(wwRadioGroupBAC, c[ChoixApplication], 1);
    restore(wwRadioGroupBAL, c[ChoixLeftSide], 0);
    restore(wwRadioGroupBAR, c[ChoixRightSide], 0);
    restore(wwRadioGroupBAV3V, c[ChoixValveKit], 0);
    restore(wwRadioGroupBAVEX, c[ChoixCoilMounting], 0);
    // Needed even after the restores: a group whose item did not change ran no handler, so the
    // picture, prices and path totals may not have been computed for this model yet.
    EditZoneImage0Change(this);
    Prix();
    CalculPDCAirNeuf(false);
    CalculPDCAirVicie(false);
}

// Stores the choices however the form is closed. Whether the next activation uses them depends on
// the keep flag, which the back button sets. The coil result is dropped, so it does not carry over
// to the next configuration.
void TFrm_Main::closing()
{
    m_st.NVBA = kv::Mybatterie{};
    auto& c = m_st.ChoixMemorises;
    c[ChoixPreheat] = std::int8_t(wwRadioGroup1->itemIndex());
    c[ChoixMounting] = std::int8_t(wwRadioGroupVEX->itemIndex());
    c[ChoixPostheat] = std::int8_t(wwRadioGroup8->itemIndex());
    c[ChoixFanControl] = std::int8_t(wwRadioGroupKitCA->itemIndex());
    c[ChoixCoil] = wwCheckBox1->isChecked() ? 1 : 0;
    c[ChoixApplication] = std::int8_t(wwRadioGroupBAC->itemIndex());
    c[ChoixLeftSide] = std::int8_t(wwRadioGroupBAL->itemIndex());
    c[ChoixRightSide] = std::int8_t(wwRadioGroupBAR->itemIndex());
    c[ChoixValveKit] = std::int8_t(wwRadioGroupBAV3V->itemIndex());
    c[ChoixCoilMounting] = std::int8_t(wwRadioGroupBAVEX->itemIndex());
    c[ChoixHand] = std::int8_t(wwRadioGroupRL->itemIndex());
    c[20] = c[21] = c[22] = 0;
}

// ---------------------------------------------------------------------------------------------
// Drawing

void TFrm_Main::EditZoneImage0Change(QObject*)
{
    // The number depends on the model and both heaters: "300T R" gives 10 without heaters and 16
    // with both electric. The zone completes the picture's name, 0 being the plain drawing.
    const int nd = UnitDrawingNumber(Modele(), wwRadioGroup1->itemIndex(), wwRadioGroup8->itemIndex());
    const QString name = dessin(nd, m_st.NumZone);
    // The name is asked for with .wmf, but m_drawingFile receives the file really loaded, which
    // can be a .png or .svg.
    loadPicture(Image0, name, kWmf, &m_drawingFile);
}

// ---------------------------------------------------------------------------------------------
// Options

void TFrm_Main::wwRadioGroup1Click(QObject*)
{
    // First, because the fans were confirmed for the old pressure drops: their chosen flags are
    // cleared and the offer button asks for them again.
    InitAll();
    const int nd = UnitDrawingNumber(Modele(), wwRadioGroup1->itemIndex(), wwRadioGroup8->itemIndex());
    const QString name = dessin(nd, m_st.NumZone);
    if (loadPicture(Image0, name, kWmf, &m_drawingFile))
        Label2->setText(QString::number(nd) + QStringLiteral(" - ") + name + QStringLiteral(".wmf"));
    Prix();
    ratePaths();
    // The options typed stay: priced again for the unit as it is now.
    repriceOptions();
}

// Brings the totals up to date after a heater or exchanger change. The order matters:
// rateExchanger reads the inlet temperature that the first supply pass leaves in GSIn[2], and the
// second supply pass replaces a total still based on the old exchanger drops.
void TFrm_Main::ratePaths()
{
    // The supply path sets the exchanger's inlet (behind a pre-heater), then the exchanger is
    // rated and both paths take its pressure drops.
    CalculPDCAirNeuf(false);
    rateExchanger();
    CalculPDCAirNeuf(false);
    CalculPDCAirVicie(false);
    Prix();
}

void TFrm_Main::rateExchanger()
{
    kv::PathInputs in;
    if (!heaterPathInputs(in))
        return;
    // A copy, so that the pre-heated air changes the exchanger's inlet but not the user's duty
    // values. Heating at constant moisture lowers the relative humidity: outdoor air entered at 90
    // % reaches the exchanger below 90 %.
    kv::DutyValues d = in.duty;
    if (wwRadioGroup1->itemIndex() == 1)
        // the outdoor air as the supply path's pre-heater left it, with its own moisture
        d = kv::PreheatedDuty(in.port, in.duty, m_dm.S.GSIn[2], in.patmHPa);
    in.rate(d);
}

void TFrm_Main::wwRadioGroupVEXClick(QObject*)
{
    // The side view's file name carries the model code, as in "450 GT R_d.png", so a view opened
    // for the previous code no longer fits.
    PanelLateral->hide();
    // Assigns through the reference, so the data module's code changes at once and the drawing and
    // prices below use the new one.
    Modele() = RebuildModel(Modele(), wwRadioGroupRL->itemIndex(), wwRadioGroupVEX->itemIndex());
    // Outdoor units exist here in the right hand only: "450 GT L" put outdoors ends as "450 GT R
    // OUT". Moving the hand to item 0 may run this handler a second time, nested; that pass finds
    // the hand already at 0 and stops there. Going back indoors enables left again but keeps the
    // right hand.
    if (wwRadioGroupVEX->itemIndex() == 1) {
        wwRadioGroupRL->setItemIndex(0);
        wwRadioGroupRL->setItemEnabled(1, false);
    } else {
        wwRadioGroupRL->setItemEnabled(1, true);
    }
    EditZoneImage0Change(this);
    Prix();
    // The options typed stay: priced again for the unit as it is now.
    repriceOptions();
}

void TFrm_Main::wwRadioGroupRLClick(QObject* sender) { wwRadioGroupVEXClick(sender); }

void TFrm_Main::wwRadioGroupKitCAClick(QObject*) { Prix(); }

// Checking opens the coil page, resets both sides and brings picture, valve kit and prices in line
// with the application. Unchecking drops the coil result but leaves the page in front; a right
// click then sends it back.
void TFrm_Main::wwCheckBox1Click(QObject*)
{
    if (wwCheckBox1->isChecked()) {
        showCoilPage(true);
        PanelDessinHRkBA->setGeometry(252, PanelDessinHRkBA->y(), 515, PanelDessinHRkBA->height());
        // The argument matters: the side handler tells left from right by its sender.
        wwRadioGroupBALClick(wwRadioGroupBAL);
        wwRadioGroupBACClick(wwRadioGroupBAC);
        wwRadioGroupBARClick(wwRadioGroupBAR);
    } else {
        m_st.NVBA = kv::Mybatterie{};
    }
}

// A right click changes no choice: it reopens the page while the box is checked and otherwise
// returns to the unit drawing.
void TFrm_Main::wwCheckBox1MouseDown(Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    if (wwCheckBox1->isChecked())
        wwCheckBox1Click(wwCheckBox1);
    else
        showCoilPage(false);
}

void TFrm_Main::wwRadioGroupBACClick(QObject*)
{
    const int h = CoilPictureHeight(Modele());
    const int item = wwRadioGroupBAC->itemIndex();
    // A coil calculated for another application is not this one's: the coil form opens anew
    // for it (a cooling coil's water and temperatures would otherwise be a condenser's duty).
    if (m_coilApplicationItem >= 0 && item != m_coilApplicationItem)
        m_st.NVBA = kv::Mybatterie{};
    m_coilApplicationItem = item;
    const QString name = dessin(CoilDrawingNumber(item), 0);
    PrixBA();
    // Slot 1 is the centre picture; 0 and 2 are the left and right sides. The image is resized
    // before its size is stored, so the state holds the size on screen. If no picture loads, the
    // previous one stays in both places.
    if (loadPicture(ImageBAC, name, kWmf, &m_coilFile)) {
        PanelDessinHRkBA->resize(PanelDessinHRkBA->width(), h);
        ImageBAC->resize(ImageBAC->width(), h);
        m_st.coilPictures[1] = ImageBAC->pixmap();
        m_st.coilPictureSizes[1] = ImageBAC->size();
        m_st.coilPictureFile = m_coilFile;
    }
    // Enable before selecting and disable after moving away, so that the selection does not rest
    // on a disabled item. Application 4 selects kit 2 and then disables kit 1; application 1
    // enables kit 1 and then selects it.
    const ValveKitState v = ValveKitForApplication(item);
    if (v.item1Enabled)
        wwRadioGroupBAV3V->setItemEnabled(1, true);
    wwRadioGroupBAV3V->setItemIndex(v.selected);
    if (!v.item1Enabled)
        wwRadioGroupBAV3V->setItemEnabled(1, false);
    // Prices the coil section again, since the call above still used the previous valve kit and an
    // unchanged kit runs no handler.
    wwRadioGroupBAVEXClick(wwRadioGroupBAVEX);
}

// Serves both sides: the right group as sender selects the right side, any other sender the left.
// The side goes back to "none", its group is hidden and its picture shrinks to zero width, in the
// state as well as on screen.
void TFrm_Main::wwRadioGroupBALClick(QObject* sender)
{
    RadioGroup* own = sender == wwRadioGroupBAR ? wwRadioGroupBAR : wwRadioGroupBAL;
    QLabel* pic = own == wwRadioGroupBAR ? ImageBAR : ImageBAL;
    own->setItemIndex(0);
    wwRadioGroupBAVEX->setItemIndex(0);
    own->hide();
    wwRadioGroupBAVEX->hide();
    PrixBA();
    pic->clear();
    pic->resize(0, pic->height());
    const int i = own == wwRadioGroupBAR ? 2 : 0;
    m_st.coilPictures[size_t(i)] = QPixmap();
    m_st.coilPictureSizes[size_t(i)] = QSize(0, pic->height());
    wwRadioGroupBAVEXClick(wwRadioGroupBAVEX);
}

void TFrm_Main::wwRadioGroupBARClick(QObject* sender) { wwRadioGroupBALClick(sender); }

void TFrm_Main::wwRadioGroupBAV3VClick(QObject*) { PrixBA(); }

void TFrm_Main::wwRadioGroupBAVEXClick(QObject*) { PrixBA(); }

// ---------------------------------------------------------------------------------------------
// Air paths

bool TFrm_Main::heaterPathInputs(kv::PathInputs& in)
{
    // Item 1 is the electric heater in both groups.
    return pathInputs(wwRadioGroup1->itemIndex() == 1, wwRadioGroup8->itemIndex() == 1, in);
}

kv::PathTotal TFrm_Main::path(bool supply, bool PourLOT6)
{
    kv::PathInputs in;
    kv::PathTotal t;
    if (!heaterPathInputs(in)) {
        t.result.status = kv::CalcStatus::InvalidOperation;
        m_st.pathsOk = false;
        return t;
    }
    t = pathTotal(std::move(in), supply, PourLOT6);
    // With PourLOT6 set, a computed total is only returned; the stored drops and pathsOk stay
    // those of the configuration. Otherwise a failed total is stored as 0.0, so pathsOk has to be
    // consulted before a zero is taken for a drop.
    if (!PourLOT6) {
        (supply ? m_st.pdcAirNeuf : m_st.pdcAirVicie) = t.ok() ? t.pdc : 0.0;
        m_st.pathsOk = t.ok();
    }
    return t;
}

kv::PathTotal TFrm_Main::CalculPDCAirNeuf(bool PourLOT6) { return path(true, PourLOT6); }

kv::PathTotal TFrm_Main::CalculPDCAirVicie(bool PourLOT6) { return path(false, PourLOT6); }

// ---------------------------------------------------------------------------------------------
// Prices

kv::PriceSettings TFrm_Main::priceSettings() { return kv::UserPriceSettings(m_dm); }

void TFrm_Main::showGrid(KvStringGrid* g, const kv::PriceGrid& grid) { kv::ShowPriceGrid(g, grid, kGridMinimumRows); }

QString TFrm_Main::GetBarCode()
{
    BarCodeInputs b;
    b.barCodeQCSetting = m_dm.settings().readInteger(kUser, QStringLiteral("BarCodeQC"), 1);
    // Taken from the grid on screen, so Prix must have filled it for the current choices.
    b.firstArticleCode = StringGridDetail->cell(0, 0);
    b.modele = Modele();
    b.mountingItem = wwRadioGroupVEX->itemIndex();
    b.fanControlItem = wwRadioGroupKitCA->itemIndex();
    b.langueID = m_dm.S.LangueID;
    b.debitLS = m_dm.S.DebitLS;
    return pario::GetBarCode(b);
}

// Prices the unit from the current controls and spreads the result: grid and weight to the state,
// quality code to the data module, lines to the screen. With BarCodeQC at 0 the code comes out
// empty; at 1, the default, it is the 6-character article code followed by 17 more characters.
void TFrm_Main::Prix()
{
    UnitChoices c;
    c.preheatItem = wwRadioGroup1->itemIndex();
    c.postheatItem = wwRadioGroup8->itemIndex();
    c.fanControlItem = wwRadioGroupKitCA->itemIndex();
    c.casing = wwCheckBoxHabillage->isChecked();
    BarCodeInputs b;
    b.barCodeQCSetting = m_dm.settings().readInteger(kUser, QStringLiteral("BarCodeQC"), 1);
    b.mountingItem = wwRadioGroupVEX->itemIndex();
    b.langueID = m_dm.S.LangueID;
    b.debitLS = m_dm.S.DebitLS;
    const UnitPrice u = pario::Prix(prixRows(), Modele(), c, priceSettings(), b);
    m_st.detailGrid = u.grid;
    m_st.PoidsUnite = u.poidsUnite;
    m_dm.S.CodeBarreQC = u.codeQC;
    showGrid(StringGridDetail, u.grid);
}

void TFrm_Main::PrixBA()
{
    BaTexts t;
    t.txt0803 = m_dm.Text(QStringLiteral("txt0803"));
    t.txt0802 = m_dm.Text(QStringLiteral("txt0802"));
    // The application's text in the current language goes into a price label, so a language change
    // needs this grid rebuilt too.
    t.applicationItemText = wwRadioGroupBAC->itemText(wwRadioGroupBAC->itemIndex());
    m_st.coilGrid = pario::PrixBA(prixRows(), Modele(),
                                  CoilChoices{wwRadioGroupBAC->itemIndex(), wwRadioGroupBAV3V->itemIndex()},
                                  priceSettings(), t);
    showGrid(StringGridBA, m_st.coilGrid);
}

// ---------------------------------------------------------------------------------------------
// Buttons and menus

TFrm_Main::FanFormRun TFrm_Main::openFanForm(int tag)
{
    const bool supply = tag == 6;
    // Computed anew at each opening, and before the request is built: this pass also refreshes the
    // INTERNE record whose drop is read below. Duty text 1 is the supply airflow and 4 the extract
    // airflow.
    const kv::PathTotal t = supply ? CalculPDCAirNeuf(false) : CalculPDCAirVicie(false);
    if (!t.ok())
        return FanFormRun::NoTotal; // the path's failure is shown: no fan form
    const FanFormRequest r =
        FanFormRequestFor(Modele(), tag, duty(supply ? 1 : 4), t.pdc,
                          (supply ? m_st.sing.SingAirNeufINTERNE : m_st.sing.SingAirVicieINTERNE).PDC);
    return showFanForm(r) ? FanFormRun::Shown : FanFormRun::NoForm;
}

void TFrm_Main::BitBtnWithColor1Click()
{
    m_dm.S.CodeBarreQC = GetBarCode();
    // No quotation without both fans: a path without a total has shown its failure, a fan
    // form that found no operating point has said so.
    for (const int tag : {6, 3}) {
        // A reference, so that the test after the form sees the flag the form has just set; a copy
        // would stay false and stop the offer.
        const bool& chosen = tag == 6 ? m_st.FanPulsionChoisi : m_st.FanExtractionChoisi;
        if (chosen)
            continue;
        const FanFormRun run = openFanForm(tag);
        // NoForm does not stop the loop: where no fan form is installed, the offer goes on without
        // a chosen fan.
        if (run == FanFormRun::NoTotal || (run == FanFormRun::Shown && !chosen))
            return;
    }
    // Column 2 of the last row holds the total price, whatever the number of lines above it.
    quoteOffer(StringGridDetail->cell(2, StringGridDetail->rowCount() - 1));
}

void TFrm_Main::BitBtnWithColor3Click()
{
    // Marks the choices as ones to restore; closing() then fills the slots. Leaving by the
    // window's close box stores them without this flag.
    m_dm.S.GardeChoix = true;
    m_st.NVBA = kv::Mybatterie{};
    close();
}

// The first article code identifies the plan; when the cell is empty, a message is shown and no
// plan opens.
void TFrm_Main::BitBtnWithColor4Click() { openPlan(StringGridDetail->cell(0, 0)); }

void OpenConfiguration(kv::TDM1& dm, QWidget* startForm)
{
    // The form lives on the stack: ExecModal returns once it is closed, and it is destroyed at the
    // end of this function. What must survive is in the data module.
    TFrm_Main f(dm, startForm);
    ExecModal(f);
}

} // namespace pario
