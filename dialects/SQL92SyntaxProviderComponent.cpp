/*
 * Gives the component a new SQL-92 tree provider and answers dialog questions from the shared
 * registry by Owner's class.
 */
#include "dialects/SQL92SyntaxProviderComponent.h"

#include "dialects/EditPropsFormRegistry.h"
#include "dialects/SQL92SyntaxProvider.h"

TastSyntaxProvider* TvnSQL92SyntaxProvider::CreateASTSyntaxProvider() { return TastSQL92SyntaxProvider::Create(); }

TClass TvnSQL92SyntaxProvider::GetEditPropsFormClass(TComponent* Owner) {
    return Owner ? FindEditPropsFormClass(Owner->ClassType()) : nullptr;
}
