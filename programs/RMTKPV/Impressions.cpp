/*
 * Draws the printed pages of the fan shown in the detail form (technical sheet, sound page and
 * drawing) and writes that fan to an offer CSV. PrintDocument makes one PdfKit and one PrintJob
 * for the document; the page functions draw through the job, which converts a 300 by 200 page grid
 * to device units and can log what it draws. A sheet sets the airflow factor and page scale first,
 * because later conversions read them from the job, then prints its tables and passes a device
 * rectangle to a curve function. There a ChartFrame holds the value-to-device mapping shared by
 * the curves, limits and marks. Failures inside a page are thrown and end up in PrintDocument,
 * which aborts the document and returns the message.
 */
#include "Impressions.h"

#include "RmtkpvCharts.h"
#include "RmtkpvData.h"
#include "Src_Liste_Plan.h"

#include <CurveReadOff.h>
#include <FanUnitEvaluation.h>
#include <FanUnitProgram.h>
#include <KvNumber.h>
#include <KvSys.h>
#include <OffreCsv.h>
#include <SplineU.h>
#include <Src_DM1.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace kv::rmtkpv {

namespace {

// Sections of the settings read by the header band: the offer's client data and the user's own
// name and address.
const QString kLastOffre = QStringLiteral("Commun\\LastOffre");
const QString kUser = QStringLiteral("Commun\\User");
const QColor kGreyScale(128, 128, 128);

// Two ways to whole device units: tr0 drops the fraction (12.9 gives 12), nr rounds with ties to
// the even number (22.5 gives 22, 13.5 gives 14). Swapping one for the other moves lines by a unit
// against those placed with the other.
int tr0(double v) { return static_cast<int>(std::trunc(v)); }
int nr(double v) { return static_cast<int>(roundHalfEven(v)); }

// A number text of a page; one that does not convert ends the page.
double num(const QString& t) { return strToFloat(t); }

// The outlet area of a fan; outlet sides the catalogue leaves empty give none, so the
// dynamic-pressure scale has no marks, as the detail form draws it.
template <class Fan>
double outletArea(const Fan& fan)
{
    // Only a blank side becomes 0; a side that holds text which is not a number still goes through
    // num and ends the page.
    const auto side = [](const QString& t) { return t.trimmed().isEmpty() ? 0.0 : num(t); };
    return OutletArea(side(fan.sect_h), side(fan.sect_l), fan.nom, 1);
}

// Catalogue airflows are texts in m³/h. With m³/h on display the text is returned untouched, so no
// digits are lost; for l/s it is divided by the job's factor and rounded to a whole number.
QString airflowText(const PrintJob& job, const QString& m3h)
{
    if (!job.dm.S.DebitLS)
        return m3h;
    // With the factor 3.6, "1800" prints as 500 and "1000" (277.8) as 278. SetAirflowFactor must
    // have run before, since the divisor comes from the job.
    return QString::number(roundHalfEven(num(m3h) / double(job.FacteurDebit)));
}

QString unitText(const PrintJob& job) { return job.dm.S.DebitLS ? QStringLiteral("l/s") : QStringLiteral("m³/h"); }

} // namespace

// --- the job's drawing ---------------------------------------------------------------

PrintJob::PrintJob(TDM1& d, PdfKit& k) : dm(d), kit(k), sel(fanunit::SelectionOf(d)) {}

// Grid to device units, truncated. On a page 3000 units wide EchelleX is 10, so grid column 62
// lies at 620. The same grid value gives the same device value each time, which is what makes
// frames, column lines and texts meet.
int PrintJob::gx(double x) const { return tr0(float(x) * EchelleX); }
int PrintJob::gy(double y) const { return tr0(float(y) * EchelleY); }

// Replaces the whole font, not just the size: weight, colour and name are set on each call, so
// nothing of these carries over from the font before.
void PrintJob::font(double size, bool bold, const QColor& colour, const QString& name)
{
    PdfFont f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    f.color = colour;
    kit.setFont(f);
}

void PrintJob::pen(const QColor& c, double width, Qt::PenStyle style) { kit.setPen(c, width, style); }
void PrintJob::brush(const QColor& c) { kit.setBrush(c, true); }

namespace {
// Builds the log entry for one drawing step from its coordinates and the kit's present font and
// pen. It has to be called before either changes, or the entry would describe a later state; the
// brush is not recorded.
PageOp op(const PdfKit& kit, PageOp::Kind kind, int x1, int y1, int x2, int y2, const QString& text = {},
          HAlign h = HAlign::Left)
{
    PageOp o;
    o.kind = kind;
    o.x1 = x1;
    o.y1 = y1;
    o.x2 = x2;
    o.y2 = y2;
    o.text = text;
    o.h = h;
    o.font = kit.font();
    o.pen = kit.penColor();
    o.penWidth = kit.penWidth();
    o.penStyle = kit.penStyle();
    return o;
}
} // namespace

// The primitives work alike: they draw on the kit with device coordinates and then, if the caller
// attached a log, append the same step to it. Without a log they just draw.
void PrintJob::rect(int x1, int y1, int x2, int y2)
{
    kit.rectangle(x1, y1, x2, y2);
    if (log)
        log->push_back(op(kit, PageOp::Rect, x1, y1, x2, y2));
}

void PrintJob::line(int x1, int y1, int x2, int y2)
{
    kit.line(x1, y1, x2, y2);
    if (log)
        log->push_back(op(kit, PageOp::Line, x1, y1, x2, y2));
}

void PrintJob::text(int x, int y, const QString& s)
{
    kit.textOut(x, y, s);
    if (log)
        log->push_back(op(kit, PageOp::Text, x, y, x, y, s));
}

// Writes a text on a white ground so that it stays readable over curves and grid lines. x is the
// text's left edge, or its right edge when `right` is set. The ground goes straight to the kit, so
// a log receives the text alone, and the kit's brush is left white.
void PrintJob::groundedText(int x, int y, const QString& s, bool right)
{
    // The ground reaches 15 % of the text height beyond the text on each side. A right-placed text
    // 40 wide and 20 high at x = 500 starts at 460, and its ground runs from 457 to 503.
    const double w = kit.textWidth(s), h = kit.textHeight(), pad = 0.15 * h;
    const double left = right ? x - w : x;
    kit.setBrush(kitcolor::white, true);
    // The ground must come before the text, which it would otherwise cover.
    kit.fillRect(left - pad, y - pad, left + w + pad, y + h + pad);
    if (right)
        textBox(x - 1000, y, x, y + 1, s, HAlign::Right);
    else
        text(x, y, s);
}

// The text hangs from y1, as the vertical alignment is fixed to the top; callers therefore give a
// y2 just below y1 and use the box for its left and right edges.
void PrintJob::textBox(int x1, int y1, int x2, int y2, const QString& s, HAlign h)
{
    kit.textRect(x1, y1, x2, y2, s, h, VAlign::Top);
    if (log)
        log->push_back(op(kit, PageOp::TextBox, x1, y1, x2, y2, s, h));
}

void PrintJob::ellipse(int x1, int y1, int x2, int y2)
{
    kit.ellipse(x1, y1, x2, y2);
    if (log)
        log->push_back(op(kit, PageOp::Ellipse, x1, y1, x2, y2));
}

// A picture that cannot be drawn does not stop the page: its path is added to missingFiles, which
// PrintDocument hands to its caller, and no log entry is made.
void PrintJob::picture(const QString& file, int x1, int y1, int x2, int y2, bool whiteTransparent)
{
    if (!kit.drawPicture(file, x1, y1, x2, y2, whiteTransparent)) {
        missingFiles << QDir::toNativeSeparators(file);
        return;
    }
    if (log)
        log->push_back(op(kit, PageOp::Picture, x1, y1, x2, y2, file));
}

// A table or chart frame in grid units. It fills its inside with white, so it has to be drawn
// before its contents, and it leaves a thin black pen for the dividing lines that follow.
void PrintJob::frame(double x1, double y1, double x2, double y2)
{
    pen(kitcolor::black, 2);
    brush(kitcolor::white);
    rect(gx(x1), gy(y1), gx(x2), gy(y2));
    pen(kitcolor::black, 1);
}

void PrintJob::gline(double x1, double y1, double x2, double y2) { line(gx(x1), gy(y1), gx(x2), gy(y2)); }
void PrintJob::gtext(double x, double y, const QString& s) { text(gx(x), gy(y), s); }
void PrintJob::gbox(double x1, double y, double x2, const QString& s, HAlign h)
{
    textBox(gx(x1), gy(y), gx(x2), gy(y + 1), s, h);
}

// Prints a text at (x, y) in a font reduced by half points until it ends at `right`. The reduction
// stops at size 5, so a very long text may still pass the edge. Starting from size 8 that is at
// most six steps.
void PrintJob::gfit(double x, double y, double right, const QString& s)
{
    const PdfFont before = kit.font();
    PdfFont f = before;
    while (f.size > 5 && gx(x) + kit.textWidth(s, f) > gx(right)) f.size -= 0.5;
    kit.setFont(f);
    gtext(x, y, s);
    // The caller's font comes back, so one long label does not shrink the texts after it.
    kit.setFont(before);
}

// The counterpart of gfit for free texts from the settings: the font size stays and clipText fits
// the text to the width left before `right`, measured in the current font.
void PrintJob::gclip(double x, double y, double right, const QString& s)
{
    gtext(x, y, PdfKit::clipText(s, gx(right) - gx(x), kit.font()));
}

// As gfit, but for a text aligned in a table cell, keeping one grid unit free on both sides. A
// cell 28 units wide thus offers 26 to the text.
void PrintJob::gfitbox(double x1, double y, double x2, const QString& s, HAlign h)
{
    const PdfFont before = kit.font();
    PdfFont f = before;
    // A little less than the box, so that the text stays clear of the column lines.
    while (f.size > 5 && kit.textWidth(s, f) > gx(x2) - gx(x1) - 2 * (gx(1) - gx(0))) f.size -= 0.5;
    kit.setFont(f);
    gbox(x1, y, x2, s, h);
    kit.setFont(before);
}

// Section heading in bold capitals. It ends by setting the plain size 8 font, on which the table
// texts after a heading rely.
void PrintJob::title(double x, double y, const QString& key)
{
    font(10, true);
    gtext(x, y, upper(key));
    font(8);
}

// A key without a text gives an empty string, so a missing translation leaves a blank label
// instead of ending the page.
QString PrintJob::tr(const QString& key) { return dm.findText(key).value_or(QString()); }
QString PrintJob::upper(const QString& key) { return tr(key).toUpper(); }
QString PrintJob::setting(const QString& section, const QString& name, const QString& def)
{
    return dm.settings().readString(section, name, def);
}

// --- page grid and header band ----------------------------------------------------------

void SetPageScale(PrintJob& job)
{
    // Device units per grid unit: the page is 300 units wide and 200 high whatever the resolution.
    // This must run before the first call that takes grid coordinates, and again for a page of
    // another size.
    job.EchelleX = float(job.kit.currentPageWidth() / 300.0);
    job.EchelleY = float(job.kit.currentPageHeight() / 200.0);
}

// One l/s is 3.6 m³/h. Stored airflows stay in m³/h; the factor is applied where a value is shown
// or an axis is scaled.
void SetAirflowFactor(PrintJob& job) { job.FacteurDebit = job.dm.S.DebitLS ? 3.6f : 1.0f; }

// Three rows of six units between y 6 and 24, with logo and address at the left. Labels shrink to
// fit their column, while values from the settings keep their size and are cut. It needs the page
// scale and leaves the font at size 8.
void PrintHeaderBand(PrintJob& job)
{
    job.frame(6, 6, 294, 24);
    job.gline(62, 12, 294, 12);
    job.gline(62, 18, 294, 18);
    job.font(8);
    job.gline(62, 6, 62, 24);
    // The labels of the column 62-96 in a smaller size where they are wider than it ("FOR THE
    // ATTENTION OF" ran into the contact's name).
    auto label = [&job](double x, double y, double right, const QString& s) { job.gfit(x, y, right, s); };
    label(64, 7, 95, job.upper(QStringLiteral("txt0067")));
    label(64, 13, 95, job.upper(QStringLiteral("txt0068")));
    label(64, 19, 95, job.upper(QStringLiteral("txt0081")));
    job.gline(96, 6, 96, 24);
    // The right limit 177 is one unit short of the column line at 178, so a cut text does not
    // touch it; 293 does the same for the frame at 294.
    job.gclip(98, 7, 177, job.setting(kLastOffre, QStringLiteral("societe")));
    const QString nom = job.setting(kLastOffre, QStringLiteral("NomContact"));
    QString contact = nom;
    // Without the CRM link, which is also the default, the contact is NomContact alone. With it,
    // PrenomContact goes in front, or Sexecontact when PrenomContact is empty.
    if (job.dm.settings().readInteger(QStringLiteral("CrmSQL"), QStringLiteral("LinkedWithCRMKVG"), 0) != 0) {
        const QString prenom = job.setting(kLastOffre, QStringLiteral("PrenomContact"));
        contact = (prenom.isEmpty() ? job.setting(kLastOffre, QStringLiteral("Sexecontact")) : prenom) + u' ' + nom;
    }
    job.gclip(98, 13, 177, contact);
    job.gclip(98, 19, 177, job.setting(kUser, QStringLiteral("username")));
    job.gline(178, 6, 178, 24);
    label(180, 7, 209, job.upper(QStringLiteral("txt0069")));
    label(180, 13, 209, job.upper(QStringLiteral("txt0070")));
    label(180, 19, 209, job.upper(QStringLiteral("txt0080")));
    job.gline(210, 6, 210, 24);
    job.gclip(212, 7, 293, job.setting(kLastOffre, QStringLiteral("concerne")));
    job.gclip(212, 13, 293, job.setting(kLastOffre, QStringLiteral("references")));
    // The date of printing, taken from Clock, not a date stored with the offer.
    job.gtext(212, 19, Clock::now().date().toString(QStringLiteral("dd/MM/yyyy")));
    // A logo path from the settings wins; an empty one falls back to the picture in the program's
    // Drawings folder.
    QString logo = job.dm.settings().readString(QStringLiteral("Commun\\Path"), QStringLiteral("logopathPrint"), QString());
    if (logo.isEmpty())
        logo = job.dm.programFolder() + QStringLiteral("Drawings/logoPrint.bmp");
    job.picture(logo, job.gx(7), job.gy(6.15), job.gx(52), job.gy(16.15), true);
    job.font(7);
    job.gclip(7, 16.15, 61, job.setting(kUser, QStringLiteral("Adresse2")));
    job.gclip(7, 18.65, 61, job.setting(kUser, QStringLiteral("Adresse3")));
    job.gclip(7, 21.15, 61, job.setting(kUser, QStringLiteral("Adresse4")));
    job.font(8);
}

namespace {

void footNotes(PrintJob& job)
{
    // Just under the frames that end at y 192 (on their line the notes ran into the frames'
    // bottom), the second note still inside the printable area.
    job.font(6);
    job.gtext(6, 192.6, job.tr(QStringLiteral("txt0437")) + u' ' + job.tr(QStringLiteral("txt0438")));
    job.gtext(6, 194.6, job.tr(QStringLiteral("txt0439")) + u' ' + job.tr(QStringLiteral("txt0440")));
    job.font(8);
}

// Finds the candidate that the detail form displays. Test number and code must both match; the
// first match wins. The result points into the given list, so it holds only while that list is
// unchanged, and it is null when nothing matches.
template <class Fan>
const Fan* shown(const std::vector<Fan>& fans, const fanunit::DetailTexts& d)
{
    for (const Fan& f : fans)
        if (f.test == d.Tnumb && f.id == d.codeid)
            return &f;
    return nullptr;
}

// The chart frame's common part: frames, units, grid and labels, test number and title.
struct ChartFrame {
    // L and T are the chart's top left corner, W and H its size, all in device units. m is the
    // margin between the outer frame and the plot; k is a small step, 1/150 of the width, from
    // which ticks, arrowheads, circles and label offsets are sized.
    int L, T, W, H, m, k;
    GraphMap g;
    Axis x, y;
    // Airflows go in as stored, in m³/h: the map already holds the airflow factor, so converting
    // before the call would apply it twice. Results are page coordinates, as the chart's corner is
    // added here.
    int X(double q) const { return L + g.X(q); }
    int Y(double p) const { return T + g.Y(p); }
};

ChartFrame chartFrame(PrintJob& job, const PlotArray& P, const QString& test, int L, int T, int R, int B)
{
    // The margin is 15 grid units, 150 device units at a scale of 10. The step k is an integer
    // division: a chart 1400 wide gives 9, one under 150 wide would give 0 and marks without size.
    ChartFrame f{L, T, R - L, B - T, tr0(15 * job.EchelleX), (R - L) / 150, {}, {}, {}};
    // The axes follow the curve itself: its bound, taken with the airflow factor, determines the
    // range and the number of divisions of each axis.
    const CurveBound b = RunningBound(P, fanunit::NbrePoints, job.FacteurDebit);
    f.x = AxisOf(8, b.x);
    f.y = AxisOf(15, b.y);
    f.g = GraphMap{f.W, f.H, f.m, f.x.range(), f.y.range(), job.FacteurDebit};
    const int m = f.m, k = f.k, W = f.W, H = f.H;
    job.pen(kitcolor::black, 2);
    job.brush(kitcolor::white);
    // The filled frames come first, then the grid and its labels; what the caller draws afterwards
    // lies on top of them.
    job.rect(L, T, R, B);
    job.rect(L + m, T + m, R - m, B - m);
    job.font(8);
    job.text(L + m - tr0(job.textWidth(QStringLiteral("Pa "))), T + m - 10, QStringLiteral("Pa"));
    job.text(R - m, B - m + k, unitText(job));
    job.pen(kitcolor::silver, 1, Qt::DotLine);
    const double dx = double(f.g.plotW()) / f.x.n;
    // Only the inner grid lines are drawn, as the plot's frame forms the first and last. With 8
    // divisions and a range of 4000 the third line is labelled 1500.
    for (int i = 1; i < f.x.n; ++i) {
        const int x = L + m + nr(i * dx);
        job.line(x, T + m, x, T + H - m);
        const QString s = floatToStrFixed(i * f.x.range() / f.x.n, 5, 0);
        job.text(L + nr(m + i * dx - job.textWidth(s) / 2), B - m + k, s);
    }
    const double dy = double(f.g.plotH()) / f.y.n;
    // Device y grows downwards, so the labels count down: with 15 divisions and a range of 1500
    // the first line below the top reads 1400.
    for (int j = 1; j < f.y.n; ++j) {
        const int y = T + m + nr(j * dy);
        job.line(L + m, y, L + W - m, y);
        const QString s = floatToStrFixed(f.y.range() / f.y.n * (f.y.n - j), 4, 0);
        job.text(L + m - tr0(job.textWidth(s + u' ')), y - tr0(job.textHeight()) / 2, s);
    }
    job.textBox(L, T + k, R - k, T + k + 1, test, HAlign::Right);
    job.text(L + k, T + k, job.tr(QStringLiteral("txt0412")) + QStringLiteral(" AMCA/ASHRAE 210.85 fig.12"));
    return f;
}

void polyline(PrintJob& job, const ChartFrame& f, const PlotArray& c)
{
    // Joins neighbouring points with the pen the caller has set, giving one segment less than
    // there are points. The array must hold NbrePoints valid points.
    for (int i = 1; i < fanunit::NbrePoints; ++i)
        job.line(f.X(c[size_t(i - 1)].x), f.Y(c[size_t(i - 1)].y), f.X(c[size_t(i)].x), f.Y(c[size_t(i)].y));
}

// The dynamic-pressure scale under the airflow axis; its red tick at `tick` when `mark`.
void dynamicScale(PrintJob& job, const ChartFrame& f, double area, bool mark, double tick)
{
    const DynamicScale d = DynamicPressureScale(f.x.range(), job.FacteurDebit, area);
    // The scale lies in the bottom margin, half a margin below the plot.
    const int Ys = f.T + f.H - f.m / 2, k = f.k;
    job.pen(kGreyScale, 2);
    job.brush(kitcolor::white);
    job.font(8, false, kGreyScale);
    job.line(f.L + f.m, Ys, f.L + f.W - f.m, Ys);
    // An outlet area of 0 gives no airflows to mark; the line and its "Pa dyn" caption are still
    // drawn.
    for (size_t i = 0; i < d.airflows.size(); ++i) {
        const int x = f.X(d.airflows[i]);
        job.line(x, Ys, x, Ys + 2 * k);
        // A box reaching 500 units to each side, centred on the mark, so that the label's width
        // need not be measured.
        job.textBox(x - 500, Ys + 2 * k, x + 500, Ys + 2 * k + 1, d.labels[int(i)], HAlign::Center);
    }
    const QString pd = QStringLiteral(" Pa dyn");
    job.text(f.L + f.m - tr0(job.textWidth(pd)), Ys + k, pd);
    if (mark) {
        job.pen(kitcolor::red, 2);
        job.line(f.X(tick), Ys - k, f.X(tick), Ys);
    }
    job.font(8);
}

// The plot inside the chart frame's margin (its frame's line included).
QRect plotOf(const ChartFrame& f) { return QRect(QPoint(f.L + f.m, f.T + f.m), QPoint(f.L + f.W - f.m, f.T + f.H - f.m)); }

// Lines of the duty kept inside the plot (at 0 Pa the arrowhead's lower line and the system
// curve's end ran below and beyond it).
void clipToPlot(PrintJob& job, const ChartFrame& f)
{
    // The rectangle was built from two corner points, so right() and bottom() return the frame's
    // own coordinates. The clip stays on until the caller clears it.
    const QRect p = plotOf(f);
    job.kit.setClipRect(p.left(), p.top(), p.right(), p.bottom());
}

// The two point marks and their labels: (A) and `other`, placed by the sign of padispo; a
// label stays inside the plot, clear of its frame's line (a point at 0 Pa lies on the bottom
// line: the label above it went across the line).
void pointMarks(PrintJob& job, const QRect& plot, QPoint A, QPoint O, double padispo, int k, const QString& other)
{
    // The circles are filled with white, which makes them visible on top of the curves; they must
    // therefore be drawn after them.
    job.pen(kitcolor::black, 1);
    job.brush(kitcolor::white);
    job.ellipse(A.x() - k, A.y() - k, A.x() + k, A.y() + k);
    job.ellipse(O.x() - k, O.y() - k, O.x() + k, O.y() + k);
    job.font(6);
    // The ground's margin round the text, the frame's line (pen 2) and a unit.
    const int pad = int(std::ceil(0.15 * job.textHeight())) + 2;
    // Keeps a label's top edge between the plot's upper and lower limits. With a text 30 high the
    // pad is 5 + 2 = 7, so in a plot ending at 1400 the label starts at 1363 at the lowest. The
    // plot must be taller than the text and both pads, as std::clamp needs its limits in order.
    auto inside = [&](int y) { return std::clamp(y, plot.top() + pad, plot.bottom() - pad - int(std::ceil(job.textHeight()))); };
    const QString a = QStringLiteral("(A)");
    // The labels go to opposite sides of their points, so that two points close together do not
    // have their labels one over the other. For a negative pressure the sides change and the
    // second label moves below its point.
    if (padispo > 0) {
        job.groundedText(A.x() - 2 * k, inside(A.y() - 2 * k), a, true);
        job.groundedText(O.x() + 2 * k, inside(O.y() - 2 * k), other);
    } else if (padispo < 0) {
        job.groundedText(A.x() + 2 * k, inside(A.y() - 2 * k), a);
        job.groundedText(O.x() - 2 * k, inside(O.y() + 2 * k), other, true);
    } else {
        // At exactly 0 the two points share one label. mid(1) drops the opening bracket of
        // `other`, so "(B)" gives "(A=B)".
        job.groundedText(A.x() + 2 * k, inside(A.y() - 2 * k), QStringLiteral("(A=") + other.mid(1));
    }
    job.font(8);
}

} // namespace

// Both return a pointer into the selection's own list, or null when the displayed test number and
// code match no candidate, which callers have to check.
const fanunit::TECM_fans* ShownEcFan(const fanunit::FanUnitSelection& sel) { return shown(sel.ECM_fans, sel.Detail); }
const fanunit::ZOR_fans* ShownAcFan(const fanunit::FanUnitSelection& sel) { return shown(sel.AC_fans, sel.Detail); }

// --- EC technical sheet ------------------------------------------------------------------

void PrintSelectionECMPDF(PrintJob& job)
{
    // The factor is set before the first airflow text is made. If the displayed fan is not found,
    // the sheet throws before it draws anything.
    SetAirflowFactor(job);
    const fanunit::TECM_fans* found = ShownEcFan(job.sel);
    if (!found)
        throw PageError(job.dm.Text(QStringLiteral("txt9920")));
    const fanunit::TECM_fans fan = *found; // the page works on its own copy
    SetPageScale(job);
    PrintHeaderBand(job);

    // Fan data.
    job.title(6, 27, QStringLiteral("txt0434"));
    job.frame(6, 32, 146, 82);
    job.gline(62, 32, 62, 82);
    // The row from 38 to 46 is two units higher than the others because the model name is printed
    // there at size 14.
    for (int y : {38, 46, 52, 58, 64, 70, 76})
        job.gline(6, y, 146, y);
    job.gtext(8, 33, QStringLiteral("CODEID"));
    job.gtext(64, 33, fan.id);
    job.gtext(8, 39, job.upper(QStringLiteral("txt0401")));
    job.font(14, true);
    job.gtext(64, 39, fan.nom);
    job.font(8);
    // In l/s both ends of the range are converted: "1800" and "3600" print as "500 - 1000 l/s". In
    // m³/h the stored texts are joined as they are.
    const QString range = job.dm.S.DebitLS
                              ? airflowText(job, fan.plagemin) + QStringLiteral(" - ") + airflowText(job, fan.plagemax) +
                                    QStringLiteral(" l/s")
                              : fan.plagemin + QStringLiteral(" - ") + fan.plagemax + QStringLiteral(" m³/h");
    // Each y lies one unit below the dividing line above it (46 gives 47), so rows and lines have
    // to be moved together.
    const std::pair<double, std::pair<const char*, QString>> rows[] = {
        {47, {"txt0331", fanunit::EcVoltageText(fan.TensionAlim) + QStringLiteral(" V - ") + fan.frequence + QStringLiteral(" Hz")}},
        {53, {"txt0424", fan.motor}},
        {59, {"txt0426", fan.ipclass}},
        {65, {"txt0427", fan.thclass}},
        {71, {"txt0441", range}},
        {77, {"txt0428", fan.conformity}},
    };
    for (const auto& [y, r] : rows) {
        job.gtext(8, y, job.upper(QString::fromLatin1(r.first)));
        job.gtext(64, y, r.second);
    }

    // Motor maxima.
    job.title(6, 85, QStringLiteral("txt0435"));
    job.frame(6, 90, 118, 102);
    for (int x : {34, 62, 90})
        job.gline(x, 90, x, 102);
    job.gline(6, 96, 118, 96);
    // The first heading is empty because the column below it holds the word MAXIMUM.
    const QString heads[4] = {QString(), job.upper(QStringLiteral("txt0048")) + QStringLiteral(" (A)"),
                              job.upper(QStringLiteral("txt0431")) + QStringLiteral(" (W)"),
                              job.upper(QStringLiteral("txt0432")) + QStringLiteral(" (°C)")};
    // The largest current, power and motor temperature, as the detail form's "Max" row.
    const QString values[4] = {QStringLiteral("MAXIMUM"), fan.amax, fan.wmax, fan.tmax};
    for (int c = 0; c < 4; ++c) {
        // Columns are 28 units wide, so column 2 spans 62 to 90, matching the vertical lines drawn
        // above.
        job.gfitbox(6 + 28 * c, 91, 34 + 28 * c, heads[c], HAlign::Center);
        job.gbox(6 + 28 * c, 97, 34 + 28 * c, values[c], HAlign::Center);
    }

    // Operating point: A with an available pressure of 0 or more, else B.
    const bool atA = num(fan.padispo) >= 0;
    const QString sfx = atA ? QStringLiteral(" (A)") : QStringLiteral(" (B)");
    job.title(6, 105, QStringLiteral("txt0411"));
    job.frame(6, 110, 146, 170);
    job.gline(62, 110, 62, 170);
    for (int y = 116; y <= 164; y += 6)
        job.gline(6, y, 146, y);
    struct Row {
        QString label, value, unit;
    };
    const QString pa = QStringLiteral("Pa");
    // Most values exist for both points and are chosen by atA. The available pressure, the dynamic
    // pressure and the current have a single stored value and are printed whichever point applies.
    const Row op[10] = {
        {job.upper(QStringLiteral("txt0110")) + sfx, airflowText(job, atA ? fan.m3h_A : fan.m3h_B), unitText(job)},
        {job.upper(QStringLiteral("txt0211")) + sfx, atA ? fan.pa_A : fan.pa_B, pa},
        {job.upper(QStringLiteral("txt0402")) + QStringLiteral(" (B-A)"), fan.padispo, pa},
        {job.upper(QStringLiteral("txt0218")) + sfx, fan.padyn, pa},
        {job.upper(QStringLiteral("txt0214")) + sfx, atA ? fan.rpmA : fan.rpmB, QStringLiteral("RPM")},
        {job.upper(QStringLiteral("txt0213")) + sfx, atA ? fan.watt_A : fan.watt_B, QStringLiteral("W")},
        {job.upper(QStringLiteral("txt0048")) + sfx, fan.amp, QStringLiteral("A")},
        {job.upper(QStringLiteral("txt0215")) + sfx, atA ? fan.NstatMot_A : fan.NstatMot_B, QStringLiteral("%")},
        {job.upper(QStringLiteral("txt0446")) + sfx, atA ? fan.NAerStat_A : fan.NAerStat_B, QStringLiteral("%")},
        {job.upper(QStringLiteral("txt0447")) + sfx, atA ? fan.NAerTot_A : fan.NAerTot_B, QStringLiteral("%")},
    };
    for (int n = 0; n < 10; ++n) {
        // One unit below the dividing lines, which start at 116 and are 6 apart; the tenth row, at
        // 165, is the last before the frame ends at 170.
        const double y = 111 + 6 * n;
        job.gfit(8, y, 61, op[n].label);
        job.gbox(89, y, 129, op[n].value, HAlign::Right);
        job.gtext(133, y, op[n].unit);
    }

    // Notes.
    job.title(6, 173, QStringLiteral("txt0442"));
    job.frame(6, 178, 146, 192);
    job.gtext(8, 179, job.tr(QStringLiteral("txt0443")));
    job.gtext(8, 183, job.tr(QStringLiteral("txt0444")));
    // The catalogue holds the protection's rating as a bare figure in amperes (the motor
    // protection line of the unit sheets prints it after its curve letter, "D16"): the note
    // names its unit; a rating stored with its unit is printed as it stands.
    const QString rating = fan.calib_prot.trimmed();
    double amperes = 0;
    // "16" prints as "16 A", while "16 A" does not convert and gets no second unit.
    const bool bare = kv::tryStrToFloat(rating, amperes);
    job.gtext(8, 187, job.tr(QStringLiteral("txt0445")) + u' ' + rating + (bare ? QStringLiteral(" A") : QString()));

    // Curves.
    job.title(154, 27, QStringLiteral("txt0436"));
    job.frame(154, 32, 294, 192);
    job.font(8);
    // The chart receives the corners of the frame just drawn, converted by the same functions, so
    // its own outline falls on that frame.
    PrintCourbeECMPDF(job, fan, job.gx(154), job.gy(32), job.gx(294), job.gy(192));
    footNotes(job);
}

void PrintCourbeECMPDF(PrintJob& job, fanunit::TECM_fans fan, int L, int T, int R, int B)
{
    // A selection without a duty point still gets the curve, the limits and the dynamic scale, but
    // no duty lines, system curve or point marks.
    const bool duty = !job.sel.SansPointDemande;
    // With a duty point wanted but A stored as "0" for both airflow and pressure, the chart is
    // left out and the sheet's frame stays empty. The comparison is on the text itself: "0.0"
    // would not count.
    if (duty && fan.m3h_A == QLatin1String("0") && fan.pa_A == QLatin1String("0"))
        return;
    const PlotArray& P = fan.splineM3HPAOut;
    const ChartFrame f = chartFrame(job, P, fan.test, L, T, R, B);
    const int m = f.m, k = f.k, H = f.H;
    job.pen(kitcolor::black, 6);
    polyline(job, f, P);
    // Graph limits (thin) and range limits (thick), each up to the curve.
    auto limits = [&](const QString& a, const QString& b, double width) {
        // Limits are drawn as a pair; if either text is empty neither line appears, and num is not
        // called on an empty text.
        if (a.isEmpty() || b.isEmpty())
            return;
        job.pen(kitcolor::black, width);
        job.brush(kitcolor::white);
        for (const QString& t : {a, b}) {
            const double g = num(t);
            // From the airflow axis up to the pressure the curve has at that airflow, so the line
            // ends on the curve.
            job.line(f.X(g), T + H - m, f.X(g), f.Y(ReadOffCurve(P, fanunit::NbrePoints, g)));
        }
    };
    limits(fan.graphmin, fan.graphmax, 1);
    limits(fan.plagemin, fan.plagemax, 6);
    double padispo = 0;
    QPoint A, Bp;
    if (duty) {
        padispo = num(fan.padispo);
        const double qA = num(fan.m3h_A);
        // The clip covers the duty lines and the system curve only.
        clipToPlot(job, f);
        job.pen(kitcolor::red, 2);
        job.line(f.X(qA), T + m, f.X(qA), T + H - m);
        // The pressure line is drawn at A's pressure when the available pressure is 0 or more,
        // else at B's, and it runs from the pressure axis to A's airflow.
        const int Yd = f.Y(padispo >= 0 ? num(fan.pa_A) : num(fan.pa_B));
        job.line(L + m, Yd, f.X(qA), Yd);
        // Two short strokes make an arrowhead on the pressure axis, 3k long and k high to either
        // side.
        job.line(L + m, Yd, L + m + 3 * k, Yd - k);
        job.line(L + m, Yd, L + m + 3 * k, Yd + k);
        job.pen(kitcolor::green, 2);
        polyline(job, f, fan.courbesystOut);
        // The clip has to be off before the dynamic scale, which lies below the plot and would be
        // cut away.
        job.kit.clearClip();
        A = QPoint(f.X(qA), f.Y(num(fan.pa_A)));
        Bp = QPoint(f.X(num(fan.m3h_B)), f.Y(num(fan.pa_B)));
    }
    // The sheets give "DF" fans no outlet multiple.
    dynamicScale(job, f, outletArea(fan), num(fan.m3h_C) > 0, duty ? num(fan.m3h_A) : 0);
    // Drawn last, so that the circles and their labels lie over the curves and the duty lines.
    if (duty)
        pointMarks(job, plotOf(f), A, Bp, padispo, k, QStringLiteral("(B)"));
}

// --- AC technical sheet ------------------------------------------------------------------

void PrintSelectionACPDF(PrintJob& job)
{
    // Follows the order of the EC sheet, but the operating point is C, with A printed beside it
    // for airflow and pressure only.
    SetAirflowFactor(job);
    const fanunit::ZOR_fans* found = ShownAcFan(job.sel);
    if (!found)
        throw PageError(job.dm.Text(QStringLiteral("txt9920")));
    const fanunit::ZOR_fans fan = *found;
    SetPageScale(job);
    PrintHeaderBand(job);

    job.title(6, 27, QStringLiteral("txt0434"));
    job.frame(6, 32, 146, 92);
    job.gline(62, 32, 62, 92);
    // A tension of 400 and a frequency of 50 give "3 x 400 V - 50 Hz" when tri is set, and "400 V
    // - 50 Hz" when it is not.
    const QString supply = (fan.tri ? QStringLiteral("3 x ") : QString()) + fan.tension + QStringLiteral(" V - ") +
                           fan.frequence + QStringLiteral(" Hz");
    // The capa value is printed only for a fan without tri; with tri, or when the value is empty,
    // a dash fills the row.
    const QString capa = !fan.tri && !fan.capa.isEmpty() ? fan.capa : QStringLiteral("-");
    // Each row holds its text position, label, value and the y of the line below it. A 0 there
    // means no line: the last row is closed by the frame.
    const std::tuple<double, QString, QString, double> rows[] = {
        {33, QStringLiteral("CODEID"), fan.id, 38},
        {39, job.upper(QStringLiteral("txt0401")), fan.nom, 50},
        {51, job.upper(QStringLiteral("txt0331")), supply, 56},
        {57, job.upper(QStringLiteral("txt0424")), fan.motor, 62},
        {63, job.upper(QStringLiteral("txt0425")), capa, 68},
        {69, job.upper(QStringLiteral("txt0426")), fan.ipclass, 74},
        {75, job.upper(QStringLiteral("txt0427")), fan.thclass, 80},
        {81, job.upper(QStringLiteral("txt0428")), fan.conformity, 86},
        {87, job.upper(QStringLiteral("txt0429")), fan.esb, 0},
    };
    for (const auto& [y, label, value, below] : rows) {
        job.gfit(8, y, 61, label);
        // Selects the model name's row by its position. The exact comparison holds because the
        // value is the same whole-number literal as in the table above; moving that row means
        // changing both.
        if (y == 39) {
            job.font(14, true);
            job.gtext(64, y, value);
            job.font(8);
        } else {
            job.gtext(64, y, value);
        }
        if (below > 0)
            job.gline(6, below, 146, below);
    }

    job.title(6, 95, QStringLiteral("txt0435"));
    job.frame(6, 100, 146, 118);
    for (int x : {34, 62, 90, 118})
        job.gline(x, 100, x, 118);
    job.gline(6, 106, 146, 106);
    job.gline(6, 112, 146, 112);
    const QString heads[5] = {job.upper(QStringLiteral("txt0430")) + QStringLiteral(" (Pa)"),
                              job.upper(QStringLiteral("txt0110")) +
                                  (job.dm.S.DebitLS ? QStringLiteral(" (l/s)") : QStringLiteral(" (m³/h)")),
                              job.upper(QStringLiteral("txt0048")) + QStringLiteral(" (A)"),
                              job.upper(QStringLiteral("txt0431")) + QStringLiteral(" (W)"),
                              job.upper(QStringLiteral("txt0432")) + QStringLiteral(" (°C)")};
    // An airflow of a limit that the curve does not reach is empty and printed so.
    auto limitAirflow = [&](const QString& t) { return t.isEmpty() ? t : airflowText(job, t); };
    const QString lower[5] = {fan.pamin, limitAirflow(fan.m3hTmin), fan.amax, fan.wmax, fan.tmin};
    const QString upperRow[5] = {fan.pamax, limitAirflow(fan.m3hTmax), fan.amin, fan.wmin, fan.tmax};
    // Five columns of 28 units fill the frame from 6 to 146 exactly.
    for (int c = 0; c < 5; ++c) {
        job.gfitbox(6 + 28 * c, 101, 34 + 28 * c, heads[c], HAlign::Center);
        job.gbox(6 + 28 * c, 107, 34 + 28 * c, lower[c], HAlign::Center);
        job.gbox(6 + 28 * c, 113, 34 + 28 * c, upperRow[c], HAlign::Center);
    }

    job.title(6, 121, QStringLiteral("txt0411"));
    job.frame(6, 126, 146, 192);
    job.gline(62, 126, 62, 192);
    const QString c2C = job.tr(QStringLiteral("txt0241")) + QStringLiteral(" (C)");
    const QString c2A = job.tr(QStringLiteral("txt0242")) + QStringLiteral(" (A)");
    auto atC = [&](const char* key) { return (job.tr(QString::fromLatin1(key)) + QStringLiteral(" (C)")).toUpper(); };
    const QString pa = QStringLiteral("Pa");
    // Airflow and pressure take two rows each, first at C, then at A; the empty first cell marks
    // the second row as belonging to the label above. The other quantities are given at C alone.
    const std::array<QString, 4> op[11] = {
        {job.upper(QStringLiteral("txt0110")), c2C, airflowText(job, fan.m3h_C), unitText(job)},
        {QString(), c2A, airflowText(job, fan.m3h_A), unitText(job)},
        {job.upper(QStringLiteral("txt0211")), c2C, fan.pa_C, pa},
        {QString(), c2A, fan.pa_A, pa},
        {atC("txt0218"), QString(), fan.padynC, pa},
        {atC("txt0213"), QString(), fan.watt_C, QStringLiteral("W")},
        {atC("txt0048"), QString(), fan.amp_C, QStringLiteral("A")},
        {atC("txt0214"), QString(), fan.rpmC, QStringLiteral("RPM")},
        {atC("txt0215"), QString(), fan.NstatMot_C, QStringLiteral("%")},
        {atC("txt0446"), QString(), fan.NAerStat_C, QStringLiteral("%")},
        {atC("txt0447"), QString(), fan.NAerTot_C, QStringLiteral("%")},
    };
    for (int n = 0; n < 11; ++n) {
        const double y = 127 + 6 * n;
        job.gfit(8, y, 61, op[n][0]);
        job.gtext(64, y, op[n][1]);
        job.gbox(89, y, 129, op[n][2], HAlign::Right);
        job.gtext(133, y, op[n][3]);
        // The last row starts at 187 and would have its line at 192, where the frame already ends.
        if (n < 10)
            job.gline(6, y + 5, 146, y + 5);
    }

    job.title(154, 27, QStringLiteral("txt0436"));
    job.frame(154, 32, 294, 192);
    job.font(8);
    // The right and bottom edges are the left and top ones plus the size: 154 + 140 = 294 and 32 +
    // 160 = 192, the same grid corner as the frame drawn above.
    PrintCourbeACPDF(job, fan, job.gx(154), job.gy(32), tr0(154 * job.EchelleX + 140 * job.EchelleX),
                     tr0(32 * job.EchelleY + 160 * job.EchelleY));
    footNotes(job);
}

void PrintCourbeACPDF(PrintJob& job, fanunit::ZOR_fans fan, int L, int T, int R, int B)
{
    const bool duty = !job.sel.SansPointDemande;
    if (duty && fan.m3h_A == QLatin1String("0") && fan.pa_A == QLatin1String("0"))
        return;
    const int n = fanunit::NbrePoints;
    // A reference into this function's own copy of the fan: narrowing the points to float below
    // changes the chart but not the selection.
    PlotArray& P = fan.splineM3HPAOut;
    for (int i = 0; i < n; ++i) // single precision, as the scales read them
        if (P[size_t(i)].x > 0 || P[size_t(i)].y > 0)
            P[size_t(i)] = PlotPoint{double(float(P[size_t(i)].x)), double(float(P[size_t(i)].y))};
    const ChartFrame f = chartFrame(job, P, fan.test, L, T, R, B);
    const int m = f.m, g = f.k, W = f.W, H = f.H;
    job.pen(kitcolor::black, 6);
    polyline(job, f, P);

    // The limit parabolas P1 (pamin) and P2 (pamax) through the origin.
    struct Label {
        // The label positions are noted while the parabolas are drawn, but the texts are written
        // at the end, after the bands that would otherwise run across them.
        bool drawn = false;
        int x = 0, y = 0;
    } labels[2];
    const QString limits[2] = {fan.pamin, fan.pamax};
    job.pen(kitcolor::black, 2);
    job.brush(kitcolor::white);
    for (int j = 0; j < 2; ++j) {
        double Pl = 0;
        if (limits[j].isEmpty())
            continue;
        Pl = num(limits[j]);
        const QString qt = fanunit::LimitAirflow(P, limits[j]);
        // LimitAirflow gives an empty text when the curve does not reach the limit. The pressure
        // is tested after truncation, so -0.5 counts as 0 and is still drawn, while -1 is not.
        if (qt.isEmpty() || tr0(Pl) < 0)
            continue;
        const double Q = num(qt);
        // Q divides in the loop below, so zero has to be excluded here.
        if (!(Q > 0))
            continue;
        int x0 = L + m, y0 = T + H - m;
        for (int i = 1; i <= 100; ++i) {
            // Pressure rises with the square of the airflow. For a limit of 400 Pa reached at 2000
            // m³/h, step 50 is at 1000 m³/h and 100 Pa; step 100 lands on the curve's limit point.
            const double q = Q * i / 100, p = Pl * (q / Q) * (q / Q);
            const int x1 = f.X(q), y1 = f.Y(p);
            job.line(x0, y0, x1, y1);
            x0 = x1;
            y0 = y1;
        }
        const int cx = f.X(Q), cy = f.Y(Pl);
        job.ellipse(cx - g, cy - g, cx + g, cy + g);
        labels[j].drawn = true;
        // P1 is placed to the left of its point and P2 to the right. With g = 9 both stand 14
        // units aside; P1 starts 14 units above the point and P2 22. At a pressure of 0 or less P1
        // is raised by 32 instead, clear of the bottom axis.
        if (j == 0) {
            labels[j].x = cx - nr(1.5 * g);
            labels[j].y = cy - (Pl <= 0 ? nr(3.5 * g) : nr(1.5 * g));
        } else {
            labels[j].x = cx + nr(1.5 * g);
            labels[j].y = cy - nr(2.5 * g);
        }
    }

    // Zeros stand in without a duty point, so the texts of C are not converted in that case.
    const double qC = duty ? num(fan.m3h_C) : 0, pC = duty ? num(fan.pa_C) : 0;
    if (duty) {
        // Clipped to the plot like the EC duty lines, and released before the scale and the bands,
        // which also draw in the margins.
        clipToPlot(job, f);
        job.pen(kitcolor::red, 2);
        job.line(f.X(qC), T + m, f.X(qC), T + H - m);
        const int yC = f.Y(pC);
        job.line(L + m, yC, f.X(qC), yC);
        job.line(L + m, yC, L + m + 3 * g, yC - g);
        job.line(L + m, yC, L + m + 3 * g, yC + g);
        job.pen(kitcolor::green, 2);
        polyline(job, f, fan.courbesystOut);
        job.kit.clearClip();
    }
    // The tick stands at C's airflow here, whereas the EC chart puts it at A's.
    dynamicScale(job, f, outletArea(fan), num(fan.m3h_C) > 0, num(fan.m3h_C));

    // The current, power and speed bands over the plot, each with its scale on the right.
    const int a = f.y.n / 3, b = f.y.n / 3, c = f.y.n - a - b;
    const double plotH = f.g.plotH();
    const double h1 = c * plotH / f.y.n, h2 = b * plotH / f.y.n, h3 = a * plotH / f.y.n;
    // Bottom edges measured from the chart's top, from the lowest band up: current, power, speed.
    // The arrays below use the same order, so they must be changed together.
    const double bottoms[3] = {double(H - m), H - m - h1, H - m - h1 - h2};
    const double heights[3] = {h1, h2, h3};
    const int divisions[3] = {c, b, a};
    const PlotArray* curves[3] = {&fan.splineM3HAOut, &fan.splineM3HWOut, &fan.splineM3HRPMOut};
    const QString atCValues[3] = {fan.amp_C, fan.watt_C, fan.rpmC};
    const char* units[3] = {"A", "W", "Rpm"};
    for (int k = 0; k < 3; ++k) {
        const double top = bottoms[k] - heights[k];
        job.font(8, false, kitcolor::navy);
        job.brush(kitcolor::white);
        const QString unit = u' ' + QString::fromLatin1(units[k]);
        job.text(L + W - m, T + nr(top - tr0(job.textHeight()) / 2), unit);
        // A band whose scale is empty shows its unit and nothing else; this also keeps the
        // division by the span below from being reached.
        const BandScale s = BandScaleOf(*curves[k], n, divisions[k]);
        if (s.empty)
            continue;
        job.font(8, false, kitcolor::gray);
        // Labels run downwards from the band's top, and only the inner divisions get one, so
        // neighbouring bands do not print over each other at their shared edge.
        for (int i = 1; i < s.divisions; ++i)
            job.text(L + W - m, T + nr(top + i * heights[k] / s.divisions - tr0(job.textHeight()) / 2), s.labels[i - 1]);
        // Maps a value to the band: `lower` falls on the bottom edge and `lower` plus `span` on
        // the top. With a bottom of 1000, a height of 300, lower 2 and span 4, the value 3 gives
        // 925, to which the chart's top is added.
        auto yb = [&](double v) { return T + tr0(bottoms[k] - (v - s.lower) * heights[k] / s.span); };
        job.pen(kitcolor::navy, 6);
        for (int i = 1; i < n; ++i) {
            const PlotPoint &p0 = (*curves[k])[size_t(i - 1)], &p1 = (*curves[k])[size_t(i)];
            job.line(f.X(p0.x), yb(float(p0.y)), f.X(p1.x), yb(float(p1.y)));
        }
        const int xC = f.X(qC), yC = yb(duty ? num(atCValues[k]) : 0);
        job.pen(kitcolor::red, 2);
        job.brush(kitcolor::white);
        // From the curve to the right-hand side, where this band's labels stand; the arrowhead
        // there points towards them.
        job.line(xC, yC, L + W - m, yC);
        job.line(L + W - m, yC, L + W - m - 3 * g, yC - g);
        job.line(L + W - m, yC, L + W - m - 3 * g, yC + g);
        job.pen(kitcolor::black, 2);
        job.ellipse(xC - g, yC - g, xC + g, yC + g);
    }
    // The limit labels and point marks come last, so that their white grounds cover the band
    // curves and not the reverse.
    job.brush(kitcolor::white);
    job.font(6);
    if (labels[0].drawn)
        job.groundedText(labels[0].x, labels[0].y, QStringLiteral("P1"), true);
    if (labels[1].drawn)
        job.groundedText(labels[1].x, labels[1].y, QStringLiteral("P2"));
    if (duty)
        pointMarks(job, plotOf(f), QPoint(f.X(num(fan.m3h_A)), f.Y(num(fan.pa_A))), QPoint(f.X(qC), f.Y(pC)), num(fan.padispo),
                   g, QStringLiteral("(C)"));
}

// --- noise-rating chart and drawing page ------------------------------------------------

void PrintSonPDF(PrintJob& job, int Left, int Top, int Right, int Bottom, const std::array<QString, 9>& grid)
{
    const int W = Right - Left, H = Bottom - Top, m = tr0(10 * job.EchelleX), g = W / 150;
    // x is a band's number, not its frequency: 1 is 63 Hz and 8 is 8000 Hz, out of 9 equal steps.
    // In a plot 900 wide, band 3 lies 300 from its left edge.
    auto X = [&](double x) { return Left + tr0((W - 2 * m) * x / 9 + m); };
    // Levels run from 0 dB on the plot's bottom line to 110 dB on its top line.
    auto Y = [&](double y) { return Top + tr0((H - m) - (H - 2 * m) * y / 110); };
    job.pen(kitcolor::black, 2);
    job.brush(kitcolor::white);
    job.rect(Left, Top, Right, Bottom);
    job.rect(Left + m, Top + m, Right - m, Bottom - m);
    job.font(8);
    static const char* const bands[9] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000", "Hz"};
    job.pen(kitcolor::silver, 1, Qt::DotLine);
    // Eight bands have a grid line and a label. The ninth step is the right edge, which the frame
    // already draws, and carries "Hz" as the axis' unit.
    for (int i = 1; i <= 9; ++i) {
        const double c = i * double(W - 2 * m) / 9;
        if (i <= 8)
            job.line(Left + m + nr(c), Top + m, Left + m + nr(c), Bottom - m);
        job.textBox(Left + nr(c + m - 5 * job.EchelleX), Bottom - m + g, Left + nr(c + m + 5 * job.EchelleX),
                    Bottom - m + g + 1, QString::fromLatin1(bands[i - 1]), HAlign::Center);
    }
    const int half = tr0(job.textHeight() / 2);
    // Inner lines from the top down: the first is 100 dB and the tenth 10 dB, in keeping with the
    // 110 dB span used by Y.
    for (int i = 1; i <= 10; ++i) {
        const int y = Top + m + nr(i * double(H - 2 * m) / 11);
        job.line(Left + m, y, Right - m, y);
        job.textBox(Left, y - half, Left + m - g, y - half + 1, QString::number((11 - i) * 10), HAlign::Right);
    }
    job.textBox(Left, Top + m - half, Left + m - g, Top + m - half + 1, QStringLiteral("dBL"), HAlign::Right);
    job.pen(kitcolor::black, 1);
    job.text(Left + g, Top + g, job.tr(QStringLiteral("txt0413")) + QStringLiteral(" ISO 2204 - AMCA 300 - AMCA 303-79"));

    // Every noise-rating curve of the table, labelled at both ends.
    db::Table* t = job.dm.TblCOURBESNR1.get();
    // Without the table the chart is drawn all the same, with its grid and spectrum but no
    // noise-rating curves.
    if (t) {
        t->open();
        static const char* const cols[8] = {"N63", "N125", "N250", "N500", "N1000", "N2000", "N4000", "N8000"};
        const int nrHalf = tr0(job.textHeight() / 2);
        // The curves kept inside the plot, each end labelled where it lies inside it, the
        // labels on a white ground over the other curves and the grid.
        const QRectF plot(QPointF(Left + m, Top + m), QPointF(Right - m, Bottom - m));
        // Does for a text box what groundedText does for a free text. For right alignment the text
        // starts at x2 less its width, so the ground is measured from there.
        auto grounded = [&](int x1, int y, int x2, const QString& s, HAlign h) {
            const double w = job.kit.textWidth(s);
            const double left = h == HAlign::Right ? x2 - w : x1;
            job.brush(kitcolor::white);
            job.kit.setBrush(kitcolor::white, true);
            job.kit.fillRect(left - 3, y, left + w + 3, y + job.textHeight());
            job.textBox(x1, y, x2, y + 1, s, h);
        };
        for (t->first(); !t->eof(); t->next()) {
            PlotArray pts{}, curve{};
            // The eight levels are placed at x = 1 to 8, the band numbers that X expects.
            for (int k = 0; k < 8; ++k)
                pts[size_t(k)] = PlotPoint{double(k + 1), num(t->asString(QString::fromLatin1(cols[k])))};
            // Eight points become a curve of NbrePoints. A record for which the spline reports any
            // status but Ok or Degenerate is left out and the next one is tried.
            const SplineStatus st = Spline(pts, 8, curve, fanunit::NbrePoints);
            if (st != SplineStatus::Ok && st != SplineStatus::Degenerate)
                continue;
            job.pen(kitcolor::black, 2);
            job.kit.setClipRect(plot.left(), plot.top(), plot.right(), plot.bottom());
            for (int i = 1; i < fanunit::NbrePoints; ++i)
                job.line(X(curve[size_t(i - 1)].x), Y(curve[size_t(i - 1)].y), X(curve[size_t(i)].x), Y(curve[size_t(i)].y));
            // Released before the labels, which are placed beyond the ends of the curve.
            job.kit.clearClip();
            const QString label = QStringLiteral("NR ") + t->asString(QStringLiteral("NR")).trimmed();
            const int x0 = X(curve[0].x), y0 = Y(curve[0].y);
            const int x1 = X(curve[size_t(fanunit::NbrePoints - 1)].x), y1 = Y(curve[size_t(fanunit::NbrePoints - 1)].y);
            if (plot.contains(QPointF(x0, y0))) grounded(Left, y0 - nrHalf, x0 - g, label, HAlign::Right);
            if (plot.contains(QPointF(x1, y1))) grounded(x1 + g, y1 - nrHalf, x1 + g + tr0(job.kit.textWidth(label)) + 1, label, HAlign::Left);
        }
        t->close();
    }

    // The spectrum from 125 Hz on; a cell without a level (no sound) draws no line.
    std::array<double, 8> lv{};
    bool levels = true;
    // All eight levels have to convert, the one at 63 Hz included although it is not drawn.
    // tryStrToFloat is used and not num, so that an empty cell drops the red line without ending
    // the page.
    for (int c = 0; c < 8; ++c)
        levels = levels && tryStrToFloat(grid[size_t(c)], lv[size_t(c)]);
    if (levels) {
        job.pen(QColor(255, 0, 0), 10);
        job.kit.setClipRect(Left + m, Top + m, Right - m, Bottom - m);
        // Six segments from band 2 to band 8; lv counts from 0, so the level of band i is lv[i -
        // 1].
        for (int i = 2; i <= 7; ++i)
            job.line(X(i), Y(lv[size_t(i - 1)]), X(i + 1), Y(lv[size_t(i)]));
        job.kit.clearClip();
    }

    const QString room = job.dm.profile().title + QStringLiteral("\\SoundTestRoom");
    const QString line = QStringLiteral("RF=") + job.setting(room, QStringLiteral("R")) + QStringLiteral("  /  DF=") +
                         job.setting(room, QStringLiteral("Config")) + QStringLiteral("  /  d=") +
                         job.setting(room, QStringLiteral("d")) + QStringLiteral("  /  ZF=") + job.setting(room, QStringLiteral("Z"));
    job.pen(kitcolor::black, 1);
    job.font(8);
    {
        // The ground is sized from the text's measured width and drawn first, as the text lies in
        // the plot across the grid and perhaps the curves.
        const double w = job.kit.textWidth(line), right = Right - m - g, top = Top + m + g;
        job.kit.setBrush(kitcolor::white, true);
        job.kit.fillRect(right - w - 3, top, right + 3, top + job.textHeight());
    }
    job.textBox(Left, Top + m + g, Right - m - g, Top + m + g + 1, line, HAlign::Right);
}

void PrintPlanPDF(PrintJob& job)
{
    // This page works in device units and so needs no page scale. If the fan kind, the code or the
    // file does not allow a drawing, it returns without an error and without an entry in
    // missingFiles, and the page stays empty.
    const QString type = job.sel.TypeFan;
    if (type != QLatin1String("ZEK") && type != QLatin1String("AC"))
        return;
    const QString code = job.sel.Detail.codeid;
    if (!DrawingCode(code))
        return;
    const QString file = job.dm.programFolder() + QStringLiteral("Drawings/") + code + QStringLiteral(".wmf");
    if (!QFileInfo::exists(TDM1::pictureFile(file)))
        return;
    // The drawing keeps the 297 to 210 proportion of an A4 landscape sheet. When the available
    // area is wider than high, the height decides: 2030 high gives 2871 wide; otherwise the width
    // decides.
    const double Wp = job.kit.currentPageWidth() - 70, Hp = job.kit.currentPageHeight() - 70;
    double w = Wp, h = Hp;
    if (Wp / Hp > 1)
        w = 297 * Hp / 210;
    else
        h = 210 * Wp / 297;
    job.picture(file, 70, 70, tr0(w), tr0(h), false);
    job.font(8);
    job.text(95, 95, QStringLiteral("Printed by ") + job.tr(QStringLiteral("txt0655")) + QStringLiteral(" selection program (") +
                         QStringLiteral("Version ") + job.dm.ApplicationVersion(QStringLiteral("Short")) + QStringLiteral(") - ") +
                         Clock::now().date().toString(QStringLiteral("dd/MM/yyyy")));
}

// --- sound-in-room page ------------------------------------------------------------------

SoundPageArgs SoundPageArgsOf(const fanunit::DetailTexts& t, bool ac)
{
    // Collects what the sound page prints from the detail form's texts, so that PrintSonSallePDF
    // does not depend on the form's label names.
    SoundPageArgs a;
    // The form's grid 0 is skipped; the page's four spectra are grids 1 to 4. Titles and totals
    // below follow the same order.
    for (int k = 0; k < 4; ++k)
        a.grids[size_t(k)] = t.StringGrid[size_t(k + 1)];
    const char* titles[4] = {"Label35", "Label37", "Label39", "Label40"};
    const char* totals[4] = {"Label36", "Label38", "Label41", "Label42"};
    for (int k = 0; k < 4; ++k) {
        a.titles[size_t(k)] = t.label(QString::fromLatin1(titles[k]));
        a.totals[size_t(k)] = t.label(QString::fromLatin1(totals[k]));
    }
    a.model = t.label(QStringLiteral("Label19"));
    a.code = t.label(ac ? QStringLiteral("Label20") : QStringLiteral("Label44"));
    // For an AC fan the radio button decides which pair of airflow and pressure labels is printed;
    // for other fans it is not consulted and the first pair is used.
    const bool atC = !ac || t.RadioButton1;
    a.airflow = t.label(atC ? QStringLiteral("Label11") : QStringLiteral("Label33"));
    a.pressure = t.label(atC ? QStringLiteral("Label12") : QStringLiteral("Label45"));
    return a;
}

void PrintSonSallePDF(PrintJob& job, const SoundPageArgs& a)
{
    SetPageScale(job);
    PrintHeaderBand(job);
    const QString room = job.dm.profile().title + QStringLiteral("\\SoundTestRoom");

    job.title(6, 27, QStringLiteral("txt0450"));
    job.frame(6, 32, 146, 58);
    job.gline(62, 32, 62, 58);
    for (int y : {38, 46, 52})
        job.gline(6, y, 146, y);
    job.gtext(8, 33, QStringLiteral("CODEID"));
    job.gtext(64, 33, a.code);
    job.gtext(8, 39, job.upper(QStringLiteral("txt0401")));
    job.font(14, true);
    job.gtext(64, 39, a.model);
    job.font(8);
    job.gtext(8, 47, job.upper(QStringLiteral("txt0110")));
    // Printed as the form holds it, with the display unit beside it, so the text must already be
    // in that unit; no conversion takes place on this page.
    job.textBox(job.gx(29), job.gy(47), job.gx(129), job.gy(48), a.airflow, HAlign::Right);
    job.gtext(133, 47, unitText(job));
    job.gtext(8, 53, job.upper(QStringLiteral("txt0211")));
    job.textBox(job.gx(29), job.gy(53), job.gx(129), job.gy(54), a.pressure, HAlign::Right);
    job.gtext(133, 53, QStringLiteral("Pa"));

    // The room: its picture, dimensions and the material of each surface.
    job.title(6, 61, QStringLiteral("txt0051"));
    job.frame(6, 66, 146, 104);
    job.gline(62, 66, 62, 104);
    // LAST selects one of three room descriptions and is "2" when the setting is absent. It
    // governs the query, the dimensions and the materials below, so a new value needs a branch in
    // each of them.
    const QString last = job.setting(room, QStringLiteral("LAST"), QStringLiteral("2"));
    // A reference to the program's shared filter, not a local copy: the value set here remains
    // after printing. If LAST is none of the three, the filter already there is used.
    QString& filter = Rmtkpv(job.dm).RoomConfigFilter;
    if (last == QLatin1String("1"))
        filter = QStringLiteral("NUM='0'");
    else if (last == QLatin1String("2"))
        filter = QStringLiteral("NUM='4'");
    else if (last == QLatin1String("3"))
        filter = QStringLiteral("NUM<>'0'");
    const db::Rows rooms = job.dm.KalvorGroupSession.select(
        TDM1::SharedDatabase, QStringLiteral("SELECT ROOM, DIRECT FROM RoomConfig %1 ORDER BY DIRECT")
                                  .arg(filter.isEmpty() ? QString() : QStringLiteral("WHERE ") + filter));
    QString roomName;
    if (!rooms.rows.empty()) {
        // The first row in DIRECT order is the default. For room "3" the row whose DIRECT equals
        // the setting Q is used instead, and if none does, the first row stays.
        roomName = rooms.rows[0][0].toString();
        if (last == QLatin1String("3")) {
            const QString q = job.setting(room, QStringLiteral("Q"), QStringLiteral("4"));
            for (const auto& r : rooms.rows)
                if (r[1].toString() == q) {
                    roomName = r[0].toString();
                    break;
                }
        }
    }
    job.picture(job.dm.programFolder() + QStringLiteral("Drawings/") + roomName + QStringLiteral(".wmf"), job.gx(12),
                job.gy(68), job.gx(52.86), job.gy(102.74), false);
    job.font(8);
    // Room "1" has fixed sides and takes only L from the settings, room "2" is entirely fixed, and
    // room "3" reads all four. For another LAST the list stays empty and nothing is printed.
    QStringList dims;
    if (last == QLatin1String("1"))
        dims = {QStringLiteral("AB=100 m"), QStringLiteral("AE=100 m"), QStringLiteral("AD=100 m"),
                QStringLiteral("L=") + job.setting(room, QStringLiteral("L")) + QStringLiteral(" m")};
    else if (last == QLatin1String("2"))
        dims = {QStringLiteral("AB=3,9 m"), QStringLiteral("AE=4,4 m"), QStringLiteral("AD=2,3 m"), QStringLiteral("L=3 m")};
    else if (last == QLatin1String("3"))
        for (const char* v : {"AB", "AE", "AD", "L"})
            dims << QString::fromLatin1(v) + u'=' + job.setting(room, QString::fromLatin1(v)) + QStringLiteral(" m");
    for (int i = 0; i < dims.size(); ++i)
        job.gtext(128, 69 + 6 * i, dims[i]);
    // The names serve twice, as printed labels and as setting names for the materials of room "3".
    // Their order is also the order of the materials list.
    static const char* const surfaces[6] = {"ABCD", "EFGH", "DCGH", "CBFG", "BFEA", "AEHD"};
    for (int i = 0; i < 6; ++i)
        job.gtext(64, 69 + 6 * i, QString::fromLatin1(surfaces[i]) + QStringLiteral(" =>"));
    // Numbers of rows in the absorption table, one for each surface. Room "3" falls back on the
    // same numbers that room "2" uses, 8 for ABCD and 11 for the others.
    QStringList materials;
    if (last == QLatin1String("1"))
        materials = QStringList(6, QStringLiteral("12"));
    else if (last == QLatin1String("2"))
        materials = {QStringLiteral("8"), QStringLiteral("11"), QStringLiteral("11"),
                     QStringLiteral("11"), QStringLiteral("11"), QStringLiteral("11")};
    else if (last == QLatin1String("3"))
        for (int i = 0; i < 6; ++i)
            materials << job.setting(room, QString::fromLatin1(surfaces[i]), i == 0 ? QStringLiteral("8") : QStringLiteral("11"));
    if (!materials.isEmpty()) {
        db::Table& abs = *job.dm.TblABSORPTION1;
        abs.setIndexName(QStringLiteral("NUM"));
        abs.open();
        // Gives the lookups a defined row to start from: if the first number is not in the table,
        // the name printed is that of the first row.
        abs.first();
        for (int i = 0; i < materials.size(); ++i) {
            abs.findKey({materials[i]}); // a number the table lacks keeps the row before
            job.gtext(77, 69 + 6 * i, abs.asString(QStringLiteral("LANGUE")));
        }
        abs.close();
    }

    // The four spectra.
    job.title(6, 107, QStringLiteral("txt0448"));
    job.frame(6, 112, 146, 192);
    job.frame(8.5, 114, 143.5, 120);
    static const char* const bands[9] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000", "Hz"};
    job.font(8, true);
    // Nine columns of 15 units starting at 8.5 end at 143.5, the right edge of the small frame.
    for (int i = 0; i <= 8; ++i) {
        job.gline(8.5 + 15 * i, 114, 8.5 + 15 * i, 120);
        job.textBox(job.gx(8.5 + 15 * i), job.gy(115), job.gx(23.5 + 15 * i), job.gy(116), QString::fromLatin1(bands[i]),
                    HAlign::Center);
    }
    job.font(8);
    // Blocks are 18 units apart: title at the top, cells from 4 to 10 below it, total at 11. The
    // last block's total, at 187, still fits in the frame that ends at 192.
    const int base[4] = {122, 140, 158, 176};
    for (int k = 0; k < 4; ++k) {
        const double y = base[k];
        job.gtext(8.5, y, a.titles[size_t(k)].toUpper() +
                              (k < 2 ? QStringLiteral("  (dB re.10E-12 W/m²)") : QStringLiteral("  (dB re.20 µPa)")));
        job.pen(kitcolor::black, 1);
        job.rect(job.gx(8.5), job.gy(y + 4), job.gx(143.5), job.gy(y + 10));
        for (int i = 0; i <= 8; ++i) {
            job.gline(8.5 + 15 * i, y + 4, 8.5 + 15 * i, y + 10);
            job.textBox(job.gx(8.5 + 15 * i), job.gy(y + 5), job.gx(23.5 + 15 * i), job.gy(y + 6),
                        a.grids[size_t(k)][size_t(i)], HAlign::Center);
        }
        // The blocks alternate: the first and third totals are in dBL, the second and fourth in
        // dBA.
        job.textBox(job.gx(8.5), job.gy(y + 11), job.gx(143.5), job.gy(y + 11) + 1,
                    a.totals[size_t(k)].toUpper() + (k % 2 == 0 ? QStringLiteral(" dBL") : QStringLiteral(" dBA")),
                    HAlign::Right);
    }

    job.title(154, 27, QStringLiteral("txt0449"));
    job.frame(154, 32, 294, 192);
    job.font(8);
    // The third spectrum, referred to 20 µPa and unweighted, is the one compared with the
    // noise-rating curves.
    PrintSonPDF(job, job.gx(154), job.gy(32), job.gx(294), job.gy(192), a.grids[2]);
    footNotes(job);
}

// --- CSV ---------------------------------------------------------------------------------

bool ExportOffreCSV(TDM1& dm, const QString& FileNamePath, QString& error)
{
    const fanunit::FanUnitSelection& sel = fanunit::SelectionOf(dm);
    // AC candidates and the others are kept in separate lists; the common base type is enough
    // here, as the export needs only the id and the name.
    const fanunit::FanCandidateBase* fan = nullptr;
    if (sel.TypeFan == QLatin1String("AC"))
        fan = ShownAcFan(sel);
    else
        fan = ShownEcFan(sel);
    if (!fan) {
        error = dm.Text(QStringLiteral("txt9920"));
        return false;
    }
    OffreCsvLists lists([&dm](const QString& code) { return dm.IdM3forCSV(code); });
    lists.addBase(fan->id, fan->nom, QStringLiteral("0"));
    OffreCsvError e;
    if (!lists.write(FileNamePath, e)) {
        // The message template is translated first, then filled. QString::arg replaces the
        // lowest-numbered marker each time, so the order of e.args has to match the numbering in
        // the text.
        QString text = dm.Text(e.key);
        for (const QString& arg : e.args)
            text = text.arg(arg);
        error = text;
        return false;
    }
    return true;
}

// --- the job -----------------------------------------------------------------------------

bool PrintDocument(TDM1& dm, const DocumentRequest& r, QString& error, QStringList* missing)
{
    fanunit::FanUnitSelection& sel = fanunit::SelectionOf(dm);
    const bool ac = sel.TypeFan == QLatin1String("AC");
    if (!ac && sel.TypeFan != QLatin1String("ZEK"))
        return true; // another fan kind draws nothing
    // This kit belongs to the data module, so the channel, file and printer chosen here stay set
    // on it after the job.
    PdfKit& box = fanunit::AllBox1(dm);
    box.setChannel(r.channel);
    if (r.channel == PdfKit::Channel::Pdf) {
        box.setFileName(r.fileName);
        box.setWantShow(r.wantShow);
    } else {
        box.setPrinterName(r.printerName);
        box.setOrientation(QPageLayout::Landscape);
    }
    // One job, one kit with the data module's design and settings.
    PdfKit kit;
    // Copied after the request has been stored above, so the new kit has both the request's values
    // and the ones kept from earlier.
    kit.setChannel(box.channel());
    kit.setFileName(box.fileName());
    kit.setWantShow(box.wantShow());
    kit.setPrinterName(box.printerName());
    kit.setPrinterOutputFile(box.printerOutputFile());
    // Forced off for a PDF; a printer job follows the stored option.
    kit.setSmartStretch(r.channel == PdfKit::Channel::Pdf ? false : box.smartStretch());
    kit.setTitle(dm.profile().title);
    kit.setOrientation(QPageLayout::Landscape);
    AllBox1Start(dm, kit);
    PrintJob job(dm, kit);
    job.log = r.log;
    // A copy taken before drawing, from which the sound page is filled even if the selection's
    // texts change meanwhile.
    const fanunit::DetailTexts texts = sel.Detail;
    try {
        // A document that could not be started is reported and left without abort, since nothing
        // has been opened.
        if (!kit.beginDoc()) {
            error = kit.lastError();
            return false;
        }
        auto sheet = [&] { ac ? PrintSelectionACPDF(job) : PrintSelectionECMPDF(job); };
        auto sound = [&] { PrintSonSallePDF(job, SoundPageArgsOf(texts, ac)); };
        // A failed page change is turned into an exception, so that it takes the same way out as a
        // failure within a page.
        auto next = [&] {
            if (!kit.newPage())
                throw PageError(kit.lastError());
        };
        switch (r.choice) {
        case 0: sheet(); break;
        case 1: sound(); break;
        case 2: PrintPlanPDF(job); break;
        case 3:
            sheet();
            // In the full document the sound page is printed only with a duty point; choice 1
            // prints it regardless. The page change belongs inside the condition, or an empty page
            // would remain.
            if (!sel.SansPointDemande) {
                next();
                sound();
            }
            next();
            PrintPlanPDF(job);
            break;
        default: break;
        }
    } catch (const std::exception& e) {
        // No partly drawn document is kept. The list of missing pictures is still passed on, as it
        // may help to explain the failure.
        kit.abort();
        error = QString::fromUtf8(e.what());
        if (missing)
            *missing = job.missingFiles;
        return false;
    }
    // Filled before the document is closed, so the caller has the list even if endDoc fails.
    if (missing)
        *missing = job.missingFiles;
    if (!kit.endDoc()) {
        error = kit.lastError();
        return false;
    }
    return true;
}

} // namespace kv::rmtkpv
