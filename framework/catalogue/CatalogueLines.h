#pragma once
// The price-line writer and the article-code pieces that the plate-exchanger catalogues
// (VENTRA ZDV, VENTRA DV VARD) share: the lines of one drawing number with the description
// texts of the sending control and the marker rows of the unit grid, the two-character
// connection codes and the documentation-language digit.

#include <PriceLines.h>

#include <QString>
#include <array>
#include <optional>

namespace kv {

// What the marker rows of a unit grid print after their LIBELLE: an "IBA" row the
// post-heating text, a "KW_IN" row the antifreeze text, a "KW_OUT" row the post-heating text
// (each the group's caption + "(" + item + ")"), and, in a range with a silencer, a "GD " row
// the silencer box's caption.
struct LineMarkers {
    QString iba, kwIn, kwOut;
    std::optional<QString> silencer;
};

// Appends the prix rows of drawing number `nodessin` to `lines`: article code, text, price,
// currency, delivery time, mounted flag. A row without a marker reads description k + " " +
// LIBELLE for its first five rows (k = 1 .. 5) and " " + LIBELLE after; with `markers` a row that
// holds markers takes their texts, tested in the order IBA, KW_IN, KW_OUT, GD (the last match
// wins). -1 writes nothing, and so does 9999 in a grid without markers (the section grids).
// Returns the number of lines written.
int catalogueDetailLines(const QVector<PrixRow>& rows, int nodessin, const std::array<QString, 5>& descriptions,
                         const LineMarkers* markers, const PriceSettings& s, QVector<PriceLine>& lines);

// Two-character code of a connection item in the article code: "SC" 00, "MS/SC" 05, and the
// damper items by servo-motor (none, SMO1, SMO2): "CT/SC" 24 / 04 / 09, "CT/MS/SC" 27 / 07 / 17.
enum class ConnectionKind { SC, MSSC, CTSC, CTMSSC };
QString connectionPairCode(ConnectionKind kind, int smo);
// Documentation-language digit of the article code: "1" … "7" for 1 … 7, "9" for 8, "E" for
// 9, "1" for any other number.
QChar installManualDigit(int installManualId);

} // namespace kv
