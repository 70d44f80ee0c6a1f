#pragma once
// Reads a written PDF back with Poppler and lists what a reader of the printed page would
// see as a fault:
//   - two text runs whose boxes overlap (overprinted text), or one that runs into the next
//     on its line without a space between them;
//   - a line or curve that runs through a text (a frame over a caption, a curve outside its
//     chart, a label on the frame's line), drawn or in a raster picture under the text;
//   - a text or a drawing outside the page's printable area;
//   - a block that runs past the footer (into the closing lines at the bottom of the page);
//   - a face that the documents do not draw with, or one that is not embedded;
//   - a text smaller than the documents' smallest size;
//   - content missing: a drawing's frame that holds nothing or only its title, a blank band across the
//     middle of a page (a sheet without its rows), a framed block whose first row (its title)
//     is empty, a label of a column of labels without its value.
//
// The words and their boxes come from `pdftotext -bbox-layout`, the text runs (each string
// the document drew, with its glyphs' positions and advances) from `pdftops`, the drawing
// (strokes, fills and pictures with their clipping) from `pdftocairo -svg`, the faces from
// `pdffonts`.
// Lengths are PDF points, origin at the page's top left, y down.

#include "FigureCheck.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QTransform>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>

namespace kvdoccheck {

struct Word {
    QString text;
    QRectF box;
    int line = -1; // index into Page::lines
};

struct Line {
    QString text;
    QRectF box;
};

// One painted shape: a stroke (its segments, curves flattened), a fill or a picture, with
// its box on the page after transformation and clipping.
struct Mark {
    // Cover: an opaque white rectangle, which hides what was drawn under it before (a label's
    // ground) and shows nothing itself.
    enum class Kind { Stroke, Fill, Picture, Cover };
    Kind kind = Kind::Fill;
    QRectF box;
    QVector<QLineF> segments; // strokes: the visible segments
    double width = 0;         // strokes: the line width
    // Raster pictures: their pixels (white where a mask hides them) and the map from page
    // points to pixels, so that the lines of a drawing can be told under a text.
    std::shared_ptr<const QImage> pixels;
    QTransform pageToPixel;
    QColor colour;       // strokes: the line's colour
    bool dashed = false; // strokes: drawn in dashes or dots
};

// One text run as the document drew it (one string in one font): where its glyphs stand
// and the band its letters fill (from the baseline up to the capitals, down to the
// descenders); its text is that of the words it covers.
struct Run {
    QRectF box;           // letters' band over the glyphs' extent
    double baseline = 0;
    double size = 0;      // font size on the page
    bool level = true;    // written left to right (not turned)
    QString text;
    QVector<QRectF> glyphs; // the boxes of its letters (glyphs inside a word), in order
};

struct Page {
    int number = 0; // from 1
    QSizeF size;
    QVector<Word> words;
    QVector<Line> lines;
    QVector<Run> runs;
    QVector<Mark> marks; // in the order they are painted; no clear fill, no empty clip
};

struct Face {
    QString name; // without the subset prefix
    QString type;
    bool embedded = false;
};

struct Document {
    QVector<Page> pages;
    // The words of the data sheet the program copied beside the document ("<name>_Datasheet.pdf"),
    // where there is one: its figures are held to the document's (FigureCheck.h).
    QVector<Page> datasheet;
    QVector<Face> faces;
    QString error; // a tool that failed or output it could not read
};

// Reads the pages' words, marks and the document's faces.
Document readPdf(const QString& pdf);

// The captions of the heading's fields that the user fills in (company, contact, subject,
// reference, user name, telephone and fax), in the four languages of the texts.
QStringList userTypedCaptions();

struct Rules {
    // The printable area: the page less this margin on every side (printers print to about
    // 3 mm of the paper's edge; the documents' own header logos stand 3.2 mm from it).
    double marginMm = 3.0;
    // The band at the bottom of the page where the closing lines stand: lines that start
    // in it are the footer; a block from above that reaches the footer's first line runs
    // past the footer.
    double footerBandMm = 11.0;
    // Faces the documents draw with (a face whose name starts with one of these): Arial's
    // stand-in Liberation Sans, Tahoma, and "Small Fonts", which embeds under its file's name.
    QStringList faces{QStringLiteral("LiberationSans"), QStringLiteral("Tahoma"), QStringLiteral("small_fonts")};
    // Faces that cannot be embedded: "Small Fonts" has bitmaps only, no outlines, so the PDF
    // names it and the viewer stands in for it. Every other face must be embedded.
    QStringList bitmapFaces{QStringLiteral("small_fonts")};
    // The smallest size the documents print a text in (points): the drawings' captions.
    double smallestSize = 5.0;
    // A frame at least this large (mm) is a drawing's: what stands inside it must reach over at
    // least `drawingShare` of its width or of its height, else it shows only its title.
    QSizeF drawingFrameMm{50, 30};
    double drawingShare = 0.5;
    // A blank band across the page higher than this share of the page's height, with content
    // above and below it, is a sheet without its rows.
    double blankBandShare = 1.0 / 3.0;
    // Captions whose values the user types (the heading's customer and user fields), in every
    // language: they may stand without a value.
    QStringList typedCaptions = userTypedCaptions();
    // The charts held to the chart rule as well (PaperCharts.h).
    bool charts = false;
    // The printed figures (FigureCheck.h): price totals, articles on request, quantities
    // printed on two pages; in the language the documents are written in.
    FigureRules figures = [] {
        FigureRules f;
        f.language = documentLanguage();
        return f;
    }();
};

struct Violation {
    int page = 0; // 0: the document
    QString what;
};

QVector<Violation> check(const Document& doc, const Rules& rules = {});

// One page's checks (for tests on hand-made pages).
QVector<Violation> checkPage(const Page& page, const Rules& rules = {});
QVector<Violation> checkFaces(const QVector<Face>& faces, const Rules& rules = {});
// The frames drawn on a page: strokes that draw a level rectangle (every segment on one side
// of the box, the four sides drawn), given by the line's middle.
QVector<QRectF> framesOf(const Page& page);

// The part of a segment inside a rectangle (Liang-Barsky clipping); nothing when it lies outside.
std::optional<QLineF> clipSegment(const QLineF& l, const QRectF& r);

// Whether a page shows nothing above its footer band (no word, no drawn mark).
bool emptyPage(const Page& page, const Rules& rules = {});

// A control of a program's form that its configurations name and the form does not offer,
// with the reason in words: the program's own list of such choices.
struct NotOffered {
    QString control;
    QString reason;
};
// The logged lines of choices not offered ("configuration: CONTROL item 2 is not offered …")
// that the list does not explain: a line is explained by an entry that names its control and
// gives a reason of three words or more; an entry without one explains nothing and is named.
QStringList unexplainedChoices(const QStringList& lines, const QVector<NotOffered>& list);
// The controls of the list that no logged line names: the form offered them, so the entry would
// only excuse a later fault.
QStringList unusedNotOffered(const QStringList& lines, const QVector<NotOffered>& list);

} // namespace kvdoccheck
