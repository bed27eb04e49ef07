#pragma once
// A properties dialog that records what it was asked to edit and where it
// was placed, and the SQL-92 dialect naming a chosen form class for every
// model object: the double click and "Edit..." paths without a real dialog.
#include <vector>

#include "dialects/SQL92SyntaxProviderComponent.h"
#include "model/PropertiesEditor.h"
#include "platform/ui/Forms.h"

class TRecordingPropertiesForm : public TForm, public TvnPropertiesEditor {
    VN_CLASS(TRecordingPropertiesForm, TForm)

public:
    using TForm::TForm;
    bool Edit(TvnQueryBuilderControlOwner* Owner, TvnBaseSyntaxProvider*) override {
        Edited.push_back(Owner);
        Positions.push_back(Position());
        return false;
    }
    static inline std::vector<TvnQueryBuilderControlOwner*> Edited;
    static inline std::vector<TPosition> Positions;
};

class TDialogSyntaxProvider : public TvnSQL92SyntaxProvider {
    VN_CLASS(TDialogSyntaxProvider, TvnSQL92SyntaxProvider)

public:
    using TvnSQL92SyntaxProvider::TvnSQL92SyntaxProvider;
    TClass GetEditPropsFormClass(TComponent*) override { return FormClass; }
    static inline TClass FormClass = nullptr;
};
