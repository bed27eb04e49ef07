/*
 * Runs the edit cycle shared by every properties dialog: load, modal show, close check, and save
 * after OK.
 */
#include "dialogs/PropertiesForm.h"

bool TvnQBPropertiesForm::Edit(TvnQueryBuilderControlOwner* Owner, TvnBaseSyntaxProvider* SyntaxProvider) {
    EditedObject = Owner;
    this->SyntaxProvider = SyntaxProvider;
    LoadProps(Owner);
    OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
    if (ShowModal() != mrOk) return false;
    SaveProps(Owner);
    return true;
}

void TvnQBPropertiesForm::FormCloseQuery(TObject*, bool& CanClose) {
    // CanClose is set to false first, so an exception from CheckCanClose leaves the dialog open.
    CanClose = false;
    CheckCanClose();
    CanClose = true;
}

void TvnQBPropertiesForm::CheckCanClose() {}
