/*
 * Runs the form in which a unit is configured: radio groups pick a version, a colour and a fan
 * control, and their handlers turn these into a model code, a drawing, two air-path pressure drops
 * and a price grid. The model code is kept in the data module and the working results in m_st, so
 * the handlers share both and the order in which they write them matters. A fan form is opened
 * with a freshly made path total and is not opened without one. The offer asks for the supply fan,
 * then the extract fan, and quotes only once both are confirmed. The coil-section page has its own
 * handlers, which end in a separate price grid.
 */
#include "Src_Main.h"

#include <QuotationCommon.h>

#include <DetailForms.h>
#include <ExchangerForm.h>
#include <PlateUnitForm.h>

#include <cmath>

namespace tessel {

using kv::ui::ExecModal;

namespace {
// Settings section from which GetBarCode reads BarCodeQC.
const QString kUser = QStringLiteral("Commun\\User");
} // namespace

TFrm_Main::TFrm_Main(kv::TDM1& dm, QWidget* parent)
    : kv::PlateUnitMainForm(dm, PathRecipe(), parent)
{
    // FormCreate works on Panel1, the drawing and the version group, so the controls must exist
    // before it runs. Drawing, paths and prices are left to FormActivate.
    buildControls();
    FormCreate();
}

// ---------------------------------------------------------------------------------------------
// Controls

void TFrm_Main::buildControls()
{
    Panel1 = panel(this, "Panel1", QRect(0, 0, 1018, 740));
    PanelDessin = panel(Panel1, "PanelDessin", QRect(149, 30, 720, 580));
    Image0 = new KvImage(QStringLiteral("Image0"), PanelDessin);
    Image0->setGeometry(0, 0, 720, 580);
    Image0->setScaledContents(true);
    Image0->OnMouseMove = [this](int x, int y) { Image0MouseMove(x, y); };
    Image0->OnClick = [this] { Image0Click(); };
    Label1 = label(QStringLiteral("Label1"), QString(), 0, 0, 200, 16, Panel1);
    // Stays hidden, but Image0MouseMove still writes the pointer position into it.
    Label1->hide();
    // The hidden zone edit: a changed zone text loads that zone's drawing.
    m_hover = new kv::zones::ZoneHover(Panel1, Image0, this);
    // Only a second pointer to the edit that m_hover hands out; the callback below reads the zone
    // from its text.
    EditZoneImage0 = m_hover->edit();
    m_hover->OnZoneChanged = [this] {
        // Stored before the drawing is loaded, because EditZoneImage0Change reads m_st.NumZone and
        // not the edit. An empty or non-numeric text gives 0, the zone of the plain drawing.
        m_st.NumZone = EditZoneImage0->text().toInt();
        EditZoneImage0Change();
    };

    wwRadioGroupVARD = new RadioGroup(QStringLiteral("wwRadioGroupVARD"), QStringLiteral("Version"), VersionItems(), 1, Panel1);
    wwRadioGroupVARD->setGeometry(808, 60, 200, 185);
    wwRadioGroupColor = new RadioGroup(QStringLiteral("wwRadioGroupColor"), QStringLiteral("Color"),
                                       {QStringLiteral("RAL 9002"), QStringLiteral("RAL 7016")}, 2, Panel1);
    wwRadioGroupColor->setGeometry(808, 251, 200, 45);
    wwRadioGroupKitCO2 = new RadioGroup(QStringLiteral("wwRadioGroupKitCO2"), QStringLiteral("Contrôle ventilateur"),
                                        {QStringLiteral("Débit constant"), QStringLiteral("CO2")}, 1, Panel1);
    wwRadioGroupKitCO2->setGeometry(10, 60, 200, 65);
    // The heater choices are fixed: no pre-heater, an electric post-heater.
    wwRadioGroup1 = new RadioGroup(QStringLiteral("wwRadioGroup1"), QStringLiteral("Pré-chauffage"),
                                   {QStringLiteral("Aucun"), QStringLiteral("Electrique")}, 1, Panel1);
    wwRadioGroup1->setGeometry(10, 135, 200, 65);
    wwRadioGroup1->hide();
    wwRadioGroup8 = new RadioGroup(QStringLiteral("wwRadioGroup8"), QStringLiteral("Post-chauffage"),
                                   {QStringLiteral("Aucun"), QStringLiteral("Electrique")}, 1, Panel1);
    wwRadioGroup8->setGeometry(10, 210, 200, 65);
    wwRadioGroup8->hide();
    SpeedButtonBA = new kv::ui::SpeedButton(Panel1);
    SpeedButtonBA->setObjectName(QStringLiteral("SpeedButtonBA"));
    // Checkable, so a click has already toggled the button when the handler runs and isChecked
    // tells a press from a release.
    SpeedButtonBA->setCheckable(true);
    SpeedButtonBA->setGeometry(10, 290, 200, 30);
    SpeedButtonBA->hide(); // the coil section is not offered: nothing shows the button
    connect(SpeedButtonBA, &QToolButton::clicked, this, [this] { SpeedButtonBAClick(); });

    BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("Offre"), 840, 660, 150, 70, Panel1);
    BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("Options"), 568, 660, 150, 70, Panel1);
    BitBtnWithColor4 = button(QStringLiteral("BitBtnWithColor4"), QStringLiteral("Plan"), 299, 660, 150, 70, Panel1);
    BitBtnWithColor3 = button(QStringLiteral("BitBtnWithColor3"), QStringLiteral("Nouveau"), 30, 660, 150, 70, Panel1);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    connect(BitBtnWithColor3, &QPushButton::clicked, this, [this] { BitBtnWithColor3Click(); });
    connect(BitBtnWithColor4, &QPushButton::clicked, this, [this] { BitBtnWithColor4Click(); });
    StringGridDetail = new KvStringGrid(QStringLiteral("StringGridDetail"), 6, kDetailGridRows, Panel1);
    StringGridDetail->setGeometry(209, 560, 600, 77);
    kv::stylePriceGrid(*StringGridDetail);

    // The coil-section page, behind the main panel.
    kv::CoilPageLayout coil;
    coil.pageName = "PanelHRyBA";
    coil.drawingName = "PanelDessinHRyBA";
    coil.applications = {QStringLiteral("Chauffage"), QStringLiteral("Refroidissement"), QStringLiteral("Condenseur"),
                         QStringLiteral("Evaporateur")};
    // Has to come before the presets and handlers below, which reach into the radio groups of the
    // coil page.
    buildCoilPage(coil, SpeedButtonBA);
    PanelHRyBA = coilPage;
    PanelDessinHRyBA = coilDrawing;

    // The starting items are set while no OnClick is assigned yet, so a preset cannot start a
    // rating or a pricing on a half-built form.
    for (RadioGroup* g : {wwRadioGroupVARD, wwRadioGroupColor, wwRadioGroupKitCO2, wwRadioGroup1, wwRadioGroupBAC,
                          wwRadioGroupBAL, wwRadioGroupBAR, wwRadioGroupBAVEX})
        g->setItemIndex(0);
    // Item 1 is what path() reads as "post-heater present"; GetBarCode passes the same item on.
    wwRadioGroup8->setItemIndex(1);

    // Version, colour and fan control share one handler: a change of any of them prices the unit
    // again and clears the fan confirmations.
    wwRadioGroupVARD->OnClick = [this](QObject* s) { wwRadioGroupVARDClick(s); };
    wwRadioGroupColor->OnClick = [this](QObject* s) { wwRadioGroupVARDClick(s); };
    wwRadioGroupKitCO2->OnClick = [this](QObject* s) { wwRadioGroupVARDClick(s); };
    wwRadioGroup1->OnClick = [this](QObject* s) { wwRadioGroup1Click(s); };
    wwRadioGroup8->OnClick = [this](QObject* s) { wwRadioGroup1Click(s); };
    wwRadioGroupBAC->OnClick = [this](QObject* s) { wwRadioGroupBACClick(s); };
    wwRadioGroupBAL->OnClick = [this](QObject* s) { wwRadioGroupBALClick(s); };
    wwRadioGroupBAR->OnClick = [this](QObject* s) { wwRadioGroupBARClick(s); };
    wwRadioGroupBAVEX->OnClick = [this](QObject* s) { wwRadioGroupBAVEXClick(s); };
}

// ---------------------------------------------------------------------------------------------
// Set-up, translation, activation, closing

void TFrm_Main::FormCreate()
{
    // The model code must be in the data module before the form is constructed, since the option
    // list and the drawing scale below are both chosen by it.
    showCoilPage(false);
    // The option list of the size: its length sizes the four accessory lists.
    sizeAccessoryLists(QStringLiteral("TESSELUNITDV"), SizeCode(Modele()));
    // With scale 1 the drawing is 720 by 580, and in the 1018 wide Panel1 its left edge lands at
    // (1018 - 720) / 2 = 149. Image0MouseMove uses the same scale to find zones, so the picture
    // size and EchelleDessin have to change together.
    if (Modele().contains(QLatin1String("1000"))) {
        m_st.EchelleDessin = 1.0f;
        const int w = int(std::lround(720 * m_st.EchelleDessin)), h = int(std::lround(580 * m_st.EchelleDessin));
        PanelDessin->setGeometry((Panel1->width() - w) / 2, 30, w, h);
        Image0->setGeometry(0, 0, w, h);
    }
    // Versions 1, 3, 4 and 5 as the machine presets them; a missing value leaves them enabled,
    // one that is not a Boolean too, with the preset message naming it.
    for (int v : {1, 3, 4, 5}) {
        // The item index goes into the key: for v = 4 it ends in Controls[4]).Enabled. Items 0 and
        // 2 are not looked up, so no preset can disable them here.
        const QString name = QStringLiteral("TRadioButton(wwRadioGroupVARD.Controls[%1]).Enabled").arg(v);
        QString unreadable;
        wwRadioGroupVARD->setItemEnabled(v, m_dm.customizePreset(name, true, &unreadable));
        if (!unreadable.isEmpty()) report(m_dm.presetNotBooleanMessage(name, unreadable));
    }
}

void TFrm_Main::Langue()
{
    translateFrame(BitBtnWithColor1, BitBtnWithColor2, BitBtnWithColor3, BitBtnWithColor4);
    auto group = [this](RadioGroup* g, const char* cap, std::initializer_list<const char*> items, bool blanks = true) {
        translateGroup(g, cap, items, blanks);
    };
    group(wwRadioGroup1, "txt0534", {"txt0519", "txt0532"});
    group(wwRadioGroup8, "txt0533", {"txt0519", "txt0532"});
    MAJMenu();
    group(wwRadioGroupKitCO2, "txt0709", {"txt0711", "txt0871"}, false);
    // The empty item lists for colour and version pass no text keys for the items, only one for
    // the caption.
    group(wwRadioGroupColor, "txt0923", {}, false);
    group(wwRadioGroupVARD, "txt0924", {}, false);
    // When the key is not found the button keeps the text it has.
    if (auto t = m_dm.findText(QStringLiteral("txt0667")))
        SpeedButtonBA->setText(*t);
    group(wwRadioGroupBAVEX, "txt0535", {"txt0528", "txt0529"});
    group(wwRadioGroupBAL, nullptr, {"txt0519"});
    group(wwRadioGroupBAR, nullptr, {"txt0519"});
    group(wwRadioGroupBAC, "txt0148", {"txt0149", "txt0150", "txt0151", "txt0152"}, false);
    caption(BitBtnWithColor5, QStringLiteral("txt0029"));
}

void TFrm_Main::FormActivate()
{
    // Back to zone 0 before EditZoneImage0Change, which then loads the drawing without a marked
    // zone.
    m_st.NumZone = 0;
    Langue();
    showLanguage();
    EditZoneImage0Change();
    Prix();
    // The return values are not needed; the calls are made for the totals and success flags that
    // path() stores.
    CalculPDCAirNeuf(false);
    CalculPDCAirVicie(false);
}

void TFrm_Main::closing()
{
    // Both coil records go back to their defaults, so the next form on the same data module does
    // not start with this one's coil.
    m_dm.S.Mybatterie[0] = kv::Mybatterie{};
    m_dm.S.Mybatterie[1] = kv::Mybatterie{};
}

// ---------------------------------------------------------------------------------------------
// Versions and drawing

void TFrm_Main::loadDrawing(int nodessin, int zone)
{
    // Leaves before a file name is made, with the picture and m_drawingFile unchanged.
    if (nodessin < 0)
        return; // a code outside the six versions has no drawing
    // no picture: the previous one stays
    loadPicture(Image0, dessin(nodessin, zone), QStringLiteral(".jpg"), &m_drawingFile);
}

void TFrm_Main::wwRadioGroupVARDClick(QObject*)
{
    // Clears the fan confirmations first, so that fans accepted for one version cannot slip into
    // the offer of another.
    InitAll();
    // The model code has to be written before the drawing, paths and prices, which are all made
    // from it. Item 3, for example, gives "VARD 1000 VDI", and with colour item 1 in zone 0 the
    // drawing is then TU41_0.
    Modele() = ModeleOfVersion(wwRadioGroupVARD->itemIndex());
    loadDrawing(DrawingNumber(Modele(), wwRadioGroupColor->itemIndex()), m_st.NumZone);
    CalculPDCAirNeuf(false);
    CalculPDCAirVicie(false);
    // (the options typed priced again there for the new version)
    wwRadioGroup1Click(wwRadioGroupVARD);
    Prix();
}

// Takes the zone from m_st, so a caller must store it first, as FormActivate and the zone callback
// do.
void TFrm_Main::EditZoneImage0Change() { loadDrawing(DrawingNumber(Modele(), wwRadioGroupColor->itemIndex()), m_st.NumZone); }

// Turns a pointer position into a zone through the zone table of the model and the drawing scale;
// 550, 430 gives zone 6, and a point outside the zones gives 0. When the zone changes,
// OnZoneChanged loads its drawing.
void TFrm_Main::Image0MouseMove(int x, int y)
{
    HintTexts t;
    auto tx = [this](const char* k) { return m_dm.Text(QLatin1String(k)); };
    // The callback fills the local t by reference, so move has to call it before it returns.
    m_st.NumZone = m_hover->move(ZoneTableOf(Modele()), x, y, m_st.EchelleDessin, [&](int zone) {
        // Zones below 3 get an empty hint, and no texts are looked up for them.
        if (zone < 3)
            return QString();
        t.txt0355 = tx("txt0355");
        t.txt0296 = tx("txt0296");
        t.txt9310 = tx("txt9310");
        t.txt0466 = tx("txt0466");
        t.txt0508 = tx("txt0508");
        t.txt0509 = tx("txt0509");
        t.txt0510 = tx("txt0510");
        t.txt0511 = tx("txt0511");
        // The filter names come from the stored path records, not from the language texts, so the
        // hint names the filters held there.
        t.supplyFilter = m_st.sing.SingFILTREpul.txt2;
        t.extractFilter = m_st.sing.SingFILTREext.txt2;
        return ZoneHint(zone, t);
    });
    Label1->setText(QStringLiteral("X=%1 - Y=%2").arg(x).arg(y));
}

void TFrm_Main::Image0Click()
{
    // Emptied first, so a click in a zone without a case leaves it empty instead of naming the
    // previous form.
    m_lastOpened.clear();
    CalculPDCAirNeuf(false);
    CalculPDCAirVicie(false);
    // The heater handler's rating and totals; the confirmed fans and options stay (a click on
    // the drawing changes nothing of the configuration).
    rateAndPrice();
    // The zone number travels on: openFanForm takes 6 as supply and 3 as extract, and the filter
    // form, shared by zones 4 and 7, receives it as its Tag.
    switch (m_st.NumZone) {
    case 3:
    case 6:
        m_lastOpened = QStringLiteral("fan");
        openFanForm(m_st.NumZone);
        break;
    case 4:
    case 7: {
        m_lastOpened = QStringLiteral("filter");
        kv::TFrm_detail_filtre f(m_dm, this);
        f.Tag = m_st.NumZone;
        ExecModal(f);
        break;
    }
    case 5: {
        m_lastOpened = QStringLiteral("exchanger");
        kv::TFrm_detail_HR f(m_dm, this);
        ExecModal(f);
        // Another barometric pressure changes the exchanger's pressure drops and outlet air:
        // the paths are made again and the fans, confirmed on the old drops, are asked again.
        if (f.pressureChanged()) {
            InitAll();
            rateAndPrice();
        }
        break;
    }
    default:
        break;
    }
}

// Serves both heater groups and also ends a version change. Unlike rateAndPrice alone, it drops
// the fan confirmations and then prices the options again, after the unit itself has been priced.
void TFrm_Main::wwRadioGroup1Click(QObject*)
{
    InitAll();
    rateAndPrice();
    // The options typed stay: priced again for the unit as it is now.
    repriceOptions();
}

void TFrm_Main::rateAndPrice()
{
    // The exchanger is rated only with no pre-heater selected and a duty source set. Otherwise the
    // paths below are summed from the rating already there.
    if (wwRadioGroup1->itemIndex() == 0 && m_dm.S.Duty) {
        try {
            // The duty numbers start at 1. openFanForm uses number 1 for the supply fan and number
            // 4 for the extract fan.
            m_dm.CalculGS(duty(1), duty(2), duty(3), duty(4), duty(5), duty(6));
        } catch (const std::exception& e) {
            // A failed rating is reported and goes no further; the paths and prices are still
            // made, so the flags and the grid are brought up to date.
            report(QString::fromUtf8(e.what()));
        }
    }
    CalculPDCAirNeuf(false);
    CalculPDCAirVicie(false);
    Prix();
}

// ---------------------------------------------------------------------------------------------
// Air paths

kv::PathTotal TFrm_Main::path(bool supply, bool PourLOT6)
{
    // Common body of both path calculations. If the inputs cannot be made, the total carries
    // InvalidOperation and pathTotal is not called.
    kv::PathInputs in;
    kv::PathTotal t;
    if (!pathInputs(wwRadioGroup1->itemIndex() == 1, wwRadioGroup8->itemIndex() == 1, in))
        t.result.status = kv::CalcStatus::InvalidOperation;
    else
        t = pathTotal(std::move(in), supply, PourLOT6);
    // A PourLOT6 call sums a restricted set of components and only returns it. The stored totals
    // and flags belong to the full calculation, so they must not be overwritten here.
    if (!PourLOT6) {
        (supply ? m_st.pdcAirNeuf : m_st.pdcAirVicie) = t.ok() ? t.pdc : 0.0;
        (supply ? m_supplyOk : m_extractOk) = t.ok();
        // One call refreshes one side only, so this combines a new flag with the last one of the
        // other side. After a change both paths have to be made before pathsOk can be relied on.
        m_st.pathsOk = m_supplyOk && m_extractOk;
    }
    return t;
}

double TFrm_Main::CalculPDCAirNeuf(bool PourLOT6)
{
    // A failure also comes back as 0.0. Code that must tell the two apart asks pathOk or, like
    // openFanForm, uses path() itself.
    const kv::PathTotal t = path(true, PourLOT6);
    return t.ok() ? t.pdc : 0.0;
}

double TFrm_Main::CalculPDCAirVicie(bool PourLOT6)
{
    const kv::PathTotal t = path(false, PourLOT6);
    return t.ok() ? t.pdc : 0.0;
}

// ---------------------------------------------------------------------------------------------
// Prices

QString TFrm_Main::GetBarCode()
{
    BarCodeInputs b;
    // The value is 1 when the setting is missing.
    b.barCodeQCSetting = m_dm.settings().readInteger(kUser, QStringLiteral("BarCodeQC"), 1);
    // Read from the grid as displayed, so the grid must be filled before this method is called.
    b.firstArticleCode = StringGridDetail->cell(0, 0);
    b.postheatItem = wwRadioGroup8->itemIndex();
    b.langueID = m_dm.S.LangueID;
    b.debitLS = m_dm.S.DebitLS;
    b.fanControlItem = wwRadioGroupKitCO2->itemIndex();
    // The namespace has to be written out: the bare name would find this member function, which
    // takes no argument.
    return tessel::GetBarCode(b);
}

void TFrm_Main::Prix()
{
    const UnitPrice u = tessel::Prix(prixRows(), Modele(), wwRadioGroupColor->itemIndex(),
                                     wwRadioGroupKitCO2->itemIndex(), kv::UserPriceSettings(m_dm));
    m_st.detailGrid = u.grid;
    m_st.PoidsUnite = u.poidsUnite;
    kv::ShowPriceGrid(StringGridDetail, u.grid, kDetailGridRows);
    // Last, because GetBarCode reads the first article code from the grid filled just above.
    m_dm.S.CodeBarreQC = GetBarCode();
}

void TFrm_Main::PrixBA()
{
    // Depends on the model and the application item only; colour and fan control play no part. The
    // grid is kept in m_st as well as shown.
    m_st.coilGrid = tessel::PrixBA(prixRows(), Modele(), wwRadioGroupBAC->itemIndex(), kv::UserPriceSettings(m_dm));
    kv::ShowPriceGrid(StringGridBA, m_st.coilGrid, kCoilGridRows);
}

// ---------------------------------------------------------------------------------------------
// Coil-section page

void TFrm_Main::SpeedButtonBAClick()
{
    if (!SpeedButtonBA->isChecked()) {
        // Releasing the button discards the coil but does not touch the page.
        m_st.NVBA = kv::Mybatterie{};
        return;
    }
    showCoilPage(true);
    // The group itself has to be passed as sender, since wwRadioGroupBALClick tells the two sides
    // apart by it.
    wwRadioGroupBALClick(wwRadioGroupBAL);
    wwRadioGroupBACClick(wwRadioGroupBAC);
    wwRadioGroupBARClick(wwRadioGroupBAR);
}

void TFrm_Main::SpeedButtonBAMouseDown(Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    // With the button down, a right click repeats the press and brings the page back. With the
    // button up, it only puts the main panel in front and leaves the coil record alone.
    if (SpeedButtonBA->isChecked())
        SpeedButtonBAClick();
    else
        showCoilPage(false);
}

void TFrm_Main::wwRadioGroupBACClick(QObject*)
{
    const int h = 182; // every code of the range contains "1000"
    const int nd = CoilDrawingNumber(wwRadioGroupBAC->itemIndex());
    const QString name = dessin(nd, 0);
    // Priced before the picture is looked for, so the grid is right even when no picture is found
    // or it cannot be loaded.
    PrixBA();
    const QString file = pictureFileOf(name, QStringLiteral(".wmf"));
    if (!file.isEmpty()) {
        try {
            // The new height is set before loading, because the picture is loaded for the size of
            // ImageBAC.
            PanelDessinHRyBA->resize(PanelDessinHRyBA->width(), h);
            ImageBAC->resize(ImageBAC->width(), h);
            ImageBAC->setPixmap(kv::ui::loadPicture(file, ImageBAC->size()));
            // Reached only when loading succeeded. A picture that throws leaves the previous file
            // name and stored picture in place.
            m_coilFile = file;
            m_st.coilPictureFile = file;
            // Slot 1 belongs to ImageBAC; wwRadioGroupBALClick uses slot 0 for ImageBAL and slot 2
            // for ImageBAR.
            m_st.coilPictures[1] = ImageBAC->pixmap();
            m_st.coilPictureSizes[1] = ImageBAC->size();
        } catch (const std::exception&) {
        }
    }
    wwRadioGroupBAVEXClick(wwRadioGroupBAVEX);
}

void TFrm_Main::wwRadioGroupBALClick(QObject* sender)
{
    // One handler for both sides: wwRadioGroupBAR as sender selects its own group, and any other
    // sender, null included, selects wwRadioGroupBAL.
    RadioGroup* own = sender == wwRadioGroupBAR ? wwRadioGroupBAR : wwRadioGroupBAL;
    QLabel* pic = own == wwRadioGroupBAR ? ImageBAR : ImageBAL;
    own->setItemIndexChangeOnly(0);
    own->hide();
    pic->clear();
    const size_t i = own == wwRadioGroupBAR ? 2 : 0;
    m_st.coilPictures[i] = QPixmap();
    // The empty picture is stored with width 0 and the label's height.
    m_st.coilPictureSizes[i] = QSize(0, pic->height());
    PrixBA();
    wwRadioGroupBAVEXClick(wwRadioGroupBAVEX);
}

// The sender must be passed on unchanged, or the other side would be reset.
void TFrm_Main::wwRadioGroupBARClick(QObject* sender) { wwRadioGroupBALClick(sender); }

void TFrm_Main::wwRadioGroupBAVEXClick(QObject*) { PrixBA(); }

// ---------------------------------------------------------------------------------------------
// Buttons and menus

void TFrm_Main::openFanForm(int tag)
{
    // Any tag but 6 counts as extract; the callers here pass 3.
    const bool supply = tag == 6;
    // Made again instead of taking the stored total, so the request matches the configuration at
    // this moment.
    const kv::PathTotal t = path(supply, false);
    if (!t.ok())
        return; // no path total: no fan form
    showFanForm(kv::PathFanRequest(tag, duty(supply ? 1 : 4), t.pdc));
}

void TFrm_Main::BitBtnWithColor1Click()
{
    // Made again here, so that it carries the language and DebitLS as they stand when the offer is
    // asked for.
    m_dm.S.CodeBarreQC = GetBarCode();
    // A fan form that found no operating point has said so: no quotation without the fan.
    if (!m_st.FanPulsionChoisi) {
        // openFanForm returns nothing, so the confirmation in m_st is read again afterwards. It is
        // still unset whether the form was left without a choice or did not open for want of a
        // path total.
        openFanForm(6);
        if (!m_st.FanPulsionChoisi)
            return;
    }
    if (!m_st.FanExtractionChoisi) {
        openFanForm(3);
        if (!m_st.FanExtractionChoisi)
            return;
    }
    // The last row is the total row and column 2 holds its amount, for example "4965,00".
    quoteOffer(StringGridDetail->cell(2, StringGridDetail->rowCount() - 1));
}

void TFrm_Main::BitBtnWithColor3Click()
{
    m_dm.S.Mybatterie[0] = kv::Mybatterie{};
    m_dm.S.Mybatterie[1] = kv::Mybatterie{};
    close();
}

// The plan is looked up by the first article code in the price grid, so it follows the last
// Prix().
void TFrm_Main::BitBtnWithColor4Click() { openPlan(StringGridDetail->cell(0, 0)); }

void OpenConfiguration(kv::TDM1& dm, QWidget* startForm)
{
    // The form is on the stack and gone when ExecModal returns; whatever has to outlast it must be
    // in dm.
    TFrm_Main f(dm, startForm);
    ExecModal(f);
}

} // namespace tessel
