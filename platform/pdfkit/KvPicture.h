#pragma once
// Pictures of the documents: drawings, zone pictures and logos, kept as SVG or PNG.
// A caller that names a Windows metafile (.wmf) or bitmap (.bmp) gets the file with the
// same base name and the extension .svg or .png. SVG stays vector when painted.

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QSvgRenderer;

namespace kv {

class KvPicture {
public:
    KvPicture();
    ~KvPicture();
    KvPicture(const KvPicture&);
    KvPicture& operator=(const KvPicture&);

    // The file a picture name stands for, or an empty text when there is none.
    // ".wmf" looks for .svg then .png, ".bmp" for .png then .svg (the named file itself
    // last); any other name is taken as it is. When the exact path does not exist, the
    // folders and file name are matched without regard to letter case
    // ("drawings/IRS.wmf" finds "Drawings/IRS.svg").
    static QString resolve(const QString& path);

    // Loads the picture; false with `error` naming the file when it is missing or
    // cannot be read. A failed load leaves the picture empty.
    bool load(const QString& path, QString* error = nullptr);

    bool isNull() const;
    bool isVector() const;
    QString filePath() const;  // the resolved file
    QSize pixelSize() const;   // raster size, or the SVG's default size

    // Paints the picture stretched into `target` (painter units). `whiteTransparent`
    // lets pure white pixels of a raster picture through. `dpi` > 0 caps the raster
    // resolution at the painted size (pixels per inch, `unitsPerInch` painter units
    // per inch); `smooth` lets the output device interpolate when stretching.
    void draw(QPainter& painter, const QRectF& target, bool whiteTransparent = false,
              int dpi = 0, double unitsPerInch = 254.0, bool smooth = true) const;

    // The raster image with white made transparent (for tests and callers that keep it).
    static QImage whiteToTransparent(const QImage& image);

private:
    QString m_path;
    QImage m_image;
    std::shared_ptr<QSvgRenderer> m_svg;
};

} // namespace kv
