/*
 * Fills the options table from the catalogue, lets the user edit it in a grid and copies it into
 * the accessory lists. OptionsTable does the table work: fill() and refresh() both go through
 * build(), which reads the catalogue, makes the rows and rewrites the table, and commit() hands
 * them on. TFrm_Options calls these on activation and on closing; in between, each edit is posted
 * to TblOPTIONS1 and the grid is drawn again from it. S.OptionsTouched holds the IDs the user has
 * set, whose quantity and tick a refresh keeps. RepriceOptions refreshes and commits without the
 * form.
 */
#include "OptionsForm.h"

#include <KvDb.h>
#include <KvNumber.h>
#include <KvShell.h>
#include <KvUi.h>
#include <DmRecords.h>
#include <Src_DM1.h>
#include <TypedFields.h>

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>

namespace kv {

using ui::ShowMessage;

TFrm_Options::TFrm_Options(TDM1& dm, OptionsProfile profile, const bool& optionsBuilt, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_Options"), 794, 572, parent), m_dm(dm), m_profile(std::move(profile)),
      m_built(optionsBuilt)
{
    setWindowTitle(QStringLiteral("Accessoires / Options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); // no border icons
    setFixedSize(794, 572);
    // The position in this list is the column number used throughout the form: 2 price, 3 net, 4
    // quantity, 5 base, 6 link. The widths below and the cells in refreshGrid follow the same
    // order, so a column moved here must be moved there too.
    m_titles = {QStringLiteral("CODEID"), QStringLiteral("LANGUE"), QStringLiteral("PRIXDEV"), QStringLiteral("NET"),
                QStringLiteral("QTY"), QStringLiteral("BASE"), QStringLiteral("URL")};
    wwDBGrid1 = new ui::StringGrid(QStringLiteral("wwDBGrid1"), 7, 0, this);
    wwDBGrid1->setGeometry(0, 0, 794, 572 - 45);
    wwDBGrid1->horizontalHeader()->show();
    wwDBGrid1->setHorizontalHeaderLabels(m_titles);
    wwDBGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const int widths[] = {50, 350, 70, 60, 50, 40, 160};
    for (int c = 0; c < 7; ++c)
        wwDBGrid1->setColumnWidth(c, widths[c]);
    // the prices whole, in a smaller size where the column is too narrow (the largest rates)
    ui::fitColumnTexts(wwDBGrid1, 2);
    // This opens editing on every trigger for the whole grid; the item flags set in refreshGrid
    // confine it to the quantity column.
    wwDBGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // A click on a quantity takes the keys that follow, also on the cell already current
    // (after an entry, or a refused one, the keys went to the form's buttons and were lost).
    wwDBGrid1->setFocusPolicy(Qt::ClickFocus);
    ui::setColumnRule(wwDBGrid1, 4, OptionQuantityRule);
    // refreshGrid changes items as well, so m_filling tells its changes from the user's. Columns
    // other than quantity and base are ignored.
    connect(wwDBGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (m_filling)
            return;
        if (it->column() == 4)
            setQuantity(it->row(), it->text());
        else if (it->column() == 5)
            setBase(it->row(), it->checkState() == Qt::Checked);
    });
    // The URL column is a link: a click opens the address with the desktop.
    connect(wwDBGrid1, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (col == 6)
            URLClick(row);
    });
    BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("Tout sélectionner"), 8, 572 - 35,
                              150, 25);
    BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("Close"), 794 - 108, 572 - 35, 100,
                              25);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
}

// A column outside the list gives an empty string.
QString TFrm_Options::columnTitle(int col) const { return m_titles.value(col); }

void TFrm_Options::Langue()
{
    // The language is set before the first text is looked up; 1 is used when the setting is
    // absent.
    m_dm.setLangueID(m_dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
    captionWindow(QStringLiteral("txt0097"));
    if (!m_profile.columnTitleKeys.isEmpty()) {
        // Stops at the shorter of the two lists. A key without a text leaves the title as it was.
        // With upperCasedTitles at 2, columns 0 and 1 are upper-cased and the rest are shown as
        // stored.
        for (int c = 0; c < m_profile.columnTitleKeys.size() && c < m_titles.size(); ++c)
            if (auto t = m_dm.findText(m_profile.columnTitleKeys[c]))
                m_titles[c] = c < m_profile.upperCasedTitles ? t->toUpper() : *t;
    } else {
        if (auto t = m_dm.findText(QStringLiteral("txt0026")))
            m_titles[2] = t->toUpper();
        if (auto t = m_dm.findText(QStringLiteral("txt0101")))
            m_titles[3] = *t;
        if (auto t = m_dm.findText(QStringLiteral("txt0102")))
            m_titles[4] = *t;
    }
    caption(BitBtnWithColor2, QStringLiteral("txt0103"));
    caption(BitBtnWithColor1, QStringLiteral("txt0029"));
    wwDBGrid1->setHorizontalHeaderLabels(m_titles);
}

// ---------------------------------------------------------------------------------------------
// The options table

OptionRow ReadOptionRow(db::Table& t, bool numField)
{
    OptionRow r;
    r.id = t.asString(QStringLiteral("ID"));
    r.code = t.asString(QStringLiteral("CODE"));
    r.langue = t.asString(QStringLiteral("LANGUE"));
    r.prixdev = t.asString(QStringLiteral("PRIXDEV"));
    r.net = t.asString(QStringLiteral("NET"));
    r.url = t.asString(QStringLiteral("URL"));
    // Null or empty text means not chosen and stays apart from 0, which is a quantity. MONTE below
    // is read the same way.
    const QVariant q = t.value(QStringLiteral("QTY"));
    if (!q.isNull() && !q.toString().isEmpty())
        r.qty = q.toInt();
    r.base = t.value(QStringLiteral("BASE")).toBool();
    if (numField) r.num = t.value(QStringLiteral("NUM")).toInt();
    const QVariant m = t.value(QStringLiteral("MONTE"));
    if (!m.isNull() && !m.toString().isEmpty())
        r.monte = m.toInt();
    return r;
}

void WriteOptionRow(db::Table& t, const OptionRow& r, bool numField)
{
    t.setValue(QStringLiteral("ID"), r.id);
    t.setValue(QStringLiteral("CODE"), r.code);
    t.setValue(QStringLiteral("LANGUE"), r.langue);
    t.setValue(QStringLiteral("PRIXDEV"), r.prixdev);
    t.setValue(QStringLiteral("NET"), r.net);
    t.setValue(QStringLiteral("URL"), r.url);
    // An option not chosen is written as null, which ReadOptionRow turns back into an empty
    // quantity.
    t.setValue(QStringLiteral("QTY"), r.qty ? QVariant(*r.qty) : QVariant());
    t.setValue(QStringLiteral("BASE"), r.base);
    if (numField) t.setValue(QStringLiteral("NUM"), r.num);
    t.setValue(QStringLiteral("MONTE"), r.monte ? QVariant(*r.monte) : QVariant());
}

OptionsTable::OptionsTable(TDM1& dm, const OptionsProfile& profile, std::function<void(const QString&)> message)
    : m_dm(dm), m_profile(profile), m_message(std::move(message)),
      m_net(dm.findText(QStringLiteral("txt0108")).value_or(QStringLiteral("Net")))
{
}

PriceSettings OptionsTable::prices() const
{
    PriceSettings s;
    s.devise = m_dm.S.Devise;
    s.taux = m_dm.S.Taux;
    s.coeff = m_dm.S.Coeff;
    s.coeffNet = m_dm.S.CoeffNet;
    s.markup = m_dm.S.Markup;
    s.decimales = m_dm.S.Decimales;
    return s;
}

// The coil results that FirstFillRow tests for presets depending on heating or condensing.
PreselectionContext OptionsTable::context() const
{
    PreselectionContext ctx{m_dm.S.BrandIcon, m_dm.S.Mybatterie[iBatterieExterne].NVapplication, {}};
    if (m_profile.coilApplications) {
        // The profile's own list replaces the external coil result; without this clear, an
        // external coil that heats would still tick the preset.
        ctx.coilApplication.clear();
        ctx.moreCoilApplications = m_profile.coilApplications();
    }
    return ctx;
}

// Returns the offered articles in the order the table delivers them, which becomes the order of
// the options table and of the grid. The filter is set before opening, and the table is closed
// again once the rows are copied.
QVector<CatalogueOption> OptionsTable::catalogue()
{
    QVector<CatalogueOption> out;
    db::Table& c = *m_dm.TblListeOPTIONS1;
    const bool own = !m_profile.filterText.isEmpty();
    if (own) {
        c.setFilter(m_profile.filterText);
        c.setFilterParams(m_profile.filterParams);
    } else {
        // Without a sizeCode function the size is empty, which leaves the articles whose Taille is
        // empty.
        c.setFilter(CatalogueFilterText(
            m_profile.programColumn, m_profile.sizeCode ? m_profile.sizeCode(m_dm.S.ModeleHR) : QString()));
    }
    c.setFiltered(true);
    c.open();
    for (c.first(); !c.eof(); c.next()) {
        CatalogueOption o;
        o.num = c.value(QStringLiteral("NUM")).toInt();
        o.id = c.asString(QStringLiteral("ID"));
        o.code = c.asString(QStringLiteral("CODE"));
        o.prix = c.asString(QStringLiteral("PRIX"));
        o.net = c.value(QStringLiteral("NET")).toBool();
        const QVariant m = c.value(QStringLiteral("MONTE"));
        if (!m.isNull() && !m.toString().isEmpty())
            o.monte = m.toInt();
        o.taille = c.asString(QStringLiteral("TAILLE"));
        o.programColumn = c.asString(m_profile.programColumn);
        o.langue = c.asString(QStringLiteral("LANGUE"));
        o.url = c.asString(QStringLiteral("URL"));
        // Dropped here, an article gets no row in build() either, even if the user had given it a
        // quantity.
        if (m_profile.offers && !m_profile.offers(o.id)) continue;
        out.push_back(o);
    }
    c.close();
    if (own) {
        // The profile's own filter and its bound values are taken off again, so that they do not
        // act on the next use of this shared table.
        c.setFiltered(false);
        c.setFilterParams({});
    }
    return out;
}

// Tests the list price, not the converted one. A price of 0 becomes the first 7 characters of the
// text, while 12 keeps its figure; without a zeroPriceKey nothing changes.
void OptionsTable::zeroPrice(const CatalogueOption& c, OptionRow& r)
{
    double p = 0.0;
    if (!m_profile.zeroPriceKey.isEmpty() && kv::tryStrToFloat(c.prix, p) && p <= 0.0)
        r.prixdev = m_dm.Text(m_profile.zeroPriceKey).left(7);
}

// Makes one table row: from the kept row, with texts and price renewed, or, when kept is null, as
// a first filling does. False means that the filling must stop, and the message has then been
// shown.
bool OptionsTable::rowOf(const CatalogueOption& listed, const OptionRow* kept, OptionRow& out, QStringList& unreadable)
{
    CatalogueOption c = listed;
    const PriceSettings s = prices();
    // Captures c by reference, so the second call below sees the replaced price. Each call starts
    // again from the kept row or from a new one.
    auto build = [&](QString* err) {
        if (kept) {
            out = *kept;
            return RefreshRow(out, c, s, m_net, err);
        }
        return FirstFillRow(c, s, m_net, m_profile.presets, context(), out, err);
    };
    QString err;
    if (!build(&err)) {
        if (m_profile.unreadablePriceKey.isEmpty()) {
            // A price that is not a number stops the filling; the rows before it stay.
            m_message(err);
            return false;
        }
        // Listed at the price-on-request text, named in one message afterwards.
        unreadable << c.code;
        // A price of 0 can be converted, so this second attempt gets through, and zeroPrice below
        // then puts the text in place of the figure.
        c.prix = QStringLiteral("0");
        build(&err);
    }
    // Both builders write the code in front of the label, so it can be taken off only after them.
    if (!m_profile.codeInLabel)
        out.langue = c.langue;
    zeroPrice(c, out);
    return true;
}

// Replaces the whole content of the table and leaves it open. Callers that need the old rows must
// have read them before, as refresh() does.
void OptionsTable::writeAll(const QVector<OptionRow>& rows)
{
    db::Table& t = *m_dm.TblOPTIONS1;
    t.close();
    m_dm.QryEmptyOptions1->execSql();
    t.open();
    for (const OptionRow& r : rows) {
        t.append();
        WriteOptionRow(t, r, m_profile.numField);
        t.post();
    }
}

void OptionsTable::fill()
{
    // Emptied first: nothing of an earlier configuration stays when the catalogue cannot be read.
    writeAll({});
    // From here the set names only what build() replays from the kept entries.
    m_dm.S.OptionsTouched.clear();
    build({}, true);
}

// Reads the table completely before build(), because writeAll empties it. An exception while the
// catalogue is read leaves the old rows in place, unlike in fill().
void OptionsTable::refresh()
{
    db::Table& t = *m_dm.TblOPTIONS1;
    if (!t.active())
        t.open();
    QVector<OptionRow> held;
    for (int i = 0; i < t.recordCount(); ++i) {
        t.moveTo(i);
        held.push_back(ReadOptionRow(t, m_profile.numField));
    }
    build(held, false);
}

void OptionsTable::build(const QVector<OptionRow>& held, bool first)
{
    // A row the user set keeps the user's quantity and base tick; one the user left is built as
    // a first filling builds it, so that its preset follows the configuration in force.
    const std::set<QString>& touched = m_dm.S.OptionsTouched;
    // The pointer goes into held and stays valid because held is not changed during the build. An
    // article the user has not touched gives null and is built afresh, even if the table has a row
    // for it.
    auto heldRow = [&held, &touched](const QString& id) -> const OptionRow* {
        if (!touched.count(id))
            return nullptr;
        for (const OptionRow& r : held)
            if (r.id == id)
                return &r;
        return nullptr;
    };
    QVector<OptionRow> rows;
    QStringList unreadable;
    // Only offered articles are walked through, so a held row whose article has left the catalogue
    // selection disappears.
    const QVector<CatalogueOption> offered = catalogue();
    for (qsizetype i = 0; i < offered.size(); ++i) {
        OptionRow r;
        if (!rowOf(offered[i], heldRow(offered[i].id), r, unreadable)) {
            // The filling stopped at an unreadable price: the articles from there on stay as
            // the table held them.
            for (qsizetype j = i; j < offered.size(); ++j)
                if (const OptionRow* k = heldRow(offered[j].id))
                    rows.push_back(*k);
            break;
        }
        rows.push_back(r);
    }
    // A first filling for a unit the user has chosen options of before: the presets of the
    // unit as it is now, then what the user typed, in the order typed.
    if (first && m_profile.entries) {
        // Must come after all rows are built, since "select all" acts on the whole list and an
        // entry for a row not there yet would be passed over.
        ReplayEntries(rows, *m_profile.entries);
        // The replayed articles are marked as touched again, because fill() cleared the set;
        // otherwise the next refresh would put their presets back over the user's entries.
        for (const OptionEntry& e : *m_profile.entries)
            if (e.kind == OptionEntry::Kind::SelectAll)
                for (const OptionRow& r : rows)
                    m_dm.S.OptionsTouched.insert(r.id);
            else
                m_dm.S.OptionsTouched.insert(e.id);
    }
    writeAll(rows);
    // Shown after writing, so the table is complete while the message is open. The list has
    // entries only if unreadablePriceKey is set.
    if (!unreadable.isEmpty())
        m_message(m_dm.Text(m_profile.unreadablePriceKey).arg(unreadable.join(QStringLiteral(", "))));
}

// Reads through TblOPTIONS2, so the position in TblOPTIONS1, which the grid works with, is not
// moved. If reading fails, the message is shown and the rows read up to then are still handed on.
void OptionsTable::commit()
{
    QVector<OptionRow> rows;
    db::Table& o2 = *m_dm.TblOPTIONS2;
    try {
        o2.open();
        for (o2.first(); !o2.eof(); o2.next())
            rows.push_back(ReadOptionRow(o2, m_profile.numField));
        o2.close();
    } catch (const std::exception& e) {
        m_message(QString::fromUtf8(e.what()));
    }
    auto& lists = m_dm.S.MyAccessories; // 0 the list, 1 chosen, 2 base, 3 outside the base
    const int n = int(rows.size());
    // Every list gets the same length, so that one index can mean the same option in each. The old
    // content goes; only list 0 is filled here, the others hold default entries.
    for (QVector<MyAccessories>& l : lists)
        l = QVector<MyAccessories>(n);
    lists[0] = CopyOnClose(rows, n);
}

// For changed prices or rates while the form is not shown. Does nothing until the options have
// been built once. If the refresh throws, commit is skipped and the accessory lists keep their
// content; the table is closed in both cases.
void RepriceOptions(TDM1& dm, const OptionsProfile& profile, bool optionsBuilt, QWidget* owner)
{
    if (!optionsBuilt)
        return;
    OptionsTable table(dm, profile, [owner](const QString& m) { ShowMessage(owner, m); });
    try {
        table.refresh();
        table.commit();
    } catch (const std::exception& e) {
        ShowMessage(owner, QString::fromUtf8(e.what()));
    }
    dm.TblOPTIONS1->close();
}

// ---------------------------------------------------------------------------------------------
// The form

QVector<OptionRow> TFrm_Options::tableRows()
{
    QVector<OptionRow> rows;
    db::Table& t = *m_dm.TblOPTIONS1;
    if (!t.active())
        return rows;
    // The loop moves the table's current record, so the position is noted here and restored
    // afterwards.
    const int keep = t.recNo();
    for (int i = 0; i < t.recordCount(); ++i) {
        t.moveTo(i);
        rows.push_back(ReadOptionRow(t, m_profile.numField));
    }
    if (keep >= 0 && keep < t.recordCount())
        t.moveTo(keep);
    return rows;
}

bool TFrm_Options::onRequest(const OptionRow& r)
{
    // Here the table already holds the shortened text, so the same 7 characters are compared. An
    // empty price is excluded first, as it would equal an empty text.
    if (!m_profile.zeroPriceKey.isEmpty() && !r.prixdev.isEmpty() && r.prixdev == m_dm.Text(m_profile.zeroPriceKey).left(7))
        return true;
    // With zeroPriceShownKey the table keeps the figure, so the number itself is tested.
    double p = 0.0;
    return !m_profile.zeroPriceShownKey.isEmpty() && kv::tryStrToFloat(r.prixdev, p) && p <= 0.0;
}

QString TFrm_Options::shownPrice(const OptionRow& r)
{
    // With zeroPriceKey alone the stored price is already the text and is returned as it stands.
    if (!m_profile.zeroPriceShownKey.isEmpty() && onRequest(r))
        return m_dm.Text(m_profile.zeroPriceShownKey).left(7);
    return r.prixdev;
}

void TFrm_Options::refreshGrid()
{
    // Without this flag, filling the cells would reach setQuantity and setBase as if the user had
    // typed: rows would be marked as touched, entries recorded and the grid filled again from
    // within.
    m_filling = true;
    const QVector<OptionRow> rows = tableRows();
    wwDBGrid1->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const OptionRow& r = rows[i];
        const QString cells[] = {r.id, r.langue, shownPrice(r), r.net, r.qty ? QString::number(*r.qty) : QString(),
                                 QString(), r.url};
        for (int c = 0; c < 7; ++c) {
            auto* it = new QTableWidgetItem(cells[c]);
            // Enabled without editable: the cells can be clicked, which the link column needs, but
            // not typed into.
            Qt::ItemFlags f = Qt::ItemIsEnabled;
            if (c == 4)
                f |= Qt::ItemIsEditable | Qt::ItemIsSelectable;
            if (c == 5) {
                // BASE can be ticked only on a row with a quantity and without a net price.
                if (r.net.isEmpty() && r.qty)
                    f |= Qt::ItemIsUserCheckable;
                it->setCheckState(r.base ? Qt::Checked : Qt::Unchecked);
            }
            // The word shown instead of a price is cut to the column's 7 characters ("Op aanv"):
            // its hint gives it whole.
            if (c == 2 && onRequest(r))
                it->setToolTip(m_dm.Text(QStringLiteral("txt0714")));
            if (c == 6 && !r.url.trimmed().isEmpty()) {
                QFont link = wwDBGrid1->font();
                link.setUnderline(true);
                it->setFont(link);
                it->setForeground(QColor(0, 0, 255));
                it->setToolTip(r.url);
            }
            it->setFlags(f);
            // The grid owns the item from here on and deletes the one it replaces.
            wwDBGrid1->setItem(i, c, it);
        }
    }
    m_filling = false;
}

void TFrm_Options::URLClick(int row)
{
    const QTableWidgetItem* it = wwDBGrid1->item(row, 6);
    if (it && !it->text().trimmed().isEmpty())
        kv::Shell::openWebLink(it->text());
}

// Prepares one showing of the form: texts first, then the table, then the grid. If filling or
// refreshing fails, the message is shown and the grid presents whatever the table holds.
void TFrm_Options::FormActivate()
{
    Langue();
    // Each showing may commit once, so the mark of the previous one is cleared.
    m_committed = false;
    db::Table& t = *m_dm.TblOPTIONS1;
    OptionsTable table(m_dm, m_profile, [this](const QString& m) { ShowMessage(this, m); });
    try {
        if (!m_built)
            table.fill();
        else
            table.refresh();
    } catch (const std::exception& e) {
        ShowMessage(this, QString::fromUtf8(e.what()));
    }
    // Langue() has just put a text into this title, so the currency must be set after it, and the
    // header labels written again.
    m_titles[2] = m_dm.S.Devise;
    wwDBGrid1->setHorizontalHeaderLabels(m_titles);
    if (t.active())
        t.first();
    refreshGrid();
}

// Grid row and table record share the same index, because refreshGrid fills the grid in table
// order. An accepted entry is marked as touched, recorded for replay, posted and shown.
void TFrm_Options::setQuantity(int row, const QString& qty)
{
    db::Table& t = *m_dm.TblOPTIONS1;
    if (!t.active() || row < 0 || row >= t.recordCount())
        return;
    // Empty or a whole number from 0 to 9999; anything else is answered and the row keeps
    // its quantity.
    double q = 0;
    QVariant v;
    if (checkNumber(OptionQuantityRule, qty, &q) != NumberCheck::Accepted) {
        ShowMessage(this, m_dm.numberRefusal(OptionQuantityRule, qty));
        // Puts the stored quantity back over the refused text.
        refreshGrid();
        return;
    }
    // Empty text leaves v null, which means not chosen; a typed 0 is stored as 0.
    if (!numberTextOf(qty).isEmpty())
        v = int(q);
    t.moveTo(row);
    // The ID is read from the current record, so the move above has to come first.
    m_dm.S.OptionsTouched.insert(t.asString(QStringLiteral("ID")));
    if (m_profile.entries)
        m_profile.entries->push_back({OptionEntry::Kind::Quantity, t.asString(QStringLiteral("ID")),
                                      v.isNull() ? std::nullopt : std::optional<int>(v.toInt()), false});
    t.edit();
    t.setValue(QStringLiteral("QTY"), v);
    t.post();
    // Drawn again because the quantity decides whether the base box can be ticked: a 3 typed in a
    // row without a net marker makes it available.
    refreshGrid();
}

// Does not test quantity or net marker itself; refreshGrid makes the box tickable only where both
// conditions hold.
void TFrm_Options::setBase(int row, bool base)
{
    db::Table& t = *m_dm.TblOPTIONS1;
    if (!t.active() || row < 0 || row >= t.recordCount())
        return;
    t.moveTo(row);
    m_dm.S.OptionsTouched.insert(t.asString(QStringLiteral("ID")));
    if (m_profile.entries)
        m_profile.entries->push_back({OptionEntry::Kind::Base, t.asString(QStringLiteral("ID")), std::nullopt, base});
    t.edit();
    t.setValue(QStringLiteral("BASE"), base);
    t.post();
    refreshGrid();
}

void TFrm_Options::BitBtnWithColor2Click()
{
    db::Table& t = *m_dm.TblOPTIONS1;
    if (!t.active())
        return;
    if (m_profile.entries)
        m_profile.entries->push_back({OptionEntry::Kind::SelectAll, QString(), std::nullopt, false});
    for (int i = 0; i < t.recordCount(); ++i) {
        t.moveTo(i);
        const QVariant q = t.value(QStringLiteral("QTY"));
        // Only the rows filled here are marked as touched. A row that already has its quantity
        // from a preset is left alone and goes on following that preset on a refresh.
        if (q.isNull() || q.toString().isEmpty()) {
            m_dm.S.OptionsTouched.insert(t.asString(QStringLiteral("ID")));
            t.edit();
            t.setValue(QStringLiteral("QTY"), 1);
            t.post();
        }
    }
    refreshGrid();
}

void TFrm_Options::commit()
{
    if (m_committed)
        return;
    // Set before the work, since ending the edit or showing a message can run other code of the
    // form, and a second call must then return at once.
    m_committed = true;
    // A quantity still in the grid's editor is the user's entry: moving the focus to the grid
    // ends the edit and posts it.
    if (QWidget* f = QApplication::focusWidget(); f && f != wwDBGrid1 && wwDBGrid1->isAncestorOf(f))
        wwDBGrid1->setFocus(Qt::OtherFocusReason);
    try {
        OptionsTable(m_dm, m_profile, [this](const QString& m) { ShowMessage(this, m); }).commit();
    } catch (const std::exception& e) {
        ShowMessage(this, QString::fromUtf8(e.what()));
    }
}

void TFrm_Options::BitBtnWithColor1Click()
{
    // The commit comes first, while the table is open; the one in closeEvent then finds it done
    // and returns.
    commit();
    close();
}

void TFrm_Options::FormCloseWork()
{
    if (m_closedWork)
        return;
    m_closedWork = true;
    m_dm.TblOPTIONS1->close();
}

void TFrm_Options::closeEvent(QCloseEvent* e)
{
    // Escape and the window system's close commit as the close button does.
    if (isVisible())
        commit();
    FormCloseWork();
    ProgramForm::closeEvent(e);
}

void TFrm_Options::done(int r)
{
    // Any end of the form's showing (reject, accept) hands on what the grid shows.
    if (isVisible())
        commit();
    ProgramForm::done(r);
}

} // namespace kv
