/*
 * Turns a text into Code 39 bars with libzint and paints them. encodeCode39() has the library
 * build a vector drawing and copies its dark rectangles out, scaleBars() maps them into a box, and
 * drawCode39() runs both and fills the result. No state is kept between calls.
 */
#include "KvBarcode.h"

#include <QPainter>

#include <memory>
#include <zint.h>

namespace kv {

namespace {
// The symbol comes from a C library and must go back through ZBarcode_Delete, which this deleter
// does on every return path. The error text and the rectangles belong to the symbol, so they are
// copied out before it goes.
struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
} // namespace

bool encodeCode39(const QString& value, Code39Symbol& out, QString* error)
{
    // Cleared first, so that a failed call cannot leave the bars of an earlier value.
    out = Code39Symbol{};
    if (value.isEmpty()) {
        if (error)
            *error = QStringLiteral("Bar code value is empty");
        return false;
    }
    std::unique_ptr<zint_symbol, SymbolDeleter> sym(ZBarcode_Create());
    if (!sym) {
        if (error)
            *error = QStringLiteral("Bar code encoder could not start");
        return false;
    }
    sym->symbology = BARCODE_CODE39;
    sym->option_2 = 0;      // no check character
    sym->show_hrt = 0;      // bars only
    sym->input_mode = DATA_MODE;
    sym->whitespace_width = 0;
    sym->whitespace_height = 0;
    sym->border_width = 0;
    sym->height = 50.0f;    // any height: the bars are stretched into the caller's box
    sym->scale = 1.0f;

    const QByteArray data = value.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        sym.get(), reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()), 0);
    // Codes below ZINT_ERROR are warnings that still come with a usable symbol.
    if (rc >= ZINT_ERROR || !sym->vector) {
        if (error)
            *error = QStringLiteral("Bar code \"%1\" cannot be encoded as Code 39: %2")
                         .arg(value, QString::fromLatin1(sym->errtxt));
        return false;
    }
    out.size = QSizeF(sym->vector->width, sym->vector->height);
    for (const zint_vector_rect* r = sym->vector->rectangles; r; r = r->next) {
        if (r->colour != -1 && r->colour != 7) // foreground (or explicit black) only
            continue;
        out.bars.push_back(QRectF(r->x, r->y, r->width, r->height));
    }
    if (out.bars.isEmpty() || out.size.width() <= 0 || out.size.height() <= 0) {
        if (error)
            *error = QStringLiteral("Bar code \"%1\" produced no bars").arg(value);
        out = Code39Symbol{};
        return false;
    }
    return true;
}

QVector<QRectF> scaleBars(const Code39Symbol& symbol, const QRectF& target)
{
    QVector<QRectF> res;
    if (symbol.size.width() <= 0 || symbol.size.height() <= 0)
        return res;
    // A symbol 200 units wide in a box 400 wide gives sx = 2, so a bar at x 10 with width 3 starts
    // 20 right of the box's left edge and is 6 wide.
    const double sx = target.width() / symbol.size.width();
    const double sy = target.height() / symbol.size.height();
    res.reserve(symbol.bars.size());
    for (const QRectF& b : symbol.bars)
        res.push_back(QRectF(target.left() + b.x() * sx, target.top() + b.y() * sy,
                             b.width() * sx, b.height() * sy));
    return res;
}

bool drawCode39(QPainter& painter, const QRectF& target, const QString& value, QString* error)
{
    Code39Symbol sym;
    if (!encodeCode39(value, sym, error))
        return false;
    const QVector<QRectF> bars = scaleBars(sym, target);
    for (const QRectF& b : bars)
        painter.fillRect(b, Qt::black);
    return true;
}

} // namespace kv
