#pragma once
// What the query model needs of a properties dialog: the dialog loads the
// model object into its controls, runs modally and writes the changes back
// after OK. The dialogs' base form implements it; the syntax provider
// component names the form class for each kind of model object.

class TvnBaseSyntaxProvider;
class TvnQueryBuilderControlOwner;

class TvnPropertiesEditor {
public:
    // True when the user confirmed and the changes were written to Owner.
    virtual bool Edit(TvnQueryBuilderControlOwner* Owner, TvnBaseSyntaxProvider* SyntaxProvider) = 0;

protected:
    ~TvnPropertiesEditor() = default;
};
