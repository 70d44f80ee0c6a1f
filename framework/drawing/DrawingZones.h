#pragma once
// Zones of a unit drawing: each program gives, per model code, an ordered table of rectangles
// in drawing units; the hit test scales every bound and lets the last containing row win.

#include <QString>
#include <QVector>

#include <initializer_list>
#include <utility>

namespace kv::zones {

// One rectangle of a zone; both ends of each range belong to it. A row of zone 0 clears what
// the rows before it gave at the points it covers.
struct ZoneRow {
    int zone = 0;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    friend bool operator==(const ZoneRow&, const ZoneRow&) = default;
};
using ZoneTable = QVector<ZoneRow>;

// A bound in pixels: the nearest integer to v × echelle (halves to even).
int ScaledBound(int v, float echelle);
// Whether (x, y) in pixels lies in the row at the drawing scale `echelle`.
bool Contains(const ZoneRow& r, int x, int y, float echelle);
// The zone under (x, y): every containing row, in table order, sets the zone (0 included).
int ZoneAt(const ZoneTable& rows, int x, int y, float echelle = 1.0f);
// The table with the zone numbers of each pair exchanged (the mirrored hand of a drawing);
// other zones and the order of the rows stay.
ZoneTable ExchangeZones(const ZoneTable& rows, std::initializer_list<std::pair<int, int>> pairs);

} // namespace kv::zones
