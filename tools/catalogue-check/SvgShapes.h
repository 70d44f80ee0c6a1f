#pragma once
// The shapes of one of our SVG pictures as the checks read them: lines, rectangles, circles,
// polygons and paths (their points), texts, each with the classes of the groups around it.
// The sample's drawings mark what a check measures: a dimension is a group of class "dim"
// holding its line (and the figure it shows, when the drawing writes it); the exchanger
// symbol of a plan is a group of class "exchanger"; a heater layer of a unit picture a group
// of class "heater" and "pre" or "post".

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

namespace kv::check {

struct SvgShape {
    enum class Kind { Line, Rect, Circle, Poly, Text };
    Kind kind = Kind::Line;
    QLineF line;      // a line
    QRectF box;       // every shape's bounding box (a text's: its anchor point)
    QPolygonF points; // a polygon's or path's points
    bool closed = false;
    QString text;     // a text's content
    int group = -1;   // the index of the innermost group with a class, -1: none
};

struct SvgGroup {
    QStringList classes;
    int parent = -1;
};

struct SvgDrawing {
    bool ok = false;
    QSizeF size; // the view box (or width and height)
    std::vector<SvgShape> shapes;
    std::vector<SvgGroup> groups;
    // Whether group g (or a group around it) has the class.
    bool inClass(int g, const QString& cls) const;
    // The shapes inside groups of the class, by group (the innermost group of that class).
    std::vector<std::vector<const SvgShape*>> groupsOf(const QString& cls) const;
};

SvgDrawing readSvg(const QByteArray& text);
SvgDrawing readSvgFile(const QString& path);

// A dimension of a drawing: its line and the figure written beside it (empty when none).
struct SvgDimension {
    QLineF line;
    QString figure;
    bool horizontal() const { return std::abs(line.dy()) < 0.5; }
    bool vertical() const { return std::abs(line.dx()) < 0.5; }
};
std::vector<SvgDimension> dimensions(const SvgDrawing& d);

// The distance from a rectangle to a segment (0 when they meet).
double distance(const QRectF& r, const QLineF& l);

} // namespace kv::check
