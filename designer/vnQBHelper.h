#pragma once
// The run-length routines.

#include "designer/RunLength.h"
