/*
 * Runs the translation dialog: a reference language on the left and a translation language on the
 * right, both on tables of the family chosen by the tab. After a change of tab or language,
 * wwDBLookupComboRef1Change() binds both sides anew. Typed texts wait in a table's edit buffer
 * until PostTblChange() stores them; changing row, tab or language, exporting and closing pass
 * through it first and stop if it fails. Side 0 is the reference and side 1 the translation, and
 * m_syncing mutes handlers while the dialog itself moves a selection. A separate panel adds and
 * deletes languages with their tables.
 */
#include "Src_Language.h"

#include "LanguageAdmin.h"

#include <QFontMetrics>

#include <KvNumber.h>
#include <KvSaveDialog.h>
#include <KvSys.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

namespace kv {

using db::Table;
using language::pageFamilies;

namespace {
const QColor kGrey(0x66, 0x66, 0x66);
const QColor kFuchsia(0xFF, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kLight(0xF0, 0xF0, 0xF0);

bool containsSearch(const QString& cell, const QString& search) {
    // An empty search must hit nothing, although every text contains the empty string.
    return !search.isEmpty() && cell.toUpper().contains(search.toUpper());
}

struct WaitCursor {
    // Qt keeps override cursors on a stack, so the destructor takes off exactly the one put on
    // here, also after a throw.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

void openTranslationEditor(TDM1& dm, QWidget* parent, int page, bool editTerms) {
    try {
        auto f = std::make_unique<TFrm_language>(dm, parent);
        // Called before exec(), so the first showing binds the requested page at once. The dialog
        // is not activated yet, and setStartPage() therefore only records its choice.
        f->setStartPage(page, editTerms);
        f->exec();
    } catch (const std::exception& e) {
        dm.reportError(QString::fromUtf8(e.what()));
    }
}

TFrm_language::TFrm_language(TDM1& dm, QWidget* parent) : QDialog(parent), m_dm(dm) {
    setObjectName(QStringLiteral("Frm_language"));
    setFixedSize(1018, 742);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    pal.setColor(QPalette::WindowText, kGrey);
    setPalette(pal);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    font.setBold(true);
    setFont(font);

    auto& s = dm.KalvorGroupSession;
    const QString shared = TDM1::SharedDatabase;
    // The table names of these three last until the first binding, which sets family and language
    // suffix.
    TblMaster = std::make_unique<Table>(s, shared, QStringLiteral("languages00"), this);
    TblRef1 = std::make_unique<Table>(s, shared, QStringLiteral("languages01"), this);
    TblTrad1 = std::make_unique<Table>(s, shared, QStringLiteral("languages01"), this);
    TblLangueRef1 = std::make_unique<Table>(s, shared, QStringLiteral("Traductions"), this);
    TblLangueTrad1 = std::make_unique<Table>(s, shared, QStringLiteral("Traductions"), this);
    TblLangueDispo = std::make_unique<Table>(s, shared, QStringLiteral("Traductions"), this);
    // The order by LANGUEID matters for TblLangueDispo: the next language id is taken from its
    // last row.
    for (Table* t : {TblLangueRef1.get(), TblLangueTrad1.get(), TblLangueDispo.get()}) t->setIndexName(QStringLiteral("LANGUEID"));
    // Ids 1 to 4 are offered as references and ids from 5 up as translations, so a language is
    // never in both lists and id 0 is in neither.
    TblLangueRef1->setFilter(QStringLiteral("(LANGUEID>0) and (LANGUEID<5)"));
    TblLangueRef1->setFiltered(true);
    TblLangueTrad1->setFilter(QStringLiteral("(LANGUEID>4)"));
    TblLangueTrad1->setFiltered(true);
    TblRef1->setReadOnly(true);
    // An append runs through these hooks in turn: beforeInsert finds the next number, onNewRecord
    // writes it into the row, and beforePost adds the term to the other tables.
    TblRef1->beforeInsert = [this](Table&) { TblRef1BeforeInsert(); };
    TblTrad1->beforeInsert = [this](Table&) { TblTrad1BeforeInsert(); };
    TblRef1->onNewRecord = [this](Table&) { TblRef1NewRecord(); };
    TblTrad1->onNewRecord = [this](Table&) { TblTrad1NewRecord(); };
    TblRef1->beforePost = [this](Table& t) { termBeforePost(t); };
    TblTrad1->beforePost = [this](Table& t) { termBeforePost(t); };
    TblLangueDispo->beforeInsert = [this](Table&) { TblLangueDispoBeforeInsert(); };
    TblLangueDispo->onNewRecord = [this](Table&) { TblLangueDispoNewRecord(); };
    TblLangueDispo->beforeDelete = [this](Table&) { return TblLangueDispoBeforeDelete(); };

    // Top band.
    LabelRef1 = new QLabel(this);
    LabelRef1->setObjectName(QStringLiteral("LabelRef1"));
    LabelRef1->setGeometry(8, 3, 180, 16);
    wwDBLookupComboRef1 = new QComboBox(this);
    wwDBLookupComboTrad1 = new QComboBox(this);
    wwDBLookupComboRef1->setObjectName(QStringLiteral("wwDBLookupComboRef1"));
    wwDBLookupComboTrad1->setObjectName(QStringLiteral("wwDBLookupComboTrad1"));
    // Column 0 holds the language name with its id as user data, column 1 shows the id.
    m_refItems = new QStandardItemModel(0, 2, this);
    m_tradItems = new QStandardItemModel(0, 2, this);
    int side = 0;
    for (QComboBox* c : {wwDBLookupComboRef1, wwDBLookupComboTrad1}) {
        auto* items = side == 0 ? m_refItems : m_tradItems;
        auto* view = new QTableView(c);
        view->horizontalHeader()->hide();
        view->verticalHeader()->hide();
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        c->setModel(items);
        c->setView(view);
        c->setModelColumn(0);
        c->setMaxVisibleItems(20);
        const QFontMetrics fm(c->font());
        view->setColumnWidth(0, fm.averageCharWidth() * 22);
        view->setColumnWidth(1, fm.averageCharWidth() * 2 + 8);
        c->setFixedWidth(180);
        // The side is captured by value, because the loop goes on to change the variable.
        connect(c, &QComboBox::currentIndexChanged, this, [this, side](int i) { onSelectorChanged(side, i); });
        ++side;
    }
    wwDBLookupComboRef1->setGeometry(8, 19, 180, 22);
    LabelTrad1 = new QLabel(this);
    LabelTrad1->setObjectName(QStringLiteral("LabelTrad1"));
    LabelTrad1->resize(180, 16);
    wwDBLookupComboTrad1->resize(180, 22);
    BtnNewLangue = new QToolButton(this);
    BtnNewLangue->setObjectName(QStringLiteral("BtnNewLangue"));
    BtnNewLangue->setText(QStringLiteral("+"));
    BtnNewLangue->resize(23, 23);
    BtnZipLangue = new QToolButton(this);
    BtnZipLangue->setObjectName(QStringLiteral("BtnZipLangue"));
    BtnZipLangue->setText(QStringLiteral("Z"));
    BtnZipLangue->resize(23, 23);
    connect(BtnNewLangue, &QToolButton::clicked, this, [this] { BtnNewLangueClick(); });
    connect(BtnZipLangue, &QToolButton::clicked, this, [this] { BtnZipLangueClick(); });

    // Page area: the tabs, then both sides with the splitter between them.
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 46, 1018, 674);
    PageControl1 = new QTabBar(Panel2);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (const char* cap : {"Page 1", "Page 2", "Page 3", "Page 4", "Page5", "Page6"}) PageControl1->addTab(QString::fromLatin1(cap));
    PageControl1->setGeometry(0, 0, 1018, 24);
    // Connected after the tabs are added: QTabBar announces its first tab as current, and the
    // grids that onPageChanged() needs do not exist by then.
    connect(PageControl1, &QTabBar::currentChanged, this, [this](int i) { onPageChanged(i); });
    Splitter1 = new QSplitter(Qt::Horizontal, Panel2);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(2);
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setGeometry(0, 24, 1018, 650);
    PanelRef = buildSide(0);
    PanelTrad = buildSide(1);
    Splitter1->addWidget(PanelRef);
    Splitter1->addWidget(PanelTrad);
    // Two sides of 508 and the handle of 2 fill the width of 1018.
    Splitter1->setSizes({508, 508});
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { Splitter1Moved(); });

    // Status bar with one panel.
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, 720, 1018, 22);
    StatusPanel = new QLabel(StatusBar1);
    StatusBar1->addWidget(StatusPanel, 1);

    // Language administration panel, over the middle of the window.
    PanelNewLangue = new QFrame(this);
    PanelNewLangue->setObjectName(QStringLiteral("PanelNewLangue"));
    PanelNewLangue->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelNewLangue->setGeometry((1018 - 345) / 2, (742 - 350) / 2, 345, 350);
    PanelNewLangue->setAutoFillBackground(true);
    PanelNewLangue->hide();
    LabelDispo1 = new QLabel(PanelNewLangue);
    LabelDispo1->setObjectName(QStringLiteral("LabelDispo1"));
    LabelDispo1->setGeometry(10, 8, 325, 16);
    wwDBGrid1 = new KvDBGrid(PanelNewLangue);
    wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
    wwDBGrid1->IButton->hide();
    wwDBGrid1->setGeometry(10, 26, 325, 220);
    // Languages are not edited in this grid. The event filter below picks up the Delete key.
    wwDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wwDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    wwDBGrid1->installEventFilter(this);
    // The empty field list marks a model still to be built; BtnNewLangueClick() replaces it once
    // the table is open.
    m_dispoModel = std::make_unique<db::TableModel>(*TblLangueDispo, QStringList{});
    LabelNewLangue1 = new QLabel(PanelNewLangue);
    LabelNewLangue1->setObjectName(QStringLiteral("LabelNewLangue1"));
    LabelNewLangue1->setGeometry(10, 254, 325, 16);
    Edit1 = new QLineEdit(PanelNewLangue);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(10, 272, 325, 22);
    Edit1->setMaxLength(30); // the width of Traductions.LANGUE
    BtnAddNewLangue = new QPushButton(PanelNewLangue);
    BtnAddNewLangue->setObjectName(QStringLiteral("BtnAddNewLangue"));
    BtnAddNewLangue->setGeometry(10, 308, 110, 28);
    BtnCloseNewLangue = new QPushButton(PanelNewLangue);
    BtnCloseNewLangue->setObjectName(QStringLiteral("BtnCloseNewLangue"));
    BtnCloseNewLangue->setGeometry(225, 308, 110, 28);
    connect(BtnAddNewLangue, &QPushButton::clicked, this, [this] { BtnAddNewLangueClick(); });
    connect(BtnCloseNewLangue, &QPushButton::clicked, this, [this] { BtnCloseNewLangueClick(); });

    // Leaving a grid or a search box.
    m_focusConn = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // The area counts as inside itself, so moving the focus from a grid into its own cell
        // editor is not leaving it.
        auto inside = [](QWidget* w, QWidget* area) { return w && (w == area || area->isAncestorOf(w)); };
        if (inside(old, wwDBGridRef1) && !inside(now, wwDBGridRef1)) wwDBGridRef1Exit();
        if (inside(old, wwDBGridTrad1) && !inside(now, wwDBGridTrad1)) wwDBGridTrad1Exit();
        if (old == EditRef1 && now != EditRef1) EditRef1Exit();
        if (old == EditTrad1 && now != EditTrad1) EditTrad1Exit();
    });
    // Needs both panels and the combo boxes, so it comes after they are built.
    Splitter1Moved();
    updateNavigators();
    // A program whose editor opens its two language lists when it is created.
    if (m_dm.profile().editorOpensLanguageListsAtCreation) openLanguageLists();
}

TFrm_language::~TFrm_language() {
    // Child widgets may lose the focus while they are destroyed, and the exit handlers would then
    // run on a dialog that is already partly gone.
    disconnect(m_focusConn);
    for (Table* t : {TblRef1.get(), TblTrad1.get()})
        if (t) t->beforePost = nullptr;
}

QToolButton* TFrm_language::navButton(QWidget* nav, const QString& name, const QString& text, int side, Nav op) {
    auto* b = new QToolButton(nav);
    b->setObjectName(name);
    b->setText(text);
    b->setFixedSize(25, 25);
    // The bar must already have its layout; buildSide() sets it before the first button is made.
    nav->layout()->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, side, op] { navigate(side, op); });
    return b;
}

QWidget* TFrm_language::buildSide(int side) {
    const QString n = side == 0 ? QStringLiteral("Ref1") : QStringLiteral("Trad1");
    auto* panel = new QWidget(Splitter1);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    auto* g = new KvDBGrid(panel);
    g->setObjectName(QStringLiteral("wwDBGrid") + n);
    v->addWidget(g, 1);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(2, 0, 2, 2);
    auto* nav = new QWidget(panel);
    nav->setObjectName(QStringLiteral("wwDBNavigator") + n);
    auto* nl = new QHBoxLayout(nav);
    nl->setContentsMargins(0, 0, 0, 0);
    nl->setSpacing(0);
    const QString p = QStringLiteral("wwDBNavigator") + n;
    navButton(nav, p + QStringLiteral("First"), QStringLiteral("|<"), side, Nav::First);
    navButton(nav, p + QStringLiteral("Prior"), QStringLiteral("<"), side, Nav::Prior);
    navButton(nav, p + QStringLiteral("Next"), QStringLiteral(">"), side, Nav::Next);
    navButton(nav, p + QStringLiteral("Last"), QStringLiteral(">|"), side, Nav::Last);
    QToolButton* cancel = navButton(nav, p + QStringLiteral("Cancel"), QStringLiteral("X"), side, Nav::Cancel);
    QToolButton* add = navButton(nav, p + QStringLiteral("Add"), QStringLiteral("+"), side, Nav::Add);
    QToolButton* del = navButton(nav, p + QStringLiteral("Del"), QStringLiteral("-"), side, Nav::Del);
    row->addWidget(nav);
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(QStringLiteral("Edit") + n);
    QPalette ep = edit->palette();
    ep.setColor(QPalette::Text, side == 0 ? kFuchsia : kRed);
    edit->setPalette(ep);
    row->addWidget(edit, 1);
    v->addLayout(row);

    auto* model = new LanguageGridModel(side == 0 ? *TblRef1 : *TblTrad1, this);
    model->calcCellColors = [this, side](int r, int c, CellStyle& st) {
        if (side == 0) wwDBGridRef1CalcCellColors(r, c, st);
        else wwDBGridTrad1CalcCellColors(r, c, st);
    };
    // The model calls this when a cell of another row is changed. A false result leaves the
    // pending row in its buffer and refuses the new text.
    model->postPending = [this, side] { return PostTblChange(table(side)); };
    model->onError = [this](const QString& e) { showError(QStringLiteral("txt9272"), QString(), e); };
    g->setModel(model);
    g->delegate->multiLine = [this, model](const QModelIndex& i) {
        // The description page gets the multi-line box for every cell, the other pages just for a
        // text that already holds a line break.
        return m_page == 1 || model->cell(i.row(), i.column()).toString().contains(u'\n');
    };
    // The selection model is created by setModel(), so this connection has to follow it.
    connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, side](const QModelIndex& cur, const QModelIndex& prev) {
                onGridCurrentChanged(side, cur.row(), prev.row());
            });
    // A model reset clears the current cell, and syncGrid() puts it back on the table's row.
    connect(model, &QAbstractItemModel::modelReset, this, [this, side] { syncGrid(side); });
    connect(g, &QAbstractItemView::doubleClicked, this, [this, side] { gridDblClick(side); });
    connect(g->IButton, &QToolButton::clicked, this, [this, side] { textColumnWidth(side); });

    // The grid, model, table and navigator lookups by side depend on these members, so the
    // handlers connected above can work only from here on.
    if (side == 0) {
        wwDBGridRef1 = g;
        wwDBNavigatorRef1 = nav;
        wwDBNavigatorRef1Cancel = cancel;
        wwDBNavigatorRef1Add = add;
        wwDBNavigatorRef1Del = del;
        EditRef1 = edit;
        m_refModel = model;
    } else {
        wwDBGridTrad1 = g;
        wwDBNavigatorTrad1 = nav;
        wwDBNavigatorTrad1Cancel = cancel;
        wwDBNavigatorTrad1Add = add;
        wwDBNavigatorTrad1Del = del;
        EditTrad1 = edit;
        m_tradModel = model;
    }
    return panel;
}

void TFrm_language::setStartPage(int page, bool editTerms) {
    m_syncing = true;
    // The page is clamped to the six tabs: 9 opens tab 5 and -1 opens tab 0. The change is muted,
    // because onPageChanged() would store rows and bind.
    PageControl1->setCurrentIndex(std::clamp(page, 0, 5));
    m_syncing = false;
    m_page = PageControl1->currentIndex();
    m_editTerms = editTerms;
    // The quotation forms edit the terms on the reference side too.
    TblRef1->close();
    // The table is closed while its read-only state changes. The next binding opens it again and
    // sets the add and delete buttons to match.
    TblRef1->setReadOnly(!editTerms);
    // Before the first showing there is nothing to bind yet; FormActivate() does it then.
    if (m_activated) wwDBLookupComboRef1Change();
}

void TFrm_language::Langue() {
    setWindowTitle(m_dm.Text(m_dm.profile().rangeKey) + m_dm.profile().titleSuffix);
    LabelRef1->setText(m_dm.Text(QStringLiteral("txt0635")));
    LabelTrad1->setText(m_dm.Text(QStringLiteral("txt0636")));
    BtnNewLangue->setToolTip(m_dm.Text(QStringLiteral("txt0639")));
    BtnZipLangue->setToolTip(m_dm.Text(QStringLiteral("txt0641")) + u'\n' + m_dm.Text(QStringLiteral("txt0642")));
    LabelDispo1->setText(m_dm.Text(QStringLiteral("txt0637")));
    LabelNewLangue1->setText(m_dm.Text(QStringLiteral("txt0638")));
    BtnAddNewLangue->setText(m_dm.Text(QStringLiteral("txt0270")));
    BtnCloseNewLangue->setText(m_dm.Text(QStringLiteral("txt0640")));
    StatusPanel->setText(m_dm.Text(QStringLiteral("txt0633")) + u' ' + m_dm.Text(QStringLiteral("txt0634")));
}

void TFrm_language::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!m_activated) {
        // Set on the first showing, so hiding and showing the window again does not bind it anew.
        m_activated = true;
        FormActivate();
    }
}

void TFrm_language::FormActivate() {
    Langue();
    Splitter1->refresh();
    Splitter1Moved();
    // The constructor has already opened the lists for profiles that ask for it.
    if (!m_listsOpen) openLanguageLists();
    // Both sides are bound at once, so the editor opens with its texts shown.
    wwDBLookupComboRef1Change();
}

void TFrm_language::openLanguageLists() {
    try {
        TblLangueRef1->open();
        TblLangueTrad1->open();
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    // Filled even after a failure: a list that did not open gives an empty selector, whose id is 0
    // and whose side stays closed.
    fillSelector(0);
    fillSelector(1);
    m_listsOpen = true;
}

// ---------------------------------------------------------------------------
// Selectors, pages and rebinding

void TFrm_language::fillSelector(int side) {
    Table& view = side == 0 ? *TblLangueRef1 : *TblLangueTrad1;
    QStandardItemModel* items = side == 0 ? m_refItems : m_tradItems;
    QComboBox* combo = side == 0 ? wwDBLookupComboRef1 : wwDBLookupComboTrad1;
    // Read before the items are removed, so the same language stays chosen when its row moves.
    // With ids 5, 6, 7 and 6 chosen, deleting 5 moves the choice from row 1 to row 0.
    const int keepId = selectorId(side);
    m_syncing = true;
    items->removeRows(0, items->rowCount());
    int select = -1;
    if (view.active())
        for (int r = 0; r < view.recordCount(); ++r) {
            const int id = view.valueAt(r, QStringLiteral("LANGUEID")).toInt();
            auto* name = new QStandardItem(view.valueAt(r, QStringLiteral("LANGUE")).toString());
            name->setData(id, Qt::UserRole);
            // Item rows follow the rows of the list table one to one, and onSelectorChanged()
            // relies on this when it moves the table to the chosen index.
            items->appendRow({name, new QStandardItem(intToStr(id))});
            if (id == keepId) select = r;
        }
    // If the former language is gone, the first one takes its place; an empty list leaves -1.
    if (select < 0 && items->rowCount() > 0) select = 0;
    combo->setCurrentIndex(select);
    if (select >= 0 && view.active()) view.moveTo(select);
    m_selectorRow[side] = select;
    m_syncing = false;
}

int TFrm_language::selectorId(int side) const {
    const QStandardItemModel* items = side == 0 ? m_refItems : m_tradItems;
    // Taken from the remembered row and not from the combo box, which already shows the new choice
    // while the old rows are still being stored.
    const int row = m_selectorRow[side];
    // Id 0 means that no language is chosen, and the binding then leaves the side closed.
    if (row < 0 || row >= items->rowCount()) return 0;
    return items->item(row, 0)->data(Qt::UserRole).toInt();
}

void TFrm_language::onSelectorChanged(int side, int index) {
    if (m_syncing) return;
    QComboBox* combo = side == 0 ? wwDBLookupComboRef1 : wwDBLookupComboTrad1;
    if (!postBoth()) {
        m_syncing = true;
        // The combo box has already changed, so a row that cannot be stored puts the former choice
        // back. The mute keeps this from starting another change.
        combo->setCurrentIndex(m_selectorRow[side]);
        m_syncing = false;
        return;
    }
    m_selectorRow[side] = index;
    Table& view = side == 0 ? *TblLangueRef1 : *TblLangueTrad1;
    if (view.active() && index >= 0 && index < view.recordCount()) view.moveTo(index);
    // Both sides are bound again whichever selector was changed.
    wwDBLookupComboRef1Change();
}

bool TFrm_language::PageControl1Changing() {
    return PostTblChange(TblTrad1.get()) && PostTblChange(TblRef1.get());
}

void TFrm_language::onPageChanged(int index) {
    if (m_syncing) return;
    if (!PageControl1Changing()) {
        m_syncing = true;
        // QTabBar reports a change after it has happened, so refusing it means going back to the
        // tab still kept in m_page.
        PageControl1->setCurrentIndex(m_page);
        m_syncing = false;
        return;
    }
    m_page = index;
    wwDBLookupComboRef1Change();
}

// Binds the master and both sides to the current tab and languages. It serves either selector, the
// tabs, the export and the language panel, so it must work from any earlier state of the three
// tables.
void TFrm_language::wwDBLookupComboRef1Change() {
    // 1. The pending rows are stored first; a failure leaves everything as it is.
    if (!postBoth()) return;
    const language::Family& fam = pageFamilies()[size_t(std::clamp(m_page, 0, 5))];
    // 3. The master decides which rows this program uses.
    m_usedKeys.clear();
    TblMaster->close();
    try {
        TblMaster->setTableName(fam.base + QStringLiteral("00"));
        TblMaster->setIndexName(fam.key);
        TblMaster->open();
        // A master row counts as used when its column for this program is not empty. If the master
        // cannot be opened or lacks the column, the set stays empty and no row on the first three
        // pages is marked as used.
        const QString pc = m_dm.profile().productColumn;
        if (fam.productColumns && TblMaster->hasField(pc))
            for (int r = 0; r < TblMaster->recordCount(); ++r)
                if (!TblMaster->valueAt(r, pc).toString().isEmpty())
                    m_usedKeys.insert(TblMaster->valueAt(r, fam.key).toString());
    } catch (const std::exception&) {
        TblMaster->close();
    }
    // 4, 5. Both sides on their languages; a table that cannot be opened stays closed.
    auto bind = [&](Table& t, int id) {
        t.close();
        if (id <= 0) return; // no language to show
        try {
            // Index and name are set while the table is closed. With the family languages and id 5
            // the side opens languages05, ordered by NOTXT.
            t.setIndexName(fam.key);
            t.setTableName(fam.base + TDM1::C00(id));
            t.open();
        } catch (const std::exception&) {
            t.close();
        }
    };
    bind(*TblRef1, selectorId(0));
    bind(*TblTrad1, selectorId(1));
    // Reloaded even if a table stayed closed, because the model would otherwise keep showing the
    // rows of the former binding.
    m_refModel->reload();
    m_tradModel->reload();
    textColumnWidth(0);
    textColumnWidth(1);
    // 7. The reference side is opened once more: a reference table that cannot be opened is
    // reported, and the navigators and column widths stay as they were.
    if (selectorId(0) > 0) {
        try {
            TblRef1->close();
            TblRef1->open();
        } catch (const std::exception& e) {
            TblRef1->close();
            m_refModel->reload();
            m_dm.reportError(QString::fromUtf8(e.what()));
            return;
        }
        // The model holds copies of the rows, so reopening the table calls for another reload.
        m_refModel->reload();
    }
    updateNavigators();
    // 8.
    textColumnWidth(1);
    textColumnWidth(0);
}

void TFrm_language::updateNavigators() {
    // Rows are added or deleted just on the pages of payment and delivery terms. The reference
    // buttons also depend on the read-only state that setStartPage() chose.
    const bool terms = termsPage();
    for (QToolButton* b : {wwDBNavigatorRef1Add, wwDBNavigatorRef1Del, wwDBNavigatorTrad1Add, wwDBNavigatorTrad1Del})
        b->setVisible(terms);
    wwDBNavigatorRef1Add->setEnabled(!TblRef1->readOnly());
    wwDBNavigatorRef1Del->setEnabled(!TblRef1->readOnly());
}

void TFrm_language::textColumnWidth(int side) {
    KvDBGrid* g = grid(side);
    // A key and a text column are needed; an unbound grid has none.
    if (g->model()->columnCount() < 2) return;
    // The key column as wide as its longest key ("ANTIFREEZECFDisabled") and the columns after
    // the text (an option's web address) as wide as theirs; the text takes the rest.
    auto widest = [&](int c) {
        int w = g->horizontalHeader()->defaultSectionSize();
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            const QModelIndex i = g->model()->index(r, c);
            const QVariant f = i.data(Qt::FontRole);
            // Measured in the font of the cell itself, because bold cells are wider than the
            // grid's plain font suggests.
            const QFontMetrics fm(f.canConvert<QFont>() ? f.value<QFont>() : g->font());
            // The text with the cell's margins on either side.
            w = std::max(w, fm.horizontalAdvance(i.data().toString()) + 16);
        }
        return w;
    };
    // One very long key may take at most half of the grid, so that the text keeps some room.
    g->setColumnWidth(0, std::min(widest(0), g->width() / 2));
    int after = 0;
    for (int c = 2; c < g->model()->columnCount(); ++c) {
        g->setColumnWidth(c, widest(c));
        after += g->columnWidth(c);
    }
    // In a viewport of 480 with a key of 120, a lone text column gets 360. With a further column
    // of 200 the rest is 160, and a text that needs 300 gets 300.
    const int rest = g->viewport()->width() - g->columnWidth(0) - after;
    // With columns after it the grid scrolls sideways anyway: the text whole on its line.
    g->setColumnWidth(1, after > 0 ? std::max(rest, widest(1)) : std::max(20, rest));
}

void TFrm_language::Splitter1Moved() {
    // The translation controls follow the handle: a left side of 508, a handle of 2 and a gap of
    // 10 put them at 520, the buttons at 705 and 730.
    const int left = PanelRef->width() + Splitter1->handleWidth() + 10;
    LabelTrad1->move(left, 3);
    wwDBLookupComboTrad1->move(left, 19);
    BtnNewLangue->move(left + 185, 18);
    BtnZipLangue->move(left + 210, 18);
}

// Colours are worked out while painting from the text in the search box, so leaving the box needs
// nothing but a repaint to show the hits.
void TFrm_language::EditRef1Exit() { wwDBGridRef1->viewport()->update(); }
void TFrm_language::EditTrad1Exit() { wwDBGridTrad1->viewport()->update(); }

// ---------------------------------------------------------------------------
// Colours

void TFrm_language::wwDBGridRef1CalcCellColors(int row, int column, CellStyle& style) const { style = cellStyle(0, row, column); }
void TFrm_language::wwDBGridTrad1CalcCellColors(int row, int column, CellStyle& style) const { style = cellStyle(1, row, column); }

// Chooses the look of one cell from the page, the master's used keys and the search text. The
// order of the cases matters: the unmarked pages return first, then the reference side, then
// unused rows of the translation.
CellStyle TFrm_language::cellStyle(int side, int row, int column) const {
    CellStyle s;
    const LanguageGridModel* m = side == 0 ? m_refModel : m_tradModel;
    const QString text = m->cell(row, column).toString();
    const bool productPage = m_page <= 2;
    const language::Family& fam = pageFamilies()[size_t(std::clamp(m_page, 0, 5))];
    auto used = [&] {
        // The row is looked up by its key field, since a grid may show its columns in another
        // order.
        const int kc = m->fieldColumn(fam.key);
        return kc >= 0 && m_usedKeys.contains(m->cell(row, kc).toString());
    };
    // Pages 3 to 5 get a plain look unless the profile marks them. When it does, they fall through
    // and all their rows are treated as used.
    if (!productPage && !m_dm.profile().editorMarksTermPages) {
        s.bold = m_page == 3;
        if (side == 0) {
            s.font = containsSearch(text, EditRef1->text()) ? kFuchsia : kGrey;
        } else {
            s.font = containsSearch(text, EditTrad1->text()) ? kRed : kGrey;
            s.background = kLight;
        }
        return s;
    }
    if (side == 0) {
        s.bold = productPage ? used() : true;
        s.font = containsSearch(text, EditRef1->text()) ? kFuchsia : kGrey;
        return s;
    }
    const bool hit = containsSearch(text, EditTrad1->text());
    s.font = hit ? kRed : kGrey;
    // A row this program does not use is not expected to be translated, so an empty text there is
    // not highlighted.
    if (productPage && !used()) {
        s.bold = false;
        return s;
    }
    // An empty translation stands out in yellow: on page 0 a used key without text is yellow, and
    // once it has a text it turns light grey.
    if (text.isEmpty()) {
        s.background = kYellow;
        s.font = hit ? kRed : kWhite;
    } else {
        s.background = kLight;
    }
    s.bold = true;
    return s;
}

// ---------------------------------------------------------------------------
// Rows

void TFrm_language::showError(const QString& key, const QString& arg, const QString& detail) {
    QString text = m_dm.Text(key);
    // A text without %1 passes through unchanged, so messages with and without an argument share
    // this path.
    text.replace(QStringLiteral("%1"), arg);
    m_dm.reportError(text + u'\n' + detail);
}

// Stores the pending row of one side. True means nothing is left pending, which includes a closed
// table; false means the user has been told and the caller must not move, rebind or close.
bool TFrm_language::PostTblChange(Table* Tbl) {
    if (!Tbl || !Tbl->active()) return true;
    // A text still in the cell editor belongs to the row.
    if (Tbl == TblRef1.get()) wwDBGridRef1->commitEdit();
    else if (Tbl == TblTrad1.get()) wwDBGridTrad1->commitEdit();
    // Read after commitEdit(), because handing over the editor's text may have just put the table
    // into edit state.
    const Table::State st = Tbl->state();
    if (st != Table::State::Edit && st != Table::State::Insert) return true;
    // Kept from before the post, which ends the insert state. A new term also writes to other
    // tables through termBeforePost(), so its post runs in a transaction and a failure undoes them
    // all.
    const bool newTerm = st == Table::State::Insert && termsPage();
    try {
        if (newTerm) m_dm.KalvorGroupSession.transaction(TDM1::SharedDatabase, [&] { Tbl->post(); });
        else Tbl->post();
    } catch (const std::exception& e) {
        if (Tbl->state() == Table::State::Browse) Tbl->refresh(); // stored, but the transaction did not end
        showError(QStringLiteral("txt9272"), QString(), QString::fromUtf8(e.what()));
        // The grid shows the table's real state again, including a row that is still pending.
        model(Tbl == TblRef1.get() ? 0 : 1)->reload();
        return false;
    }
    if (newTerm) {
        // The other side shows the new row too.
        Table* other = Tbl == TblRef1.get() ? TblTrad1.get() : TblRef1.get();
        try {
            // The other side is refreshed in browse state alone, so that an edit pending there is
            // not lost.
            if (other->active() && other->state() == Table::State::Browse) other->refresh();
        } catch (const std::exception&) {
        }
    }
    notifyDataModule();
    return true;
}

// The translation goes first, and if it cannot be stored the reference is not tried.
bool TFrm_language::postBoth() { return PostTblChange(TblTrad1.get()) && PostTblChange(TblRef1.get()); }

void TFrm_language::syncGrid(int side) {
    KvDBGrid* g = grid(side);
    LanguageGridModel* m = model(side);
    const int row = m->currentRow();
    // The former value is put back instead of false, because a caller may already have the
    // handlers muted.
    const bool was = m_syncing;
    m_syncing = true;
    if (row >= 0 && row < m->rowCount()) {
        // The column the user was in is kept. Without a current cell the text column 1 is taken,
        // and either is limited to the last column.
        const int col = std::max(0, std::min(g->currentIndex().column() < 0 ? 1 : g->currentIndex().column(),
                                             m->columnCount() - 1));
        g->setCurrentIndex(m->index(row, col));
    }
    // The marker of the current row is drawn in the vertical header, which a change of cell does
    // not necessarily repaint.
    g->verticalHeader()->viewport()->update();
    m_syncing = was;
}

void TFrm_language::onGridCurrentChanged(int side, int row, int previous) {
    if (m_syncing) return;
    Table* t = table(side);
    LanguageGridModel* m = model(side);
    // When the table already stands on that row there is nothing to store or move, for example
    // when the user just changes the column.
    if (!t || !t->active() || row < 0 || row == m->currentRow()) return;
    if (!PostTblChange(t)) {
        Q_UNUSED(previous);
        syncGrid(side); // back on the row kept in edit
        return;
    }
    try {
        // The row count is checked after the post, since the clicked row may be the insert row or
        // lie past the end by now.
        if (row < t->recordCount()) t->moveTo(row);
    } catch (const std::exception& e) {
        showError(QStringLiteral("txt9272"), QString(), QString::fromUtf8(e.what()));
    }
    // Storing the row may have reset the model, so the selection is set from the table again.
    syncGrid(side);
    grid(side)->verticalHeader()->viewport()->update();
    gridRowChanged(side);
}

void TFrm_language::gridRowChanged(int side) {
    KvDBGrid* g = grid(side);
    // Just the grid with the focus leads the other one. Otherwise moving the other grid could lead
    // back to this one.
    if (!g->focusInside()) return;
    Table* t = table(side);
    const int o = 1 - side;
    Table* other = table(o);
    if (!t->active() || !other->active() || t->isEmpty() || t->state() == Table::State::Insert) return;
    const language::Family& fam = pageFamilies()[size_t(m_page)];
    // The distance from the top visible row: row 40 with row 32 at the top gives 8. If the same
    // key is row 45 on the other side, that grid scrolls to 37 and both keys stand level.
    const int line = t->recNo() - g->topRow();
    if (!PostTblChange(other)) return;
    try {
        // The sides are matched by key and not by row number, as one language may lack rows of the
        // other. An unknown key leaves the other grid where it is.
        if (!other->findKey({t->value(fam.key)})) return;
    } catch (const std::exception&) {
        return;
    }
    syncGrid(o);
    grid(o)->verticalScrollBar()->setValue(other->recNo() - line);
}

void TFrm_language::gridDblClick(int side) {
    KvDBGrid* g = grid(side);
    Table* t = table(side);
    const int o = 1 - side;
    Table* other = table(o);
    if (!t->active() || t->isEmpty()) return;
    // This grid scrolls even if the other side is closed or lacks the key; the steps below just
    // add the matching row there.
    g->scrollTo(g->currentIndex(), QAbstractItemView::PositionAtTop);
    if (!other->active() || t->state() == Table::State::Insert || !PostTblChange(other)) return;
    try {
        if (!other->findKey({t->value(pageFamilies()[size_t(m_page)].key)})) return;
    } catch (const std::exception&) {
        return;
    }
    syncGrid(o);
    grid(o)->scrollTo(grid(o)->currentIndex(), QAbstractItemView::PositionAtTop);
}

void TFrm_language::navigate(int side, Nav op) {
    Table* t = table(side);
    if (!t || !t->active()) return;
    try {
        switch (op) {
        // Cancel, Add and Del are handled before the common post below. Cancel in particular must
        // not store the row it is meant to drop.
        case Nav::Cancel:
            t->cancel();
            model(side)->reload();
            return;
        case Nav::Add:
            // Both sides are stored first, so the new number is worked out from stored rows.
            if (!termsPage() || !postBoth()) return;
            t->append();
            model(side)->reload();
            grid(side)->setFocus();
            return;
        case Nav::Del:
            if (!termsPage()) return;
            // A new row that was never stored is just dropped, with nothing to delete from the
            // table.
            if (t->state() == Table::State::Insert) {
                t->cancel();
                model(side)->reload();
                return;
            }
            if (!PostTblChange(t) || t->isEmpty()) return;
            t->remove();
            model(side)->reload();
            notifyDataModule();
            return;
        default:
            break;
        }
        // The four moves share this: a row that cannot be stored keeps the table where it is.
        if (!PostTblChange(t)) return;
        switch (op) {
        case Nav::First: t->first(); break;
        case Nav::Prior: t->prior(); break;
        case Nav::Next: t->next(); break;
        case Nav::Last: t->last(); break;
        default: break;
        }
        syncGrid(side);
    } catch (const std::exception& e) {
        showError(QStringLiteral("txt9272"), QString(), QString::fromUtf8(e.what()));
        model(side)->reload();
    }
}

void TFrm_language::termBeforeInsert(Table& t) {
    if (!termsPage()) return;
    // Worked out as the row is begun. The field nextId also carries the next language id, so each
    // insert hook must set it anew before the row is filled.
    nextId = language::nextTermId(m_dm, pageFamilies()[size_t(m_page)].base);
    Q_UNUSED(t);
}

void TFrm_language::termNewRecord(Table& t) {
    if (!termsPage()) return;
    // The ID column is text, so the number is written as a string.
    t.setValue(QStringLiteral("ID"), intToStr(nextId));
}

void TFrm_language::termBeforePost(Table& t) {
    // A new term gets its master row and a row in every other language of the family.
    if (t.state() != Table::State::Insert || !termsPage()) return;
    // This side's own table is excepted, because the post in progress writes that row itself. An
    // exception here stops the post, and the transaction in PostTblChange() takes back the rows
    // already inserted.
    language::insertTermRows(m_dm, pageFamilies()[size_t(m_page)].base, t.asString(QStringLiteral("ID")), t.tableName());
}

void TFrm_language::notifyDataModule() {
    for (Table* m : {m_dm.TblLANGUE1.get(), m_dm.TblDescription1.get(), m_dm.TblListeOPTIONS1.get(),
                     m_dm.TblPAYEMENT1.get(), m_dm.TblLIVRAISON1.get(), m_dm.TblABSORPTION1.get()}) {
        if (!m) continue;
        try {
            // A table in browse state reads its rows again. One that is closed or being edited
            // just drops its calculated values, so a pending edit is not disturbed.
            if (m->active() && m->state() == Table::State::Browse) m->refresh();
            else m->invalidateCalcFields();
        } catch (const std::exception&) {
            m->invalidateCalcFields();
        }
    }
}

// In QDialog accepting, rejecting, Escape and the close button all end here, so this one check
// covers every ordinary way out.
void TFrm_language::done(int r) {
    // Closing stores the pending rows; a row that cannot be stored keeps the window open.
    if (!postBoth()) return;
    notifyDataModule();
    try {
        if (m_dm.TblTraductions && m_dm.TblTraductions->active()) m_dm.TblTraductions->refresh();
    } catch (const std::exception&) {
    }
    QDialog::done(r);
}

// ---------------------------------------------------------------------------
// Language administration

void TFrm_language::BtnNewLangueClick() {
    // The page area is hidden next, so pending rows are stored while the user can still correct
    // them.
    if (!postBoth()) return;
    Panel2->hide();
    PanelNewLangue->show();
    PanelNewLangue->raise();
    try {
        TblLangueDispo->open();
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    // An empty field list means the grid has no model yet. The columns can be named only once the
    // table is open.
    if (m_dispoModel->fields().isEmpty() && TblLangueDispo->active()) {
        m_dispoModel = std::make_unique<db::TableModel>(*TblLangueDispo, TblLangueDispo->fieldNames());
        wwDBGrid1->setModel(m_dispoModel.get());
        // Each column at least as wide as its title (the field name).
        QHeaderView* h = wwDBGrid1->horizontalHeader();
        const QFontMetrics fm(h->font());
        // The style's header margin on both sides and 2 pixels more keep the title from being cut
        // off.
        const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 2;
        for (int c = 0; c < m_dispoModel->columnCount(); ++c) {
            const QString title = m_dispoModel->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            wwDBGrid1->setColumnWidth(c, std::max(wwDBGrid1->columnWidth(c), fm.horizontalAdvance(title) + margin));
        }
    }
}

void TFrm_language::BtnCloseNewLangueClick() {
    PanelNewLangue->hide();
    Panel2->show();
    TblLangueDispo->close();
    // The grid lets go of the model before the next line destroys it. The empty list in its place
    // makes the next opening build the columns again.
    wwDBGrid1->setModel(nullptr);
    m_dispoModel = std::make_unique<db::TableModel>(*TblLangueDispo, QStringList{});
    Edit1->clear();
}

void TFrm_language::TblLangueDispoBeforeInsert() {
    // Relies on the order by LANGUEID, where the last row has the highest id: with 7 there the new
    // language gets 8, and an empty table starts at 1.
    TblLangueDispo->last();
    nextId = TblLangueDispo->isEmpty() ? 1 : TblLangueDispo->value(QStringLiteral("LANGUEID")).toInt() + 1;
}

void TFrm_language::TblLangueDispoNewRecord() {
    TblLangueDispo->setValue(QStringLiteral("LANGUEID"), nextId);
    TblLangueDispo->setValue(QStringLiteral("INSTALLMANUALID"), 1);
}

void TFrm_language::CreateNewLangue(int id) {
    WaitCursor wait;
    language::createLanguageTables(m_dm, id);
}

void TFrm_language::BtnAddNewLangueClick() {
    const QString name = Edit1->text();
    if (name.isEmpty()) return;
    // Runs on every way out from here, including a duplicate name: the order returns to LANGUEID
    // and the box is emptied. Exceptions are caught, since the guard runs in a destructor.
    auto done = qScopeGuard([this] {
        try {
            TblLangueDispo->setIndexName(QStringLiteral("LANGUEID"));
        } catch (const std::exception&) {
        }
        Edit1->clear();
    });
    try {
        if (!TblLangueDispo->active()) TblLangueDispo->open();
        // findKey() searches the active index, so the check for an existing name needs the order
        // by LANGUE.
        TblLangueDispo->setIndexName(QStringLiteral("LANGUE"));
        if (TblLangueDispo->findKey({name})) return;
        // Must be back before append(), whose hook reads the last row for the highest id.
        TblLangueDispo->setIndexName(QStringLiteral("LANGUEID"));
        // The tables and the language's row are stored together or not at all.
        m_dm.KalvorGroupSession.transaction(TDM1::SharedDatabase, [&] {
            // The hooks run by append() set nextId, so the tables can be made only after this
            // call.
            TblLangueDispo->append();
            TblLangueDispo->setValue(QStringLiteral("LANGUE"), name);
            CreateNewLangue(nextId);
            TblLangueDispo->post();
        });
    } catch (const std::exception& e) {
        // The pending row is dropped and the list read again, so the grid shows what the database
        // holds after the rollback.
        TblLangueDispo->cancel();
        try {
            TblLangueDispo->refresh();
        } catch (const std::exception&) {
        }
        showError(QStringLiteral("txt9271"), name, QString::fromUtf8(e.what()));
    }
    refreshLanguageViews();
}

bool TFrm_language::TblLangueDispoBeforeDelete() {
    const int id = TblLangueDispo->value(QStringLiteral("LANGUEID")).toInt();
    const QString name = TblLangueDispo->asString(QStringLiteral("LANGUE"));
    // Language 1 is never deleted, and 2 to 4 only if the profile allows it. The next two checks
    // keep the program's current language and the one shown as reference.
    if (id == 1 || (id >= 1 && id <= 4 && !m_dm.profile().editorDeletesReferenceLanguages)) return false;
    if (id == m_dm.S.LangueID) return false;
    if (name == wwDBLookupComboRef1->currentText()) return false;
    // The translation side lets go of the tables about to be dropped.
    if (selectorId(1) == id) {
        // The pending text is cancelled and not stored, because its table is about to go.
        TblTrad1->cancel();
        TblTrad1->close();
        m_tradModel->reload();
    }
    // The tables go before the language's row, which the delete removes after this returns true.
    // The transaction in deleteLanguageRow() spans both.
    language::dropLanguageTables(m_dm, id);
    return true;
}

void TFrm_language::deleteLanguageRow() {
    if (!TblLangueDispo->active() || TblLangueDispo->isEmpty()) return;
    const QModelIndex cur = wwDBGrid1->currentIndex();
    QString name;
    try {
        // The table is moved to the row selected in the grid, so the language the user sees marked
        // is the one deleted.
        if (cur.isValid() && cur.row() < TblLangueDispo->recordCount()) TblLangueDispo->moveTo(cur.row());
        // Kept for the error message, because the table may stand on another row after a failure.
        name = TblLangueDispo->asString(QStringLiteral("LANGUE"));
        // The delete hook drops the tables inside this transaction, and a later failure brings
        // them back along with the row.
        m_dm.KalvorGroupSession.transaction(TDM1::SharedDatabase, [&] { TblLangueDispo->remove(); });
    } catch (const std::exception& e) {
        try {
            TblLangueDispo->refresh();
        } catch (const std::exception&) {
        }
        showError(QStringLiteral("txt9273"), name, QString::fromUtf8(e.what()));
    }
    refreshLanguageViews();
}

void TFrm_language::refreshLanguageViews() {
    // Remembered before the lists are refilled, since a deleted language hands the choice to
    // another one.
    const int tradBefore = selectorId(1);
    try {
        TblLangueRef1->refresh();
        TblLangueTrad1->refresh();
        if (m_dm.TblTraductions && m_dm.TblTraductions->active()) m_dm.TblTraductions->refresh();
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    fillSelector(0);
    fillSelector(1);
    // Binding again is needed if the translation language changed, or if its table was closed for
    // a deletion, even one that failed. Otherwise the open grids stay as they are.
    if (selectorId(1) != tradBefore || !TblTrad1->active()) wwDBLookupComboRef1Change();
}

bool TFrm_language::eventFilter(QObject* o, QEvent* e) {
    if (o == wwDBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete) {
            deleteLanguageRow();
            // The key is consumed here, so the grid does not handle it a second time.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------------------
// Export

void TFrm_language::BtnZipLangueClick() {
    const QString name = language::exportFileName(Clock::now().date());
    QString file;
    // A callback, if set, names the archive in place of the file dialog.
    if (chooseArchive) {
        file = chooseArchive(name);
    } else {
        file = ui::chooseSaveFile(this, {QStringLiteral("Zip file (*.zip)"), QStringLiteral("zip"), name, {}});
    }
    // An empty name means the choice was cancelled; nothing has been stored or closed up to here.
    if (file.isEmpty()) return;
    if (!postBoth()) return;
    WaitCursor wait;
    // The export closes and restores just the tables that belong to the data module. These belong
    // to the dialog, so it closes them here and opens them again below.
    for (Table* t : {TblLangueRef1.get(), TblLangueTrad1.get(), TblRef1.get(), TblTrad1.get(), TblMaster.get()}) t->close();
    m_refModel->reload();
    m_tradModel->reload();
    try {
        language::exportConfiguration(m_dm, file);
    } catch (const std::exception& e) {
        // A failed export is reported and the code goes on, because the dialog's lists and grids
        // must be opened again in either case.
        showError(QStringLiteral("txt9270"), file, QString::fromUtf8(e.what()));
    }
    try {
        TblLangueRef1->open();
        TblLangueTrad1->open();
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    // The selectors still hold their former items, so both languages stay chosen and the binding
    // below returns to the same tables.
    fillSelector(0);
    fillSelector(1);
    wwDBLookupComboRef1Change();
}

} // namespace kv
