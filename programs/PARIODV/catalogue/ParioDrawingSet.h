#pragma once
// PARIO DV's configuration drawings, made from the zone tables: for every model code and unit
// drawing number the drawing of zone 0 and one picture per zone with that zone highlighted
// (the panel's size, so that the zone bounds fall on the component), the side views of the
// connection zones, and the dessins rows that name them.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace pario {

struct DrawingSource {
    QString name;   // file name without extension (dessins.DESSIN, or the side view's name)
    QByteArray svg; // the drawing
    bool transparent = false; // rendered on nothing (the unit drawings) or on white (the side views)
};

struct DessinRow {
    QString typeHR;
    int nodessin = 0;
    int zone = 0;
    QString dessin;
    int larg = 0; // the picture's width, pixels
};

// The unit drawing numbers of a model: 10, and 12, 14, 16 for the 300T and 400T.
QList<int> UnitDrawingNumbers(const QString& modele);
// The name of the picture of a zone (0: the plain drawing) of a model's drawing number.
QString ZonePictureName(const QString& modele, int nodessin, int zone);

// The plain drawing (zone 0) or the picture of one zone highlighted.
QByteArray ZoneDrawingSvg(const QString& modele, int nodessin, int zone);
// A side view: suffix "_d" (first end), "_g" (second end) or "_t" (top).
QByteArray SideViewSvg(const QString& modele, const QString& suffix);

// Every drawing of the range (of the given model codes only, when some are given), and the
// rows of table dessins for the zone pictures.
QVector<DrawingSource> ParioDrawingSources(const QStringList& models = {});
QVector<DessinRow> ParioDessinRows();
// The SQL text of those rows (the committed data/DatasPARIODV/60_zone_drawings.sql).
QByteArray ParioDessinSql();
// Renders every drawing (of those models) to PNG into `folder`; false with the reason on the
// first failure.
bool WriteParioDrawings(const QString& folder, QString* error = nullptr, const QStringList& models = {});

} // namespace pario
