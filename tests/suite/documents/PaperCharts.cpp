#include "PaperCharts.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace kvdoccheck {

namespace {

constexpr double kPtPerMm = 72.0 / 25.4;

QPointF mm(QPointF p) { return p / kPtPerMm; }
QRectF mm(const QRectF& r) { return QRectF(mm(r.topLeft()), mm(r.bottomRight())); }

bool near(double a, double b, double e) { return std::abs(a - b) <= e; }

// The frame a stroke draws (its line's middle), when it draws one of `frames`.
bool drawsFrame(const Mark& m, const QVector<QRectF>& frames) {
    const double h = m.width / 2;
    const QRectF b = m.box.adjusted(h, h, -h, -h);
    return std::any_of(frames.begin(), frames.end(), [&](const QRectF& f) {
        return near(f.left(), b.left(), 0.1) && near(f.top(), b.top(), 0.1) && near(f.right(), b.right(), 0.1) &&
               near(f.bottom(), b.bottom(), 0.1);
    });
}

// A grid line of the frame: level, dotted or dashed, from one side to the opposite one; 1 across
// (left to right), 2 down (top to bottom), else 0.
int gridLineOf(const Mark& m, const QRectF& f) {
    if (m.kind != Mark::Kind::Stroke || !m.dashed) return 0;
    const double e = 1.5; // points: the frame's line and the rounding of the ends
    for (const QLineF& s : m.segments) {
        const double x0 = std::min(s.x1(), s.x2()), x1 = std::max(s.x1(), s.x2());
        const double y0 = std::min(s.y1(), s.y2()), y1 = std::max(s.y1(), s.y2());
        const bool across = std::abs(s.dy()) < 0.05 && y0 > f.top() + e && y0 < f.bottom() - e && near(x0, f.left(), e) &&
                            near(x1, f.right(), e);
        const bool down = std::abs(s.dx()) < 0.05 && x0 > f.left() + e && x0 < f.right() - e && near(y0, f.top(), e) &&
                          near(y1, f.bottom(), e);
        if (across) return 1;
        if (down) return 2;
    }
    return 0;
}

// A point's mark: a small closed line about as high as wide.
bool isMark(const Mark& m, double largest) {
    if (m.kind != Mark::Kind::Stroke || m.segments.size() < 6) return false;
    const QRectF b = mm(m.box);
    if (b.width() > largest || b.height() > largest || b.height() <= 0) return false;
    const double ratio = b.width() / b.height();
    return ratio > 0.6 && ratio < 1.6 && QLineF(m.segments.front().p1(), m.segments.back().p2()).length() < 0.5;
}

} // namespace

QVector<PaperChart> chartsOf(const Page& page, const ChartRules& rules) {
    QVector<PaperChart> out;
    const QVector<QRectF> frames = framesOf(page);
    for (const QRectF& f : frames) {
        // A grid both ways (a plan's dashed centre lines run one way, or one line each way).
        int across = 0, down = 0;
        for (const Mark& m : page.marks) {
            const int g = gridLineOf(m, f);
            across += g == 1 ? 1 : 0;
            down += g == 2 ? 1 : 0;
        }
        if (across < 2 || down < 2) continue;
        PaperChart c;
        c.plot = mm(f);
        // Where the chart reaches: its axes' margins, inside the chart's own frame round it.
        QRectF area = f.marginsAdded(rules.reach * kPtPerMm);
        const QRectF* around = nullptr;
        for (const QRectF& o : frames)
            if (o != f && o.contains(f.adjusted(-1, -1, 1, 1)) && (!around || around->contains(o))) around = &o;
        if (around) area = area.intersected(*around);
        kvlayout::ChartPicture& p = c.picture;
        p.area = mm(area);
        p.plots = {c.plot};
        // The frame's line belongs to the plot for a curve or a mark (up to its outer edge); a
        // text stays inside it.
        double line = 0;
        for (const Mark& m : page.marks)
            if (m.kind == Mark::Kind::Stroke && drawsFrame(m, {f})) line = std::max(line, m.width);
        p.frameSlack = line / 2 / kPtPerMm + 0.05;
        p.textSlack = -line / 2 / kPtPerMm;
        p.centred = 0.7;
        p.rowSlack = 0.3;
        p.overlap = 0.3;
        for (const Mark& m : page.marks) {
            if (m.kind != Mark::Kind::Stroke || !m.box.intersects(area) || drawsFrame(m, frames)) continue;
            if (isMark(m, rules.markMm)) {
                p.marks.push_back({mm(m.box)});
                continue;
            }
            for (const QLineF& s : m.segments) {
                // A level line longer than the plot's side it runs along is a line of the page (a
                // block's side drawn past the chart), not one of the chart's.
                if ((std::abs(s.dy()) < 0.05 && std::abs(s.dx()) > f.width() + 2 * kPtPerMm) ||
                    (std::abs(s.dx()) < 0.05 && std::abs(s.dy()) > f.height() + 2 * kPtPerMm))
                    continue;
                if (const auto in = clipSegment(s, area)) p.lines.push_back({mm(in->p1()), mm(in->p2()), m.colour});
            }
        }
        for (const Run& r : page.runs) {
            if (r.text.trimmed().isEmpty()) continue;
            // Its letters: from the capitals' top to just under the baseline.
            const QRectF letters = r.level ? QRectF(QPointF(r.box.left() + 0.4, r.baseline - 0.70 * r.size),
                                                    QPointF(r.box.right() - 0.4, r.baseline + 0.06 * r.size))
                                           : r.box;
            if (!letters.intersects(area)) continue;
            // A line of words half as wide as the plot, above it or under it, is the chart's
            // caption or a row of the block beside it, not a label of a curve or a point.
            if ((letters.bottom() <= f.top() || letters.top() >= f.bottom()) && letters.width() >= f.width() / 2) continue;
            p.texts.push_back({r.text, mm(letters), mm(letters).top()});
        }
        out.push_back(c);
    }
    return out;
}

QVector<Violation> checkCharts(const Page& page, const ChartRules& rules) {
    QVector<Violation> out;
    for (const PaperChart& c : chartsOf(page, rules))
        for (const kvlayout::ChartFault& f : kvlayout::chartFaults(c.picture))
            out.push_back({page.number, QStringLiteral("chart at (%1, %2 mm): ")
                                            .arg(QString::number(c.plot.left(), 'f', 1), QString::number(c.plot.top(), 'f', 1)) +
                                            f.detail});
    return out;
}

QVector<Violation> checkCharts(const Document& doc, const ChartRules& rules) {
    QVector<Violation> out;
    for (const Page& p : doc.pages) out << checkCharts(p, rules);
    return out;
}

} // namespace kvdoccheck
