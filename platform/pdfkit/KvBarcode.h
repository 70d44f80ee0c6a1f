#pragma once
// Code 39 bar codes from libzint's vector output: no check character, no human-readable
// text, no quiet zone. The bars come in the symbol's own units and are scaled into
// whatever rectangle the caller gives.

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

class QPainter;

namespace kv {

struct Code39Symbol {
    QVector<QRectF> bars; // dark bars, symbol units, origin top left
    QSizeF size;          // width and height of the whole symbol, symbol units
};

// Encodes `value` (Code 39 characters: 0-9, A-Z, space and - . $ / + %; lower-case
// letters are taken as upper case; the start/stop '*' is added by the encoder).
// False with `error` set for an empty value or a character Code 39 cannot carry.
bool encodeCode39(const QString& value, Code39Symbol& symbol, QString* error = nullptr);

// The bars of `symbol` mapped into `target` (stretched on both axes).
QVector<QRectF> scaleBars(const Code39Symbol& symbol, const QRectF& target);

// Encodes and paints the bars as filled black rectangles stretched into `target`.
bool drawCode39(QPainter& painter, const QRectF& target, const QString& value,
                QString* error = nullptr);

} // namespace kv
