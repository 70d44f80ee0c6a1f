#include "ZoneHover.h"

#include <KvPictureTexts.h>

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace kv::zones {

ZoneHover::ZoneHover(QWidget* editParent, QWidget* image, QObject* parent)
    : QObject(parent), m_image(image)
{
    m_edit = new QLineEdit(editParent);
    m_edit->setObjectName(QStringLiteral("EditZoneImage0"));
    m_edit->setGeometry(-200, -200, 40, 20); // outside the client area, and hidden
    m_edit->hide();
    connect(m_edit, &QLineEdit::textChanged, this, [this] {
        if (OnZoneChanged)
            OnZoneChanged();
    });
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("TimerHint"));
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, [this] { timerFired(); });
}

void ZoneHover::stopHint() { m_timer->stop(); }

bool ZoneHover::setZone(int zone)
{
    const QString text = QString::number(zone);
    if (m_edit->text() == text)
        return false;
    m_edit->setText(text);
    return true;
}

void ZoneHover::setHint(const QString& hint)
{
    m_hint = hint;
    if (m_image)
        m_image->setToolTip(hint);
    m_timer->start();
}

int ZoneHover::move(const ZoneTable& rows, int x, int y, float echelle,
                    const std::function<QString(int zone)>& hintOf)
{
    stopHint();
    const int zone = ZoneAt(rows, x, y, echelle);
    setZone(zone);
    setHint(hintOf ? hintOf(zone) : QString());
    return zone;
}

void ZoneHover::timerFired()
{
    m_timer->stop();
    if (m_hint.isEmpty() || !m_image)
        return;
    // A click on the zone opened a form over the drawing meanwhile: the drawing's hint would
    // stand over that form.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != m_image->window())
        return;
    if (!m_image->isVisible())
        return;
    QToolTip::showText(QCursor::pos(), m_hint, m_image);
}

namespace {
// An SVG's bytes when it holds words to draw in the program's language, else empty.
QByteArray keyedSvg(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    return hasPictureTexts(bytes) ? bytes : QByteArray();
}

// A zone picture as the user reads it. A PNG drawn from an SVG of the same name holds that
// drawing's words in English; where the SVG beside it has words (legends, captions), it is
// drawn instead, at the PNG's size, with its words in the language of the moment.
bool loadZonePicture(QPixmap& pixmap, const QString& file)
{
    const QFileInfo fi(file);
    const bool svg = fi.suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
    const QString svgFile = svg ? file : fi.path() + u'/' + fi.completeBaseName() + QStringLiteral(".svg");
    if (svg || QFileInfo::exists(svgFile)) {
        if (const QByteArray bytes = keyedSvg(svgFile); !bytes.isEmpty()) {
            QSvgRenderer r(withPictureTexts(bytes));
            if (r.isValid()) {
                QSize size = svg ? QSize() : QImageReader(file).size();
                if (!size.isValid())
                    size = r.defaultSize();
                QPixmap pm(size);
                pm.fill(Qt::transparent);
                QPainter p(&pm);
                r.render(&p);
                p.end();
                pixmap = pm;
                return true;
            }
        }
    }
    return pixmap.load(file);
}
} // namespace

const ZonePicture& ZonePictureCache::picture(const QString& modele, int drawing, int zone,
                                             const std::function<QString()>& fileOf, int language)
{
    const QString key = modele + QChar(0x1f) + QString::number(drawing) + QChar(0x1f) + QString::number(zone) +
                        QChar(0x1f) + QString::number(language);
    auto it = m_pictures.constFind(key);
    if (it == m_pictures.constEnd()) {
        ++m_loads;
        ZonePicture z;
        const QString file = fileOf ? fileOf() : QString();
        if (!file.isEmpty() && QFileInfo::exists(file) && loadZonePicture(z.pixmap, file))
            z.file = file;
        it = m_pictures.insert(key, z);
    }
    return *it;
}

void ZonePictureCache::clear()
{
    m_pictures.clear();
    m_loads = 0;
}

} // namespace kv::zones
