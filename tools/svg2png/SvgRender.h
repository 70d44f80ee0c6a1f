#pragma once
// Renders an SVG drawing to a PNG file at the drawing's own size, antialiased, on white (the
// drawings' background) or on nothing (a transparent picture, through which its control's
// background shows).

#include <QByteArray>
#include <QString>

namespace kv {

enum class SvgBackground { White, Transparent };

// false (with the reason in `error`) when the SVG is not valid or the file cannot be written.
bool RenderSvgToPng(const QByteArray& svg, const QString& pngFile, QString* error = nullptr,
                    SvgBackground background = SvgBackground::White);
bool RenderSvgFileToPng(const QString& svgFile, const QString& pngFile, QString* error = nullptr);

} // namespace kv
