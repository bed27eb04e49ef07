#pragma once
// The plain-text SQL builder component.

#include "model/SQLBuilderPlainText.h"
