#include "designer/DesignerRegistration.h"

#include "designer/AboutForm.h"
#include "designer/QueryPages.h"
#include "designer/UnionBrackets.h"
#include "designer/UnionButton.h"
#include "designer/UnionOperatorControl.h"
#include "designer/UnionOperatorGlyphs.h"
#include "model/DesignerControls.h"
#include "model/QueryBuilder.h"

void RegisterDesigner() {
    TvnQueryBuilder::AboutFormClass = TfVnQBAboutForm::StaticClass();
    TvnQueryBuilder::PageControlClass = TvnQueryBuiderPageControl::StaticClass();
    TvnDesignerControlClasses& classes = DesignerControlClasses();
    classes.QueryTabSheet = TvnQueryTabSheet::StaticClass();
    classes.UnionSubQueryTabSheet = TvnUnionSubQueryTabSheet::StaticClass();
    classes.UnionButton = TvnUnionButton::StaticClass();
    classes.UnionOperator = TvnUnionOperator::StaticClass();
    classes.LeftBracket = TvnLeftBracket::StaticClass();
    classes.RightBracket = TvnRightBracket::StaticClass();
    InstallUnionOperatorGlyphs();
}
