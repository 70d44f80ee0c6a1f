/*
 * Finds a picture file, loads it as a vector drawing or a raster image, and paints it. load()
 * takes the real file from resolve() and fills either m_svg or m_image, never both; draw() chooses
 * its way by whether m_svg is set. A picture that is empty or failed to load paints nothing.
 */
#include "KvPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QFile>
#include <KvPictureTexts.h>

namespace kv {

namespace {

// Finds `path` exactly or, failing that, component by component without regard to case.
QString findFile(const QString& path)
{
    if (path.isEmpty())
        return {};
    // An exact hit ends the search here; the walk below reads folders and is needed only when the
    // letter case differs.
    QFileInfo fi(path);
    if (fi.isFile())
        return fi.absoluteFilePath();
    const QString abs = QDir::cleanPath(fi.absoluteFilePath());
    const QStringList parts = abs.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = QStringLiteral("/");
    for (int i = 0; i < parts.size(); ++i) {
        const QString candidate = QDir(current).filePath(parts[i]);
        const bool last = i == parts.size() - 1;
        // Each part but the last must be a folder and the last a file, so a folder that bears the
        // file's name is no match.
        if (last ? QFileInfo(candidate).isFile() : QFileInfo(candidate).isDir()) {
            current = candidate;
            continue;
        }
        const QDir dir(current);
        // The entries are sorted, so of two names that differ only in case the same one is taken
        // each time. The first match is final: the walk does not go back to try a second folder.
        const QStringList entries = dir.entryList(
            last ? QDir::Files : (QDir::Dirs | QDir::NoDotAndDotDot), QDir::Name);
        QString match;
        for (const QString& e : entries)
            if (e.compare(parts[i], Qt::CaseInsensitive) == 0) {
                match = e;
                break;
            }
        if (match.isEmpty())
            return {};
        current = dir.filePath(match);
    }
    return QFileInfo(current).isFile() ? current : QString();
}

} // namespace

// A copy shares the SVG renderer with its source through the shared pointer, and Qt shares the
// image data until one side changes it.
KvPicture::KvPicture() = default;
KvPicture::~KvPicture() = default;
KvPicture::KvPicture(const KvPicture&) = default;
KvPicture& KvPicture::operator=(const KvPicture&) = default;

QString KvPicture::resolve(const QString& path)
{
    const QFileInfo fi(path);
    const QString suffix = fi.suffix().toLower();
    QStringList tries;
    if (suffix == QLatin1String("wmf") || suffix == QLatin1String("bmp")) {
        QString base = path;
        // Only the suffix goes and the dot stays: "IRS.wmf" becomes "IRS." and then "IRS.svg".
        base.chop(suffix.size());
        if (suffix == QLatin1String("wmf"))
            tries << base + QStringLiteral("svg") << base + QStringLiteral("png");
        else
            tries << base + QStringLiteral("png") << base + QStringLiteral("svg");
        tries << path;
    } else {
        tries << path;
    }
    // Each candidate gets the full search, letter case included, before the next one. For a .wmf
    // name, "irs.SVG" therefore wins over a "irs.png" that matches exactly.
    for (const QString& t : tries) {
        const QString found = findFile(t);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

bool KvPicture::load(const QString& path, QString* error)
{
    m_path.clear();
    m_image = QImage();
    m_svg.reset();
    const QString file = resolve(path);
    if (file.isEmpty()) {
        if (error)
            *error = QStringLiteral("Picture file not found: %1").arg(path);
        return false;
    }
    if (QFileInfo(file).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        // A picture whose words are text keys is drawn with them in the program's language.
        QFile source(file);
        const QByteArray bytes = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
        auto svg = kv::hasPictureTexts(bytes) ? std::make_shared<QSvgRenderer>(kv::withPictureTexts(bytes))
                                              : std::make_shared<QSvgRenderer>(file);
        if (!svg->isValid()) {
            if (error)
                *error = QStringLiteral("Picture file cannot be read: %1").arg(file);
            return false;
        }
        // The drawing fills the target on both axes, as a raster image does in draw().
        svg->setAspectRatioMode(Qt::IgnoreAspectRatio);
        m_svg = std::move(svg);
    } else {
        QImageReader reader(file);
        // Applies the orientation stored in the file, so a rotated photo comes out upright and
        // pixelSize() gives the turned size.
        reader.setAutoTransform(true);
        QImage img = reader.read();
        if (img.isNull()) {
            if (error)
                *error = QStringLiteral("Picture file cannot be read: %1 (%2)")
                             .arg(file, reader.errorString());
            return false;
        }
        m_image = std::move(img);
    }
    // Set last, so filePath() names a file only after a load that succeeded.
    m_path = file;
    return true;
}

bool KvPicture::isNull() const { return !m_svg && m_image.isNull(); }
bool KvPicture::isVector() const { return bool(m_svg); }
QString KvPicture::filePath() const { return m_path; }

QSize KvPicture::pixelSize() const
{
    if (m_svg)
        return m_svg->defaultSize();
    return m_image.size();
}

QImage KvPicture::whiteToTransparent(const QImage& image)
{
    // The loop below reads each line as 32-bit pixels, which only holds after this conversion. The
    // caller's image stays unchanged.
    QImage img = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        // The mask leaves out alpha, so white matches at any opacity. Only exact white goes:
        // 0xFFFFFEFF stays as it is.
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                line[x] = 0;
    }
    return img;
}

void KvPicture::draw(QPainter& painter, const QRectF& target, bool whiteTransparent, int dpi,
                     double unitsPerInch, bool smooth) const
{
    if (isNull() || target.width() <= 0 || target.height() <= 0)
        return;
    if (m_svg) {
        // A drawing's words take what the SVG leaves open (hinting, style strategy) from the
        // painter's font, by default the application's, whose hinted glyph advances come from
        // font engines shared with the screen: the same drawing would set its words a fraction
        // apart from one program to the next. Unhinted outlines set them the same every time.
        QFont words = painter.font();
        words.setHintingPreference(QFont::PreferNoHinting);
        words.setStyleStrategy(QFont::PreferOutline);
        // The caller's painter gets its own font back after the drawing.
        painter.save();
        painter.setFont(words);
        m_svg->render(&painter, target);
        painter.restore();
        return;
    }
    // White has to go before the image is scaled, because smooth scaling mixes edge pixels into
    // near-whites that the exact test would miss.
    QImage img = whiteTransparent ? whiteToTransparent(m_image) : m_image;
    // A target 508 units wide at 254 units per inch is 2 inches, which at 200 dpi needs 400
    // pixels. At least one pixel remains for tiny targets.
    if (dpi > 0 && unitsPerInch > 0) {
        // No more pixels than the resolution needs at the painted size.
        const int w = qMax(1, qRound(target.width() / unitsPerInch * dpi));
        const int h = qMax(1, qRound(target.height() / unitsPerInch * dpi));
        // Shrinks only when both sides have pixels to spare, so neither side is ever enlarged
        // here.
        if (img.width() > w && img.height() > h)
            img = img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.drawImage(target, img);
    painter.restore();
}

} // namespace kv
