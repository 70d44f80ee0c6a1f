/*
 * Replays a chart's drawing routine on a paint device that puts no pixels down, then turns what
 * was recorded into a ChartPicture for the chart rule. QPainter calls the engine's draw methods,
 * which map each shape to device pixels at once and store the clip in force beside it. After the
 * painter has ended, chartFaults cuts lines, marks and texts to their clips and passes them on
 * with the default slacks, which here are pixels.
 */
#include "ChartRules.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <algorithm>
#include <climits>
#include <optional>

namespace kvlayout {

namespace {

// Ends and clip are both in device pixels. A clip without a value means the painter had none set.
struct Segment {
    QPointF a, b;
    QColor colour;
    std::optional<QRectF> clip;
};
struct Mark {
    QRectF box;
    std::optional<QRectF> clip;
};
struct Text {
    QString text;
    QRectF box; // advance from the baseline's start, ascent to descent
    std::optional<QRectF> clip;
};

// A paint device that draws nothing and keeps where the chart's parts stand.
class ChartRecorder : public QPaintDevice {
public:
    class Engine : public QPaintEngine {
    public:
        // With every feature claimed, QPainter leaves transforms to the engine, so the draw
        // methods must map coordinates themselves.
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        std::vector<QRectF> plots;
        std::vector<Segment> segments;
        std::vector<Mark> marks;
        std::vector<Text> texts;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // Nothing is cached here: pen, brush, transform and clip are read from the painter at each
        // draw call.
        void updateState(const QPaintEngineState&) override {}
        Type type() const override { return QPaintEngine::User; }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawRects(const QRectF* rects, int n) override {
            const QBrush b = painter()->brush();
            // A solid, opaque white fill is what makes a rectangle a plot. Other rectangles are
            // dropped whole, their outlines too.
            if (b.style() != Qt::SolidPattern || b.color() != QColor(Qt::white)) return;
            for (int i = 0; i < n; ++i) {
                const QRectF r = painter()->transform().mapRect(rects[i]);
                // The same plot filled again (a redraw) counts once.
                if (std::find(plots.begin(), plots.end(), r) == plots.end()) plots.push_back(r);
            }
        }
        void drawLines(const QLineF* lines, int n) override {
            for (int i = 0; i < n; ++i) segment(lines[i].p1(), lines[i].p2());
        }
        void drawPolygon(const QPointF* pts, int n, PolygonDrawMode mode) override {
            for (int i = 0; i + 1 < n; ++i) segment(pts[i], pts[i + 1]);
            // The closing side: a triangle's 3 points give 2 segments above and the third here.
            // Two points would only get the same line back again.
            if (mode != PolylineMode && n > 2) segment(pts[n - 1], pts[0]);
        }
        void drawPath(const QPainterPath& path) override {
            // Curves arrive as short straight pieces, and separate subpaths are not joined by a
            // line.
            for (const QPolygonF& poly : path.toSubpathPolygons())
                for (int i = 0; i + 1 < poly.size(); ++i) segment(poly[i], poly[i + 1]);
        }
        void drawEllipse(const QRectF& r) override { marks.push_back({painter()->transform().mapRect(r), clip()}); }
        void drawTextItem(const QPointF& p, const QTextItem& ti) override {
            // The point is on the baseline and y grows downwards: baseline 50, ascent 12 and
            // descent 3 give a box from 38 to 53.
            const QRectF box(p.x(), p.y() - ti.ascent(), ti.width(), ti.ascent() + ti.descent());
            texts.push_back({ti.text(), painter()->transform().mapRect(box), clip()});
        }

    private:
        std::optional<QRectF> clip() const {
            if (!painter()->hasClipping()) return std::nullopt;
            // The painter gives the clip in logical coordinates, hence the mapping. For a clip
            // that is no rectangle this is its bounding box.
            return painter()->transform().mapRect(painter()->clipBoundingRect());
        }
        void segment(QPointF a, QPointF b) {
            if (painter()->pen().style() == Qt::NoPen) return;
            const QTransform& t = painter()->transform();
            segments.push_back({t.map(a), t.map(b), painter()->pen().color(), clip()});
        }
    };
    explicit ChartRecorder(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    // Mutable because paintEngine() is const but must hand out a pointer that can be written
    // through.
    mutable Engine engine;

protected:
    int metric(PaintDeviceMetric m) const override {
        // As the picture the chart is shown in.
        static const QImage like(1, 1, QImage::Format_RGB32);
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        // Pixels to millimetres in whole numbers, 25.4 mm to the inch: 960 pixels at 96 dpi give
        // 254.
        case PdmWidthMM: return m_size.width() * 254 / (10 * like.logicalDpiX());
        case PdmHeightMM: return m_size.height() * 254 / (10 * like.logicalDpiY());
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX: return like.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY: return like.logicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize m_size;
};

// The part of a segment inside `r` (none: wholly outside).
std::optional<std::pair<QPointF, QPointF>> clipped(QPointF a, QPointF b, const QRectF& r) {
    // t runs from 0 at a to 1 at b, and each edge narrows the range t0 to t1. From (-10,5) to
    // (30,5) with x from 0 to 20, the left edge gives t0 = 0.25 and the right t1 = 0.75, so (0,5)
    // to (20,5) remains.
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge, so there is no crossing to divide for: outside it nothing shows,
        // on or inside it the other edges decide.
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return std::nullopt;
    }
    return std::make_pair(QPointF(a.x() + t0 * dx, a.y() + t0 * dy), QPointF(a.x() + t1 * dx, a.y() + t1 * dy));
}

} // namespace

QList<ChartFault> chartFaults(const kv::ui::Drawing& draw, QSize size) {
    if (!draw || size.isEmpty()) return {};
    ChartRecorder rec(size);
    {
        // The inner block ends the painter before the records are read, while the recorder
        // outlives it.
        QPainter p(&rec);
        draw(p, size);
    }
    const ChartRecorder::Engine& e = rec.engine;
    ChartPicture c;
    c.area = QRectF(QPointF(0, 0), QSizeF(size));
    c.plots = e.plots;
    for (const Segment& s : e.segments) {
        QPointF a = s.a, b = s.b;
        if (s.clip) {
            const auto in = clipped(a, b, *s.clip);
            if (!in) continue;
            a = in->first;
            b = in->second;
        }
        c.lines.push_back({a, b, s.colour});
    }
    for (const Mark& m : e.marks) c.marks.push_back({m.clip ? m.box.intersected(*m.clip) : m.box});
    for (const Text& t : e.texts) {
        if (t.text.trimmed().isEmpty()) continue;
        QRectF r = t.clip ? t.box.intersected(*t.clip) : t.box;
        // Its letters: the box less the font's blank above and below them (a pixel each way).
        if (!r.isEmpty()) r = r.adjusted(0.5, 1, -0.5, -1);
        // The row's top comes from the uncut box, so a text partly clipped still counts as
        // standing in its row.
        c.texts.push_back({t.text, r, t.box.top()});
    }
    return chartFaults(c);
}

} // namespace kvlayout
