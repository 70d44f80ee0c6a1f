#pragma once
// PdfKit: the page kit every document of the suite draws with.
//
// Lengths are tenths of a millimetre on A4 pages: 2100 x 2970 in portrait, 2970 x 2100
// in landscape, origin at the paper's top left corner, y growing down. Font sizes are
// points. One document per BeginDoc ... EndDoc; the orientation set before a page
// starts (BeginDoc for the first, NewPage for the others) is that page's orientation.
//
// Channels: the PDF channel writes FileName through a temporary file in the target
// folder that replaces the target only when EndDoc succeeds (Abort, a failure or a
// kit destroyed with its document open leave an existing target untouched and no
// temporary file). The printer channel prints on the chosen or the system's default
// printer.
//
// Counting mode lays the document out and counts its pages without drawing or
// writing anything, with the same text metrics, so a document can first run on a
// counting kit to learn its page total and then draw "page / total" on the real one.
//
// Errors: operations that can fail return false and leave their reason in lastError().
// Drawing calls outside an open document do nothing.

#include <QColor>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;

namespace kv {

class KvPicture;

// Colours of the original drawing code, for the documents that name them.
namespace kitcolor {
inline const QColor black{0, 0, 0};
inline const QColor white{255, 255, 255};
inline const QColor red{255, 0, 0};
inline const QColor green{0, 128, 0};
inline const QColor blue{0, 0, 255};
inline const QColor navy{0, 0, 128};
inline const QColor gray{128, 128, 128};
inline const QColor silver{192, 192, 192};
inline const QColor btnFace{240, 240, 240};
} // namespace kitcolor

// A document font: family name as the documents give it ("Arial", "Tahoma",
// "Small Fonts"), size in points, style, colour and angle (degrees, counter-clockwise;
// 90 reads upwards).
struct PdfFont {
    QString name = QStringLiteral("Arial");
    double size = 8.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = kitcolor::black;
    double angle = 0.0;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class PdfKit {
public:
    enum class Mode { Draw, Count };
    enum class Channel { Pdf, Printer };
    using Orientation = QPageLayout::Orientation; // QPageLayout::Portrait / Landscape

    static constexpr double kA4Width = 2100.0;  // tenths of a millimetre, portrait
    static constexpr double kA4Height = 2970.0;

    explicit PdfKit(Mode mode = Mode::Draw);
    ~PdfKit(); // aborts an open document
    PdfKit(const PdfKit&) = delete;
    PdfKit& operator=(const PdfKit&) = delete;

    Mode mode() const;
    bool isCounting() const;

    // --- settings (before BeginDoc) -------------------------------------------------
    void setChannel(Channel channel);            // default Pdf
    Channel channel() const;
    void setFileName(const QString& fileName);   // the PDF channel's target file
    QString fileName() const;
    void setWantShow(bool show);                 // open the finished PDF in the desktop's viewer; default true
    bool wantShow() const;
    void setTitle(const QString& title);         // document title (PDF info / print job name)
    QString title() const;
    void setPrinterName(const QString& name);    // empty = the system's default printer
    QString printerName() const;
    bool setPrinterIndex(int index);             // index into availablePrinters(); false when out of range
    static QStringList availablePrinters();
    static QString defaultPrinter();
    // Printer channel only: print into this PDF file instead of a device (print to file).
    void setPrinterOutputFile(const QString& fileName);
    QString printerOutputFile() const;
    void setJpegQuality(int quality);            // 1..100, default 75
    int jpegQuality() const;
    void setPictureResolution(int dpi);          // raster pictures are painted with at most this resolution; default 200
    int pictureResolution() const;
    void setSmartStretch(bool on);               // interpolate raster pictures when stretching; default off
    bool smartStretch() const;
    void setLibraryPath(const QString& path);    // kept for the callers that set it; the kit needs no libraries
    QString libraryPath() const;

    // --- pages ----------------------------------------------------------------------
    // Orientation of the next page that starts (BeginDoc or NewPage).
    void setOrientation(Orientation orientation);
    Orientation orientation() const;
    // Width and height for the orientation set last (what the next page gets).
    double pageWidth() const;
    double pageHeight() const;
    // Width and height of the page being drawn (of the set orientation outside a document).
    double currentPageWidth() const;
    double currentPageHeight() const;

    bool beginDoc();   // opens the document and its first page
    bool newPage();    // starts the next page
    bool endDoc();     // finishes: PDF written and renamed into place (then shown when WantShow), or job sent
    void abort();      // drops the document; nothing is written, an existing target stays
    bool isOpen() const;
    int pageCount() const;  // pages started in the current (or last) document
    QString lastError() const;

    // --- drawing state --------------------------------------------------------------
    void setFont(const PdfFont& font);
    const PdfFont& font() const;
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontStyle(bool bold, bool italic = false, bool underline = false);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    void setFontColor(const QColor& color);
    void setFontAngle(double degrees);

    // Pen: colour, width in tenths of a millimetre, style (Qt::SolidLine, Qt::DotLine,
    // Qt::DashLine, Qt::NoPen ...). Default black, 1, solid.
    void setPen(const QColor& color, double width = 1.0, Qt::PenStyle style = Qt::SolidLine);
    void setPenColor(const QColor& color);
    void setPenWidth(double width);
    void setPenStyle(Qt::PenStyle style);
    QColor penColor() const;
    double penWidth() const;
    Qt::PenStyle penStyle() const;

    // Brush: colour, solid or clear. Default white and clear (shapes are outlined only).
    void setBrush(const QColor& color, bool solid = true);
    void setBrushColor(const QColor& color);
    void setBrushSolid(bool solid);
    QColor brushColor() const;
    bool brushSolid() const;

    // --- text -----------------------------------------------------------------------
    // Text with its top left corner at (x, y) (rotated about that point by the font angle).
    void textOut(double x, double y, const QString& text);
    // Text aligned in the box (x1, y1)-(x2, y2); never clipped, so a box narrower or
    // lower than the text still places it by its edges (right-aligned against x2 ...).
    void textRect(double x1, double y1, double x2, double y2, const QString& text,
                  HAlign h = HAlign::Left, VAlign v = VAlign::Top);
    void textRect(const QRectF& box, const QString& text, HAlign h = HAlign::Left,
                  VAlign v = VAlign::Top);

    // Metrics in tenths of a millimetre, with the same metrics on every channel and in
    // counting mode.
    double textWidth(const QString& text) const;           // in the current font
    double textHeight() const;                             // ascent + descent of the current font
    static double textWidth(const QString& text, const PdfFont& font);
    static double textHeight(const PdfFont& font);
    static double textAscent(const PdfFont& font);

    // The one wrap rule of the suite: breaks `text` into lines no wider than `width`
    // in `font`. Line breaks in the text are kept; lines break between words; a word
    // wider than `width` is split between characters. An empty text gives one empty
    // line. Use the result both to count lines and pages and to draw them.
    static QStringList wrapText(const QString& text, double width, const PdfFont& font);
    QStringList wrapText(const QString& text, double width) const; // current font
    // `text` on one line no wider than `width` in `font`: whole when it fits, else cut and
    // ended by "…" (line breaks read as blanks).
    static QString clipText(const QString& text, double width, const PdfFont& font);

    // --- shapes ---------------------------------------------------------------------
    void rectangle(double x1, double y1, double x2, double y2); // outline with the pen, filled when the brush is solid
    void frameRect(double x1, double y1, double x2, double y2); // outline only
    void fillRect(double x1, double y1, double x2, double y2);  // filled with the brush colour, no outline
    void line(double x1, double y1, double x2, double y2);
    void ellipse(double x1, double y1, double x2, double y2);   // in the bounding box, like rectangle()

    // Drawing limited to the rectangle (x1, y1)-(x2, y2) until clearClip() or the next page:
    // what falls outside it is not drawn (a chart's curves kept inside its frame). Nothing in
    // counting mode.
    void setClipRect(double x1, double y1, double x2, double y2);
    void clearClip();

    // --- pictures and bar codes -----------------------------------------------------
    // Stretches the picture file into (x1, y1)-(x2, y2). ".wmf"/".bmp" names take the
    // .svg/.png file of the same base name. `whiteTransparent` lets white show through
    // (raster pictures). A missing or unreadable file draws nothing and returns false
    // with lastError(); the document stays open and can be finished.
    bool drawPicture(const QString& file, double x1, double y1, double x2, double y2,
                     bool whiteTransparent = false);
    void drawPicture(const KvPicture& picture, double x1, double y1, double x2, double y2,
                     bool whiteTransparent = false);

    // A Code 39 bar code of `value` (no check character, no text) stretched into the box.
    // False with lastError() for a value Code 39 cannot carry.
    bool drawCode39(double x1, double y1, double x2, double y2, const QString& value);

    // The painter of the page being drawn, for drawing the kit does not offer; null in
    // counting mode and outside a document. Coordinates are the kit's.
    QPainter* painter();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace kv
