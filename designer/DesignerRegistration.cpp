/*
 * Fills the model's class hooks with the designer's classes: the about dialog and page control on
 * the query builder, then the control classes in the shared registry that the model creates its
 * on-screen pieces from. After the classes, it installs the union-operator glyphs and registers
 * the link painters. Each assignment stores the same static class every time, so repeating these
 * changes nothing.
 */
#include "designer/DesignerRegistration.h"

#include "designer/AboutForm.h"
#include "designer/DataSourceControl.h"
#include "designer/LinkControl.h"
#include "designer/LinkPainters.h"
#include "designer/QueryPages.h"
#include "designer/SelectListControl.h"
#include "designer/UnionBrackets.h"
#include "designer/UnionButton.h"
#include "designer/UnionOperatorControl.h"
#include "designer/UnionOperatorGlyphs.h"
#include "model/DesignerControls.h"
#include "model/QueryBuilder.h"

void RegisterDesigner() {
    TvnQueryBuilder::AboutFormClass = TfVnQBAboutForm::StaticClass();
    TvnQueryBuilder::PageControlClass = TvnQueryBuiderPageControl::StaticClass();
    // The registry is returned by reference and filled in place.
    TvnDesignerControlClasses& classes = DesignerControlClasses();
    classes.QueryTabSheet = TvnQueryTabSheet::StaticClass();
    classes.UnionSubQueryTabSheet = TvnUnionSubQueryTabSheet::StaticClass();
    classes.DataSourceControl = TvnQueryBuilderDataSourceControl::StaticClass();
    classes.LinkControl = TvnQueryBuilderLinkControl::StaticClass();
    classes.SelectListControl = TvnQueryBuilderSelectListControl::StaticClass();
    classes.UnionButton = TvnUnionButton::StaticClass();
    classes.UnionOperator = TvnUnionOperator::StaticClass();
    classes.LeftBracket = TvnLeftBracket::StaticClass();
    classes.RightBracket = TvnRightBracket::StaticClass();
    InstallUnionOperatorGlyphs();
    // RegisterLinkPainters guards itself with a static, so its body runs only once per process.
    RegisterLinkPainters();
}
