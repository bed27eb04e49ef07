/*
 * Builds the datasource dialog in code and moves one datasource's values through it. LoadProps
 * accepts only a TvnDatasource and shows its object text and alias. SaveProps writes the alias
 * back only when the user changed it.
 */
#include "dialogs/DatasourcePropsForm.h"

#include "ast/IdentifierQuoting.h"
#include "ast/Statements.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "dialogs/DialogControls.h"
#include "model/Datasource.h"

TvnDatasourcePropsForm::TvnDatasourcePropsForm(TComponent* AOwner) : TvnQBPropertiesForm(AOwner) { BuildControls(); }

void TvnDatasourcePropsForm::BuildControls() {
    SetName("vnDatasourcePropsForm");
    SetCaption("Datasource Properties");
    Font().SetName("MS Sans Serif");
    Font().SetHeight(-11);
    SetBounds(0, 0, 365, 262);
    const TAnchors leftTopRight{akLeft, akTop, akRight};

    // The button panel docks at the bottom and the datasource panel at the top; LoadProps sets the
    // client height to their sum, so no gap remains.
    pButtons = NewDialogPanel(this, this, "pButtons", alBottom, 0, 198, 357, 34);
    pButtons->SetTabOrder(0);
    BitBtn1 = NewDialogButton(this, pButtons, "BitBtn1", bkOK, 194, 4, 75, 25);
    BitBtn1->SetTabOrder(0);
    BitBtn2 = NewDialogButton(this, pButtons, "BitBtn2", bkCancel, 274, 4, 77, 25);
    BitBtn2->SetTabOrder(1);

    pDatasource = NewDialogPanel(this, this, "pDatasource", alTop, 0, 0, 357, 81);
    pDatasource->SetTabOrder(1);
    Label1 = NewDialogLabel(this, pDatasource, "Label1", "Object", 8, 8, 345, 13, leftTopRight);
    eObj = NewShowingEdit(this, pDatasource, "eObj", 4, 24, 349, 21, leftTopRight);
    eObj->SetTabOrder(0);
    eAlias = TEdit::Create(this);
    eAlias->SetName("eAlias");
    PlaceControl(eAlias, pDatasource, 63, 52, 290, 21, leftTopRight);
    eAlias->SetTabOrder(1);
    Label2 = NewDialogLabel(this, pDatasource, "Label2", "Alias", 8, 56, 53, 13, TAnchors{akLeft, akTop});
    // The focus starts in the alias field, the only field SaveProps reads.
    SetActiveControl(eAlias);
}

void TvnDatasourcePropsForm::LoadProps(TvnQueryBuilderControlOwner* Owner) {
    Datasource = dynamic_cast<TvnDatasource*>(Owner);
    // Any other owner, null included, raises and leaves Datasource null.
    if (!Datasource) throw EInvalidCast();
    // A datasource without its node (none is shown in a window) has no object to show.
    eObj->SetText(Datasource->FromSource ? Datasource->FromSource->GetSimpleExpression() : std::string());
    eAlias->SetText(Datasource->GetAlias());
    SetClientHeight(pButtons->Height() + pDatasource->Height());
}

void TvnDatasourcePropsForm::SaveProps(TvnQueryBuilderControlOwner*) {
    const std::string typed = eAlias->Text();
    // An unchanged alias, an empty one included, is not written back at all.
    if (typed == Datasource->GetAlias()) return;
    // An empty text is stored as it is and clears the alias; any other goes through
    // QuoteIdentifier with the dialect's tree provider.
    Datasource->SetAlias(typed.empty() ? typed : QuoteIdentifier(typed, SyntaxProvider->ASTSyntaxProvider));
}
