/*
 * Registers each model class with its properties dialog class, one call per pair.
 */
#include "dialogs/PropertiesFormsRegistration.h"

#include "dialects/EditPropsFormRegistry.h"
#include "dialogs/DatasourcePropsForm.h"
#include "dialogs/LinkPropsForm.h"
#include "model/Datasource.h"
#include "model/Link.h"

void RegisterPropertiesForms() {
    RegisterEditPropsFormClass(TvnLink::StaticClass(), TvnLinkPropsForm::StaticClass());
    RegisterEditPropsFormClass(TvnDatasource::StaticClass(), TvnDatasourcePropsForm::StaticClass());
}
