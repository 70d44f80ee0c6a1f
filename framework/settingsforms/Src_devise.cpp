#include "Src_devise.h"

#include <KvNumber.h>
#include <KvNumberField.h>
#include <KvNumberRule.h>
#include <TypedFields.h>

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTimer>

#include <cmath>

namespace kv {

namespace {
// What a cell of the currency table accepts: a code of 1 to 5 letters or digits, a rate above
// 0 and up to CurrencyRateMax, a coefficient above 0 and up to CurrencyCoeffMax, a whole number
// of decimals from 0 to 6. With the mark-up's 10 the largest price is 100 000 times the euro
// list price: the grids and documents show such a figure whole.
const NumberRule kRateRule{1e-6, CurrencyRateMax, 6, false};
const NumberRule kCoeffRule{1e-6, CurrencyCoeffMax, 6, false};
const NumberRule kDecimalsRule{0, 6, 0, false};

QString quotedTyped(const QString& typed)
{
    const QString t = typed.simplified();
    return t.size() > 40 ? t.left(39) + QChar(0x2026) : t;
}

bool acceptedCode(const QString& t)
{
    static const QRegularExpression code(QStringLiteral("^[A-Za-z0-9]{1,5}$"));
    return code.match(t.trimmed()).hasMatch();
}
// A rate or coefficient as the grid shows and edits it: written out to its six decimals at
// most, so that the smallest the table takes reads 0,000001 (the general number format would
// give "1E-6").
QString plainNumber(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 1e15) return floatToStr(v);
    QString t = floatToStrPrice(v, 15, 6);
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u',')) t.chop(1);
    return t;
}
} // namespace

// The grid's cells: each typed value checked when the cell's edit ends (Return, Tab, a click
// elsewhere); a refused one is answered by one message and the cell keeps its stored value.
// Return ends the edit and goes no further (no button of the form is pressed).
class CurrencyCellDelegate : public QStyledItemDelegate {
public:
    CurrencyCellDelegate(TFrm_devise& form) : QStyledItemDelegate(&form), m_form(form) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* e = new QLineEdit(parent);
        e->setFrame(false);
        if (index.column() == 0) e->setMaxLength(5);
        (void)option;
        return e;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (m_busy) return;
        const QString typed = static_cast<QLineEdit*>(editor)->text();
        if (typed == index.data(Qt::EditRole).toString()) return; // unchanged
        QVariant v;
        QString refusal;
        double x = 0;
        switch (index.column()) {
        case 0:
            if (acceptedCode(typed)) v = typed.trimmed().toUpper();
            else refusal = m_form.DM1.Text(QStringLiteral("txt9072")).replace(QStringLiteral("%1"), quotedTyped(typed));
            break;
        case 3:
            if (checkNumber(kDecimalsRule, typed, &x) == NumberCheck::Accepted) v = qlonglong(x);
            else refusal = m_form.DM1.numberRefusal(kDecimalsRule, typed);
            break;
        default: {
            const NumberRule& rule = index.column() == 1 ? kRateRule : kCoeffRule;
            if (checkNumber(rule, typed, &x) == NumberCheck::Accepted) v = x;
            else
                refusal = m_form.DM1.Text(QStringLiteral("txt9071"))
                              .replace(QStringLiteral("%2"), ruleMaxText(rule))
                              .replace(QStringLiteral("%1"), quotedTyped(typed));
            break;
        }
        }
        if (!refusal.isEmpty()) {
            m_busy = true;
            ui::messageDlg(&m_form, refusal);
            m_busy = false;
            return;
        }
        model->setData(index, v, Qt::EditRole);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (m_busy && (e->type() == QEvent::FocusOut || e->type() == QEvent::Hide)) return false;
        // An editor whose edit ended here is on its way out: nothing more to commit.
        if (o->property("kvEditEnded").toBool()) return false;
        const bool ret = e->type() == QEvent::KeyPress
                         && (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return || static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter);
        if (ret) {
            auto* editor = qobject_cast<QWidget*>(o);
            // The edit ends here: the value is checked and written, the editor closes, and
            // the key is not handed on to the form.
            emit commitData(editor);
            editor->setProperty("kvEditEnded", true);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }

private:
    TFrm_devise& m_form;
    mutable bool m_busy = false;
};

TFrm_devise::TFrm_devise(TDM1& dm, QWidget* owner) : QDialog(owner), DM1(dm) {
    setObjectName(QStringLiteral("Frm_devise"));
    ui::styleForm(this);
    setFixedSize(394, 254);
    JvDBGrid1 = new QTableView(this);
    JvDBGrid1->setObjectName(QStringLiteral("JvDBGrid1"));
    JvDBGrid1->setGeometry(8, 8, 378, 160);
    JvDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    JvDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    int x = 8;
    const std::pair<const char*, const char*> nav[] = {{"first", "|<"}, {"prior", "<"}, {"next", ">"}, {"last", ">|"},
                                                       {"insert", "+"}, {"delete", "-"}, {"post", "✓"}};
    for (auto [name, text] : nav) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QStringLiteral("wwDBNavigator1_") + QString::fromLatin1(name));
        b->setGeometry(x, 174, 30, 24);
        b->setAutoDefault(false); // Return presses no button of the navigator
        x += 31;
        Navigator[QString::fromLatin1(name)] = b;
    }
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(240, 176, 140, 20);
    Label1->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    BitBtnWithColor2 = new QPushButton(QStringLiteral("OK"), this);
    BitBtnWithColor2->setObjectName(QStringLiteral("BitBtnWithColor2"));
    BitBtnWithColor2->setGeometry(157, 214, 80, 28);
    connect(BitBtnWithColor2, &QPushButton::clicked, this, &TFrm_devise::BitBtnWithColor2Click);
    BitBtnWithColor2->setAutoDefault(false);
    JvDBGrid1->setItemDelegate(new CurrencyCellDelegate(*this));
    ui::setColumnRule(JvDBGrid1, 1, kRateRule);
    ui::setColumnRule(JvDBGrid1, 2, kCoeffRule);
    ui::setColumnRule(JvDBGrid1, 3, kDecimalsRule);
    auto& t = *DM1.TblDEVISE1;
    connect(Navigator["first"], &QPushButton::clicked, this, [&t] { t.first(); });
    connect(Navigator["prior"], &QPushButton::clicked, this, [&t] { t.prior(); });
    connect(Navigator["next"], &QPushButton::clicked, this, [&t] { t.next(); });
    connect(Navigator["last"], &QPushButton::clicked, this, [&t] { t.last(); });
    connect(Navigator["insert"], &QPushButton::clicked, this, [this, &t] {
        try {
            // A new row holds numbers that can be a currency; its code is typed in the grid.
            t.append();
            t.setValue(QStringLiteral("DEVISE"), QString());
            t.setValue(QStringLiteral("TAUX"), 1.0);
            t.setValue(QStringLiteral("COEFF"), 1.0);
            t.setValue(QStringLiteral("DECIMALES"), 2);
            t.post();
        } catch (const std::exception& e) {
            DM1.reportError(QString::fromUtf8(e.what()));
        }
    });
    connect(Navigator["delete"], &QPushButton::clicked, this, [this, &t] {
        if (t.isEmpty()) return;
        if (ui::messageDlg(this, DM1.Text(QStringLiteral("txt9006")), ui::MsgDlgType::Confirmation,
                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            t.remove();
    });
    connect(Navigator["post"], &QPushButton::clicked, this, [&t] { t.post(); });
    connect(&t, &db::Table::currentChanged, this, &TFrm_devise::syncCurrent);
}

void TFrm_devise::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TFrm_devise::FormActivate() {
    auto& t = *DM1.TblDEVISE1;
    try {
        t.open();
        if (!m_model) {
            m_model = std::make_unique<db::TableModel>(
                t, QStringList{QStringLiteral("DEVISE"), QStringLiteral("TAUX"), QStringLiteral("COEFF"), QStringLiteral("DECIMALES")});
            m_model->onError = [this](const QString& m) { DM1.reportError(m); };
            m_model->numberText = [](int column, double v) { return column == 1 || column == 2 ? plainNumber(v) : floatToStr(v); };
            JvDBGrid1->setModel(m_model.get());
            for (int c = 0; c < 4; ++c) JvDBGrid1->setColumnWidth(c, 89);
            connect(JvDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, &t](const QModelIndex& cur) {
                if (!m_resetting && cur.isValid() && cur.row() != t.recNo()) t.moveTo(cur.row());
            });
            // A written cell makes the model start again: the grid goes back to the table's row
            // (the view would put its current cell, and so the table, on the first row).
            connect(m_model.get(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_resetting = true; });
            connect(m_model.get(), &QAbstractItemModel::modelReset, this, [this] {
                m_resetting = false;
                syncCurrent();
            });
        }
        if (!t.findKey({DM1.S.Devise})) t.first();
    } catch (const std::exception& e) {
        DM1.reportError(QString::fromUtf8(e.what()));
    }
    QStringList heads;
    for (const char* k : {"txt0033", "txt0034", "txt0035", "txt0036"}) heads << DM1.Text(QString::fromLatin1(k));
    if (m_model) m_model->setHeaders(heads);
    if (auto title = DM1.findText(DM1.profile().rangeKey)) setWindowTitle(*title + DM1.profile().titleSuffix);
    syncCurrent();
    // Rows stored before the cells were checked (a rate "abc") are read as they are and said
    // once, over the shown form.
    if (!m_flagged) {
        m_flagged = true;
        const QStringList bad = unacceptedRows();
        if (!bad.isEmpty())
            QTimer::singleShot(0, this, [this, bad] {
                ui::messageDlg(this, DM1.Text(QStringLiteral("txt9067"))
                                         .replace(QStringLiteral("%2"), ruleMaxText(kRateRule))
                                         .replace(QStringLiteral("%3"), ruleMaxText(kCoeffRule))
                                         .replace(QStringLiteral("%1"), bad.join(QStringLiteral(", "))));
            });
    }
}

QStringList TFrm_devise::unacceptedRows() const
{
    QStringList bad;
    auto& t = *DM1.TblDEVISE1;
    if (!t.active()) return bad;
    auto positive = [](const QVariant& x, double most) {
        double v = 0;
        if (x.typeId() == QMetaType::Double || x.typeId() == QMetaType::LongLong || x.typeId() == QMetaType::Int) v = x.toDouble();
        else if (!tryStrToFloat(x.toString(), v)) return false;
        return std::isfinite(v) && v > 0 && v <= most;
    };
    for (int r = 0; r < t.recordCount(); ++r) {
        const QVariant d = t.valueAt(r, QStringLiteral("DECIMALES"));
        double dec = 0;
        const bool decOk = (d.typeId() == QMetaType::LongLong || d.typeId() == QMetaType::Int || d.typeId() == QMetaType::Double)
                               ? (dec = d.toDouble(), dec == std::floor(dec) && dec >= 0 && dec <= 20)
                               : (tryStrToFloat(d.toString(), dec) && dec == std::floor(dec) && dec >= 0 && dec <= 20);
        if (!positive(t.valueAt(r, QStringLiteral("TAUX")), CurrencyRateMax) ||
            !positive(t.valueAt(r, QStringLiteral("COEFF")), CurrencyCoeffMax) || !decOk) {
            const QString code = t.valueAt(r, QStringLiteral("DEVISE")).toString();
            bad << (code.isEmpty() ? QStringLiteral("\"\"") : code);
        }
    }
    return bad;
}

void TFrm_devise::syncCurrent() {
    auto& t = *DM1.TblDEVISE1;
    if (!t.active() || t.isEmpty()) { Label1->clear(); return; }
    Label1->setText(t.asString(QStringLiteral("DEVISE")));
    if (m_model && JvDBGrid1->selectionModel()) JvDBGrid1->selectRow(t.recNo());
}

bool TFrm_devise::storeCurrentRow() {
    auto& t = *DM1.TblDEVISE1;
    if (!t.active() || t.isEmpty()) return false;
    const QString code = t.asString(QStringLiteral("DEVISE"));
    auto number = [&](const QString& f, double& v) {
        const QVariant x = t.value(f);
        if (x.isNull()) return false;
        if (x.typeId() == QMetaType::Double || x.typeId() == QMetaType::LongLong) { v = x.toDouble(); return std::isfinite(v); }
        return tryStrToFloat(x.toString(), v) && std::isfinite(v);
    };
    double taux = 0, coeff = 0, dec = 0;
    const bool ok = number(QStringLiteral("TAUX"), taux) && number(QStringLiteral("COEFF"), coeff)
                    && number(QStringLiteral("DECIMALES"), dec) && dec == std::floor(dec) && dec >= 0 && dec <= 20
                    && taux > 0 && coeff > 0 && taux <= CurrencyRateMax && coeff <= CurrencyCoeffMax
                    && !code.trimmed().isEmpty();
    if (!ok) {
        ui::messageDlg(this, DM1.Text(QStringLiteral("txt9002")).replace(QStringLiteral("%1"), code));
        return false;
    }
    const QString sec = QStringLiteral("Commun\\User");
    auto& s = DM1.settings();
    {
        SettingsStore::Batch batch(s);
        s.writeString(sec, QStringLiteral("devise"), code);
        s.writeString(sec, QStringLiteral("taux"), floatToStr(taux));
        s.writeString(sec, QStringLiteral("decimales"), QString::number(qint64(dec)));
        s.writeString(sec, QStringLiteral("coeff"), floatToStr(coeff));
    }
    DM1.readUserPriceSettings();
    return true;
}

void TFrm_devise::FormClose() {
    if (m_closed) return;
    m_closed = true;
    try {
        auto& t = *DM1.TblDEVISE1;
        if (t.state() == db::Table::State::Edit || t.state() == db::Table::State::Insert) t.post();
        storeCurrentRow();
    } catch (const std::exception& e) {
        DM1.reportError(QString::fromUtf8(e.what()));
    }
}

void TFrm_devise::closeEvent(QCloseEvent* e) {
    FormClose();
    QDialog::closeEvent(e);
}

void TFrm_devise::done(int r) {
    FormClose();
    QDialog::done(r);
}

} // namespace kv
