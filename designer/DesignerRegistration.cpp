#include "designer/DesignerRegistration.h"

#include "designer/AboutForm.h"
#include "designer/UnionOperatorGlyphs.h"
#include "model/QueryBuilder.h"

void RegisterDesigner() {
    TvnQueryBuilder::AboutFormClass = TfVnQBAboutForm::StaticClass();
    InstallUnionOperatorGlyphs();
}
