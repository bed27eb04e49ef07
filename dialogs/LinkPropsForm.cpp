/*
 * Builds the link properties dialog in code, loads a link's two ends, join kind and condition into
 * it, checks the input on OK and writes the changes back. LoadProps picks the simple form when the
 * condition is a comparison of two columns and the expression form otherwise, and makes only that
 * form's panel visible. CheckCanClose and SaveProps then branch on which panel is visible. The
 * simple form changes the operator text of the link's own comparison node in place. The expression
 * form parses the text during the close check into NewExpression, which SaveExpression later hands
 * to the link. The join kind gets a new node only when the checked boxes name a different kind
 * class.
 */
#include "dialogs/LinkPropsForm.h"

#include <vector>

#include "ast/Expressions.h"
#include "ast/FromSourceScope.h"
#include "ast/Names.h"
#include "ast/Statements.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "dialogs/DialogControls.h"
#include "model/DatasourceBase.h"
#include "model/Link.h"
#include "model/QueryBuilder.h"
#include "model/UnionSubQuery.h"
#include "platform/core/StringList.h"
#include "platform/core/Strings.h"

namespace {

// The join kind class the two "Select All From" boxes stand for.
TClass ChosenJoinKindClass(bool AllFromLeft, bool AllFromRight) {
    // Both boxes checked give FULL, only the left gives LEFT, only the right gives RIGHT, and
    // neither gives INNER. For example, (true, false) takes the first branch and returns the LEFT
    // class.
    if (AllFromLeft) return AllFromRight ? TSQLJoinKindFull::StaticClass() : TSQLJoinKindLeft::StaticClass();
    return AllFromRight ? TSQLJoinKindRight::StaticClass() : TSQLJoinKindInner::StaticClass();
}

// The comparison of two columns the simple form edits, looking through any
// number of brackets around it; null for any other condition.
TSQLExpressionOperatorBinary* ColumnComparison(TSQLExpressionItem* Condition) {
    while (auto* brackets = dynamic_cast<TSQLExpressionBrackets*>(Condition)) Condition = brackets->Expression;
    // A comparison without an operator node cannot be edited in the simple form, so it falls to
    // the expression form like any other condition.
    auto* comparison = dynamic_cast<TSQLExpressionOperatorBinary*>(Condition);
    if (!comparison || !comparison->Operator) return nullptr;
    // Only the outer brackets are looked through. A bracketed operand or a constant on either side
    // sends the condition to the expression form.
    const bool columns = dynamic_cast<TSQLExpressionColumn*>(comparison->Expression) &&
                         dynamic_cast<TSQLExpressionColumn*>(comparison->RightExpression);
    return columns ? comparison : nullptr;
}

// Callers pass only operands that ColumnComparison has already checked to be columns, which is
// what makes the static cast hold. An unresolved column gives an empty name.
std::string ColumnName(TSQLExpressionItem* Operand) {
    TSQLObjectColumn* column = static_cast<TSQLExpressionColumn*>(Operand)->Column;
    return column ? column->GetObjName() : std::string();
}

}  // namespace

// All controls are built here, so every control field is set before Edit calls LoadProps.
TvnLinkPropsForm::TvnLinkPropsForm(TComponent* AOwner) : TvnQBPropertiesForm(AOwner) { BuildControls(); }

void TvnLinkPropsForm::BuildControls() {
    SetName("vnLinkPropsForm");
    SetCaption("Link Properties");
    Font().SetName("MS Sans Serif");
    Font().SetHeight(-11);
    // The panels below are given widths that add up to 352, the client width this size is laid out
    // for. FormResize recomputes the shares for the real size.
    SetBounds(0, 0, 360, 305);
    Constraints().SetMinHeight(200);
    Constraints().SetMinWidth(360);
    SetPosition(poMainFormCenter);
    const TAnchors leftTopRight{akLeft, akTop, akRight};

    pButtons = NewDialogPanel(this, this, "pButtons", alBottom, 0, 241, 352, 34);
    pButtons->SetTabOrder(3);
    // OK at left 193 and Cancel at left 272, each 75 wide, leave 5 pixels to the panel's right
    // edge at 352 (272 + 75 = 347).
    BitBtn1 = NewDialogButton(this, pButtons, "BitBtn1", bkOK, 193, 4, 75, 25);
    BitBtn1->SetTabOrder(0);
    BitBtn2 = NewDialogButton(this, pButtons, "BitBtn2", bkCancel, 272, 4, 75, 25);
    BitBtn2->SetTabOrder(1);

    // pObjects, pSimple and pExpression all align to the top, at tops 0, 73 and 121. The two
    // hidden panels take no room until LoadProps shows one of them.
    pObjects = NewDialogPanel(this, this, "pObjects", alTop, 0, 0, 352, 73);
    pObjects->SetTabOrder(0);
    pLeftObj = NewDialogPanel(this, pObjects, "pLeftObj", alLeft, 0, 0, 168, 73);
    Label1 = NewDialogLabel(this, pLeftObj, "Label1", "Left object", 8, 8, 156, 13, leftTopRight);
    eLeftObj = NewShowingEdit(this, pLeftObj, "eLeftObj", 4, 24, 160, 21, leftTopRight);
    eLeftObj->SetTabOrder(0);
    cbAllFromLeft = TCheckBox::Create(this);
    cbAllFromLeft->SetName("cbAllFromLeft");
    cbAllFromLeft->SetCaption("Select All From Left");
    PlaceControl(cbAllFromLeft, pLeftObj, 4, 48, 160, 17, leftTopRight);
    cbAllFromLeft->SetTabOrder(1);

    pRightObj = NewDialogPanel(this, pObjects, "pRightObj", alRight, 170, 0, 182, 73);
    Label2 = NewDialogLabel(this, pRightObj, "Label2", "Right object", 4, 8, 169, 13, leftTopRight);
    Label2->SetAlignment(taRightJustify);
    eRightObj = NewShowingEdit(this, pRightObj, "eRightObj", 5, 24, 173, 21, leftTopRight);
    eRightObj->SetTabOrder(0);
    cbAllFromRight = TCheckBox::Create(this);
    cbAllFromRight->SetName("cbAllFromRight");
    cbAllFromRight->SetCaption("Select All From Right");
    // The box stands right of its caption, at the dialog's edge; the caption
    // gets the panel's whole width so that no font cuts it off.
    cbAllFromRight->SetAlignment(taLeftJustify);
    PlaceControl(cbAllFromRight, pRightObj, 4, 48, 174, 17, leftTopRight);
    cbAllFromRight->SetTabOrder(1);

    pSimple = NewDialogPanel(this, this, "pSimple", alTop, 0, 73, 352, 48);
    // This panel stays hidden until LoadSimpleForm picks this form. Its visibility is how
    // CheckCanClose and SaveProps tell that the simple form is active.
    pSimple->SetVisible(false);
    pSimple->SetTabOrder(1);
    pLeftCol = NewDialogPanel(this, pSimple, "pLeftCol", alLeft, 0, 0, 137, 48);
    pLeftCol->SetTabOrder(0);
    Label4 = NewDialogLabel(this, pLeftCol, "Label4", "Left column", 8, 4, 125, 13, leftTopRight);
    eLeftCol = NewShowingEdit(this, pLeftCol, "eLeftCol", 4, 20, 129, 21, leftTopRight);
    // The operator panel keeps its width of 65. FormResize sizes the two column panels around it.
    pOperator = NewDialogPanel(this, pSimple, "pOperator", alLeft, 137, 0, 65, 48);
    pOperator->SetTabOrder(1);
    cbOperator = TComboBox::Create(this);
    cbOperator->SetName("cbOperator");
    // The box is anchored only at the left and top, so it keeps its width of 57 inside the
    // fixed-width operator panel.
    PlaceControl(cbOperator, pOperator, 4, 20, 57, 21, TAnchors{akLeft, akTop});
    pRightCol = NewDialogPanel(this, pSimple, "pRightCol", alRight, 209, 0, 143, 48);
    pRightCol->SetTabOrder(2);
    Label5 = NewDialogLabel(this, pRightCol, "Label5", "Right column", 4, 4, 129, 13, leftTopRight);
    Label5->SetAlignment(taRightJustify);
    eRightCol = NewShowingEdit(this, pRightCol, "eRightCol", 5, 20, 134, 21, leftTopRight);

    pExpression = NewDialogPanel(this, this, "pExpression", alTop, 0, 121, 352, 48);
    pExpression->SetVisible(false);
    pExpression->SetTabOrder(2);
    Label3 = NewDialogLabel(this, pExpression, "Label3", "Join expression", 8, 4, 337, 13, leftTopRight);
    eExpression = TEdit::Create(this);
    eExpression->SetName("eExpression");
    PlaceControl(eExpression, pExpression, 4, 20, 344, 21, leftTopRight);

    OnResize = [this](TObject* Sender) { FormResize(Sender); };
    // Showing the form reruns FormResize, so the panel widths fit the size the form first appears
    // at.
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TvnLinkPropsForm::Destroy() {
    // A condition parsed at the close check stays owned here until SaveExpression hands it to the
    // link. Whatever is still held is freed with the form, and the pointer is cleared before the
    // base destroys the form.
    FreeNode(NewExpression);
    NewExpression = nullptr;
    inherited::Destroy();
}

void TvnLinkPropsForm::FormResize(TObject*) {
    // For example, a client width of 353 gives the left panel 176 and the right panel 177.
    pLeftObj->SetWidth(ClientWidth() / 2);
    pRightObj->SetWidth(ClientWidth() - pLeftObj->Width());
    const int simpleWidth = pSimple->ClientWidth();
    // With a zero width the column sizes would come out negative (0/2 - 65/2 = -32), so they are
    // left as they are.
    if (simpleWidth == 0) return;
    // For example, a simple-panel width of 352 with an operator width of 65 gives the left column
    // 176 - 32 = 144 and the right column 352 - 144 - 65 = 143, which keeps the operator box
    // centred.
    pLeftCol->SetWidth(simpleWidth / 2 - pOperator->Width() / 2);
    pRightCol->SetWidth(simpleWidth - pLeftCol->Width() - pOperator->Width());
}

void TvnLinkPropsForm::FormShow(TObject* Sender) { FormResize(Sender); }

void TvnLinkPropsForm::LoadProps(TvnQueryBuilderControlOwner* Owner) {
    // Any other owner type raises EInvalidCast before any field or control is loaded.
    Link = dynamic_cast<TvnLink*>(Owner);
    if (!Link) throw EInvalidCast();
    LeftDatasource = Link->LeftDatasource;
    RightDatasource = Link->RightDatasource;
    LinkExpression = Link->GetLinkExpression();
    LoadObjectText(LeftDatasource, eLeftObj);
    LoadObjectText(RightDatasource, eRightObj);
    // Without an owning FROM item there is no join kind, and both boxes are unchecked.
    // SaveJoinKind maps the boxes back to a kind through ChosenJoinKindClass.
    TSQLJoinKind* kind = Link->OwnerDatasource ? Link->OwnerDatasource->GetJoinKind() : nullptr;
    cbAllFromLeft->SetChecked(kind && kind->IsLeftOuter());
    cbAllFromRight->SetChecked(kind && kind->IsRightOuter());
    // SimpleComparison points inside LinkExpression, which the link keeps owning, so the simple
    // form edits the link's own node.
    SimpleComparison = ColumnComparison(LinkExpression);
    if (SimpleComparison)
        LoadSimpleForm();
    else
        LoadExpressionForm();
}

// The object's alias, or the whole source on one line when it has none.
void TvnLinkPropsForm::LoadObjectText(TvnDatasourceBase* Datasource, TEdit* Edit) {
    // The tree returned here is freed by this method on both the normal path and the exception
    // path.
    TastNode* tree = Datasource ? Datasource->GetASTTree() : nullptr;
    if (!tree) return;
    try {
        auto* source = dynamic_cast<TSQLFromSource*>(tree);
        // A source with an alias shows only the alias, for example c for customers c.
        Edit->SetText(source && source->Alias ? source->Alias->Name : tree->GetSimpleSQL());
    } catch (...) {
        FreeNode(tree);
        throw;
    }
    FreeNode(tree);
}

void TvnLinkPropsForm::LoadSimpleForm() {
    pSimple->SetVisible(true);
    eLeftCol->SetText(ColumnName(SimpleComparison->Expression));
    eRightCol->SetText(ColumnName(SimpleComparison->RightExpression));
    TStringList operators;
    // The list is refilled from the dialect on each load. CheckOperator later accepts a typed
    // operator only if it is in this list or equals the loaded one.
    SyntaxProvider->GetComparisonOperators(&operators);
    cbOperator->Items()->Assign(&operators);
    // The original operator is kept so that it is accepted even when the dialect's list lacks it.
    FLoadedOperator = SimpleComparison->Operator->GetSimpleSQL();
    cbOperator->SetText(FLoadedOperator);
    // Only the visible panels count. With the designed heights this is 73 + 48 + 34 = 155.
    SetClientHeight(pObjects->Height() + pSimple->Height() + pButtons->Height());
    SetActiveControl(cbOperator);
}

void TvnLinkPropsForm::LoadExpressionForm() {
    pExpression->SetVisible(true);
    eExpression->SetText(LinkExpression ? LinkExpression->GetSimpleSQL() : std::string());
    // With the designed heights this is again 73 + 48 + 34 = 155, because the hidden simple panel
    // adds nothing.
    SetClientHeight(pObjects->Height() + pExpression->Height() + pButtons->Height());
    SetActiveControl(eExpression);
}

std::string TvnLinkPropsForm::ChosenOperator() const { return Trim(cbOperator->Text()); }

void TvnLinkPropsForm::CheckCanClose() {
    inherited::CheckCanClose();
    // Cancel, Esc and the close box skip validation, so bad input never blocks leaving the dialog.
    if (ModalResult() != mrOk) return;
    if (pSimple->Visible())
        CheckOperator();
    else if (pExpression->Visible())
        ParseExpression();
}

// The operator goes into the SQL text as it stands, so it must be one the
// dialect offers (the box's list); the one the comparison was read with is
// kept as well.
void TvnLinkPropsForm::CheckOperator() {
    const std::string chosen = ChosenOperator();
    // The text is trimmed first, so ' <> ' typed with blanks is checked as '<>'.
    if (chosen == FLoadedOperator || cbOperator->Items()->IndexOf(chosen) >= 0) return;
    throw Exception("Bad comparison operator \"" + chosen + "\"");
}

void TvnLinkPropsForm::ParseExpression() {
    TStringList errors;
    TSQLExpressionItem* parsed = SyntaxProvider->ParseLogicalExpression(eExpression->Text(), &errors, true);
    // A failed parse may still return a node, so it is freed before raising. The parser's messages
    // are shown when it gave any, and the generic message only when it gave none.
    if (errors.Count() > 0 || !parsed) {
        FreeNode(parsed);
        throw Exception(errors.Count() > 0 ? Trim(errors.Text()) : std::string("Bad logical expression"));
    }
    // Any condition parsed by an earlier check is freed before the new one is kept, so at most one
    // is owned at a time.
    FreeNode(NewExpression);
    NewExpression = parsed;
}

void TvnLinkPropsForm::SaveProps(TvnQueryBuilderControlOwner*) {
    // The simple form only rewrites the operator text of the existing node, so no new condition is
    // handed to the link.
    if (pSimple->Visible())
        SimpleComparison->Operator->OperatorText = ChosenOperator();
    else
        SaveExpression();
    // The join kind is saved after the condition, whichever form was used.
    SaveJoinKind();
}

// Binds the new condition's names as the link's union member sees them and
// hands it to the link, which keeps its own when the two read the same.
void TvnLinkPropsForm::SaveExpression() {
    if (!NewExpression) return;
    // Without a query builder or a metadata provider the field lists are not refreshed, but names
    // are still bound below.
    if (TvnBaseMetadataProvider* metadata = Link->QueryBuilder ? Link->QueryBuilder->MetadataProvider() : nullptr)
        NewExpression->RefreshFieldsListRecursive(metadata);
    std::vector<TSQLFromSource*> sources;
    // Without a union member the scope level is opened with no sources.
    if (Link->UnionSubQuery) Link->UnionSubQuery->GetDatasourcesBottomUp(sources);
    TSQLFromSourceScope scope;
    scope.OpenLevel(sources);
    NewExpression->FixupObjects(scope);
    // NewExpression is cleared before the hand-over, so Destroy does not free the node the link
    // now holds.
    TSQLExpressionItem* expression = NewExpression;
    NewExpression = nullptr;
    Link->SetLinkExpression(expression);
}

void TvnLinkPropsForm::SaveJoinKind() {
    // A link with no owning FROM item has no join kind to change.
    TvnDatasourceBase* item = Link->OwnerDatasource;
    if (!item) return;
    const TClass chosen = ChosenJoinKindClass(cbAllFromLeft->Checked(), cbAllFromRight->Checked());
    TSQLJoinKind* kind = item->GetJoinKind();
    // When the class is unchanged, no new node is made and the existing kind stays as it is. For
    // example, only the left box checked on a LEFT join returns here.
    if (kind && kind->ClassType() == chosen) return;
    // The new node is made with the dialect's AST syntax provider. It is freed if copying the old
    // kind raises, and otherwise goes to the FROM item.
    auto* newKind = static_cast<TSQLJoinKind*>(CreateNodeOfClass(chosen, SyntaxProvider->ASTSyntaxProvider));
    try {
        // Between outer kinds the word OUTER stays as it was written.
        if (kind) newKind->Assign(kind);
    } catch (...) {
        FreeNode(newKind);
        throw;
    }
    item->SetJoinKind(newKind);
}
