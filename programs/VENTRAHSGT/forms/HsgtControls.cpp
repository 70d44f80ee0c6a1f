#include "HsgtControls.h"

// The controls are platform/ui's; this unit only keeps the forms' names of them together.
