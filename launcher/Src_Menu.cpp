#include "Src_Menu.h"

#include <KvLocale.h>
#include <KvPicture.h>
#include <KvUi.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QShowEvent>
#include <QSignalBlocker>

namespace kv::launcher {

namespace {
const QString kUser = QStringLiteral("Commun\\User");
const QString kCommun = QStringLiteral("Kalvor Group\\Commun");
const QColor kCaptionNormal(0, 100, 179);
const QColor kCaptionHover(0, 133, 66);
constexpr int kTileWidth = 180;
constexpr int kTileHeight = 120;
constexpr int kTilesPerRow = 5;

void setTextColor(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}
} // namespace

// ---------------------------------------------------------------------------

KvLookupCombo::KvLookupCombo(QWidget* parent) : QComboBox(parent)
{
    // Editable so that it can show a country the list does not hold; the text itself is
    // never typed.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setReadOnly(true);
    setMaxVisibleItems(20);
}

void KvLookupCombo::showPopup()
{
    emit beforeDropDown();
    QComboBox::showPopup();
}

void KvLookupCombo::hidePopup()
{
    QComboBox::hidePopup();
    emit closeUp();
}

// ---------------------------------------------------------------------------

TFrm_Menu::TFrm_Menu(TDM1& dm, LauncherData& data, QString suiteFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_dm(dm), m_data(data)
{
    setObjectName(QStringLiteral("Frm_Menu"));
    m_suiteFolder = suiteFolder.isEmpty() ? KVGFolder(m_dm.programFolder()) : suiteFolder;
    if (!m_suiteFolder.endsWith(u'/')) m_suiteFolder += u'/';
    openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    buildControls();
    FormCreate();
}

TFrm_Menu::~TFrm_Menu()
{
    setHandCursor(false);
    // The controls report nothing more while the form goes away.
    for (QObject* o : findChildren<QObject*>()) {
        o->removeEventFilter(this);
        o->disconnect(this);
    }
}

QLabel* TFrm_Menu::makeLabel(const char* name, int x, int y, const QString& text)
{
    auto* l = new QLabel(text, Panel1);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    l->adjustSize();
    return l;
}

QComboBox* TFrm_Menu::makeCombo(const char* name, int x, int y, const QStringList& items)
{
    auto* c = new QComboBox(Panel1);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setGeometry(x, y, 180, 21);
    c->addItems(items);
    c->setCurrentIndex(items.isEmpty() ? -1 : 0);
    c->lineEdit()->installEventFilter(this);
    c->installEventFilter(this);
    return c;
}

void TFrm_Menu::buildControls()
{
    ui::styleForm(this); // RGB(240,240,240), Tahoma 11 px bold in RGB(102,102,102)

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 1024, 768);
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);

    Label11 = makeLabel("Label11", 20, 23, QStringLiteral("Country"));
    wwDBLookupComboCOUNTRY = new KvLookupCombo(Panel1);
    wwDBLookupComboCOUNTRY->setObjectName(QStringLiteral("wwDBLookupComboCOUNTRY"));
    wwDBLookupComboCOUNTRY->setGeometry(170, 20, 180, 21);
    for (QWidget* w : {static_cast<QWidget*>(wwDBLookupComboCOUNTRY), static_cast<QWidget*>(wwDBLookupComboCOUNTRY->lineEdit())}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    Label10 = makeLabel("Label10", 20, 48, QStringLiteral("Language"));
    wwDBComboBoxTRAD = makeCombo("wwDBComboBoxTRAD", 170, 45, {});
    Label3 = makeLabel("Label3", 20, 73, QStringLiteral("Application"));
    wwDBComboBoxAHU = makeCombo("wwDBComboBoxAHU", 170, 70, {QStringLiteral("-"), QStringLiteral("Air handling"), QStringLiteral("Ventilation")});
    Label9 = makeLabel("Label9", 20, 98, QStringLiteral("Intérieur/Exterieur"));
    wwDBComboBoxVEX = makeCombo("wwDBComboBoxVEX", 170, 95, {QStringLiteral("-"), QStringLiteral("Intérieur"), QStringLiteral("Exterieur")});
    Label4 = makeLabel("Label4", 20, 123, QStringLiteral("Air flows"));
    wwDBComboBoxFLOW = makeCombo("wwDBComboBoxFLOW", 170, 120, {QStringLiteral("-"), QStringLiteral("Single flow"), QStringLiteral("Double flow")});
    Label5 = makeLabel("Label5", 400, 23, QStringLiteral("Fan type"));
    wwDBComboBoxFAN = makeCombo("wwDBComboBoxFAN", 550, 20, {QStringLiteral("-"), QStringLiteral("Forward blades"), QStringLiteral("Backward blades"), QStringLiteral("No fan")});
    Label6 = makeLabel("Label6", 400, 48, QStringLiteral("Heat recovery"));
    wwDBComboBoxREC = makeCombo("wwDBComboBoxREC", 550, 45, {QStringLiteral("-"), QStringLiteral("Counterflow (plate)"), QStringLiteral("Rotating (wheel)"), QStringLiteral("No heat recovery")});
    Label7 = makeLabel("Label7", 400, 73, QStringLiteral("Post heating/cooling"));
    wwDBComboBoxNV = makeCombo("wwDBComboBoxNV", 550, 70, {QStringLiteral("-"), QStringLiteral("Available"), QStringLiteral("Not available")});
    Label2 = makeLabel("Label2", 400, 98, QStringLiteral("Supply air direction"));
    wwDBComboBoxDIR = makeCombo("wwDBComboBoxDIR", 550, 95, {QStringLiteral("-"), QStringLiteral("Horizontal"), QStringLiteral("Vertical")});
    Label8 = makeLabel("Label8", 400, 123, QStringLiteral("Eurovent"));
    wwDBComboBoxEUR = makeCombo("wwDBComboBoxEUR", 550, 120, {QStringLiteral("-"), QStringLiteral("Yes"), QStringLiteral("No")});

    Image4 = new QLabel(Panel1);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setGeometry(783, 8, 200, 100);
    Image4->setAlignment(Qt::AlignCenter);
    Image4->setAttribute(Qt::WA_TranslucentBackground);
    Image4->installEventFilter(this);

    BitBtnClearFilter = new QPushButton(QStringLiteral("Clear filter"), Panel1);
    BitBtnClearFilter->setObjectName(QStringLiteral("BitBtnClearFilter"));
    BitBtnClearFilter->setGeometry(783, 114, 200, 25);

    FlowPanel1 = new QWidget(Panel1);
    FlowPanel1->setObjectName(QStringLiteral("FlowPanel1"));
    FlowPanel1->setGeometry(58, 200, 903, 490);
    FlowPanel1->setMouseTracking(true);
    FlowPanel1->installEventFilter(this);

    QFont captionFont(QStringLiteral("Calibri"));
    captionFont.setPixelSize(13);
    captionFont.setBold(true);
    const QString tileFolder = m_dm.programFolder() + QStringLiteral("Drawings/tiles/");
    for (const Product& p : products()) {
        Tile t;
        t.product = &p;
        const QString key = QString::fromLatin1(p.key);
        t.panel = new QFrame(FlowPanel1);
        t.panel->setObjectName(QStringLiteral("Panel") + key);
        t.panel->setFrameShape(QFrame::NoFrame);
        t.panel->resize(kTileWidth, kTileHeight);
        t.image = new QLabel(t.panel);
        t.image->setObjectName(QStringLiteral("Image") + key);
        t.image->setGeometry(32, 18, 100, 100);
        t.image->setAlignment(Qt::AlignCenter);
        loadPicture(t.image, tileFolder + key + QStringLiteral(".svg"));
        t.label = new QLabel(QString::fromUtf8(p.caption), t.panel);
        t.label->setObjectName(QStringLiteral("Label") + key);
        t.label->setGeometry(5, 2, 170, 15);
        t.label->setFont(captionFont);
        t.label->setAttribute(Qt::WA_TranslucentBackground);
        setTextColor(t.label, kCaptionNormal);
        for (QWidget* w : {static_cast<QWidget*>(t.panel), static_cast<QWidget*>(t.image), static_cast<QWidget*>(t.label)}) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
        t.panel->hide();
        tiles.push_back(t);
    }

    Label1 = new QLabel(QStringLiteral("Left-click to use the digital catalog or right-click to run a full calculation in FullCalc "), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 710, 1000, 16);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(ui::tahoma(13, true));
    setTextColor(Label1, Qt::red);
    Label1->hide();

    for (QComboBox* c : criteria()) {
        connect(c, &QComboBox::editTextChanged, this, [this] { wwDBComboBoxFiltreChange(); });
    }
    connect(wwDBComboBoxTRAD, &QComboBox::editTextChanged, this, [this] { wwDBComboBoxTRADChange(); });
    connect(wwDBLookupComboCOUNTRY, &QComboBox::activated, this, [this](int row) {
        m_countryPicked = true;
        m_pickedLCID = wwDBLookupComboCOUNTRY->itemData(row).toString();
        {
            QSignalBlocker block(wwDBLookupComboCOUNTRY);
            wwDBLookupComboCOUNTRY->setEditText(wwDBLookupComboCOUNTRY->itemText(row));
        }
        wwDBComboBoxFiltreChange();
    });
    connect(wwDBLookupComboCOUNTRY, &KvLookupCombo::beforeDropDown, this, [this] { wwDBLookupComboCOUNTRYBeforeDropDown(); });
    connect(wwDBLookupComboCOUNTRY, &KvLookupCombo::closeUp, this, [this] { wwDBLookupComboCOUNTRYCloseUp(); });
    connect(BitBtnClearFilter, &QPushButton::clicked, this, [this] { BitBtnClearFilterClick(); });
}

std::array<QComboBox*, CriterionCount> TFrm_Menu::criteria() const
{
    return {wwDBComboBoxAHU, wwDBComboBoxVEX, wwDBComboBoxFLOW, wwDBComboBoxFAN,
            wwDBComboBoxREC, wwDBComboBoxNV, wwDBComboBoxDIR, wwDBComboBoxEUR};
}

int TFrm_Menu::itemIndex(const QComboBox* combo)
{
    const QString text = combo->currentText();
    if (combo->currentIndex() >= 0 && combo->itemText(combo->currentIndex()) == text) return combo->currentIndex();
    return combo->findText(text, Qt::MatchFixedString);
}

const TFrm_Menu::Tile* TFrm_Menu::tile(const QString& key) const
{
    for (const Tile& t : tiles)
        if (QLatin1String(t.product->key) == key) return &t;
    return nullptr;
}

int TFrm_Menu::tileIndexOf(QObject* o) const
{
    for (size_t i = 0; i < tiles.size(); ++i)
        if (o == tiles[i].panel || o == tiles[i].image || o == tiles[i].label) return int(i);
    return -1;
}

void TFrm_Menu::loadPicture(QLabel* target, const QString& file)
{
    KvPicture pic;
    if (!pic.load(file)) {
        target->clear();
        return;
    }
    const QSize box = target->size();
    QSizeF size = pic.pixelSize();
    if (size.isEmpty()) size = box;
    // Stretched proportionally into the box, centred.
    size.scale(box, Qt::KeepAspectRatio);
    QPixmap pm(box);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    pic.draw(p, QRectF(QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size));
    p.end();
    target->setPixmap(pm);
}

void TFrm_Menu::dbError(const std::exception& e)
{
    // After a failed start of the data module (already reported) the database cannot be
    // reached: the menu stays empty without a message per query.
    if (m_dm.createdOk()) m_dm.reportError(QString::fromUtf8(e.what()));
}

// ---------------------------------------------------------------------------
// Start

void TFrm_Menu::FormCreate()
{
    auto& s = m_dm.settings();
    // The country list, then the detection (which runs the visibility with every
    // criterion at "-").
    wwDBLookupComboCOUNTRYBeforeDropDown();
    wwDBLookupComboCOUNTRYCloseUp();
    DectectCountry();
    FullCalcHover = false;

    const QString icon = GetRegistryHKLMValue(kCommun, QStringLiteral("IconName"));
    if (!icon.isEmpty() && icon.toUpper() != QLatin1String("KALVOR.ICO")) {
        // The brand's icon; a file that cannot be read keeps the launcher's own.
        QIcon ic(QDir(m_dm.programFolder()).absoluteFilePath(icon));
        if (!ic.isNull() && !ic.availableSizes().isEmpty()) {
            QApplication::setWindowIcon(ic);
            setWindowIcon(ic);
        }
    }

    move(0, 0);
    setFixedSize(1024, 768);

    m_dm.setLangueID(s.readInteger(kUser, QStringLiteral("Languageid"), 1));

    // The language list, languages 1 to 4 in LANGUEID order.
    {
        QSignalBlocker block(wwDBComboBoxTRAD);
        wwDBComboBoxTRAD->clear();
        try {
            auto& t = *m_dm.TblTraductions;
            if (!t.active()) t.open();
            t.setIndexName(QStringLiteral("LANGUEID"));
            for (t.first(); !t.eof(); t.next()) wwDBComboBoxTRAD->addItem(t.asString(QStringLiteral("LANGUE")));
            t.findKey({m_dm.S.LangueID});
        } catch (const std::exception& e) {
            dbError(e);
        }
        wwDBComboBoxTRAD->setCurrentIndex(-1);
    }
    const int langIndex = m_dm.S.LangueID - 1;
    if (langIndex >= 0 && langIndex < wwDBComboBoxTRAD->count()) wwDBComboBoxTRAD->setCurrentIndex(langIndex);

    // The logo.
    QString logo = s.readString(QStringLiteral("Commun\\Path"), QStringLiteral("logopathCatalog"), QString());
    if (logo.isEmpty()) logo = m_dm.programFolder() + QStringLiteral("Drawings/logoCatalog.bmp");
    const QString logoFile = KvPicture::resolve(logo);
    loadPicture(Image4, logoFile.isEmpty() ? logo : logoFile);
    if (Image4->pixmap().isNull()) m_dm.showTextMessage(QStringLiteral("txt9003"), {logo});

    setWindowTitle(m_data.windowCaption());

    for (Tile& t : tiles) t.image->setVisible(m_data.productEnabled(QString::fromLatin1(t.product->key)));
    for (Tile& t : tiles) t.label->setVisible(m_data.productEnabled(QString::fromLatin1(t.product->key)));
}

void TFrm_Menu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) FormActivate();
}

void TFrm_Menu::FormActivate()
{
    // The language as the setting holds it now: a program started from the menu may have
    // chosen another one, which the menu takes rather than writes back over.
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    const int idx = m_dm.S.LangueID - 1;
    if (idx >= 0 && idx < wwDBComboBoxTRAD->count()) {
        if (itemIndex(wwDBComboBoxTRAD) != idx || wwDBComboBoxTRAD->currentText() != wwDBComboBoxTRAD->itemText(idx)) {
            wwDBComboBoxTRAD->setCurrentIndex(idx);
            wwDBComboBoxTRAD->setEditText(wwDBComboBoxTRAD->itemText(idx));
        }
    } else {
        // A language the list does not hold: the combo shows nothing.
        wwDBComboBoxTRAD->setCurrentIndex(-1);
        wwDBComboBoxTRAD->setEditText(QString());
    }
}

void TFrm_Menu::closeEvent(QCloseEvent* event)
{
    if (m_waiting) {
        // The started program's end is the only way back to the menu.
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TFrm_Menu::FormClose()
{
    // Only a language of the list is stored; with none chosen the setting stays.
    const int idx = itemIndex(wwDBComboBoxTRAD);
    if (idx >= 0) m_dm.settings().writeString(kUser, QStringLiteral("Languageid"), QString::number(idx + 1));
}

// ---------------------------------------------------------------------------
// Country

void TFrm_Menu::fillCountryList()
{
    QSignalBlocker block(wwDBLookupComboCOUNTRY);
    const QString text = wwDBLookupComboCOUNTRY->currentText();
    wwDBLookupComboCOUNTRY->clear();
    auto& q = m_data.QryCountryMenu;
    for (q.first(); !q.eof(); q.next())
        wwDBLookupComboCOUNTRY->addItem(q.asString(QStringLiteral("COUNTRY")), q.asString(QStringLiteral("LCID")));
    q.first();
    wwDBLookupComboCOUNTRY->setCurrentIndex(wwDBLookupComboCOUNTRY->findText(text));
    wwDBLookupComboCOUNTRY->setEditText(text);
}

void TFrm_Menu::wwDBLookupComboCOUNTRYBeforeDropDown()
{
    try {
        m_data.QryCountryMenu.open();
        fillCountryList();
    } catch (const std::exception& e) {
        dbError(e);
    }
}

void TFrm_Menu::wwDBLookupComboCOUNTRYCloseUp()
{
    m_data.QryCountryMenu.close();
}

void TFrm_Menu::DectectCountry()
{
    CountryDetecting = true;
    const int lcid = userDefaultLCID();
    m_data.UserLCID = QString::number(lcid);
    m_data.UserCountryName = LCIDToCountryName(lcid);
    m_data.CountryLCID = QStringLiteral("-1");
    try {
        m_data.QryCountry.open();
        auto& q = m_data.QryCountry;
        for (q.first(); !q.eof(); q.next())
            if (q.asString(QStringLiteral("LCID")) == m_data.UserLCID) {
                m_data.CountryLCID = q.asString(QStringLiteral("LCID"));
                break;
            }
    } catch (const std::exception& e) {
        dbError(e);
    }
    {
        QSignalBlocker block(wwDBLookupComboCOUNTRY);
        // On the list's row of that name when there is one, so that leaving the combo
        // does not count as a pick.
        wwDBLookupComboCOUNTRY->setCurrentIndex(wwDBLookupComboCOUNTRY->findText(m_data.UserCountryName));
        wwDBLookupComboCOUNTRY->setEditText(m_data.UserCountryName);
    }
    m_countryPicked = false;
    wwDBComboBoxFiltreChange(); // the detected country with the criteria as they are
    m_data.QryCountry.close();
    CountryDetecting = false;
}

void TFrm_Menu::FilterCountry(const QString& lcid)
{
    try {
        auto& q = m_data.QryCountry;
        q.open();
        bool found = false;
        for (q.first(); !q.eof(); q.next())
            if (q.asString(QStringLiteral("LCID")) == lcid) {
                found = true;
                break;
            }
        // Without a row no product is offered (rather than the previous country's offer).
        for (size_t i = 0; i < tiles.size() && i < countryFlags.size(); ++i)
            countryFlags[i] = found && !q.asString(QString::fromLatin1(tiles[i].product->key)).isEmpty();
        q.close();
    } catch (const std::exception& e) {
        dbError(e);
    }
    CountryDetecting = false;
}

// ---------------------------------------------------------------------------
// Visibility and criteria

void TFrm_Menu::wwDBComboBoxFiltreChange()
{
    if (!CountryDetecting && m_countryPicked) m_data.CountryLCID = m_pickedLCID;
    m_countryPicked = false;
    FilterCountry(m_data.CountryLCID);
    std::array<int, CriterionCount> items{};
    const auto combos = criteria();
    for (int c = 0; c < CriterionCount; ++c) items[c] = itemIndex(combos[c]);
    for (size_t i = 0; i < tiles.size(); ++i)
        tiles[i].panel->setVisible(countryFlags[i] && passesCriteria(*tiles[i].product, items));
    layoutTiles();
}

void TFrm_Menu::layoutTiles()
{
    // Left to right and top to bottom, five to a row; a hidden tile takes no room.
    int n = 0;
    for (Tile& t : tiles) {
        if (t.panel->isHidden()) continue;
        t.panel->move((n % kTilesPerRow) * kTileWidth, (n / kTilesPerRow) * kTileHeight);
        ++n;
    }
}

void TFrm_Menu::wwDBComboBoxFiltreDblClick(QComboBox* combo)
{
    combo->setCurrentIndex(0);
    combo->setEditText(combo->itemText(0));
}

void TFrm_Menu::BitBtnClearFilterClick()
{
    for (QComboBox* c : criteria()) wwDBComboBoxFiltreDblClick(c);
}

// ---------------------------------------------------------------------------
// Language

void TFrm_Menu::wwDBComboBoxTRADChange()
{
    const int idx = itemIndex(wwDBComboBoxTRAD);
    if (idx < 0) return; // a text that names no language changes nothing
    m_dm.setLangueID(idx + 1);
    m_dm.settings().writeString(kUser, QStringLiteral("Languageid"), QString::number(idx + 1));
    Langue();
}

void TFrm_Menu::Langue()
{
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    auto text = [this](const QString& design, const char* key) {
        QString t = design;
        m_dm.Caption(t, QString::fromLatin1(key));
        return t;
    };
    auto caption = [&](QLabel* l, const char* key) { l->setText(text(l->text(), key)); l->adjustSize(); };
    // Items 1 and up of a criterion combo; a typed text that is not an item stays as typed.
    auto items = [&](QComboBox* c, std::initializer_list<const char*> keys) {
        const int idx = itemIndex(c);
        const QString typed = c->currentText();
        QSignalBlocker block(c);
        int i = 1;
        for (const char* k : keys) {
            c->setItemText(i, text(c->itemText(i), k));
            ++i;
        }
        if (idx >= 0) {
            c->setCurrentIndex(idx);
            c->setEditText(c->itemText(idx));
        } else {
            c->setEditText(typed);
        }
    };
    caption(Label11, "txt0954");
    caption(Label10, "txt0001");
    caption(Label3, "txt0930");
    items(wwDBComboBoxAHU, {"txt0931", "txt0932"});
    items(wwDBComboBoxVEX, {"txt0528", "txt0529"});
    Label9->setText(wwDBComboBoxVEX->itemText(1) + u'/' + wwDBComboBoxVEX->itemText(2));
    Label9->adjustSize();
    caption(Label4, "txt0933");
    items(wwDBComboBoxFLOW, {"txt0934", "txt0935"});
    caption(Label5, "txt0936");
    items(wwDBComboBoxFAN, {"txt0937", "txt0938", "txt0939"});
    caption(Label6, "txt0940");
    items(wwDBComboBoxREC, {"txt0941", "txt0942", "txt0943"});
    caption(Label7, "txt0944");
    items(wwDBComboBoxNV, {"txt0945", "txt0946"});
    caption(Label2, "txt0947");
    items(wwDBComboBoxDIR, {"txt0948", "txt0949"});
    caption(Label8, "txt0950");
    items(wwDBComboBoxEUR, {"txt0951", "txt0952"});
    BitBtnClearFilter->setText(text(BitBtnClearFilter->text(), "txt0953"));
    Label1->setText(text(Label1->text(), "txt0955"));
}

// ---------------------------------------------------------------------------
// Mouse

bool TFrm_Menu::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type == QEvent::MouseMove) {
        if (tileIndexOf(watched) >= 0 || watched == wwDBLookupComboCOUNTRY || watched == wwDBLookupComboCOUNTRY->lineEdit()) {
            MyImageMouseMove(watched);
            return true;
        }
        if (watched == Panel1) Panel1MouseMove();
        else if (watched == FlowPanel1) FlowPanel1MouseMove();
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        if (tileIndexOf(watched) >= 0) {
            MyImageMouseDown(watched, static_cast<QMouseEvent*>(event));
            return true;
        }
        if (watched == Image4) {
            BitBtnClearFilterClick();
            return true;
        }
        return false;
    }
    if (type == QEvent::MouseButtonDblClick) {
        if (tileIndexOf(watched) >= 0 || watched == Image4) return true;
        if (watched == wwDBLookupComboCOUNTRY || watched == wwDBLookupComboCOUNTRY->lineEdit()) {
            wwDBLookupComboCOUNTRYDblClick();
            return true;
        }
        for (QComboBox* c : criteria())
            if (watched == c || watched == c->lineEdit()) {
                wwDBComboBoxFiltreDblClick(c);
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void TFrm_Menu::setHandCursor(bool on)
{
    if (on == m_handCursor) return;
    m_handCursor = on;
    if (on) QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
    else QGuiApplication::restoreOverrideCursor();
}

void TFrm_Menu::MyImageMouseMove(QObject* sender)
{
    setHandCursor(true);
    FullCalcHover = false;
    for (Tile& t : tiles) setTextColor(t.label, kCaptionNormal);
    const int i = tileIndexOf(sender);
    if (i >= 0) {
        setTextColor(tiles[i].label, kCaptionHover);
        // Without an address of the web tool a right click has nothing to open.
        FullCalcHover = tiles[i].product->web && !m_data.fullCalcUrl().isEmpty();
    }
    Label1->setVisible(FullCalcHover);
}

void TFrm_Menu::Panel1MouseMove()
{
    FullCalcHover = false;
    Label1->hide();
    setHandCursor(false);
}

void TFrm_Menu::FlowPanel1MouseMove()
{
    Panel1MouseMove();
}

void TFrm_Menu::MyImageMouseDown(QObject* sender, QMouseEvent* event)
{
    const int i = tileIndexOf(sender);
    if (i < 0) return;
    const bool noModifier = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (event->buttons() == Qt::LeftButton && noModifier) {
        const QString file = m_suiteFolder + QString::fromLatin1(tiles[i].product->programPath);
        const QFileInfo fi(file);
        if (fi.exists() && fi.isFile()) startProgram(file); // a missing program is not installed
    } else if (event->buttons() == Qt::RightButton && noModifier && FullCalcHover) {
        const QString url = m_data.fullCalcUrl();
        if (!url.isEmpty() && openUrl) openUrl(QUrl::fromUserInput(url));
    }
}

bool TFrm_Menu::startProgram(const QString& file)
{
    if (m_waiting) return false;
    QProcess proc;
    proc.setProgram(file);
    proc.setArguments({});
    proc.setProcessChannelMode(QProcess::ForwardedChannels);
    proc.setInputChannelMode(QProcess::ForwardedInputChannel);
    proc.start();
    if (!proc.waitForStarted(-1)) {
        QString text = m_dm.findText(QStringLiteral("txt9250")).value_or(QString());
        if (text.isEmpty()) text = QStringLiteral("The program %1 cannot be started: %2");
        m_dm.showMessage(text.arg(QDir::toNativeSeparators(file), proc.errorString()));
        return false;
    }
    m_waiting = true;
    hide();
    // The launcher's own events are processed after each wait of at most 200 ms, until
    // the program has ended, however it ends.
    while (proc.state() != QProcess::NotRunning) {
        proc.waitForFinished(200);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    m_waiting = false;
    show(); // runs the activation again
    activateWindow();
    return true;
}

} // namespace kv::launcher
