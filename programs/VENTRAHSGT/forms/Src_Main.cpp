#include "Src_Main.h"

#include <PriceGridLook.h>

#include "HsgtSeams.h"
#include "Src_Detail_ZEK.h"
#include "Src_Options.h"
#include "Src_Plan.h"
#include "Src_Test_Room.h"
#include "Src_detail_HR.h"
#include "Src_detail_filtre.h"

#include <CatalogueRows.h>
#include <HsgtModels.h>
#include <KvHideWhile.h>
#include <KvNumber.h>
#include <KvPicture.h>

#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace hsgt {

HsgtSeams& Seams()
{
    static HsgtSeams s;
    return s;
}

namespace {
// Cell painting of the price grids: light grey, Tahoma 8 bold, red total row, prices right.

// Runs a top-level handler: messages repeated inside one event are shown once, and what the
// event changed is handed to the documents' state when it ends.
struct EventScope {
    int& depth;
    QStringList& reported;
    std::function<void()> done;
    EventScope(int& d, QStringList& r, std::function<void()> atEnd = {}) : depth(d), reported(r), done(std::move(atEnd))
    {
        if (depth++ == 0)
            reported.clear();
    }
    ~EventScope()
    {
        if (--depth == 0 && done)
            done();
    }
};

} // namespace

TFrm_Main::TFrm_Main(HsgtDm& dm, QWidget* parent)
    : HsgtForm(dm, QStringLiteral("Frm_Main"), 1018, 740, parent), m_st(StateOf(dm.tdm1())), m_cfg(dm, m_st)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    f.setBold(true);
    setFont(f);
    buildControls();
    buildCoilPanel();
    FormCreate();
}

TFrm_Main::~TFrm_Main() { FormCloseWork(); }

void TFrm_Main::buildControls()
{
    auto menu = [&](const char* name, const char* text) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromUtf8(text));
        b->setAutoRaise(true);
        b->setGeometry(0, 0, 60, 22);
        return b;
    };
    Menu1 = menu("Menu1", "Nouveau");
    Menu2 = menu("Menu2", "Devise");
    Menu3 = menu("Menu3", "Société");
    Menu4 = menu("Menu4", "A propos de");
    Menu5 = menu("Menu5", "Unités");
    Menu6 = menu("Menu6", "Mark-up");
    Menu7 = menu("Menu7", "Paramètres sonores");
    connect(Menu1, &QToolButton::clicked, this, [this] { Menu1Click(); });
    connect(Menu2, &QToolButton::clicked, this, [this] { Menu2Click(); });
    connect(Menu3, &QToolButton::clicked, this, [this] { Menu3Click(); });
    connect(Menu4, &QToolButton::clicked, this, [this] { Menu4Click(); });
    connect(Menu5, &QToolButton::clicked, this, [this] { Menu5Click(); });
    connect(Menu6, &QToolButton::clicked, this, [this] { Menu6Click(); });
    connect(Menu7, &QToolButton::clicked, this, [this] { Menu7Click(); });
    Label0 = label(QStringLiteral("Label0"), QString(), 0, 0, 10);
    Label0->hide();
    wwDBLookupCombo1 = new QComboBox(this);
    wwDBLookupCombo1->setObjectName(QStringLiteral("wwDBLookupCombo1"));
    wwDBLookupCombo1->setGeometry(1018 - 124, 1, 120, 20);
    wwDBLookupCombo1->setMaxVisibleItems(15);
    connect(wwDBLookupCombo1, &QComboBox::activated, this, [this] { wwDBLookupCombo1Change(); });

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 24, 1018, 560);
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);
    PanelDessin = new QWidget(Panel1);
    PanelDessin->setObjectName(QStringLiteral("PanelDessin"));
    Image0 = new KvImage(QStringLiteral("Image0"), PanelDessin);
    Image0->OnMouseMove = [this](int x, int y) { Image0MouseMove(x, y); };
    Image0->OnMouseDown = [this](Qt::MouseButton b, int x, int y) { Image0MouseDown(b, x, y); };
    Image0->OnClick = [this] { Image0Click(); };
    m_hover = new kv::zones::ZoneHover(Panel1, Image0, this);
    m_hover->OnZoneChanged = [this] { EditZoneImage0Change(); };
    EditZoneImage0 = m_hover->edit();
    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
    Label1 = label(QStringLiteral("Label1"), QString(), 4, 540, 200, 16, Panel1);
    Label1->hide();

    wwRadioGroupRL = new RadioGroup(QStringLiteral("wwRadioGroupRL"), QStringLiteral("Orientation"),
                                      {QStringLiteral("Right"), QStringLiteral("Left")}, 2, Panel1);
    wwRadioGroupRL->setGeometry(10, 6, 180, 44);
    wwRadioGroupRL->setItemIndex(1); // design value, before the handlers are bound
    auto* coilBevel = new QWidget(Panel1);
    coilBevel->setObjectName(QStringLiteral("PanelCheckBox1"));
    coilBevel->setGeometry(200, 16, 170, 26);
    wwCheckBox1 = new KvCheckBox(QStringLiteral("wwCheckBox1"), QStringLiteral("Echangeur externe"), coilBevel);
    wwCheckBox1->setGeometry(4, 2, 160, 22);
    wwRadioGroup1 = new RadioGroup(QStringLiteral("wwRadioGroup1"), QStringLiteral("Pré-chauffage"),
                                     {QStringLiteral("Aucun"), QStringLiteral("Electrique")}, 2, Panel1);
    wwRadioGroup1->setGeometry(380, 6, 220, 44);
    wwRadioGroup1->setItemIndex(0);
    wwRadioGroupRL->OnChange = [this](QObject* s) { wwRadioGroupRLChange(s); };
    wwRadioGroup1->OnClick = [this](QObject* s) { wwRadioGroup1Click(s); };
    wwCheckBox1->OnClick = [this](QObject* s) { wwCheckBox1Click(s); };
    wwCheckBox1->OnMouseDown = [this](Qt::MouseButton b) { wwCheckBox1MouseDown(b); };

    StringGridDetail = new KvStringGrid(QStringLiteral("StringGridDetail"), 6, 5, this);
    kv::stylePriceGrid(*StringGridDetail);
    StringGridDetail->OnMouseMove = [this](const QPoint& p) { StringGridShowCellHint(StringGridDetail, p); };
    BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("Offre"), 800, 600, 200, 25);
    BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("Options"), 800, 630, 200, 25);
    BitBtnWithColor3 = button(QStringLiteral("BitBtnWithColor3"), QStringLiteral("Retour"), 800, 660, 200, 25);
    BitBtnWithColor4 = button(QStringLiteral("BitBtnWithColor4"), QStringLiteral("Plan"), 800, 690, 200, 25);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    connect(BitBtnWithColor3, &QPushButton::clicked, this, [this] { BitBtnWithColor3Click(); });
    connect(BitBtnWithColor4, &QPushButton::clicked, this, [this] { BitBtnWithColor4Click(); });
    leadsToDocuments({BitBtnWithColor1, BitBtnWithColor2});
    TimerHint = m_hover->timer();
}

void TFrm_Main::buildCoilPanel()
{
    PanelHRzBA = new QWidget(this);
    PanelHRzBA->setObjectName(QStringLiteral("PanelHRzBA"));
    PanelHRzBA->setGeometry(0, 24, 1018, 716);
    PanelHRzBA->setAutoFillBackground(true);
    wwRadioGroupBAC = new RadioGroup(QStringLiteral("wwRadioGroupBAC"), QStringLiteral("Application"),
                                       {QStringLiteral("Chauffage (2r)"), QStringLiteral("Chauffage (4r)"),
                                        QStringLiteral("Refroidissement"), QStringLiteral("Détente directe condensation"),
                                        QStringLiteral("Détente directe évaporation")},
                                       5, PanelHRzBA);
    wwRadioGroupBAC->setGeometry(10, 6, 998, 44);
    wwRadioGroupBAC->setItemIndex(0);
    PanelDessinHRzBA = new QWidget(PanelHRzBA);
    PanelDessinHRzBA->setObjectName(QStringLiteral("PanelDessinHRzBA"));
    PanelDessinHRzBA->setGeometry(251, 60, 515, 222);
    ImageDessinBAVEX = new QLabel(PanelDessinHRzBA);
    ImageDessinBAVEX->setObjectName(QStringLiteral("ImageDessinBAVEX"));
    ImageDessinBAVEX->setGeometry(0, 0, 515, 12);
    ImageBAL = new QLabel(PanelDessinHRzBA);
    ImageBAL->setObjectName(QStringLiteral("ImageBAL"));
    // Side section pictures inside 100-pixel side panels, the coil picture between them.
    ImageBAL->setGeometry(50, 12, 50, 210);
    ImageBAC = new KvImage(QStringLiteral("ImageBAC"), PanelDessinHRzBA);
    ImageBAC->setGeometry(100, 12, 315, 210);
    ImageBAC->setScaledContents(true);
    ImageBAC->OnClick = [this] { ImageBACClick(); };
    ImageBAR = new QLabel(PanelDessinHRzBA);
    ImageBAR->setObjectName(QStringLiteral("ImageBAR"));
    ImageBAR->setGeometry(415, 12, 50, 210);
    storeCoilPictureSizes();
    const QStringList sides = {QStringLiteral("Aucun"), QStringLiteral("MS"), QStringLiteral("ER")};
    wwRadioGroupBAL = new RadioGroup(QStringLiteral("wwRadioGroupBAL"), QString(), sides, 1, PanelHRzBA);
    wwRadioGroupBAL->setGeometry(150, 60, 90, 80);
    wwRadioGroupBAL->setItemIndex(0);
    wwRadioGroupBAL->hide();
    wwRadioGroupBAR = new RadioGroup(QStringLiteral("wwRadioGroupBAR"), QString(), sides, 1, PanelHRzBA);
    wwRadioGroupBAR->setGeometry(776, 60, 90, 80);
    wwRadioGroupBAR->setItemIndex(0);
    wwRadioGroupBAR->hide();
    wwRadioGroupBAV3V = new RadioGroup(QStringLiteral("wwRadioGroupBAV3V"), QStringLiteral("Kit V3V"),
                                         {QStringLiteral("Aucun"), QStringLiteral("Kit V3V+SMO+SAT"),
                                          QStringLiteral("Kit SAT ZEK5 BA/KW")},
                                         3, PanelHRzBA);
    wwRadioGroupBAV3V->setGeometry(251, 300, 515, 44);
    wwRadioGroupBAV3V->setItemIndex(0);
    wwRadioGroupBAVEX = new RadioGroup(QStringLiteral("wwRadioGroupBAVEX"), QStringLiteral("Montage"),
                                         {QStringLiteral("Intérieure"), QStringLiteral("Extérieure")}, 2, PanelHRzBA);
    wwRadioGroupBAVEX->setGeometry(251, 350, 300, 44);
    wwRadioGroupBAVEX->setItemIndex(0);
    wwRadioGroupBAVEX->hide();
    PanelBAPompe = new QWidget(PanelHRzBA);
    PanelBAPompe->setObjectName(QStringLiteral("PanelBAPompe"));
    PanelBAPompe->setGeometry(560, 350, 200, 26);
    wwCheckBoxBAPompe = new KvCheckBox(QStringLiteral("wwCheckBoxBAPompe"), QStringLiteral("Pompe à condensats"),
                                       PanelBAPompe);
    wwCheckBoxBAPompe->setGeometry(4, 2, 190, 22);
    wwCheckBoxBAPompe->setEnabled(false);
    PanelBAPompe->setEnabled(false);
    PanelBAPompe->hide();
    StringGridBA = new KvStringGrid(QStringLiteral("StringGridBA"), 6, 7, PanelHRzBA);
    kv::stylePriceGrid(*StringGridBA);
    StringGridBA->OnMouseMove = [this](const QPoint& p) { StringGridShowCellHint(StringGridBA, p); };
    BitBtnWithColor5 = button(QStringLiteral("BitBtnWithColor5"), QStringLiteral("Close"), 800, 666, 200, 25,
                              PanelHRzBA);
    connect(BitBtnWithColor5, &QPushButton::clicked, this, [this] { BitBtnWithColor5Click(); });
    wwRadioGroupBAC->OnChange = [this](QObject* s) { wwRadioGroupBACChange(s); };
    wwRadioGroupBAC->OnClick = [this](QObject* s) { wwRadioGroupBACClick(s); };
    wwRadioGroupBAL->OnClick = [this](QObject* s) { wwRadioGroupBALClick(s); };
    wwRadioGroupBAR->OnClick = [this](QObject* s) { wwRadioGroupBARClick(s); };
    wwRadioGroupBAV3V->OnClick = [this](QObject* s) { wwRadioGroupBAV3VClick(s); };
    wwRadioGroupBAVEX->OnClick = [this](QObject* s) { wwRadioGroupBAVEXClick(s); };
    wwCheckBoxBAPompe->OnClick = [this](QObject* s) { wwCheckBoxBAPompeClick(s); };
    showPriceGrid(StringGridBA, PriceGrid{}, kCoilMinimumRows);
}

// ---------------------------------------------------------------------------------------------
// Frame

void TFrm_Main::FormCreate()
{
    showCoilPanel(false);
    // Options of this program for the unit's size: the accessory lists get their length.
    int n = 0;
    try {
        kv::db::Table& c = m_dm.TblListeOPTIONS1();
        c.setFilter(CatalogueFilterText(SizeCode(m_dm.ModeleHR())));
        c.setFiltered(true);
        c.open();
        n = c.recordCount();
        c.close();
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    }
    for (QVector<MyAccessories>* l :
         {&m_st.ListeAccessoires, &m_st.AccessoiresChoisis, &m_st.AccessoiresHorsBase, &m_st.AccessoiresBase})
        l->resize(n);
    m_st.EchelleDessin = 1.0f;
    const int w = kDrawingWidth;
    const int h = int(kv::roundHalfEven(double(kDrawingHeight) * double(m_st.EchelleDessin)));
    m_st.drawingWidth = w;
    m_st.drawingHeight = h;
    PanelDessin->setGeometry((Panel1->width() - w) / 2, 90, w, h);
    Image0->setGeometry(0, 0, w, h);
    showPriceGrid(StringGridDetail, PriceGrid{}, kDetailMinimumRows);
}

void TFrm_Main::FormActivate()
{
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    m_st.ZoneImage0 = 0;
    Langue();
    // The language list, in the order of the language names, on the user's language.
    wwDBLookupCombo1BeforeDropDown();
    if (!m_dm.GardeChoix())
        m_st.MemoChoix = DefaultMemoChoix();
    const MemoChoixArray m = m_st.MemoChoix;
    restoreGroup(wwRadioGroupRL, m[MemoOrientation], 1);
    restoreBox(wwCheckBox1, m[MemoCoil]);
    restoreGroup(wwRadioGroup1, m[MemoPreheat], 0);
    restoreGroup(wwRadioGroupBAC, m[MemoApplication], 0);
    restoreGroup(wwRadioGroupBAL, m[MemoLeftSide], 0);
    restoreGroup(wwRadioGroupBAR, m[MemoRightSide], 0);
    restoreGroup(wwRadioGroupBAV3V, m[MemoValveKit], 0);
    restoreGroup(wwRadioGroupBAVEX, m[MemoMounting], 0);
    restoreBox(wwCheckBoxBAPompe, m[MemoPump]);
    EditZoneImage0Change();
    Prix();
    supplyPath();
    extractPath();
}

void TFrm_Main::restoreGroup(RadioGroup* g, int saved, int fallback)
{
    const int idx = saved >= 0 && saved < g->count() && g->isItemEnabled(saved) ? saved : fallback;
    g->setItemIndex(idx);
}

void TFrm_Main::restoreBox(KvCheckBox* b, int saved) { b->setChecked(b->isEnabled() && saved == 1); }

void TFrm_Main::Langue()
{
    m_dm.readLanguageSetting();
    captionWindow(QStringLiteral("txt0855"), QStringLiteral(" Serie"));
    const char* menuKeys[] = {"txt0468", "txt0006", "txt0004", "txt0005", "txt0719", "txt0789", "txt0897"};
    QToolButton* menus[] = {Menu1, Menu2, Menu3, Menu4, Menu5, Menu6, Menu7};
    for (int i = 0; i < 7; ++i)
        if (auto t = m_dm.findText(QString::fromLatin1(menuKeys[i])))
            menus[i]->setText(*t);
    caption(BitBtnWithColor1, QStringLiteral("txt0028"));
    caption(BitBtnWithColor2, QStringLiteral("txt0467"));
    caption(BitBtnWithColor3, QStringLiteral("txt0530"));
    caption(BitBtnWithColor4, QStringLiteral("txt0027"));
    auto blanked = [&](RadioGroup* g, const char* key) {
        if (auto t = m_dm.findText(QString::fromLatin1(key)))
            g->setTitle(QStringLiteral(" ") + *t + QStringLiteral(" "));
    };
    auto item = [&](RadioGroup* g, int i, const char* key, const QString& suffix = QString()) {
        if (auto t = m_dm.findText(QString::fromLatin1(key)))
            g->setItemText(i, *t + suffix);
    };
    blanked(wwRadioGroup1, "txt0534");
    item(wwRadioGroup1, 0, "txt0519");
    item(wwRadioGroup1, 1, "txt0532");
    blanked(wwRadioGroupRL, "txt0799");
    item(wwRadioGroupRL, 0, "txt0800");
    item(wwRadioGroupRL, 1, "txt0801");
    MAJMenu();
    if (auto t = m_dm.findText(QStringLiteral("txt0667")))
        wwCheckBox1->setText(*t);
    blanked(wwRadioGroupBAVEX, "txt0535");
    item(wwRadioGroupBAVEX, 0, "txt0528");
    item(wwRadioGroupBAVEX, 1, "txt0529");
    item(wwRadioGroupBAL, 0, "txt0519");
    item(wwRadioGroupBAR, 0, "txt0519");
    item(wwRadioGroupBAV3V, 0, "txt0519");
    if (auto t = m_dm.findText(QStringLiteral("txt0148")))
        wwRadioGroupBAC->setTitle(*t);
    item(wwRadioGroupBAC, 0, "txt0149", QStringLiteral(" (2r)"));
    item(wwRadioGroupBAC, 1, "txt0149", QStringLiteral(" (4r)"));
    item(wwRadioGroupBAC, 2, "txt0150");
    item(wwRadioGroupBAC, 3, "txt0151");
    item(wwRadioGroupBAC, 4, "txt0152");
    caption(BitBtnWithColor5, QStringLiteral("txt0029"));
    if (auto t = m_dm.findText(QStringLiteral("txt0723")))
        wwRadioGroupBAV3V->setTitle(*t);
    if (auto t = m_dm.findText(QStringLiteral("txt0878")))
        wwCheckBoxBAPompe->setText(*t);
}

void TFrm_Main::MAJMenu()
{
    QFontMetrics fm(Label0->font());
    int x = 0;
    for (QToolButton* b : {Menu1, Menu3, Menu2, Menu5, Menu6, Menu7, Menu4}) {
        const int w = fm.horizontalAdvance(b->text()) + 10;
        b->setGeometry(x, 0, w, 22);
        x += w;
    }
}

void TFrm_Main::InitFan(kv::MyFan& f)
{
    f = kv::MyFan{};
    m_st.VentiloPulsionChoisi = false;
    m_st.VentiloExtractionChoisi = false;
}

void TFrm_Main::InitNV(Mybatterie& b)
{
    b = Mybatterie{};
    b.NVPDCAir = QStringLiteral("0");
}

void TFrm_Main::InitAll()
{
    InitSingAirNeuf(m_st.sing);
    InitSingAirVicie(m_st.sing);
    InitFan(m_st.FanPulsion);
    InitFan(m_st.FanExtraction);
}

void TFrm_Main::publish()
{
    // The documents print the pre-heating, the coil section (its hand, application, sides,
    // valve kit and mounting) and the pump as the open form shows them.
    storeChoices();
}

void TFrm_Main::storeChoices()
{
    auto idx = [](RadioGroup* g) { return std::uint8_t(std::max(0, g->itemIndex())); };
    m_st.MemoChoix[MemoPreheat] = idx(wwRadioGroup1);
    m_st.MemoChoix[MemoCoil] = wwCheckBox1->isChecked() ? 1 : 0;
    m_st.MemoChoix[MemoApplication] = idx(wwRadioGroupBAC);
    m_st.MemoChoix[MemoLeftSide] = idx(wwRadioGroupBAL);
    m_st.MemoChoix[MemoRightSide] = idx(wwRadioGroupBAR);
    m_st.MemoChoix[MemoValveKit] = idx(wwRadioGroupBAV3V);
    m_st.MemoChoix[MemoMounting] = idx(wwRadioGroupBAVEX);
    m_st.MemoChoix[MemoOrientation] = idx(wwRadioGroupRL);
    m_st.MemoChoix[MemoPump] = wwCheckBoxBAPompe->isChecked() ? 1 : 0;
}

void TFrm_Main::report(const QString& message)
{
    if (message.isEmpty() || m_reported.contains(message) || tdm1().repeatsDamage(message))
        return;
    m_reported << message;
    ShowMessage(this, message);
}

// A path's failure as the user reads it: a refused exchanger rating in the user's language,
// a run-time fault with its standard text.
QString TFrm_Main::pathMessage(const CalcResult& r)
{
    if (r.status == CalcStatus::ExchangerRefused)
        return m_dm.Text(QStringLiteral("txt9160"));
    return r.message;
}

void TFrm_Main::supplyPath()
{
    Trace << QStringLiteral("supply");
    m_cfg.preheatElectric = wwRadioGroup1->itemIndex() == 1;
    const PathTotal t = m_cfg.CalculPDCAirNeuf(false);
    if (!t.ok())
        report(pathMessage(t.result));
}

void TFrm_Main::extractPath()
{
    Trace << QStringLiteral("extract");
    m_cfg.preheatElectric = wwRadioGroup1->itemIndex() == 1;
    const PathTotal t = m_cfg.CalculPDCAirVicie(false);
    if (!t.ok())
        report(pathMessage(t.result));
}

// ---------------------------------------------------------------------------------------------
// Option groups

void TFrm_Main::wwRadioGroup1Click(QObject* sender)
{
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    InitAll();
    m_st.VentiloPulsionChoisi = m_st.VentiloExtractionChoisi = false;
    supplyPath();
    Trace << QStringLiteral("exchanger");
    QString msg;
    if (wwRadioGroup1->itemIndex() == 1) {
        // The supply path has just set the exchanger's outdoor temperature to the pre-heater's outlet.
        if (!m_cfg.CalculGSPreheated(m_dm.GSIn()[2], &msg))
            report(msg);
    } else if (!m_cfg.CalculGSFromDuty(&msg)) {
        report(msg);
    }
    supplyPath();
    extractPath();
    Prix();
    // The options typed stay: priced again for the unit as it is now.
    repriceOptions();
    if (sender == wwRadioGroup1 && wwRadioGroup1->itemIndex() == 1) {
        Trace << QStringLiteral("preheaterForm");
        TFrm_detail_KWin f(m_dm, this);
        f.setWindowTitle(wwRadioGroup1->title());
        f.fill(m_st.sing.SingKWin);
        ExecModal(f);
    }
}

void TFrm_Main::wwRadioGroupRLChange(QObject*)
{
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    m_dm.ModeleHR() = ModelWithSide(m_dm.ModeleHR(), wwRadioGroupRL->itemIndex() == 0);
    Trace << QStringLiteral("exchanger");
    QString msg;
    if (!m_cfg.CalculGSFromDuty(&msg))
        report(msg);
    m_st.ZoneImage0 = 0;
    EditZoneImage0Change();
    Prix();
    // The coil section's articles and picture are those of the hand: priced again.
    if (wwCheckBox1->isChecked()) {
        showCoilPicture();
        PrixBA();
    }
    supplyPath();
    extractPath();
}

void TFrm_Main::showCoilPanel(bool front)
{
    m_coilFront = front;
    PanelHRzBA->setVisible(front);
    if (front)
        PanelHRzBA->raise();
    setBorderIcons(!front);
}

void TFrm_Main::setBorderIcons(bool on)
{
    if (m_borderIcons == on)
        return;
    m_borderIcons = on;
    // Changing the window flags of a shown window hides it, which would end the modal
    // showing of the form; while shown, every close is refused in closeEvent instead.
    if (!isVisible()) {
        setWindowFlag(Qt::WindowSystemMenuHint, on);
        setWindowFlag(Qt::WindowCloseButtonHint, on);
    }
}

void TFrm_Main::wwCheckBox1Click(QObject*)
{
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    Trace << (wwCheckBox1->isChecked() ? QStringLiteral("coilPanel") : QStringLiteral("coilCleared"));
    if (wwCheckBox1->isChecked()) {
        showCoilPanel(true);
        wwRadioGroupBALClick(wwRadioGroupBAL);
        wwRadioGroupBACClick(wwRadioGroupBAC);
        wwRadioGroupBARClick(wwRadioGroupBAR);
    } else {
        InitNV(m_st.BatterieExterne);
    }
    // The options typed stay: priced again for the unit as it is now.
    repriceOptions();
}

void TFrm_Main::wwCheckBox1MouseDown(Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    if (wwCheckBox1->isChecked()) {
        showCoilPanel(true);
        wwRadioGroupBALClick(wwRadioGroupBAL);
        wwRadioGroupBACClick(wwRadioGroupBAC);
        wwRadioGroupBARClick(wwRadioGroupBAR);
    } else {
        showCoilPanel(false);
    }
    repriceOptions();
}

void TFrm_Main::wwDBLookupCombo1BeforeDropDown()
{
    kv::db::Table& t = m_dm.TblTraductions();
    wwDBLookupCombo1->blockSignals(true);
    wwDBLookupCombo1->clear();
    try {
        if (!t.active())
            t.open();
        struct L {
            QString name;
            int id, manual;
        };
        QVector<L> rows;
        for (int i = 0; i < t.recordCount(); ++i)
            rows.push_back({t.valueAt(i, QStringLiteral("LANGUE")).toString(),
                            t.valueAt(i, QStringLiteral("LANGUEID")).toInt(),
                            t.valueAt(i, QStringLiteral("INSTALLMANUALID")).toInt()});
        std::stable_sort(rows.begin(), rows.end(), [](const L& a, const L& b) {
            return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
        });
        for (const L& l : rows)
            wwDBLookupCombo1->addItem(l.name, QVariantList{l.id, l.manual});
        for (int i = 0; i < wwDBLookupCombo1->count(); ++i)
            if (wwDBLookupCombo1->itemData(i).toList().value(0).toInt() == m_dm.LangueID())
                wwDBLookupCombo1->setCurrentIndex(i);
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    }
    wwDBLookupCombo1->blockSignals(false);
}

void TFrm_Main::wwDBLookupCombo1Change()
{
    const QVariantList d = wwDBLookupCombo1->currentData().toList();
    if (d.size() < 2)
        return;
    const int id = d[0].toInt();
    m_dm.settings().writeString(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), QString::number(id));
    m_dm.setLangueID(id);
    m_dm.InstallManualId() = d[1].toInt();
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    Langue();
    // The drawing's words (its legend) in the new language.
    EditZoneImage0Change();
    // Every text taken from the catalogue in the language before, as a start in this one builds
    // them: the components of both paths, the unit's and the coil section's price lines, the
    // options chosen (their quantities kept).
    supplyPath();
    extractPath();
    Prix();
    if (wwCheckBox1->isChecked())
        PrixBA();
    repriceOptions();
}

// ---------------------------------------------------------------------------------------------
// Drawing

void TFrm_Main::Image0Click()
{
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    Trace << QStringLiteral("click");
    supplyPath();
    extractPath();
    wwRadioGroup1Click(Image0);
    switch (m_st.ZoneImage0) {
    case ZoneExtractFan:
        openFanForm(3);
        break;
    case ZoneSupplyFan:
        openFanForm(6);
        break;
    case ZoneSupplyFilter:
    case ZoneExtractFilter: {
        Trace << QStringLiteral("filterForm");
        TFrm_detail_filtre f(m_dm, m_st, this);
        f.Tag = m_st.ZoneImage0;
        ExecModal(f);
        break;
    }
    case ZoneExchanger: {
        Trace << QStringLiteral("exchangerForm");
        TFrm_detail_HR f(m_dm, m_st, this);
        ExecModal(f);
        // Another barometric pressure: the exchanger, the paths and the fans are made again
        // with it, as after the click.
        if (f.pressureChanged())
            wwRadioGroup1Click(Image0);
        break;
    }
    default:
        break;
    }
}

void TFrm_Main::openFanForm(int tag)
{
    Trace << (tag == 6 ? QStringLiteral("supplyFanForm") : QStringLiteral("extractFanForm"));
    const QString airflow = tag == 6 ? duty(1) : duty(4);
    const double pdc = tag == 6 ? m_st.pdcAirNeuf : m_st.pdcAirVicie;
    const QString caption = m_dm.Text(tag == 6 ? QStringLiteral("txt0466") : QStringLiteral("txt0355"));
    // Hidden while the fan form runs, shown again when it closes or fails.
    kv::ui::hideWhile(this, [&] {
        OpenFanForm(m_dm, m_st, nullptr, tag, caption, airflow, kv::floatToStrFixed(pdc, 6, 0));
    });
}

QString TFrm_Main::dessin(int nodessin, int zone)
{
    try {
        return kv::ReadDessin(m_dm.TblDessin1(), m_dm.ModeleHR(), nodessin, zone);
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    }
    return {};
}

QString TFrm_Main::drawingFile(const QString& dessinName)
{
    if (dessinName.isEmpty())
        return {};
    return m_dm.programFolder() + QStringLiteral("Drawings/") + dessinName + QStringLiteral(".png");
}

void TFrm_Main::EditZoneImage0Change()
{
    Trace << QStringLiteral("drawing");
    // Zone pictures are read once per model, drawing and zone.
    const int nodessin = ZoneDrawingNumber(m_dm.ModeleHR());
    const kv::zones::ZonePicture& z = m_pictures.picture(
        m_dm.ModeleHR(), nodessin, m_st.ZoneImage0, [&] { return drawingFile(dessin(nodessin, m_st.ZoneImage0)); },
        m_dm.LangueID());
    // A missing row or file leaves the current picture.
    if (!z.pixmap.isNull()) {
        Image0->setPixmap(z.pixmap);
        m_zonePicture = z.file;
    }
}

void TFrm_Main::Image0MouseMove(int x, int y)
{
    m_hover->stopHint();
    m_st.ZoneImage0 = 0;
    m_st.EchelleDessin = 1.0f;
    m_st.ZoneImage0 = ZoneAt(m_dm.ModeleHR(), x, y, m_st.EchelleDessin);
    Label1->setText(ZoneCaption(m_st.ZoneImage0, x, y));
    m_hover->setZone(m_st.ZoneImage0);
    m_hint = ZoneHint(
        m_st.ZoneImage0, [this](const QString& k) { return m_dm.Text(k); }, m_st.sing.SingFILTREpul.txt2,
        m_st.sing.SingFILTREext.txt2);
    m_hover->setHint(m_hint);
}

void TFrm_Main::Panel1MouseMove()
{
    m_hover->stopHint();
    m_st.ZoneImage0 = 0;
    m_hover->setZone(0);
}

void TFrm_Main::Image0MouseDown(Qt::MouseButton b, int x, int y)
{
    if (b == Qt::LeftButton)
        Memo1->appendPlainText(QStringLiteral("X = %1").arg(x));
    else if (b == Qt::RightButton)
        Memo1->appendPlainText(QStringLiteral("Y = %1").arg(y));
}

void TFrm_Main::ImageBACClick()
{
    if (Seams().openCoilForm)
        Seams().openCoilForm(this, m_dm, m_st, wwRadioGroupBAC->itemIndex());
}

void TFrm_Main::StringGridShowCellHint(KvStringGrid* grid, const QPoint& pos)
{
    const QPoint cell = grid->cellAt(pos);
    if (cell.x() != -1 && cell.y() != -1)
        grid->setToolTip(grid->cell(1, cell.y()));
    if (m_gridHint.moveTo(cell.x(), cell.y()))
        QToolTip::hideText();
}

bool TFrm_Main::eventFilter(QObject* o, QEvent* e)
{
    if (o == Panel1 && e->type() == QEvent::MouseMove)
        Panel1MouseMove();
    return HsgtForm::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------------
// Prices

void TFrm_Main::showPriceGrid(KvStringGrid* g, const PriceGrid& grid, int minimumRows)
{
    const QVector<QStringList> cells = GridCells(grid, minimumRows);
    g->setRowCount(int(cells.size()));
    for (int r = 0; r < cells.size(); ++r) {
        g->setRowHeight(r, 14);
        for (int c = 0; c < 6; ++c)
            g->setCell(c, r, cells[r].value(c));
    }
    const int h = int(cells.size()) * 14 + 2;
    if (g == StringGridDetail)
        g->setGeometry(20, 600, 600, h);
    else
        g->setGeometry(20, 400, 600, h);
    kv::fitPriceColumns(*g);
}

void TFrm_Main::Prix()
{
    Trace << QStringLiteral("Prix");
    m_cfg.preheatElectric = wwRadioGroup1->itemIndex() == 1;
    const UnitPrice u = m_cfg.Prix(m_cfg.barCodeInputs(QString()));
    showPriceGrid(StringGridDetail, u.grid, kDetailMinimumRows);
}

void TFrm_Main::PrixBA()
{
    Trace << QStringLiteral("PrixBA");
    CoilChoices c;
    c.applicationItem = std::max(0, wwRadioGroupBAC->itemIndex());
    c.valveKitItem = std::max(0, wwRadioGroupBAV3V->itemIndex());
    c.pumpTicked = wwCheckBoxBAPompe->isChecked();
    BaTexts t;
    t.txt0803 = m_dm.Text(QStringLiteral("txt0803"));
    t.txt0802 = m_dm.Text(QStringLiteral("txt0802"));
    t.txt0878 = m_dm.Text(QStringLiteral("txt0878"));
    t.applicationItemText = wwRadioGroupBAC->itemText(c.applicationItem);
    const PriceGrid g = m_cfg.PrixBA(c, t);
    showPriceGrid(StringGridBA, g, kCoilMinimumRows);
}

void TFrm_Main::CalculAccessoires()
{
    QVector<CatalogueLabel> cat;
    try {
        kv::db::Table& c = m_dm.TblListeOPTIONS1();
        c.setIndexName(QStringLiteral("NUM"));
        c.open();
        for (c.first(); !c.eof(); c.next())
            cat.push_back({c.value(QStringLiteral("NUM")).toInt(), c.asString(QStringLiteral("CODE")),
                           c.asString(QStringLiteral("LANGUE"))});
        c.close();
        c.setIndexName(QStringLiteral("CODE"));
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    }
    const AccessoryLists l = hsgt::CalculAccessoires(m_st.ListeAccessoires, cat, m_cfg.priceSettings());
    m_st.AccessoiresChoisis = l.choisis;
    m_st.AccessoiresBase = l.base;
    m_st.AccessoiresHorsBase = l.horsBase;
    if (!l.ok)
        report(l.message);
}

// ---------------------------------------------------------------------------------------------
// Menus and buttons

void TFrm_Main::Menu1Click() { close(); }

void TFrm_Main::Menu2Click()
{
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    OpenSettingsForm(this, m_dm, SettingsForm::Currency);
    repriceOptions();
    Prix();
    PrixBA();
}

void TFrm_Main::repriceOptions()
{
    // The options the user chose stay chosen through a change of the unit's choices, the
    // currency or the mark-up (the user's work wins over clearing them): their prices and the
    // presets the user left follow the unit and the settings, the quantities typed stay.
    kv::RepriceOptions(m_dm.tdm1(), OptionsProfileOf(), m_st.OptionsValidees, this);
    CalculAccessoires();
}

void TFrm_Main::Menu3Click()
{
    OpenSettingsForm(this, m_dm, SettingsForm::Company);
}

void TFrm_Main::Menu4Click()
{
    OpenSettingsForm(this, m_dm, SettingsForm::About);
}

void TFrm_Main::Menu5Click()
{
    OpenSettingsForm(this, m_dm, SettingsForm::Units);
}

void TFrm_Main::Menu6Click()
{
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    OpenSettingsForm(this, m_dm, SettingsForm::MarkUp);
    repriceOptions();
    Prix();
    PrixBA();
}

void TFrm_Main::Menu7Click()
{
    TFrm_Test_Room f(m_dm, m_st, this);
    f.setFixedSize(800, 600);
    ExecModal(f);
}

void TFrm_Main::BitBtnWithColor2Click()
{
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    CalculAccessoires();
    TFrm_Options f(m_dm, m_st, this);
    ExecModal(f);
    m_st.OptionsValidees = true;
    CalculAccessoires();
}

void TFrm_Main::BitBtnWithColor3Click()
{
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    m_dm.GardeChoix() = true;
    InitNV(m_st.BatterieExterne);
    close();
}

void TFrm_Main::BitBtnWithColor4Click()
{
    const QString code = StringGridDetail->cell(0, 0).trimmed();
    if (code.isEmpty()) {
        ShowMessage(this, m_dm.Text(QString::fromLatin1(TxtPlanNoArticle)));
        return;
    }
    TFrm_Plan f(m_dm, code, this);
    ExecModal(f);
}

void TFrm_Main::BitBtnWithColor1Click()
{
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    m_cfg.preheatElectric = wwRadioGroup1->itemIndex() == 1;
    m_st.CodeQC = GetBarCode(m_cfg.barCodeInputs(StringGridDetail->cell(0, 0)));
    if (!m_st.VentiloPulsionChoisi)
        openFanForm(6);
    if (!m_st.VentiloPulsionChoisi) {
        report(m_dm.Text(QStringLiteral("txt9140")) + QStringLiteral(" (") + m_dm.Text(QStringLiteral("txt0466")) +
               QStringLiteral(")"));
        return;
    }
    if (!m_st.VentiloExtractionChoisi)
        openFanForm(3);
    if (!m_st.VentiloExtractionChoisi) {
        report(m_dm.Text(QStringLiteral("txt9140")) + QStringLiteral(" (") + m_dm.Text(QStringLiteral("txt0355")) +
               QStringLiteral(")"));
        return;
    }
    CalculAccessoires();
    if (!m_st.OptionsValidees) {
        TFrm_Options f(m_dm, m_st, this);
        ExecModal(f);
        m_st.OptionsValidees = true;
        CalculAccessoires();
    }
    double total = 0.0;
    if (!PrixTotalOffre(m_st.detailGrid, m_st.AccessoiresBase, total)) {
        report(QStringLiteral("Invalid price in the accessory list"));
        return;
    }
    m_st.PrixTotalOffre = total;
    const bool crm = m_dm.settings().readInteger(QStringLiteral("CrmSQL"), QStringLiteral("LinkedWithCRMKVG"), 0) == 1;
    int dec = 2;
    if (!kv::tryStrToInt(m_dm.settings().readString(QStringLiteral("Commun\\User"), QStringLiteral("decimales"),
                                                    QStringLiteral("2")),
                         dec))
        dec = 2;
    const QString gross = kv::floatToStrPrice(total, 8, std::clamp(dec, 0, 8));
    Trace << QStringLiteral("quotation");
    if (Seams().openQuotation)
        Seams().openQuotation(nullptr, m_dm, m_st, gross, crm); // owned by the application
}

// ---------------------------------------------------------------------------------------------
// Coil panel

void TFrm_Main::wwRadioGroupBACChange(QObject*) { InitNV(m_st.BatterieExterne); }

void TFrm_Main::wwRadioGroupBACClick(QObject*)
{
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    const int item = std::max(0, wwRadioGroupBAC->itemIndex());
    PrixBA();
    showCoilPicture();
    if (item >= 3) {
        wwRadioGroupBAV3V->setItemEnabled(1, false);
        wwRadioGroupBAV3V->setItemIndex(2);
    } else {
        wwRadioGroupBAV3V->setItemEnabled(1, true);
        wwRadioGroupBAV3V->setItemIndex(1);
    }
    wwRadioGroupBAVEXClick(wwRadioGroupBAVEX);
}

void TFrm_Main::showCoilPicture()
{
    const int item = std::max(0, wwRadioGroupBAC->itemIndex());
    const QString name = dessin(CoilDrawingNumber(m_dm.ModeleHR(), item), 0);
    // Coil pictures are named as metafiles; the loader takes the SVG or PNG of that name.
    if (name.isEmpty())
        return;
    kv::KvPicture pic;
    if (!pic.load(m_dm.programFolder() + QStringLiteral("Drawings/") + name + QStringLiteral(".wmf")))
        return;
    const int h = CoilPictureHeight(m_dm.ModeleHR());
    if (h > 0)
        layoutCoilPictures(h);
    QPixmap pm(ImageBAC->size());
    pm.fill(QColor(240, 240, 240));
    QPainter p(&pm);
    pic.draw(p, QRectF(0, 0, pm.width(), pm.height()));
    p.end();
    ImageBAC->setPixmap(pm);
}

void TFrm_Main::layoutCoilPictures(int areaHeight)
{
    // The pictures fill the area below the outline strip: the side pictures at their width,
    // the coil picture between them.
    PanelDessinHRzBA->resize(PanelDessinHRzBA->width(), areaHeight);
    const int h = std::max(0, areaHeight - ImageDessinBAVEX->height());
    for (QWidget* w : {static_cast<QWidget*>(ImageBAL), static_cast<QWidget*>(ImageBAC), static_cast<QWidget*>(ImageBAR)})
        w->resize(w->width(), h);
    storeCoilPictureSizes();
}

void TFrm_Main::storeCoilPictureSizes()
{
    HsgtState::CoilPictureSizes& z = m_st.coilPictures;
    z.widthBAL = ImageBAL->width();
    z.heightBAL = ImageBAL->height();
    z.widthBAC = ImageBAC->width();
    z.heightBAC = ImageBAC->height();
    z.widthBAR = ImageBAR->width();
    z.heightBAR = ImageBAR->height();
}

void TFrm_Main::wwRadioGroupBALClick(QObject*)
{
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    wwRadioGroupBAL->setItemIndex(0);
    wwRadioGroupBAL->hide();
    dessin(-1, 0); // side sections have no drawing in this program
    PrixBA();
    ImageBAL->clear();
    wwRadioGroupBAVEXClick(wwRadioGroupBAVEX);
}

void TFrm_Main::wwRadioGroupBARClick(QObject*)
{
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    wwRadioGroupBAR->setItemIndex(0);
    wwRadioGroupBAR->hide();
    dessin(-1, 0);
    PrixBA();
    ImageBAR->clear();
    wwRadioGroupBAVEXClick(wwRadioGroupBAVEX);
}

void TFrm_Main::wwRadioGroupBAV3VClick(QObject*)
{
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    PrixBA();
}
void TFrm_Main::wwCheckBoxBAPompeClick(QObject*)
{
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    PrixBA();
}

void TFrm_Main::wwRadioGroupBAVEXClick(QObject*)
{
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    if (wwRadioGroupBAVEX->itemIndex() == 1)
        AjouterBAVEX();
    else
        SupprimerBAVEX();
    PrixBA();
}

void TFrm_Main::AjouterBAVEX()
{
    const int W = ImageDessinBAVEX->width(), H = ImageDessinBAVEX->height();
    QPixmap pm(W, H);
    pm.fill(QColor(240, 240, 240));
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    const int x0 = ImageBAL->x() - 10;
    const int x1 = x0 + ImageBAL->width() + ImageBAC->width() + ImageBAR->width() + 20;
    const QPoint pts[] = {{x0, H - 11}, {x1, H - 11}, {x1, H - 1}, {x0, H - 1}, {x0, H - 11}};
    p.drawPolyline(pts, 5);
    p.end();
    ImageDessinBAVEX->setPixmap(pm);
}

void TFrm_Main::SupprimerBAVEX()
{
    QPixmap pm(ImageDessinBAVEX->size());
    pm.fill(QColor(240, 240, 240));
    ImageDessinBAVEX->setPixmap(pm);
}

void TFrm_Main::BitBtnWithColor5Click()
{
    EventScope scope(m_depth, m_reported, [this] { publish(); });
    if (m_st.BatterieExterne.NVapplication.isEmpty() && Seams().openCoilForm)
        Seams().openCoilForm(this, m_dm, m_st, wwRadioGroupBAC->itemIndex());
    if (m_st.BatterieExterne.NVapplication.isEmpty())
        wwCheckBox1->setChecked(false);
    showCoilPanel(false);
    // The options typed stay: priced again for the coil section as it was left.
    repriceOptions();
}

// ---------------------------------------------------------------------------------------------
// Closing

void TFrm_Main::FormCloseWork()
{
    if (m_closedWork)
        return;
    m_closedWork = true;
    InitNV(m_st.BatterieExterne);
    m_st.OptionsValidees = m_st.VentiloPulsionChoisi = m_st.VentiloExtractionChoisi = false;
    storeChoices();
}

void TFrm_Main::closeEvent(QCloseEvent* e)
{
    if (!m_borderIcons) {
        // While the coil panel is in front its button is the only way back: the close box, the
        // window system's close, Escape and a menu's close are refused alike.
        e->ignore();
        return;
    }
    FormCloseWork();
    HsgtForm::closeEvent(e);
}

void OpenConfiguration(kv::TDM1& dm, QWidget* startForm)
{
    HsgtDm d(dm);
    TFrm_Main f(d, startForm);
    ExecModal(f);
}

} // namespace hsgt
