#pragma once
// Plan viewer computations: the plan file of an article code, fitting and zoom of the picture,
// the printed page.

#include <QRect>
#include <QSize>
#include <QString>

namespace kv {

enum class PlanLookupStatus {
    Ok,
    EmptyCode,   // the first cell of the unit grid is empty: no plan can be named
    InvalidCode, // the code holds characters that cannot be part of a file name here
};
struct PlanLookup {
    PlanLookupStatus status = PlanLookupStatus::EmptyCode;
    QString fileName; // "<code>.svg" when Ok (the code's own text: "010002" stays "010002")
    bool ok() const { return status == PlanLookupStatus::Ok; }
};
// The plan file name of an article code or fan id. Blanks around the code are dropped; letters,
// digits, blanks inside, "-", "_" and "." (not first) are allowed.
PlanLookup PlanFileName(const QString& code);

// Base size of the plan at zoom 100 for a view of w × h pixels (A4 landscape proportions
// 297 × 210) and the picture size (0.98 of it, truncated).
struct PlanFit {
    float baseWidth = 0.0f, baseHeight = 0.0f;
    QSize image;
};
PlanFit FitPlan(int viewWidth, int viewHeight);
// Picture size at zoom position 100 … 500 (percent).
QSize ZoomedPlanSize(const PlanFit& fit, int position);
// Scroll bars are shown whenever the zoom text is not "100".
bool PlanScrollBarsShown(const QString& zoomText);

// The printed page (tenths of a millimetre): the drawing's rectangle 60 from each edge,
// the footer's position and texts.
QRect PlanDrawingRect(int pageWidth, int pageHeight);
QPoint PlanFooterPosition(int pageHeight);
inline constexpr double PlanFooterSize = 7; // Arial, points
// rangeName: the text of the program's range name key.
QString PlanFooter(const QString& rangeName, const QString& versionShort, const QString& shortDate);
QString PlanDocumentTitle(const QString& planPath);

} // namespace kv
