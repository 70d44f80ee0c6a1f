#include "OptionsForm.h"

#include <KvDb.h>
#include <KvNumber.h>
#include <KvShell.h>
#include <DmRecords.h>
#include <Src_DM1.h>
#include <TypedFields.h>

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
    wwDBGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    ui::setColumnRule(wwDBGrid1, 4, OptionQuantityRule);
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

QString TFrm_Options::columnTitle(int col) const { return m_titles.value(col); }

void TFrm_Options::Langue()
{
    m_dm.setLangueID(m_dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
    captionWindow(QStringLiteral("txt0097"));
    if (!m_profile.columnTitleKeys.isEmpty()) {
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

PriceSettings TFrm_Options::prices()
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

QVector<CatalogueOption> TFrm_Options::catalogue()
{
    QVector<CatalogueOption> out;
    db::Table& c = *m_dm.TblListeOPTIONS1;
    const bool own = !m_profile.filterText.isEmpty();
    if (own) {
        c.setFilter(m_profile.filterText);
        c.setFilterParams(m_profile.filterParams);
    } else {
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
        out.push_back(o);
    }
    c.close();
    if (own) {
        c.setFiltered(false);
        c.setFilterParams({});
    }
    return out;
}

OptionRow TFrm_Options::readRow(db::Table& t)
{
    OptionRow r;
    r.id = t.asString(QStringLiteral("ID"));
    r.code = t.asString(QStringLiteral("CODE"));
    r.langue = t.asString(QStringLiteral("LANGUE"));
    r.prixdev = t.asString(QStringLiteral("PRIXDEV"));
    r.net = t.asString(QStringLiteral("NET"));
    r.url = t.asString(QStringLiteral("URL"));
    const QVariant q = t.value(QStringLiteral("QTY"));
    if (!q.isNull() && !q.toString().isEmpty())
        r.qty = q.toInt();
    r.base = t.value(QStringLiteral("BASE")).toBool();
    if (m_profile.numField) r.num = t.value(QStringLiteral("NUM")).toInt();
    const QVariant m = t.value(QStringLiteral("MONTE"));
    if (!m.isNull() && !m.toString().isEmpty())
        r.monte = m.toInt();
    return r;
}

void TFrm_Options::writeRow(db::Table& t, const OptionRow& r)
{
    t.setValue(QStringLiteral("ID"), r.id);
    t.setValue(QStringLiteral("CODE"), r.code);
    t.setValue(QStringLiteral("LANGUE"), r.langue);
    t.setValue(QStringLiteral("PRIXDEV"), r.prixdev);
    t.setValue(QStringLiteral("NET"), r.net);
    t.setValue(QStringLiteral("URL"), r.url);
    t.setValue(QStringLiteral("QTY"), r.qty ? QVariant(*r.qty) : QVariant());
    t.setValue(QStringLiteral("BASE"), r.base);
    if (m_profile.numField) t.setValue(QStringLiteral("NUM"), r.num);
    t.setValue(QStringLiteral("MONTE"), r.monte ? QVariant(*r.monte) : QVariant());
}

QVector<OptionRow> TFrm_Options::tableRows()
{
    QVector<OptionRow> rows;
    db::Table& t = *m_dm.TblOPTIONS1;
    if (!t.active())
        return rows;
    const int keep = t.recNo();
    for (int i = 0; i < t.recordCount(); ++i) {
        t.moveTo(i);
        rows.push_back(readRow(t));
    }
    if (keep >= 0 && keep < t.recordCount())
        t.moveTo(keep);
    return rows;
}

void TFrm_Options::refreshGrid()
{
    m_filling = true;
    const QVector<OptionRow> rows = tableRows();
    wwDBGrid1->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const OptionRow& r = rows[i];
        const QString cells[] = {r.id, r.langue, r.prixdev, r.net, r.qty ? QString::number(*r.qty) : QString(),
                                 QString(), r.url};
        for (int c = 0; c < 7; ++c) {
            auto* it = new QTableWidgetItem(cells[c]);
            Qt::ItemFlags f = Qt::ItemIsEnabled;
            if (c == 4)
                f |= Qt::ItemIsEditable | Qt::ItemIsSelectable;
            if (c == 5) {
                // BASE can be ticked only on a row with a quantity and without a net price.
                if (r.net.isEmpty() && r.qty)
                    f |= Qt::ItemIsUserCheckable;
                it->setCheckState(r.base ? Qt::Checked : Qt::Unchecked);
            }
            if (c == 6 && !r.url.trimmed().isEmpty()) {
                QFont link = wwDBGrid1->font();
                link.setUnderline(true);
                it->setFont(link);
                it->setForeground(QColor(0, 0, 255));
                it->setToolTip(r.url);
            }
            it->setFlags(f);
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

void TFrm_Options::zeroPrice(const CatalogueOption& c, OptionRow& r)
{
    double p = 0.0;
    if (!m_profile.zeroPriceKey.isEmpty() && kv::tryStrToFloat(c.prix, p) && p <= 0.0)
        r.prixdev = m_dm.Text(m_profile.zeroPriceKey).left(7);
}

void TFrm_Options::FormActivate()
{
    Langue();
    db::Table& t = *m_dm.TblOPTIONS1;
    const PriceSettings s = prices();
    const QString net = m_dm.findText(QStringLiteral("txt0108")).value_or(QStringLiteral("Net"));
    try {
        if (!m_built) {
            t.close();
            m_dm.QryEmptyOptions1->execSql();
            t.open();
            m_titles[2] = m_dm.S.Devise;
            PreselectionContext ctx{m_dm.S.BrandIcon, m_dm.S.Mybatterie[iBatterieExterne].NVapplication, {}};
            if (m_profile.coilApplications) {
                ctx.coilApplication.clear();
                ctx.moreCoilApplications = m_profile.coilApplications();
            }
            QStringList unreadable;
            for (const CatalogueOption& listed : catalogue()) {
                CatalogueOption c = listed;
                OptionRow r;
                QString err;
                if (!FirstFillRow(c, s, net, m_profile.presets, ctx, r, &err)) {
                    if (m_profile.unreadablePriceKey.isEmpty()) {
                        // A price that is not a number stops the filling; the rows posted stay.
                        ShowMessage(this, err);
                        break;
                    }
                    // Listed at the price-on-request text, named in one message afterwards.
                    unreadable << c.code;
                    c.prix = QStringLiteral("0");
                    FirstFillRow(c, s, net, m_profile.presets, ctx, r, &err);
                }
                if (!m_profile.codeInLabel)
                    r.langue = c.langue;
                zeroPrice(c, r);
                t.append();
                writeRow(t, r);
                t.post();
            }
            if (!unreadable.isEmpty())
                ShowMessage(this, m_dm.Text(m_profile.unreadablePriceKey).arg(unreadable.join(QStringLiteral(", "))));
        } else {
            if (!t.active())
                t.open();
            m_titles[2] = m_dm.S.Devise;
            QStringList unreadable;
            for (const CatalogueOption& listed : catalogue()) {
                CatalogueOption c = listed;
                if (!t.locate(QStringLiteral("ID"), c.id))
                    continue;
                OptionRow r = readRow(t);
                QString err;
                if (!RefreshRow(r, c, s, net, &err)) {
                    if (m_profile.unreadablePriceKey.isEmpty()) {
                        ShowMessage(this, err);
                        break;
                    }
                    unreadable << c.code;
                    c.prix = QStringLiteral("0");
                    RefreshRow(r, c, s, net, &err);
                }
                if (!m_profile.codeInLabel)
                    r.langue = c.langue;
                zeroPrice(c, r);
                t.edit();
                writeRow(t, r);
                t.post();
            }
            if (!unreadable.isEmpty())
                ShowMessage(this, m_dm.Text(m_profile.unreadablePriceKey).arg(unreadable.join(QStringLiteral(", "))));
        }
    } catch (const std::exception& e) {
        ShowMessage(this, QString::fromUtf8(e.what()));
    }
    wwDBGrid1->setHorizontalHeaderLabels(m_titles);
    if (t.active())
        t.first();
    refreshGrid();
}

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
        refreshGrid();
        return;
    }
    if (!numberTextOf(qty).isEmpty())
        v = int(q);
    t.moveTo(row);
    t.edit();
    t.setValue(QStringLiteral("QTY"), v);
    t.post();
    refreshGrid();
}

void TFrm_Options::setBase(int row, bool base)
{
    db::Table& t = *m_dm.TblOPTIONS1;
    if (!t.active() || row < 0 || row >= t.recordCount())
        return;
    t.moveTo(row);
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
    for (int i = 0; i < t.recordCount(); ++i) {
        t.moveTo(i);
        const QVariant q = t.value(QStringLiteral("QTY"));
        if (q.isNull() || q.toString().isEmpty()) {
            t.edit();
            t.setValue(QStringLiteral("QTY"), 1);
            t.post();
        }
    }
    refreshGrid();
}

void TFrm_Options::BitBtnWithColor1Click()
{
    db::Table& t = *m_dm.TblOPTIONS1;
    auto& lists = m_dm.S.MyAccessories; // 0 the list, 1 chosen, 2 base, 3 outside the base
    const int n = int(lists[0].size());
    for (QVector<MyAccessories>* l : {&lists[0], &lists[1], &lists[3], &lists[2]})
        for (int i = 0; i < n && i < l->size(); ++i)
            (*l)[i] = MyAccessories{};
    // The table's rows, each once (the list is as long as the catalogue rows of the size).
    QVector<OptionRow> rows;
    db::Table& o2 = *m_dm.TblOPTIONS2;
    try {
        o2.open();
        for (o2.first(); !o2.eof(); o2.next())
            rows.push_back(readRow(o2));
        o2.close();
    } catch (const std::exception& e) {
        ShowMessage(this, QString::fromUtf8(e.what()));
    }
    (void)t;
    lists[0] = CopyOnClose(rows, n);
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
    FormCloseWork();
    ProgramForm::closeEvent(e);
}

} // namespace kv
