/*
 * Builds the quotation form around the CRM link and carries one quotation from the choice of
 * customer and contact to a printed, saved or archived document. The rows of each lookup stand in
 * the same order as the vector read from the CRM, so a combo index is also the index into
 * customers_ or contacts_. FormActivate puts back the last entries. The print and PDF buttons
 * first check the typed values, then store them in the settings and in the data module's
 * conditions, and only then make the document. The form closes through accept, which is held back
 * on the paths where no document came out and the user may try again.
 */
#include "Src_KVGsql.h"

#include "QuotationCommon.h"
#include "Src_KVGsql_PickList.h"

#include <CrmIdentity.h>
#include <CrmQuotation.h>
#include <KvSys.h>
#include <Src_DM1.h>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

namespace kv::quotation {

namespace {
const QString kLastOffre = QStringLiteral("Commun\\LastOffre");
const QString kCrm = QStringLiteral("CrmSQL");

// A lookup combo that shows two columns in its list and the first in its edit part.
QComboBox* lookupCombo(const QString& name, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    // The model is a child of the combo and goes with it. setRows casts the combo's model back to
    // this type, so it must not be given a combo built elsewhere.
    c->setModel(new QStandardItemModel(0, 2, c));
    auto* view = new QTableView(c);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setShowGrid(false);
    c->setView(view);
    c->setModelColumn(0);
    c->setMaxVisibleItems(10);
    c->setPlaceholderText(QStringLiteral("< Aucun >"));
    return c;
}

void setRows(QComboBox* combo, const std::vector<std::pair<QString, QString>>& rows)
{
    // With its signals blocked the combo can be emptied and refilled without running
    // JvDBLookupCombo1Change, which would read contacts in the middle of the refill. Callers
    // therefore load or clear what depends on the selection themselves.
    const QSignalBlocker block(combo);
    auto* m = static_cast<QStandardItemModel*>(combo->model());
    m->removeRows(0, m->rowCount());
    for (const auto& [a, b] : rows) m->appendRow({new QStandardItem(a), new QStandardItem(b)});
    // Nothing is selected after a fill, so a name is shown only once it has been chosen or
    // restored.
    combo->setCurrentIndex(-1);
}

// Tells a failure of the archive folder from other archive failures. Only these three keys let
// BitBtn2Click offer the save dialog, since a document refused for another reason would not be
// helped by a different folder.
bool isFolderFailure(const crm::Failure& f)
{
    return f.key == QLatin1String(crm::keys::ArchiveFolderNotSet) || f.key == QLatin1String(crm::keys::ArchiveFolderMissing) ||
           f.key == QLatin1String(crm::keys::ArchiveFolderNotWritable);
}
} // namespace

TFrm_KVGsql::TFrm_KVGsql(TDM1& dm, QuotationHost& host, CrmLink link, QuotationUi ui, QWidget* parent)
    : QuotationFormBase(dm, host, std::move(ui), parent), link_(std::move(link))
{
    setObjectName(QStringLiteral("Frm_KVGsql"));
    setWindowTitle(QStringLiteral("Offrir à ..."));
    setDocumentKinds({QStringLiteral("Offre de prix"), QStringLiteral("Fiche technique"), QStringLiteral("Bon de commande")});
    LabelLangue->setObjectName(QStringLiteral("Label17"));
    Label11->setText(QStringLiteral("Qty"));

    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    // The parent is passed in, unlike in the other helpers, because these labels belong to the
    // splitter's panels and not to the form.
    auto urlLabel = [](const char* name, QWidget* parent) {
        auto* l = new ClickLabel(parent);
        l->setObjectName(QString::fromLatin1(name));
        l->setCursor(Qt::PointingHandCursor);
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: blue"));
        return l;
    };
    auto pick = [this](const char* name) {
        auto* b = new QPushButton(QStringLiteral("?"), this);
        b->setObjectName(QString::fromLatin1(name));
        // Without this, Enter in one of the form's edits could press a "?" button and open a pick
        // list.
        b->setAutoDefault(false);
        return b;
    };

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // A widget created with the splitter as its parent becomes one of its panes, so the order of
    // these two lines puts the customer on the left and the contact on the right.
    auto* left = new QWidget(Splitter1);
    auto* right = new QWidget(Splitter1);
    Label1 = new QLabel(QStringLiteral("Client"), left);
    Label1->setObjectName(QStringLiteral("Label1"));
    JvDBLookupCombo1 = lookupCombo(QStringLiteral("JvDBLookupCombo1"), left);
    Memo1 = new QPlainTextEdit(left);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    LabelURL1 = urlLabel("LabelURL1", left);
    LabelURL3 = urlLabel("LabelURL3", left);
    auto* lv = new QVBoxLayout(left);
    lv->setContentsMargins(3, 0, 3, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, JvDBLookupCombo1, Memo1, LabelURL1, LabelURL3}) lv->addWidget(w);
    Label2 = new QLabel(QStringLiteral("Contact"), right);
    Label2->setObjectName(QStringLiteral("Label2"));
    JvDBLookupCombo2 = lookupCombo(QStringLiteral("JvDBLookupCombo2"), right);
    Memo2 = new QPlainTextEdit(right);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    LabelURL2 = urlLabel("LabelURL2", right);
    auto* rv = new QVBoxLayout(right);
    rv->setContentsMargins(3, 0, 3, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, JvDBLookupCombo2, Memo2, LabelURL2}) rv->addWidget(w);
    rv->addStretch();

    BitBtn3 = pick("BitBtn3");
    BitBtn4 = pick("BitBtn4");
    BitBtn5 = pick("BitBtn5");
    Label14 = label("Label14", QStringLiteral("Localité"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // These limits hold for typing. Texts from the settings or a pick list go in through
    // setTextWhole, so a stored city of 50 characters still arrives whole.
    Edit3->setMaxLength(40);
    Edit4->setMaxLength(40);
    Edit1->setMaxLength(40);
    Edit9->setMaxLength(125);
    Edit10->setMaxLength(125);
    SpeedButton3 = new QToolButton(this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setText(QStringLiteral("POPUP"));
    LabelDelaiMin = label("LabelDelaiMin", QString());
    LabelDelaiMin->setStyleSheet(QStringLiteral("color: red"));
    wwCheckBox1 = new QCheckBox(QStringLiteral("Achiver en PDF"), this);
    wwCheckBox1->setObjectName(QStringLiteral("wwCheckBox1"));
    wwCheckBox1->setChecked(true);

    auto* g = new QGridLayout(this);
    // Margins and row spacing as the plain form's: with the default ones the rows need more
    // than the form's 642 pixels and the customer panel is squeezed (its caption cut, its card
    // one line high).
    g->setContentsMargins(8, 4, 8, 4);
    g->setVerticalSpacing(2);
    int r = 0;
    g->addWidget(wwRadioGroup1, r++, 0, 1, 4);
    g->addWidget(Splitter1, r++, 0, 1, 4);
    // Lays one line in four columns: the label in column 0, the field from column 1 over `span`
    // columns, the extra widget after it. With the default span of 2 the extra lands in column 3;
    // with a span of 3 the field fills the row and there is no room for one. It moves r on by
    // itself.
    auto row = [&](QWidget* l, QWidget* field, QWidget* extra = nullptr, int span = 2) {
        g->addWidget(l, r, 0);
        g->addWidget(field, r, 1, 1, span);
        if (extra) g->addWidget(extra, r, 1 + span);
        ++r;
    };
    row(Label3, Edit3, BitBtn3);
    row(Label4, Edit4, BitBtn4);
    row(Label14, Edit1, BitBtn5);
    row(Label5, Edit5, Labeldevise);
    row(Label6, Edit6, Labelpourcent);
    row(Label11, Edit8, Label12);
    g->addWidget(SpeedButton3, r++, 3);
    g->addWidget(Label13, r++, 0, 1, 4);
    // r is not moved on here, so the two radio groups share a row; the LOT6 box and its panel
    // below do the same.
    g->addWidget(wwRadioGroup2, r, 0, 1, 2);
    g->addWidget(wwRadioGroup3, r++, 2, 1, 2);
    row(Label7, wwDBLookupCombo1, SpeedButton1);
    row(Label8, wwDBLookupCombo2, SpeedButton2);
    g->addWidget(LabelDelaiMin, r++, 1, 1, 3);
    row(Label9, Edit9, nullptr, 3);
    g->addWidget(Edit10, r++, 1, 1, 3);
    row(Label10, Edit7, nullptr, 3);
    row(LabelLangue, ComboBox1);
    g->addWidget(wwCheckBoxPEB, r++, 0, 1, 4);
    g->addWidget(wwCheckBoxLOT6, r, 0, 1, 2);
    g->addWidget(PanelGraphLOT6, r++, 2, 1, 2);
    g->addWidget(wwCheckBoxNS, r++, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(wwCheckBox1);
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    g->addLayout(buttons, r++, 0, 1, 4);
    setFixedSize(574, 642);

    // currentIndexChanged also fires when code sets the index, while activated fires only for a
    // user's pick, even of the row already shown. Contacts are therefore reloaded in both cases,
    // but code that sets an index must call the CloseUp handler itself to fill the card, as
    // FormActivate does.
    connect(JvDBLookupCombo1, &QComboBox::currentIndexChanged, this, &TFrm_KVGsql::JvDBLookupCombo1Change);
    connect(JvDBLookupCombo1, &QComboBox::activated, this, &TFrm_KVGsql::JvDBLookupCombo1CloseUp);
    connect(JvDBLookupCombo2, &QComboBox::activated, this, &TFrm_KVGsql::JvDBLookupCombo2CloseUp);
    connect(Splitter1, &QSplitter::splitterMoved, this, &TFrm_KVGsql::Splitter1Moved);
    connect(LabelURL1, &ClickLabel::clicked, this, &TFrm_KVGsql::LabelURL1Click);
    connect(LabelURL2, &ClickLabel::clicked, this, &TFrm_KVGsql::LabelURL2Click);
    connect(LabelURL3, &ClickLabel::clicked, this, &TFrm_KVGsql::LabelURL3Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFrm_KVGsql::SpeedButton3Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFrm_KVGsql::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFrm_KVGsql::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TFrm_KVGsql::BitBtn5Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrm_KVGsql::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrm_KVGsql::BitBtn2Click);
    Memo1->installEventFilter(this);
    Memo2->installEventFilter(this);

    FormCreate();
    // Comes last because it fills combos that must exist by then. A failure to read the customers
    // is not shown here but kept for the caller in crmFailure().
    loadCustomers();
}

// ---------------------------------------------------------------------------------------------
// CRM tables

void TFrm_KVGsql::loadCustomers()
{
    // The old rows go first, so both early returns leave an empty customer vector and custRow_ at
    // -1.
    customers_.clear();
    custRow_ = -1;
    if (!link_.crm) {
        crmFailure_ = crm::Failure{QString::fromLatin1(crm::keys::CrmUnreachable), QString()};
        return;
    }
    auto rows = link_.crm->customers();
    if (!rows) {
        crmFailure_ = rows.failure();
        return;
    }
    customers_ = std::move(rows.value());
    std::vector<std::pair<QString, QString>> items;
    for (const auto& c : customers_) items.emplace_back(c.custName, c.city);
    setRows(JvDBLookupCombo1, items);
    // custRow_ is kept apart from the combo's index: after the fill the combo shows no choice (-1)
    // while custRow_ stands on row 0. setRows raised no signal, so the contacts of that row are
    // read by hand.
    custRow_ = customers_.empty() ? -1 : 0;
    loadContacts(custRow_);
}

// Replaces the contact list by that of one customer row. A row out of range, a missing link or a
// failed read all end with an empty list, never with the contacts of the customer before; only the
// failed read is reported.
void TFrm_KVGsql::loadContacts(int customerRow)
{
    contacts_.clear();
    if (link_.crm && customerRow >= 0 && customerRow < int(customers_.size())) {
        auto rows = link_.crm->contacts(customers_[std::size_t(customerRow)].custNo);
        if (rows) contacts_ = std::move(rows.value());
        else message(messageText(dm(), rows.failure()));
    }
    std::vector<std::pair<QString, QString>> items;
    for (const auto& c : contacts_) items.emplace_back(c.contactLastName, c.contactFirstName);
    setRows(JvDBLookupCombo2, items);
}

// Returns null while nothing is selected. The pointer goes into customers_ and holds only as long
// as that vector is not refilled.
const crm::Customer* TFrm_KVGsql::chosenCustomer() const
{
    const int i = JvDBLookupCombo1->currentIndex();
    return i >= 0 && i < int(customers_.size()) ? &customers_[std::size_t(i)] : nullptr;
}

// As for the customer, but shorter lived: loadContacts replaces the vector at each change of
// customer, so the pointer must not be kept across one.
const crm::Contact* TFrm_KVGsql::chosenContact() const
{
    const int i = JvDBLookupCombo2->currentIndex();
    return i >= 0 && i < int(contacts_.size()) ? &contacts_[std::size_t(i)] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Activation

void TFrm_KVGsql::FormActivate()
{
    auto& s = dm().settings();
    readLanguageAndFillList();
    setWindowTitle(rangeCaption(windowTitle()));
    translateCommonCaptions();
    Label1->setText(stripMarks(caption(profile().companyKey.toLatin1().constData(), Label1->text())));
    Label2->setText(caption("txt0068", Label2->text()));
    Label14->setText(caption("txt0477", Label14->text()));
    wwRadioGroup1->setItemIndex(0);

    // The customer and contact of the last quotation.
    JvDBLookupCombo1->setCurrentIndex(
        int(crm::findCustomerByName(customers_, s.readString(kLastOffre, QStringLiteral("societe"))).value_or(std::size_t(-1))));
    // Setting the index above has already run JvDBLookupCombo1Change when the index differed, so
    // contacts_ holds that customer's contacts before the contact is looked up below. A name no
    // longer found gives size_t(-1), which becomes index -1, no selection. This call fills the
    // card, which setting the index does not do.
    JvDBLookupCombo1CloseUp();
    if (chosenCustomer()) {
        JvDBLookupCombo2->setCurrentIndex(
            int(crm::findContactByLastName(contacts_, s.readString(kLastOffre, QStringLiteral("NomContact"))).value_or(std::size_t(-1))));
        JvDBLookupCombo2CloseUp();
    }
    setTextWhole(Edit1, s.readString(kLastOffre, QStringLiteral("localite")));
    restoreCommonEntries();
    openTermLookups(profile().crmPaymentDefault);
    LabelDelaiMin->setText(host().delaiMinLabel());
    if (profile().pebEveryLanguage) {
        const int lang = dm().S.LangueID;
        // The profile's own key serves only languages outside 1 to 4: with such a key set,
        // language 5 takes it and language 3 takes txt0688. Without one, every language takes
        // txt0688.
        const bool other = !profile().pebOtherLanguagesKey.isEmpty() && (lang < 1 || lang > 4);
        const QByteArray key = other ? profile().pebOtherLanguagesKey.toLatin1() : QByteArray("txt0688");
        wwCheckBoxPEB->setText(stripMarks(caption(key.constData(), wwCheckBoxPEB->text())));
    }
    // The sound-detail box speaks the user's language here too, as on the plain form.
    if (profile().soundDetailBox) wwCheckBoxNS->setText(stripMarks(caption("txt0833", wwCheckBoxNS->text())));
    showGraphPanel();
    enableDocumentKinds();
    applyConditionFields();
    if (!profile().conditionFields) {
        SpeedButton3->hide();
        LabelDelaiMin->hide();
    }
    // A hidden box must stay checked, because ArchiverEnPDF and BitBtn2Click read its state; the
    // user could not turn archiving on again.
    if (!profile().archiveBoxVisible) {
        wwCheckBox1->setChecked(true);
        wwCheckBox1->hide();
    }
}

// ---------------------------------------------------------------------------------------------
// Customer and contact

void TFrm_KVGsql::JvDBLookupCombo1Change()
{
    // Index -1 leaves custRow_ and the loaded contacts as they are and only clears what is shown
    // of the contact; JvDBLookupCombo1CloseUp then sets the row for that case.
    const int i = JvDBLookupCombo1->currentIndex();
    if (i >= 0) {
        custRow_ = i;
        loadContacts(custRow_);
    }
    JvDBLookupCombo2->setCurrentIndex(-1);
    Memo2->clear();
    LabelURL2->clear();
}

void TFrm_KVGsql::JvDBLookupCombo1CloseUp()
{
    Memo1->clear();
    Memo2->clear();
    LabelURL1->clear();
    LabelURL3->clear();
    if (const crm::Customer* c = chosenCustomer()) {
        Memo1->setPlainText(crm::customerCard(*c).join(u'\n'));
        LabelURL1->setText(c->web);
        LabelURL3->setText(c->custEmail);
    } else {
        // Nobody chosen: custRow_ goes back to the first row, or to -1 in an empty table, the same
        // state as after loadCustomers.
        custRow_ = customers_.empty() ? -1 : 0;
        loadContacts(custRow_);
        JvDBLookupCombo2->setCurrentIndex(-1);
    }
    // Taking the focus also brings the card to its first line, through eventFilter and Memo1Enter.
    Memo1->setFocus();
}

void TFrm_KVGsql::JvDBLookupCombo2CloseUp()
{
    Memo2->clear();
    LabelURL2->clear();
    if (const crm::Contact* c = chosenContact()) {
        Memo2->setPlainText(crm::contactCard(*c).join(u'\n'));
        LabelURL2->setText(c->contactEmail);
    }
    Memo2->setFocus();
}

void TFrm_KVGsql::Memo1Enter() { Memo1->moveCursor(QTextCursor::Start); }
void TFrm_KVGsql::Memo2Enter() { Memo2->moveCursor(QTextCursor::Start); }

bool TFrm_KVGsql::eventFilter(QObject* watched, QEvent* event)
{
    // The focus event is only watched: it is still passed to the base class below, so the memo's
    // own handling is not cut off here.
    if (event->type() == QEvent::FocusIn) {
        if (watched == Memo1) Memo1Enter();
        else if (watched == Memo2) Memo2Enter();
    }
    return QuotationFormBase::eventFilter(watched, event);
}

void TFrm_KVGsql::Splitter1Moved()
{
    // The lookups, cards and labels sit in the panels' layouts, which give them the panel's
    // width less the margins.
}

void TFrm_KVGsql::openAddressLabel(ClickLabel* label, const QString& link)
{
    // Red shows while the address is being opened. The repaint is immediate because the call to
    // open holds up the event loop, and a normal update would be drawn only after the label had
    // turned navy.
    label->setStyleSheet(QStringLiteral("color: red"));
    label->repaint();
    // An empty link counts as opened, so clicking a label without a usable address gives no
    // message.
    const bool opened = link.isEmpty() || ui().open(QUrl(link));
    label->setStyleSheet(QStringLiteral("color: navy"));
    label->repaint();
    // No program of this computer takes the address: said, with the address to copy.
    if (!opened) ui().showCopyableMessage(this, dm().Text(QStringLiteral("txt9932")).replace(QStringLiteral("%1"), label->text()));
}

void TFrm_KVGsql::LabelURL1Click() { openAddressLabel(LabelURL1, crm::webLabelLink(LabelURL1->text())); }
void TFrm_KVGsql::LabelURL2Click() { openAddressLabel(LabelURL2, crm::mailLabelLink(LabelURL2->text())); }
void TFrm_KVGsql::LabelURL3Click() { openAddressLabel(LabelURL3, crm::mailLabelLink(LabelURL3->text())); }

void TFrm_KVGsql::SpeedButton3Click()
{
    auto& s = dm().settings();
    const QString excel =
        s.readString(kCrm, QStringLiteral("ExcelPathPgm"), QStringLiteral("C:\\Program Files\\Microsoft Office\\Office14\\excel.exe"));
    const QString popupPath = s.readString(kCrm, QStringLiteral("PopupPath"));
    // The sheet comes from custRow_, not from the combo's index, and the range check covers the -1
    // of an empty customer table. An empty name is left to discountSheetAction to judge.
    const QString sheet = custRow_ >= 0 && custRow_ < int(customers_.size()) ? customers_[std::size_t(custRow_)].discountTable : QString();
    const crm::DiscountSheetAction a = crm::discountSheetAction(popupPath, sheet, excel);
    switch (a.kind) {
    case crm::DiscountSheetAction::NoSheet:
        message(dm().Text(QStringLiteral("txt9592")));
        break;
    case crm::DiscountSheetAction::OpenWithProgram:
        // A program that does not start is reported with its path, so that the user can see which
        // setting to look at.
        if (!ui().start(a.program, {a.sheet}))
            message(messageText(dm(), QString::fromLatin1(keys::ProgramNotStarted), a.program));
        break;
    case crm::DiscountSheetAction::OpenWithDesktop:
        ui().open(QUrl::fromLocalFile(a.sheet));
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Pick lists

void TFrm_KVGsql::pickList(crm::PickList list, QLineEdit* target)
{
    // Without a CRM link the "?" buttons do nothing. An unreadable list is reported and no dialog
    // opens.
    if (!link_.crm) return;
    auto rows = link_.crm->pickList(list);
    if (!rows) {
        message(messageText(dm(), rows.failure()));
        return;
    }
    // The dialog has the form as parent but is deleted here at the end of the call. Its destructor
    // takes it off the form's list of children, so it is not deleted twice.
    std::unique_ptr<TFrm_KVGsql_PickList> dlg;
    switch (list) {
    case crm::PickList::Concern: dlg = std::make_unique<TFrm_KVGsql_Concerne>(rows.value(), target, this); break;
    case crm::PickList::Reference: dlg = std::make_unique<TFrm_KVGsql_Reference>(rows.value(), target, this); break;
    case crm::PickList::City: dlg = std::make_unique<TFrm_KVGsql_Localite>(rows.value(), target, this); break;
    }
    // Blocks until the dialog closes. The result is not needed, since the dialog itself writes the
    // chosen text into target on OK.
    dlg->exec();
}

void TFrm_KVGsql::BitBtn3Click() { pickList(crm::PickList::Concern, Edit3); }
void TFrm_KVGsql::BitBtn4Click() { pickList(crm::PickList::Reference, Edit4); }
void TFrm_KVGsql::BitBtn5Click() { pickList(crm::PickList::City, Edit1); }

// ---------------------------------------------------------------------------------------------
// Identity

QString TFrm_KVGsql::NomUtilisateur() const { return ui().logon(); }
QString TFrm_KVGsql::getUserShortName() const { return ui().logon(); }
// The logon name is the key for the lookup among the CRM users; getUserAndIP builds on the name
// found here.
QString TFrm_KVGsql::getUserDisplayName() { return crm::getUserDisplayName(link_.users.get(), getUserShortName()); }
QString TFrm_KVGsql::getPCIP() const { return ui().ip(); }
QString TFrm_KVGsql::getUserAndIP() { return crm::getUserAndIP(getUserDisplayName(), getPCIP()); }

// ---------------------------------------------------------------------------------------------
// Documents and the archive

void TFrm_KVGsql::storeEntries()
{
    // Keeps the entries twice: in the settings, from which FormActivate restores them, and in
    // MyConditions for the document. Both must be written before a job starts.
    auto& s = dm().settings();
    const crm::Customer* cu = chosenCustomer();
    const crm::Contact* co = chosenContact();
    {
        // The batch ends with this block, before storeCommonEntries runs. With nobody chosen,
        // empty texts replace the earlier ones, so the previous customer or contact does not come
        // back next time.
        SettingsStore::Batch batch(s);
        s.writeString(kLastOffre, QStringLiteral("Societe"), cu ? cu->custName : QString());
        s.writeString(kLastOffre, QStringLiteral("SexeContact"), co ? co->gender : QString());
        s.writeString(kLastOffre, QStringLiteral("PrenomContact"), co ? co->contactFirstName : QString());
        s.writeString(kLastOffre, QStringLiteral("NomContact"), co ? co->contactLastName : QString());
        s.writeString(kLastOffre, QStringLiteral("Telcontact"), co ? co->contactTel : QString());
        s.writeString(kLastOffre, QStringLiteral("Faxcontact"), co ? co->contactFax : QString());
        s.writeString(kLastOffre, QStringLiteral("Localite"), Edit1->text());
    }
    storeCommonEntries();
    MyConditions& c = dm().S.MyConditions;
    c.societe = cu ? cu->custName : QString();
    c.PrenomContact = co ? co->contactFirstName : QString();
    c.NomContact = co ? co->contactLastName : QString();
    c.Sexecontact = co ? co->gender : QString();
    c.Telcontact = co ? co->contactTel : QString();
    c.Faxcontact = co ? co->contactFax : QString();
    fillCommonConditions();
}

// Gathers the form's fields, has the CRM library write the PDF and the rows, and reports what
// failed. An unchecked box or a missing link returns an untouched result, so callers must test
// pdfWritten before they count on a file.
crm::ArchiveResult TFrm_KVGsql::ArchiverEnPDF(QObject* Sender)
{
    crm::ArchiveResult res;
    if (!wwCheckBox1->isChecked() || !link_.crm) return res;

    crm::ArchiveInput in;
    // With no kind selected (-1) the first one is archived, as the kind is used as an index just
    // below.
    in.documentKind = wwRadioGroup1->ItemIndex() < 0 ? 0 : wwRadioGroup1->ItemIndex();
    if (in.documentKind < profile().documentKinds.size())
        in.documentType = profile().documentKinds[in.documentKind].archive;
    if (const crm::Customer* c = chosenCustomer()) in.custNo = c->custNo;
    if (const crm::Contact* c = chosenContact()) in.contactNo = c->contactNo;
    in.concern = Edit3->text();
    in.reference = Edit4->text();
    in.city = Edit1->text();
    in.grossPrice = Edit5->text();
    in.qty = Edit8->text();
    in.discount = Edit6->text();
    in.paymentTerms = wwDBLookupCombo1->currentTermText();
    in.deliveryTime = wwDBLookupCombo2->currentTermText();
    in.comment1 = Edit9->text();
    in.comment2 = Edit10->text();
    in.validity = Edit7->text();
    in.modele = host().productText();
    // A program's own archive text of the kind, by either of the profile's two ways.
    if (in.documentKind < profile().archiveDocumentTypes.size())
        in.documentType = profile().archiveDocumentTypes.value(in.documentKind);
    // The term lookups are opened whatever the profile, so they can stand on a row even where the
    // form has no condition fields. Their texts are taken out again so that the archive does not
    // record terms for such a quotation.
    in.withPrices = profile().conditionFields;
    if (!in.withPrices) {
        in.paymentTerms.clear();
        in.deliveryTime.clear();
    }

    crm::ArchiveContext ctx;
    ctx.archiveFolder = dm().settings().readString(kCrm, QStringLiteral("DossierPdfPath"));
    ctx.logonName = NomUtilisateur();
    ctx.programPath = ui().programPath;
    ctx.programFile = ui().programFile;
    // Time and address are passed as functions and are read when the archiver asks for them, not
    // when the context is built.
    ctx.clock = [] { return Clock::now(); };
    ctx.ipAddress = [this] { return getPCIP(); };

    const DocumentJob base = documentJob(DocumentJob::Channel::Pdf);
    // The archiver decides the path and calls back with it. Each call works on its own copy of the
    // job, so base stays as it was built.
    const crm::PdfWriter writer = [this, base](const QString& path, QString& error) {
        DocumentJob job = base;
        job.fileName = path;
        job.wantShow = false; // the finished archive copy is shown once it has its name
        return host().printDocument(job, error);
    };
    res = crm::archiverEnPDF(*link_.crm, link_.users.get(), in, ctx, writer);
    if (res.failure) message(messageText(dm(), *res.failure));
    // Reported apart from the first failure; both messages can appear for one document.
    if (res.selectionFailure) message(messageText(dm(), *res.selectionFailure));
    // Sender tells the buttons apart: the copy is opened after the PDF button, but not after
    // printing, when the user already has the paper.
    if (Sender == BitBtn2 && res.pdfWritten) ui().open(QUrl::fromLocalFile(res.pdfPath));
    return res;
}

// Refused values stop everything before they reach the settings. After a successful print the form
// closes even if archiving failed, as ArchiverEnPDF has reported that and the document is already
// printed.
void TFrm_KVGsql::BitBtn1Click()
{
    if (!typedValuesAccepted()) return;
    storeEntries();
    runJob([this] {
        if (!printOnChosenPrinter()) return; // cancelled or failed: nothing archived, the form stays
        ArchiverEnPDF(BitBtn1);
        accept();
    });
}

void TFrm_KVGsql::BitBtn2Click()
{
    if (!typedValuesAccepted()) return;
    storeEntries();
    // Checked outside the job because there is no document to make on this path.
    if (!wwCheckBox1->isChecked() && profile().pdfWithoutArchiveCloses) {
        accept(); // the conditions are kept; nothing is written
        return;
    }
    runJob([this] {
        // The plain form's save path: with the CSV lists by "Add_CSV_file" where the profile says so.
        const bool csv = profile().crmSaveDialogAsPlainForm &&
                         dm().settings().readBool(QStringLiteral("Commun\\User"), QStringLiteral("Add_CSV_file"), false);
        if (!wwCheckBox1->isChecked()) {
            // Not archived: the PDF is saved where the user chooses.
            if (pdfThroughSaveDialog(csv, csv)) accept();
            return;
        }
        const crm::ArchiveResult res = ArchiverEnPDF(BitBtn2);
        if (res.pdfWritten) {
            accept();
            return;
        }
        // No archive folder to write to: the document is kept through the save dialog instead
        // (where the profile says so; else the failure was said and nothing is written).
        if (!profile().pdfFallbackToSaveDialog) {
            accept();
            return;
        }
        // For a missing archive folder the form closes once the document has been saved through
        // the dialog. Cancelling the dialog, or any other failure, keeps the form open.
        if (res.failure && isFolderFailure(*res.failure) && pdfThroughSaveDialog(csv, csv)) accept();
    });
}

void TFrm_KVGsql::FormClose()
{
    QuotationFormBase::FormClose();
    // Only the contacts are dropped. The customers stay, because they are read once, in the
    // constructor, and a later FormActivate searches them again.
    setRows(JvDBLookupCombo2, {});
    contacts_.clear();
}

} // namespace kv::quotation
