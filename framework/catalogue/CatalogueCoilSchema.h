#pragma once
// The external coil section drawn on a document page as the configuration form shows it, to
// scale: the coil with the parts left and right of it, the roof when mounted outdoors, the
// weight above and the length below each part and the coil's height and width beside it.
//
//   CoilSchemaInput in;  // model, scale, choices and the pictures as shown on screen
//   PrintVTHSBASchemaPDF(ctx, in, coilSectionFigures(dm, in.model), start);  // 114 units
// A model without a scale gets the block's frame only.

#include "CatalogueProfile.h"

#include <DocSession.h>

#include <QString>
#include <QVector>
#include <functional>

namespace kv {

// Screen pixels of the coil-section pictures per page unit and the base of the model's
// coil-section drawing numbers.
struct CoilSchemaScale {
    QString model;
    double scale = 0; // 0: no scale
    int base = -1;
};
// The sizes of the VENTRA HS range.
const QVector<CoilSchemaScale>& ventraHsCoilScales();
// A model's scale: the profile's size (coilScale and coilBase) when it has one, else the
// VENTRA HS table; scale 0 and base -1 for any other model.
CoilSchemaScale coilSchemaScale(const CatalogueProfile& p, const QString& model);

// Drawing numbers: coil base + 201, 202, 203, 204, 205, 203, 204 for the applications 0 to
// 6; the left part base + 220 + item, the right part base + 230 + item. -1 outside.
int coilApplicationNumber(int base, int application);
int coilLeftNumber(int base, int item);
int coilRightNumber(int base, int item);

// A picture of the coil panel: its file and its size on screen in pixels.
struct CoilPicture {
    QString file;
    int width = 0, height = 0;
};
struct CoilSchemaInput {
    QString model;
    CoilSchemaScale scale;
    int application = 0, left = 0, right = 0; // wwRadioGroupBAC, BAL, BAR
    int mounting = 0;                          // wwRadioGroupBAVEX: 1 outdoor
    CoilPicture coil, leftPart, rightPart;
};

// The model's price-table figures of a drawing number.
struct CoilSectionFigures {
    std::function<float(int, int)> taille;     // GetTailleBA
    std::function<float(int)> poids;           // the sum of POIDS
    std::function<QStringList(int)> hautLarg;  // HAUT and LARG of the first row; empty: none
};
// Largest LONG of the model's prix rows of either drawing number (a LONG that is no number
// is skipped); 0 without rows.
float GetTailleBA(doc::DocDm& dm, const QString& model, int nodessin1, int nodessin2);
// The figures of the model's prix rows.
CoilSectionFigures coilSectionFigures(doc::DocDm& dm, const QString& model);

// The drawing: frame (30, start)-(450, start + 110), the pictures from x 150, the roof, the
// texts; PosCourante = PosBloc = start + 114.
void PrintVTHSBASchemaPDF(doc::DocContext& ctx, const CoilSchemaInput& in, const CoilSectionFigures& f, int start);
// The weights (start + 3), lengths (start + 102) and the coil's height and width (start + 44
// to + 60); positions unchanged.
void PrintVTHSBACotesPoidsPDF(doc::DocContext& ctx, const CoilSchemaInput& in, const CoilSectionFigures& f,
                              int start);

} // namespace kv
