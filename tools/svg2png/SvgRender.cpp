#include "SvgRender.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QFile>
#include <KvPictureTexts.h>

namespace kv {

namespace {

bool render(QSvgRenderer& r, const QString& what, const QString& pngFile, QString* error, SvgBackground background)
{
    if (!r.isValid()) {
        if (error)
            *error = what + QStringLiteral(": not a valid SVG");
        return false;
    }
    const bool clear = background == SvgBackground::Transparent;
    QImage img(r.defaultSize(), clear ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    img.fill(clear ? Qt::transparent : Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p);
    p.end();
    if (!img.save(pngFile, "PNG")) {
        if (error)
            *error = pngFile + QStringLiteral(": cannot write");
        return false;
    }
    return true;
}

} // namespace

bool RenderSvgToPng(const QByteArray& svg, const QString& pngFile, QString* error, SvgBackground background)
{
    // A raster copy has no language: its text keys show their English.
    QSvgRenderer r(kv::withPictureTexts(svg));
    return render(r, pngFile, pngFile, error, background);
}

bool RenderSvgFileToPng(const QString& svgFile, const QString& pngFile, QString* error)
{
    QFile f(svgFile);
    QSvgRenderer r(f.open(QIODevice::ReadOnly) ? kv::withPictureTexts(f.readAll()) : QByteArray());
    return render(r, svgFile, pngFile, error, SvgBackground::White);
}

} // namespace kv
