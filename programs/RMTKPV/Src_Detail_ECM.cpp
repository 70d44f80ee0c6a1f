#include "Src_Detail_ECM.h"

#include "RmtkpvData.h"

#include <FanMessages.h>
#include <FanUnitCatalogue.h>
#include <FanUnitProgram.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <Src_Company.h>
#include <Src_DM1.h>
#include <Src_NR_Curves.h>
#include <Src_Tm.h>
#include <Src_Verif.h>
#include <plan/Src_Plan.h>
#include <testroom/Src_Test_Room.h>

#include <QPainter>
#include <QPixmap>

namespace kv::rmtkpv {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kGrey(102, 102, 102);

double num(const QString& t)
{
    double v = 0;
    return tryStrToFloat(t, v) ? v : 0.0;
}

void colour(QLabel* l, const QColor& c, bool bold)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
}

void colourCell(ui::StringGrid* g, int col, int row, bool header, bool bold)
{
    QTableWidgetItem* it = g->item(row, col);
    if (!it)
        return;
    it->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont f = g->font();
    f.setBold(bold);
    it->setFont(f);
    it->setForeground(header ? QColor(Qt::white) : kNavy);
    it->setBackground(header ? kNavy : QColor(Qt::white));
}

// Tab "Sélection": caption, value, unit labels, the design unit and the y of each row.
struct Row {
    const char *cap, *val, *unit, *unitText;
    int y;
};
const Row kRows[11] = {
    {"Label1", "Label11", "Label21", "m³/h", 10}, {"Label2", "Label12", "Label22", "Pa", 38},
    {"Label32", "Label33", "Label34", "Pa", 66},  {"Label29", "Label30", "Label31", "Pa", 94},
    {"Label6", "Label16", "Label26", "RPM", 122}, {"Label3", "Label13", "Label23", "V", 150},
    {"Label4", "Label14", "Label24", "W", 178},   {"Label5", "Label15", "Label25", "A", 206},
    {"Label7", "Label17", "Label27", "%", 234},   {"Label8", "Label18", "Label28", "%", 262},
    {"Label20", "Label45", "Label46", "%", 290},
};
// Tab "Fiche technique".
const std::pair<const char*, const char*> kData[5] = {
    {"Label62", "Label63"}, {"Label50", "Label56"}, {"Label52", "Label58"}, {"Label53", "Label59"}, {"Label54", "Label60"}};
const int kDataY[5] = {10, 37, 65, 92, 120};

} // namespace

std::function<void(TFrm_Detail_ECM&)>& TFrm_Detail_ECM::quotation()
{
    static std::function<void(TFrm_Detail_ECM&)> f;
    return f;
}

TFrm_Detail_ECM::TFrm_Detail_ECM(TDM1& dm, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_Detail_ECM"), 1018, 742, parent), m_sel(fanunit::SelectionOf(dm))
{
    setActivation(Activation::OnModalReturn);
    auto add = [this](QWidget* parent, const char* name, const QString& text, int x, int y, int w) {
        QLabel* l = label(QString::fromLatin1(name), text, x, y, w, 16, parent);
        labels[QString::fromLatin1(name)] = l;
        return l;
    };
    Panelid = new QWidget(this);
    Panelid->setObjectName(QStringLiteral("Panelid"));
    Panelid->setGeometry(0, 0, 486, 60);
    colour(add(Panelid, "Label9", QString(), 20, 10, 170), kGrey, true);
    colour(add(Panelid, "Label19", QString(), 195, 10, 280), kNavy, true);
    colour(add(Panelid, "Label10", QString(), 20, 34, 170), kGrey, true);
    colour(add(Panelid, "Label44", QString(), 195, 34, 280), kNavy, true);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 60, 486, 630);
    PageControl1->setTabPosition(QTabWidget::East);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());

    for (const Row& r : kRows) {
        colour(add(TabSheet2, r.cap, QString(), 20, r.y, 250), kGrey, true);
        QLabel* v = add(TabSheet2, r.val, QString(), 275, r.y, 90);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        colour(v, kNavy, true);
        add(TabSheet2, r.unit, QString::fromUtf8(r.unitText), 370, r.y, 60);
    }
    Panelson = new QWidget(TabSheet2);
    Panelson->setObjectName(QStringLiteral("Panelson"));
    Panelson->setGeometry(10, 345, 430, 252);
    colour(add(Panelson, "Label43", QStringLiteral("NIVEAU SONORE"), 5, 4, 300), Qt::red, true);
    BitBtn6 = button(QStringLiteral("BitBtn6"), QStringLiteral("Vérif"), 320, 2, 66, 22, Panelson);
    BitBtn6->hide();
    BitBtn7 = button(QStringLiteral("BitBtn7"), QStringLiteral("?"), 392, 2, 30, 22, Panelson);
    const char* caps[4] = {"Label35", "Label37", "Label39", "Label40"};
    const char* totals[4] = {"Label36", "Label38", "Label41", "Label42"};
    for (int g = 0; g < 5; ++g) {
        const int y = g == 0 ? 28 : 50 + 50 * (g - 1) + 18;
        auto* grid = new ui::StringGrid(QStringLiteral("StringGrid%1").arg(g + 1), 9, 1, Panelson);
        grid->setGeometry(5, y, 9 * 45 + 2, 20);
        for (int c = 0; c < 9; ++c) {
            grid->setColumnWidth(c, 45);
            grid->setCell(c, 0, QString());
        }
        grid->setRowHeight(0, 18);
        grids[size_t(g)] = grid;
        if (g > 0) {
            add(Panelson, caps[g - 1], QString(), 5, y - 18, 200);
            colour(add(Panelson, totals[g - 1], QString(), 210, y - 18, 200), Qt::red, false);
            labels[QString::fromLatin1(totals[g - 1])]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    for (int i = 0; i < 5; ++i) {
        colour(add(TabSheet1, kData[i].first, QString(), 20, kDataY[i], 170), kGrey, true);
        colour(add(TabSheet1, kData[i].second, QString(), 195, kDataY[i], 260), kNavy, true);
    }
    colour(add(TabSheet1, "Label64", QStringLiteral("NOMINAL INSTALLATION DATA"), 20, 226, 300), Qt::red, true);
    StringGrid6 = new ui::StringGrid(QStringLiteral("StringGrid6"), 4, 4, TabSheet1);
    StringGrid6->setGeometry(20, 242, 272, 73);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            StringGrid6->setCell(c, r, QString());
    for (int r = 0; r < 4; ++r)
        StringGrid6->setRowHeight(r, 22);

    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("PanelCourbe"));
    right->setGeometry(488, 10, 528, 680);
    Image1 = new ui::Image(QStringLiteral("Image1"), right);
    Image1->setGeometry(0, 0, 528, 668);
    SpeedButton1 = new QToolButton(Image1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Tm ?"));
    SpeedButton1->setGeometry(480, 4, 44, 20);
    SpeedButton1->hide();

    const char* names[5] = {"BitBtn1", "BitBtn5", "BitBtn4", "BitBtn3", "BitBtn2"};
    QPushButton** buttons[5] = {&BitBtn1, &BitBtn5, &BitBtn4, &BitBtn3, &BitBtn2};
    const int xs[5] = {10, 215, 420, 625, 830};
    for (int k = 0; k < 5; ++k) {
        *buttons[k] = button(QString::fromLatin1(names[k]), QString::fromLatin1(names[k]), xs[k], 697, 180, 35);
        QFont f = (*buttons[k])->font();
        f.setBold(true);
        (*buttons[k])->setFont(f);
    }
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

QLabel* TFrm_Detail_ECM::L(const QString& name) const
{
    const auto it = labels.find(name);
    return it == labels.end() ? nullptr : it->second;
}

const fanunit::TECM_fans* TFrm_Detail_ECM::record() const
{
    for (const fanunit::TECM_fans& r : m_sel.ECM_fans)
        if (r.test == Tnumb && r.id == codeid)
            return &r;
    return nullptr;
}

void TFrm_Detail_ECM::RefreshUniteDebit()
{
    const bool ls = tdm1().S.DebitLS;
    L(QStringLiteral("Label21"))->setText(ls ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
    CoeffDebit = ls ? 3.6f : 1.0f;
}

void TFrm_Detail_ECM::FormActivate()
{
    TDM1& dm = tdm1();
    SettingsStore& s = dm.settings();
    const QString user = QStringLiteral("Commun\\User");
    // 1, 2: nominal grid columns; the pages by the duty.
    for (int c = 0; c < 4; ++c)
        StringGrid6->setColumnWidth(c, 66);
    const bool noDuty = m_sel.SansPointDemande;
    PageControl1->setTabVisible(1, !noDuty);
    PageControl1->setCurrentIndex(noDuty ? 0 : 1);
    BitBtn3->setEnabled(!noDuty);
    BitBtn4->setEnabled(!noDuty);
    // 3: settings.
    dm.setLangueID(s.readInteger(user, QStringLiteral("Languageid"), 1));
    BitBtn6->setVisible(s.readString(user, QStringLiteral("UpdateFan"), QStringLiteral("no")) == QLatin1String("YES"));
    // 4: translations.
    dm.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    setWindowTitle(dm.profile().title + QStringLiteral(" - ZEK"));
    caption(BitBtn1, QStringLiteral("txt0027"));
    caption(L(QStringLiteral("Label9")), QStringLiteral("txt0401"));
    if (auto t = dm.findText(QStringLiteral("txt0078")))
        PageControl1->setTabText(0, *t);
    if (auto t = dm.findText(QStringLiteral("txt0417")))
        PageControl1->setTabText(1, *t);
    caption(L(QStringLiteral("Label32")), QStringLiteral("txt0402"), QStringLiteral(" (B-A)"));
    caption(BitBtn5, QStringLiteral("txt0028"));
    const std::pair<const char*, const char*> keys[] = {
        {"Label35", "txt0403"}, {"Label36", "txt0404"}, {"Label37", "txt0405"}, {"Label38", "txt0406"},
        {"Label39", "txt0407"}, {"Label41", "txt0408"}, {"Label40", "txt0049"}, {"Label42", "txt0050"},
        {"Label10", "txt0217"}, {"Label62", "txt0331"}, {"Label50", "txt0424"}, {"Label52", "txt0426"},
        {"Label53", "txt0427"}, {"Label54", "txt0428"}};
    for (const auto& [l, k] : keys)
        caption(L(QString::fromLatin1(l)), QString::fromLatin1(k));
    caption(BitBtn2, QStringLiteral("txt0409"));
    caption(BitBtn3, QStringLiteral("txt0234"));
    caption(BitBtn4, QStringLiteral("txt0235"));
    // 5: nominal grid header.
    const char* head[3] = {"txt0048", "txt0431", "txt0432"};
    const char* units[3] = {"(A)", "(W)", "(°C)"};
    StringGrid6->setCell(0, 0, QString());
    StringGrid6->setCell(0, 1, QString());
    for (int c = 0; c < 3; ++c) {
        StringGrid6->setCell(c + 1, 0, dm.Text(QString::fromLatin1(head[c])));
        StringGrid6->setCell(c + 1, 1, QString::fromUtf8(units[c]));
    }
    // 6: units, chart and sound.
    RefreshUniteDebit();
    Courbes();
    // 7, 8: the candidate's texts.
    const fanunit::TECM_fans* r = record();
    if (!r) {
        writeState();
        return;
    }
    auto set = [this](const char* name, const QString& text) { L(QString::fromLatin1(name))->setText(text); };
    set("Label19", r->nom);
    set("Label44", r->id);
    set("Label30", r->padyn);
    set("Label33", r->padispo);
    const bool atA = num(r->padispo) >= 0;
    const QString sfx = atA ? QStringLiteral(" (A)") : QStringLiteral(" (B)");
    const std::pair<const char*, const char*> sides[] = {
        {"Label1", "txt0110"}, {"Label2", "txt0211"}, {"Label6", "txt0214"},  {"Label3", "txt0047"},
        {"Label4", "txt0213"}, {"Label5", "txt0048"}, {"Label7", "txt0215"},  {"Label8", "txt0446"},
        {"Label20", "txt0447"}, {"Label29", "txt0218"}, {"Label43", "txt0229"}};
    for (const auto& [l, k] : sides)
        caption(L(QString::fromLatin1(l)), QString::fromLatin1(k), sfx);
    double q = 0;
    set("Label11", dm.S.DebitLS && tryStrToFloat(r->m3h_A, q) ? QString::number(lsFromM3h(q)) : r->m3h_A);
    set("Label12", atA ? r->pa_A : r->pa_B);
    set("Label16", atA ? r->rpmA : r->rpmB);
    set("Label14", atA ? r->watt_A : r->watt_B);
    set("Label17", atA ? r->NstatMot_A : r->NstatMot_B);
    set("Label18", atA ? r->NAerStat_A : r->NAerStat_B);
    set("Label45", atA ? r->NAerTot_A : r->NAerTot_B);
    const QString volts = fanunit::EcVoltageText(r->TensionAlim);
    set("Label13", volts);
    set("Label15", r->amp);
    set("Label63", volts + QStringLiteral(" V - ") + r->frequence + QStringLiteral(" Hz"));
    set("Label56", r->motor);
    set("Label58", r->ipclass);
    set("Label59", r->thclass);
    set("Label60", r->conformity);
    StringGrid6->setCell(0, 2, QStringLiteral("Max"));
    StringGrid6->setCell(1, 2, r->amoy);
    StringGrid6->setCell(2, 2, r->wmoy);
    StringGrid6->setCell(3, 2, r->tmoy);
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 3; ++row) {
            QTableWidgetItem* it = StringGrid6->item(row, c);
            if (!it)
                continue;
            QFont f = StringGrid6->font();
            f.setBold(row < 2 || c == 0);
            it->setFont(f);
            it->setForeground(row == 2 && c > 0 ? kNavy : kGrey);
            it->setTextAlignment(row == 2 && c == 0 ? (Qt::AlignLeft | Qt::AlignTop) : (Qt::AlignHCenter | Qt::AlignTop));
        }
    writeState();
}

void TFrm_Detail_ECM::Courbes()
{
    TDM1& dm = tdm1();
    m_chart = QImage(Image1->size(), QImage::Format_RGB32);
    m_chart.fill(QColor(240, 240, 240));
    m_info = FanGraphInfo{};
    const fanunit::TECM_fans* found = record();
    if (found) {
        const fanunit::TECM_fans r = *found; // the chart works on a copy
        FanGraphData d;
        d.fan = &r.splineM3HPAOut;
        d.system = &r.courbesystOut;
        d.m3h_A = r.m3h_A;
        d.pa_A = r.pa_A;
        d.m3h_B = r.m3h_B;
        d.pa_B = r.pa_B;
        d.padispo = r.padispo;
        d.test = r.test;
        d.id = r.id;
        d.nom = r.nom;
        d.sect_h = r.sect_h;
        d.sect_l = r.sect_l;
        d.graphmin = r.graphmin;
        d.graphmax = r.graphmax;
        d.plagemin = r.plagemin;
        d.plagemax = r.plagemax;
        d.duty = !m_sel.SansPointDemande;
        d.coeff = CoeffDebit;
        d.ls = dm.S.DebitLS;
        d.accesC = Rmtkpv(dm).AccesBMG == QLatin1String("C");
        QPainter p(&m_chart);
        m_info = DrawFanGraph(p, m_chart.size(), d);
    }
    Image1->setPixmap(QPixmap::fromImage(m_chart));
    if (m_sel.SansPointDemande)
        return;
    const QString room = dm.profile().title + QStringLiteral("\\SoundTestRoom");
    const float R = float(strToFloatDef(dm.settings().readString(room, QStringLiteral("R"), QStringLiteral("600000000")), 600000000.0));
    const float z = float(strToFloatDef(dm.settings().readString(room, QStringLiteral("z"), QStringLiteral("20,40")), 20.4));
    CalculSonVentilo(R, z);
}

void TFrm_Detail_ECM::CalculSonVentilo(float /*R: only z enters the levels*/, float z)
{
    TDM1& dm = tdm1();
    const fanunit::TECM_fans* r = record();
    m_sound = r ? FanSound(EcSoundPoint(*r), fanunit::ReadADRow(dm, r->ad), z) : SoundResult{};
    if (!r)
        m_sound.grids = SoundGrids(m_sound.power, m_sound.spectra, true);
    const SoundGridTexts& g = m_sound.grids;
    const std::array<std::array<QString, 9>, 5> rows = {g.header, g.lw, g.lwA, g.lp, g.lpA};
    for (int k = 0; k < 5; ++k)
        for (int c = 0; c < 9; ++c) {
            grids[size_t(k)]->setCell(c, 0, rows[size_t(k)][size_t(c)]);
            colourCell(grids[size_t(k)], c, 0, k == 0 || c == 8, k == 0 || c == 8);
        }
    caption(L(QStringLiteral("Label36")), QStringLiteral("txt0404"), QStringLiteral(" : ") + g.totalLw);
    caption(L(QStringLiteral("Label38")), QStringLiteral("txt0406"), QStringLiteral(" : ") + g.totalLwA);
    caption(L(QStringLiteral("Label41")), QStringLiteral("txt0408"), QStringLiteral(" : ") + g.totalLp);
    caption(L(QStringLiteral("Label42")), QStringLiteral("txt0050"), QStringLiteral(" : ") + g.totalLpA);
    TFrm_Verif& v = Frm_Verif(dm);
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            v.StringGrid1->setCell(col, row, g.verif[size_t(row)][size_t(col)]);
    if (!m_sound.power.ok && r && !m_soundMessageShown) {
        // Once per showing of the form, whatever the number of activations.
        m_soundMessageShown = true;
        ui::ShowMessage(this, dm.Text(QString::fromLatin1(TxtFanNoSoundData)));
    }
}

void TFrm_Detail_ECM::writeState()
{
    fanunit::DetailTexts& t = m_sel.Detail;
    t.Label.clear();
    for (const auto& [name, l] : labels)
        t.Label[name] = l->text();
    for (int g = 0; g < 5; ++g)
        for (int c = 0; c < 9; ++c)
            t.StringGrid[size_t(g)][size_t(c)] = grids[size_t(g)]->cell(c, 0);
    t.codeid = codeid;
    t.Tnumb = Tnumb;
}

void TFrm_Detail_ECM::BitBtn1Click()
{
    PlanOptions o;
    o.captionKey = tdm1().profile().rangeKey;
    o.rangeKey = tdm1().profile().rangeKey;
    const QString code = codeid;
    o.planCode = [code](int) { return code; };
    TFrm_Plan f(tdm1(), o, this);
    f.move(0, 0);
    ui::ExecModal(f);
}

void TFrm_Detail_ECM::BitBtn5Click()
{
    if (quotation())
        quotation()(*this);
}

void TFrm_Detail_ECM::BitBtn4Click()
{
    fanunit::FanUnitSelection* sel = &m_sel;
    TFrm_NR_Curves f(
        tdm1(), tdm1().profile().rangeKey,
        [sel] {
            // The sound pressure of the shown fan ("-" when it has none: no spectrum).
            std::array<QString, 8> s;
            for (int k = 0; k < 8; ++k)
                s[size_t(k)] = sel->Detail.StringGrid[3][size_t(k)];
            return s;
        },
        &natural::Spline, this);
    f.move(0, 0);
    ui::ExecModal(f);
}

void TFrm_Detail_ECM::BitBtn3Click()
{
    {
        TFrm_Test_Room f(tdm1(), {}, this);
        f.move(0, 0);
        ui::ExecModal(f);
    }
    FormActivate();
}

void TFrm_Detail_ECM::BitBtn6Click() { ui::ExecModal(Frm_Verif(tdm1())); }

void TFrm_Detail_ECM::BitBtn7Click()
{
    TFrm_Help_Unit f(tdm1(), this);
    f.resize(250, 150);
    ui::ExecModal(f);
}

void TFrm_Detail_ECM::SpeedButton1Click()
{
    fanunit::TFrm_Tm f(tdm1(), this);
    ui::ExecModal(f);
}

void OpenEcDetail(TDM1& dm, QWidget* owner, const QString& codeid, const QString& Tnumb)
{
    TFrm_Detail_ECM f(dm, owner);
    f.codeid = codeid;
    f.Tnumb = Tnumb;
    ui::centreOnOwner(&f, owner);
    f.exec();
}

} // namespace kv::rmtkpv
