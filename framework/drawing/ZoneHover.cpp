#include "ZoneHover.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QLineEdit>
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

const ZonePicture& ZonePictureCache::picture(const QString& modele, int drawing, int zone,
                                             const std::function<QString()>& fileOf)
{
    const QString key = modele + QChar(0x1f) + QString::number(drawing) + QChar(0x1f) + QString::number(zone);
    auto it = m_pictures.constFind(key);
    if (it == m_pictures.constEnd()) {
        ++m_loads;
        ZonePicture z;
        const QString file = fileOf ? fileOf() : QString();
        if (!file.isEmpty() && QFileInfo::exists(file) && z.pixmap.load(file))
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
