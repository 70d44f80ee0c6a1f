/*
 * Paints A4 documents into a PDF file or onto a printer, or only counts their pages by running the
 * same calls without a device. beginDoc() sets up device and painter, newPage() moves on, and
 * endDoc() or abort() takes everything down; outside that span, and while counting, nothing is
 * painted. Fonts, pens and brushes are kept as settings and reach the painter when something is
 * drawn. Texts are measured on a separate device, so their sizes are the same in both modes and
 * need no open document.
 */
#include "PdfKit.h"

#include "KvBarcode.h"
#include "KvPicture.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QUrl>

#include <cmath>

namespace kv {

namespace {

// The PDF writer runs at this resolution, so one of its pixels is one kit unit and its painter
// needs no scaling.
constexpr int kUnitsPerInch = 254; // tenths of a millimetre

// The device every text is measured on: a PDF device at the kit's resolution, never
// painted. It lives for the whole process (fonts outlive any one kit).
QPaintDevice* metricsDevice()
{
    // Built on the first call and reused. The buffer only gives the writer somewhere to write to;
    // nothing reads it.
    static QPdfWriter* writer = [] {
        auto* buffer = new QBuffer;
        buffer->open(QIODevice::WriteOnly);
        auto* w = new QPdfWriter(buffer);
        w->setResolution(kUnitsPerInch);
        return w;
    }();
    return writer;
}

// Qt rounds a font's size to whole pixels of the painter's units. Texts are therefore
// laid out and drawn with fonts kOversample times larger under a painter scaled down
// by the same factor, which keeps sizes and advances true to a few ten-thousandths.
constexpr double kOversample = 16.0;

// `scale` is the point-size factor that makes a font keep its size in kit units on a
// painter scaled from kit units to a device of another resolution.
QFont toQFont(const PdfFont& f, double scale = 1.0)
{
    QFont q(f.name);
    // Qt refuses point sizes of zero or less, hence the lower limit of 0.1. A 10 point font at
    // scale 1 is created with 160 points.
    q.setPointSizeF(std::max(0.1, f.size) * kOversample * scale);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    // Unhinted outlines: the same advances on the PDF writer, a printer and the metrics device.
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setStyleStrategy(QFont::PreferOutline);
    return q;
}

// The figures are kOversample times too large. Callers divide by it, except drawTextAt(), which
// uses them under a painter already scaled down.
QFontMetricsF metricsFor(const PdfFont& f)
{
    return QFontMetricsF(toQFont(f), metricsDevice());
}

// Corners may come in any order: (50, 80) and (10, 20) give a box from (10, 20) that is 40 wide
// and 60 high.
QRectF boxOf(double x1, double y1, double x2, double y2)
{
    return QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)),
                  QPointF(std::max(x1, x2), std::max(y1, y2)));
}

} // namespace

// Holds the settings, the state of the open document and the objects it is painted with. Members
// are destroyed in reverse order, so the painter goes before its device and the writer before the
// buffer it writes to; keep them declared in this order.
struct PdfKit::Impl {
    Mode mode;
    Channel channel = Channel::Pdf;
    QString fileName;
    bool wantShow = true;
    QString title;
    QString printerName;
    QString printerOutputFile;
    int jpegQuality = 75;
    int pictureDpi = 200;
    bool smartStretch = false;
    QString libraryPath;
    // The orientation asked for, which applies from the next page on.
    Orientation orientation = QPageLayout::Portrait;
    // The orientation of the page being painted, taken over from the one above when a page starts.
    Orientation pageOrientation = QPageLayout::Portrait;

    bool open = false;
    int pages = 0;
    QString error;

    PdfFont font;
    QColor penColor = kitcolor::black;
    double penWidth = 1.0;
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor brushColor = kitcolor::white;
    bool brushSolid = false;

    // The finished PDF goes from the buffer into this file only in endDoc(), so a document that
    // breaks off leaves nothing under its final name.
    std::unique_ptr<QSaveFile> target;
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<QPainter> painter;
    double deviceScale = 1.0; // device pixels per kit unit

    explicit Impl(Mode m) : mode(m) {}

    // False while counting too, because a count opens the document without making a painter.
    bool drawing() const { return open && painter && painter->isActive(); }

    QPageLayout layoutFor(Orientation o) const
    {
        return QPageLayout(QPageSize(QPageSize::A4), o, QMarginsF(0, 0, 0, 0),
                           QPageLayout::Millimeter);
    }

    // Returns false so that a caller can record the message and leave in one statement.
    bool fail(const QString& message)
    {
        error = message;
        return false;
    }

    // Takes the objects down from the painter outwards, since a painter must end before its device
    // goes. The error text is not touched, and it does nothing harmful when only some of the
    // objects exist, as after a failed beginDoc().
    void release()
    {
        painter.reset();
        writer.reset();
        printer.reset();
        buffer.reset();
        if (target) {
            target->cancelWriting();
            target.reset(); // removes the temporary file
        }
        open = false;
    }

    void applyPen()
    {
        // Square caps and mitred joins keep line ends and corners sharp. QPen takes no negative
        // width, and a width of 0 gives the thinnest line the device can draw.
        QPen pen(penColor, std::max(0.0, penWidth), penStyle, Qt::SquareCap, Qt::MiterJoin);
        painter->setPen(pen);
    }

    void applyBrush()
    {
        painter->setBrush(brushSolid ? QBrush(brushColor) : QBrush(Qt::NoBrush));
    }

    // Takes the top left corner of the text, which is also the point it turns around.
    void drawTextAt(double x, double y, const QString& text)
    {
        if (!drawing() || text.isEmpty())
            return;
        painter->save();
        // Point sizes already grow with the device's resolution, and the painter's scale would
        // enlarge them again, so one factor is divided out. At 1200 dpi deviceScale is about
        // 4.724, and a 10 point font is set to 160 / 4.724, about 33.9 points.
        painter->setFont(toQFont(font, 1.0 / deviceScale));
        painter->setPen(QPen(font.color));
        // The order counts: the shift is in kit units and must come before the scale, which would
        // otherwise shrink it 16 times.
        painter->translate(x, y);
        // Qt turns clockwise for positive angles, so the minus sign makes font.angle run
        // counterclockwise.
        if (font.angle != 0.0)
            painter->rotate(-font.angle);
        painter->scale(1.0 / kOversample, 1.0 / kOversample);
        // Qt places text by its baseline, so it is moved down by the ascent, here in the enlarged
        // units of the scaled painter.
        painter->drawText(QPointF(0, metricsFor(font).ascent()), text);
        painter->restore();
    }
};

PdfKit::PdfKit(Mode mode) : d(std::make_unique<Impl>(mode)) {}

// A document still open at this point is dropped, not saved; only endDoc() writes the file.
PdfKit::~PdfKit()
{
    if (d->open)
        abort();
}

PdfKit::Mode PdfKit::mode() const { return d->mode; }
bool PdfKit::isCounting() const { return d->mode == Mode::Count; }

void PdfKit::setChannel(Channel channel) { d->channel = channel; }
PdfKit::Channel PdfKit::channel() const { return d->channel; }
void PdfKit::setFileName(const QString& fileName) { d->fileName = fileName; }
QString PdfKit::fileName() const { return d->fileName; }
void PdfKit::setWantShow(bool show) { d->wantShow = show; }
bool PdfKit::wantShow() const { return d->wantShow; }
void PdfKit::setTitle(const QString& title) { d->title = title; }
QString PdfKit::title() const { return d->title; }
void PdfKit::setPrinterName(const QString& name) { d->printerName = name; }
QString PdfKit::printerName() const { return d->printerName; }

// The index counts in the list as it is at this moment. A bad index keeps the printer name set
// before.
bool PdfKit::setPrinterIndex(int index)
{
    const QStringList names = availablePrinters();
    if (index < 0 || index >= names.size())
        return d->fail(QStringLiteral("No printer with index %1").arg(index));
    d->printerName = names.at(index);
    return true;
}

QStringList PdfKit::availablePrinters() { return QPrinterInfo::availablePrinterNames(); }
QString PdfKit::defaultPrinter() { return QPrinterInfo::defaultPrinterName(); }

void PdfKit::setPrinterOutputFile(const QString& fileName) { d->printerOutputFile = fileName; }
QString PdfKit::printerOutputFile() const { return d->printerOutputFile; }
void PdfKit::setJpegQuality(int quality) { d->jpegQuality = std::clamp(quality, 1, 100); }
int PdfKit::jpegQuality() const { return d->jpegQuality; }
// Negative values become 0, which switches off the reduction of raster pictures in
// KvPicture::draw().
void PdfKit::setPictureResolution(int dpi) { d->pictureDpi = std::max(0, dpi); }
int PdfKit::pictureResolution() const { return d->pictureDpi; }
void PdfKit::setSmartStretch(bool on) { d->smartStretch = on; }
bool PdfKit::smartStretch() const { return d->smartStretch; }
void PdfKit::setLibraryPath(const QString& path) { d->libraryPath = path; }
QString PdfKit::libraryPath() const { return d->libraryPath; }

// A page already started keeps its format; the new value counts from the next beginDoc() or
// newPage().
void PdfKit::setOrientation(Orientation orientation) { d->orientation = orientation; }
PdfKit::Orientation PdfKit::orientation() const { return d->orientation; }

double PdfKit::pageWidth() const
{
    return d->orientation == QPageLayout::Landscape ? kA4Height : kA4Width;
}

double PdfKit::pageHeight() const
{
    return d->orientation == QPageLayout::Landscape ? kA4Width : kA4Height;
}

// Gives the page being painted, while pageWidth() gives the one the current setting would produce.
// After setOrientation(Landscape) on an open portrait page this is still kA4Width, and pageWidth()
// is already kA4Height.
double PdfKit::currentPageWidth() const
{
    const Orientation o = d->open ? d->pageOrientation : d->orientation;
    return o == QPageLayout::Landscape ? kA4Height : kA4Width;
}

double PdfKit::currentPageHeight() const
{
    const Orientation o = d->open ? d->pageOrientation : d->orientation;
    return o == QPageLayout::Landscape ? kA4Width : kA4Height;
}

bool PdfKit::beginDoc()
{
    d->error.clear();
    // The document already open is left as it is and can still be painted on.
    if (d->open)
        return d->fail(QStringLiteral("A document is already open"));
    d->pages = 0;
    d->pageOrientation = d->orientation;

    // Counting starts on page 1 like a real document but skips the checks of file name and
    // printer, so those errors show up only when drawing.
    if (d->mode == Mode::Count) {
        d->open = true;
        d->pages = 1;
        return true;
    }

    const QPageLayout layout = d->layoutFor(d->orientation);
    QPaintDevice* device = nullptr;

    if (d->channel == Channel::Pdf) {
        if (d->fileName.isEmpty())
            return d->fail(QStringLiteral("No file name for the PDF document"));
        const QFileInfo fi(d->fileName);
        if (fi.isDir())
            return d->fail(QStringLiteral("The PDF file name names a folder: %1").arg(d->fileName));
        // QSaveFile writes to a temporary file and puts it in place on commit. Opening it now
        // reports a target that cannot be written before any page is painted.
        d->target = std::make_unique<QSaveFile>(d->fileName);
        // Without this, Qt could write straight into the existing file where no temporary one can
        // be made, and a failure would then destroy the old document.
        d->target->setDirectWriteFallback(false);
        if (!d->target->open(QIODevice::WriteOnly)) {
            const QString why = d->target->errorString();
            d->target.reset();
            return d->fail(QStringLiteral("The PDF file %1 cannot be written: %2").arg(d->fileName, why));
        }
        d->buffer = std::make_unique<QBuffer>();
        d->buffer->open(QIODevice::WriteOnly);
        d->writer = std::make_unique<QPdfWriter>(d->buffer.get());
        d->writer->setResolution(kUnitsPerInch);
        d->writer->setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
        // The layout has to be set before the painter begins, as that starts the first page.
        d->writer->setPageLayout(layout);
        d->writer->setTitle(d->title);
        d->writer->setCreator(QStringLiteral("Kalvor Group"));
        device = d->writer.get();
    } else {
        d->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // An output file takes precedence over a printer name, and no real printer is needed then.
        if (!d->printerOutputFile.isEmpty()) {
            d->printer->setOutputFormat(QPrinter::PdfFormat);
            d->printer->setOutputFileName(d->printerOutputFile);
        } else {
            const QString name = d->printerName.isEmpty() ? defaultPrinter() : d->printerName;
            if (name.isEmpty()) {
                d->release();
                return d->fail(QStringLiteral("No printer is available"));
            }
            d->printer->setOutputFormat(QPrinter::NativeFormat);
            d->printer->setPrinterName(name);
            // QPrinter ignores a name it does not know and keeps its former printer, so the name
            // is read back; otherwise the job could come out on the wrong one.
            if (d->printer->printerName() != name || !d->printer->isValid()) {
                d->release();
                return d->fail(QStringLiteral("The printer %1 is not available").arg(name));
            }
        }
        // The printer keeps its own resolution; the painter maps kit units onto it.
        d->printer->setFullPage(true);
        // With the full page in use and no margins, the origin is the corner of the paper, as it
        // is in the PDF file.
        d->printer->setPageLayout(layout);
        d->printer->setDocName(d->title);
        d->printer->setCopyCount(1);
        d->printer->setCollateCopies(true);
        device = d->printer.get();
    }

    d->painter = std::make_unique<QPainter>();
    if (!d->painter->begin(device)) {
        d->release();
        return d->fail(QStringLiteral("The document cannot be started on this channel"));
    }
    // 254 / 254 = 1 for the PDF writer, whose painter stays unscaled; a printer with 600 dpi gives
    // about 2.362.
    d->deviceScale = double(device->logicalDpiX()) / kUnitsPerInch;
    if (std::abs(d->deviceScale - 1.0) > 1e-9)
        d->painter->scale(d->deviceScale, double(device->logicalDpiY()) / kUnitsPerInch);
    // Set only after everything has worked, so a failed start leaves the kit closed and the
    // drawing calls without effect.
    d->open = true;
    d->pages = 1;
    return true;
}

bool PdfKit::newPage()
{
    d->error.clear();
    if (!d->open)
        return d->fail(QStringLiteral("No document is open"));
    if (d->mode == Mode::Draw) {
        // Exactly one of the two devices exists while a drawn document is open.
        QPagedPaintDevice* device = d->writer ? static_cast<QPagedPaintDevice*>(d->writer.get())
                                              : static_cast<QPagedPaintDevice*>(d->printer.get());
        // Must come before newPage(), as a layout applies to the page started next, not to the one
        // in progress.
        device->setPageLayout(d->layoutFor(d->orientation));
        if (!device->newPage())
            return d->fail(QStringLiteral("A new page cannot be started"));
    }
    // Reached only when the page has really started, so after a failure the count and the format
    // still describe the old page.
    d->pageOrientation = d->orientation;
    ++d->pages;
    // A clip set on one page does not carry over to the next.
    clearClip();
    return true;
}

void PdfKit::setClipRect(double x1, double y1, double x2, double y2)
{
    if (!d->drawing())
        return;
    d->painter->setClipRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void PdfKit::clearClip()
{
    if (!d->drawing())
        return;
    d->painter->setClipping(false);
}

bool PdfKit::endDoc()
{
    d->error.clear();
    if (!d->open)
        return d->fail(QStringLiteral("No document is open"));
    // There is nothing to write, and the page count stays readable through pageCount() until the
    // next beginDoc().
    if (d->mode == Mode::Count) {
        d->open = false;
        return true;
    }
    // Ending the painter makes the writer complete the PDF, so the buffer may be read only after
    // this.
    const bool painted = d->painter->end();
    if (!painted) {
        d->release();
        return d->fail(QStringLiteral("The document could not be finished"));
    }
    if (d->channel == Channel::Printer) {
        // The state has to be read before release() destroys the printer.
        const bool ok = d->printer->printerState() != QPrinter::Error;
        d->release();
        return ok ? true : d->fail(QStringLiteral("The printer reported an error"));
    }
    const QByteArray pdf = d->buffer->data();
    // A partial write counts as a failure; release() then drops the temporary file and an older
    // document stays untouched.
    if (d->target->write(pdf) != pdf.size()) {
        const QString why = d->target->errorString();
        d->release();
        return d->fail(QStringLiteral("The PDF file %1 cannot be written: %2").arg(d->fileName, why));
    }
    // Only here does the new file replace an older one of the same name. The reason for a failure
    // is fetched before the file object goes.
    if (!d->target->commit()) {
        const QString why = d->target->errorString();
        d->target.reset();
        d->release();
        return d->fail(QStringLiteral("The PDF file %1 cannot be written: %2").arg(d->fileName, why));
    }
    d->target.reset();
    d->release();
    // The viewer is started once the file is complete and closed. Whether it opens does not change
    // the result, and printed documents have returned before this point.
    if (d->wantShow)
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(d->fileName).absoluteFilePath()));
    return true;
}

void PdfKit::abort()
{
    if (!d->open)
        return;
    // The job has to be cancelled while the painter is still active; ending the painter first
    // would complete the job and send it.
    if (d->printer && d->painter && d->painter->isActive())
        d->printer->abort();
    if (d->painter && d->painter->isActive())
        d->painter->end();
    // A job printed into a file leaves no part of itself, as a cancelled print job prints nothing.
    const QString printedFile = d->printer && d->printer->outputFormat() == QPrinter::PdfFormat
                                    ? d->printer->outputFileName()
                                    : QString();
    // The file name was copied beforehand because the printer goes here, and the file is removed
    // only after the printer has let go of it.
    d->release();
    if (!printedFile.isEmpty())
        QFile::remove(printedFile);
}

bool PdfKit::isOpen() const { return d->open; }
int PdfKit::pageCount() const { return d->pages; }
QString PdfKit::lastError() const { return d->error; }

// Applies to texts drawn from now on and to the measuring methods that take no font.
void PdfKit::setFont(const PdfFont& font) { d->font = font; }
const PdfFont& PdfKit::font() const { return d->font; }
void PdfKit::setFontName(const QString& name) { d->font.name = name; }
void PdfKit::setFontSize(double points) { d->font.size = points; }

void PdfKit::setFontStyle(bool bold, bool italic, bool underline)
{
    d->font.bold = bold;
    d->font.italic = italic;
    d->font.underline = underline;
}

void PdfKit::setFontBold(bool on) { d->font.bold = on; }
void PdfKit::setFontItalic(bool on) { d->font.italic = on; }
void PdfKit::setFontUnderline(bool on) { d->font.underline = on; }
void PdfKit::setFontColor(const QColor& color) { d->font.color = color; }
void PdfKit::setFontAngle(double degrees) { d->font.angle = degrees; }

void PdfKit::setPen(const QColor& color, double width, Qt::PenStyle style)
{
    d->penColor = color;
    d->penWidth = width;
    d->penStyle = style;
}

void PdfKit::setPenColor(const QColor& color) { d->penColor = color; }
void PdfKit::setPenWidth(double width) { d->penWidth = width; }
void PdfKit::setPenStyle(Qt::PenStyle style) { d->penStyle = style; }
QColor PdfKit::penColor() const { return d->penColor; }
double PdfKit::penWidth() const { return d->penWidth; }
Qt::PenStyle PdfKit::penStyle() const { return d->penStyle; }

// The solid flag matters to rectangle() and ellipse(), which stay hollow without it; fillRect()
// uses the colour either way.
void PdfKit::setBrush(const QColor& color, bool solid)
{
    d->brushColor = color;
    d->brushSolid = solid;
}

void PdfKit::setBrushColor(const QColor& color) { d->brushColor = color; }
void PdfKit::setBrushSolid(bool solid) { d->brushSolid = solid; }
QColor PdfKit::brushColor() const { return d->brushColor; }
bool PdfKit::brushSolid() const { return d->brushSolid; }

void PdfKit::textOut(double x, double y, const QString& text) { d->drawTextAt(x, y, text); }

void PdfKit::textRect(double x1, double y1, double x2, double y2, const QString& text, HAlign h,
                      VAlign v)
{
    textRect(boxOf(x1, y1, x2, y2), text, h, v);
}

void PdfKit::textRect(const QRectF& box, const QString& text, HAlign h, VAlign v)
{
    if (!d->drawing() || text.isEmpty())
        return;
    // A text 150 wide centred in a box from 100 to 500 starts at 100 + (400 - 150) / 2 = 225. A
    // text wider than the box sticks out equally on both sides, as nothing is clipped here.
    const double w = textWidth(text);
    const double th = textHeight();
    double x = box.left();
    if (h == HAlign::Center)
        x = box.left() + (box.width() - w) / 2.0;
    else if (h == HAlign::Right)
        x = box.right() - w;
    double y = box.top();
    if (v == VAlign::Middle)
        y = box.top() + (box.height() - th) / 2.0;
    else if (v == VAlign::Bottom)
        y = box.bottom() - th;
    d->drawTextAt(x, y, text);
}

double PdfKit::textWidth(const QString& text) const { return textWidth(text, d->font); }
double PdfKit::textHeight() const { return textHeight(d->font); }

double PdfKit::textWidth(const QString& text, const PdfFont& font)
{
    if (text.isEmpty())
        return 0.0;
    return metricsFor(font).horizontalAdvance(text) / kOversample;
}

// Height of one line from ascent to descent, without the gap a font suggests between lines.
double PdfKit::textHeight(const PdfFont& font)
{
    const QFontMetricsF fm = metricsFor(font);
    return (fm.ascent() + fm.descent()) / kOversample;
}

double PdfKit::textAscent(const PdfFont& font) { return metricsFor(font).ascent() / kOversample; }

QStringList PdfKit::wrapText(const QString& text, double width, const PdfFont& font)
{
    const QFontMetricsF fm = metricsFor(font);
    auto measure = [&](const QString& s) { return fm.horizontalAdvance(s) / kOversample; };
    // The small allowance keeps a text that is exactly as wide as the line from being refused
    // through rounding.
    auto fits = [&](const QString& s) { return measure(s) <= width + 1e-9; };
    const double space = measure(QStringLiteral(" "));
    // A line's width is nearly the sum of its words and blanks (kerning across a blank
    // is small); only sums within this margin of the width are measured as a whole.
    const double margin = 0.25 * textHeight(font);

    // Greedy fill of one paragraph. `exact` measures every candidate line as a whole.
    auto wrapParagraph = [&](const QStringList& words, bool exact, QStringList& out) {
        // Only the last, still growing line is held here; finished lines go to the output at once.
        // The width kept beside it is a sum of parts and may differ slightly from the measured
        // one.
        QString current;
        double currentWidth = 0;
        for (QString word : words) {
            const double w = measure(word);
            if (!current.isEmpty()) {
                const double sum = currentWidth + space + w;
                const QString joined = current + QLatin1Char(' ') + word;
                bool ok;
                // For a width of 500 and a text height of 40 the margin is 10: sums up to 490 are
                // accepted, sums above 510 refused, and those between are measured as a whole.
                if (!exact && sum <= width - margin)
                    ok = true;
                else if (!exact && sum > width + margin)
                    ok = false;
                else
                    ok = fits(joined);
                if (ok) {
                    current = joined;
                    currentWidth = sum;
                    continue;
                }
                // The line was built on estimates, so it is measured once before it is closed. If
                // it is too wide, the paragraph is given up and the caller repeats it with exact
                // measuring.
                if (!exact && !fits(current))
                    return false;
                out << current;
                current.clear();
            }
            // A word wider than the line: split it, at least one character per line.
            while (!word.isEmpty() && !fits(word)) {
                // Starting at one character guarantees progress even when the width holds none;
                // otherwise the outer loop would never end.
                int n = 1;
                while (n < word.size() && fits(word.left(n + 1)))
                    ++n;
                out << word.left(n);
                word = word.mid(n);
            }
            // The word, or what is left of it after splitting, opens the next line, and following
            // words may join it.
            current = word;
            currentWidth = measure(word);
        }
        if (!current.isEmpty()) {
            if (!exact && !fits(current))
                return false;
            out << current;
        }
        return true;
    };

    QStringList lines;
    QString normalized = text;
    // The pair must be replaced first, or each Windows line end would count as two breaks.
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normalized.split(QLatin1Char('\n'));
    for (const QString& para : paragraphs) {
        // Runs of blanks fall together, so indents and double blanks do not survive wrapping.
        const QStringList words = para.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // An empty paragraph keeps its place as an empty line, and an empty text gives one empty
        // line.
        if (words.isEmpty()) {
            lines << QString();
            continue;
        }
        QStringList out;
        // The quick pass may have put lines out before it failed, so the list is emptied for the
        // exact pass.
        if (!wrapParagraph(words, false, out)) {
            out.clear();
            wrapParagraph(words, true, out);
        }
        lines << out;
    }
    return lines;
}

QString PdfKit::clipText(const QString& text, double width, const PdfFont& font)
{
    QString t = text;
    // The result is a single line, so line breaks become blanks even when the text fits.
    t.replace(u'\n', u' ').replace(u'\r', u' ');
    if (textWidth(t, font) <= width + 1e-9) return t;
    const QString ellipsis(QChar(0x2026));
    // The longest start that fits with the ellipsis (widths grow with the length).
    qsizetype lo = 0, hi = t.size();
    while (lo < hi) {
        // Rounding up keeps the search moving: with lo 4 and hi 5 it tries 5, while rounding down
        // would try 4 for ever.
        const qsizetype mid = (lo + hi + 1) / 2;
        if (textWidth(t.left(mid).trimmed() + ellipsis, font) <= width + 1e-9) lo = mid;
        else hi = mid - 1;
    }
    // When not even one character fits beside the ellipsis, the result is empty, not a lone
    // ellipsis.
    return lo == 0 ? QString() : t.left(lo).trimmed() + ellipsis;
}

QStringList PdfKit::wrapText(const QString& text, double width) const
{
    return wrapText(text, width, d->font);
}

void PdfKit::rectangle(double x1, double y1, double x2, double y2)
{
    if (!d->drawing())
        return;
    d->applyPen();
    d->applyBrush();
    d->painter->drawRect(boxOf(x1, y1, x2, y2));
}

void PdfKit::frameRect(double x1, double y1, double x2, double y2)
{
    if (!d->drawing())
        return;
    d->applyPen();
    // The painter may still hold the fill of an earlier rectangle() or ellipse(), so it is
    // switched off explicitly.
    d->painter->setBrush(Qt::NoBrush);
    d->painter->drawRect(boxOf(x1, y1, x2, y2));
}

void PdfKit::fillRect(double x1, double y1, double x2, double y2)
{
    if (!d->drawing())
        return;
    // Fills exactly the box with no outline, so the pen plays no part.
    d->painter->fillRect(boxOf(x1, y1, x2, y2), d->brushColor);
}

void PdfKit::line(double x1, double y1, double x2, double y2)
{
    if (!d->drawing())
        return;
    d->applyPen();
    d->painter->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PdfKit::ellipse(double x1, double y1, double x2, double y2)
{
    if (!d->drawing())
        return;
    d->applyPen();
    d->applyBrush();
    d->painter->drawEllipse(boxOf(x1, y1, x2, y2));
}

bool PdfKit::drawPicture(const QString& file, double x1, double y1, double x2, double y2,
                         bool whiteTransparent)
{
    d->error.clear();
    if (d->mode == Mode::Count) {
        // Counting lays out only: the file must be there, it is not decoded.
        if (KvPicture::resolve(file).isEmpty())
            return d->fail(QStringLiteral("Picture file not found: %1").arg(file));
        return true;
    }
    // The file is loaded even when no document is open, so a missing or broken picture is reported
    // although nothing would be painted.
    KvPicture picture;
    QString why;
    if (!picture.load(file, &why))
        return d->fail(why);
    drawPicture(picture, x1, y1, x2, y2, whiteTransparent);
    return true;
}

void PdfKit::drawPicture(const KvPicture& picture, double x1, double y1, double x2, double y2,
                         bool whiteTransparent)
{
    if (!d->drawing())
        return;
    // The picture resolution limits the pixels of raster images to what the painted size needs,
    // and smartStretch decides whether they are smoothed when stretched.
    picture.draw(*d->painter, boxOf(x1, y1, x2, y2), whiteTransparent, d->pictureDpi,
                 kUnitsPerInch, d->smartStretch);
}

bool PdfKit::drawCode39(double x1, double y1, double x2, double y2, const QString& value)
{
    d->error.clear();
    Code39Symbol symbol;
    QString why;
    // The value is encoded in counting mode as well, so one that Code 39 cannot carry fails in the
    // count already, before anything is printed.
    if (!encodeCode39(value, symbol, &why))
        return d->fail(why);
    if (!d->drawing())
        return true;
    for (const QRectF& bar : scaleBars(symbol, boxOf(x1, y1, x2, y2)))
        d->painter->fillRect(bar, Qt::black);
    return true;
}

// Null while counting or without an open document, so callers must check it. The painter works in
// kit units, and what a caller changes on it stays in force for later calls.
QPainter* PdfKit::painter() { return d->drawing() ? d->painter.get() : nullptr; }

} // namespace kv
