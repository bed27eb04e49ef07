/*
 * Implements the common FROM item: joining a group at construction, loading a node as template,
 * and rebuilding the written node. GetASTTree copies the template and asks BuildJoinCondition for
 * the ON condition, which combines the loaded condition with the links' expressions in the order
 * loading would split them back off.
 */
#include "model/DatasourceBase.h"

#include <algorithm>

#include "ast/LogicalExpressionUtils.h"
#include "ast/Statements.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "model/DatasourceGroup.h"
#include "model/Link.h"
#include "model/QueryBuilder.h"

TvnDatasourceBase::TvnDatasourceBase(TComponent* AOwner) : TvnQueryBuilderControlOwner(AOwner) {
    // An owner that is a group takes the new item as its member; any other owner leaves
    // ParentGroup null.
    ParentGroup = dynamic_cast<TvnDatasourceGroup*>(AOwner);
    if (ParentGroup) ParentGroup->Add(this);
}

void TvnDatasourceBase::Destroy() {
    // A group being destroyed is not asked to remove members.
    if (ParentGroup && !ParentGroup->IsDestroying()) ParentGroup->Remove(this);
    FJoinKind = nullptr;
    FreeNode(JoinCondition);
    JoinCondition = nullptr;
    FreeNode(FromSource);
    FromSource = nullptr;
    inherited::Destroy();
}

void TvnDatasourceBase::OnAdopted() { ParentGroup = nullptr; }

void TvnDatasourceBase::GetItemsByType(std::vector<TvnDatasourceBase*>& List, const ClassRef* ItemClass,
                                       bool WithDescendants) {
    if (ClassType() == ItemClass || (WithDescendants && InheritsFrom(ItemClass))) List.push_back(this);
}

void TvnDatasourceBase::LoadFromAST(TSQLFromSource* Node) {
    // Node must not be the current template, which is freed first.
    FreeNode(FromSource);
    FromSource = Node;
    SetJoinKind(Node->JoinKind);
    FreeNode(JoinCondition);
    JoinCondition = Node->JoinCondition;
    // Taken out of the node so the template keeps no ON condition and the condition is not owned
    // twice.
    Node->JoinCondition = nullptr;
    NotifySQLUpdated();
}

bool TvnDatasourceBase::ContainsDatasource(TvnDatasourceBase* Item, bool) { return Item == this; }

void TvnDatasourceBase::UpdateChecks() {}

void TvnDatasourceBase::GetDatasourcesBottomUp(std::vector<TSQLFromSource*>&) {}

void TvnDatasourceBase::GetASTChildren(std::vector<TastNode*>& List) {
    if (FromSource) List.push_back(FromSource);
}

TastNode* TvnDatasourceBase::GetASTTree() {
    if (!FromSource) return nullptr;
    // The clone is freed if building the condition throws.
    auto* tree = static_cast<TSQLFromSource*>(FromSource->Clone());
    tree->JoinKind = FJoinKind;
    try {
        tree->JoinCondition = BuildJoinCondition();
    } catch (...) {
        FreeNode(tree);
        throw;
    }
    return tree;
}

void TvnDatasourceBase::SetJoinKind(TSQLJoinKind* JoinKind) {
    FJoinKind = JoinKind;
    if (FromSource) FromSource->JoinKind = JoinKind;
    NotifySQLUpdated();
}

bool TvnDatasourceBase::IsSplitOffWhenLoaded(TvnLink* Link) {
    // Example: members A then B (this): the link A.id = B.a_id is split off, its left end before B
    // and its right end in B; a link without field names never is.
    if (Link->LeftField.empty() || Link->RightField.empty() || !ParentGroup) return false;
    TvnDatasourceBase* left = Link->LeftDatasource;
    TvnDatasourceBase* right = Link->RightDatasource;
    return (ContainsDatasource(right, true) && ParentGroup->ContainsDatasourceBefore(left, this)) ||
           (ContainsDatasource(left, true) && ParentGroup->ContainsDatasourceBefore(right, this));
}

TSQLExpressionItem* TvnDatasourceBase::BuildJoinCondition() {
    // Until the condition is split into links it is written back as loaded.
    std::vector<TSQLExpressionItem*> parts;
    if (JoinCondition) parts.push_back(JoinCondition);
    // Loading makes a link of each comparison between a field before this item
    // and one in it, in their order, and keeps the rest as one condition after
    // them: written in that order, the condition reads back into the same links.
    std::vector<TvnLink*> links(Joins);
    // Split-off links go first, each part keeping its own order.
    std::stable_partition(links.begin(), links.end(), [this](TvnLink* link) { return IsSplitOffWhenLoaded(link); });
    for (TvnLink* link : links)
        if (link->LinkExpression) parts.push_back(link->LinkExpression);
    if (parts.empty()) return nullptr;
    // Without links, JoinCondition is the only part and is copied as loaded, without
    // simplification.
    if (Joins.empty()) return JoinCondition->Clone();
    // A single condition needs no AND around it (nor the brackets an OR would get there).
    if (parts.size() == 1) return SimplifyLogicalExpression(parts.front()->Clone());
    auto* condition = TSQLExpressionAnd::Create(TreeProvider());
    try {
        for (TSQLExpressionItem* part : parts) condition->Add(part->Clone());
    } catch (...) {
        FreeNode(condition);
        throw;
    }
    return SimplifyLogicalExpression(condition);
}

TastSyntaxProvider* TvnDatasourceBase::TreeProvider() const {
    // Falls back to the template's provider when the query builder gives none.
    TvnBaseSyntaxProvider* component = QueryBuilder ? QueryBuilder->SyntaxProvider() : nullptr;
    if (component && component->ASTSyntaxProvider) return component->ASTSyntaxProvider;
    return FromSource ? FromSource->SyntaxProvider : nullptr;
}
