#include "Src_Detail_ZEK.h"

#include "HsgtSeams.h"
#include "Src_Plan.h"

#include <fanform/FanCatalogueRead.h>
#include <FanChart.h>
#include <FanMessages.h>
#include <KvHideWhile.h>
#include <KvNumber.h>

#include <QCloseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace hsgt {

namespace {
class SoundCellDelegate : public QStyledItemDelegate {
public:
    SoundCellDelegate(bool heading, QObject* parent) : QStyledItemDelegate(parent), m_heading(heading) {}
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override
    {
        p->save();
        const bool inverse = m_heading || idx.column() == 8;
        p->fillRect(opt.rect, inverse ? QColor(0, 0, 128) : QColor(Qt::white));
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSize(8);
        f.setBold(m_heading);
        p->setFont(f);
        p->setPen(inverse ? QColor(Qt::white) : QColor(0, 0, 128));
        p->drawText(opt.rect.adjusted(0, 3, 0, 0), Qt::AlignHCenter | Qt::AlignTop, idx.data().toString());
        p->restore();
    }

private:
    bool m_heading;
};

} // namespace

TFrm_Detail_ZEK::TFrm_Detail_ZEK(HsgtDm& dm, HsgtState& st, QWidget* parent)
    : HsgtForm(dm, QStringLiteral("Frm_Detail_ZEK"), 1018, 742, parent), m_st(st)
{
    setWindowTitle(QStringLiteral("Tarnex Serie"));
    const int xc = 580, xv = 820, xu = 890;
    int y = 16;
    auto row = [&](QLabel*& cap, const char* capName, QLabel*& val, const char* valName, const char* unit) {
        cap = label(QString::fromLatin1(capName), QString(), xc, y, 236);
        val = label(QString::fromLatin1(valName), QString(), xv, y, 66);
        val->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (unit)
            label(QString::fromLatin1(valName) + QStringLiteral("u"), QString::fromUtf8(unit), xu, y, 80);
        y += 20;
    };
    Label19 = label(QStringLiteral("Label19"), QString(), xc, y, 300);
    Label20 = label(QStringLiteral("Label20"), QString(), xc + 310, y, 100);
    QPalette red = Label20->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label20->setPalette(red);
    y += 24;
    row(Label1, "Label1", Label11, "Label11", nullptr);
    Label11LS = label(QStringLiteral("Label11LS"), QString(), xv, y - 20, 66);
    Label11LS->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label21 = label(QStringLiteral("Label21"), QStringLiteral("m³/h"), xu, y - 20, 60);
    Label2 = label(QStringLiteral("Label2"), QString(), xc, y, 236);
    EditPDCExterne = new QLineEdit(QStringLiteral("0"), this);
    EditPDCExterne->setObjectName(QStringLiteral("EditPDCExterne"));
    EditPDCExterne->setGeometry(xv, y - 2, 66, 20);
    EditPDCExterne->setAlignment(Qt::AlignRight);
    label(QStringLiteral("Label2u"), QStringLiteral("Pa"), xu, y, 40);
    y += 22;
    row(Label9, "Label9", Label44, "Label44", "Pa");
    row(Label29, "Label29", Label30, "Label30", "Pa");
    row(Label32, "Label32", Label33, "Label33", "Pa");
    row(Label6, "Label6", Label16, "Label16", "RPM");
    row(Label3, "Label3", Label13, "Label13", nullptr);
    Label23 = label(QStringLiteral("Label23"), QStringLiteral("V"), xu, y - 20, 40);
    row(Label4, "Label4", Label14, "Label14", "W");
    row(Label5, "Label5", Label15, "Label15", "A");
    row(Label7, "Label7", Label17, "Label17", "%");
    row(Label8, "Label8", Label18, "Label18", "%");
    Label8->hide();
    Label18->hide();
    y -= 20;
    row(Label12, "Label12", Label12c, "Label12c", nullptr);
    Label12d = label(QStringLiteral("Label12d"), QStringLiteral("kW/(m³/s)"), xu, y - 20, 100);
    Label10 = label(QStringLiteral("Label10"), QString(), xc, y, 300);
    y += 24;

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(10, 10, 548, 677);

    PanelSonCaisson = new QWidget(this);
    PanelSonCaisson->setObjectName(QStringLiteral("PanelSonCaisson"));
    PanelSonCaisson->setGeometry(570, 380, 440, 310);
    int sy = 0;
    Label56 = label(QStringLiteral("Label56"), QStringLiteral("NIVEAU SONORE"), 0, sy, 380, 18, PanelSonCaisson);
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("?"), 400, sy, 24, 20, PanelSonCaisson);
    sy += 24;
    auto grid = [&](const char* name, bool heading) {
        auto* g = new KvStringGrid(QString::fromLatin1(name), 9, 1, PanelSonCaisson);
        g->setGeometry(0, sy, 9 * 47 + 2, 25);
        for (int c = 0; c < 9; ++c)
            g->setColumnWidth(c, 47);
        g->setRowHeight(0, 23);
        g->setItemDelegate(new SoundCellDelegate(heading, g));
        sy += 25;
        return g;
    };
    Label48 = label(QStringLiteral("Label48"), QString(), 0, sy, 420, 16, PanelSonCaisson);
    sy += 18;
    StringGrid6 = grid("StringGrid6", true);
    StringGrid7 = grid("StringGrid7", false);
    Label49 = label(QStringLiteral("Label49"), QString(), 0, sy, 300, 16, PanelSonCaisson);
    Label52 = label(QStringLiteral("Label52"), QString(), 300, sy, 60, 16, PanelSonCaisson);
    Label53 = label(QStringLiteral("Label53"), QStringLiteral("dBA"), 364, sy, 40, 16, PanelSonCaisson);
    sy += 24;
    Label50 = label(QStringLiteral("Label50"), QString(), 0, sy, 420, 16, PanelSonCaisson);
    sy += 18;
    StringGrid9 = grid("StringGrid9", true);
    StringGrid8 = grid("StringGrid8", false);
    Label51 = label(QStringLiteral("Label51"), QString(), 0, sy, 300, 16, PanelSonCaisson);
    Label54 = label(QStringLiteral("Label54"), QString(), 300, sy, 60, 16, PanelSonCaisson);
    Label55 = label(QStringLiteral("Label55"), QStringLiteral("dBA"), 364, sy, 40, 16, PanelSonCaisson);

    BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("Plan"), 600, 705, 120, 25);
    BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("Close"), 860, 705, 120, 25);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(EditPDCExterne, &QLineEdit::textChanged, this, [this] { EditPDCExterneChange(); });
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

const kv::FanCatalogue& TFrm_Detail_ZEK::catalogue()
{
    if (!m_cat)
        m_cat = kv::ReadUnitFanRows(m_dm.tdm1(), m_dm.ModeleHR()).catalogue;
    return *m_cat;
}

kv::MyFan& TFrm_Detail_ZEK::pathFan() { return Tag == 6 ? m_st.FanPulsion : m_st.FanExtraction; }

void TFrm_Detail_ZEK::FormActivate()
{
    m_dm.readLanguageSetting();
    m_st.FluxCourant = Tag == 3 ? QStringLiteral("EXTRACTION") : QStringLiteral("PULSION");
    caption(BitBtnWithColor1, QStringLiteral("txt0027"));
    caption(Label1, QStringLiteral("txt0110"), QStringLiteral(" (A)"));
    caption(Label2, QStringLiteral("txt0254"), QStringLiteral(" (A)"));
    caption(Label9, QStringLiteral("txt0018"));
    caption(Label32, QStringLiteral("txt0476"), QStringLiteral(" (B-A)"));
    caption(Label56, QStringLiteral("txt0229"), QStringLiteral(" (A)"));
    caption(BitBtnWithColor2, QStringLiteral("txt0029"));
    caption(Label10, QStringLiteral("txt0253"), QStringLiteral(" (A)"));
    if (Tag == 3 && !m_dm.PDCExtE().isEmpty()) {
        EditPDCExterne->setText(m_dm.PDCExtE());
        m_st.FanDetail = m_st.FanExtraction;
    } else if (Tag == 6 && !m_dm.PDCExtP().isEmpty()) {
        EditPDCExterne->setText(m_dm.PDCExtP());
        m_st.FanDetail = m_st.FanPulsion;
    }
    RefreshUniteDebit();
    RemplirDatas(EditPDCExterne->text().isEmpty() ? QStringLiteral("0") : EditPDCExterne->text());
    DessinerCourbe();
}

double TFrm_Detail_ZEK::testRoomZ()
{
    const QString z = m_dm.settings().readString(m_dm.iniSoundTestRoom(), QStringLiteral("z"), QStringLiteral("20,40"));
    double v = 20.4;
    if (!kv::tryStrToFloat(z, v))
        v = 20.4;
    return v;
}

bool TFrm_Detail_ZEK::RemplirDatas(const QString& MaPDCExt)
{
    const QString pdcExt = MaPDCExt.isEmpty() ? QStringLiteral("0") : MaPDCExt;
    m_st.FanDetail.PstatExtFan = pdcExt;
    const kv::FanEvaluationResult r =
        kv::FanEvaluation::RemplirDatas(catalogue(), {Label11->text(), Label44->text(), pdcExt});
    m_donnees = r.donnees;
    if (!r.feasible) {
        showFailure(r);
        return false;
    }
    showResult(r, pdcExt);
    return true;
}

void TFrm_Detail_ZEK::showResult(const kv::FanEvaluationResult& r, const QString& pdcExt)
{
    m_feasible = true;
    const kv::FanDisplay& d = r.display;
    Label11->setText(d.debit);
    Label19->setText(d.nom);
    Label20->setText(d.idventilo);
    Label44->setText(d.pdcInt);
    Label30->setText(d.padyn);
    Label33->setText(d.padispo);
    caption(Label6, QStringLiteral("txt0214"), d.suffix);
    caption(Label3, QStringLiteral("txt0047"), d.suffix);
    caption(Label4, QStringLiteral("txt0213"), d.suffix);
    caption(Label5, QStringLiteral("txt0048"), d.suffix);
    caption(Label7, QStringLiteral("txt0215"), d.suffix);
    caption(Label8, QStringLiteral("txt0216"), d.suffix);
    caption(Label29, QStringLiteral("txt0218"), d.suffix);
    caption(Label56, QStringLiteral("txt0229"), d.suffix);
    caption(Label12, QStringLiteral("txt0847"));
    Label16->setText(d.rpm);
    Label14->setText(d.watt);
    Label17->setText(d.nstatMot);
    Label15->setText(d.amp);
    Label18->setText(d.nTotFan);
    Label13->setText(d.voltage);
    Label23->setText(d.voltUnit);
    Label12c->setText(d.sfp);
    Label11LS->setText(QString::number(kv::lsFromM3h(r.numbers.m3hA)));
    m_st.FanDetail = r.fanDetail;
    m_st.FanDetail.PstatExtFan = pdcExt;
    kv::ApplyFanSound(m_st.sound, r.sound, m_st.FluxCourant, testRoomZ());
    DisplaySoundLevelCalculationOnScreen();
    // A fan without usable sound data is said once per showing, not at every new pressure.
    if (!r.sound.ok && !m_soundReported) {
        m_soundReported = true;
        ShowMessage(this, m_dm.Text(r.sound.failureKey.isEmpty() ? QString::fromLatin1(kv::TxtFanNoSoundData)
                                                                 : r.sound.failureKey));
    }
}

void TFrm_Detail_ZEK::showFailure(const kv::FanEvaluationResult& r)
{
    // The operating point cannot be reached: say so, and leave no figure of this fan behind.
    m_feasible = false;
    for (QLabel* l : {Label16, Label14, Label17, Label15, Label18, Label13, Label12c, Label30, Label33})
        l->clear();
    m_st.FanDetail = kv::MyFan{};
    pathFan() = kv::MyFan{};
    if (Tag == 6)
        m_st.VentiloPulsionChoisi = false;
    else if (Tag == 3)
        m_st.VentiloExtractionChoisi = false;
    kv::ClearFanSound(m_st.sound, m_st.FluxCourant, testRoomZ());
    DisplaySoundLevelCalculationOnScreen();
    ShowMessage(this, m_dm.Text(r.failureKey.isEmpty() ? QString::fromLatin1(kv::TxtFanPointUnreachable) : r.failureKey));
}

void TFrm_Detail_ZEK::DisplaySoundLevelCalculationOnScreen()
{
    const kv::SoundPanel p = kv::DisplaySoundLevelCalculationOnScreen(m_st.sound, m_st.FluxCourant);
    for (int c = 0; c < 9; ++c) {
        StringGrid6->setCell(c, 0, p.heading[size_t(c)]);
        StringGrid9->setCell(c, 0, p.heading[size_t(c)]);
    }
    if (!p.hasRows)
        return;
    auto row = [&](const kv::SoundPanelRow& r, KvStringGrid* g, QLabel* total, QLabel* head, QLabel* totalCap) {
        for (int c = 0; c < 8; ++c)
            g->setCell(c, 0, r.cells[size_t(c)]);
        g->setCell(8, 0, r.unit);
        total->setText(r.total);
        const QString key = m_dm.Text(r.rowKey);
        head->setText(m_dm.Text(QStringLiteral("txt0895")) + QStringLiteral(" (") + key + QStringLiteral(")"));
        totalCap->setText(m_dm.Text(QStringLiteral("txt0896")) + QStringLiteral(" (") + key + QStringLiteral(")"));
    };
    row(p.row1, StringGrid7, Label52, Label48, Label49);
    row(p.row2, StringGrid8, Label54, Label50, Label51);
}

void TFrm_Detail_ZEK::DessinerCourbe()
{
    QImage img(Image1->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(240, 240, 240));
    QPainter p(&img);
    kv::DessinerCourbe(p, img.size(), m_donnees, FacteurDebit);
    p.end();
    m_chart = img;
    Image1->setPixmap(QPixmap::fromImage(img));
}

void TFrm_Detail_ZEK::RefreshUniteDebit()
{
    const bool ls = m_dm.DebitLS();
    Label11->setVisible(!ls);
    Label11LS->setVisible(ls);
    Label21->setText(ls ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
    FacteurDebit = ls ? 3.6f : 1.0f;
}

void TFrm_Detail_ZEK::EditPDCExterneChange()
{
    BitBtnWithColor2->setEnabled(false);
    Timer1->start();
}

void TFrm_Detail_ZEK::Timer1Timer()
{
    Timer1->stop();
    const QString p = EditPDCExterne->text().isEmpty() ? QStringLiteral("0") : EditPDCExterne->text();
    const kv::ExternalPressureCheck chk =
        kv::FanEvaluation::CheckExternalPressure(catalogue(), {Label11->text(), Label44->text(), p});
    if (!chk.valid) {
        // Not a number: computed again at 0 Pa, the entry emptied.
        RemplirDatas(QStringLiteral("0"));
        DessinerCourbe();
        ShowMessage(this, m_dm.Text(QString::fromLatin1(kv::TxtFanInputNotNumber)));
        EditPDCExterne->clear();
    } else if (chk.tooHigh) {
        m_donnees = chk.atZero.donnees;
        if (chk.atZero.feasible)
            showResult(chk.atZero, QStringLiteral("0"));
        DessinerCourbe();
        ShowMessage(this, p + QStringLiteral(" Pa ") + m_dm.Text(QStringLiteral("txt0317")));
        EditPDCExterne->clear();
    } else {
        RemplirDatas(p);
        DessinerCourbe();
    }
    BitBtnWithColor2->setEnabled(true);
}

bool TFrm_Detail_ZEK::FormCloseWork()
{
    if (isVisible() && !BitBtnWithColor2->isEnabled())
        return false;
    if (m_closed)
        return true;
    m_closed = true;
    const QString ext = EditPDCExterne->text().isEmpty() ? QStringLiteral("0") : EditPDCExterne->text();
    if (!m_feasible) {
        // No operating point: the fan stays unconfirmed and its record empty.
        m_st.FanDetail = kv::MyFan{};
        pathFan() = kv::MyFan{};
        if (Tag == 6)
            m_st.VentiloPulsionChoisi = false;
        else if (Tag == 3)
            m_st.VentiloExtractionChoisi = false;
        return true;
    }
    kv::MyFan& f = m_st.FanDetail;
    f.modelefan = m_donnees.nom;
    f.nbrefan = QStringLiteral("1");
    f.debitfan = Label11->text();
    f.PstatIntFan = Label44->text();
    f.PstatExtFan = ext;
    f.PstatDispoFan = Label33->text();
    f.RPMFan = Label16->text();
    f.KWFan = Label14->text();
    f.AMPFan = Label15->text();
    f.VoltFan = Label13->text();
    if (Tag == 6) {
        m_st.VentiloPulsionChoisi = true;
        m_dm.PDCExtP() = ext;
        m_st.FanPulsion = f;
    } else if (Tag == 3) {
        m_st.VentiloExtractionChoisi = true;
        m_dm.PDCExtE() = ext;
        m_st.FanExtraction = f;
    }
    return true;
}

void TFrm_Detail_ZEK::closeEvent(QCloseEvent* e)
{
    if (!FormCloseWork()) {
        e->ignore();
        return;
    }
    HsgtForm::closeEvent(e);
}

void TFrm_Detail_ZEK::BitBtnWithColor1Click()
{
    // Hidden while the plan window runs, shown again when it closes or fails.
    kv::ui::hideWhile(this, [this] {
        TFrm_Plan f(m_dm, m_donnees.idventilo, nullptr);
        ExecModal(f);
    });
}

void TFrm_Detail_ZEK::BitBtn1Click()
{
    OpenSettingsForm(this, m_dm, SettingsForm::HelpUnit);
}

bool OpenFanForm(HsgtDm& dm, HsgtState& st, QWidget* owner, int tag, const QString& caption,
                 const QString& airflowM3h, const QString& pdcInt)
{
    TFrm_Detail_ZEK f(dm, st, owner);
    f.Tag = tag;
    f.setWindowTitle(caption);
    f.Label11->setText(airflowM3h);
    int q = 0;
    f.Label11LS->setText(kv::tryStrToInt(airflowM3h, q) ? QString::number(kv::lsFromM3h(q)) : QString());
    f.Label44->setText(pdcInt);
    ExecModal(f);
    f.FormCloseWork(); // a form closed without its close event (a test, a failed showing) still hands back
    return tag == 6 ? st.VentiloPulsionChoisi : st.VentiloExtractionChoisi;
}

} // namespace hsgt
