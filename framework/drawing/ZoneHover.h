#pragma once
// Pointer hover over a unit drawing: the hidden edit box whose text is the current zone number
// (only a changed text runs the zone-drawing loader), the 100 ms hint timer restarted by every
// move, and the zone pictures loaded once per model, drawing number and zone.

#include "DrawingZones.h"

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>

class QLineEdit;
class QTimer;
class QWidget;

namespace kv::zones {

class ZoneHover : public QObject {
public:
    // `editParent` holds the hidden edit box; `image` is the drawing that carries the hint.
    ZoneHover(QWidget* editParent, QWidget* image, QObject* parent = nullptr);

    QLineEdit* edit() const { return m_edit; }  // EditZoneImage0
    QTimer* timer() const { return m_timer; }   // TimerHint

    // Disables the hint timer (first step of every move).
    void stopHint();
    // Writes the zone number into the edit box. The text is replaced only when it differs, and
    // only a replaced text runs OnZoneChanged. Returns whether it ran.
    bool setZone(int zone);
    // Assigns the hint to the drawing (also an empty one) and starts the timer; when it fires,
    // 100 ms after the last move, the hint is shown at the pointer and the timer stops.
    void setHint(const QString& hint);
    // One whole move: the timer stops, the zone is found in `rows`, written, the hint built
    // by `hintOf` for that zone only, assigned, and the timer started. Returns the zone.
    int move(const ZoneTable& rows, int x, int y, float echelle, const std::function<QString(int zone)>& hintOf);

    QString hint() const { return m_hint; }
    // The zone-drawing loader, run by a changed zone text.
    std::function<void()> OnZoneChanged;

private:
    void timerFired();
    QWidget* m_image;
    QLineEdit* m_edit;
    QTimer* m_timer;
    QString m_hint;
};

// One loaded zone picture; an empty pixmap when the row or the file is missing.
struct ZonePicture {
    QPixmap pixmap;
    QString file;
};

// Zone pictures by model code, drawing number and zone, each looked up and read once.
class ZonePictureCache {
public:
    // `fileOf` names the picture file (empty: none); it runs only on the first request of a key.
    // A picture with words is drawn in the program's language of the moment, `language`, and
    // kept per language.
    const ZonePicture& picture(const QString& modele, int drawing, int zone, const std::function<QString()>& fileOf,
                               int language = 0);
    // How many keys were looked up and read.
    int loads() const { return m_loads; }
    void clear();

private:
    QHash<QString, ZonePicture> m_pictures;
    int m_loads = 0;
};

} // namespace kv::zones
