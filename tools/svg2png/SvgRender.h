#pragma once
// Renders an SVG drawing to a PNG file at the drawing's own size, on white (the drawings'
// background), antialiased.

#include <QByteArray>
#include <QString>

namespace kv {

// false (with the reason in `error`) when the SVG is not valid or the file cannot be written.
bool RenderSvgToPng(const QByteArray& svg, const QString& pngFile, QString* error = nullptr);
bool RenderSvgFileToPng(const QString& svgFile, const QString& pngFile, QString* error = nullptr);

} // namespace kv
