#pragma once
// The datasource properties dialog.

#include "dialogs/DatasourcePropsForm.h"
