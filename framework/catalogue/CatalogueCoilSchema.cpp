/*
 * Works out the drawing numbers of the coil section's parts, reads their weights and sizes from
 * the prix table and draws the section to scale on a document page. The scale record comes first:
 * its base feeds the number functions and its scale divides the screen pixel sizes. The figures
 * travel as callbacks, so the drawing functions hold no query of their own. PrintVTHSBASchemaPDF
 * places the pictures, then calls PrintVTHSBACotesPoidsPDF, which works out the same widths again
 * to centre its texts on them.
 */
#include "CatalogueCoilSchema.h"

#include <DocBlocks.h>
#include <KvNumber.h>

#include <algorithm>
#include <cmath>

namespace kv {

// The bases are distinct multiples of 1000 and the part offsets end at 234, so the drawing numbers
// of two sizes cannot meet.
const QVector<CoilSchemaScale>& ventraHsCoilScales() {
    static const QVector<CoilSchemaScale> table{
        {QStringLiteral("VTHS02"), 2.15, 1000},  {QStringLiteral("VTHS02e"), 2.15, 21000},
        {QStringLiteral("VTHS04"), 2.15, 2000},  {QStringLiteral("VTHS06"), 2.55, 3000},
        {QStringLiteral("VTHS08"), 2.55, 4000},  {QStringLiteral("VTHS10"), 2.55, 5000},
        {QStringLiteral("VTHS11"), 2.95, 22000}, {QStringLiteral("VTHS12"), 2.55, 6000},
        {QStringLiteral("VTHS13"), 2.55, 7000},
        {QStringLiteral("VTHS14"), 2.95, 8000},  {QStringLiteral("VTHS16"), 3.25, 9000},
        {QStringLiteral("VTHS18"), 3.25, 10000},
    };
    return table;
}

// A profile entry counts only with both a positive scale and a base of 0 or more; with one of them
// unset the table decides. VTHS06 without a usable entry gives 2.55 and 3000.
CoilSchemaScale coilSchemaScale(const CatalogueProfile& p, const QString& model) {
    if (const CatalogueModel* m = p.model(model); m && m->coilScale > 0 && m->coilBase >= 0)
        return {model, m->coilScale, m->coilBase};
    for (const CoilSchemaScale& s : ventraHsCoilScales())
        if (s.model == model) return s;
    return {model, 0, -1};
}

// Applications 5 and 6 share the drawings of 2 and 3: with base 3000, application 5 gives 3203, as
// application 2 does.
int coilApplicationNumber(int base, int application) {
    static const int offsets[] = {201, 202, 203, 204, 205, 203, 204};
    return base >= 0 && application >= 0 && application < 7 ? base + offsets[application] : -1;
}

int coilLeftNumber(int base, int item) { return base >= 0 && item >= 0 && item < 5 ? base + 220 + item : -1; }

int coilRightNumber(int base, int item) { return base >= 0 && item >= 0 && item < 5 ? base + 230 + item : -1; }

namespace {
// A number of the price table as the table shows it: "800" for 800.0, "812,5" for 812.5.
QString tableNumber(const QVariant& v) {
    bool ok = false;
    // Text that is no finite number is returned as it stands, because the cast to qint64 below
    // needs a finite value.
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return v.toString();
    return d == std::trunc(d) ? QString::number(qint64(d)) : floatToStr(d);
}

// Sorting by rowid makes "the first row" the same one on each read. The column list goes into the
// statement as text, while model and number are bound.
kv::db::Rows prixRows(doc::DocDm& dm, const QString& columns, const QString& model, int nodessin) {
    return dm.select(dm.databaseName(),
                     QStringLiteral("SELECT ") + columns +
                         QStringLiteral(" FROM prix WHERE TYPEHR=:m AND NODESSIN=:n ORDER BY rowid"),
                     {{QStringLiteral("m"), model}, {QStringLiteral("n"), nodessin}});
}

// Drawn size of a picture: pixels / scale, truncated (the scale is a single).
int drawn(int pixels, double scale) { return int(std::trunc(pixels / double(float(scale)))); }
} // namespace

// The search starts from 0, so a negative LONG has no effect. Rows of 1200 and 950 under the first
// number and 1400 under the second give 1400.
float GetTailleBA(doc::DocDm& dm, const QString& model, int nodessin1, int nodessin2) {
    auto largest = [&](int nodessin) {
        double best = 0;
        const kv::db::Rows r = prixRows(dm, QStringLiteral("LONG"), model, nodessin);
        for (const auto& row : r.rows) {
            bool ok = false;
            const double v = row[0].toDouble(&ok);
            if (!row[0].isNull() && ok && std::isfinite(v)) best = std::max(best, v);
        }
        return best;
    };
    return float(std::max(largest(nodessin1), largest(nodessin2)));
}

// The callbacks hold dm by reference and the model by value, so dm must outlive the returned
// figures.
CoilSectionFigures coilSectionFigures(doc::DocDm& dm, const QString& model) {
    CoilSectionFigures f;
    f.taille = [&dm, model](int n1, int n2) { return GetTailleBA(dm, model, n1, n2); };
    f.poids = [&dm, model](int n) { return doc::GetPoids(dm, model, n, -1, -1); };
    f.hautLarg = [&dm, model](int n) -> QStringList {
        const kv::db::Rows r = prixRows(dm, QStringLiteral("HAUT, LARG"), model, n);
        if (r.rows.empty()) return {};
        return {tableNumber(r.rows[0][0]), tableNumber(r.rows[0][1])};
    };
    return f;
}

void PrintVTHSBASchemaPDF(doc::DocContext& ctx, const CoilSchemaInput& in, const CoilSectionFigures& f, int start) {
    doc::DocPen p(ctx);
    const int S = start;
    p.PosBloc() = S;
    p.frame(30, S, 450, S + 110);
    const double scale = in.scale.scale;
    if (scale > 0 && in.scale.base >= 0) {
        // Sizes are cut, not rounded: 400 pixels at scale 2.55 become 156 units. The right part
        // starts at 150 + wC, so these same cut widths make the pictures meet.
        const int wL = drawn(in.leftPart.width, scale), hL = drawn(in.leftPart.height, scale);
        const int wC = drawn(in.coil.width, scale), hC = drawn(in.coil.height, scale);
        const int wR = drawn(in.rightPart.width, scale), hR = drawn(in.rightPart.height, scale);
        if (!in.coil.file.isEmpty()) p.picture(in.coil.file, 150, S + 15, 150 + wC, S + 15 + hC, false);
        if (in.leftPart.width > 0 && !in.leftPart.file.isEmpty())
            p.picture(in.leftPart.file, 150 - wL, S + 15, 150, S + 15 + hL, false);
        if (in.rightPart.width > 0 && !in.rightPart.file.isEmpty())
            p.picture(in.rightPart.file, 150 + wC, S + 15, 150 + wC + wR, S + 15 + hR, false);
        if (in.mounting == 1) {
            // The roof over the three parts, 5 units above the pictures.
            p.kit().setPen(kitcolor::black, 2, Qt::SolidLine);
            p.frame(145 - wL, S + 10, 155 + drawn(in.coil.width + in.rightPart.width, scale), S + 15);
            p.kit().setPen(kitcolor::black, 1, Qt::SolidLine);
        }
        PrintVTHSBACotesPoidsPDF(ctx, in, f, S);
    }
    // Set without a scale too, so the next block starts 4 units below the frame in both cases.
    p.PosCourante() = p.PosBloc() = S + 114;
}

void PrintVTHSBACotesPoidsPDF(doc::DocContext& ctx, const CoilSchemaInput& in, const CoilSectionFigures& f,
                              int start) {
    doc::DocPen p(ctx);
    const int S = start;
    const double scale = in.scale.scale;
    // Tested again here because this function can also be called on its own.
    if (scale <= 0 || in.scale.base < 0) return;
    const int base = in.scale.base;
    const int nL = coilLeftNumber(base, in.left), nC = coilApplicationNumber(base, in.application),
              nR = coilRightNumber(base, in.right);
    auto length = [&](int n) { return f.taille ? double(f.taille(n, -1)) : 0.0; };
    auto weight = [&](int n) { return f.poids ? double(f.poids(n)) : 0.0; };
    const int wL = drawn(in.leftPart.width, scale), wC = drawn(in.coil.width, scale),
              wR = drawn(in.rightPart.width, scale);
    // Each text is centred on its part: a left part 40 units wide spans 110 to 150, so its centre
    // is 130.
    const int xL = 150 - wL / 2, xC = 150 + wC / 2, xR = 150 + wC + wR / 2;
    p.font(7);
    auto centred = [&](int x, int y, const QString& s) { p.textCenter(x - 20, x + 20, y, s); };
    const QString kg = QStringLiteral(" kg"), mm = QStringLiteral(" mm");
    const double pL = weight(nL), pC = weight(nC), pR = weight(nR);
    // A side part without a weight gets no text, whereas the coil's weight is printed even when it
    // is 0. The lengths below follow the same rule.
    if (pL != 0) centred(xL, S + 3, floatToStrFixed(pL, 6, 1) + kg);
    centred(xC, S + 3, floatToStrFixed(pC, 6, 1) + kg);
    if (pR != 0) centred(xR, S + 3, floatToStrFixed(pR, 6, 1) + kg);
    const double lL = length(nL), lC = length(nC), lR = length(nR);
    if (lL != 0) centred(xL, S + 102, floatToStrFixed(lL, 15, 0) + mm);
    centred(xC, S + 102, floatToStrFixed(lC, 15, 0) + mm);
    if (lR != 0) centred(xR, S + 102, floatToStrFixed(lR, 15, 0) + mm);
    // The coil's height and width from its first price row.
    const QStringList hb = f.hautLarg ? f.hautLarg(nC) : QStringList{};
    // Right of the section (at 200 + wC + wR / 2 a wide right part lay under the figures).
    const int xHB = std::max(200 + wC + wR / 2, 150 + wC + wR + 25);
    // value() gives an empty text when the coil has no price row, so the units still print. With
    // wC 156 and wR 80 the centre is the larger of 396 and 411.
    centred(xHB, S + 44, hb.value(0) + QStringLiteral(" mm (H)"));
    centred(xHB, S + 52, QStringLiteral(" x "));
    centred(xHB, S + 60, hb.value(1) + QStringLiteral(" mm (B)"));
    p.font(8);
}

} // namespace kv
