#include "ast/Expressions.h"

#include "ast/ExpressionSupport.h"
#include "ast/SQLBuilder.h"
#include "ast/Statements.h"

// ---- IS, IN, BETWEEN, LIKE ------------------------------------------------------------------

void TSQLExpressionIs::Assign(const TPersistent* Source) {
  TSQLExpressionLogicalOperation::Assign(Source);
  if (const auto* source = dynamic_cast<const TSQLExpressionIs*>(Source)) Negated = source->Negated;
}

void TSQLExpressionIs::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  Print(Expression, Builder, MultiLine);
  Builder->Space();
  Builder->WriteKeyword("IS");
  if (Negated) {
    Builder->Space();
    Builder->WriteKeyword("NOT");
  }
}

void TSQLExpressionIsNull::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  TSQLExpressionIs::BuildSQLDirect(Builder, MultiLine);
  Builder->Space();
  Builder->WriteKeyword("NULL");
}

void TSQLExpressionIn::Assign(const TPersistent* Source) {
  TSQLExpressionLogicalOperation::Assign(Source);
  if (const auto* source = dynamic_cast<const TSQLExpressionIn*>(Source)) Negated = source->Negated;
}

void TSQLExpressionIn::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  Print(Expression, Builder, MultiLine);
  if (Negated) {
    Builder->Space();
    Builder->WriteKeyword("NOT");
  }
  Builder->Space();
  Builder->WriteKeyword("IN");
}

TSQLExpressionInSet::~TSQLExpressionInSet() { FreeNode(Values); }

void TSQLExpressionInSet::Assign(const TPersistent* Source) {
  TSQLExpressionIn::Assign(Source);
  if (const auto* source = dynamic_cast<const TSQLExpressionInSet*>(Source)) CloneInto(Values, source->Values);
}

void TSQLExpressionInSet::GetMyChildren(TastChildList& List) {
  TSQLExpressionIn::GetMyChildren(List);
  if (Values) List.push_back(Values);
}

void TSQLExpressionInSet::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  TSQLExpressionIn::BuildSQLDirect(Builder, MultiLine);
  Builder->Space();
  Builder->WriteSymbol("(");
  Print(Values, Builder, MultiLine);
  Builder->WriteSymbol(")");
}

bool TSQLExpressionInSet::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
  return Belongs(Expression, FromSource) || (Values && Values->ContainsOnlyItemsWithFromSource(FromSource));
}

TSQLExpressionInSubQuery::~TSQLExpressionInSubQuery() { FreeNode(SubQuery); }

void TSQLExpressionInSubQuery::Assign(const TPersistent* Source) {
  TSQLExpressionIn::Assign(Source);
  if (const auto* source = dynamic_cast<const TSQLExpressionInSubQuery*>(Source)) CloneInto(SubQuery, source->SubQuery);
}

void TSQLExpressionInSubQuery::GetMyChildren(TastChildList& List) {
  TSQLExpressionIn::GetMyChildren(List);
  if (SubQuery) List.push_back(SubQuery);
}

void TSQLExpressionInSubQuery::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  TSQLExpressionIn::BuildSQLDirect(Builder, MultiLine);
  Builder->Space();
  Builder->WriteSymbol("(");
  Print(SubQuery, Builder, MultiLine);
  Builder->WriteSymbol(")");
}

void TSQLExpressionInSubQuery::MoveSubQueryInProxyInternal(TObject* Owner, const ClassRef* ProxyClass) {
  TSQLSubSelectStatementProxy::MoveIntoProxy(SubQuery, SyntaxProvider, Owner, ProxyClass);
}

TSQLExpressionBetween::~TSQLExpressionBetween() {
  FreeNode(LowExpression);
  FreeNode(HighExpression);
}

void TSQLExpressionBetween::Assign(const TPersistent* Source) {
  TSQLExpressionOperation::Assign(Source);
  if (const auto* source = dynamic_cast<const TSQLExpressionBetween*>(Source)) {
    Negated = source->Negated;
    CloneInto(LowExpression, source->LowExpression);
    CloneInto(HighExpression, source->HighExpression);
  }
}

void TSQLExpressionBetween::GetMyChildren(TastChildList& List) {
  TSQLExpressionOperation::GetMyChildren(List);
  if (LowExpression) List.push_back(LowExpression);
  if (HighExpression) List.push_back(HighExpression);
}

void TSQLExpressionBetween::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  Print(Expression, Builder, MultiLine);
  if (Negated) {
    Builder->Space();
    Builder->WriteKeyword("Not");
  }
  Builder->Space();
  Builder->WriteKeyword("Between");
  Builder->Space();
  Print(LowExpression, Builder, MultiLine);
  Builder->Space();
  Builder->WriteKeyword("And");
  Builder->Space();
  Print(HighExpression, Builder, MultiLine);
}

bool TSQLExpressionBetween::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
  return Belongs(Expression, FromSource) || Belongs(LowExpression, FromSource) ||
         Belongs(HighExpression, FromSource);
}

TSQLExpressionLikeTemplate::~TSQLExpressionLikeTemplate() {
  FreeNode(Pattern);
  FreeNode(EscapeExpression);
}

void TSQLExpressionLikeTemplate::Assign(const TPersistent* Source) {
  TSQLExpressionLogicalOperation::Assign(Source);
  if (const auto* source = dynamic_cast<const TSQLExpressionLikeTemplate*>(Source)) {
    Operation = source->Operation;
    Negated = source->Negated;
    CloneInto(Pattern, source->Pattern);
    CloneInto(EscapeExpression, source->EscapeExpression);
  }
}

void TSQLExpressionLikeTemplate::GetMyChildren(TastChildList& List) {
  TSQLExpressionLogicalOperation::GetMyChildren(List);
  if (Pattern) List.push_back(Pattern);
  if (EscapeExpression) List.push_back(EscapeExpression);
}

void TSQLExpressionLikeTemplate::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  Print(Expression, Builder, MultiLine);
  if (Negated) {
    Builder->Space();
    Builder->WriteKeyword("Not");
  }
  Builder->Space();
  Builder->WriteKeyword(Operation);
  Builder->Space();
  Print(Pattern, Builder, MultiLine);
  if (EscapeExpression) {
    Builder->Space();
    Builder->WriteKeyword("Escape");
    Builder->Space();
    EscapeExpression->BuildSQL(Builder, MultiLine);
  }
}

bool TSQLExpressionLikeTemplate::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
  return Belongs(Expression, FromSource) || Belongs(Pattern, FromSource);
}

// ---- EXISTS, OVERLAPS ---------------------------------------------------------------------------

TSQLExpressionExists::~TSQLExpressionExists() { FreeNode(SubQuery); }

void TSQLExpressionExists::Assign(const TPersistent* Source) {
  TSQLExpressionItem::Assign(Source);
  if (const auto* source = dynamic_cast<const TSQLExpressionExists*>(Source)) CloneInto(SubQuery, source->SubQuery);
}

void TSQLExpressionExists::GetMyChildren(TastChildList& List) {
  TSQLExpressionItem::GetMyChildren(List);
  if (SubQuery) List.push_back(SubQuery);
}

void TSQLExpressionExists::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  Builder->WriteKeyword("Exists");
  Builder->WriteSymbol("(");
  Print(SubQuery, Builder, MultiLine);
  Builder->WriteSymbol(")");
}

void TSQLExpressionExists::MoveSubQueryInProxyInternal(TObject* Owner, const ClassRef* ProxyClass) {
  TSQLSubSelectStatementProxy::MoveIntoProxy(SubQuery, SyntaxProvider, Owner, ProxyClass);
}

TSQLExpressionOverlaps::~TSQLExpressionOverlaps() {
  FreeNode(Period1Start);
  FreeNode(Period1End);
  FreeNode(Period2Start);
  FreeNode(Period2End);
}

void TSQLExpressionOverlaps::Assign(const TPersistent* Source) {
  TSQLExpressionItem::Assign(Source);
  if (const auto* source = dynamic_cast<const TSQLExpressionOverlaps*>(Source)) {
    CloneInto(Period1Start, source->Period1Start);
    CloneInto(Period1End, source->Period1End);
    CloneInto(Period2Start, source->Period2Start);
    CloneInto(Period2End, source->Period2End);
  }
}

void TSQLExpressionOverlaps::GetMyChildren(TastChildList& List) {
  TSQLExpressionItem::GetMyChildren(List);
  for (TSQLExpressionItem* period : {Period1Start, Period1End, Period2Start, Period2End})
    if (period) List.push_back(period);
}

void TSQLExpressionOverlaps::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  Builder->WriteSymbol("(");
  Print(Period1Start, Builder, MultiLine);
  Builder->WriteSymbol(",");
  Print(Period1End, Builder, MultiLine);
  Builder->WriteSymbol(")");
  Builder->Space();
  Builder->WriteKeyword("Overlaps");
  Builder->Space();
  Builder->WriteSymbol("(");
  Print(Period2Start, Builder, MultiLine);
  Builder->WriteSymbol(",");
  Print(Period2End, Builder, MultiLine);
  Builder->WriteSymbol(")");
}

bool TSQLExpressionOverlaps::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
  return Belongs(Period1Start, FromSource) || Belongs(Period1End, FromSource) ||
         Belongs(Period2Start, FromSource) || Belongs(Period2End, FromSource);
}
