#include "ParioDrawingSet.h"

#include <ParioRules.h>
#include <ParioZones.h>

#include <QRegion>
#include <cmath>
#include <SvgRender.h>

#include <QDir>
#include <QRect>
#include <QSet>

#include <algorithm>

namespace pario {

namespace {

using kv::zones::ZoneRow;
using kv::zones::ZoneTable;

QString num(double v) { return QString::number(v, 'f', 1); }

// The rectangles of one zone (drawing units).
QVector<QRect> rectsOf(const ZoneTable& t, int zone)
{
    QVector<QRect> out;
    for (const ZoneRow& r : t)
        if (r.zone == zone)
            out << QRect(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1));
    return out;
}

QSet<int> zonesOf(const ZoneTable& t)
{
    QSet<int> z;
    for (const ZoneRow& r : t)
        if (r.zone != 0)
            z.insert(r.zone);
    return z;
}

QString rect(const QRect& r, const char* fill, const char* stroke, double width, const char* extra = "")
{
    return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" stroke=\"%6\" "
                          "stroke-width=\"%7\"%8/>\n")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(QLatin1String(fill), QLatin1String(stroke), num(width), QLatin1String(extra));
}

// Where a click finds the zone: its rectangles less those of the later rows of other zones
// (the last row that covers a point gives its zone).
QRegion ownArea(const ZoneTable& t, int zone)
{
    QRegion own;
    for (const ZoneRow& r : t) {
        const QRect rr(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1));
        own = r.zone == zone ? own.united(rr) : own.subtracted(rr);
    }
    return own;
}

// A fan's wheel in the middle of its zone; where another zone covers part of that (the control
// box over the top of the 450 GT's supply fan), in the largest part left to the fan (`own`:
// where a click finds the fan), so that a click on the wheel finds the fan.
QString wheel(int zone, const QVector<QRect>& rects, const QRegion& own)
{
    if (rects.isEmpty())
        return {};
    QRect box = rects.first();
    for (const QRect& r : rects)
        box = box.united(r);
    const char* colour = zone == ZoneSupplyFan ? "#2e8b57" : "#b5651d";
    QPointF centre(box.center().x() + 0.5, box.center().y() + 0.5);
    double rad = std::max(4.0, std::min(box.width(), box.height()) / 2.0 - 3);
    const int reach = int(std::ceil(rad + 1.5));
    const QRect around(QPoint(int(centre.x()) - reach, int(centre.y()) - reach), QPoint(int(centre.x()) + reach, int(centre.y()) + reach));
    if (!QRegion(around).subtracted(own).isEmpty()) {
        QRect largest;
        for (const QRect& r : own)
            if (qint64(r.width()) * r.height() > qint64(largest.width()) * largest.height())
                largest = r;
        if (!largest.isEmpty()) {
            centre = QPointF(largest.left() + largest.width() / 2.0, largest.top() + largest.height() / 2.0);
            rad = std::max(2.0, std::min(largest.width(), largest.height()) / 2.0 - 3);
        }
    }
    return QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#ffffff\" stroke=\"%4\" stroke-width=\"3\"/>\n"
                          "<circle cx=\"%1\" cy=\"%2\" r=\"%5\" fill=\"%4\"/>\n")
        .arg(num(centre.x()), num(centre.y()), num(rad), QLatin1String(colour), num(rad * 0.3));
}

// One component drawn in its rectangles, by its zone (a fan's wheel apart).
QString component(int zone, const QVector<QRect>& rects, bool preheater, bool postheater)
{
    QString g;
    if (rects.isEmpty())
        return g;
    switch (zone) {
    case ZoneExtractFan:
    case ZoneSupplyFan: {
        const char* colour = zone == ZoneSupplyFan ? "#2e8b57" : "#b5651d";
        for (const QRect& r : rects)
            g += rect(r, "#ffffff", colour, 2);
        break;
    }
    case ZoneSupplyFilter:
    case ZoneExtractFilter:
        for (const QRect& r : rects) {
            g += rect(r, "#f4e6a6", "#8a7a2c", 2);
            const bool vertical = r.height() >= r.width();
            for (int k = 1; k < 6; ++k)
                g += vertical ? QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"#8a7a2c\"/>\n")
                                    .arg(r.left())
                                    .arg(r.top() + r.height() * k / 6)
                                    .arg(r.right())
                              : QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\" stroke=\"#8a7a2c\"/>\n")
                                    .arg(r.left() + r.width() * k / 6)
                                    .arg(r.top())
                                    .arg(r.bottom());
        }
        break;
    case ZoneExchanger:
        // The plate pack: its outline, then the plates across the whole pack.
        for (const QRect& r : rects)
            g += rect(r, "#ffffff", "#1f5f8b", 2);
        for (const QRect& r : rects)
            for (int y = r.top() + 8; y < r.bottom() - 4; y += 8)
                g += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"#8fb3cc\"/>\n")
                         .arg(r.left() + 3)
                         .arg(y)
                         .arg(r.right() - 3);
        break;
    case ZoneTxt0626:
        for (const QRect& r : rects)
            g += rect(r, "#d6dde6", "#4a5560", 2);
        break;
    case ZoneTopStrip:
    case ZoneBottomStrip:
        for (const QRect& r : rects)
            g += rect(r, "#c9d1d8", "#4a5560", 2);
        break;
    case ZonePreheater:
    case ZonePostheater:
        for (const QRect& r : rects)
            g += (zone == ZonePreheater ? preheater : postheater) ? rect(r, "#f6c8b8", "#b03a2e", 2)
                                                                   : rect(r, "#c0c8cf", "#4a5560", 2);
        break;
    default: // duct connections
        for (const QRect& r : rects)
            g += rect(r, "#c0c8cf", "#4a5560", 2);
        break;
    }
    return g;
}

QString fileKey(const QString& modele)
{
    QString k = modele;
    k.remove(QLatin1Char(' '));
    return k;
}

} // namespace

QList<int> UnitDrawingNumbers(const QString& modele)
{
    return IsTModel(modele) ? QList<int>{10, 12, 14, 16} : QList<int>{10};
}

QString ZonePictureName(const QString& modele, int nodessin, int zone)
{
    return QStringLiteral("PARIO_%1_%2_%3").arg(fileKey(modele)).arg(nodessin).arg(zone);
}

QByteArray ZoneDrawingSvg(const QString& modele, int nodessin, int zone)
{
    const ZoneTable& t = ZoneTableOf(modele);
    const DrawingPanel p = DrawingPanelOf(modele);
    const bool pre = nodessin == 12 || nodessin == 16, post = nodessin == 14 || nodessin == 16;
    // The casing around the unit's inner components.
    QRect casing;
    for (int z : {ZoneExtractFan, ZoneSupplyFilter, ZoneExchanger, ZoneSupplyFan, ZoneExtractFilter, ZoneTxt0626})
        for (const QRect& r : rectsOf(t, z))
            casing = casing.isNull() ? r : casing.united(r);
    QString body;
    if (!casing.isNull())
        body += rect(casing.adjusted(-10, -10, 10, 10), "#e9edf1", "#4a5560", 3, " rx=\"6\"");
    // The rows in the table's order: where rows overlap, the later one lies over the earlier,
    // as the hit test gives the later one's zone there (a row of no zone shows the casing).
    for (const ZoneRow& r : t) {
        const QRect rr(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1));
        body += r.zone == 0 ? rect(rr, "#e9edf1", "none", 0) : component(r.zone, {rr}, pre, post);
    }
    // The fans' wheels, each where a click finds its fan.
    for (int z : {ZoneExtractFan, ZoneSupplyFan})
        body += wheel(z, rectsOf(t, z), ownArea(t, z));
    if (zone != 0)
        for (const QRect& r : rectsOf(t, zone))
            body += rect(r, "#ffcc00", "#d35400", 2, " fill-opacity=\"0.6\"");
    QString title = QStringLiteral("PARIO DV ") + modele;
    if (pre || post)
        title += pre && post ? QStringLiteral(" + 2 KW") : QStringLiteral(" + KW");
    const double vw = p.width() / double(p.scale), vh = p.height() / double(p.scale);
    // A transparent picture: the form shows through around the unit. The title starts under the
    // casing's left edge, clear of the button column that the widest panel reaches into.
    const int titleX = casing.isNull() ? 12 : casing.left() - 10;
    const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                       "viewBox=\"0 0 %3 %4\">\n%5"
                                       "<text x=\"%8\" y=\"%7\" font-family=\"Tahoma, sans-serif\" font-size=\"16\" "
                                       "font-weight=\"bold\" fill=\"#666666\">%6</text>\n</svg>\n")
                            .arg(p.width())
                            .arg(p.height())
                            .arg(num(vw), num(vh), body, title, num(vh - 12))
                            .arg(titleX);
    return svg.toUtf8();
}

QByteArray SideViewSvg(const QString& modele, const QString& suffix)
{
    const int w = 250, h = 570;
    QString body = rect(QRect(25, 110, 200, 360), "#e9edf1", "#4a5560", 3, " rx=\"6\"");
    const auto spigot = [&](int cx, int cy, int r, const char* colour) {
        body += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#c0c8cf\" stroke=\"%4\" stroke-width=\"4\"/>\n"
                               "<circle cx=\"%1\" cy=\"%2\" r=\"%5\" fill=\"#ffffff\" stroke=\"#4a5560\"/>\n")
                    .arg(cx)
                    .arg(cy)
                    .arg(r)
                    .arg(QLatin1String(colour))
                    .arg(r - 10);
    };
    if (suffix == QLatin1String("_t")) {
        for (int k = 0; k < 4; ++k)
            spigot(k % 2 ? 170 : 80, k < 2 ? 200 : 380, 38, k % 2 ? "#2e8b57" : "#b5651d");
    } else {
        const bool first = suffix == QLatin1String("_d");
        spigot(125, 200, 60, first ? "#b5651d" : "#2e8b57");
        spigot(125, 380, 60, first ? "#2e8b57" : "#b5651d");
    }
    const QString svg =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n"
                       "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n%3"
                       "<text x=\"125\" y=\"50\" font-family=\"Tahoma, sans-serif\" font-size=\"16\" font-weight=\"bold\" "
                       "fill=\"#666666\" text-anchor=\"middle\">%4</text>\n</svg>\n")
            .arg(w)
            .arg(h)
            .arg(body, modele);
    return svg.toUtf8();
}

QVector<DessinRow> ParioDessinRows()
{
    QVector<DessinRow> rows;
    for (const QString& m : ModelCodes()) {
        QList<int> zones = zonesOf(ZoneTableOf(m)).values();
        std::sort(zones.begin(), zones.end());
        zones.prepend(0);
        const int larg = DrawingPanelOf(m).width();
        for (int nd : UnitDrawingNumbers(m))
            for (int z : zones)
                rows.push_back({m, nd, z, ZonePictureName(m, nd, z), larg});
    }
    return rows;
}

QVector<DrawingSource> ParioDrawingSources(const QStringList& models)
{
    QVector<DrawingSource> out;
    for (const DessinRow& r : ParioDessinRows())
        if (models.isEmpty() || models.contains(r.typeHR))
            out.push_back({r.dessin, ZoneDrawingSvg(r.typeHR, r.nodessin, r.zone), true});
    // The side views that the connection zones name ("Drawings/" + model + suffix + ".wmf").
    for (const QString& m : models.isEmpty() ? ModelCodes() : models) {
        QSet<QString> done;
        for (int z : {1, 2, 8, 9, 10}) {
            const QString name = SideViewName(m, z);
            if (!name.startsWith(QLatin1String("Drawings/")) || done.contains(name))
                continue;
            done.insert(name);
            const QString file = name.mid(9, name.size() - 9 - 4); // without "Drawings/" and ".wmf"
            out.push_back({file, SideViewSvg(m, file.right(2))});
        }
    }
    return out;
}

QByteArray ParioDessinSql()
{
    QByteArray sql = "-- The zone pictures of the configuration drawings (written by pario_drawings --sql).\n";
    for (const DessinRow& r : ParioDessinRows())
        sql += QStringLiteral("INSERT INTO \"dessins\" (\"TYPEHR\", \"NODESSIN\", \"ZONE\", \"DESSIN\", \"LARG\") "
                              "VALUES ('%1', %2, %3, '%4', %5);\n")
                   .arg(r.typeHR)
                   .arg(r.nodessin)
                   .arg(r.zone)
                   .arg(r.dessin)
                   .arg(r.larg)
                   .toUtf8();
    return sql;
}

bool WriteParioDrawings(const QString& folder, QString* error, const QStringList& models)
{
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = folder + QStringLiteral(": cannot create");
        return false;
    }
    for (const DrawingSource& d : ParioDrawingSources(models))
        if (!kv::RenderSvgToPng(d.svg, QDir(folder).filePath(d.name + QStringLiteral(".png")), error,
                                d.transparent ? kv::SvgBackground::Transparent : kv::SvgBackground::White))
            return false;
    return true;
}

} // namespace pario
