#pragma once
// What a document page block needs of the printing form that calls it: the kit, the scale of
// the layout units, the form's running positions and the form's own helpers (texts,
// descriptions, pictures, page break, header), passed as values and callbacks so that the
// block works for every program's printing form and on a counting kit alike.
//
// Layout units: 467.6 across and 674.4 down a portrait A4 page; a layout position (x, y)
// becomes the device position (trunc(x * echelleX), trunc(y * echelleY)) in tenths of a
// millimetre, or the nearest one when the context says so.

#include <PdfKit.h>

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

namespace kv::eco {

struct DocContext {
    PdfKit* kit = nullptr;
    double echelleX = PdfKit::kA4Width / 467.6;
    double echelleY = PdfKit::kA4Height / 674.4;
    // The form's running positions and page number (PosCourante, PosBloc, NoPage).
    int* posCourante = nullptr;
    int* posBloc = nullptr;
    int* noPage = nullptr;
    // Layout positions convert to the nearest device unit (else toward zero).
    bool nearestUnits = false;

    // The text of a translation key in the user's language; empty when the key is missing.
    std::function<QString(const QString& key)> text;
    // Draws a picture file into the layout box (x1, y1)-(x2, y2). Unset: the kit draws it
    // (a missing file draws nothing).
    std::function<void(const QString& file, double x1, double y1, double x2, double y2, bool whiteTransparent)> picture;
    // The same in device units (the blocks that place a picture to the nearest device unit).
    // Unset: the kit draws it.
    std::function<void(const QString& file, double x1, double y1, double x2, double y2, bool whiteTransparent)>
        pictureDevice;
    // The non-empty lines among the first 30 wrapped lines of a description key (none when
    // the key is missing).
    std::function<QStringList(const QString& key)> descriptionLines;
    // The unit pages' page break (company line, new page, page number + 1, PosCourante = 10,
    // unit header, Arial 8).
    std::function<void()> newPage;
    // The company line (Arial 6) at layout y.
    std::function<void(int y)> companyLine;
    // The unit page header from layout y `start` (90 units high) whose unit line prints
    // `unitText` in bold at x 100 with no weight after it.
    std::function<void(int start, const QString& unitText)> header;
};

// Drawing helpers in layout units over a DocContext.
class DocPen {
public:
    explicit DocPen(DocContext& c) : m_c(c) {}
    DocContext& context() { return m_c; }
    PdfKit& kit() { return *m_c.kit; }

    int X(double x) const;
    int Y(double y) const;
    int& PosCourante() { return *m_c.posCourante; }
    int& PosBloc() { return *m_c.posBloc; }

    QString T(const QString& key) const;
    QStringList description(const QString& key) const;

    // Arial, regular unless told, black, angle 0.
    void font(double size, bool bold = false, bool underline = false);
    void bold(bool on);
    void text(double x, double y, const QString& s);
    // A text the user typed or stored, at (x, y) and cut where it would pass `right` (layout
    // units): never over the next field or off the page.
    void textClipped(double x, double y, double right, const QString& s);
    // The same, in a smaller font first (down to `minSize` points) where the text would pass
    // `right`, so that a long line (the company data) stays whole as long as it can.
    void textShrunk(double x, double y, double right, const QString& s, double minSize = 4.5);
    // Text in a box one unit high from y, right-aligned to x2 (top-aligned).
    void textRight(double x1, double x2, double y, const QString& s);
    // The same for a typed or stored text: cut where it would pass x1.
    void textRightClipped(double x1, double x2, double y, const QString& s);
    // Text in the box, with the alignments given.
    void textBox(double x1, double y1, double x2, double y2, const QString& s, HAlign h, VAlign v);
    void frame(double x1, double y1, double x2, double y2);
    // A cell: rectangle outlined with the pen and filled with `fill`, inset by 3 device units.
    void cell(double x1, double y1, double x2, double y2, const QColor& fill);
    void picture(const QString& file, double x1, double y1, double x2, double y2, bool whiteTransparent);
    // A picture in device units.
    void pictureDevice(const QString& file, double x1, double y1, double x2, double y2, bool whiteTransparent);
    // Text in a box one unit high from y, centred between x1 and x2 (top-aligned).
    void textCenter(double x1, double x2, double y, const QString& s);
    // Dotted separators below item rows: from (33, y0 + 8k) to (447, same y), k = from .. to.
    void dottedRows(double y0, int from, int to);

private:
    DocContext& m_c;
};

} // namespace kv::eco
