#include "RmtkpvListForm.h"

#include "RmtkpvCharts.h"

#include <KvDrawing.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <Src_DM1.h>
#include <TypedFields.h>

#include <QSignalBlocker>

namespace kv::rmtkpv {

namespace {
const int kAirflowLimitLs = 2777; // four m3/h digits: 9999 / 3.6
// The duty point: whole numbers, empty for the curves alone; the four digits of the m3/h edit.
constexpr NumberRule kAirflowRule{1, 9999, 0, true};
constexpr NumberRule kAirflowLsRule{1, kAirflowLimitLs, 0, true};
constexpr NumberRule kPressureRule{0, 9999, 0, true};

// What the list is computed from: the text shown once its field accepts it, the last accepted
// one while a refused text is still being typed.
QString dutyText(const QLineEdit* e)
{
    const ui::NumberField* f = ui::NumberField::of(e);
    return !f || f->accepted() ? e->text() : f->lastAccepted();
}
}

DutyListForm::DutyListForm(TDM1& dm, bool ac, const QString& objectName, QWidget* parent)
    : CandidateListForm(dm, ac, objectName, parent, fanunit::CandidateRows::singleFans())
{
    auto* duty = new QWidget(this);
    duty->setObjectName(QStringLiteral("PanelDuty"));
    duty->setGeometry(0, 0, 254, 100);
    Label121 = label(QStringLiteral("Label121"), QString(), 8, 24, 130, 16, duty);
    Label122 = label(QStringLiteral("Label122"), QString(), 8, 56, 130, 16, duty);
    Label123 = label(QStringLiteral("Label123"), QStringLiteral("m³/h"), 200, 24, 40, 16, duty);
    Label124 = label(QStringLiteral("Label124"), QStringLiteral("Pa"), 200, 56, 40, 16, duty);
    // A figure the rule refuses (a sign, decimals, more than the edit's digits) is answered
    // once, when the field is left, and the last accepted one comes back.
    // The message names the field by the caption beside it, in the language shown then.
    auto edit = [&](const char* name, int y, const NumberRule& rule, QLabel* caption) {
        auto* e = new QLineEdit(duty);
        e->setObjectName(QString::fromLatin1(name));
        e->setGeometry(140, y, 56, 21);
        e->setAlignment(Qt::AlignRight);
        numberField(dm, e, rule, QString(), [e, caption](const QString& text) {
            QString field = caption->text().simplified();
            while (field.endsWith(u':'))
                field.chop(1);
            field = field.trimmed();
            ui::messageDlg(e->window(), field.isEmpty() ? text : field + QStringLiteral(": ") + text);
        });
        return e;
    };
    Edit1 = edit("Edit1", 22, kAirflowRule, Label121);
    Edit1LS = edit("Edit1LS", 22, kAirflowLsRule, Label121);
    Edit2 = edit("Edit2", 54, kPressureRule, Label122);
    // Four characters in the m3/h and pressure edits: typing stops there.
    Edit1->setMaxLength(4);
    Edit2->setMaxLength(4);
    Edit1LS->hide();
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit1LS, &QLineEdit::textChanged, this, [this] { Edit1LSChange(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    Timer1.setSingleShot(true);
    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    PanelSeries = new QWidget(this);
    PanelSeries->setObjectName(QStringLiteral("PanelSeries"));
    PanelSeries->setGeometry(254, 0, 508, 100);

    QWidget* band = BitBtn1->parentWidget();
    JvDBLookupCombo1 = new QComboBox(band);
    JvDBLookupCombo1->setObjectName(QStringLiteral("JvDBLookupCombo1"));
    JvDBLookupCombo1->setGeometry(7, 42, 242, 22);
    JvDBLookupCombo1->setMaxVisibleItems(20);
    BitBtn6->setGeometry(7, 68, 121, 28);
    BitBtn7->setGeometry(128, 68, 121, 28);
}

QString DutyListForm::accessCondition(const QString& acces)
{
    if (acces == QLatin1String("A"))
        return QStringLiteral("WHERE (BMG<>'B') and (BMG<>'C') and (BMG<>'X')");
    if (acces == QLatin1String("B"))
        return QStringLiteral("WHERE (BMG<>'C') and (BMG<>'X')");
    return QStringLiteral("WHERE (BMG<>'') and (BMG<>'X')");
}

QString DutyListForm::accessSuffix(const QString& acces)
{
    if (acces == QLatin1String("A"))
        return QStringLiteral(" and BMG<>'B' and BMG<>'C'");
    if (acces == QLatin1String("B"))
        return QStringLiteral(" and BMG<>'C'");
    return QString();
}

QString DutyListForm::acces()
{
    return tdm1().settings().readString(QStringLiteral("Commun\\User"), QStringLiteral("AccesBMG"), QStringLiteral("A"));
}

bool DutyListForm::noDuty() const
{
    return dutyText(Edit1).isEmpty() || dutyText(Edit2).isEmpty();
}

fanunit::Duty DutyListForm::listDuty() const
{
    if (noDuty())
        return {};
    return {dutyText(Edit1), dutyText(Edit2)};
}

QString DutyListForm::airflowText() const { return dutyText(Edit1); }
QString DutyListForm::pressureText() const { return dutyText(Edit2); }

int DutyListForm::showableCount() const
{
    return const_cast<DutyListForm*>(this)->selection().SansPointDemande ? candidateCount()
                                                                          : CandidateListForm::showableCount();
}

void DutyListForm::Edit1Change()
{
    Timer1.stop();
    if (!tdm1().S.DebitLS && !m_converting) {
        double q = 0;
        const QSignalBlocker block(Edit1LS);
        Edit1LS->setText(tryStrToFloat(dutyText(Edit1), q) ? QString::number(roundHalfEven(q / 3.6)) : QString());
        if (ui::NumberField* f = ui::NumberField::of(Edit1LS)) f->acceptCurrent();
    }
    Timer1.start();
}

void DutyListForm::Edit1LSChange()
{
    if (!tdm1().S.DebitLS)
        return;
    // Only an accepted figure goes to the m3/h edit (at most 2777 l/s: more would not fit its
    // four digits); a refused one is answered when the field is left.
    const QString text = dutyText(Edit1LS);
    double ls = 0;
    if (!text.isEmpty() && !tryStrToFloat(text, ls))
        return;
    m_converting = true;
    Edit1->setText(text.isEmpty() ? QString() : QString::number(roundHalfEven(ls * 3.6)));
    if (ui::NumberField* f = ui::NumberField::of(Edit1)) f->acceptCurrent();
    m_converting = false;
}

void DutyListForm::Edit2Change()
{
    Timer1.stop();
    Timer1.start();
}

void DutyListForm::Timer1Timer()
{
    Timer1.stop();
    refill();
}

void DutyListForm::refill()
{
    PremierCandidat = 0;
    RemplirDatas();
    Button1Click();
}

void DutyListForm::RefreshUniteDebit()
{
    CandidateListForm::RefreshUniteDebit();
    const bool ls = tdm1().S.DebitLS;
    Edit1->setVisible(!ls);
    Edit1LS->setVisible(ls);
    Label123->setText(ls ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
}

void DutyListForm::fillDesignations(const QString& sql)
{
    const QString shown = JvDBLookupCombo1->currentIndex() > 0 ? JvDBLookupCombo1->currentText() : QString();
    const db::Rows r = tdm1().KalvorGroupSession.select(TDM1::SharedDatabase, sql);
    const QSignalBlocker block(JvDBLookupCombo1);
    JvDBLookupCombo1->clear();
    JvDBLookupCombo1->addItem(QStringLiteral("< - >"));
    // The list shows the last column and gives the first (the designation).
    for (size_t i = 0; i < r.rows.size(); ++i)
        JvDBLookupCombo1->addItem(r.rows[i].last().toString(), r.rows[i].value(0).toString());
    const int at = shown.isEmpty() ? 0 : JvDBLookupCombo1->findText(shown);
    JvDBLookupCombo1->setCurrentIndex(at < 0 ? 0 : at);
}

void DutyListForm::blankColumn(int panel)
{
    Column& c = columns[size_t(panel)];
    c.but->hide();
    c.data->hide();
    paintColumn(panel, [](QPainter& p, const QSize& size) { BlankMiniCurve(p, size); });
}

bool DutyListForm::noDutyFill() { return selection().SansPointDemande; }

void DutyListForm::paintColumn(int panel, const std::function<void(QPainter&, const QSize&)>& draw)
{
    Column& c = columns[size_t(panel)];
    QPixmap pm(c.box->size());
    QPainter p(&pm);
    draw(p, pm.size());
    p.end();
    c.box->setPixmap(pm);
    ui::keepDrawing(c.box, draw);
}

} // namespace kv::rmtkpv
