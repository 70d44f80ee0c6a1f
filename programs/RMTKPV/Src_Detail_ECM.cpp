/*
 * Fills and runs the modal detail form of one EC fan. OpenEcDetail sets codeid and Tnumb, by which
 * record() finds the fan in the selection's EC list. FormActivate prepares captions and nominal
 * headers, sets the airflow unit and CoeffDebit, then has Courbes draw the chart and, where a duty
 * point exists, compute the sound through CalculSonVentilo. The fan's values are written after
 * that, several of them taken from point A or point B by the sign of padispo. The chart is also
 * kept as a redraw function with its own copy of the record.
 */
#include "Src_Detail_ECM.h"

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

void colourLabel(QLabel* l, const QColor& c, bool bold);

namespace {

const QColor kNavy(0, 0, 128);
const QColor kGrey(102, 102, 102);

// Unreadable text counts as 0, so a padispo that is not a number makes FormActivate show the
// values of point A.
double num(const QString& t)
{
    double v = 0;
    return tryStrToFloat(t, v) ? v : 0.0;
}
// Tab "Sélection": caption, value, unit labels, the design unit and the y of each row.
struct Row {
    const char *cap, *val, *unit, *unitText;
    int y;
};
// The label names do not mean the same as in the AC form: Label20 is a caption here and the fan's
// id there, Label33 holds padispo here and the airflow of A there. Code copied between the two
// forms needs its names checked one by one.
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
// Goes with kData by index: the third entry, 65, is the y of Label52 and Label58. A further row
// needs an entry in both arrays and a higher loop bound in the constructor.
const int kDataY[5] = {10, 37, 65, 92, 120};

} // namespace

TFrm_Detail_ECM::TFrm_Detail_ECM(TDM1& dm, QWidget* parent) : DetailForm(dm, QStringLiteral("Frm_Detail_ECM"), parent)
{
    colourLabel(add(Panelid, "Label19", QString(), 195, 10, 280), kNavy, true);
    colourLabel(add(Panelid, "Label44", QString(), 195, 34, 280), kNavy, true);
    for (const Row& r : kRows) {
        colourLabel(add(TabSheet2, r.cap, QString(), 20, r.y, 250), kGrey, true);
        QLabel* v = add(TabSheet2, r.val, QString(), 275, r.y, 90);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        colourLabel(v, kNavy, true);
        add(TabSheet2, r.unit, QString::fromUtf8(r.unitText), 370, r.y, 60);
    }
    for (int i = 0; i < 5; ++i) {
        colourLabel(add(TabSheet1, kData[i].first, QString(), 20, kDataY[i], 170), kGrey, true);
        colourLabel(add(TabSheet1, kData[i].second, QString(), 195, kDataY[i], 260), kNavy, true);
    }
    colourLabel(add(TabSheet1, "Label64", QStringLiteral("NOMINAL INSTALLATION DATA"), 20, 226, 300), Qt::red, true);
    StringGrid6 = new ui::StringGrid(QStringLiteral("StringGrid6"), 4, 4, TabSheet1);
    // 73 pixels hold three whole rows of 22 (66). FormActivate fills rows 0 to 2, two of headers
    // and one of values, and leaves the fourth empty.
    StringGrid6->setGeometry(20, 242, 272, 73);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            StringGrid6->setCell(c, r, QString());
    for (int r = 0; r < 4; ++r)
        StringGrid6->setRowHeight(r, 22);
}

const fanunit::TECM_fans* TFrm_Detail_ECM::record()
{
    for (const fanunit::TECM_fans& r : selection().ECM_fans)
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
    // 1 .. 4: nominal grid columns, the pages by the duty, settings and captions.
    for (int c = 0; c < 4; ++c)
        StringGrid6->setColumnWidth(c, 66);
    activateCommon();
    setWindowTitle(dm.profile().title + QStringLiteral(" - ZEK"));
    caption(L(QStringLiteral("Label32")), QStringLiteral("txt0402"), QStringLiteral(" (B-A)"));
    const std::pair<const char*, const char*> keys[] = {{"Label62", "txt0331"}, {"Label50", "txt0424"}, {"Label52", "txt0426"},
                                                        {"Label53", "txt0427"}, {"Label54", "txt0428"}};
    for (const auto& [l, k] : keys)
        caption(L(QString::fromLatin1(l)), QString::fromLatin1(k));
    // 5: nominal grid header.
    const char* head[3] = {"txt0048", "txt0431", "txt0432"};
    const char* units[3] = {"(A)", "(W)", "(°C)"};
    StringGrid6->setCell(0, 0, QString());
    StringGrid6->setCell(0, 1, QString());
    // Shifted by one column, because column 0 is kept for the row's name, "Max".
    for (int c = 0; c < 3; ++c) {
        StringGrid6->setCell(c + 1, 0, dm.Text(QString::fromLatin1(head[c])));
        StringGrid6->setCell(c + 1, 1, QString::fromUtf8(units[c]));
    }
    // 6: units, chart and sound.
    RefreshUniteDebit();
    // Needs the CoeffDebit set just before. It also runs ahead of the test for a missing record,
    // so that a form without a fan gets a blank chart in place of an earlier one.
    Courbes();
    // 7, 8: the candidate's texts.
    const fanunit::TECM_fans* r = record();
    if (!r) {
        fitNominalGrid();
        writeState();
        return;
    }
    auto set = [this](const char* name, const QString& text) { L(QString::fromLatin1(name))->setText(text); };
    set("Label19", r->nom);
    set("Label44", r->id);
    set("Label30", r->padyn);
    set("Label33", r->padispo);
    // padispo is the pressure of B less that of A, as the caption of Label32 says. At 12 the fan
    // gives more than the duty asks and the form shows point A; at -5 it falls short and the form
    // shows point B. Exactly 0 goes to A. The suffix and the values below follow the same flag, so
    // that captions and figures name one point.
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
    // The "Max" row shows the fan's largest current, power and motor temperature (the catalogue's
    // mean values would understate what the installation must carry).
    StringGrid6->setCell(0, 2, QStringLiteral("Max"));
    StringGrid6->setCell(1, 2, r->amax);
    StringGrid6->setCell(2, 2, r->wmax);
    StringGrid6->setCell(3, 2, r->tmax);
    // Styles what the calls above have filled: headers and row name bold and grey, the three
    // maxima plain and navy. A cell without an item is passed over, since item() returns null for
    // it.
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
    fitNominalGrid();
    writeState();
}

void TFrm_Detail_ECM::fitNominalGrid()
{
    // The columns keep their 66 pixels unless a header of the language needs more; the grid
    // widens with them.
    const int width = ui::fitColumns({StringGrid6}, 66) + 2 * StringGrid6->frameWidth();
    // Four columns of 66 make 264, so the floor of 272 holds until a header needs more room.
    StringGrid6->resize(std::max(width, 272), StringGrid6->height());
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
        // d keeps addresses and not the curves themselves, so the record they lie in must outlive
        // every use of d. The local r does so for the drawing below, but not for later redraws.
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
        d.duty = !selection().SansPointDemande;
        d.coeff = CoeffDebit;
        d.ls = dm.S.DebitLS;
        d.accesC = Rmtkpv(dm).AccesBMG == QLatin1String("C");
        QPainter p(&m_chart);
        m_info = DrawFanGraph(p, m_chart.size(), d);
        // The drawing kept with its own copy of the record.
        ui::keepDrawing(Image1, [d, own = std::make_shared<const fanunit::TECM_fans>(r)](QPainter& again, const QSize& size) mutable {
            // Moves both pointers from the local r, gone by the time of a redraw, to the copy that
            // the function owns. The redraw thus depends neither on this call nor on the
            // selection's list.
            d.fan = &own->splineM3HPAOut;
            d.system = &own->courbesystOut;
            DrawFanGraph(again, size, d);
        });
    } else {
        ui::keepDrawing(Image1, {});
    }
    Image1->setPixmap(QPixmap::fromImage(m_chart));
    // With no duty point the sound step is skipped; the chart is already on screen by then.
    if (selection().SansPointDemande)
        return;
    const auto [R, z] = testRoom();
    CalculSonVentilo(R, z);
}

// There is no choice of point as in the AC form: EcSoundPoint works it out from the record. With
// no fan found, grids are built from an empty result so that showSound still gets a full set.
void TFrm_Detail_ECM::CalculSonVentilo(float /*R: only z enters the levels*/, float z)
{
    const fanunit::TECM_fans* r = record();
    SoundResult s = r ? FanSound(EcSoundPoint(*r), fanunit::ReadADRow(tdm1(), r->ad), z) : SoundResult{};
    if (!r)
        s.grids = SoundGrids(s.power, s.spectra, true);
    showSound(s, r != nullptr);
}

void OpenEcDetail(TDM1& dm, QWidget* owner, const QString& codeid, const QString& Tnumb)
{
    TFrm_Detail_ECM f(dm, owner);
    // Set before exec, since record() looks for these two values when the form is activated.
    f.codeid = codeid;
    f.Tnumb = Tnumb;
    ui::centreOnOwner(&f, owner);
    f.exec();
}

} // namespace kv::rmtkpv
