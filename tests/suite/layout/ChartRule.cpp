#include "ChartRule.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace kvlayout {

namespace {

QString at(QPointF p) { return QStringLiteral("%1,%2").arg(qRound(p.x())).arg(qRound(p.y())); }
QString box(const QRectF& r) {
    return QStringLiteral("%1,%2 %3 x %4").arg(qRound(r.x())).arg(qRound(r.y())).arg(qRound(r.width())).arg(qRound(r.height()));
}
QString colourName(const QColor& c) { return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

} // namespace

QList<ChartFault> chartFaults(const ChartPicture& c) {
    QList<ChartFault> out;
    if (c.plots.empty()) return out;
    // The frame's line and a rounding belong to the plot.
    const double e = c.frameSlack;
    std::vector<QRectF> frames;
    QRectF all;
    for (const QRectF& p : c.plots) {
        frames.push_back(p.adjusted(-e, -e, e, e));
        all |= p;
    }
    auto inPlot = [&](QPointF p) { return std::any_of(frames.begin(), frames.end(), [&](const QRectF& f) { return f.contains(p); }); };
    auto inOne = [&](const QRectF& r) {
        const double t = c.textSlack;
        return std::any_of(c.plots.begin(), c.plots.end(), [&](const QRectF& p) { return p.adjusted(-t, -t, t, t).contains(r); });
    };
    auto crosses = [&](const QRectF& r) { return std::any_of(c.plots.begin(), c.plots.end(), [&](const QRectF& p) { return r.intersects(p); }); };
    const QString where = c.plots.size() == 1 ? QStringLiteral("the plot's frame %1").arg(box(all))
                                              : QStringLiteral("the plots' frames (%1 in all)").arg(box(all));

    // Lines: one report per colour, at the first place one leaves the frame.
    QList<QRgb> reported;
    for (const ChartLine& s : c.lines) {
        const QPointF a = s.a, b = s.b;
        if (inPlot(a) && inPlot(b)) continue;
        // A second scale under the plots (its axis line and ticks) lies outside them.
        const bool straight = a.x() == b.x() || a.y() == b.y();
        if (straight && std::min(a.y(), b.y()) >= all.bottom()) continue;
        if (reported.contains(s.colour.rgb())) continue;
        reported << s.colour.rgb();
        out.push_back({false, QStringLiteral("a %1 line from %2 to %3 outside %4").arg(colourName(s.colour), at(a), at(b), where)});
    }
    for (const ChartMark& m : c.marks) {
        if (m.box.isEmpty() || inPlot(m.box.center())) continue;
        out.push_back({false, QStringLiteral("a mark at %1 outside %2").arg(at(m.box.center()), where)});
    }
    // Texts: inside the plot, or in the margins beside and below it where the axes have their
    // numbers.
    for (const ChartText& t : c.texts) {
        const QRectF& r = t.box;
        if (t.text.trimmed().isEmpty() || r.isEmpty()) continue;
        const QString quoted = u'"' + t.text + u'"';
        if (inOne(r)) continue;
        const bool across = crosses(r);
        const QRectF& plot = all;
        const bool above = r.bottom() <= plot.top() && r.right() > plot.left() && r.left() < plot.right();
        const bool title = above && std::abs(r.center().x() - c.area.center().x()) <= c.centred;
        // Under the plot the axis has its numbers, its unit and a line of its own: a text lower
        // than that stands where no curve or axis is (a second scale's numbers stand there in a
        // row).
        const bool inARow = std::any_of(c.texts.begin(), c.texts.end(), [&](const ChartText& o) {
            return &o != &t && !o.text.trimmed().isEmpty() && std::abs(o.rowTop - t.rowTop) <= c.rowSlack;
        });
        const bool low = r.top() >= plot.bottom() + 3 * r.height() && r.right() > plot.left() && r.left() < plot.right() && !inARow;
        if (across)
            out.push_back({false, QStringLiteral("%1 at %2 across %3").arg(quoted, box(r), where)});
        else if (above && !title)
            out.push_back({false, QStringLiteral("%1 at %2 above %3").arg(quoted, box(r), where)});
        else if (low)
            out.push_back({false, QStringLiteral("%1 at %2 far below %3").arg(quoted, box(r), where)});
    }
    for (size_t i = 0; i < c.texts.size(); ++i)
        for (size_t j = i + 1; j < c.texts.size(); ++j) {
            const ChartText &a = c.texts[i], &b = c.texts[j];
            if (a.text.trimmed().isEmpty() || b.text.trimmed().isEmpty() || a.box.isEmpty() || b.box.isEmpty()) continue;
            const QRectF x = a.box.intersected(b.box);
            if (x.width() < c.overlap || x.height() < c.overlap) continue;
            out.push_back({true, QStringLiteral("\"%1\" at %2 over \"%3\" at %4").arg(a.text, box(a.box), b.text, box(b.box))});
        }
    return out;
}

} // namespace kvlayout
