#pragma once
// The catalogue rows the configurations compute with: one singularites row of a model and a
// component (through the data module's QuerySing1), and the rows of table prix in index order.

#include "AirPaths.h"
#include "PriceLines.h"

#include <KvDb.h>

#include <functional>

namespace kv {

// A catalogue text as the program shows it (TDM1::CatalogueText); none: the stored text.
using CatalogueTextOf = std::function<QString(const QString&)>;

// The row of `sing` for `modele` (an empty column stays empty; no row: found false), its texts
// (txt1 to txt3) as `text` shows them.
SingRow ReadSingRow(db::Query& querySing, const QString& modele, const QString& sing, const CatalogueTextOf& text = {});
// Every row of the price table in its NODESSIN order (the table is left as it was found), its
// labels as `text` shows them.
QVector<PrixRow> ReadPrixRows(db::Table& prix, const CatalogueTextOf& text = {});
// DESSIN of the drawings table's row of a model, drawing number and zone; empty when there is
// none. The filter is set, the table opened and read, then unfiltered and closed again.
QString ReadDessin(db::Table& dessins, const QString& modele, int nodessin, int zone);

} // namespace kv
