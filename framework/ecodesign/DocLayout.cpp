/*
 * Draws the parts of a document page on a PDF kit from positions given in layout units. X and Y
 * turn each position into device units, and the drawing calls pass through them before reaching
 * the kit. The pen holds a reference to its context, so the context must outlive it and its kit
 * must be set before anything is drawn. Font, pen and brush live in the kit, so a change made by
 * one call stays in force for the next unless the method puts it back.
 */
#include "DocLayout.h"

#include <cmath>

namespace kv::eco {

// With a scale of 4.5, x = 33 gives 148.5, which becomes 148 when truncated and 149 when rounded.
int DocPen::X(double x) const {
    const double v = x * m_c.echelleX;
    return int(m_c.nearestUnits ? std::round(v) : std::trunc(v));
}
int DocPen::Y(double y) const {
    const double v = y * m_c.echelleY;
    return int(m_c.nearestUnits ? std::round(v) : std::trunc(v));
}

QString DocPen::T(const QString& key) const { return m_c.text ? m_c.text(key) : QString(); }

QStringList DocPen::description(const QString& key) const
{
    return m_c.descriptionLines ? m_c.descriptionLines(key) : QStringList();
}

void DocPen::font(double size, bool isBold, bool underline)
{
    PdfFont f;
    f.name = QStringLiteral("Arial");
    f.size = size;
    f.bold = isBold;
    f.underline = underline;
    m_c.kit->setFont(f);
}

void DocPen::bold(bool on) { m_c.kit->setFontBold(on); }

void DocPen::text(double x, double y, const QString& s) { m_c.kit->textOut(X(x), Y(y), s); }

// The room is the difference of the two converted positions, not a converted width, so it matches
// the device units in which the text is drawn.
void DocPen::textClipped(double x, double y, double right, const QString& s)
{
    m_c.kit->textOut(X(x), Y(y), PdfKit::clipText(s, X(right) - X(x), m_c.kit->font()));
}

void DocPen::textShrunk(double x, double y, double right, const QString& s, double minSize)
{
    const PdfFont before = m_c.kit->font();
    PdfFont f = before;
    // The test looks one step ahead, so the size never drops below minSize: from 8 with a minimum
    // of 4.5 it can stop at 4.5, and a font already smaller than that is left as it is.
    const double width = X(right) - X(x);
    while (f.size - 0.5 >= minSize && PdfKit::textWidth(s, f) > width) f.size -= 0.5;
    // textClipped measures with the kit's current font, so the reduced font must be set first. It
    // cuts whatever still does not fit, and then the caller's font comes back.
    m_c.kit->setFont(f);
    textClipped(x, y, right, s);
    m_c.kit->setFont(before);
}

void DocPen::textRight(double x1, double x2, double y, const QString& s)
{
    m_c.kit->textRect(X(x1), Y(y), X(x2), Y(y + 1), s, HAlign::Right, VAlign::Top);
}

void DocPen::textRightClipped(double x1, double x2, double y, const QString& s)
{
    textRight(x1, x2, y, PdfKit::clipText(s, X(x2) - X(x1), m_c.kit->font()));
}

void DocPen::textBox(double x1, double y1, double x2, double y2, const QString& s, HAlign h, VAlign v)
{
    m_c.kit->textRect(X(x1), Y(y1), X(x2), Y(y2), s, h, v);
}

void DocPen::frame(double x1, double y1, double x2, double y2) { m_c.kit->frameRect(X(x1), Y(y1), X(x2), Y(y2)); }

void DocPen::cell(double x1, double y1, double x2, double y2, const QColor& fill)
{
    m_c.kit->setPen(kitcolor::black, 1, Qt::SolidLine);
    m_c.kit->setBrush(fill, true);
    // The inset leaves 6 device units between two cells that share an edge, so the box must be
    // wider and higher than that.
    m_c.kit->rectangle(X(x1) + 3, Y(y1) + 3, X(x2) - 3, Y(y2) - 3);
    m_c.kit->setBrush(kitcolor::white, false);
}

void DocPen::picture(const QString& file, double x1, double y1, double x2, double y2, bool whiteTransparent)
{
    // The form's callback takes the layout units unconverted; only the kit's own drawing needs
    // device positions.
    if (m_c.picture) {
        m_c.picture(file, x1, y1, x2, y2, whiteTransparent);
        return;
    }
    m_c.kit->drawPicture(file, X(x1), Y(y1), X(x2), Y(y2), whiteTransparent);
}

void DocPen::pictureDevice(const QString& file, double x1, double y1, double x2, double y2, bool whiteTransparent)
{
    if (m_c.pictureDevice) {
        m_c.pictureDevice(file, x1, y1, x2, y2, whiteTransparent);
        return;
    }
    m_c.kit->drawPicture(file, x1, y1, x2, y2, whiteTransparent);
}

void DocPen::textCenter(double x1, double x2, double y, const QString& s)
{
    m_c.kit->textRect(X(x1), Y(y), X(x2), Y(y + 1), s, HAlign::Center, VAlign::Top);
}

void DocPen::dottedRows(double y0, int from, int to)
{
    m_c.kit->setPen(kitcolor::black, 1, Qt::DotLine);
    // Both ends are included: y0 = 100 with k from 1 to 3 draws at 108, 116 and 124, and nothing
    // is drawn when to is less than from. Each row is converted from its own layout position, so
    // rounding does not add up down the page.
    for (int k = from; k <= to; ++k) m_c.kit->line(X(33), Y(y0 + 8 * k), X(447), Y(y0 + 8 * k));
    m_c.kit->setPen(kitcolor::black, 1, Qt::SolidLine);
}

} // namespace kv::eco
