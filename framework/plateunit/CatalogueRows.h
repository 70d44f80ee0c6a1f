#pragma once
// The catalogue rows the configurations compute with: one singularites row of a model and a
// component (through the data module's QuerySing1), and the rows of table prix in index order.

#include "AirPaths.h"
#include "PriceLines.h"

#include <KvDb.h>

namespace kv {

// The row of `sing` for `modele` (an empty column stays empty; no row: found false).
SingRow ReadSingRow(db::Query& querySing, const QString& modele, const QString& sing);
// Every row of the price table in its NODESSIN order (the table is left as it was found).
QVector<PrixRow> ReadPrixRows(db::Table& prix);
// DESSIN of the drawings table's row of a model, drawing number and zone; empty when there is
// none. The filter is set, the table opened and read, then unfiltered and closed again.
QString ReadDessin(db::Table& dessins, const QString& modele, int nodessin, int zone);

} // namespace kv
