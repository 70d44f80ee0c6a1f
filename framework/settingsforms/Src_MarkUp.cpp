#include "Src_MarkUp.h"

#include <KvNumber.h>
#include <TypedFields.h>

#include <QShowEvent>
#include <QTimer>

namespace kv {

namespace {
const QString kUser = QStringLiteral("Commun\\User");
}

TFrm_MarkUp::TFrm_MarkUp(TDM1& dm, QWidget* owner) : QDialog(owner), DM1(dm) {
    setObjectName(QStringLiteral("Frm_MarkUp"));
    ui::styleForm(this);
    setFixedSize(447, 122);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 12, 300, 18);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(12, 40, 300, 18);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(320, 12, 110, 20);
    // A factor of 0,5 to 10; a typed point is the decimal comma (the example of every
    // language is accepted as it reads).
    // After a refusal the edit has the focus again, its text selected, so that the keys typed
    // next go into it (a refusal met on the way to the OK button would leave the focus there).
    m_field = numberField(DM1, Edit1, MarkUpRule, QString(), [this](const QString& text) {
        ui::messageDlg(this, text);
        QTimer::singleShot(0, Edit1, [this] {
            if (!isVisible()) return;
            Edit1->setFocus(Qt::OtherFocusReason);
            Edit1->selectAll();
        });
    });
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(183, 82, 80, 28);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrm_MarkUp::BitBtn1Click);
    FormCreate();
}

void TFrm_MarkUp::FormCreate() {
    Edit1->setText(DM1.settings().readString(kUser, QStringLiteral("MarkupKalvorGroup"), QStringLiteral("1")));
    m_field->acceptCurrent();
}

void TFrm_MarkUp::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) {
        FormActivate();
        // A mark-up stored before the check (115 for 1,15) is shown as it is and said once,
        // over the shown form.
        if (!m_flagged && !m_field->accepted()) {
            m_flagged = true;
            QTimer::singleShot(0, this, [this] { flagStoredValue(DM1, m_field, QString(windowTitle())); });
        }
    }
}

void TFrm_MarkUp::FormActivate() {
    if (auto t = DM1.findText(QStringLiteral("txt0789"))) setWindowTitle(QString(*t).remove(u'&'));
    if (auto t = DM1.findText(QStringLiteral("txt0790"))) Label1->setText(*t);
    if (auto t = DM1.findText(QStringLiteral("txt0811"))) Label2->setText(*t);
}

void TFrm_MarkUp::FormClose() {
    if (m_closed) return;
    m_closed = true;
    // A refused text is answered and the stored one comes back; a stored text that the check
    // does not accept stays stored as it is.
    m_field->check();
    double v = 0;
    if (!m_field->accepted(&v)) return;
    DM1.settings().writeString(kUser, QStringLiteral("MarkupKalvorGroup"), numberTextOf(Edit1->text()));
    DM1.S.Markup = v;
}

void TFrm_MarkUp::closeEvent(QCloseEvent* e) {
    FormClose();
    QDialog::closeEvent(e);
}

void TFrm_MarkUp::done(int r) {
    FormClose();
    QDialog::done(r);
}

TFrm_Unit::TFrm_Unit(TDM1& dm, QWidget* owner) : QDialog(owner), DM1(dm) {
    setObjectName(QStringLiteral("Frm_Unit"));
    ui::styleForm(this);
    setFixedSize(179, 107);
    wwRadioGroup1 = new ui::RadioGroup(this);
    wwRadioGroup1->setObjectName(QStringLiteral("wwRadioGroup1"));
    wwRadioGroup1->setGeometry(8, 8, 163, 91);
    wwRadioGroup1->setItems({QStringLiteral("m³/h"), QStringLiteral("l/s")});
    wwRadioGroup1->OnClick = [this](QObject*) { wwRadioGroup1Click(); };
    FormCreate();
}

void TFrm_Unit::FormCreate() { DM1.S.DebitLSAvant = DM1.S.DebitLS; }

void TFrm_Unit::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TFrm_Unit::FormActivate() {
    wwRadioGroup1->setItemIndex(DM1.S.DebitLS ? 1 : 0);
    Langue();
}

void TFrm_Unit::Langue() {
    DM1.setLangueID(DM1.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    if (auto t = DM1.findText(DM1.profile().rangeKey)) setWindowTitle(*t + DM1.profile().titleSuffix);
    if (auto t = DM1.findText(QStringLiteral("txt0718"))) wwRadioGroup1->setTitle(*t);
}

void TFrm_Unit::wwRadioGroup1Click() {
    if (wwRadioGroup1->itemIndex() == 0) DM1.S.DebitLS = false;
    else if (wwRadioGroup1->itemIndex() == 1) DM1.S.DebitLS = true;
}

void TFrm_Unit::FormClose() {
    if (m_closed) return;
    m_closed = true;
    DM1.settings().writeBool(kUser, QStringLiteral("DebitL/S"), wwRadioGroup1->itemIndex() == 1);
}

void TFrm_Unit::closeEvent(QCloseEvent* e) {
    FormClose();
    QDialog::closeEvent(e);
}

void TFrm_Unit::done(int r) {
    FormClose();
    QDialog::done(r);
}

} // namespace kv
