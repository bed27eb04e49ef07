#include "ast/Expressions.h"

#include <utility>

#include "ast/ExpressionSupport.h"
#include "ast/SQLBuilder.h"
#include "platform/core/Strings.h"

// ---- CASE -----------------------------------------------------------------------------

TSQLCaseFunctionItem::~TSQLCaseFunctionItem() {
  FreeNode(WhenExpression);
  FreeNode(ThenExpression);
}

void TSQLCaseFunctionItem::Assign(const TPersistent* Source) {
  TastNode::Assign(Source);
  if (const auto* source = dynamic_cast<const TSQLCaseFunctionItem*>(Source)) {
    CloneInto(WhenExpression, source->WhenExpression);
    CloneInto(ThenExpression, source->ThenExpression);
  }
}

void TSQLCaseFunctionItem::GetMyChildren(TastChildList& List) {
  TastNode::GetMyChildren(List);
  if (WhenExpression) List.push_back(WhenExpression);
  if (ThenExpression) List.push_back(ThenExpression);
}

void TSQLCaseFunctionItem::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  Builder->WriteKeyword("WHEN");
  Builder->Space();
  Print(WhenExpression, Builder, MultiLine);
  Builder->Space();
  Builder->WriteKeyword("THEN");
  Builder->Space();
  Print(ThenExpression, Builder, MultiLine);
}

bool TSQLCaseFunctionItem::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
  return Belongs(WhenExpression, FromSource) || Belongs(ThenExpression, FromSource);
}

TSQLExpressionCaseFunction::~TSQLExpressionCaseFunction() {
  for (TSQLCaseFunctionItem* item : Items) FreeNode(item);
  FreeNode(CaseExpression);
  FreeNode(ElseExpression);
}

TSQLCaseFunctionItem* TSQLExpressionCaseFunction::GetItems(int I) const {
  if (I < 0 || I >= GetCount()) throw EListError(Format("List index out of bounds (%d)", I));
  return Items[I];
}

void TSQLExpressionCaseFunction::Assign(const TPersistent* Source) {
  TSQLExpressionItem::Assign(Source);
  if (const auto* source = dynamic_cast<const TSQLExpressionCaseFunction*>(Source); source && source != this) {
    for (TSQLCaseFunctionItem* item : std::exchange(Items, {})) FreeNode(item);
    for (TSQLCaseFunctionItem* item : source->Items) Add(static_cast<TSQLCaseFunctionItem*>(item->Clone()));
    CloneInto(CaseExpression, source->CaseExpression);
    CloneInto(ElseExpression, source->ElseExpression);
  }
}

void TSQLExpressionCaseFunction::GetMyChildren(TastChildList& List) {
  TSQLExpressionItem::GetMyChildren(List);
  for (TSQLCaseFunctionItem* item : Items)
    if (item) List.push_back(item);
  if (CaseExpression) List.push_back(CaseExpression);
  if (ElseExpression) List.push_back(ElseExpression);
}

void TSQLExpressionCaseFunction::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  Builder->WriteKeyword("CASE");
  if (CaseExpression) {
    Builder->Space();
    CaseExpression->BuildSQL(Builder, MultiLine);
  }
  Builder->Space();
  for (TSQLCaseFunctionItem* item : Items) {
    Print(item, Builder, MultiLine);
    Builder->Space();
  }
  if (ElseExpression) {
    Builder->WriteKeyword("ELSE");
    Builder->Space();
    ElseExpression->BuildSQL(Builder, MultiLine);
    Builder->Space();
  }
  Builder->WriteKeyword("END");
}

bool TSQLExpressionCaseFunction::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
  if (Items.empty()) return Belongs(CaseExpression, FromSource);
  for (TSQLCaseFunctionItem* item : Items)
    if (!item || !item->ContainsOnlyItemsWithFromSource(FromSource)) return false;
  return true;
}
