/* The public header is plain C: this file compiles it as C and takes every export. */
#include "GS_KVG.h"

typedef void (*GsRecordCall)(const void*, const void*, const double*, const void*, const void*, double*);
typedef void (*GsErpCall)(const double*, double*);
typedef double (*GsMoistAirCall)(double, double, double);

int GsKvgHeaderIsC(void);

int GsKvgHeaderIsC(void)
{
    GsRecordCall records[3] = {GS_CALCULATION, GS_K_CALCULATION, THERMCALC};
    GsErpCall erp[2] = {GS_HR_CLASS_ERP, GS_K_HR_CLASS_ERP};
    GsMoistAirCall air[2] = {GS_HUMIDITY_RATIO, GS_RELATIVE_HUMIDITY};
    TGS_INPUT in = {1013, 1500, 0, 50, 1500, 22, 20, 45, 1000};
    TGS_OUTPUT out;
    records[0](0, 0, in, 0, 0, out);
    return (int)out[GS_OUT_STATE] + (erp[0] != 0) + (air[0] != 0) - 2;
}
