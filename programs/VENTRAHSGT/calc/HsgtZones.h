#pragma once
// Zones of the unit drawing: eleven rectangles per model code, the hit test, the hints.

#include <DrawingZones.h>

#include <QString>
#include <QVector>
#include <functional>

namespace hsgt {

// Size of the unit drawing (and of its zone pictures) in pixels at scale 1.
constexpr int kDrawingWidth = 720;
constexpr int kDrawingHeight = 465;

enum Zone {
    ZoneNone = 0,
    ZoneExhaustOutlet = 1,  // exhaust air outlet
    ZoneOutdoorInlet = 2,   // outdoor air inlet
    ZoneExtractFan = 3,
    ZoneSupplyFilter = 4,
    ZoneExchanger = 5,
    ZoneSupplyFan = 6,
    ZoneExtractFilter = 7,
    ZoneSupplyOutlet = 8,   // supply air outlet
    ZoneExtractInlet = 9,   // extract air inlet
    ZoneTxt0625 = 10,       // component named by text key txt0625
    ZoneControlBox = 11,
};

// One zone rectangle; both ends of each range belong to it.
struct ZoneRect {
    int zone = 0;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// The rectangles of a model in test order (zones 5, 1, 2, 3, 4, 8, 9, 6, 7, 10, 11); empty for
// an unknown model code.
QVector<ZoneRect> ZoneRects(const QString& modele);
// The model's rows for the framework's hit test; empty for an unknown model code.
const kv::zones::ZoneTable& ZoneTableOf(const QString& modele);
// The zone under (x, y) in pixels of the drawing: every containing rectangle, in test order,
// sets the zone, so the last one wins. Bounds are scaled by `echelle` and rounded first.
int ZoneAt(const QString& modele, int x, int y, float echelle = 1.0f);
// The diagnostic caption "Zone=z - X=x - Y=y".
QString ZoneCaption(int zone, int x, int y);

// Hint of a zone. `text` looks up a text key ("txt0511" …); the filter classes are the txt2 of
// the supply and extract filter records.
QString ZoneHint(int zone, const std::function<QString(const QString& key)>& text,
                 const QString& supplyFilterClass, const QString& extractFilterClass);

// Drawing number of the unit drawing (dessins.NODESSIN): 10 (R), 20 (L), 0 otherwise.
int ZoneDrawingNumber(const QString& modele);

// Remembered cell of the price-grid hints: returns true when the hint on display must be
// cancelled (another row, or a column other than 1); then remembers column 1 and the row.
struct GridHintMemory {
    int col = 0, row = 0;
    bool moveTo(int col, int row);
};

} // namespace hsgt
