/*
 * Runs the Poppler command-line tools on a PDF, rebuilds each page as words, lines, drawn marks
 * and text runs, and reports what a reader would see as a printing fault. readPdf gathers the page
 * model in a fixed order: words first, then marks from the SVG, then runs from the PostScript,
 * whose glyphs get their text from the words, and last the faces and a data sheet lying beside the
 * document. Marks keep the order they were drawn in, which the checks use to tell whether a white
 * ground hides a line. check then passes the finished Document to the face, page, chart and figure
 * checks and joins their findings. Coordinates are points with y running down, and turn into
 * millimetres for the messages.
 */
#include "PdfCheck.h"

#include "PaperCharts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLineF>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTransform>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kvdoccheck {

// Liang-Barsky clipping: each of the four sides narrows the part t0..t1 of the segment that lies
// inside. From (0, 5) to (20, 5) in a rectangle from 5 to 15 across and 0 to 10 down, the left
// side gives t = -5 / -20 = 0.25 and the right 15 / 20 = 0.75, so (5, 5) to (15, 5) comes back.
std::optional<QLineF> clipSegment(const QLineF& l, const QRectF& r) {
    double t0 = 0, t1 = 1;
    const double dx = l.dx(), dy = l.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {l.x1() - r.left(), r.right() - l.x1(), l.y1() - r.top(), r.bottom() - l.y1()};
    for (int k = 0; k < 4; ++k) {
        // The segment runs parallel to this side, so it has no crossing to compute: it is either
        // wholly on the inner side or wholly outside. This also keeps the division below from a
        // zero divisor.
        if (p[k] == 0) {
            if (q[k] < 0) return std::nullopt;
        } else {
            const double t = q[k] / p[k];
            // A negative p means the segment enters across this side and can only move the start
            // later; a positive one means it leaves and can only move the end earlier.
            if (p[k] < 0) t0 = std::max(t0, t);
            else t1 = std::min(t1, t);
        }
    }
    // Entering after leaving means the segment misses the rectangle. A segment that just touches a
    // side or corner has t0 equal to t1 and comes back as a single point.
    if (t0 > t1) return std::nullopt;
    return QLineF(l.pointAt(t0), l.pointAt(t1));
}

namespace {

// Points to a millimetre, about 2.835: the page model is in points, the rules' lengths are in
// millimetres.
constexpr double kPtPerMm = 72.0 / 25.4;

// Runs a tool to its end and returns its standard output. `error` is written on failure and left
// as it was on success, so a caller passes it in empty and tests it afterwards; after a failed
// exit the output read so far is still returned.
QByteArray run(const QString& tool, const QStringList& args, QString& error) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForStarted(10000)) {
        error = QStringLiteral("%1 did not start").arg(tool);
        return {};
    }
    // The tools get no input; closing the channel lets one that reads standard input see its end
    // instead of waiting.
    p.closeWriteChannel();
    // The output is drained while the tool still runs, and once more after it ends for what
    // arrived since the last slice.
    QByteArray out;
    while (!p.waitForFinished(100)) out += p.readAllStandardOutput();
    out += p.readAllStandardOutput();
    // A crash and a non-zero exit code both count as failure; the tool's own error text goes into
    // the message.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        error = QStringLiteral("%1 failed: %2").arg(tool, QString::fromUtf8(p.readAllStandardError()).trimmed());
    return out;
}

// A missing or unreadable attribute gives 0, which is also SVG's default for the x and y of a
// shape.
double num(const QXmlStreamAttributes& a, const char* name) { return a.value(QLatin1String(name)).toDouble(); }

// --- words -------------------------------------------------------------------------------

void readWords(const QByteArray& xml, QVector<Page>& pages, QString& error) {
    // Words are held back in lineWords until their line ends, because a word stores the index of
    // its line and the line's text is joined from its words.
    QXmlStreamReader r(xml);
    Page* page = nullptr;
    Line line;
    QVector<Word> lineWords;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto n = r.name();
            if (n == QLatin1String("page")) {
                pages.push_back({});
                // This pointer into `pages` holds until the next page is appended, and is taken
                // anew at that moment.
                page = &pages.back();
                page->number = int(pages.size());
                page->size = QSizeF(num(r.attributes(), "width"), num(r.attributes(), "height"));
            } else if (n == QLatin1String("line")) {
                const auto a = r.attributes();
                line = {{}, QRectF(QPointF(num(a, "xMin"), num(a, "yMin")), QPointF(num(a, "xMax"), num(a, "yMax")))};
                lineWords.clear();
            } else if (n == QLatin1String("word")) {
                const auto a = r.attributes();
                Word w;
                w.box = QRectF(QPointF(num(a, "xMin"), num(a, "yMin")), QPointF(num(a, "xMax"), num(a, "yMax")));
                // Reads through the word's end tag, so the loop goes on with the next word or the
                // end of the line.
                w.text = r.readElementText();
                lineWords.push_back(w);
            }
        } else if (r.isEndElement() && r.name() == QLatin1String("line") && page) {
            QStringList texts;
            for (Word& w : lineWords) {
                // The line is appended after this loop, so the present size of the list is the
                // index it will have.
                w.line = int(page->lines.size());
                texts << w.text;
                page->words.push_back(w);
            }
            line.text = texts.join(u' ');
            page->lines.push_back(line);
        }
    }
    // Pages read before the fault stay in `pages`; the caller has to look at the error before
    // using them.
    if (r.hasError()) error = QStringLiteral("pdftotext output unreadable: %1").arg(r.errorString());
}

// --- drawing -------------------------------------------------------------------------------

QTransform parseTransform(QStringView s) {
    // Builds one transform from an SVG list, in which the entry written last acts first on a
    // point. "translate(10,0) scale(2)" takes x = 3 to 6 and then to 16.
    QTransform t;
    static const QRegularExpression re(QStringLiteral("(matrix|translate|scale)\\s*\\(([^)]*)\\)"));
    for (auto it = re.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        QVector<double> v;
        for (const QString& x : m.captured(2).split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts))
            v << x.toDouble();
        QTransform one;
        // An entry with too few numbers leaves `one` as the identity and changes nothing. A
        // translate with one number moves across only, and a scale with one number applies it both
        // ways.
        if (m.captured(1) == QLatin1String("matrix") && v.size() == 6) one = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
        else if (m.captured(1) == QLatin1String("translate") && !v.isEmpty()) one.translate(v[0], v.value(1));
        else if (m.captured(1) == QLatin1String("scale") && !v.isEmpty()) one.scale(v[0], v.size() > 1 ? v[1] : v[0]);
        // QTransform applies the left factor first, so the new entry goes on the left. The other
        // order would scale the translation as well.
        t = one * t;
    }
    return t;
}

// A path's outline as polylines (curves flattened), in its own coordinates.
QVector<QVector<QPointF>> parsePath(QStringView d) {
    // `cur` is the polyline being built, `pos` the current point and `start` where the subpath
    // began. Commands are read as absolute coordinates; an unknown command or a missing number
    // ends the reading with the polylines finished so far.
    QVector<QVector<QPointF>> out;
    QVector<QPointF> cur;
    QPointF pos, start;
    QChar cmd;
    int i = 0;
    const int n = int(d.size());
    auto skip = [&] {
        while (i < n && (d[i].isSpace() || d[i] == u',')) ++i;
    };
    // Reads one number and tells whether there was one. A sign inside it counts only right after
    // an exponent letter, so "10-5" reads as 10 and then -5, as SVG allows numbers without a
    // separator.
    auto number = [&](double& v) {
        skip();
        const int b = i;
        if (i < n && (d[i] == u'-' || d[i] == u'+')) ++i;
        while (i < n && (d[i].isDigit() || d[i] == u'.' || d[i] == u'e' || d[i] == u'E' ||
                         ((d[i] == u'-' || d[i] == u'+') && (d[i - 1] == u'e' || d[i - 1] == u'E'))))
            ++i;
        if (i == b) return false;
        v = d.mid(b, i - b).toDouble();
        return true;
    };
    auto flush = [&] {
        // A single point draws no line, so a lone M leaves nothing behind.
        if (cur.size() > 1) out.push_back(cur);
        cur.clear();
    };
    while (true) {
        skip();
        if (i >= n) break;
        // Without a letter the last command stays in force: SVG lets a command be followed by
        // several sets of numbers.
        if (d[i].isLetter()) cmd = d[i++];
        double a, b, c, e, f, g;
        switch (cmd.unicode()) {
        case 'M':
            if (!number(a) || !number(b)) return out;
            // The polyline before this M is closed off before its points could mix with those of
            // the new one.
            flush();
            pos = start = {a, b};
            cur.push_back(pos);
            // Further pairs after an M are lines by the SVG rules: "M 0 0 10 0 10 5" has one start
            // and two line ends.
            cmd = u'L';
            break;
        case 'L':
            if (!number(a) || !number(b)) return out;
            pos = {a, b};
            cur.push_back(pos);
            break;
        case 'H':
            if (!number(a)) return out;
            pos.setX(a);
            cur.push_back(pos);
            break;
        case 'V':
            if (!number(a)) return out;
            pos.setY(a);
            cur.push_back(pos);
            break;
        case 'C': {
            if (!number(a) || !number(b) || !number(c) || !number(e) || !number(f) || !number(g)) return out;
            const QPointF p0 = pos, p1(a, b), p2(c, e), p3(f, g);
            // The curve becomes eight straight pieces. The count starts at 1 because the curve's
            // first point is already the last one in `cur`.
            for (int k = 1; k <= 8; ++k) {
                const double t = k / 8.0, u = 1 - t;
                cur.push_back(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
            }
            pos = p3;
            break;
        }
        case 'Q': {
            if (!number(a) || !number(b) || !number(c) || !number(e)) return out;
            const QPointF p0 = pos, p1(a, b), p2(c, e);
            // The quadratic curve is cut in the same eight pieces, with one control point instead
            // of two.
            for (int k = 1; k <= 8; ++k) {
                const double t = k / 8.0, u = 1 - t;
                cur.push_back(u * u * p0 + 2 * u * t * p1 + t * t * p2);
            }
            pos = p2;
            break;
        }
        case 'Z':
        case 'z':
            // The start is added again so that the closing side exists as a segment; the frame
            // test needs all four sides drawn.
            if (!cur.isEmpty()) cur.push_back(start);
            pos = start;
            flush();
            break;
        default:
            return out; // a command cairo does not write
        }
    }
    flush();
    return out;
}

// The paint in force for an element. A child starts from a copy of its parent's values, which is
// how SVG inherits them through the group stack.
struct Style {
    bool fill = true; // SVG's default fill is black
    bool fillVisible = true;
    bool fillPattern = false;
    // Separate from fillVisible: a solid white fill is no visible mark, but it hides what was
    // drawn before it and can become a Cover.
    bool fillOpaqueWhite = false;
    bool stroke = false;
    bool strokeVisible = true;
    double strokeWidth = 1;
    QColor strokeColour = Qt::black;
    bool dashed = false;
};

// Paint that leaves nothing to see on white paper, by the spellings of white listed here. With an
// opacity of 1 passed in, it tests the colour alone.
bool whiteOrClear(QStringView colour, double opacity) {
    return opacity <= 0.0 || colour == QLatin1String("rgb(100%,100%,100%)") || colour == QLatin1String("#ffffff") ||
           colour == QLatin1String("white");
}

// An SVG colour: "rgb(50%,0%,100%)", "rgb(128,0,255)" or a name Qt knows.
QColor colourOf(const QString& value) {
    // Each part carries its own percent sign as a group of its own, so percentages and plain
    // numbers go through the same expression.
    static const QRegularExpression re(QStringLiteral("rgb\\(\\s*([0-9.]+)(%?)\\s*,\\s*([0-9.]+)(%?)\\s*,\\s*([0-9.]+)(%?)\\s*\\)"));
    const auto m = re.match(value);
    if (!m.hasMatch()) return QColor::fromString(value);
    auto part = [&](int i) {
        const double v = m.captured(i).toDouble();
        // A percentage is scaled from 0..100 to 0..255, so 20% gives 51; the result is held in the
        // range QColor accepts.
        return std::clamp(int(std::lround(m.captured(i + 1).isEmpty() ? v : v * 2.55)), 0, 255);
    };
    return QColor(part(1), part(3), part(5));
}

// Lays the declarations of `css` over the inherited style `s`. Properties it does not name keep
// the inherited value.
Style parseStyle(const QString& css, Style s) {
    // The opacities are collected first and applied after the loop, because a declaration list may
    // name an opacity before or after the colour it belongs to.
    double fillOpacity = 1, strokeOpacity = 1;
    QString fill, stroke;
    bool fillSet = false, strokeSet = false;
    for (const QString& part : css.split(u';', Qt::SkipEmptyParts)) {
        const int colon = int(part.indexOf(u':'));
        if (colon < 0) continue;
        const QString key = part.left(colon).trimmed(), value = part.mid(colon + 1).trimmed();
        if (key == QLatin1String("fill")) fill = value, fillSet = true;
        else if (key == QLatin1String("stroke")) stroke = value, strokeSet = true;
        else if (key == QLatin1String("fill-opacity")) fillOpacity = value.toDouble();
        else if (key == QLatin1String("stroke-opacity")) strokeOpacity = value.toDouble();
        else if (key == QLatin1String("stroke-width")) s.strokeWidth = value.toDouble();
        else if (key == QLatin1String("stroke-dasharray")) s.dashed = value != QLatin1String("none");
    }
    if (fillSet) {
        s.fill = fill != QLatin1String("none");
        // A fill taken from a url is a pattern or gradient. It counts as visible without looking
        // at its colours, and addPath makes a Picture of it.
        s.fillPattern = fill.startsWith(QLatin1String("url("));
        s.fillVisible = s.fillPattern || !whiteOrClear(fill, fillOpacity);
        s.fillOpaqueWhite = !s.fillPattern && fillOpacity >= 1.0 && whiteOrClear(fill, 1.0);
    }
    if (strokeSet) {
        s.stroke = stroke != QLatin1String("none");
        // A white stroke is kept as a stroke but marked invisible, and addPath then makes no mark
        // of it.
        s.strokeVisible = !whiteOrClear(stroke, strokeOpacity);
        s.strokeColour = colourOf(stroke);
    }
    return s;
}

// The id inside a reference: "url(#clip0)" gives "clip0". Text that is no such reference gives an
// empty string.
QString urlId(QStringView s) {
    static const QRegularExpression re(QStringLiteral("url\\(#([^)]+)\\)"));
    const auto m = re.match(s);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The smallest level rectangle round the points. A level or upright line gives one with no height
// or no width, and no points give a null one.
QRectF boundsOf(const QVector<QPointF>& pts) {
    if (pts.isEmpty()) return {};
    double x0 = pts[0].x(), x1 = x0, y0 = pts[0].y(), y1 = y0;
    for (const QPointF& p : pts) {
        x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

// What the SVG defines for later reference. Entries are filled as the reader meets them, so a
// definition has to come before the element that refers to it.
struct Definitions {
    QHash<QString, QRectF> clips;  // clip region's box in the referencing element's coordinates
    QHash<QString, QRectF> images; // picture's box in its own coordinates
    QHash<QString, QByteArray> data;  // picture's encoded data ("data:image/png;base64,...")
    QHash<QString, QString> masks;    // mask id -> the picture it takes its alpha from
    QHash<QString, std::shared_ptr<const QImage>> decoded; // "picture|mask" -> pixels
    std::shared_ptr<const QImage> pixels(const QString& image, const QString& mask) {
        // The same picture can be used with different masks, so the cache key holds both ids.
        const QString key = image + u'|' + mask;
        if (auto it = decoded.find(key); it != decoded.end()) return *it;
        auto load = [this](const QString& id) {
            // The encoded bytes start after the comma of the data address. An unknown id has no
            // data, thus no comma, and gives a null image.
            const QByteArray d = data.value(id);
            const int comma = int(d.indexOf(','));
            return comma < 0 ? QImage() : QImage::fromData(QByteArray::fromBase64(d.mid(comma + 1)));
        };
        QImage img = load(image).convertToFormat(QImage::Format_ARGB32);
        if (!img.isNull() && !mask.isEmpty()) {
            // The mask is brought to the picture's size so that one pixel of it answers for one
            // pixel of the picture.
            const QImage m = load(masks.value(mask)).convertToFormat(QImage::Format_Grayscale8).scaled(img.size());
            for (int y = 0; y < img.height() && !m.isNull(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
                const uchar* alpha = m.constScanLine(y);
                for (int x = 0; x < img.width(); ++x)
                    if (alpha[x] < 128) row[x] = qRgba(255, 255, 255, 0);
            }
        }
        // A picture that cannot be decoded is stored as null too, so it is tried once and the
        // raster check passes over its mark.
        auto p = img.isNull() ? nullptr : std::make_shared<const QImage>(std::move(img));
        decoded.insert(key, p);
        return p;
    }
};

// The state an SVG element hands to its children. `t` takes the element's coordinates to the page;
// a clip that is set but empty hides everything, unlike one that is not set.
struct Group {
    QTransform t;
    std::optional<QRectF> clip; // page coordinates
    Style style;
};

// Stands for "no clip", so that the drawing code can intersect without asking whether there is
// one.
const QRectF kUnclipped(-1e6, -1e6, 2e6, 2e6);

// One path can leave two marks: its ground or fill, then its stroke, in the order SVG paints them.
// An opaque white fill is not visible in the style's sense, so a path gives a Cover or a Fill, not
// both.
void addPath(const QVector<QVector<QPointF>>& polys, const Group& g, QVector<Mark>& marks) {
    const QRectF clip = g.clip.value_or(kUnclipped);
    if (clip.isEmpty()) return;
    // Four points are a rectangle left open, five one closed with Z, which repeats the start.
    if (g.style.fill && g.style.fillOpaqueWhite && polys.size() == 1 && polys[0].size() >= 4 && polys[0].size() <= 5) {
        // A white rectangle, level: the ground of what comes over it.
        QVector<QPointF> pts;
        for (const QPointF& p : polys[0]) pts << g.t.map(p);
        const QRectF box = boundsOf(pts);
        bool level = true;
        for (const QPointF& p : pts)
            level = level && (std::abs(p.x() - box.left()) < 0.01 || std::abs(p.x() - box.right()) < 0.01) &&
                    (std::abs(p.y() - box.top()) < 0.01 || std::abs(p.y() - box.bottom()) < 0.01);
        // The ground is cut to the clip, because only the part that is painted hides what lies
        // beneath it.
        if (level && !box.isEmpty()) marks.push_back({Mark::Kind::Cover, box.intersected(clip), {}, 0, nullptr, {}, {}, false});
    }
    if (g.style.fill && g.style.fillVisible) {
        QVector<QPointF> pts;
        for (const auto& poly : polys)
            for (const QPointF& p : poly) pts << g.t.map(p);
        const QRectF box = boundsOf(pts).intersected(clip.adjusted(0, 0, 0, 0));
        // A pattern's mark carries no pixels, so the check for dark lines in pictures skips it,
        // while the checks of place still see it.
        if (!pts.isEmpty() && (box.width() > 0 || box.height() > 0))
            marks.push_back({g.style.fillPattern ? Mark::Kind::Picture : Mark::Kind::Fill, box, {}, 0, nullptr, {}, {}, false});
    }
    if (g.style.stroke && g.style.strokeVisible) {
        Mark m;
        m.kind = Mark::Kind::Stroke;
        m.colour = g.style.strokeColour;
        m.dashed = g.style.dashed;
        // The pen grows with the transform; the root of the determinant is its mean scale. Scaling
        // by 2 both ways gives a determinant of 4, so a width of 0.5 becomes 1.
        m.width = g.style.strokeWidth * std::sqrt(std::abs(g.t.determinant()));
        QVector<QPointF> pts;
        for (const auto& poly : polys)
            for (int k = 1; k < poly.size(); ++k) {
                // Clipping is done segment by segment on the page. Segments outside drop out, and
                // the box is taken from the clipped ends, so hidden parts of a long curve are not
                // reported as off the page.
                const auto s = clipSegment(QLineF(g.t.map(poly[k - 1]), g.t.map(poly[k])), clip);
                if (!s) continue;
                m.segments << *s;
                pts << s->p1() << s->p2();
            }
        if (m.segments.isEmpty()) return;
        // The box includes half the pen on each side. framesOf takes the same half off again to
        // get back to the line's middle.
        const double h = m.width / 2;
        m.box = boundsOf(pts).adjusted(-h, -h, h, h);
        marks.push_back(m);
    }
}

// Walks the SVG with a stack of groups: start tags push the state their children inherit and end
// tags pop it. Definitions are stored rather than drawn, and visible shapes become marks of the
// current page in document order.
void readMarks(const QByteArray& svg, QVector<Page>& pages, QString& error) {
    QXmlStreamReader r(svg);
    Definitions defs;
    QVector<Group> stack;
    int defsDepth = 0;   // inside <defs> or a <clipPath>/<symbol>/<pattern>
    QString clipId;      // the clipPath being read
    QString maskId;      // the mask being read
    QVector<QPointF> clipPts;
    int pageIndex = -1;
    bool singlePage = !svg.contains("<pageSet");
    // At the outermost level nothing is inherited, so the SVG defaults apply.
    auto current = [&]() -> Group { return stack.isEmpty() ? Group{} : stack.back(); };
    // Works out an element's state from its parent's: clip first, then transform, then style, with
    // the fill and stroke attributes laid over the style attribute.
    auto open = [&](const QXmlStreamAttributes& a) {
        Group g = current();
        const QTransform local = parseTransform(a.value(QLatin1String("transform")));
        if (a.hasAttribute(QLatin1String("clip-path"))) {
            const QString id = urlId(a.value(QLatin1String("clip-path")));
            if (defs.clips.contains(id)) {
                // The clip is in the user space of the element that references it.
                const QRectF c = (local * g.t).mapRect(defs.clips.value(id));
                // Nested clips narrow each other; the intersection is kept in page coordinates, so
                // groups with different transforms can be combined.
                g.clip = g.clip ? g.clip->intersected(c) : c;
                // Keeps an empty but set clip, which hides what is drawn under it; resetting the
                // optional instead would show everything.
                if (g.clip->isNull()) g.clip = QRectF();
            }
        }
        // The local transform acts first and the parent's after it.
        g.t = local * g.t;
        g.style = parseStyle(a.value(QLatin1String("style")).toString(), g.style);
        if (a.hasAttribute(QLatin1String("fill")))
            g.style = parseStyle(QStringLiteral("fill:") + a.value(QLatin1String("fill")).toString(), g.style);
        if (a.hasAttribute(QLatin1String("stroke")))
            g.style = parseStyle(QStringLiteral("stroke:") + a.value(QLatin1String("stroke")).toString(), g.style);
        return g;
    };
    // Returns the current page, adding pages until its index exists. The pointer is for use at
    // once: a page added later may move the list.
    auto page = [&]() -> Page* {
        if (pageIndex < 0) pageIndex = 0;
        while (pageIndex >= pages.size()) {
            pages.push_back({});
            pages.back().number = int(pages.size());
        }
        return &pages[pageIndex];
    };
    if (singlePage) page(); // a blank page draws nothing, and is a page still
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto n = r.name();
            const auto a = r.attributes();
            if (n == QLatin1String("pageSet")) continue;
            if (n == QLatin1String("page")) {
                ++pageIndex;
                page();
                // A page starts without the state of what encloses it. End tags of elements opened
                // before the page then find an empty stack, which the guarded pop at the bottom
                // allows.
                stack.clear();
                continue;
            }
            if (n == QLatin1String("defs") || n == QLatin1String("symbol") || n == QLatin1String("pattern") ||
                n == QLatin1String("mask")) {
                // Counted rather than flagged, since definitions nest: a mask inside defs must not
                // end the outer one when it closes.
                ++defsDepth;
                if (n == QLatin1String("mask")) maskId = a.value(QLatin1String("id")).toString();
                stack.push_back(current());
                continue;
            }
            if (n == QLatin1String("clipPath")) {
                ++defsDepth;
                clipId = a.value(QLatin1String("id")).toString();
                clipPts.clear();
                // The region's shapes start from the identity, because its coordinates are those
                // of whichever element refers to it; `open` maps the stored box when that happens.
                stack.push_back(Group{});
                continue;
            }
            const Group g = open(a);
            // Pushed for elements that draw nothing as well, so that the pop at each end tag stays
            // in step.
            stack.push_back(g);
            if (!clipId.isEmpty()) { // a shape of the clip region
                if (n == QLatin1String("path"))
                    for (const auto& poly : parsePath(a.value(QLatin1String("d"))))
                        for (const QPointF& p : poly) clipPts << g.t.map(p);
                else if (n == QLatin1String("rect")) {
                    const QRectF rc(num(a, "x"), num(a, "y"), num(a, "width"), num(a, "height"));
                    clipPts << g.t.map(rc.topLeft()) << g.t.map(rc.bottomRight());
                }
                continue;
            }
            if (defsDepth > 0) {
                if (n == QLatin1String("image") && a.hasAttribute(QLatin1String("id"))) {
                    const QString id = a.value(QLatin1String("id")).toString();
                    // The box is stored after the transforms inside the definition. A later `use`
                    // adds only its own offset and transform.
                    defs.images.insert(id, g.t.mapRect(QRectF(num(a, "x"), num(a, "y"), num(a, "width"), num(a, "height"))));
                    defs.data.insert(id, a.value(QLatin1String("xlink:href")).toLatin1());
                } else if (n == QLatin1String("use") && !maskId.isEmpty()) {
                    // Links the mask to the picture that supplies its alpha; the leading "#" of
                    // the reference is dropped.
                    defs.masks.insert(maskId, a.value(QLatin1String("xlink:href")).toString().mid(1));
                }
                continue;
            }
            if (singlePage && pageIndex < 0) pageIndex = 0;
            if (pageIndex < 0) continue;
            if (n == QLatin1String("path")) {
                addPath(parsePath(a.value(QLatin1String("d"))), g, page()->marks);
            } else if (n == QLatin1String("rect")) {
                const QRectF rc(num(a, "x"), num(a, "y"), num(a, "width"), num(a, "height"));
                addPath({{rc.topLeft(), rc.topRight(), rc.bottomRight(), rc.bottomLeft(), rc.topLeft()}}, g, page()->marks);
            } else if (n == QLatin1String("image") || n == QLatin1String("use")) {
                QRectF local;
                QString href;
                if (n == QLatin1String("image")) {
                    local = QRectF(num(a, "x"), num(a, "y"), num(a, "width"), num(a, "height"));
                    // A picture drawn in place has no id to be looked up by, so it gets one from
                    // the number of stored pictures. Each such insert makes the table larger, so
                    // the next number differs.
                    href = QStringLiteral("inline%1").arg(defs.data.size());
                    defs.data.insert(href, a.value(QLatin1String("xlink:href")).toLatin1());
                } else {
                    href = a.value(QLatin1String("xlink:href")).toString();
                    if (href.isEmpty()) href = a.value(QLatin1String("href")).toString();
                    href.remove(0, 1);
                    if (!defs.images.contains(href)) continue; // a glyph: the words are read from pdftotext
                    local = defs.images.value(href).translated(num(a, "x"), num(a, "y"));
                }
                const QRectF clip = g.clip.value_or(kUnclipped);
                const QRectF box = g.t.mapRect(local).intersected(clip);
                // Wholly clipped away, so nothing of it is printed.
                if (box.isEmpty()) continue;
                Mark m{Mark::Kind::Picture, box, {}, 0, nullptr, {}, {}, false};
                m.pixels = defs.pixels(href, a.hasAttribute(QLatin1String("mask")) ? urlId(a.value(QLatin1String("mask")))
                                                                                    : QString());
                if (m.pixels) {
                    // Pixel (0, 0)-(w, h) covers the picture's own box `local`.
                    const QTransform pixelToLocal = QTransform::fromScale(local.width() / m.pixels->width(),
                                                                          local.height() / m.pixels->height()) *
                                                    QTransform::fromTranslate(local.left(), local.top());
                    // The inverse leads from a point of the page to the pixel printed there. A
                    // picture 200 pixels wide in a box 100 wide has 0.5 units a pixel, so 20 units
                    // from its left edge is pixel 40.
                    m.pageToPixel = (pixelToLocal * g.t).inverted();
                }
                page()->marks.push_back(m);
            }
        } else if (r.isEndElement()) {
            const auto n = r.name();
            if (n == QLatin1String("pageSet") || n == QLatin1String("page")) continue;
            if (n == QLatin1String("clipPath")) {
                --defsDepth;
                // The region is kept as the box round its points, so a clip of another shape
                // counts as its bounding rectangle. A region without shapes gives a null box and
                // hides what refers to it.
                defs.clips.insert(clipId, boundsOf(clipPts));
                clipId.clear();
            } else if (n == QLatin1String("defs") || n == QLatin1String("symbol") || n == QLatin1String("pattern") ||
                       n == QLatin1String("mask")) {
                --defsDepth;
                if (n == QLatin1String("mask")) maskId.clear();
            }
            if (!stack.isEmpty()) stack.pop_back();
        }
    }
    if (r.hasError()) error = QStringLiteral("pdftocairo output unreadable: %1").arg(r.errorString());
}

// --- text runs (pdftops) ------------------------------------------------------------------
//
// pdftops writes each glyph with its displacement ("(code) [dx dy] Tj") after a position in
// text space ("x y Td") under the text matrix ("[..] Tm") and the graphics matrix ("[..] cm"),
// each string the document drew inside its own q ... Q with its font ("/F 10 Tf"). A run is
// the glyphs of one such string.

struct RawGlyph {
    // `origin` is where the pen stood before the glyph, `end` where it stands after; the distance
    // is the glyph's advance, not the width of its ink.
    QPointF origin, end; // page points, y down
};
struct RawRun {
    QVector<RawGlyph> glyphs;
    double size = 0;
};

// A small PostScript reader that knows just enough operators to follow the pen. Tokens go on an
// operand stack, `op` uses them, and each shown glyph is added to the open run. It keeps a
// reference to the bytes it reads, so they have to outlive it.
class PsRuns {
public:
    explicit PsRuns(const QByteArray& ps) : m_ps(ps) {}
    // Runs by page (index from 0) with the page heights.
    QVector<QVector<RawRun>> read() {
        // Reading starts at the first page, past the prologue. Without a page the result is empty,
        // and readPdf reports that as a differing page count.
        int pos = int(m_ps.indexOf("\n%%Page:"));
        if (pos < 0) return m_pages;
        // One past the line break, so the next step sees the "%" at the start of a line and takes
        // it as a page comment.
        m_pos = pos + 1;
        while (m_pos < m_ps.size()) step();
        // The last run of the last page has no later operator to close it.
        endRun();
        return m_pages;
    }

private:
    struct Value {
        // Mark stands for an opened "[" until its "]" arrives. Num uses `n`, Arr uses `a`, strings
        // and names use `s`.
        enum class T { Num, Arr, Str, Name, Mark } t = T::Num;
        double n = 0;
        QVector<double> a;
        QByteArray s;
    };
    const QByteArray& m_ps;
    int m_pos = 0;
    QVector<Value> m_stack;
    QVector<QTransform> m_saved;
    QTransform m_ctm, m_text;
    double m_fontSize = 0, m_height = 0;
    QPointF m_cur;
    RawRun m_run;
    QVector<QVector<RawRun>> m_pages;

    // Past the end this gives a zero byte, which counts as a delimiter, so the loops that look for
    // the end of a word stop there.
    char at(int i) const { return i < m_ps.size() ? m_ps[i] : '\0'; }
    static bool delimiter(char c) {
        return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '(' || c == ')' || c == '<' ||
               c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/' || c == '%' || c == '\0';
    }
    void toLineEnd() {
        while (m_pos < m_ps.size() && m_ps[m_pos] != '\n') ++m_pos;
    }
    // PostScript measures up from the bottom of the page, the page model down from the top: on a
    // page 842 high, y = 800 becomes 42.
    QPointF page(const QPointF& p) const { return QPointF(p.x(), m_height - p.y()); }
    // Stores the open run with the current page and starts a fresh one. Runs without glyphs are
    // dropped, so closing twice does no harm.
    void endRun() {
        if (!m_run.glyphs.isEmpty() && !m_pages.isEmpty()) m_pages.back().push_back(m_run);
        m_run = {};
    }
    // Takes the array off the stack, or leaves the stack alone and returns an empty one when
    // something else is on top.
    QVector<double> popArray() {
        if (m_stack.isEmpty() || m_stack.back().t != Value::T::Arr) return {};
        return m_stack.takeLast().a;
    }
    std::optional<double> popNum() {
        if (m_stack.isEmpty() || m_stack.back().t != Value::T::Num) return std::nullopt;
        return m_stack.takeLast().n;
    }
    // Anything but six numbers gives the identity, so a malformed matrix leaves positions as they
    // are.
    static QTransform matrix(const QVector<double>& a) {
        return a.size() == 6 ? QTransform(a[0], a[1], a[2], a[3], a[4], a[5]) : QTransform();
    }
    void skipImageData() {
        // The picture's data up to its end marker (ASCII85 "~>", or the "%-EOD-" line).
        const int a85 = int(m_ps.indexOf("~>", m_pos));
        const int eod = int(m_ps.indexOf("\n%-EOD-", m_pos));
        // Whichever end marker comes first ends the data; without either, the rest of the input is
        // taken as data and the reading ends.
        int stop = a85 >= 0 && (eod < 0 || a85 < eod) ? a85 + 2 : eod >= 0 ? eod + 7 : int(m_ps.size());
        m_pos = stop;
        int next = m_pos;
        while (next < m_ps.size() && (m_ps[next] == '\n' || m_ps[next] == '\r')) ++next;
        // Data that ends in "~>" may have the marker line after it as well; both are passed over.
        if (m_ps.mid(next, 6) == "%-EOD-") m_pos = next + 6;
    }
    // Carries out one operator. The ones not known here only empty the operand stack, so that
    // their leftovers cannot be taken as operands of the next known one.
    void op(const QByteArray& name) {
        if (name == "q" || name == "gsave") {
            // Each string stands in its own q ... Q, so both ends of that pair also end a run.
            endRun();
            m_saved.push_back(m_ctm);
        } else if (name == "Q" || name == "grestore") {
            endRun();
            if (!m_saved.isEmpty()) m_ctm = m_saved.takeLast();
        } else if (name == "cm" || name == "concat") {
            // The new matrix acts before the one in force, as PostScript's concat does.
            m_ctm = matrix(popArray()) * m_ctm;
        } else if (name == "Tm") {
            m_text = matrix(popArray());
        } else if (name == "Td") {
            // The operands come off in reverse: y was pushed last.
            const auto y = popNum(), x = popNum();
            if (x && y) m_cur = QPointF(*x, *y);
        } else if (name == "Tf") {
            endRun();
            if (const auto size = popNum()) m_fontSize = *size;
        } else if (name == "Tj") {
            // The array holds a dx and dy for each glyph. The string itself is still on the stack
            // beneath it and goes with the clearing at the end.
            const QVector<double> d = popArray();
            const QTransform m = m_text * m_ctm;
            // The font size as printed, after both matrices: the length on the page of an upright
            // stroke one font size high. A font of size 1 under a matrix that scales by 10 counts
            // as 10 points.
            const double size = QLineF(m.map(QPointF(0, 0)), m.map(QPointF(0, m_fontSize))).length();
            for (int k = 0; k + 1 < d.size(); k += 2) {
                const QPointF origin = page(m.map(m_cur));
                // The pen moves on glyph by glyph and keeps its place after the operator, so a
                // further Tj without a Td goes on from there.
                m_cur += QPointF(d[k], d[k + 1]);
                const QPointF end = page(m.map(m_cur));
                // A glyph away from where the last one ended starts a run of its own.
                if (!m_run.glyphs.isEmpty()) {
                    const QPointF last = m_run.glyphs.back().end;
                    // With 10-point text, a jump of more than 6 points or a run size outside 9.5
                    // to 10.5 splits the run. Smaller jumps, such as kerning and spaces, keep it
                    // together.
                    if (QLineF(last, origin).length() > 0.6 * std::max(size, m_run.size) ||
                        std::abs(size - m_run.size) > 0.05 * size)
                        endRun();
                }
                if (m_run.glyphs.isEmpty()) m_run.size = size;
                m_run.glyphs.push_back({origin, end});
            }
            m_stack.clear();
        } else if (name == "image" || name == "imagemask" || name == "pdfIm" || name == "pdfImM") {
            // Picture data can hold any bytes, and read as tokens they could pass for operators,
            // so it is skipped before the next step.
            skipImageData();
            m_stack.clear();
        } else {
            m_stack.clear();
        }
    }
    // Reads one token and moves m_pos forward. The loop in `read` ends because each branch
    // consumes at least one character.
    void step() {
        const char c = at(m_pos);
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f') {
            ++m_pos;
        } else if (c == '%') {
            // Page comments count at the start of a line; a "%" further along is an ordinary
            // comment and is just skipped.
            const bool lineStart = m_pos == 0 || at(m_pos - 1) == '\n';
            const int b = m_pos;
            toLineEnd();
            if (!lineStart) return;
            const QByteArray line = m_ps.mid(b, m_pos - b).trimmed();
            if (line.startsWith("%%Page:")) {
                endRun();
                m_pages.push_back({});
                // No matrix, saved state or operand carries over from one page to the next.
                m_ctm = m_text = QTransform();
                m_saved.clear();
                m_stack.clear();
            } else if (line.startsWith("%%PageBoundingBox:")) {
                const QList<QByteArray> f = line.mid(18).simplified().split(' ');
                // The box is left, bottom, right, top, so "0 0 595 842" gives a height of 842. It
                // has to be read before the page's text, since `page` uses it to turn y round.
                if (f.size() == 4) m_height = f[3].toDouble() - f[1].toDouble();
            }
        } else if (c == '(') {
            Value v;
            v.t = Value::T::Str;
            // PostScript strings may hold balanced brackets, so the string ends at the bracket
            // that brings the depth back to 0. Reading it whole keeps its characters from being
            // taken for tokens.
            int depth = 1;
            ++m_pos;
            while (m_pos < m_ps.size() && depth > 0) {
                char x = m_ps[m_pos++];
                if (x == '\\') {
                    const char e = at(m_pos++);
                    if (e >= '0' && e <= '7') {
                        int code = e - '0';
                        // An octal code has up to three digits: \101 is 1, then 1 * 8 + 0 = 8,
                        // then 8 * 8 + 1 = 65, the letter A.
                        for (int k = 0; k < 2 && at(m_pos) >= '0' && at(m_pos) <= '7'; ++k) code = code * 8 + (m_ps[m_pos++] - '0');
                        v.s += char(code);
                    } else if (e == 'n') v.s += '\n';
                    else if (e == 'r') v.s += '\r';
                    else if (e == 't') v.s += '\t';
                    else if (e == 'b') v.s += '\b';
                    else if (e == 'f') v.s += '\f';
                    else if (e != '\n') v.s += e;
                } else {
                    if (x == '(') ++depth;
                    if (x == ')' && --depth == 0) break;
                    v.s += x;
                }
            }
            m_stack.push_back(v);
        } else if (c == '<') {
            // A dictionary's opening is stepped over and its contents are read as ordinary tokens.
            if (at(m_pos + 1) == '<') {
                m_pos += 2;
                return;
            }
            const int e = int(m_ps.indexOf('>', m_pos));
            Value v;
            v.t = Value::T::Str;
            // A hexadecimal string; without its closing sign it runs to the end of the input.
            v.s = QByteArray::fromHex(m_ps.mid(m_pos + 1, (e < 0 ? m_ps.size() : e) - m_pos - 1));
            m_pos = e < 0 ? int(m_ps.size()) : e + 1;
            m_stack.push_back(v);
        } else if (c == '>') {
            m_pos += at(m_pos + 1) == '>' ? 2 : 1;
        } else if (c == '[') {
            ++m_pos;
            Value v;
            v.t = Value::T::Mark;
            m_stack.push_back(v);
        } else if (c == ']') {
            ++m_pos;
            Value arr;
            arr.t = Value::T::Arr;
            // Takes values back to the matching "[" and puts each number at the front, which
            // restores the written order. Other values inside the array are left out.
            while (!m_stack.isEmpty() && m_stack.back().t != Value::T::Mark) {
                const Value x = m_stack.takeLast();
                if (x.t == Value::T::Num) arr.a.prepend(x.n);
            }
            if (!m_stack.isEmpty()) m_stack.pop_back();
            m_stack.push_back(arr);
        } else if (c == '{') {
            // A procedure body is passed over whole: its operators are only defined here, not run,
            // and must not move the pen.
            int depth = 0;
            do {
                const char x = at(m_pos++);
                if (x == '{') ++depth;
                else if (x == '}') --depth;
                else if (x == '\0') break;
            } while (depth > 0);
        } else if (c == '}' || c == ')') {
            ++m_pos;
        } else if (c == '/') {
            const int b = ++m_pos;
            while (!delimiter(at(m_pos))) ++m_pos;
            Value v;
            v.t = Value::T::Name;
            v.s = m_ps.mid(b, m_pos - b);
            m_stack.push_back(v);
        } else {
            const int b = m_pos;
            while (!delimiter(at(m_pos))) ++m_pos;
            // A delimiter none of the branches above handles, such as a zero byte in the data.
            // Without this step the position would stay put and the reading never end.
            if (m_pos == b) {
                ++m_pos;
                return;
            }
            const QByteArray word = m_ps.mid(b, m_pos - b);
            bool isNumber = false;
            const double n = word.toDouble(&isNumber);
            if (isNumber) {
                Value v;
                v.n = n;
                m_stack.push_back(v);
            } else {
                op(word);
            }
        }
    }
};

// The runs of a page with their text: the glyphs that carry letters are those inside a word
// of pdftotext (a space belongs to none); the run's box spans those glyphs.
void placeRuns(const QVector<RawRun>& raw, Page& page) {
    for (const RawRun& r : raw) {
        if (r.glyphs.isEmpty() || r.size <= 0) continue;
        // The first glyph's advance gives the direction of the whole run.
        const QPointF dir = r.glyphs.front().end - r.glyphs.front().origin;
        Run run;
        run.size = r.size;
        // Level means reading left to right with less than a hundredth of the size of rise. Turned
        // text is kept, but the checks that rely on a baseline leave it out.
        run.level = std::abs(dir.y()) < 0.01 * r.size && dir.x() >= 0;
        const double base = r.glyphs.front().origin.y();
        run.baseline = base;
        double x0 = 1e9, x1 = -1e9;
        QVector<int> words;
        for (const RawGlyph& g : r.glyphs) {
            QRectF gb(g.origin, g.end);
            gb = gb.normalized();
            // The glyph's height is estimated from the size, as the PostScript gives advances
            // only. At 10 points on a baseline of 100 it reaches from 92.8 to 102.1.
            if (run.level) gb = QRectF(QPointF(gb.left(), base - 0.72 * r.size), QPointF(gb.right(), base + 0.21 * r.size));
            else gb = gb.adjusted(-0.72 * r.size, -0.72 * r.size, 0.72 * r.size, 0.72 * r.size);
            bool inked = false;
            for (int k = 0; k < page.words.size(); ++k) {
                const QRectF i = page.words[k].box.intersected(gb);
                // A glyph has to share over a tenth of its width and three tenths of its height
                // with a word, so that merely touching a neighbouring word or line does not give
                // it that word's text.
                if (i.width() > 0.1 * gb.width() && i.height() > 0.3 * gb.height()) {
                    inked = true;
                    if (!words.contains(k)) words << k;
                }
            }
            // Spaces at a run's ends do not widen its box; otherwise blank ends would count as
            // overprinting their neighbours.
            if (!inked) continue;
            run.glyphs << gb;
            if (run.level) {
                x0 = std::min(x0, gb.left());
                x1 = std::max(x1, gb.right());
            } else {
                run.box = run.box.isNull() ? gb : run.box.united(gb);
            }
        }
        // Glyphs that meet no word of pdftotext have no text to report, so the run is left out.
        if (words.isEmpty()) continue;
        if (run.level) run.box = QRectF(QPointF(x0, base - 0.72 * r.size), QPointF(x1, base + 0.21 * r.size));
        // The text is put together in the order of the page's word list. Words are taken whole, so
        // a word joined across two runs appears in the text of both.
        std::sort(words.begin(), words.end());
        QStringList texts;
        for (int k : words) texts << page.words[k].text;
        run.text = texts.join(u' ');
        page.runs.push_back(run);
    }
}

// --- faces -------------------------------------------------------------------------------

QVector<Face> readFaces(const QByteArray& out) {
    // Reads the table pdffonts prints, cutting rows at the columns' positions rather than at
    // spaces, because a type such as "CID TrueType" has a space in it.
    QVector<Face> faces;
    const QStringList lines = QString::fromUtf8(out).split(u'\n');
    // The column layout comes from the dashes under the header.
    int dashes = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(QLatin1String("----"))) {
            dashes = i;
            break;
        }
    // No table was printed, for instance after a failed call: no faces.
    if (dashes < 0) return faces;
    QVector<QPair<int, int>> cols;
    const QString& d = lines[dashes];
    for (int i = 0; i < d.size();) {
        if (d[i] != u'-') {
            ++i;
            continue;
        }
        int j = i;
        while (j < d.size() && d[j] == u'-') ++j;
        // Each group of dashes is one column, from its first character up to but not including the
        // one after its last: "---- ---" gives 0 to 4 and 5 to 8.
        cols.push_back({i, j});
        i = j;
    }
    if (cols.size() < 4) return faces;
    for (int i = dashes + 1; i < lines.size(); ++i) {
        const QString& l = lines[i];
        if (l.trimmed().isEmpty()) continue;
        auto col = [&](int k) { return l.mid(cols[k].first, cols[k].second - cols[k].first).trimmed(); };
        Face f;
        f.name = col(0);
        const int plus = int(f.name.indexOf(u'+'));
        // An embedded subset has a tag of six letters and a plus before its name: "ABCDEF+Arial"
        // becomes "Arial". A plus elsewhere belongs to the name.
        if (plus == 6) f.name = f.name.mid(7);
        f.type = col(1);
        // The fourth column of the table tells whether the face is embedded.
        f.embedded = col(3) == QLatin1String("yes");
        faces.push_back(f);
    }
    return faces;
}

// --- checks ------------------------------------------------------------------------------

QString quoted(const QString& s) {
    // Long texts are cut to 57 characters and three dots, 60 in all, to keep a finding on one
    // readable line.
    const QString t = s.size() > 60 ? s.left(57) + QStringLiteral("...") : s;
    return u'"' + t + u'"';
}

// A length in points as millimetres with one decimal: 72 points print as "25.4".
QString mm(double pt) { return QString::number(pt / kPtPerMm, 'f', 1); }

QString where(const QRectF& r) { return QStringLiteral("(%1, %2 mm)").arg(mm(r.left()), mm(r.top())); }

QString markName(const Mark& m) {
    switch (m.kind) {
    case Mark::Kind::Stroke: return QStringLiteral("a line");
    case Mark::Kind::Fill: return QStringLiteral("a filled shape");
    case Mark::Kind::Picture: return QStringLiteral("a picture");
    case Mark::Kind::Cover: return QStringLiteral("a white ground");
    }
    return {};
}

// Where the letters of a run stand: from the capitals' top to just under the baseline, the
// glyphs' extent less a sliver at each end.
QRectF letters(const Run& r) {
    // Turned text has no usable baseline here, so its box is drawn in by a fifth of the size on
    // all sides.
    if (!r.level) return r.box.adjusted(0.2 * r.size, 0.2 * r.size, -0.2 * r.size, -0.2 * r.size);
    return QRectF(QPointF(r.box.left() + 0.4, r.baseline - 0.70 * r.size), QPointF(r.box.right() - 0.4, r.baseline + 0.06 * r.size));
}

// The underline of a run: a level line just under the baseline that spans the run only.
bool underlines(const QLineF& s, const Run& r) {
    // There is no lower limit on the line's distance because the caller asks about segments that
    // already touch the letters' band. A line longer than the run by more than a point at either
    // end is a rule of the page, not an underline.
    return r.level && std::abs(s.dy()) < 0.05 && s.y1() >= r.baseline - 0.05 * r.size &&
           std::min(s.x1(), s.x2()) >= r.box.left() - 1.0 && std::max(s.x1(), s.x2()) <= r.box.right() + 1.0;
}

bool segmentHitsRect(const QLineF& s, const QRectF& r) {
    // Compares the extents first, which settles the many segments that are nowhere near without
    // clipping them.
    if (std::max(s.x1(), s.x2()) < r.left() || std::min(s.x1(), s.x2()) > r.right() ||
        std::max(s.y1(), s.y2()) < r.top() || std::min(s.y1(), s.y2()) > r.bottom())
        return false;
    return clipSegment(s, r).has_value();
}

} // namespace

// The frames drawn on a page: strokes that draw a level rectangle (every segment on one side of
// the box, the four sides drawn), given by the line's middle.
QVector<QRectF> framesOf(const Page& page) {
    QVector<QRectF> out;
    for (const Mark& m : page.marks) {
        if (m.kind != Mark::Kind::Stroke) continue;
        // The mark's box includes half the pen on each side; taking it off gives the line's
        // middle, where the segments lie.
        const double h = m.width / 2;
        const QRectF b = m.box.adjusted(h, h, -h, -h);
        // Boxes under 3 points either way are too small to be a frame.
        if (b.width() < 3 || b.height() < 3) continue;
        const double e = std::max(0.6, h);
        // The length drawn on each side is added up, so a side may consist of several pieces. The
        // four sides have to belong to one stroke: four separate lines make no frame.
        double top = 0, bottom = 0, left = 0, right = 0;
        bool level = true;
        for (const QLineF& s : m.segments) {
            const bool horizontal = std::abs(s.dy()) < 0.05, vertical = std::abs(s.dx()) < 0.05;
            if (horizontal && std::abs(s.y1() - b.top()) < e) top += std::abs(s.dx());
            else if (horizontal && std::abs(s.y1() - b.bottom()) < e) bottom += std::abs(s.dx());
            else if (vertical && std::abs(s.x1() - b.left()) < e) left += std::abs(s.dy());
            else if (vertical && std::abs(s.x1() - b.right()) < e) right += std::abs(s.dy());
            else if (s.length() > 0.05) level = false;
        }
        // Each side has to be drawn over more than nine tenths of its length, and one slanting or
        // inner segment is enough to rule the shape out.
        if (level && top > 0.9 * b.width() && bottom > 0.9 * b.width() && left > 0.9 * b.height() && right > 0.9 * b.height())
            out.push_back(b);
    }
    return out;
}

namespace {

// One row of text: the words that share a baseline, left to right, gathered into phrases
// (words closer than a letter's height to the one before).
struct Phrase {
    QString text;
    QRectF box;
};
// In rowsOf `bottom` is the lower edge of a word's box; the check for labels without values fills
// the same struct with baselines and font sizes.
struct Row {
    double bottom = 0, height = 0;
    QVector<Phrase> phrases;
};

QVector<Row> rowsOf(const QVector<Word>& words) {
    // The width test applies from two characters on, since a single one such as "l" is higher than
    // wide even when level.
    QVector<Word> level;
    for (const Word& w : words)
        // Turned words (a word of letters standing higher than wide) are not in rows.
        if (w.box.width() > 0 && w.box.height() > 0 && (w.text.size() < 2 || w.box.width() >= 0.5 * w.box.height()))
            level.push_back(w);
    std::sort(level.begin(), level.end(), [](const Word& a, const Word& b) { return a.box.bottom() < b.box.bottom(); });
    QVector<QVector<Word>> rows;
    for (const Word& w : level) {
        // Compared with the row's first word and not its last, so small differences cannot add up
        // and pull the next row in. With words 10 high, bottoms less than 3 apart share a row.
        if (!rows.isEmpty() && std::abs(rows.back().front().box.bottom() - w.box.bottom()) < 0.3 * w.box.height())
            rows.back().push_back(w);
        else rows.push_back({w});
    }
    QVector<Row> out;
    for (QVector<Word>& r : rows) {
        // Words came in by their lower edges; phrases need them left to right.
        std::sort(r.begin(), r.end(), [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
        Row row;
        row.bottom = r.front().box.bottom();
        for (const Word& w : r) {
            row.height = std::max(row.height, w.box.height());
            // For a word 10 high, a gap of 8 points joins it to the phrase before and a gap of 9
            // starts a new one.
            if (!row.phrases.isEmpty() && w.box.left() - row.phrases.back().box.right() < 0.9 * w.box.height()) {
                row.phrases.back().text += u' ' + w.text;
                row.phrases.back().box |= w.box;
            } else {
                row.phrases.push_back({w.text, w.box});
            }
        }
        out.push_back(row);
    }
    return out;
}

} // namespace

// Each step runs only while `error` is empty, so the first failure is the one reported. The
// document comes back in that case too, with what was read until then and the message in `error`.
Document readPdf(const QString& pdf) {
    Document doc;
    QString error;
    const QByteArray words = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")}, error);
    // The words come first: their page count is what the other tools' output is held against, and
    // placeRuns needs them for the runs' text.
    if (error.isEmpty()) readWords(words, doc.pages, error);
    QVector<Page> drawn;
    // pdftocairo draws every page of one SVG on the first page's surface and leaves out what
    // lies beyond it: a document whose pages differ in size (a landscape plan page after a
    // portrait sheet) is drawn page by page.
    bool oneSize = true;
    // Without any pages this stays true, and the single-drawing branch is taken.
    for (const Page& p : doc.pages) oneSize = oneSize && p.size == doc.pages.front().size;
    if (error.isEmpty() && oneSize) {
        const QByteArray svg = run(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), pdf, QStringLiteral("-")}, error);
        if (error.isEmpty()) readMarks(svg, drawn, error);
    }
    for (int i = 0; error.isEmpty() && !oneSize && i < doc.pages.size(); ++i) {
        const QString n = QString::number(i + 1);
        const QByteArray svg = run(QStringLiteral("pdftocairo"),
                                   {QStringLiteral("-svg"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf,
                                    QStringLiteral("-")},
                                   error);
        QVector<Page> one;
        if (error.isEmpty()) readMarks(svg, one, error);
        // One page was asked for; any other number would shift the later pages against their
        // words.
        if (error.isEmpty() && one.size() != 1) error = QStringLiteral("pdftocairo drew %1 pages for page %2").arg(one.size()).arg(n);
        if (error.isEmpty()) {
            // Read on its own, the page was counted as number 1.
            one[0].number = i + 1;
            drawn << one[0];
        }
    }
    QVector<QVector<RawRun>> runs;
    if (error.isEmpty()) {
        // The page sizes are kept as they are so that the glyphs fall on the words of pdftotext,
        // and nothing is rasterised, since a page turned into a picture has no text operators to
        // read.
        const QByteArray ps = run(QStringLiteral("pdftops"),
                                  {QStringLiteral("-origpagesizes"), QStringLiteral("-rasterize"), QStringLiteral("never"), pdf,
                                   QStringLiteral("-")},
                                  error);
        if (error.isEmpty()) runs = PsRuns(ps).read();
        if (error.isEmpty() && runs.size() != doc.pages.size())
            error = QStringLiteral("pdftops wrote %1 pages, pdftotext read %2").arg(runs.size()).arg(doc.pages.size());
    }
    if (error.isEmpty() && drawn.size() != doc.pages.size())
        error = QStringLiteral("pdftocairo drew %1 pages, pdftotext read %2").arg(drawn.size()).arg(doc.pages.size());
    // The counts were found equal above, so one index serves the words, marks and runs of a page.
    for (int i = 0; error.isEmpty() && i < doc.pages.size(); ++i) {
        doc.pages[i].marks = drawn[i].marks;
        placeRuns(runs[i], doc.pages[i]);
    }
    if (error.isEmpty()) {
        const QByteArray fonts = run(QStringLiteral("pdffonts"), {pdf}, error);
        doc.faces = readFaces(fonts);
    }
    // The model's data sheet beside it, as the catalogue programs copy it.
    const QFileInfo fi(pdf);
    // For "unit.pdf" this looks for "unit_Datasheet.pdf" in the same folder. A document without
    // one is no error; its `datasheet` stays empty.
    const QString sheet = fi.path() + u'/' + fi.completeBaseName() + QStringLiteral("_Datasheet.pdf");
    if (error.isEmpty() && QFileInfo(sheet).isFile()) {
        const QByteArray sheetWords = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), sheet, QStringLiteral("-")}, error);
        if (error.isEmpty()) readWords(sheetWords, doc.datasheet, error);
        if (!error.isEmpty()) error = QStringLiteral("the data sheet %1: %2").arg(QFileInfo(sheet).fileName(), error);
    }
    doc.error = error;
    return doc;
}

// Whether run `b` begins with a letter or a figure: its first character, found in the word
// where it begins (a word pdftotext joined across `a` and `b` is counted out by their
// glyphs). A unit sign right after its figure ("4,8°C") begins with neither.
bool startsWithLetter(const Page& page, const Run& a, const Run& b) {
    if (b.glyphs.isEmpty()) return false;
    const QRectF first = b.glyphs.front();
    // The middle of the first glyph is used because its edges may touch the word next to it.
    const QPointF at = first.center();
    for (const Word& w : page.words) {
        if (!w.box.contains(at) || w.text.isEmpty()) continue;
        int before = 0; // letters of `a` in the word, before `b` begins
        for (const QRectF& g : a.glyphs)
            if (g.center().x() > w.box.left() && g.center().x() < first.left()) ++before;
        // The count of letters of `a` is the index where `b` starts: in "Total12", joined from
        // "Total" and "12", five letters come before, and character 5 is the "1". The index is
        // held inside the word in case glyphs and characters differ in number.
        return w.text[std::min(before, int(w.text.size()) - 1)].isLetterOrNumber();
    }
    // No word holds the glyph's middle, so the run's own text decides.
    return !b.text.isEmpty() && b.text.front().isLetterOrNumber();
}

// Each block below is a check of its own that adds its findings to `out`. They need the page's
// words, lines, marks and runs filled in by readPdf.
QVector<Violation> checkPage(const Page& page, const Rules& rules) {
    QVector<Violation> out;
    const int pg = page.number;
    auto add = [&](const QString& what) { out.push_back({pg, what}); };

    // Overprinted text: two runs whose letters' bands share more than a sliver; a run that
    // runs into the next one on its line (no space between them).
    {
        QVector<int> order(page.runs.size());
        for (int i = 0; i < order.size(); ++i) order[i] = i;
        // Sorted by left edge, so the inner loop can stop at a run that begins clearly beyond the
        // end of this one instead of comparing all pairs.
        std::sort(order.begin(), order.end(), [&](int a, int b) { return page.runs[a].box.left() < page.runs[b].box.left(); });
        for (int ii = 0; ii < order.size(); ++ii) {
            const Run& a = page.runs[order[ii]];
            for (int jj = ii + 1; jj < order.size(); ++jj) {
                const Run& b = page.runs[order[jj]];
                const double size = std::min(a.size, b.size);
                if (b.box.left() > a.box.right() + 0.1 * size) break;
                const QRectF i = a.box.intersected(b.box);
                // The same text drawn twice in the same place reads as once.
                const bool twice = a.text == b.text && std::abs(a.box.left() - b.box.left()) < 0.5 &&
                                   std::abs(a.box.top() - b.box.top()) < 0.5 && std::abs(a.box.right() - b.box.right()) < 0.5;
                if (twice) continue;
                // Neighbouring boxes may share a sliver through rounding; an overlap counts from
                // 0.3 points across and 0.5 down.
                if (i.width() > 0.3 && i.height() > 0.5) {
                    // The upper run is named first, whichever lies further left.
                    const Run& first = a.box.top() <= b.box.top() ? a : b;
                    const Run& second = &first == &a ? b : a;
                    add(QStringLiteral("text %1 overprints %2 at %3").arg(quoted(first.text), quoted(second.text), where(i)));
                } else if (a.level && b.level && std::abs(a.baseline - b.baseline) < 0.15 * size &&
                           b.box.left() - a.box.right() < 0.1 * size && b.box.left() >= a.box.right() - 0.3 &&
                           startsWithLetter(page, a, b)) {
                    add(QStringLiteral("text %1 runs into %2 at %3")
                            .arg(quoted(a.text), quoted(b.text), where(QRectF(b.box.topLeft(), QSizeF(1, b.box.height())))));
                }
            }
        }
    }

    // A line or curve through the letters of a run (from the capitals' top down to just under
    // the baseline, where a frame's line under a text would touch it): one finding per run.
    for (const Run& r : page.runs) {
        const QRectF band = letters(r);
        int hits = 0;
        // Marks are in drawing order, so only a Cover with a higher index can hide this line.
        for (int m = 0; m < page.marks.size(); ++m) {
            const Mark& mark = page.marks[m];
            if (mark.kind != Mark::Kind::Stroke || !mark.box.intersects(band)) continue;
            bool covered = false; // a ground laid over the line before the text
            for (int c = m + 1; c < page.marks.size() && !covered; ++c)
                covered = page.marks[c].kind == Mark::Kind::Cover && page.marks[c].box.contains(band);
            if (covered) continue;
            const double half = mark.width / 2; // the line's own thickness counts
            for (const QLineF& s : mark.segments)
                if (segmentHitsRect(s, band.adjusted(-half, -half, half, half)) && !underlines(s, r)) {
                    // A mark counts once however many of its segments cross the letters, so `hits`
                    // is the number of drawn lines and not of pieces.
                    ++hits;
                    break;
                }
        }
        if (hits > 0)
            add(QStringLiteral("%1 through the text %2 at %3")
                    .arg(hits == 1 ? QStringLiteral("a line runs") : QStringLiteral("%1 lines run").arg(hits), quoted(r.text),
                         where(r.box)));
    }

    // A line of a raster picture through the letters of a run: a row of the picture dark
    // under most of the run, or over one and a half letter heights of it, inside its letters' band, or a column dark across the band.
    {
        auto dark = [](const Mark& m, const QPointF& at) {
            // The point is taken back through the picture's placement to the pixel printed there.
            // Pixels that a mask made transparent do not count as dark.
            const QPoint px = m.pageToPixel.map(at).toPoint();
            if (!m.pixels->rect().contains(px)) return false;
            const QRgb c = m.pixels->pixel(px);
            return qAlpha(c) > 128 && qGray(c) < 128;
        };
        for (const Run& r : page.runs) {
            if (!r.level || r.box.width() < 1) continue;
            const QRectF band = letters(r);
            bool hit = false;
            for (int k = 0; k < page.marks.size(); ++k) {
                const Mark& m = page.marks[k];
                if (hit || m.kind != Mark::Kind::Picture || !m.pixels || !m.box.intersects(band)) continue;
                bool covered = false;
                for (int c = k + 1; c < page.marks.size() && !covered; ++c)
                    covered = page.marks[c].kind == Mark::Kind::Cover && page.marks[c].box.contains(band);
                if (covered) continue;
                // A quarter of a point between samples, fine enough to meet thin lines.
                const double step = 0.25;
                // For 10-point text over a band 40 wide, the smaller of 36 and 15 applies, so 15
                // points of unbroken dark are a line; over a band 10 wide it is 9.
                const double enough = std::min(0.9 * band.width(), 1.5 * r.size);
                for (double y = band.top(); !hit && y <= band.bottom(); y += step) {
                    double span = 0, longest = 0;
                    for (double x = band.left(); x <= band.right(); x += step) {
                        // A light sample sets the length back to 0: the dark has to be unbroken,
                        // so that scattered dark spots of a picture do not add up to a line.
                        span = dark(m, {x, y}) ? span + step : 0;
                        longest = std::max(longest, span);
                    }
                    hit = longest >= enough;
                }
                for (double x = band.left(); !hit && x <= band.right(); x += step) {
                    int n = 0, d = 0;
                    for (double y = band.top(); y <= band.bottom(); y += step, ++n) d += dark(m, {x, y});
                    // At 10 points the band is 7.6 high and gives 31 samples, of which 28 have to
                    // be dark. Bands with four samples or fewer are too low to judge.
                    hit = n > 4 && d >= 0.9 * n;
                }
            }
            if (hit) add(QStringLiteral("a line of a picture runs through the text %1 at %2").arg(quoted(r.text), where(r.box)));
        }
    }

    // Outside the printable area.
    const double margin = rules.marginMm * kPtPerMm;
    const QRectF printable(margin, margin, page.size.width() - 2 * margin, page.size.height() - 2 * margin);
    // A quarter of a point is let through for rounding in the tools' output.
    const QRectF tolerated = printable.adjusted(-0.25, -0.25, 0.25, 0.25);
    {
        // The lines already reported: a line with several words outside gives one finding, with
        // the whole line's text.
        QSet<int> told;
        for (const Word& w : page.words) {
            if (tolerated.contains(w.box) || told.contains(w.line)) continue;
            told.insert(w.line);
            add(QStringLiteral("text %1 outside the printable area at %2")
                    .arg(quoted(page.lines.value(w.line).text), where(w.box)));
        }
        // Marks outside are gathered into one finding that names the first and counts the rest,
        // since one misplaced drawing can consist of many marks.
        int marks = 0;
        QRectF first;
        QString firstName;
        for (const Mark& m : page.marks) {
            if (m.kind == Mark::Kind::Cover || tolerated.contains(m.box)) continue;
            if (marks++ == 0) first = m.box, firstName = markName(m);
        }
        if (marks > 0)
            add(QStringLiteral("%1 outside the printable area at %2 to (%3, %4 mm)%5")
                    .arg(firstName, where(first), mm(first.right()), mm(first.bottom()),
                         marks > 1 ? QStringLiteral(" and %1 more drawn marks").arg(marks - 1) : QString()));
    }

    // A block past the footer: the footer is the lines that start in the bottom band.
    {
        const double bandTop = page.size.height() - rules.footerBandMm * kPtPerMm;
        // Starts at the page's lower edge; if it is still there after the loop, no line begins in
        // the band and the page has no footer to run into.
        double footerTop = page.size.height();
        for (const Line& l : page.lines)
            if (l.box.top() >= bandTop) footerTop = std::min(footerTop, l.box.top());
        if (footerTop < page.size.height()) {
            // The topmost footer line is the limit, with half a point of tolerance.
            const double limit = footerTop + 0.5;
            QSet<int> told;
            for (const Word& w : page.words) {
                // What starts in the band is the footer itself. Only a word that starts above it
                // and ends below the footer's first line has run into it.
                if (w.box.top() >= bandTop || w.box.bottom() <= limit || told.contains(w.line)) continue;
                told.insert(w.line);
                add(QStringLiteral("text %1 runs past the footer at %2").arg(quoted(page.lines.value(w.line).text), where(w.box)));
            }
            int marks = 0;
            QRectF first;
            QString firstName;
            for (const Mark& m : page.marks) {
                if (m.kind == Mark::Kind::Cover || m.box.top() >= bandTop || m.box.bottom() <= limit) continue;
                if (marks++ == 0) first = m.box, firstName = markName(m);
            }
            if (marks > 0)
                add(QStringLiteral("%1 runs past the footer at %2 to (%3, %4 mm)%5")
                        .arg(firstName, where(first), mm(first.right()), mm(first.bottom()),
                             marks > 1 ? QStringLiteral(" and %1 more drawn marks").arg(marks - 1) : QString()));
        }
    }

    // A text smaller than the documents' smallest size (shrunk to fit where there is no room).
    for (const Run& r : page.runs)
        if (r.size > 0 && r.size < rules.smallestSize - 0.01)
            add(QStringLiteral("text %1 printed in %2 points, smaller than %3 at %4")
                    .arg(quoted(r.text), QString::number(r.size, 'f', 1), QString::number(rules.smallestSize, 'f', 1),
                         where(r.box)));

    // A number in the exponent form ("5,5834575E11"): a price or a figure printed so says
    // nothing to a reader. Whole words only, a decimal separator before the exponent, so that
    // article codes with an E between digits ("2E10") are not taken for one.
    {
        static const QRegularExpression exponent(
            QStringLiteral("^[-+(]?\\d+[.,]\\d+[eE][-+]?\\d{1,3}\\b"));
        for (const Word& w : page.words)
            if (exponent.match(w.text).hasMatch())
                add(QStringLiteral("a number in the exponent form %1 at %2").arg(quoted(w.text), where(w.box)));
    }

    // Content. A frame of a drawing's size that holds nothing, or nothing but a title (a plan
    // without its drawing): what it holds stands together in a small share of it.
    const QVector<QRectF> frames = framesOf(page);
    for (const QRectF& f : frames) {
        // A frame too small in either direction is not taken for a drawing's sheet.
        if (f.width() < rules.drawingFrameMm.width() * kPtPerMm || f.height() < rules.drawingFrameMm.height() * kPtPerMm)
            continue;
        // A frame inside another one is a part of a drawing (a casing's outline), not its sheet.
        bool outermost = true;
        for (const QRectF& g : frames)
            if (g != f && g.contains(f)) outermost = false;
        if (!outermost) continue;
        // Drawn in by a point so that the frame's own line is not counted as contents.
        const QRectF inside = f.adjusted(1, 1, -1, -1);
        QVector<Word> words;
        // The box round everything found inside. Its size against the frame's shows whether the
        // frame holds a drawing or just a title.
        QRectF held;
        for (const Word& w : page.words)
            if (inside.contains(w.box)) words.push_back(w), held |= w.box;
        // What is drawn in it: not the frame's own lines, nor a ground under the whole of it.
        auto onFrame = [&](const QLineF& l) {
            // A level or upright piece within a point of one of the frame's sides is the frame
            // itself, or another one drawn over it.
            const bool h = std::abs(l.dy()) < 0.05 && (std::abs(l.y1() - f.top()) < 1 || std::abs(l.y1() - f.bottom()) < 1);
            const bool v = std::abs(l.dx()) < 0.05 && (std::abs(l.x1() - f.left()) < 1 || std::abs(l.x1() - f.right()) < 1);
            return h || v;
        };
        for (const Mark& m : page.marks) {
            if (m.kind == Mark::Kind::Cover || !m.box.intersects(inside)) continue;
            if (m.kind == Mark::Kind::Stroke) {
                for (const QLineF& l : m.segments)
                    if (!onFrame(l)) held |= QRectF(l.p1(), l.p2()).normalized().adjusted(-0.1, -0.1, 0.1, 0.1).intersected(inside);
            } else if (!m.box.contains(inside)) {
                held |= m.box.intersected(inside);
            }
        }
        // Reaching the share in one direction is enough, so a long flat drawing in a high frame
        // passes.
        if (held.width() >= rules.drawingShare * f.width() || held.height() >= rules.drawingShare * f.height()) continue;
        QStringList title;
        for (const Row& r : rowsOf(words))
            for (const Phrase& ph : r.phrases) title << ph.text;
        add(QStringLiteral("an empty frame: the frame of %1 x %2 mm at %3 %4")
                .arg(mm(f.width()), mm(f.height()), where(f),
                     title.isEmpty() ? QStringLiteral("holds nothing") : QStringLiteral("shows only ") + quoted(title.join(u' '))));
    }

    // A blank band across the middle of the page, between what stands above it and what stands
    // below it (above the closing lines): a sheet whose rows are missing.
    {
        const double bandTop = page.size.height() - rules.footerBandMm * kPtPerMm;
        // The vertical stretch each word and mark takes up. Where it stands across the page plays
        // no part, so a column filled on one side only leaves no blank band.
        QVector<QPair<double, double>> spans;
        for (const Word& w : page.words)
            if (w.box.top() < bandTop) spans.push_back({w.box.top(), w.box.bottom()});
        for (const Mark& m : page.marks)
            if (m.kind != Mark::Kind::Cover && m.box.top() < bandTop) spans.push_back({m.box.top(), std::min(m.box.bottom(), bandTop)});
        std::sort(spans.begin(), spans.end());
        // `reach` is the lowest point covered so far. Stretches of 50 to 100, 90 to 200 and 400 to
        // 500 give a gap of 200 starting at 200. The blank above the first and below the last is
        // not measured.
        double reach = spans.isEmpty() ? 0 : spans.front().second, from = 0, gap = 0;
        for (const auto& sp : spans) {
            if (sp.first - reach > gap) gap = sp.first - reach, from = reach;
            // The maximum is needed because a tall mark can end below stretches that start after
            // it.
            reach = std::max(reach, sp.second);
        }
        if (gap > rules.blankBandShare * page.size.height())
            add(QStringLiteral("a blank band of %1 mm from %2 mm down across the page (a sheet without its rows)")
                    .arg(mm(gap), mm(from)));
    }

    // A block without its title: a frame with rows of text (and no frame inside it) whose first
    // row stands lower under its top than the rows stand apart.
    for (const QRectF& f : frames) {
        // Stays true for a frame with no other frame inside and no drawing in it; only such a
        // block has evenly spaced rows to measure.
        bool leaf = true;
        for (const QRectF& g : frames)
            if (g != f && f.contains(g)) leaf = false;
        // Blocks of text only: a drawing's frame (a picture, a filled or a slanting shape in it)
        // places its texts freely.
        const QRectF inside = f.adjusted(1, 1, -1, -1);
        for (const Mark& m : page.marks) {
            if (!leaf || m.kind == Mark::Kind::Cover || !inside.intersects(m.box) || m.box.contains(inside)) continue;
            // Any picture or fill that does not cover the whole block makes it a drawing. A shape
            // behind the whole block was skipped above as its ground.
            if (m.kind != Mark::Kind::Stroke) leaf = false;
            for (const QLineF& l : m.segments)
                if (std::abs(l.dy()) > 0.05 && std::abs(l.dx()) > 0.05) leaf = false;
        }
        if (!leaf) continue;
        QVector<Word> words;
        for (const Word& w : page.words)
            if (f.contains(w.box)) words.push_back(w);
        const QVector<Row> rows = rowsOf(words);
        // Fewer than three rows give fewer than two distances, too little to tell the usual one.
        if (rows.size() < 3) continue;
        QVector<double> steps;
        for (int i = 1; i < rows.size(); ++i) steps.push_back(rows[i].bottom - rows[i - 1].bottom);
        std::sort(steps.begin(), steps.end());
        // The middle distance, so that one wider gap between groups of rows does not set the
        // measure.
        const double pitch = steps[steps.size() / 2];
        // From the frame's top to the top of the first row. Rows with bottoms at 30, 42 and 54,
        // each 10 high, in a frame that starts at 5 give 30 - 10 - 5 = 15 against a distance of
        // 12, and are reported.
        const double gap = rows.front().bottom - rows.front().height - f.top();
        if (gap > pitch)
            add(QStringLiteral("a block without its title: the frame at %1 begins with an empty row above %2")
                    .arg(where(f), quoted(rows.front().phrases.front().text)));
    }

    // A label without its value: a caption ending in ":" of a column of captions (another one at
    // its left within three rows) that has no text after it on its row before the next such
    // caption. Each text the document drew is one phrase (a value cut just before the next
    // caption stays apart from it).
    {
        // Taken from the runs and not from the words, as rowsOf would join a caption and a text
        // close to it into one phrase.
        QVector<Run> level;
        for (const Run& r : page.runs)
            if (r.level && !r.text.isEmpty()) level.push_back(r);
        std::sort(level.begin(), level.end(), [](const Run& a, const Run& b) { return a.baseline < b.baseline; });
        QVector<Row> rows;
        for (const Run& r : level) {
            // A new row starts when the baseline is further from the row's first one than three
            // tenths of the smaller text.
            if (rows.isEmpty() || std::abs(rows.back().bottom - r.baseline) > 0.3 * std::min(rows.back().height, r.size))
                rows.push_back({r.baseline, r.size, {}});
            rows.back().height = std::max(rows.back().height, r.size);
            rows.back().phrases.push_back({r.text, r.box});
        }
        for (Row& r : rows)
            std::sort(r.phrases.begin(), r.phrases.end(),
                      [](const Phrase& a, const Phrase& b) { return a.box.left() < b.box.left(); });
        auto isLabel = [](const Phrase& ph) { return ph.text.endsWith(u':'); };
        // Whether the phrase is a caption standing in a column of captions: another one begins
        // within a point of its left edge, at most three rows and four row heights away. A lone
        // text that ends in a colon, such as a heading, is thus left out.
        auto inColumn = [&](int i, const Phrase& ph) {
            if (!isLabel(ph)) return false;
            for (int j = std::max(0, i - 3); j < std::min(int(rows.size()), i + 4); ++j) {
                if (j == i || std::abs(rows[j].bottom - rows[i].bottom) > 4 * rows[i].height) continue;
                for (const Phrase& other : rows[j].phrases)
                    if (isLabel(other) && std::abs(other.box.left() - ph.box.left()) < 1.0) return true;
            }
            return false;
        };
        for (int i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            for (int k = 0; k < r.phrases.size(); ++k) {
                const Phrase& ph = r.phrases[k];
                // Whatever follows on the row counts as the value unless it is itself a caption of
                // a column. The last phrase of a row has nothing after it and is a label without a
                // value.
                if (!inColumn(i, ph) || (k + 1 < r.phrases.size() && !inColumn(i, r.phrases[k + 1]))) continue;
                QString caption = ph.text;
                caption.chop(1);
                caption = caption.trimmed();
                bool typed = false;
                // Captions whose value the user types may stand empty; they are compared without
                // their colon and without regard to case.
                for (const QString& t : rules.typedCaptions)
                    typed = typed || caption.compare(t, Qt::CaseInsensitive) == 0;
                if (!typed) add(QStringLiteral("a label without its value: %1 at %2").arg(quoted(ph.text), where(ph.box)));
            }
        }
    }
    return out;
}

// A face is known when its name begins with an allowed one, so "Arial" also admits "Arial-BoldMT".
// The findings carry page 0, as a face belongs to the document and not to a page.
QVector<Violation> checkFaces(const QVector<Face>& faces, const Rules& rules) {
    QVector<Violation> out;
    // A face can be listed several times, as subsets of one name; it is reported once.
    QSet<QString> told;
    for (const Face& f : faces) {
        if (told.contains(f.name)) continue;
        bool known = false;
        for (const QString& allowed : rules.faces)
            if (f.name.startsWith(allowed, Qt::CaseInsensitive)) known = true;
        if (!known) {
            told.insert(f.name);
            out.push_back({0, QStringLiteral("face %1 (%2) is none of the documents' faces").arg(f.name, f.type)});
        } else if (!f.embedded && !rules.bitmapFaces.contains(f.name, Qt::CaseInsensitive)) {
            told.insert(f.name);
            out.push_back({0, QStringLiteral("face %1 is not embedded").arg(f.name)});
        }
    }
    return out;
}

// The captions are read from the text tables on the first call and kept for the rest of the run,
// so later changes to the tables are not seen.
QStringList userTypedCaptions() {
    static const QStringList captions = [] {
        QStringList out{QStringLiteral("Tel"), QStringLiteral("Fax")};
        static const QStringList keys{"txt0004", "txt0067", "txt0068", "txt0069", "txt0070", "txt0081", "txt0186"};
        QDirIterator files(QStringLiteral(KV_DOCCHECK_TEXTS), {QStringLiteral("*.tsv")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile f(files.next());
            // A table that cannot be opened is passed over, and its captions are then missing from
            // the list.
            if (!f.open(QIODevice::ReadOnly)) continue;
            for (const QByteArray& line : f.readAll().split('\n')) {
                const QStringList cells = QString::fromUtf8(line).trimmed().split(u'\t');
                // The first cell is the key and the cells after it are the texts, all of which are
                // taken, so the list holds for documents in any of the tables' languages.
                if (cells.size() < 2 || !keys.contains(cells[0])) continue;
                for (int i = 1; i < cells.size(); ++i) {
                    QString c = cells[i];
                    // The "&" that marks a shortcut letter on screen is not printed, so it must go
                    // before the caption can match.
                    out << c.remove(u'&').trimmed();
                }
            }
        }
        return out;
    }();
    return captions;
}

// A page is empty when no word and no mark other than a white ground starts above the footer's
// band. Rules and texts within the band are the closing lines.
bool emptyPage(const Page& page, const Rules& rules) {
    const double bandTop = page.size.height() - rules.footerBandMm * kPtPerMm;
    for (const Word& w : page.words)
        if (w.box.top() < bandTop) return false;
    for (const Mark& m : page.marks)
        if (m.kind != Mark::Kind::Cover && m.box.top() < bandTop) return false;
    return true;
}

// Returns the lines no entry of the list accounts for, and those whose entry gives fewer than
// three words as its reason. An entry matches where its control follows ": " and is itself
// followed by a space, so "fan" does not match a line about "fan2".
QStringList unexplainedChoices(const QStringList& lines, const QVector<NotOffered>& list) {
    QStringList out;
    for (const QString& line : lines) {
        const NotOffered* entry = nullptr;
        // The loop does not stop at a match, so with several matching entries the last one's
        // reason is judged.
        for (const NotOffered& n : list)
            if (!n.control.isEmpty() && line.contains(QStringLiteral(": ") + n.control + u' ')) entry = &n;
        if (!entry) out << line;
        else if (entry->reason.simplified().split(u' ', Qt::SkipEmptyParts).size() < 3)
            out << line + QStringLiteral(" (listed without a reason in words)");
    }
    return out;
}

// The reverse of unexplainedChoices: entries that match no line, by the same text between ": " and
// a space, so that the list does not keep exceptions nobody needs.
QStringList unusedNotOffered(const QStringList& lines, const QVector<NotOffered>& list) {
    QStringList out;
    for (const NotOffered& n : list)
        if (std::none_of(lines.begin(), lines.end(),
                         [&](const QString& line) { return line.contains(QStringLiteral(": ") + n.control + u' '); }))
            out << n.control;
    return out;
}

// Collects all findings: reading error and faces under page 0, then page by page, then the figures
// across the whole document.
QVector<Violation> check(const Document& doc, const Rules& rules) {
    QVector<Violation> out;
    // A reading error does not end the check; what was read is still examined, so findings after
    // this one may come from an incomplete document.
    if (!doc.error.isEmpty()) out.push_back({0, doc.error});
    out += checkFaces(doc.faces, rules);
    for (const Page& p : doc.pages) {
        // A page of a document of several pages that shows nothing but its closing lines.
        if (doc.pages.size() > 1 && emptyPage(p, rules))
            out.push_back({p.number, QStringLiteral("the page shows nothing above its closing lines (an empty page)")});
        out += checkPage(p, rules);
        // Charts are held to the default ChartRules, not to values from `rules`.
        if (rules.charts) out += checkCharts(p);
    }
    out += checkFigures(doc, rules.figures);
    return out;
}

} // namespace kvdoccheck
