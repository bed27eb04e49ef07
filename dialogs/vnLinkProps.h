#pragma once
// The link properties dialog.

#include "dialogs/LinkPropsForm.h"
