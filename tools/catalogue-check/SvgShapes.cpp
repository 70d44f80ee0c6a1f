/*
 * Turns SVG text into a flat list of shapes and a tree of classed groups, then answers questions
 * about them. readSvg goes through the XML once, and each shape it stores keeps the index of the
 * innermost classed group open around it. inClass and groupsOf later climb from that index through
 * the parents, so a class on an outer group also covers the shapes deeper inside. dimensions
 * builds on groupsOf, and distance works on plain geometry alone. Coordinates stay as the
 * attributes give them, in the drawing's own units.
 */
#include "SvgShapes.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>

namespace kv::check {

// Climbs from g to the outermost group; -1 ends the loop at once and gives false. The climb ends
// because readSvg stores a group after its parent, so each parent index is smaller than its
// child's.
bool SvgDrawing::inClass(int g, const QString& cls) const
{
    for (; g >= 0 && g < int(groups.size()); g = groups[size_t(g)].parent)
        if (groups[size_t(g)].classes.contains(cls))
            return true;
    return false;
}

// The pointers lead into this drawing's shapes, so the drawing must outlive the result and its
// shapes must not be added to meanwhile. Groups come in the order of their first shape, and a
// group of the class without shapes does not appear. With two nested groups of the class, a shape
// counts for the inner one only.
std::vector<std::vector<const SvgShape*>> SvgDrawing::groupsOf(const QString& cls) const
{
    std::vector<std::vector<const SvgShape*>> out;
    // For each group its position in out, or -1 until its first shape turns up.
    std::vector<int> index(groups.size(), -1);
    for (const SvgShape& s : shapes) {
        int g = s.group;
        while (g >= 0 && !groups[size_t(g)].classes.contains(cls))
            g = groups[size_t(g)].parent;
        if (g < 0)
            continue;
        if (index[size_t(g)] < 0) {
            index[size_t(g)] = int(out.size());
            out.emplace_back();
        }
        out[size_t(index[size_t(g)])].push_back(&s);
    }
    return out;
}

namespace {

// A missing or unreadable attribute counts as 0, which is also SVG's default for coordinates;
// "12px" reads as 12.
double num(const QXmlStreamAttributes& a, const char* name)
{
    return a.value(QLatin1String(name)).toString().remove(QStringLiteral("px")).toDouble();
}

// The points of a path's data: moves, lines (absolute and relative, horizontal and vertical)
// and closing; a curve's end point stands for the curve.
QPolygonF pathPoints(const QString& d, bool* closed)
{
    // Separators match nothing and are skipped, and numbers may touch: "10-5" splits into 10 and
    // -5, "1.5.5" into 1.5 and .5.
    static const QRegularExpression token(QStringLiteral("[MmLlHhVvZzCcSsQqTtAa]|-?\\d*\\.?\\d+(?:[eE][-+]?\\d+)?"));
    QPolygonF out;
    QPointF at, start;
    QChar cmd;
    std::vector<double> args;
    *closed = false;
    // How many numbers complete one segment. 0 stands for Z and for no command yet, and numbers
    // read then never make a point.
    auto arity = [](QChar c) {
        switch (c.toUpper().unicode()) {
        case 'M': case 'L': case 'T': return 2;
        case 'H': case 'V': return 1;
        case 'C': return 6;
        case 'S': case 'Q': return 4;
        case 'A': return 7;
        default: return 0;
        }
    };
    auto apply = [&] {
        const bool rel = cmd.isLower();
        const QChar u = cmd.toUpper();
        QPointF p = at;
        if (u == u'H')
            p.setX(rel ? at.x() + args[0] : args[0]);
        else if (u == u'V')
            p.setY(rel ? at.y() + args[0] : args[0]);
        else {
            // The end point is the last pair of every remaining command, so control points and arc
            // radii drop out: from (5, 5), "c 1 2 3 4 10 0" ends at (15, 5).
            const size_t n = args.size();
            const QPointF q(args[n - 2], args[n - 1]);
            p = rel ? at + q : q;
        }
        at = p;
        if (u == u'M') {
            start = p;
            cmd = rel ? QChar(u'l') : QChar(u'L'); // further pairs are lines
        }
        out << p;
        args.clear();
    };
    auto it = token.globalMatch(d);
    while (it.hasNext()) {
        const QString t = it.next().captured(0);
        if (t[0].isLetter()) {
            cmd = t[0];
            args.clear();
            // Closing adds no point. It moves the current position back to the start of the
            // subpath, from which a relative command after it counts.
            if (cmd.toUpper() == u'Z') {
                *closed = true;
                at = start;
            }
            continue;
        }
        args.push_back(t.toDouble());
        // The command stays in force after a segment, so "L 1 1 2 2" gives two points without a
        // second letter.
        if (arity(cmd) > 0 && int(args.size()) == arity(cmd))
            apply();
    }
    return out;
}

// Numbers are paired in order, and an odd one left at the end is dropped.
QPolygonF pointList(const QString& s)
{
    static const QRegularExpression n(QStringLiteral("-?\\d*\\.?\\d+"));
    QPolygonF out;
    std::vector<double> v;
    auto it = n.globalMatch(s);
    while (it.hasNext())
        v.push_back(it.next().captured(0).toDouble());
    for (size_t i = 0; i + 1 < v.size(); i += 2)
        out << QPointF(v[i], v[i + 1]);
    return out;
}

} // namespace

SvgDrawing readSvg(const QByteArray& text)
{
    SvgDrawing d;
    QXmlStreamReader x(text);
    // The groups open around the current element (their index, -1 for one without a class).
    std::vector<int> open;
    // Skips the classless groups, so a line in a plain group inside a "dim" group still belongs to
    // the "dim" group.
    auto current = [&] {
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (*it >= 0)
                return *it;
        return -1;
    };
    // Points at the text shape being filled, which is the last element of d.shapes. It is dropped
    // at the text's end tag, before a following shape can make the vector move its elements. A
    // tspan inside adds its characters to the same text.
    SvgShape* textShape = nullptr;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::Characters && textShape) {
            textShape->text += x.text().toString();
            continue;
        }
        if (t == QXmlStreamReader::EndElement) {
            // Every opening g pushed one entry, classless ones included, so every closing g takes
            // exactly one off.
            if (x.name() == QLatin1String("g") && !open.empty())
                open.pop_back();
            if (x.name() == QLatin1String("text"))
                textShape = nullptr;
            continue;
        }
        if (t != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = x.attributes();
        const QString name = x.name().toString();
        // Only the first svg element sets ok and the size. A nested one is passed over, though its
        // children are still read.
        if (name == QLatin1String("svg") && !d.ok) {
            d.ok = true;
            // A view box "0 0 400 300" gives 400 by 300; its origin, the first two numbers, is not
            // kept.
            const QStringList vb = a.value(QLatin1String("viewBox")).toString().split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
            if (vb.size() == 4)
                d.size = QSizeF(vb[2].toDouble(), vb[3].toDouble());
            else
                d.size = QSizeF(num(a, "width"), num(a, "height"));
            continue;
        }
        if (name == QLatin1String("g")) {
            const QStringList cls = a.value(QLatin1String("class")).toString().split(u' ', Qt::SkipEmptyParts);
            if (cls.isEmpty()) {
                open.push_back(-1);
            } else {
                d.groups.push_back({cls, current()});
                open.push_back(int(d.groups.size()) - 1);
            }
            continue;
        }
        SvgShape s;
        s.group = current();
        if (name == QLatin1String("line")) {
            s.kind = SvgShape::Kind::Line;
            s.line = QLineF(num(a, "x1"), num(a, "y1"), num(a, "x2"), num(a, "y2"));
            s.box = QRectF(s.line.p1(), s.line.p2()).normalized();
        } else if (name == QLatin1String("rect")) {
            s.kind = SvgShape::Kind::Rect;
            s.box = QRectF(num(a, "x"), num(a, "y"), num(a, "width"), num(a, "height"));
        } else if (name == QLatin1String("circle") || name == QLatin1String("ellipse")) {
            s.kind = SvgShape::Kind::Circle;
            // A circle's r serves both directions; without it the ellipse's rx and ry are read.
            const double rx = a.hasAttribute(QLatin1String("r")) ? num(a, "r") : num(a, "rx");
            const double ry = a.hasAttribute(QLatin1String("r")) ? num(a, "r") : num(a, "ry");
            s.box = QRectF(num(a, "cx") - rx, num(a, "cy") - ry, 2 * rx, 2 * ry);
        } else if (name == QLatin1String("polygon") || name == QLatin1String("polyline")) {
            s.kind = SvgShape::Kind::Poly;
            s.points = pointList(a.value(QLatin1String("points")).toString());
            s.closed = name == QLatin1String("polygon");
            s.box = s.points.boundingRect();
        } else if (name == QLatin1String("path")) {
            s.kind = SvgShape::Kind::Poly;
            s.points = pathPoints(a.value(QLatin1String("d")).toString(), &s.closed);
            s.box = s.points.boundingRect();
        } else if (name == QLatin1String("text")) {
            s.kind = SvgShape::Kind::Text;
            s.box = QRectF(num(a, "x"), num(a, "y"), 0, 0);
        } else {
            continue;
        }
        d.shapes.push_back(s);
        if (name == QLatin1String("text"))
            textShape = &d.shapes.back();
    }
    // On malformed XML the shapes read so far remain in the drawing, so callers need ok to tell it
    // from a complete one.
    if (x.hasError())
        d.ok = false;
    // Done after the loop because the characters of one text can arrive in several pieces. Line
    // breaks and runs of spaces become single spaces.
    for (SvgShape& s : d.shapes)
        s.text = s.text.simplified();
    return d;
}

// A file that cannot be opened gives an empty drawing whose ok is false, the same sign as for
// broken XML.
SvgDrawing readSvgFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return readSvg(f.readAll());
}

// Takes the first line of each group and its first text that is not empty, so further lines beside
// the dimension line do not count. A group without a line gives no dimension.
std::vector<SvgDimension> dimensions(const SvgDrawing& d)
{
    std::vector<SvgDimension> out;
    for (const auto& g : d.groupsOf(QStringLiteral("dim"))) {
        SvgDimension dim;
        bool line = false;
        for (const SvgShape* s : g) {
            if (s->kind == SvgShape::Kind::Line && !line) {
                dim.line = s->line;
                line = true;
            } else if (s->kind == SvgShape::Kind::Text && dim.figure.isEmpty()) {
                dim.figure = s->text;
            }
        }
        if (line)
            out.push_back(dim);
    }
    return out;
}

double distance(const QRectF& r, const QLineF& l)
{
    // Sampled along the segment: the drawings' dimension lines are short and level or upright.
    double best = 1e300;
    // More steps than units of length keeps samples less than 1 apart, so the result is never too
    // small and less than 0.5 too large. A segment of length 0 still gets two steps.
    const int n = std::max(2, int(l.length()) + 1);
    for (int i = 0; i <= n; ++i) {
        const QPointF p = l.pointAt(double(i) / n);
        // The gap on one axis, 0 within the rectangle's span: for a span of 10 to 20, x = 25 gives
        // max(-15, 0, 5) = 5.
        const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
        const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
        best = std::min(best, std::hypot(dx, dy));
    }
    return best;
}

} // namespace kv::check
