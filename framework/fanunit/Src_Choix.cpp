#include "Src_Choix.h"

#include "FanUnitProgram.h"
#include "MiniChart.h"

#include <KvDrawing.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QShowEvent>
#include <QStyle>

#include <memory>

namespace kv::fanunit {

namespace {


// The data area of a column: a double click opens its candidate.
class DataArea : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> OnDblClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QWidget::mouseDoubleClickEvent(e);
        if (OnDblClick)
            OnDblClick();
    }
};

} // namespace

const CandidateRows& CandidateRows::unitLists()
{
    static const CandidateRows r{{{{1, 11, 21}, {2, 12, 22}, {9, 19, 29}, {6, 16, 26}, {3, 13, 23},
                                   {4, 14, 24}, {5, 15, 25}, {7, 17, 27}, {8, 18, 28}, {10, 20, 30}}},
                                 {"m³/h", "Pa", "Pa", "RPM", "V", "W", "A", "%", "%", "Pa"}};
    return r;
}

const CandidateRows& CandidateRows::singleFans()
{
    static const CandidateRows r{{{{1, 11, 21}, {2, 12, 22}, {3, 13, 23}, {4, 14, 24}, {5, 15, 25},
                                   {6, 16, 26}, {7, 17, 27}, {8, 18, 28}, {9, 19, 29}, {10, 20, 30}}},
                                 {"m³/h", "Pa", "V", "W", "A", "RPM", "%", "%", "%", ""}};
    return r;
}

CandidateListForm::CandidateListForm(TDM1& dm, bool ac, const QString& objectName, QWidget* parent,
                                     const CandidateRows& rows)
    : ProgramForm(dm, objectName, 1018, 742, parent), m_ac(ac), m_sel(SelectionOf(dm))
{
    setActivation(Activation::OnModalReturn);
    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("Panel1"));
    band->setGeometry(762, 0, 256, 100);
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("Retour"), 7, 8, 242, 30, band);
    BitBtn6 = button(QStringLiteral("BitBtn6"), QString(), 7, 44, 121, 30, band);
    BitBtn7 = button(QStringLiteral("BitBtn7"), QString(), 128, 44, 121, 30, band);
    BitBtn6->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    BitBtn7->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    Button1 = button(QStringLiteral("Button1"), QStringLiteral("Button1"), 7, 76, 60, 20, band);
    Button1->hide();
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    for (int k = 0; k < 4; ++k) {
        Column& c = columns[size_t(k)];
        c.pan = new QWidget(this);
        c.pan->setObjectName(QStringLiteral("Panel%1").arg(k + 2));
        c.pan->setGeometry(2 + 254 * k, 100, 254, 620);
        c.but = button(QStringLiteral("BitBtn%1").arg(k + 2), QString(), 6, 4, 242, 35, c.pan);
        QFont bold = c.but->font();
        bold.setBold(true);
        c.but->setFont(bold);
        connect(c.but, &QPushButton::clicked, this, [this, k] { openCandidate(k); });
        c.box = new ui::Image(QStringLiteral("Image%1").arg(k + 2), c.pan);
        c.box->setGeometry(2, 42, 250, 313);
        c.box->OnClick = [this, k] { openCandidate(k); };
        c.notest = label(QStringLiteral("Labeltest%1").arg(k + 1), QString(), 4, 4, 60, 16, c.box);
        c.notest->hide();
        auto* data = new DataArea(c.pan);
        data->OnDblClick = [this, k] { openCandidate(k); };
        c.data = data;
        c.data->setObjectName(QStringLiteral("Panel%1B").arg(k + 2));
        c.data->setGeometry(2, 358, 250, 255);
        for (int r = 0; r < 10; ++r) {
            const int y = 4 + 25 * r;
            const auto& n = rows.labels[size_t(r)];
            // The caption may run on under its value's box (the longest captions, the efficiencies
            // of the other languages, stand beside short values); the value is right-aligned up to
            // 214, wide enough for "3 x 400", the unit after it.
            c.cap[size_t(r)] = label(QStringLiteral("Label%1").arg(n[0] + 30 * k), QString(), 2, y, 212, 16, c.data);
            c.val[size_t(r)] = label(QStringLiteral("Label%1").arg(n[1] + 30 * k), QString(), 160, y, 54, 16, c.data);
            c.val[size_t(r)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            c.val[size_t(r)]->setFont(bold);
            c.unit[size_t(r)] = label(QStringLiteral("Label%1").arg(n[2] + 30 * k),
                                      QString::fromUtf8(rows.units[size_t(r)]), 218, y, 30, 16, c.data);
        }
        for (QLabel* l : {c.cap[9], c.val[9], c.unit[9]})
            l->hide();
        if (m_ac)
            for (int r : {7, 8})
                for (QLabel* l : {c.cap[size_t(r)], c.val[size_t(r)], c.unit[size_t(r)]})
                    l->hide();
    }
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 722, 1018, 20);
    StatusBar1->setSizeGripEnabled(false);
    LabelNoUnit = label(QStringLiteral("LabelNoUnit"), QString(), 2, 330, 1014, 60);
    LabelNoUnit->setAlignment(Qt::AlignCenter);
    LabelNoUnit->setWordWrap(true);
    QFont large = LabelNoUnit->font();
    large.setPointSize(12);
    large.setBold(true);
    LabelNoUnit->setFont(large);
    LabelNoUnit->hide();
}

void CandidateListForm::showEvent(QShowEvent* e)
{
    if (!activated())
        FormShow();
    ProgramForm::showEvent(e);
}

void CandidateListForm::FormShow()
{
    PremierCandidat = 0;
}

void CandidateListForm::FormActivate()
{
    TDM1& dm = tdm1();
    dm.setLangueID(dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
    if (auto t = dm.findText(dm.profile().rangeKey))
        setWindowTitle(*t + dm.profile().titleSuffix);
    for (Column& c : columns) {
        caption(c.cap[0], QStringLiteral("txt0110"), QStringLiteral(" (A)"));
        caption(c.cap[1], QStringLiteral("txt0254"), QStringLiteral(" (A)"));
        caption(c.cap[2], QStringLiteral("txt0253"), QStringLiteral(" (A)"));
    }
    caption(BitBtn1, QStringLiteral("txt0252"));
    if (auto t = dm.findText(QStringLiteral("txt0388")))
        BitBtn7->setToolTip(*t);
    if (auto t = dm.findText(QStringLiteral("txt0389")))
        BitBtn6->setToolTip(*t);
    fixedCaptions();
    RefreshUniteDebit();
    RemplirDatas();
    Button1Click();
}

void CandidateListForm::RefreshUniteDebit()
{
    const bool ls = tdm1().S.DebitLS;
    CoeffDebit = ls ? 3.6f : 1.0f;
    for (Column& c : columns)
        c.unit[0]->setText(ls ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
}

int CandidateListForm::candidateCount() const
{
    return int(m_ac ? m_sel.AC_fans.size() : m_sel.ECM_fans.size());
}

int CandidateListForm::entryIndex(const QString& Tnumb, const QString& Codeid) const
{
    const int n = candidateCount();
    for (int i = 0; i < n; ++i) {
        const FanCandidateBase& e = m_ac ? static_cast<const FanCandidateBase&>(m_sel.AC_fans[size_t(i)])
                                         : static_cast<const FanCandidateBase&>(m_sel.ECM_fans[size_t(i)]);
        if (e.test == Tnumb && e.id == Codeid)
            return i;
    }
    return -1;
}

void CandidateListForm::Button1Click()
{
    for (int k = 0; k < 4; ++k)
        DessinerCourbeMini(k, PremierCandidat + k);
    // A list without a unit for the duty says so in one line rather than showing empty columns.
    // A column shows its unit by its button: a list without a duty shows curves but no figures.
    bool any = false;
    for (const Column& c : columns)
        any = any || !c.but->isHidden(); // its column may be hidden yet
    // Said where the columns stand, in the form's own letters, the blank columns out of the way.
    StatusBar1->clearMessage();
    LabelNoUnit->setText(any ? QString() : tdm1().Text(QString::fromLatin1(TxtNoUnitForTheDuty)));
    LabelNoUnit->setVisible(!any);
    for (Column& c : columns)
        c.pan->setVisible(any);
}

void CandidateListForm::DessinerCourbeMini(int panel, int position)
{
    Column& c = columns[size_t(panel)];
    QPixmap pm(c.box->size());
    QPainter p(&pm);
    // A position beyond the list (fewer units than columns) is a blank column.
    const int found = position < candidateCount() ? [&] {
        const FanCandidateBase& at = m_ac ? static_cast<const FanCandidateBase&>(m_sel.AC_fans[size_t(position)])
                                          : static_cast<const FanCandidateBase&>(m_sel.ECM_fans[size_t(position)]);
        return entryIndex(at.test, at.id);
    }()
                                                  : -1;
    if (found < 0) {
        c.but->hide();
        c.data->hide();
        for (size_t r = 0; r < 10; ++r)
            c.val[r]->clear();
        c.notest->clear();
        BlankMiniChart(p, pm.size());
        p.end();
        c.box->setPixmap(pm);
        ui::keepDrawing(c.box, &BlankMiniChart);
        return;
    }
    const FanCandidateBase& e = m_ac ? static_cast<const FanCandidateBase&>(m_sel.AC_fans[size_t(found)])
                                     : static_cast<const FanCandidateBase&>(m_sel.ECM_fans[size_t(found)]);
    const bool shown = m_ac ? e.m3h_A != QLatin1String("0") : e.NstatFan != QLatin1String("0");
    c.but->setText(e.kev);
    const bool ls = tdm1().S.DebitLS;
    double q = 0;
    c.val[0]->setText(ls && tryStrToFloat(e.m3h_A, q) ? QString::number(roundHalfEven(q / 3.6)) : e.m3h_A);
    c.val[1]->setText(e.pa_A);
    c.val[2]->setText(e.pdc_int);
    double padispo = 0;
    tryStrToFloat(e.padispo, padispo);
    const bool atA = padispo >= 0;
    const QString rule = atA ? QStringLiteral(" (A)") : QStringLiteral(" (B)");
    TDM1& dm = tdm1();
    c.cap[3]->setText(dm.Text(QStringLiteral("txt0214")) + rule);
    c.val[3]->setText(atA ? e.rpmA : e.rpmB);
    if (m_ac) {
        const ZOR_fans& a = m_sel.AC_fans[size_t(found)];
        c.val[4]->setText(a.tri ? QStringLiteral("3 x ") + a.tension : a.tension);
        c.val[5]->setText(a.watt_B);
        c.val[6]->setText(a.amp_B);
        c.val[7]->setText(a.NstatFan);
        c.val[8]->setText(a.NTotFan);
    } else {
        const TECM_fans& f = m_sel.ECM_fans[size_t(found)];
        const char* keys[5] = {"txt0047", "txt0213", "txt0048", "txt0215", "txt0216"};
        for (int r = 0; r < 5; ++r)
            c.cap[size_t(4 + r)]->setText(dm.Text(QString::fromLatin1(keys[r])) + rule);
        c.val[4]->setText(EcVoltageText(f.TensionAlim));
        c.val[5]->setText(atA ? f.watt_A : f.watt_B);
        c.val[6]->setText(f.amp);
        c.val[7]->setText(atA ? f.NstatMot_A : f.NstatMot_B);
        c.val[8]->setText(f.NTotFan);
    }
    c.val[9]->setText(e.id);
    c.notest->setText(e.test);
    c.but->setVisible(shown);
    c.data->setVisible(shown);
    if (shown) {
        MiniChartData d;
        d.fan = &e.splineM3HPAOut;
        d.system = &e.courbesystOut;
        d.m3h_A = e.m3h_A;
        d.pa_tot = e.pa_tot;
        d.padispo = e.padispo;
        d.test = e.test;
        if (!m_ac) {
            d.graphmin = m_sel.ECM_fans[size_t(found)].graphmin;
            d.graphmax = m_sel.ECM_fans[size_t(found)].graphmax;
        }
        d.ac = m_ac;
        d.coeffDebit = CoeffDebit;
        d.debitEnLS = ls;
        d.runningBounds = Program().profile.runningAxisBounds;
        d.acThousands = Program().profile.acMiniChartInThousands;
        fanunit::DessinerCourbeMini(p, pm.size(), d);
        // The drawing kept with copies of its curves (the list may be filled anew).
        const auto curves = std::make_shared<std::pair<PlotArray, PlotArray>>(*d.fan, *d.system);
        ui::keepDrawing(c.box, [curves, d](QPainter& again, const QSize& size) mutable {
            d.fan = &curves->first;
            d.system = &curves->second;
            fanunit::DessinerCourbeMini(again, size, d);
        });
    } else {
        BlankMiniChart(p, pm.size());
        ui::keepDrawing(c.box, &BlankMiniChart);
    }
    p.end();
    c.box->setPixmap(pm);
}

void CandidateListForm::BitBtn6Click()
{
    if (PremierCandidat > 0)
        --PremierCandidat;
    Button1Click();
}

int CandidateListForm::showableCount() const
{
    int n = 0;
    const int count = candidateCount();
    while (n < count) {
        const QString& check = m_ac ? m_sel.AC_fans[size_t(n)].m3h_C : m_sel.ECM_fans[size_t(n)].m3h_A;
        if (check == QLatin1String("0"))
            break;
        ++n;
    }
    return n;
}

void CandidateListForm::BitBtn7Click()
{
    const int n = showableCount();
    if (PremierCandidat <= n - 5)
        ++PremierCandidat;
    Button1Click();
}

void CandidateListForm::BitBtn1Click()
{
    reject();
}

void CandidateListForm::openCandidate(int panel)
{
    Column& c = columns[size_t(panel)];
    if (c.but->isHidden() || !Program().openDetail)
        return;
    Program().openDetail(tdm1(), m_ac, c.val[9]->text(), c.notest->text());
}

Duty CandidateListForm::listDuty() const
{
    TDM1& dm = const_cast<CandidateListForm*>(this)->tdm1();
    return Duty{dm.S.Duty ? dm.S.Duty->dutyText(1) : QString(), dm.S.Duty ? dm.S.Duty->dutyText(2) : QString()};
}

void CandidateListForm::evaluateList(const std::function<QStringList(const Duty&, const QString&)>& evaluate,
                                     const std::function<void()>& clear)
{
    TDM1& dm = tdm1();
    const QString acces = dm.settings().readString(QStringLiteral("Commun\\User"), QStringLiteral("AccesBMG"), QStringLiteral("A"));
    const Duty duty = listDuty();
    QStringList bad;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        bad = evaluate(duty, acces);
    } catch (const std::exception& ex) {
        QApplication::restoreOverrideCursor();
        clear();
        dm.reportError(QString::fromUtf8(ex.what()));
        return;
    }
    QApplication::restoreOverrideCursor();
    QStringList fresh;
    for (const QString& c : bad)
        if (!m_reported.contains(c)) {
            m_reported.insert(c);
            fresh << c;
        }
    if (!fresh.isEmpty()) {
        QString text = dm.Text(Program().profile.badCatalogueKey);
        const QString codes = fresh.join(QStringLiteral(", "));
        if (text.contains(QStringLiteral("%1")))
            text.replace(QStringLiteral("%1"), codes);
        else
            text += u' ' + codes;
        ui::messageDlg(this, text);
    }
}

} // namespace kv::fanunit
