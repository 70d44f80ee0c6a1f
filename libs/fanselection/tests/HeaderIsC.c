/* The public header is plain C: this file compiles it as C and takes both exports. */
#include "FanSelection.h"

typedef int32_t (*FanSelPathCall)(const char* const*);
typedef int32_t (*FanSelCalcCall)(const char*, char* const*);

int FanSelectionHeaderIsC(void);

int FanSelectionHeaderIsC(void)
{
    FanSelPathCall path = SET_XML_PATH;
    FanSelCalcCall calc = GET_CALCULATION_FAN_ALONE_PC;
    return (path != 0) + (calc != 0) - 2 + (FANSEL_OUTPUT_SIZE == 40000 ? 0 : 1);
}
