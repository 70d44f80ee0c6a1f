#include "DrawingZones.h"

#include <KvNumber.h>

namespace kv::zones {

int ScaledBound(int v, float echelle)
{
    return int(kv::roundHalfEven(double(float(v) * echelle)));
}

bool Contains(const ZoneRow& r, int x, int y, float echelle)
{
    return x >= ScaledBound(r.x0, echelle) && x <= ScaledBound(r.x1, echelle) && y >= ScaledBound(r.y0, echelle)
        && y <= ScaledBound(r.y1, echelle);
}

int ZoneAt(const ZoneTable& rows, int x, int y, float echelle)
{
    int zone = 0;
    for (const ZoneRow& r : rows) {
        if (Contains(r, x, y, echelle))
            zone = r.zone;
    }
    return zone;
}

ZoneTable ExchangeZones(const ZoneTable& rows, std::initializer_list<std::pair<int, int>> pairs)
{
    ZoneTable out = rows;
    for (ZoneRow& r : out) {
        for (const auto& [a, b] : pairs) {
            if (r.zone == a) {
                r.zone = b;
                break;
            }
            if (r.zone == b) {
                r.zone = a;
                break;
            }
        }
    }
    return out;
}

} // namespace kv::zones
