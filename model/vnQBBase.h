#pragma once
// The query model and the main control's services, as one include.
#include "model/PropertiesEditor.h"
#include "model/QueryBuilder.h"
#include "model/QueryBuilderControlOwner.h"
#include "model/QueryBuilderLookup.h"
