/*
 * GS_KVG: rating of counterflow plate heat exchangers for air-handling units.
 *
 * Every entry point uses the platform's C calling convention and is exported by its
 * name. Records are plain arrays of 64-bit doubles, passed by address; the library
 * writes the output record in place and keeps no state between calls, so calls on
 * separate records may run in parallel. Nothing is ever raised to the caller: every
 * outcome is the state code in position 0 of the output record.
 *
 * Units: pressure hPa, airflow m³/h (at the reference state 20 °C, 50 %, 1013 hPa
 * unless said otherwise), temperature °C, relative humidity %, humidity ratio g of
 * water per kg of dry air, power kW, condensate kg/h, velocity m/s, pressure drop Pa,
 * mass kg, enthalpy kJ per kg of dry air, density kg/m³.
 *
 * No output position computed by the library is ever NaN or infinite; the positions
 * that copy the input hold the input as given.
 */
#ifndef GS_KVG_H
#define GS_KVG_H

#if defined(__GNUC__)
#define GS_KVG_API __attribute__((visibility("default")))
#else
#define GS_KVG_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- State codes (position 0 of every output record) ------------------------------ */
enum GS_STATE {
    GS_STATE_OK = 0,              /* rating done, no remark */
    GS_STATE_PRESSURE = 1,        /* Patm outside 600 to 1100 hPa */
    GS_STATE_NEGATIVE_FLOW = 2,   /* an airflow below 0 */
    GS_STATE_TEMPERATURE = 3,     /* a temperature outside its range */
    GS_STATE_HUMIDITY = 4,        /* a relative humidity (or humidity value) outside its range */
    GS_STATE_FLOW_RATIO = 5,      /* DebitExt / DebitInt outside 0.5 to 2 (DebitInt 0 included) */
    GS_STATE_SIZE = 6,            /* GS not a whole number or not a size of the plate type */
    GS_STATE_WIDTH = 7,           /* LARGEUR not a whole number, below 100 or above 2147483647 */
    GS_STATE_CAPACITY = 11,       /* an actual airflow above the face capacity (5.5 m/s) */
    GS_STATE_PRESSURE_DROP = 12,  /* larger pressure drop above the size's limit; above 1.7 x the
                                     limit positions 10 to 36 are 0 */
    GS_STATE_CONDENSATION = 14,   /* condensation on the warm side (results present) */
    GS_STATE_FREEZING = 15,       /* condensate and cold corner below 0 °C (results present) */
    GS_STATE_FAILURE = 100        /* the calculation failed: results are 0 */
};

/* ---- TGS_INPUT: 9 doubles, filled by the caller ----------------------------------- */
enum GS_INPUT_POS {
    GS_IN_PATM = 0,      /* barometric pressure, hPa (600 to 1100) */
    GS_IN_DEBITEXT = 1,  /* outdoor-air (supply-side) airflow at the reference state, m³/h */
    GS_IN_TEXT = 2,      /* outdoor-air temperature, °C (-30 to 80) */
    GS_IN_HREXT = 3,     /* outdoor-air relative humidity, % (0 to 100) */
    GS_IN_DEBITINT = 4,  /* extract airflow at the reference state, m³/h */
    GS_IN_TINT = 5,      /* extract-air temperature, °C (-30 to 80) */
    GS_IN_HRINT = 6,     /* extract-air relative humidity, % (0 to 100) */
    GS_IN_GS = 7,        /* size key, a whole number of the plate type's list */
    GS_IN_LARGEUR = 8,   /* exchanger width, a whole number of mm, at least 100 */
    GS_INPUT_SIZE = 9
};

/* ---- TGS_OUTPUT: 37 doubles, written by the library -------------------------------
 * Side 1 is the supply side (outdoor air in, supply air out), side 2 the extract side
 * (extract air in, exhaust air out). Powers are positive when the stream gains heat,
 * condensate flows positive when water leaves the air. Positions 1 to 9 always copy
 * the input; positions 10 to 36 are 0 for every state but 0, 12 (up to 1.7 x the
 * limit), 14 and 15. */
enum GS_OUTPUT_POS {
    GS_OUT_STATE = 0,                     /* state code (GS_STATE) */
    GS_OUT_PATM = 1,                      /* 1 to 9: copy of input positions 0 to 8 */
    GS_OUT_LARGEUR = 9,
    GS_OUT_DEBITREELPULSIONIN = 10,       /* actual volume flow of the outdoor air entering, m³/h */
    GS_OUT_XPULSIONIN = 11,               /* its humidity ratio, g/kg (0.01 below 0.0001) */
    GS_OUT_DEBITREELPULSIONOUT = 12,      /* actual volume flow of the supply air leaving, m³/h */
    GS_OUT_TPULSIONOUT = 13,              /* supply-air temperature leaving, °C */
    GS_OUT_HRPULSIONOUT = 14,             /* its relative humidity, % */
    GS_OUT_XPULSIONOUT = 15,              /* its humidity ratio, g/kg */
    GS_OUT_RENDTHSECPULSION = 16,         /* dry temperature efficiency, supply side, % */
    GS_OUT_RENDTHHUMPULSION = 17,         /* efficiency with condensation, supply side, % */
    GS_OUT_PUISSANCEAPULSION = 18,        /* heat power gained by the supply air, dry rating, kW */
    GS_OUT_PUISSANCEPULSION = 19,         /* heat power gained by the supply air, kW */
    GS_OUT_CONDENSATPULSION = 20,         /* water condensed out of the supply-side air, kg/h */
    GS_OUT_VITESSEPULSION = 21,           /* face velocity, supply side, m/s */
    GS_OUT_DPAPULSION = 22,               /* pressure drop, supply side, Pa */
    GS_OUT_DEBITREELEXTRACTIONIN = 23,    /* actual volume flow of the extract air entering, m³/h */
    GS_OUT_XEXTRACTIONIN = 24,            /* its humidity ratio, g/kg (0.01 below 0.0001) */
    GS_OUT_DEBITREELEXTRACTIONOUT = 25,   /* actual volume flow of the exhaust air leaving, m³/h */
    GS_OUT_TEXTRACTIONOUT = 26,           /* exhaust-air temperature leaving, °C */
    GS_OUT_HREXTRACTIONOUT = 27,          /* its relative humidity, % */
    GS_OUT_XEXTRACTIONOUT = 28,           /* its humidity ratio, g/kg */
    GS_OUT_RENDTHSECEXTRACTION = 29,      /* dry temperature efficiency, extract side, % */
    GS_OUT_RENDTHHUMEXTRACTION = 30,      /* efficiency with condensation, extract side, % */
    GS_OUT_PUISSANCEAEXTRACTION = 31,     /* heat power gained by the extract air, dry (= -pos. 18), kW */
    GS_OUT_PUISSANCEEXTRACTION = 32,      /* heat power gained by the extract air (= -pos. 19), kW */
    GS_OUT_CONDENSATEXTRACTION = 33,      /* water condensed out of the extract-side air, kg/h */
    GS_OUT_VITESSEEXTRACTION = 34,        /* face velocity, extract side, m/s */
    GS_OUT_DPAEXTRACTION = 35,            /* pressure drop, extract side, Pa */
    GS_OUT_POIDSECHANGEUR = 36,           /* mass of the exchanger, kg */
    GS_OUTPUT_SIZE = 37
};

/* ---- TGS_ERP_INPUT (4 doubles) and TGS_ERP_OUTPUT (9 doubles) ---------------------- */
enum GS_ERP_POS {
    GS_ERP_IN_PATM = 0,     /* barometric pressure, hPa */
    GS_ERP_IN_DEBIT = 1,    /* airflow of both sides, m³/h */
    GS_ERP_IN_GS = 2,       /* size key */
    GS_ERP_IN_LARGEUR = 3,  /* width, mm */
    GS_ERP_INPUT_SIZE = 4,

    GS_ERP_OUT_STATE = 0,       /* state of the rating point (5 °C/72 % against 25 °C/23 %),
                                   an input-rule state, or 100 on a failure */
    GS_ERP_OUT_EFFICIENCY = 5,  /* heat-recovery efficiency, %, two decimals (0 when not rated) */
    GS_ERP_OUT_CLASS = 6,       /* class 1 to 6; 0 when none applies */
    GS_ERP_OUT_RENDTHSEC = 7,   /* dry temperature efficiency of the supply side, rating point, % */
    GS_ERP_OUT_DPA = 8,         /* supply-side pressure drop at 20 °C/50 % on both sides, Pa */
    GS_ERP_OUTPUT_SIZE = 9
};

/* ---- TTHERM_INPUT (4 doubles) and TTHERM_OUTPUT (12 doubles) ----------------------- */
enum GS_THERM_POS {
    GS_THERM_IN_MODE = 0,   /* 1 relative humidity, 2 humidity ratio, 3 dew point, 4 wet bulb
                               (truncated toward zero) */
    GS_THERM_IN_P = 1,      /* pressure, hPa (600 to 1100) */
    GS_THERM_IN_T = 2,      /* dry-bulb temperature, °C (-50 to 90) */
    GS_THERM_IN_VALUE = 3,  /* the value the mode names: %, g/kg or °C */
    GS_THERM_INPUT_SIZE = 4,

    GS_THERM_OUT_STATE = 0,     /* 0; 1 pressure; 3 temperature; 4 humidity value; 100 mode
                                   not 1 to 4 or a failed calculation */
    GS_THERM_OUT_T = 5,         /* 5 to 11 only when the state is 0, else 0: dry bulb, °C */
    GS_THERM_OUT_RH = 6,        /* relative humidity, % */
    GS_THERM_OUT_X = 7,         /* humidity ratio, g/kg */
    GS_THERM_OUT_DEWPOINT = 8,  /* dew point, °C */
    GS_THERM_OUT_WETBULB = 9,   /* wet-bulb (adiabatic saturation) temperature, °C */
    GS_THERM_OUT_H = 10,        /* specific enthalpy, kJ/kg dry air */
    GS_THERM_OUT_DENSITY = 11,  /* density, kg/m³ */
    GS_THERM_OUTPUT_SIZE = 12
};

/* ---- The records as array types ---------------------------------------------------- */
typedef double TGS_INPUT[GS_INPUT_SIZE];
typedef double TGS_OUTPUT[GS_OUTPUT_SIZE];
typedef double TGS_ERP_INPUT[GS_ERP_INPUT_SIZE];
typedef double TGS_ERP_OUTPUT[GS_ERP_OUTPUT_SIZE];
typedef double TTHERM_INPUT[GS_THERM_INPUT_SIZE];
typedef double TTHERM_OUTPUT[GS_THERM_OUTPUT_SIZE];

/*
 * Rates the standard plate type. input: a TGS_INPUT (9 doubles); output: a TGS_OUTPUT
 * (37 doubles). The 1st, 2nd, 4th and 5th arguments are never read. A null input or
 * output pointer makes the call do nothing.
 * State: an input-rule code (1 to 7, 11) with positions 10 to 36 at 0; 14, 15 or 12
 * (12 over 15 over 14) with results; 12 with positions 10 to 36 at 0 above 1.7 times
 * the pressure-drop limit; 100 with positions 10 to 36 at 0 when the model fails on an
 * input that passed the input rules (an arithmetic fault, or a channel velocity so low
 * that the efficiency law leaves its range).
 */
GS_KVG_API void GS_CALCULATION(const void* unused1, const void* unused2, const double* input,
                               const void* unused4, const void* unused5, double* output);

/* As GS_CALCULATION for the K plate type. */
GS_KVG_API void GS_K_CALCULATION(const void* unused1, const void* unused2, const double* input,
                                 const void* unused4, const void* unused5, double* output);

/*
 * Heat-recovery efficiency class of the standard plate type. input: a TGS_ERP_INPUT
 * (4 doubles); output: a TGS_ERP_OUTPUT (9 doubles). Positions 1 to 4 copy the input.
 * State: an input-rule code of the 20 °C/50 % point with positions 5 to 8 at 0; else
 * the state of the rating point, positions 5 to 8 at 0 when that rating has no
 * results; 100 when the fan power is 0 or the calculation fails otherwise.
 */
GS_KVG_API void GS_HR_CLASS_ERP(const double* input, double* output);

/* As GS_HR_CLASS_ERP for the K plate type. */
GS_KVG_API void GS_K_HR_CLASS_ERP(const double* input, double* output);

/*
 * Moist-air state from the pressure, the dry-bulb temperature and one humidity value.
 * input: a TTHERM_INPUT (4 doubles); output: a TTHERM_OUTPUT (12 doubles); the 1st,
 * 2nd, 4th and 5th arguments are never read. Relative humidity is accepted from 0 to
 * 105 %, a humidity ratio from 0 to that of 105 %; a non-finite value gives state 4.
 */
GS_KVG_API void THERMCALC(const void* unused1, const void* unused2, const double* input,
                          const void* unused4, const void* unused5, double* output);

/*
 * Humidity ratio, g of water per kg of dry air, of air at temperature t (°C) with
 * relative humidity rh (%) at pressure p (hPa), with the library's moist-air model.
 * Returns 0 when rh is not above 0 and when the calculation fails (a vapour pressure
 * equal to the total pressure, a non-finite argument). A vapour pressure above the total
 * pressure gives a negative value. Never NaN or infinite.
 */
GS_KVG_API double GS_HUMIDITY_RATIO(double t, double rh, double p);

/*
 * Relative humidity, %, of air at temperature t (°C) holding x g of water per kg of dry
 * air at pressure p (hPa). Returns 0 when x is not above 0 and when the calculation
 * fails; supersaturated air gives values above 100. Never NaN or infinite.
 */
GS_KVG_API double GS_RELATIVE_HUMIDITY(double t, double x, double p);

#ifdef __cplusplus
}
#endif

#endif /* GS_KVG_H */
