#pragma once
// The component an application places to use the SQL-92 dialect.

#include "dialects/BaseSyntaxProviderComponent.h"

class TvnSQL92SyntaxProvider : public TvnBaseSyntaxProvider {
    VN_CLASS(TvnSQL92SyntaxProvider, TvnBaseSyntaxProvider)
public:
    using TvnBaseSyntaxProvider::TvnBaseSyntaxProvider;

    // A new TastSQL92SyntaxProvider.
    TastSyntaxProvider* CreateASTSyntaxProvider() override;
    // The properties dialog registered for Owner's class or the nearest of its
    // ancestors (see EditPropsFormRegistry.h); null for a null Owner.
    TClass GetEditPropsFormClass(TComponent* Owner) override;
};
