#pragma once
#include "Src_Company.h"
