#include "Src_devise.h"

#include <KvNumber.h>

#include <QCloseEvent>
#include <QHeaderView>

namespace kv {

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
    auto& t = *DM1.TblDEVISE1;
    connect(Navigator["first"], &QPushButton::clicked, this, [&t] { t.first(); });
    connect(Navigator["prior"], &QPushButton::clicked, this, [&t] { t.prior(); });
    connect(Navigator["next"], &QPushButton::clicked, this, [&t] { t.next(); });
    connect(Navigator["last"], &QPushButton::clicked, this, [&t] { t.last(); });
    connect(Navigator["insert"], &QPushButton::clicked, this, [this, &t] {
        try {
            t.append();
            t.setValue(QStringLiteral("DEVISE"), QString());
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
            JvDBGrid1->setModel(m_model.get());
            for (int c = 0; c < 4; ++c) JvDBGrid1->setColumnWidth(c, 89);
            connect(JvDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                    [&t](const QModelIndex& cur) { if (cur.isValid() && cur.row() != t.recNo()) t.moveTo(cur.row()); });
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
                    && std::abs(taux) <= 3.4e38 && std::abs(coeff) <= 3.4e38;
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
