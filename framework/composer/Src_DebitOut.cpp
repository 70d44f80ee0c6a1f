#include "Src_DebitOut.h"

#include <TypedFields.h>

#include "ComposerStart.h"
#include "ComposerState.h"

#include <KvNumber.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QSignalBlocker>

#include <algorithm>

namespace kv {

namespace {
const QString kUser = QStringLiteral("Commun\\User");
}

namespace composer {
ExtractLimits ExtractAirflowLimits(long long supply) {
    return {roundHalfEven(double(supply) * 0.7), roundHalfEven(double(supply) * 1.2)};
}

int ExtractSliderPosition(long long extract, long long supply) {
    if (supply <= 0) return 0;
    const long long pc = roundHalfEven(double(extract) * 100.0 / double(supply));
    return pc >= 70 && pc <= 120 ? int(pc) : 0;
}
} // namespace composer

TFrm_DebitOut::TFrm_DebitOut(TDM1& dm, QWidget* parent) : ProgramForm(dm, QStringLiteral("Frm_DebitOut"), 330, 150, parent), m_dm(dm) {
    m_opened = ComposerOf(m_dm).S.DebitExtraction;
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("Débit d'extraction (% du débit de pulsion)"), 10, 8, 310);
    JvxSlider1 = new QSlider(Qt::Horizontal, this);
    JvxSlider1->setObjectName(QStringLiteral("JvxSlider1"));
    JvxSlider1->setGeometry(10, 28, 310, 30);
    JvxSlider1->setRange(70, 120);
    JvxSlider1->setTickInterval(10);
    JvxSlider1->setTickPosition(QSlider::TicksBelow);
    JvxSlider1->setValue(100);
    // The marks under the slider's six ticks, the last one inside the form.
    for (int pc = 70, k = 0; pc <= 120; pc += 10, ++k) {
        QLabel* m = label(QStringLiteral("Mark%1").arg(pc), QStringLiteral("%1 %").arg(pc), 10 + k * 54, 58, 40);
        m->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(10, 84, 70, 19);
    Edit1LS = new QLineEdit(this);
    Edit1LS->setObjectName(QStringLiteral("Edit1LS"));
    Edit1LS->setGeometry(10, 84, 70, 19);
    Edit1LS->hide();
    for (QLineEdit* e : {Edit1, Edit1LS}) e->setMaxLength(9);
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("m³/h"), 86, 86, 40);
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("OK"), 240, 112, 80, 25);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit1LS, &QLineEdit::textChanged, this, [this] { Edit1LSChange(); });
    connect(JvxSlider1, &QSlider::valueChanged, this, [this] { JvxSlider1Change(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

long long TFrm_DebitOut::supply() const {
    // The start form's airflow; empty (or not a number) counts as 0.
    int v = 0;
    const QString t = ComposerOf(m_dm).S.DebitPulsion;
    return tryStrToInt(t, v) && v > 0 ? v : 0;
}

void TFrm_DebitOut::Langue() {
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    captionWindow(QStringLiteral("txt0355"));
    caption(Label1, QStringLiteral("txt0356"));
}

void TFrm_DebitOut::FormActivate() {
    Langue();
    const int d = ComposerOf(m_dm).S.DebitExtraction;
    m_opened = d;
    {
        QSignalBlocker b(Edit1LS);
        Edit1LS->setText(QString::number(ComposerLsFromM3h(d)));
    }
    m_ls = m_dm.settings().readBool(kUser, QStringLiteral("DebitL/S"), false);
    Edit1->setText(QString::number(d));
    Edit1Change(); // the slider follows even when the text did not change
    RefreshUniteDebit();
    // The airflow typed is checked when its field is left: 70 to 120 % of the supply, in the
    // unit shown (empty: the supply airflow).
    const composer::ExtractLimits lim = composer::ExtractAirflowLimits(supply());
    numberField(m_dm, Edit1, NumberRule{double(lim.lower), double(lim.upper), 0, true});
    long long lsLow = ComposerLsFromM3h(lim.lower), lsHigh = ComposerLsFromM3h(lim.upper);
    if (ComposerM3hFromLs(lsLow) < lim.lower) ++lsLow;
    if (ComposerM3hFromLs(lsHigh) > lim.upper) --lsHigh;
    numberField(m_dm, Edit1LS, NumberRule{double(lsLow), double(std::max(lsLow, lsHigh)), 0, true});
}

void TFrm_DebitOut::reject() {
    // Closed without OK (close box, Escape): the airflow the form shows goes on as OK takes it
    // when it lies within the limits; otherwise the airflow the form opened with comes back.
    // The prices and pressure drops follow a changed airflow, as after OK.
    ComposerState& s = ComposerOf(m_dm).S;
    const long long q = supply();
    long long value = q;
    int v = 0;
    if (!Edit1->text().isEmpty()) value = tryStrToInt(Edit1->text(), v) ? v : -1;
    const composer::ExtractLimits lim = composer::ExtractAirflowLimits(q);
    s.DebitExtraction = value >= 0 && value >= lim.lower && value <= lim.upper ? int(value) : m_opened;
    if (s.DebitExtraction != m_opened && rebuild) rebuild();
    ProgramForm::reject();
}

void TFrm_DebitOut::RefreshUniteDebit() {
    m_ls = m_dm.settings().readBool(kUser, QStringLiteral("DebitL/S"), false);
    Edit1->setVisible(!m_ls);
    Edit1LS->setVisible(m_ls);
    Label2->setText(m_ls ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
}

void TFrm_DebitOut::Edit1Change() {
    const QString t = Edit1->text();
    int v = 0;
    const bool have = !t.isEmpty() && tryStrToInt(t, v);
    if (!m_ls && have) {
        const int pos = composer::ExtractSliderPosition(v, supply());
        if (pos != 0) {
            // The slider follows the typing; it does not write its own rounding back.
            m_fromEdit = true;
            JvxSlider1->setValue(pos);
            m_fromEdit = false;
        }
    }
    QSignalBlocker b(Edit1LS);
    int ls = 0;
    // In l/s the l/s edit being typed is left alone when it already gives this airflow.
    if (m_ls && have && tryStrToInt(Edit1LS->text(), ls) && ComposerM3hFromLs(ls) == v) return;
    if (have) Edit1LS->setText(QString::number(ComposerLsFromM3h(v)));
    else if (t.isEmpty()) Edit1LS->clear();
}

void TFrm_DebitOut::Edit1LSChange() {
    if (!m_ls) return;
    const QString t = Edit1LS->text();
    int v = 0;
    QSignalBlocker b(Edit1);
    if (t.isEmpty()) Edit1->clear();
    else if (tryStrToInt(t, v)) Edit1->setText(QString::number(ComposerM3hFromLs(v)));
    else return;
    Edit1Change();
}

void TFrm_DebitOut::JvxSlider1Change() {
    if (m_fromEdit) return;
    const long long d = roundHalfEven(double(supply()) * JvxSlider1->value() / 100.0);
    ComposerOf(m_dm).S.DebitExtraction = int(d);
    Edit1->setText(QString::number(d));
}

void TFrm_DebitOut::BitBtn1Click() {
    const long long q = supply();
    long long value = q;
    int v = 0;
    if (!Edit1->text().isEmpty()) value = tryStrToInt(Edit1->text(), v) ? v : -1;
    const composer::ExtractLimits lim = composer::ExtractAirflowLimits(q);
    if (value >= lim.lower && value <= lim.upper && value >= 0) {
        ComposerOf(m_dm).S.DebitExtraction = int(value);
        if (rebuild) rebuild();
        accept();
        return;
    }
    // Refused: the extract airflow stays what it was.
    ui::messageDlg(this, m_dm.Text(QStringLiteral("txt0357")));
}

} // namespace kv
