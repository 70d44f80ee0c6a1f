/*
 * FanSelection: sound of a fan at a duty point, from the fan's full-speed curve and its
 * octave-band spectra at a reference speed and air density, by the fan laws.
 *
 * Both entry points use the platform's C calling convention, are exported by name and
 * return a 32-bit integer: 0 is success, any other value a failure (codes below). Nothing
 * is ever raised to the caller. Texts are zero-terminated, 8-bit, in the system's narrow
 * encoding (UTF-8 here); the library writes "." as decimal separator whatever the process
 * locale and reads "," or "." in its input.
 *
 * Data: one XML file, FANSEL_DATA_FILE, in the folder given to SET_XML_PATH. Per MOTOR
 * designation it holds the full-speed curve (airflow m³/s ascending, static pressure Pa not
 * rising) at a reference speed (rpm) and a reference density (kg/m³), and two octave-band
 * sound power spectra (dB, 63 to 8000 Hz) at that speed and density.
 *
 * The folder is process-wide state; calls are meant to come from one thread at a time
 * (the library serialises them itself).
 */
#ifndef FAN_SELECTION_H
#define FAN_SELECTION_H

#include <stdint.h>

#if defined(__GNUC__)
#define FANSEL_API __attribute__((visibility("default")))
#else
#define FANSEL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Size of the caller's answer buffer in bytes, terminator included. */
#define FANSEL_OUTPUT_SIZE 40000
/* Name of the data file in the folder. */
#define FANSEL_DATA_FILE "FanSelectionData.xml"

/* ---- Result codes --------------------------------------------------------------------- */
enum FANSEL_RESULT {
    FANSEL_OK = 0,
    FANSEL_NO_DATA = 1,          /* no folder set, or its data file is missing or unreadable */
    FANSEL_BAD_DATA = 2,         /* the data file is not well formed (a motor without
                                    designation, a number that is not one, a curve not
                                    ascending in airflow or rising in pressure) */
    FANSEL_BAD_ARGUMENT = 3,     /* a null address */
    FANSEL_BAD_INPUT = 4,        /* the input text has not 11 items, or item 4, 7 or 8 is not a
                                    number, or the density is not above 0, or the pressure or
                                    the airflow is negative */
    FANSEL_UNKNOWN_MOTOR = 5,    /* no motor of that designation in the data */
    FANSEL_MISSING_DATA = 6,     /* the motor has fewer than two curve points, a reference speed
                                    or density that is not above 0, or not two full spectra */
    FANSEL_BEYOND_CURVE = 7,     /* the duty point lies beyond the full-speed curve (or is the
                                    still point: no pressure and no airflow) */
    FANSEL_INTERNAL = 100        /* an unexpected fault; the answer buffer holds "" */
};

/*
 * SET_XML_PATH: sets the data folder and reads its data file.
 *   folder: address of a variable holding the address of the folder's zero-terminated text;
 *           a trailing "/" or "\" is optional.
 * Returns FANSEL_OK, FANSEL_BAD_ARGUMENT, FANSEL_NO_DATA or FANSEL_BAD_DATA. On failure no
 * data is kept, so a following calculation returns FANSEL_NO_DATA.
 */
FANSEL_API int32_t SET_XML_PATH(const char* const* folder);

/*
 * GET_CALCULATION_FAN_ALONE_PC: the fan's speed and sound at a duty point.
 *   input:  zero-terminated text of 11 items joined by ";":
 *           1 MOTOR designation; 2, 3, 5, 9, 10, 11 ignored ("0");
 *           4 air density, kg/m³; 6 air temperature, °C (echoed only);
 *           7 static pressure of the fan alone, Pa; 8 airflow, m³/s.
 *   output: address of a variable holding the address of the caller's buffer of
 *           FANSEL_OUTPUT_SIZE bytes.
 * The speed n is the one at which the full-speed curve, scaled by the fan laws (airflow
 * times n/n0, pressure times (n/n0)² and times density/reference density), passes through
 * the duty point. Each spectrum band is the reference level + 50 log10(n/n0) +
 * 20 log10(density / reference density).
 * On FANSEL_OK the buffer holds 26 fields, each followed by ";":
 *   1 designation; 2 speed, rpm; 3 airflow, m³/s; 4 static pressure, Pa; 5 density, kg/m³;
 *   6 temperature, °C; 7 speed ratio n/n0; 8 reference speed, rpm; 9 reference density,
 *   kg/m³; 10 number of bands (8); 11..18 inlet sound power, dB, 63..8000 Hz;
 *   19..26 outlet sound power, dB, 63..8000 Hz.
 * On any failure the buffer holds "" (when its address is known).
 */
FANSEL_API int32_t GET_CALCULATION_FAN_ALONE_PC(const char* input, char* const* output);

#ifdef __cplusplus
}
#endif

#endif /* FAN_SELECTION_H */
