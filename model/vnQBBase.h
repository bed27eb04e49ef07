#pragma once
// The query model and the main control's services, as one include.
#include "model/Datasource.h"
#include "model/DatasourceBase.h"
#include "model/DatasourceGroup.h"
#include "model/Link.h"
#include "model/PropertiesEditor.h"
#include "model/QueryBuilder.h"
#include "model/QueryBuilderControlOwner.h"
#include "model/QueryBuilderLookup.h"
#include "model/RelationsCache.h"
