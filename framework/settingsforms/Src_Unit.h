#pragma once
#include "Src_MarkUp.h"
