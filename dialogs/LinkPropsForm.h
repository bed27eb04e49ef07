#pragma once
// The link properties dialog: shows the two objects a link joins and edits
// the join kind of the FROM item that owns the link (all rows from the left,
// from the right, or both) and the link's condition. A comparison of two
// columns is edited in the simple form, where only its operator can be
// picked; any other condition is edited as text in the expression form.
#include <string>

#include "dialogs/PropertiesForm.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

class TSQLExpressionItem;
class TSQLExpressionOperatorBinary;
class TvnDatasourceBase;
class TvnLink;

class TvnLinkPropsForm : public TvnQBPropertiesForm {
    VN_CLASS(TvnLinkPropsForm, TvnQBPropertiesForm)

public:
    explicit TvnLinkPropsForm(TComponent* AOwner);
    void Destroy() override;

    // Share the client width between the two object panels, and keep the
    // operator box centred between the two column boxes.
    void FormResize(TObject* Sender);
    void FormShow(TObject* Sender);

    TPanel* pButtons = nullptr;
    TPanel* pObjects = nullptr;
    TPanel* pLeftObj = nullptr;
    TCheckBox* cbAllFromLeft = nullptr;
    TEdit* eLeftObj = nullptr;
    TLabel* Label1 = nullptr;
    TPanel* pRightObj = nullptr;
    TLabel* Label2 = nullptr;
    TEdit* eRightObj = nullptr;
    TCheckBox* cbAllFromRight = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TPanel* pSimple = nullptr;
    TPanel* pRightCol = nullptr;
    TLabel* Label5 = nullptr;
    TEdit* eRightCol = nullptr;
    TPanel* pLeftCol = nullptr;
    TLabel* Label4 = nullptr;
    TEdit* eLeftCol = nullptr;
    TPanel* pOperator = nullptr;
    TComboBox* cbOperator = nullptr;
    TPanel* pExpression = nullptr;
    TLabel* Label3 = nullptr;
    TEdit* eExpression = nullptr;

    TvnLink* Link = nullptr;  // the link edited
    // The link's two ends, taken at load.
    TvnDatasourceBase* LeftDatasource = nullptr;
    TvnDatasourceBase* RightDatasource = nullptr;
    // The link's condition (it stays the link's).
    TSQLExpressionItem* LinkExpression = nullptr;
    // The condition parsed from the text after OK, owned until the link takes it.
    TSQLExpressionItem* NewExpression = nullptr;
    // The comparison of two columns inside LinkExpression that the simple form
    // edits; null in the expression form.
    TSQLExpressionOperatorBinary* SimpleComparison = nullptr;

protected:
    // Fixes the form (simple or expression) for the dialog's life.
    void LoadProps(TvnQueryBuilderControlOwner* Owner) override;
    void SaveProps(TvnQueryBuilderControlOwner* Owner) override;
    // After OK: the simple form accepts only a comparison operator of the
    // dialect (or the one the comparison has), the expression form only a
    // text that parses as a condition, which it keeps in NewExpression.
    void CheckCanClose() override;

private:
    void BuildControls();
    void LoadObjectText(TvnDatasourceBase* Datasource, TEdit* Edit);
    void LoadSimpleForm();
    void LoadExpressionForm();
    // The operator as typed or picked, without surrounding blanks.
    std::string ChosenOperator() const;
    void CheckOperator();
    void ParseExpression();
    void SaveExpression();
    void SaveJoinKind();
    // The operator text the comparison had when the dialog opened.
    std::string FLoadedOperator;
};
