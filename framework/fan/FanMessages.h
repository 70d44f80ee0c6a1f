#pragma once
// Text keys of the failures the fan calculations report (looked up in the
// translation tables like every other text of the programs).

namespace kv {

// The fan cannot reach the operating point (outside its curve, no crossing of the
// system curve and the fan curve, or a speed, airflow or power of zero there).
inline constexpr const char* TxtFanPointUnreachable = "txt9140";
// The fan's catalogue data are missing, incomplete or not numbers, or its motor or
// power-factor table does not cover the operating point.
inline constexpr const char* TxtFanCatalogueIncomplete = "txt9986";
// The airflow, the internal or the external pressure is not a number.
inline constexpr const char* TxtFanInputNotNumber = "txt9142";
// No usable sound data for the fan (no AD row, no reference speed, no efficiency).
inline constexpr const char* TxtFanNoSoundData = "txt9150";
// The test room gives no sound level difference (zero surface, no absorption,
// zero distance or a negative directivity).
inline constexpr const char* TxtTestRoomInvalid = "txt9151";
// A dimension or distance of the test room typed as 0: %1 its caption, %2 the value kept.
inline constexpr const char* TxtTestRoomNotPositive = "txt9220";
// The test room's distance left empty is the distance its calculation takes: %1 its caption,
// %2 that distance in m.
inline constexpr const char* TxtTestRoomEmptyDistance = "txt9545";
// A side of the test room typed above the largest room the calculation takes: %1 its caption,
// %2 that side in m, %3 the value kept.
inline constexpr const char* TxtTestRoomSideTooLarge = "txt9546";

// A negative external pressure typed on a fan form: %1 the field's caption, %2 the pressure kept.
inline constexpr const char* TxtFanPressureNegative = "txt9219";
// A typed external pressure refused by the fan form (not a number, negative or above the
// available pressure): %1 the field's caption, %2 the text typed, %3 the available pressure in
// Pa as the form shows it, %4 the pressure kept.
inline constexpr const char* TxtFanPressureOutOfRange = "txt9548";
// The same when the fan has no pressure left for the duct system (the available pressure is
// below 0): %1 the field's caption, %2 the text typed, %3 the available pressure, %4 the pressure kept.
inline constexpr const char* TxtFanPressureNoneAvailable = "txt9549";
// A pressure above the available one where the pressure before it no longer fits either (the
// unit changed since): the field is emptied. %1 the field's caption, %2 the text typed, %3 the
// text of txt0317, %4 the available pressure.
inline constexpr const char* TxtFanPressureReset = "txt9631";
// The same when the fan has no pressure left for the duct system.
inline constexpr const char* TxtFanPressureResetNoneAvailable = "txt9632";

// The fan selection library failed for the fan (no data, the point outside its curve, or
// an answer without the two spectra).
inline constexpr const char* TxtFanLibraryFailed = "txt9400";

} // namespace kv
