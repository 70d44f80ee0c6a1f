#include "HsgtFormRules.h"

#include <KvNumber.h>

namespace hsgt {

MemoChoix MemoChoix::Defaults()
{
    MemoChoix m;
    m.b[Orientation] = 1;
    m.b[Pump] = 1;
    return m;
}

int RestoredItem(int saved, int itemCount, const std::function<bool(int)>& enabled, int fallback)
{
    if (saved >= 0 && saved < itemCount && (!enabled || enabled(saved)))
        return saved;
    return fallback;
}

bool RestoredCheck(std::uint8_t saved, bool enabled) { return enabled && saved == 1; }

ValveKitState ValveKitForApplication(int applicationItem)
{
    if (applicationItem == 3 || applicationItem == 4)
        return {2, false};
    return {1, true};
}

QRect DrawingPanelGeometry(int upperPanelWidth, float echelle)
{
    const int h = int(kv::roundHalfEven(465.0 * double(echelle)));
    return QRect((upperPanelWidth - 720) / 2, 90, 720, h);
}

QVector<QPoint> MountingOutline(int panelLeftWidth, int optionLeftWidth, int leftPictureWidth, int coilPictureWidth,
                         int rightPictureWidth, int stripHeight)
{
    const int x0 = panelLeftWidth + optionLeftWidth - leftPictureWidth - 10;
    const int x1 = x0 + leftPictureWidth + coilPictureWidth + rightPictureWidth + 20;
    const int h = stripHeight;
    QVector<QPoint> p;
    p << QPoint(x0, h - 11) << QPoint(x1, h - 11) << QPoint(x1, h - 1) << QPoint(x0, h - 1) << QPoint(x0, h - 11);
    return p;
}

ZoneAction ZoneClickAction(int zone)
{
    switch (zone) {
    case 3: return ZoneAction::ExtractFanForm;
    case 4: return ZoneAction::SupplyFilterForm;
    case 5: return ZoneAction::ExchangerForm;
    case 6: return ZoneAction::SupplyFanForm;
    case 7: return ZoneAction::ExtractFilterForm;
    default: return ZoneAction::None;
    }
}

int ZoneFormTag(int zone) { return ZoneClickAction(zone) == ZoneAction::None ? 0 : zone; }

} // namespace hsgt
