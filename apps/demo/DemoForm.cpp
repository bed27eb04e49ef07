/*
 * Builds the demo window and keeps the SQL pane and the query designer in step in both directions.
 * Pane text reaches the designer only through ApplyPane, which clears the status and passes the
 * text to SetSQL. The plain-text builder's OnSQLUpdated handler writes the regenerated SQL back
 * into the pane and clears the status. OnSQLError puts the parser's errors into the status
 * instead. ShowPage picks a sub-query by index and switches the designer's tab page and its active
 * sub-query together.
 */
#include "DemoForm.h"

#include "dialects/SQL92SyntaxProviderComponent.h"
#include "model/QueryBuilder.h"
#include "model/SQLBuilderPlainText.h"
#include "model/SubQuery.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/GraphicsObjects.h"
#include "platform/ui/Memo.h"
#include "platform/ui/StdCtrls.h"

TDemoForm::TDemoForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("vnQueryBuilder demo");
    SetBounds(0, 0, 1100, 760);

    FBottom = TPanel::Create(this);
    FBottom->SetParent(this);
    FBottom->SetBevelOuter(bvNone);
    FBottom->SetCaption("");
    FBottom->SetHeight(190);
    FBottom->SetAlign(alBottom);

    auto* buttons = TPanel::Create(this);
    buttons->SetParent(FBottom);
    buttons->SetBevelOuter(bvNone);
    buttons->SetCaption("");
    buttons->SetHeight(32);
    buttons->SetAlign(alBottom);
    FApply = TButton::Create(this);
    FApply->SetParent(buttons);
    FApply->SetCaption("Apply");
    FApply->SetBounds(6, 4, 90, 24);
    // The button and Ctrl+Enter in the pane both go through ApplyPane, so they behave the same.
    FApply->OnClick = [this](TObject*) { ApplyPane(); };
    Status = TLabel::Create(this);
    Status->SetParent(buttons);
    Status->SetBounds(108, 8, 900, 17);
    Status->SetCaption("Edit the SQL and press Apply (Ctrl+Enter) to send it to the designer.");

    SQLPane = TMemo::Create(this);
    SQLPane->SetParent(FBottom);
    SQLPane->SetAlign(alClient);
    SQLPane->Font().SetName("DejaVu Sans Mono");
    SQLPane->OnKeyDown = [this](TObject*, uint16_t& Key, TShiftState Shift) { KeyDownInPane(Key, Shift); };

    // Bottom-aligned controls stack by their tops: the splitter goes just above the pane.
    auto* splitter = TSplitter::Create(this);
    splitter->SetAlign(alBottom);
    splitter->SetBounds(0, FBottom->Top() - 4, ClientWidth(), 4);
    splitter->SetParent(this);

    // The designer is created after the bottom panel and aligned alClient, so it fills whatever
    // space the panel and splitter leave.
    QueryBuilder = TvnQueryBuilder::Create(this);
    QueryBuilder->SetParent(this);
    QueryBuilder->SetAlign(alClient);
    QueryBuilder->SetSyntaxProvider(TvnSQL92SyntaxProvider::Create(this));
    // Only the status changes here and the pane is left alone, so the rejected text stays in the
    // pane for editing.
    QueryBuilder->OnSQLError = [this](TObject*, const std::string&, const std::string& Errors) {
        Status->SetCaption("Not loaded: " + Errors);
    };

    SQLText = TvnSQLBuilderPlainText::Create(this);
    // The handler is set before SetQueryBuilder, so any update raised while the builder is
    // attached already reaches the pane.
    SQLText->OnSQLUpdated = [this](TObject*) {
        SQLPane->SetText(SQLText->GetSQL());
        // A successful regeneration clears any earlier "Not loaded" message.
        Status->SetCaption("");
    };
    SQLText->SetQueryBuilder(QueryBuilder);
}

void TDemoForm::AssignSQL(const std::string& Text) {
    SQLPane->SetText(Text);
    ApplyPane();
}

bool TDemoForm::ShowPage(int Index) {
    // Valid indexes run from 0 to count-1. With 3 sub-queries, index 3 returns false and changes
    // nothing.
    if (Index < 0 || Index >= QueryBuilder->GetSubQueriesCount()) return false;
    TvnSubQuery* subQuery = QueryBuilder->GetSubQueries(Index);
    // A sub-query may have no page; in that case only the active sub-query changes.
    if (TTabSheet* page = subQuery->GetQueryPage()) QueryBuilder->PageControl->SetActivePage(page);
    QueryBuilder->SetActiveSubquery(subQuery);
    return true;
}

void TDemoForm::ApplyPane() {
    // The status is cleared first, so the only message left afterwards is one that OnSQLError
    // raised during this SetSQL call.
    Status->SetCaption("");
    QueryBuilder->SetSQL(SQLPane->Text());
}

void TDemoForm::KeyDownInPane(uint16_t& Key, TShiftState Shift) {
    if (Key == VK_RETURN && Shift.Contains(ssCtrl)) {
        ApplyPane();
        // Zeroing the key consumes Ctrl+Enter, so the memo does not also insert a line break.
        Key = 0;
    }
}
