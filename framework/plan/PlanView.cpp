/*
 * Turns an article code into a drawing file name and works out the sizes and positions for showing
 * and printing that drawing. The functions keep no state and touch neither files nor widgets; the
 * viewer passes in a code or sizes and applies the result. Zoomed sizes start from the base size
 * of FitPlan, not from its truncated picture size, so rounding does not add up.
 */
#include "PlanView.h"

#include <cmath>

namespace kv {

PlanLookup PlanFileName(const QString& code)
{
    PlanLookup r;
    const QString c = code.trimmed();
    if (c.isEmpty()) {
        r.status = PlanLookupStatus::EmptyCode;
        return r;
    }
    for (int i = 0; i < c.size(); ++i) {
        const QChar ch = c.at(i);
        // Slashes, backslashes and colons are not in the list, so an accepted code is a bare file
        // name without a folder part.
        const bool ok = (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))
            || (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) || ch == QLatin1Char('-') || ch == QLatin1Char('_')
            || ch == QLatin1Char(' ') || (ch == QLatin1Char('.') && i > 0);
        if (!ok) {
            r.status = PlanLookupStatus::InvalidCode;
            return r;
        }
    }
    if (c.contains(QStringLiteral(".."))) {
        r.status = PlanLookupStatus::InvalidCode;
        return r;
    }
    r.status = PlanLookupStatus::Ok;
    r.fileName = c + QStringLiteral(".svg");
    return r;
}

PlanFit FitPlan(int viewWidth, int viewHeight)
{
    PlanFit f;
    if (viewWidth <= 0 || viewHeight <= 0)
        return f;
    // A view of 980 × 704 is wider than high, so the height leads: 704 / 210 × 297 gives a base
    // width of about 995.7 and a picture of 975 × 689.
    const float ratio = float(viewWidth) / float(viewHeight);
    if (ratio >= 1.0f) {
        f.baseHeight = float(viewHeight);
        f.baseWidth = float(double(viewHeight) / 210.0 * 297.0);
    }
    if (ratio <= 1.0f) {
        f.baseWidth = float(viewWidth);
        f.baseHeight = float(double(viewWidth) / 297.0 * 210.0);
    }
    f.image = QSize(int(std::trunc(0.98 * f.baseWidth)), int(std::trunc(0.98 * f.baseHeight)));
    return f;
}

QSize ZoomedPlanSize(const PlanFit& fit, int position)
{
    const float z = float(position) / 100.0f;
    const float w = fit.baseWidth * z, h = fit.baseHeight * z;
    // Truncated only after zooming: a base width of 995.66 at 200 gives 1951, not twice 975.
    return QSize(int(std::trunc(0.98 * w)), int(std::trunc(0.98 * h)));
}

bool PlanScrollBarsShown(const QString& zoomText) { return zoomText != QLatin1String("100"); }

QRect PlanDrawingRect(int pageWidth, int pageHeight)
{
    // Made from two corner points, so right() and bottom() return exactly the page size less 60.
    return QRect(QPoint(60, 60), QPoint(pageWidth - 60, pageHeight - 60));
}

// On the drawing's bottom edge: at page height - 55 the footer ended 2.4 mm above the paper's
// edge, outside what a printer prints; in Arial 7 (PlanFooterFont) at - 60 it ends 3.3 mm above.
QPoint PlanFooterPosition(int pageHeight) { return QPoint(110, pageHeight - 60); }

QString PlanFooter(const QString& rangeName, const QString& versionShort, const QString& shortDate)
{
    return QStringLiteral("Printed by ") + rangeName + QStringLiteral(" selection program (") + QStringLiteral("Version ")
        + versionShort + QStringLiteral(") - ") + shortDate;
}

QString PlanDocumentTitle(const QString& planPath) { return QStringLiteral("Drawing : ") + planPath; }

} // namespace kv
