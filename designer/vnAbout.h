#pragma once
// The about dialog.

#include "designer/AboutForm.h"
