#pragma once
// Plain rules of the configuration form: saved choices and their restore, the valve kit that
// follows the coil application, the drawing panel's place, the outdoor-mounting outline and
// what a click on a drawing zone opens.

#include <QPoint>
#include <QVector>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>

namespace hsgt {

// Option choices kept between openings of the configuration form (one byte per control).
struct MemoChoix {
    enum Index {
        PreHeating = 0,   // pre-heating group
        ExternalCoil = 10, // external coil check box (1 = checked)
        Application = 11, // coil application group
        LeftSide = 12,
        RightSide = 13,
        ValveKit = 14,
        Mounting = 15,
        Orientation = 17, // 0 Right, 1 Left
        Pump = 22,        // condensate pump check box (1 = checked)
    };
    std::array<std::uint8_t, 23> b{};
    // All 0, orientation Left, pump 1.
    static MemoChoix Defaults();
};

// The item a radio group takes back: the saved one when it exists and is enabled, else fallback
// (1 for the orientation, 0 for the others).
int RestoredItem(int saved, int itemCount, const std::function<bool(int)>& enabled, int fallback);
// A check box is checked back when it is enabled and the saved byte is 1.
bool RestoredCheck(std::uint8_t saved, bool enabled);

// Valve kit after an application choice: direct expansion (items 3, 4) selects
// "Kit SAT ZEK5 BA/KW" (item 2) and disables item 1; the water coils select item 1 and enable it.
struct ValveKitState {
    int selected = 1;
    bool item1Enabled = true;
};
ValveKitState ValveKitForApplication(int applicationItem);

// Place of the drawing panel in the upper panel: 720 wide, 465 × scale high (rounded),
// 90 from the top, centred (integer division).
QRect DrawingPanelGeometry(int upperPanelWidth, float echelle);

// The outdoor-mounting outline over the coil panel's picture strip of height stripHeight:
// from 10 left of the left side picture to 10 right of the right one, 10 pixels high.
QVector<QPoint> MountingOutline(int panelLeftWidth, int optionLeftWidth, int leftPictureWidth, int coilPictureWidth,
                         int rightPictureWidth, int stripHeight);

// What a click on a zone of the unit drawing opens.
enum class ZoneAction { None, ExtractFanForm, SupplyFilterForm, ExchangerForm, SupplyFanForm, ExtractFilterForm };
ZoneAction ZoneClickAction(int zone);
// Tag of the detail form of a zone click (3, 4, 5, 6, 7), 0 for no form.
int ZoneFormTag(int zone);

} // namespace hsgt
