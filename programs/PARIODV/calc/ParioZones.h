#pragma once
// Zones of the PARIO DV configuration drawing: the zone table of every model code, the hints,
// and what a click on a zone opens.

#include <DrawingZones.h>

#include <QString>
#include <QStringList>

#include <functional>

namespace pario {

enum Zone {
    ZoneNone = 0,
    ZoneFirstEnd1 = 1,   // connections at the first end
    ZoneFirstEnd2 = 2,
    ZoneExtractFan = 3,
    ZoneSupplyFilter = 4,
    ZoneExchanger = 5,
    ZoneSupplyFan = 6,
    ZoneExtractFilter = 7,
    ZoneSecondEnd8 = 8,  // connections at the second end
    ZoneSecondEnd9 = 9,
    ZoneSecondEnd10 = 10,
    ZoneTxt0626 = 11,
    ZoneTopStrip = 12,   // outdoor units
    ZoneBottomStrip = 13,
    ZonePreheater = 14,  // electric pre-heater of the 300T and 400T
    ZonePostheater = 15, // electric post-heater of the 300T and 400T
};

// The zone numbers that a mirrored (left-hand) drawing exchanges.
inline constexpr std::pair<int, int> kHandExchange[] = {{1, 8}, {2, 9}, {3, 6}, {4, 7}};

// The zone table of a model code in drawing units; empty for a code outside the range. The
// left-hand codes take the table of their right-hand code with the hand exchange.
const kv::zones::ZoneTable& ZoneTableOf(const QString& modele);
// The model codes that carry a table of their own (right-hand codes and the four left-hand
// GT codes whose table is the mirrored right-hand one).
QStringList ZoneTableModels();

// The options that the hints read: mounting (0 indoor, 1 outdoor, -1 none), pre- and
// post-heater (1 electric).
struct HintInputs {
    int mountingItem = 0;
    int preheatItem = 0;
    int postheatItem = 0;
    QString supplyFilterClass;  // txt2 of the supply filter record
    QString extractFilterClass; // txt2 of the extract filter record
};
// The hint of a zone; `text` looks up a text key and runs only for the keys of that zone.
QString ZoneHint(int zone, const HintInputs& in, const std::function<QString(const QString& key)>& text);

// The side-view file name of a click on a connection zone (1, 2, 8, 9, 10), relative to the
// program folder: "Drawings/" + model + "_d" / "_g" / "_t" + ".wmf"; for the second end of the
// T models the bare word "Inconnu", which names no file. Empty for any other zone.
QString SideViewName(const QString& modele, int zone);
// Whether the model's fans come from the fan maker's library (300T, 400T, 450 BE and 450).
bool UsesLibraryFanForm(const QString& modele);

} // namespace pario
