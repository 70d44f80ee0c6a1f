#include "FanDetailForm.h"

#include "FanUnitCatalogue.h"
#include "FanUnitProgram.h"

#include "Src_Detail_AC.h"
#include "Src_Detail_ECM.h"
#include "Src_Tm.h"
#include "FanUnitAccessories.h"
#include "FanUnitProgram.h"

#include <DmRecords.h>

#include <FanMessages.h>
#include <FanTables.h>
#include <KvDb.h>
#include <KvDrawing.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <Src_Company.h>
#include <Src_DM1.h>
#include <Src_NR_Curves.h>
#include <Src_Verif.h>
#include <plan/Src_Plan.h>
#include <testroom/Src_Test_Room.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace kv::fanunit {

namespace {

const QColor Navy(0, 0, 128);

double num(const QString& text)
{
    double v = 0.0;
    return tryStrToFloat(text, v) ? v : 0.0;
}

// Row layout: caption, value, unit label names.
struct Row {
    const char *cap, *val, *unit, *unitText;
};
const Row Rows[12] = {
    {"Label9", "Label19", nullptr, ""},      {"Label1", "Label11", "Label21", "m³/h"},
    {"Label2", "Label12", "Label22", "Pa"},  {"Label10", "Label44", "Label45", "Pa"},
    {"Label32", "Label33", "Label34", "Pa"}, {"Label29", "Label30", "Label31", "Pa"},
    {"Label6", "Label16", "Label26", "RPM"}, {"Label3", "Label13", "Label23", "V"},
    {"Label4", "Label14", "Label24", "W"},   {"Label5", "Label15", "Label25", "A"},
    {"Label7", "Label17", "Label27", "%"},   {"Label8", "Label18", "Label28", "%"},
};

void colourCell(ui::StringGrid* g, int col, bool header)
{
    QTableWidgetItem* it = g->item(0, col);
    if (!it)
        return;
    it->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont f = g->font();
    f.setBold(header);
    it->setFont(f);
    it->setForeground(header ? QColor(Qt::white) : Navy);
    it->setBackground(header ? Navy : QColor(Qt::white));
}

} // namespace

std::function<void(FanDetailForm&)>& FanDetailForm::quotation()
{
    static std::function<void(FanDetailForm&)> f;
    return f;
}

std::function<void(FanDetailForm&)>& FanDetailForm::optionsForm()
{
    static std::function<void(FanDetailForm&)> f;
    return f;
}

std::function<void(FanDetailForm&)>& FanDetailForm::sizeAccessories()
{
    static std::function<void(FanDetailForm&)> f;
    return f;
}

std::function<void(FanDetailForm&)>& FanDetailForm::planForm()
{
    static std::function<void(FanDetailForm&)> f;
    return f;
}

void FanDetailForm::StringGrid1DrawCell(int col) { colourCell(grids[0], col, true); }

void FanDetailForm::StringGrid2DrawCell(ui::StringGrid* grid, int col) { colourCell(grid, col, col == 8); }

FanDetailForm::FanDetailForm(TDM1& dm, bool ac, QWidget* parent)
    : ProgramForm(dm, ac ? QStringLiteral("Frm_Detail_AC") : QStringLiteral("Frm_Detail_ECM"), 1018, 742, parent),
      m_ac(ac), m_sel(SelectionOf(dm))
{
    setActivation(Activation::OnModalReturn);
    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("Panel1"));
    left->setGeometry(0, 0, 550, 690);
    Image1 = new ui::Image(QStringLiteral("Image1"), left);
    Image1->setGeometry(1, 1, 548, ac ? 677 : 685);
    if (ac) {
        SpeedButton1 = new QToolButton(Image1);
        SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
        SpeedButton1->setText(QStringLiteral("Tm ?"));
        SpeedButton1->setGeometry(40, 30, 40, 20);
        QPalette p = SpeedButton1->palette();
        p.setColor(QPalette::ButtonText, Qt::red);
        SpeedButton1->setPalette(p);
        connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    }
    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("Panel2"));
    right->setGeometry(550, 0, 468, 690);
    QFont bold = font();
    bold.setBold(true);
    for (int r = 0; r < 12; ++r) {
        const Row& row = Rows[r];
        const int y = 20 + 28 * r;
        labels[QString::fromLatin1(row.cap)] = label(QString::fromLatin1(row.cap), QString(), 10, y, 250, 16, right);
        QLabel* v = label(QString::fromLatin1(row.val), QString(), 262, y, 120, 16, right);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setFont(bold);
        QPalette p = v->palette();
        p.setColor(QPalette::WindowText, Navy);
        v->setPalette(p);
        labels[QString::fromLatin1(row.val)] = v;
        if (row.unit)
            labels[QString::fromLatin1(row.unit)] =
                label(QString::fromLatin1(row.unit), QString::fromUtf8(row.unitText), 390, y, 60, 16, right);
        if (r == 1) {
            QLabel* ls = label(QStringLiteral("Label11LS"), QString(), 262, y, 120, 16, right);
            ls->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ls->setFont(bold);
            ls->setPalette(p);
            labels[QStringLiteral("Label11LS")] = ls;
        }
        if (r == 0) {
            v->setGeometry(262, y, 120, 16);
            QLabel* cid = label(QStringLiteral("Label20"), QString(), 262, y + 14, 200, 14, right);
            QPalette red = cid->palette();
            red.setColor(QPalette::WindowText, Qt::red);
            cid->setPalette(red);
            labels[QStringLiteral("Label20")] = cid;
        }
        if (r >= 10)
            for (const char* n : {row.cap, row.val, row.unit})
                labels[QString::fromLatin1(n)]->hide();
    }

    Panelson = new QWidget(right);
    Panelson->setObjectName(QStringLiteral("Panelson"));
    Panelson->setGeometry(15, 390, 439, 290);
    QLabel* l43 = label(QStringLiteral("Label43"), QString(), 5, 5, 300, 16, Panelson);
    QPalette red = l43->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    l43->setPalette(red);
    l43->setFont(bold);
    labels[QStringLiteral("Label43")] = l43;
    BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("?"), 404, 2, 30, 22, Panelson);
    BitBtn6 = button(QStringLiteral("BitBtn6"), QStringLiteral("Vérif"), 330, 2, 66, 22, Panelson);
    BitBtn6->hide();
    for (int g = 0; g < 5; ++g) {
        const int y = g == 0 ? 30 : 72 + 52 * (g - 1);
        auto* grid = new ui::StringGrid(QStringLiteral("StringGrid%1").arg(g + 1), 9, 1, Panelson);
        grid->setGeometry(5, y, 9 * 47 + 2, 25);
        grids[size_t(g)] = grid;
        for (int c = 0; c < 9; ++c) {
            grid->setColumnWidth(c, 47);
            grid->setCell(c, 0, QString());
            if (g == 0)
                StringGrid1DrawCell(c);
            else
                StringGrid2DrawCell(grid, c);
        }
        grid->setRowHeight(0, 23);
    }
    const char* captions[4] = {"Label35", "Label37", "Label39", "Label40"};
    const char* totals[4] = {"Label36", "Label38", "Label41", "Label42"};
    for (int k = 0; k < 4; ++k) {
        const int y = 56 + 52 * k;
        labels[QString::fromLatin1(captions[k])] = label(QString::fromLatin1(captions[k]), QString(), 5, y, 210, 16, Panelson);
        labels[QString::fromLatin1(totals[k])] = label(QString::fromLatin1(totals[k]), QString(), 220, y, 214, 16, Panelson);
    }

    const char* names[5] = {"BitBtn1", "BitBtn5", "BitBtn4", "BitBtn3", "BitBtn2"};
    QPushButton** buttons[5] = {&BitBtn1, &BitBtn5, &BitBtn4, &BitBtn3, &BitBtn2};
    for (int k = 0; k < 5; ++k)
        *buttons[k] = button(QString::fromLatin1(names[k]), QString::fromLatin1(names[k]), 14 + 200 * k, 699, 170, 35);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    leadsToDocuments({BitBtn5});
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
}

QLabel* FanDetailForm::L(const QString& name) const
{
    const auto it = labels.find(name);
    return it == labels.end() ? nullptr : it->second;
}

int FanDetailForm::recordIndex() const
{
    if (m_ac) {
        for (size_t i = 0; i < m_sel.AC_fans.size(); ++i)
            if (m_sel.AC_fans[i].test == Tnumb && m_sel.AC_fans[i].id == codeid)
                return int(i);
    } else {
        for (size_t i = 0; i < m_sel.ECM_fans.size(); ++i)
            if (m_sel.ECM_fans[i].test == Tnumb && m_sel.ECM_fans[i].id == codeid)
                return int(i);
    }
    return -1;
}

FanCandidateBase* FanDetailForm::record()
{
    const int i = recordIndex();
    if (i < 0)
        return nullptr;
    return m_ac ? static_cast<FanCandidateBase*>(&m_sel.AC_fans[size_t(i)])
                : static_cast<FanCandidateBase*>(&m_sel.ECM_fans[size_t(i)]);
}

void FanDetailForm::RefreshUniteDebit()
{
    const bool ls = tdm1().S.DebitLS;
    L(QStringLiteral("Label11"))->setVisible(!ls);
    L(QStringLiteral("Label11LS"))->setVisible(ls);
    L(QStringLiteral("Label21"))->setText(ls ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
    CoeffDebit = ls ? 3.6f : 1.0f;
}

void FanDetailForm::FormActivate()
{
    ++m_activations;
    TDM1& dm = tdm1();
    SettingsStore& s = dm.settings();
    const QString user = QStringLiteral("Commun\\User");
    dm.setLangueID(s.readInteger(user, QStringLiteral("Languageid"), 1));
    BitBtn6->setVisible(s.readString(user, QStringLiteral("UpdateFan"), QStringLiteral("no")) == QLatin1String("YES"));
    const FanUnitProfile& range = Program().profile;
    if (range.detailCaptionTranslated)
        captionWindow(dm.profile().rangeKey, QStringLiteral(" Serie"));
    else
        setWindowTitle(m_ac ? range.detailCaptionAc : range.detailCaptionEc);
    caption(BitBtn1, QStringLiteral("txt0027"));
    caption(BitBtn5, QStringLiteral("txt0028"));
    caption(BitBtn4, QStringLiteral("txt0235"));
    caption(BitBtn3, QStringLiteral("txt0234"));
    caption(BitBtn2, range.detailCloseKey);
    caption(L(QStringLiteral("Label9")), QStringLiteral("txt0018"));
    caption(L(QStringLiteral("Label1")), QStringLiteral("txt0110"), QStringLiteral(" (A)"));
    caption(L(QStringLiteral("Label2")), QStringLiteral("txt0254"), QStringLiteral(" (A)"));
    caption(L(QStringLiteral("Label10")), QStringLiteral("txt0253"), QStringLiteral(" (A)"));
    caption(L(QStringLiteral("Label32")), QStringLiteral("txt0219"), QStringLiteral(" (B-A)"));
    caption(L(QStringLiteral("Label35")), QStringLiteral("txt0221"));
    caption(L(QStringLiteral("Label37")), QStringLiteral("txt0223"));
    caption(L(QStringLiteral("Label39")), QStringLiteral("txt0225"));
    caption(L(QStringLiteral("Label40")), QStringLiteral("txt0227"));
    RefreshUniteDebit();
    DessinerCourbe();
    m_sel.IndexFan = recordIndex();
    if (const FanCandidateBase* r = record())
        for (const QString& size : range.singleFanSizes)
            if (r->taille == size)
                m_sel.ConfigCaisson = QStringLiteral("MONO");
    if (sizeAccessories())
        sizeAccessories()(*this);
    if (FanCandidateBase* r = record())
        s.writeString(QStringLiteral("Commun\\LastOffre"), QStringLiteral("prix"), r->pv);
    fillRows();
    writeState();
}

void FanDetailForm::fillRows()
{
    FanCandidateBase* r = record();
    if (!r)
        return;
    const bool sideB = num(r->padispo) < 0.0;
    const QString side = sideB ? QStringLiteral(" (B)") : QStringLiteral(" (A)");
    const QString fixedB = QStringLiteral(" (B)");
    auto set = [this](const char* name, const QString& text) { L(QString::fromLatin1(name))->setText(text); };
    set("Label19", r->kev);
    set("Label20", QStringLiteral("(CID : ") + r->codeid + QStringLiteral(")"));
    m_sel.CodeidFan = r->codeid;
    set("Label11", r->m3h_A);
    set("Label11LS", QString::number(roundHalfEven(num(r->m3h_A) / 3.6)));
    set("Label12", r->pa_A);
    set("Label44", r->pdc_int);
    set("Label33", r->padispo);
    set("Label30", r->padyn);
    set("Label16", sideB ? r->rpmB : r->rpmA);
    caption(L(QStringLiteral("Label6")), QStringLiteral("txt0214"), side);
    caption(L(QStringLiteral("Label43")), QStringLiteral("txt0229"), side);
    if (!m_ac) {
        const TECM_fans& e = m_sel.ECM_fans[size_t(recordIndex())];
        caption(L(QStringLiteral("Label29")), QStringLiteral("txt0218"), side);
        caption(L(QStringLiteral("Label3")), QStringLiteral("txt0047"), side);
        caption(L(QStringLiteral("Label4")), QStringLiteral("txt0213"), side);
        caption(L(QStringLiteral("Label5")), QStringLiteral("txt0048"), side);
        caption(L(QStringLiteral("Label7")), QStringLiteral("txt0215"), side);
        caption(L(QStringLiteral("Label8")), QStringLiteral("txt0216"), side);
        set("Label13", EcVoltageText(e.TensionAlim));
        set("Label14", sideB ? e.watt_B : e.watt_A);
        set("Label15", e.amp);
        set("Label17", sideB ? e.NstatMot_B : e.NstatMot_A);
        set("Label18", e.NTotFan);
    } else {
        const ZOR_fans& a = m_sel.AC_fans[size_t(recordIndex())];
        caption(L(QStringLiteral("Label29")), QStringLiteral("txt0218"), QStringLiteral(" (A)"));
        caption(L(QStringLiteral("Label3")), QStringLiteral("txt0047"), fixedB);
        caption(L(QStringLiteral("Label4")), QStringLiteral("txt0213"), fixedB);
        caption(L(QStringLiteral("Label5")), QStringLiteral("txt0048"), fixedB);
        caption(L(QStringLiteral("Label7")), QStringLiteral("txt0240"), fixedB);
        caption(L(QStringLiteral("Label8")), QStringLiteral("txt0216"), fixedB);
        set("Label13", a.tri ? QStringLiteral("3 x ") + a.tension : a.tension);
        set("Label14", a.watt_B);
        set("Label15", a.amp_B);
        set("Label17", a.NstatFan);
        set("Label18", a.NTotFan);
    }
}

void FanDetailForm::DessinerCourbe()
{
    m_chart = QImage(Image1->size(), QImage::Format_RGB32);
    m_chart.fill(QColor(240, 240, 240));
    FanCandidateBase* r = record();
    if (r) {
        FanChartData d;
        d.fan = &r->splineM3HPAOut;
        d.nFan = NbrePoints;
        d.system = &r->courbesystOut;
        d.nSystem = NbrePoints;
        d.m3hA = r->m3h_A;
        d.paTot = r->pa_tot;
        d.padispo = r->padispo;
        d.test = r->test;
        MotorTemperatureLimits lim;
        if (m_ac) {
            ZOR_fans& a = m_sel.AC_fans[size_t(recordIndex())];
            lim.pamax = a.pamax;
            lim.tmax = a.tmax;
            lim.pamin = a.pamin;
            lim.tmin = a.tmin;
            lim.m3hC = num(a.m3h_C);
            lim.warning = tdm1().findText(QStringLiteral("txt0243")).value_or(QString());
            d.limits = &lim;
        } else {
            const TECM_fans& e = m_sel.ECM_fans[size_t(recordIndex())];
            d.graphmin = e.graphmin;
            d.graphmax = e.graphmax;
        }
        QPainter p(&m_chart);
        FanChartStyle style = m_ac ? FanChartStyle::acSelection() : FanChartStyle::ecSelection();
        style.bounds = Program().profile.runningAxisBounds ? fansteps::BoundRule::Running : fansteps::BoundRule::Largest;
        m_chartInfo = DrawFanChart(p, m_chart.size(), d, style, CoeffDebit);
        if (m_ac) {
            // The limits moved onto the curve are the record's from now on.
            ZOR_fans& a = m_sel.AC_fans[size_t(recordIndex())];
            a.pamax = lim.pamax;
            a.pamin = lim.pamin;
        }
        // The drawing kept with copies of its curves and limits.
        const auto curves = std::make_shared<std::pair<PlotArray, PlotArray>>(*d.fan, *d.system);
        ui::keepDrawing(Image1, [curves, d, lim, ac = m_ac, style, coeff = CoeffDebit](QPainter& again, const QSize& size) mutable {
            d.fan = &curves->first;
            d.system = &curves->second;
            d.limits = ac ? &lim : nullptr;
            DrawFanChart(again, size, d, style, coeff);
        });
    } else {
        ui::keepDrawing(Image1, {});
    }
    Image1->setPixmap(QPixmap::fromImage(m_chart));
    const QString room = tdm1().profile().title + QStringLiteral("\\SoundTestRoom");
    const float R = float(strToFloatDef(tdm1().settings().readString(room, QStringLiteral("R"), QStringLiteral("600000000")), 600000000.0));
    const float z = float(strToFloatDef(tdm1().settings().readString(room, QStringLiteral("z"), QStringLiteral("20,40")), 20.4));
    CalculSonVentilo(R, z);
}

void FanDetailForm::CalculSonVentilo(float /*R: only z enters the levels*/, float z)
{
    m_power = FanSoundPower{};
    if (FanCandidateBase* r = record()) {
        FanSoundPoint pt = CandidateSoundPoint(r->padispo, r->m3h_A, r->pa_tot, r->rpmA, r->m3h_B, r->pa_B, r->rpmB,
                                               r->blades);
        if (m_ac)
            pt.X = AcSpeedTerm(m_sel.AC_fans[size_t(recordIndex())].poles, pt.N, num(r->padispo));
        m_power = kv::CalculSonVentilo(pt, ReadADRow(tdm1(), r->ad), &natural::Spline);
    }
    const RoomSoundSpectra spectra = RoomSpectra(m_power, z);
    m_grids = SoundGrids(m_power, spectra);
    const std::array<std::array<QString, 9>, 5> rows = {m_grids.header, m_grids.lw, m_grids.lwA, m_grids.lp, m_grids.lpA};
    for (int g = 0; g < 5; ++g)
        for (int c = 0; c < 9; ++c) {
            grids[size_t(g)]->setCell(c, 0, rows[size_t(g)][size_t(c)]);
            if (g == 0)
                StringGrid1DrawCell(c);
            else
                StringGrid2DrawCell(grids[size_t(g)], c);
        }
    caption(L(QStringLiteral("Label36")), QStringLiteral("txt0222"), QStringLiteral(" : ") + m_grids.totalLw);
    caption(L(QStringLiteral("Label38")), QStringLiteral("txt0224"), QStringLiteral(" : ") + m_grids.totalLwA);
    caption(L(QStringLiteral("Label41")), QStringLiteral("txt0226"), QStringLiteral(" : ") + m_grids.totalLp);
    caption(L(QStringLiteral("Label42")), QStringLiteral("txt0228"), QStringLiteral(" : ") + m_grids.totalLpA);
    // The check grid holds every term of the calculation.
    TFrm_Verif& v = Frm_Verif(tdm1());
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            v.StringGrid1->setCell(col, row, m_grids.verif[size_t(row)][size_t(col)]);
    if (v.StringGrid2) {
        // The ducted casing's A-weighted sound power: Lpa + 3 + z + D per band, and its total.
        v.StringGrid2->setCell(0, 0, QStringLiteral("Total"));
        const SoundArray casing = DuctedCasingSoundPowerA(spectra, z);
        for (int k = 0; k < 8; ++k)
            v.StringGrid2->setCell(k + 1, 0, QString::number(OctaveBandsHz[k]));
        for (int k = 0; k < 9; ++k)
            v.StringGrid2->setCell(k == 8 ? 0 : k + 1, 1,
                                   spectra.ok ? floatToStrFixed(casing[k], 5, 1) : QStringLiteral("-"));
    }
    if (!m_power.ok && !m_soundMessageShown && record()) {
        // Once per showing of the form, whatever the number of activations.
        m_soundMessageShown = true;
        ui::ShowMessage(this, tdm1().Text(QString::fromLatin1(TxtFanNoSoundData)));
    }
}

void FanDetailForm::writeState()
{
    DetailTexts& t = m_sel.Detail;
    t.Label.clear();
    for (const auto& [name, l] : labels)
        t.Label[name] = l->text();
    for (int g = 0; g < 5; ++g)
        for (int c = 0; c < 9; ++c)
            t.StringGrid[size_t(g)][size_t(c)] = grids[size_t(g)]->cell(c, 0);
    t.codeid = codeid;
    t.Tnumb = Tnumb;
}

void FanDetailForm::FormClose() { m_sel.OptionsKept = false; }

void FanDetailForm::closeEvent(QCloseEvent* e)
{
    FormClose();
    ProgramForm::closeEvent(e);
}

void FanDetailForm::BitBtn1Click()
{
    if (planForm()) {
        planForm()(*this);
        return;
    }
    PlanOptions o;
    // The range title ("KEV Serie"): the plan form's own caption key is also the text of
    // another program's EC fan choice ("EC fans ZEK5"), which would caption this plan with it.
    o.captionKey = tdm1().profile().rangeKey;
    o.rangeKey = tdm1().profile().rangeKey;
    o.drawingChoices = Program().profile.planDrawingChoices;
    o.keepPictureWhenMissing = true;
    FanUnitSelection* sel = &m_sel;
    const bool ac = m_ac;
    o.planCode = [sel, ac](int item) {
        // The candidate at IndexFan of the list of the form's fan type.
        const int i = sel->IndexFan;
        const FanCandidateBase* r = nullptr;
        if (ac && i >= 0 && size_t(i) < sel->AC_fans.size())
            r = &sel->AC_fans[size_t(i)];
        else if (!ac && i >= 0 && size_t(i) < sel->ECM_fans.size())
            r = &sel->ECM_fans[size_t(i)];
        if (!r)
            return QString();
        return item == 1 ? r->EBid : r->codeid;
    };
    TFrm_Plan f(tdm1(), o, this);
    f.move(0, 0);
    ui::ExecModal(f);
}

void FanDetailForm::BitBtn5Click()
{
    if (optionsForm()) {
        optionsForm()(*this);
        m_sel.OptionsKept = true;
    }
    CalculAccessoires();
    TDM1& dm = tdm1();
    if (FanCandidateBase* r = record()) {
        // The accessories are priced in the user's currency with the coefficients; the
        // division brings them back to the catalogue price of pv.
        double pv = 0;
        if (tryStrToFloat(r->pv, pv)) {
            const TDM1State& st = dm.S;
            const double price = UnitPrice(pv, AccessoiresBase(dm.S), st.Coeff * st.Markup * st.Taux);
            dm.settings().writeString(QStringLiteral("Commun\\LastOffre"), QStringLiteral("prix"), floatToStr(price));
        }
    }
    if (quotation())
        quotation()(*this);
}

void FanDetailForm::CalculAccessoires() { fanunit::CalculAccessoires(tdm1()); }

void SizeDetailAccessories(FanDetailForm& f)
{
    const FanCandidateBase* r = f.shownRecord();
    if (!r)
        return;
    TDM1& dm = f.tdm1();
    SizeAccessoryArrays(dm, CatalogueOptionFilter(dm.profile().productColumn, Program().profile, f.ac(), *r,
                                                 SelectionOf(dm)));
}

void FanDetailForm::BitBtn4Click()
{
    FanUnitSelection* sel = &m_sel;
    TFrm_NR_Curves f(
        tdm1(), tdm1().profile().rangeKey,
        [sel] {
            std::array<QString, 8> s;
            for (int k = 0; k < 8; ++k)
                s[size_t(k)] = sel->Detail.StringGrid[3][size_t(k)];
            return s;
        },
        &natural::Spline, this);
    f.move(0, 0);
    ui::ExecModal(f);
}

void FanDetailForm::BitBtn3Click()
{
    {
        TFrm_Test_Room f(tdm1(), {}, this);
        f.move(0, 0);
        ui::ExecModal(f);
    }
    FormActivate();
}

void FanDetailForm::BitBtnWithColor1Click()
{
    TFrm_Help_Unit f(tdm1(), QApplication::activeWindow());
    ui::ExecModal(f);
}

void FanDetailForm::BitBtn6Click() { ui::ExecModal(Frm_Verif(tdm1())); }

void FanDetailForm::SpeedButton1Click()
{
    TFrm_Tm f(tdm1(), this);
    ui::ExecModal(f);
}

void OpenDetailForm(TDM1& dm, bool ac, const QString& codeid, const QString& Tnumb)
{
    std::unique_ptr<FanDetailForm> f;
    if (ac)
        f = std::make_unique<TFrm_Detail_AC>(dm);
    else
        f = std::make_unique<TFrm_Detail_ECM>(dm);
    f->codeid = codeid;
    f->Tnumb = Tnumb;
    ui::ExecModal(*f);
}

} // namespace kv::fanunit
