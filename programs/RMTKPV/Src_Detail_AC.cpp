/*
 * Fills and runs the modal detail form of one AC fan. OpenAcDetail names the fan by codeid and
 * Tnumb, and record() looks it up in the selection's AC list whenever a step needs it.
 * FormActivate sets the captions, then the airflow unit and CoeffDebit, then has Courbes draw the
 * chart and, where a duty point exists, compute the sound through CalculSonVentilo; the fan's
 * texts and limits come last. A click on a point button recomputes the sound but not the chart.
 * Without a matching record the form still opens, with a blank chart.
 */
#include "Src_Detail_AC.h"

#include "RmtkpvData.h"

#include <FanUnitCatalogue.h>
#include <KvDrawing.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QPainter>
#include <QPixmap>

#include <memory>

namespace kv::rmtkpv {

// Declared by hand here and in the EC form's source, so a change of its parameters must be made in
// both. It has to stand outside the unnamed namespace: inside, it would declare a different
// function private to this source.
void colourLabel(QLabel* l, const QColor& c, bool bold);

namespace {

const QColor kNavy(0, 0, 128);
const QColor kGrey(102, 102, 102);

// Tab "Sélection": caption, point label, value, unit, unit text, y.
struct Row {
    // cap is null on the point A rows, which continue the quantity above them; point is null where
    // a quantity has a single value. The constructor skips the label in either case. The other
    // texts are used without a test and must be set.
    const char *cap, *point, *val, *unit, *unitText;
    int y;
};
const Row kRows[12] = {
    {"Label1", "Label48", "Label11", "Label21", "m³/h", 10}, {nullptr, "Label32", "Label33", "Label34", "m³/h", 38},
    {"Label2", "Label47", "Label12", "Label22", "Pa", 66},   {nullptr, "Label44", "Label45", "Label46", "Pa", 94},
    {"Label29", nullptr, "Label30", "Label31", "Pa", 122},   {"Label3", nullptr, "Label13", "Label23", "V", 150},
    {"Label4", nullptr, "Label14", "Label24", "W", 178},     {"Label5", nullptr, "Label15", "Label25", "A", 206},
    {"Label6", nullptr, "Label16", "Label26", "RPM", 234},   {"Label7", nullptr, "Label17", "Label27", "%", 262},
    {"Label8", nullptr, "Label18", "Label28", "%", 290},     {"Label65", nullptr, "Label66", "Label67", "%", 318},
};
const std::pair<const char*, const char*> kData[7] = {{"Label62", "Label63"}, {"Label50", "Label56"}, {"Label51", "Label57"},
                                                      {"Label52", "Label58"}, {"Label53", "Label59"}, {"Label54", "Label60"},
                                                      {"Label55", "Label61"}};
const int kDataY[7] = {10, 38, 66, 92, 120, 148, 176};

// Unreadable text counts as 0. When FormActivate decides whether RadioButton2 is enabled, an
// unreadable A therefore ranks as airflow 0 and passes against a C of 1200, while an A of 1300
// against that C disables the button.
double num(const QString& t)
{
    double v = 0;
    return tryStrToFloat(t, v) ? v : 0.0;
}

} // namespace

TFrm_Detail_AC::TFrm_Detail_AC(TDM1& dm, QWidget* parent) : DetailForm(dm, QStringLiteral("Frm_Detail_AC"), parent)
{
    colourLabel(add(Panelid, "Label19", QString(), 195, 10, 175), kNavy, true);
    add(Panelid, "Label49", QStringLiteral("µF"), 374, 10, 100);
    colourLabel(add(Panelid, "Label20", QString(), 195, 34, 280), kNavy, true);
    for (const Row& r : kRows) {
        // A caption without a point label beside it runs on up to the value.
        if (r.cap)
            colourLabel(add(TabSheet2, r.cap, QString(), 20, r.y, r.point ? 150 : 250), kGrey, true);
        if (r.point) {
            QLabel* pl = add(TabSheet2, r.point, QString(), 170, r.y, 154);
            pl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        QLabel* v = add(TabSheet2, r.val, QString(), 275, r.y, 90);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        colourLabel(v, kNavy, true);
        add(TabSheet2, r.unit, QString::fromUtf8(r.unitText), 370, r.y, 60);
    }
    RadioButton1 = new QRadioButton(Panelson);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(139, 4, 124, 18);
    // The sound starts at point C. Setting the state in code does not emit clicked, so nothing is
    // computed before the form has a fan. The two buttons exclude each other because they share
    // the parent Panelson.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(Panelson);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(265, 4, 80, 18);
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    for (int i = 0; i < 7; ++i) {
        colourLabel(add(TabSheet1, kData[i].first, QString(), 20, kDataY[i], 170), kGrey, true);
        colourLabel(add(TabSheet1, kData[i].second, QString(), 195, kDataY[i], 260), kNavy, true);
    }
    colourLabel(add(TabSheet1, "Label64", QString(), 20, 226, 300), Qt::red, true);
    auto* nominal = new QWidget(TabSheet1);
    nominal->setObjectName(QStringLiteral("PanelNominal"));
    nominal->setGeometry(19, 242, 339, 95);
    StringGrid6 = new ui::StringGrid(QStringLiteral("StringGrid6"), 5, 3, nominal);
    StringGrid6->setGeometry(2, 2, 335, 46);
    StringGrid7 = new ui::StringGrid(QStringLiteral("StringGrid7"), 5, 3, nominal);
    StringGrid7->setGeometry(2, 48, 335, 46);
    for (ui::StringGrid* g : {StringGrid6, StringGrid7}) {
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 3; ++r)
                g->setCell(c, r, QString());
        for (int r = 0; r < 3; ++r)
            g->setRowHeight(r, 22);
    }
    PageControl1->setStyleSheet(QStringLiteral("QTabWidget::pane { background: rgb(240, 240, 240); }"));
}

// Gives the first entry whose test and id both match, or null. The pointer leads into the
// selection's own list and holds only while that list is unchanged, so callers fetch it again
// instead of keeping it.
const fanunit::ZOR_fans* TFrm_Detail_AC::record()
{
    for (const fanunit::ZOR_fans& r : selection().AC_fans)
        if (r.test == Tnumb && r.id == codeid)
            return &r;
    return nullptr;
}

// 1 l/s is 3.6 m³/h, so 360 m³/h reads as 100 l/s. Courbes passes CoeffDebit on to the chart, so
// this must run before it, or the chart would keep the factor of the former unit.
void TFrm_Detail_AC::RefreshUniteDebit()
{
    const bool ls = tdm1().S.DebitLS;
    for (const char* l : {"Label21", "Label34"})
        L(QString::fromLatin1(l))->setText(ls ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
    CoeffDebit = ls ? 3.6f : 1.0f;
}

void TFrm_Detail_AC::FormActivate()
{
    TDM1& dm = tdm1();
    for (int c = 0; c < 5; ++c) {
        StringGrid6->setColumnWidth(c, 66);
        StringGrid7->setColumnWidth(c, 66);
    }
    activateCommon();
    setWindowTitle(dm.profile().title + QStringLiteral(" - AC"));
    const std::pair<const char*, const char*> plain[] = {
        {"Label1", "txt0110"}, {"Label2", "txt0211"}, {"Label62", "txt0331"}, {"Label50", "txt0424"}, {"Label51", "txt0425"},
        {"Label52", "txt0426"}, {"Label53", "txt0427"}, {"Label54", "txt0428"}, {"Label55", "txt0429"}, {"Label43", "txt0229"}};
    for (const auto& [l, k] : plain)
        caption(L(QString::fromLatin1(l)), QString::fromLatin1(k));
    const std::pair<const char*, const char*> atC[] = {{"Label3", "txt0047"}, {"Label4", "txt0213"}, {"Label5", "txt0048"},
                                                       {"Label6", "txt0214"}, {"Label7", "txt0215"}, {"Label8", "txt0446"},
                                                       {"Label65", "txt0447"}, {"Label29", "txt0218"}, {"Label47", "txt0241"},
                                                       {"Label48", "txt0241"}};
    for (const auto& [l, k] : atC)
        caption(L(QString::fromLatin1(l)), QString::fromLatin1(k), QStringLiteral(" (C)"));
    for (const char* l : {"Label32", "Label44"})
        caption(L(QString::fromLatin1(l)), QStringLiteral("txt0242"), QStringLiteral(" (A)"));
    RadioButton1->setText(dm.Text(QStringLiteral("txt0241")) + QStringLiteral(" (C)"));
    RadioButton2->setText(dm.Text(QStringLiteral("txt0242")) + QStringLiteral(" (A)"));
    // Has to follow the captions, since it measures the texts of Label43 and of both point
    // buttons.
    placeSoundChoice();
    L(QStringLiteral("Label64"))->setText(dm.Text(QStringLiteral("txt0435")).toUpper());
    // The nominal headers; the airflow unit follows the setting.
    const char* head[5] = {"txt0110", "txt0430", "txt0048", "txt0431", "txt0432"};
    const char* units[5] = {"", "(Pa)", "(A)", "(W)", "(°C)"};
    for (int c = 0; c < 5; ++c) {
        StringGrid6->setCell(c, 0, dm.Text(QString::fromLatin1(head[c])));
        StringGrid6->setCell(c, 1, QString::fromUtf8(units[c]));
    }
    StringGrid6->setCell(0, 1, dm.S.DebitLS ? QStringLiteral("(l/s)") : QStringLiteral("(m³/h)"));
    RefreshUniteDebit();
    Courbes();
    const fanunit::ZOR_fans* r = record();
    if (!r) {
        fitNominalGrid();
        writeState();
        return;
    }
    // Point A can be chosen for the sound when it lies on the curve's side of C.
    RadioButton2->setEnabled(num(r->m3h_A) <= num(r->m3h_C));
    auto set = [this](const char* name, const QString& text) { L(QString::fromLatin1(name))->setText(text); };
    // The record holds airflows as m³/h text. They are converted only when l/s is set and the text
    // reads as a number; other text is shown as it stands.
    auto airflow = [&](const QString& t) {
        double q = 0;
        return dm.S.DebitLS && tryStrToFloat(t, q) ? QString::number(lsFromM3h(q)) : t;
    };
    set("Label19", r->speed.isEmpty() ? r->nom : r->nom + QStringLiteral(" (S") + r->speed + u')');
    set("Label20", r->id);
    set("Label11", airflow(r->m3h_C));
    set("Label33", airflow(r->m3h_A));
    set("Label12", r->pa_C);
    set("Label45", r->pa_A);
    set("Label30", r->padynC);
    // A tension of 400 reads "3 x 400" with tri set and plain "400" without. The same text serves
    // Label13 and the supply line in Label63. With tri set, Label49 is also blanked and Label57
    // and Label61 show a dash.
    const QString volts = r->tri ? QStringLiteral("3 x ") + r->tension : r->tension;
    set("Label13", volts);
    set("Label14", r->watt_C);
    set("Label15", r->amp_C);
    set("Label16", r->rpmC);
    set("Label17", r->NstatMot_C);
    set("Label18", r->NAerStat_C);
    set("Label66", r->NAerTot_C);
    set("Label49", r->tri || r->capa.isEmpty() ? QString() : u'(' + r->capa + u')');
    set("Label63", volts + QStringLiteral(" V - ") + r->frequence + QStringLiteral(" Hz"));
    set("Label56", r->motor);
    set("Label57", r->tri ? QStringLiteral("-") : r->capa);
    set("Label58", r->ipclass);
    set("Label59", r->thclass);
    set("Label60", r->conformity);
    set("Label61", r->tri ? QStringLiteral("-") : r->esb);
    const QString row0[5] = {airflow(r->m3hTmin), r->pamin, r->amax, r->wmax, r->tmin};
    const QString row1[5] = {airflow(r->m3hTmax), r->pamax, r->amin, r->wmin, r->tmax};
    for (int c = 0; c < 5; ++c) {
        StringGrid7->setCell(c, 0, row0[c]);
        StringGrid7->setCell(c, 1, row1[c]);
        for (int row = 0; row < 2; ++row)
            if (QTableWidgetItem* it = StringGrid7->item(row, c)) {
                it->setForeground(kNavy);
                it->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            }
    }
    fitNominalGrid();
    writeState();
}

void TFrm_Detail_AC::placeSoundChoice()
{
    // The header row of the sound panel: the heading, then the two point choices one after the
    // other as long as their captions in the language (at their design places, 139 and 265, when
    // these hold them), up to the check button's place. Where the check button shows and the
    // row cannot hold the choices before it (the French captions), the button goes under the
    // last grid at the panel's right end, and the choices run on up to the help button.
    QLabel* heading = L(QStringLiteral("Label43"));
    const int after = heading->x() + heading->fontMetrics().horizontalAdvance(heading->text()) + 8;
    const int need1 = RadioButton1->sizeHint().width(), need2 = RadioButton2->sizeHint().width();
    const auto place = [&](int limit, int& x1, int& x2) {
        // 262 is the second choice's place, 265, less a gap of 3. A first choice 120 wide fits at
        // 139, ending at 259. One 150 wide would end at 289, so it starts at 112 and the second
        // stays at 265. If the heading pushes that start to 130, the second moves to 283.
        x1 = 139 + need1 <= 262 ? 139 : std::max(after, 262 - need1);
        x2 = std::max(265, x1 + need1 + 3);
        // Squeezes in two steps: the second choice moves left until it is 3 pixels from the first,
        // then the first moves too, but not into the heading. Neither is narrowed, so a row that
        // is too long still passes limit and place returns false.
        if (x2 + need2 > limit) { // the second choice moves left, the first with it where needed
            x2 = std::max(x1 + need1 + 3, limit - need2);
            if (x2 + need2 > limit) {
                x1 = std::max(after, limit - need2 - 3 - need1);
                x2 = std::max(x1 + need1 + 3, limit - need2);
            }
        }
        return x2 + need2 <= limit;
    };
    int x1 = 0, x2 = 0;
    int limit = kCheckButtonX - 2;
    const bool fits = place(limit, x1, x2);
    const bool underGrids = !fits && !BitBtn6->isHidden();
    ui::StringGrid* last = grids.back();
    if (underGrids) {
        limit = BitBtn7->x() - 2;
        place(limit, x1, x2);
        // QRect::right() and bottom() name the last pixel inside, hence the + 1: a BitBtn7 at x
        // 300 and 75 wide has right() 374, and both buttons then end at 375. The + 5 leaves 4 free
        // pixels below the grid.
        BitBtn6->move(BitBtn7->geometry().right() + 1 - BitBtn6->width(), last->geometry().bottom() + 5);
        Panelson->resize(Panelson->width(), BitBtn6->geometry().bottom() + 3);
    } else {
        // Puts the button and the panel height back, undoing a move under the grids made for
        // longer captions at an earlier activation.
        BitBtn6->move(kCheckButtonX, kCheckButtonY);
        Panelson->resize(Panelson->width(), kSoundPanelHeight);
    }
    // Each choice gets its design width, 124 or 80, or the room left if that is less, but never
    // less than its caption needs. With x1 at 139 and x2 at 265 a short first caption gets 123.
    RadioButton1->setGeometry(x1, RadioButton1->y(), std::max(need1, std::min(124, x2 - 3 - x1)), RadioButton1->height());
    RadioButton2->setGeometry(x2, RadioButton2->y(), std::max(need2, std::min(80, limit - x2)), RadioButton2->height());
    heading->resize(std::max(0, x1 - heading->x() - 2), heading->height());
}

void TFrm_Detail_AC::fitNominalGrid()
{
    // The columns keep their 66 pixels unless a header of the language needs more; the grids
    // and their panel widen with them.
    const int width = ui::fitColumns({StringGrid6, StringGrid7}, 66) + 2 * StringGrid6->frameWidth();
    // Five columns of 66 make 330, so 335 is the floor, and the panel keeps its design width of
    // 339 (335 + 4) until a header needs more. Fitting both grids in one call keeps the limits
    // under their headers.
    for (ui::StringGrid* g : {StringGrid6, StringGrid7})
        g->resize(std::max(width, 335), g->height());
    StringGrid6->parentWidget()->resize(StringGrid6->width() + 4, StringGrid6->parentWidget()->height());
}

void TFrm_Detail_AC::Courbes()
{
    TDM1& dm = tdm1();
    m_chart = QImage(Image1->size(), QImage::Format_RGB32);
    m_chart.fill(QColor(240, 240, 240));
    m_info = AcGraphInfo{};
    if (const fanunit::ZOR_fans* found = record()) {
        const fanunit::ZOR_fans r = *found; // the chart works on a copy
        AcGraphData d;
        pointAtAcCurves(d, r);
        d.m3h_A = r.m3h_A;
        d.pa_A = r.pa_A;
        d.m3h_C = r.m3h_C;
        d.pa_C = r.pa_C;
        d.padispo = r.padispo;
        d.test = r.test;
        d.id = r.id;
        d.nom = r.nom;
        d.sect_h = r.sect_h;
        d.sect_l = r.sect_l;
        d.amp_C = r.amp_C;
        d.watt_C = r.watt_C;
        d.rpmC = r.rpmC;
        d.pamin = r.pamin;
        d.pamax = r.pamax;
        d.tmin = r.tmin;
        d.tmax = r.tmax;
        d.warning = dm.Text(QStringLiteral("txt0243"));
        d.duty = !selection().SansPointDemande;
        d.coeff = CoeffDebit;
        d.ls = dm.S.DebitLS;
        d.accesC = Rmtkpv(dm).AccesBMG == QLatin1String("C");
        // The painter ends with this block, so it has let go of m_chart before the image is turned
        // into a pixmap below.
        QPainter p(&m_chart);
        m_info = DrawAcFanGraph(p, m_chart.size(), d);
        // The drawing kept with its own copy of the record.
        ui::keepDrawing(Image1, [d, own = std::make_shared<const fanunit::ZOR_fans>(r)](QPainter& again, const QSize& size) mutable {
            // d was captured while it pointed at the curves of r, which is gone once the block
            // ends. Each redraw therefore aims it at the function's own copy first, and changing d
            // is why the lambda is mutable.
            pointAtAcCurves(d, *own);
            DrawAcFanGraph(again, size, d);
        });
    } else {
        ui::keepDrawing(Image1, {});
    }
    SpeedButton1->setVisible(m_info.tmButton);
    Image1->setPixmap(QPixmap::fromImage(m_chart));
    if (selection().SansPointDemande)
        return;
    const auto [R, z] = testRoom();
    CalculSonVentilo(R, z);
}

void TFrm_Detail_AC::RadioButton1Click()
{
    for (QRadioButton* b : {RadioButton1, RadioButton2}) {
        QPalette pal = b->palette();
        pal.setColor(QPalette::WindowText, b->isChecked() ? QColor(Qt::red) : QColor(Qt::black));
        b->setPalette(pal);
    }
    const auto [R, z] = testRoom();
    CalculSonVentilo(R, z);
    writeState();
}

void TFrm_Detail_AC::CalculSonVentilo(float /*R: only z enters the levels*/, float z)
{
    m_soundAtC = RadioButton1->isChecked();
    const fanunit::ZOR_fans* r = record();
    SoundResult s = r ? FanSound(AcSoundPoint(*r, m_soundAtC), fanunit::ReadADRow(tdm1(), r->ad), z)
                      : SoundResult{};
    // Without a fan the grids are still built, from the empty result, so that showSound has
    // something to lay out; its second argument says that no fan stands behind them.
    if (!r)
        s.grids = SoundGrids(s.power, s.spectra, true);
    showSound(s, r != nullptr);
}

void OpenAcDetail(TDM1& dm, QWidget* owner, const QString& codeid, const QString& Tnumb)
{
    TFrm_Detail_AC f(dm, owner);
    // Both must be set before exec, because record() compares them with the list once the form is
    // activated. The form is a local object, so it ends when this function returns.
    f.codeid = codeid;
    f.Tnumb = Tnumb;
    ui::centreOnOwner(&f, owner);
    f.exec();
}

} // namespace kv::rmtkpv
