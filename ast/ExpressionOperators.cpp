#include "ast/Expressions.h"

#include <utility>
#include <vector>

#include "ast/ExpressionSupport.h"
#include "ast/SQLBuilder.h"
#include "ast/Statements.h"

// ---- operators ----------------------------------------------------------------------------

TSQLExpressionOperator::TSQLExpressionOperator(TastSyntaxProvider* ASyntaxProvider, const std::string& AOperatorText)
    : TSQLExpressionOperation(ASyntaxProvider), Operator(TSQLOperator::Create(ASyntaxProvider, AOperatorText)) {}

TSQLExpressionOperator::TSQLExpressionOperator(TastSyntaxProvider* ASyntaxProvider, TSQLExpressionItem* AExpression,
                                               const std::string& AOperatorText)
    : TSQLExpressionOperation(ASyntaxProvider, AExpression),
      Operator(TSQLOperator::Create(ASyntaxProvider, AOperatorText)) {}

TSQLExpressionOperator::TSQLExpressionOperator(TastSyntaxProvider* ASyntaxProvider, TSQLExpressionItem* AExpression,
                                               TSQLOperator* AOperator)
    : TSQLExpressionOperation(ASyntaxProvider, AExpression), Operator(AOperator) {}

TSQLExpressionOperator::~TSQLExpressionOperator() { FreeNode(Operator); }

void TSQLExpressionOperator::Assign(const TPersistent* Source) {
  TSQLExpressionOperation::Assign(Source);
  if (const auto* source = dynamic_cast<const TSQLExpressionOperator*>(Source)) CloneInto(Operator, source->Operator);
}

void TSQLExpressionOperator::GetMyChildren(TastChildList& List) {
  TSQLExpressionOperation::GetMyChildren(List);
  if (Operator) List.push_back(Operator);
}

void TSQLExpressionOperator::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  BuildSQLExpression(Builder, MultiLine);
}

void TSQLExpressionOperator::BuildSQLExpression(TSQLBuilder* Builder, bool MultiLine) {
  Print(Expression, Builder, MultiLine);
}

void TSQLExpressionOperatorPrefix::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  if (Operator) {
    Builder->Space();
    Operator->BuildSQL(Builder, MultiLine);
  }
  BuildSQLExpression(Builder, MultiLine);
}

void TSQLExpressionOperatorPostfix::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  BuildSQLExpression(Builder, MultiLine);
  Print(Operator, Builder, MultiLine);
}

// ---- binary operators, along the left spine ----------------------------------------------

TSQLExpressionOperatorBinary::~TSQLExpressionOperatorBinary() { FreeNode(RightExpression); }

std::vector<TSQLExpressionOperatorBinary*> TSQLExpressionOperatorBinary::LeftSpine() {
  std::vector<TSQLExpressionOperatorBinary*> spine{this};
  for (;;) {
    TSQLExpressionItem* left = spine.back()->Expression;
    if (!left || left->ClassType() != StaticClass() || left->Extender) break;
    spine.push_back(static_cast<TSQLExpressionOperatorBinary*>(left));
  }
  return spine;
}

template <class Visit>
void TSQLExpressionOperatorBinary::ForEachChildAlongSpine(Visit visit) {
  const std::vector<TSQLExpressionOperatorBinary*> spine = LeftSpine();
  if (Extender) visit(Extender);
  if (spine.back()->Expression) visit(spine.back()->Expression);
  for (std::size_t i = spine.size(); i-- > 0;) {
    if (spine[i]->Operator) visit(spine[i]->Operator);
    if (spine[i]->RightExpression) visit(spine[i]->RightExpression);
  }
}

void TSQLExpressionOperatorBinary::Assign(const TPersistent* Source) {
  const auto* source = dynamic_cast<const TSQLExpressionOperatorBinary*>(Source);
  if (!source) {
    TSQLExpressionOperator::Assign(Source);
    return;
  }
  // Copy the left spine level by level, each level without its operand, and
  // link the copies; then copy the operand at the bottom.
  TSQLExpressionOperatorBinary* target = this;
  for (;;) {
    const TSQLExpressionExpressionItem* previousSkip = std::exchange(SkipOperandOf, source);
    try {
      target->TSQLExpressionOperator::Assign(source);
    } catch (...) {
      SkipOperandOf = previousSkip;
      throw;
    }
    SkipOperandOf = previousSkip;
    CloneInto(target->RightExpression, source->RightExpression);

    const TSQLExpressionItem* left = source->Expression;
    if (!left || left->ClassType() != StaticClass()) break;
    auto* next = static_cast<TSQLExpressionOperatorBinary*>(CreateNodeOfClass(StaticClass(), left->SyntaxProvider));
    FreeNode(std::exchange(target->Expression, next));
    target = next;
    source = static_cast<const TSQLExpressionOperatorBinary*>(left);
  }
  CloneInto(target->Expression, source->Expression);
}

void TSQLExpressionOperatorBinary::GetMyChildren(TastChildList& List) {
  TSQLExpressionOperator::GetMyChildren(List);
  if (RightExpression) List.push_back(RightExpression);
}

void TSQLExpressionOperatorBinary::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  const std::vector<TSQLExpressionOperatorBinary*> spine = LeftSpine();
  Print(spine.back()->Expression, Builder, MultiLine);
  for (std::size_t i = spine.size(); i-- > 0;) {
    Print(spine[i]->Operator, Builder, MultiLine);
    Print(spine[i]->RightExpression, Builder, MultiLine);
  }
}

bool TSQLExpressionOperatorBinary::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
  const std::vector<TSQLExpressionOperatorBinary*> spine = LeftSpine();
  for (TSQLExpressionOperatorBinary* node : spine)
    if (node->RightExpression && !node->RightExpression->ContainsOnlyItemsWithFromSource(FromSource)) return false;
  return Belongs(spine.back()->Expression, FromSource);
}

void TSQLExpressionOperatorBinary::FixupObjects(TSQLFromSourceScope& Scope) {
  ForEachChildAlongSpine([&](TastExtender* child) { child->FixupObjects(Scope); });
}

void TSQLExpressionOperatorBinary::SimplifyTree() {
  ForEachChildAlongSpine([](TastExtender* child) { child->SimplifyTree(); });
}

void TSQLExpressionOperatorBinary::MoveSubQueryInProxy(TObject* Owner, const ClassRef* ProxyClass) {
  MoveSubQueryInProxyInternal(Owner, ProxyClass);
  ForEachChildAlongSpine([&](TastExtender* child) { child->MoveSubQueryInProxy(Owner, ProxyClass); });
}

void TSQLExpressionOperatorBinary::RemoveReferencesToFromSource(TSQLFromSource* FromSource) {
  ForEachChildAlongSpine([&](TastExtender* child) { child->RemoveReferencesToFromSource(FromSource); });
}

void TSQLExpressionOperatorBinary::RefreshFieldsListRecursive(TvnBaseMetadataProvider* MetadataProvider) {
  ForEachChildAlongSpine([&](TastExtender* child) { child->RefreshFieldsListRecursive(MetadataProvider); });
}

// ---- quantified comparisons -----------------------------------------------------------------

void TSQLExpressionCompWithSet::Assign(const TPersistent* Source) {
  TSQLExpressionOperator::Assign(Source);
  if (const auto* source = dynamic_cast<const TSQLExpressionCompWithSet*>(Source)) Quantifier = source->Quantifier;
}

void TSQLExpressionCompWithSet::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  Print(Expression, Builder, MultiLine);
  Print(Operator, Builder, MultiLine);
  static const char* const quantifiers[] = {"All", "Some", "Any"};
  if (Quantifier < 3) Builder->WriteKeyword(quantifiers[Quantifier]);
}

TSQLExpressionCompWithSubQuery::~TSQLExpressionCompWithSubQuery() { FreeNode(SubQuery); }

void TSQLExpressionCompWithSubQuery::Assign(const TPersistent* Source) {
  TSQLExpressionCompWithSet::Assign(Source);
  if (const auto* source = dynamic_cast<const TSQLExpressionCompWithSubQuery*>(Source))
    CloneInto(SubQuery, source->SubQuery);
}

void TSQLExpressionCompWithSubQuery::GetMyChildren(TastChildList& List) {
  TSQLExpressionCompWithSet::GetMyChildren(List);
  if (SubQuery) List.push_back(SubQuery);
}

void TSQLExpressionCompWithSubQuery::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  TSQLExpressionCompWithSet::BuildSQLDirect(Builder, MultiLine);
  Builder->WriteSymbol("(");
  Print(SubQuery, Builder, MultiLine);
  Builder->WriteSymbol(")");
}

void TSQLExpressionCompWithSubQuery::MoveSubQueryInProxyInternal(TObject* Owner, const ClassRef* ProxyClass) {
  TSQLSubSelectStatementProxy::MoveIntoProxy(SubQuery, SyntaxProvider, Owner, ProxyClass);
}

TSQLExpressionCompWithSetExpression::~TSQLExpressionCompWithSetExpression() { FreeNode(SetExpression); }

void TSQLExpressionCompWithSetExpression::Assign(const TPersistent* Source) {
  TSQLExpressionCompWithSet::Assign(Source);
  if (const auto* source = dynamic_cast<const TSQLExpressionCompWithSetExpression*>(Source))
    CloneInto(SetExpression, source->SetExpression);
}

void TSQLExpressionCompWithSetExpression::GetMyChildren(TastChildList& List) {
  TSQLExpressionCompWithSet::GetMyChildren(List);
  if (SetExpression) List.push_back(SetExpression);
}

void TSQLExpressionCompWithSetExpression::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
  TSQLExpressionCompWithSet::BuildSQLDirect(Builder, MultiLine);
  Builder->WriteSymbol("(");
  Print(SetExpression, Builder, MultiLine);
  Builder->WriteSymbol(")");
}

bool TSQLExpressionCompWithSetExpression::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
  return Belongs(Expression, FromSource) || Belongs(SetExpression, FromSource);
}
