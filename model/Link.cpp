/*
 * A link is one join condition of its owning datasource: two end datasources, optional field
 * names, and an expression it owns. On construction it adds itself to the owner's Joins; on
 * destruction it leaves that list and resets the owner's join kind to cross when it was the last
 * link. Free notifications on both ends null an end pointer when that datasource is freed. Most
 * setters return early when nothing changes, then replace the line control and report the SQL
 * change. Cardinality comes from single-column foreign keys in the metadata, and the inner or
 * outer type of each side comes from the owner's join kind.
 */
#include "model/Link.h"

#include <algorithm>

#include "ast/Statements.h"
#include "ast/SyntaxProvider.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "metadata/MetadataRelation.h"
#include "model/DatasourceBase.h"
#include "model/DatasourceGroup.h"
#include "model/QueryBuilder.h"
#include "platform/core/Strings.h"

TvnLink::TvnLink(TComponent* AOwner)
    : TvnQueryBuilderControlOwner(AOwner), OwnerDatasource(As<TvnDatasourceBase>(AOwner)) {
    // The owner must be a datasource; the link registers itself in that owner's Joins.
    OwnerDatasource->Joins.push_back(this);
}

void TvnLink::Destroy() {
    // Clearing both ends first drops the free notifications on them.
    SetLeftDatasource(nullptr);
    SetRightDatasource(nullptr);
    FreeNode(LinkExpression);
    LinkExpression = nullptr;
    // When the owner is being destroyed itself, its Joins list is left alone.
    if (!OwnerDatasource->IsDestroying()) {
        auto& joins = OwnerDatasource->Joins;
        joins.erase(std::remove(joins.begin(), joins.end(), this), joins.end());
        // Once the last link goes, the owner's join becomes a cross join.
        if (joins.empty()) OwnerDatasource->SetJoinKind(TSQLJoinKindCross::Create(OwnerDatasource->TreeProvider()));
        OwnerDatasource->NotifySQLUpdated();
    }
    inherited::Destroy();
}

void TvnLink::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove) {
        // An end that is being freed is forgotten here, so the link never keeps a pointer to it.
        if (AComponent == LeftDatasource) LeftDatasource = nullptr;
        if (AComponent == RightDatasource) RightDatasource = nullptr;
    }
    inherited::Notification(AComponent, Operation);
}

void TvnLink::GetASTChildren(std::vector<TastNode*>& List) {
    if (LinkExpression) List.push_back(LinkExpression);
}

void TvnLink::SetLeftDatasource(TvnDatasourceBase* Datasource) {
    if (Datasource == LeftDatasource) return;
    // A datasource at both ends keeps its notification while the other end still refers to it.
    if (LeftDatasource && LeftDatasource != RightDatasource) LeftDatasource->RemoveFreeNotification(this);
    LeftDatasource = Datasource;
    if (Datasource) Datasource->FreeNotification(this);
    // During destruction, no control rebuild or SQL notice is made.
    if (IsDestroying()) return;
    ReplaceControl();
    NotifySQLUpdated();
}

void TvnLink::SetRightDatasource(TvnDatasourceBase* Datasource) {
    if (Datasource == RightDatasource) return;
    if (RightDatasource && RightDatasource != LeftDatasource) RightDatasource->RemoveFreeNotification(this);
    RightDatasource = Datasource;
    if (Datasource) Datasource->FreeNotification(this);
    if (IsDestroying()) return;
    ReplaceControl();
    NotifySQLUpdated();
}

void TvnLink::SetLeftField(const std::string& Name) {
    if (Name == LeftField) return;
    LeftField = Name;
    ReplaceControl();
    NotifySQLUpdated();
}

void TvnLink::SetRightField(const std::string& Name) {
    if (Name == RightField) return;
    RightField = Name;
    ReplaceControl();
}

void TvnLink::SetLinkExpression(TSQLExpressionItem* Expression) {
    if (Expression == LinkExpression) return;
    // The link takes ownership of Expression either way: one with the same SQL text as the current
    // expression is freed, and the current expression is kept.
    if (Expression && LinkExpression && Expression->GetSimpleSQL() == LinkExpression->GetSimpleSQL()) {
        FreeNode(Expression);
        return;
    }
    FreeNode(LinkExpression);
    LinkExpression = Expression;
    LoadSubQueries(LinkExpression);
    // Cardinality is recomputed for the new expression.
    CalcCardinality();
}

namespace {

TSQLDatabaseObject* TableOf(TvnDatasourceBase* Datasource) {
    auto* object = Datasource ? dynamic_cast<TSQLFromObject*>(Datasource->FromSource) : nullptr;
    return object ? object->DatabaseObject : nullptr;
}

// Whether Relations holds a single-field foreign key FKField of the table
// they were fetched for, referring to PKField of PKTable.
bool HasSingleFieldKey(TObjectList* Relations, TSQLDatabaseObject* PKTable, const std::string& FKField,
                       const std::string& PKField) {
    // A null Relations list means no keys.
    for (int i = 0; Relations && i < Relations->Count(); ++i) {
        auto* relation = static_cast<TSQLMetadataRelation*>(Relations->Items(i));
        // Relations to other tables are skipped, with names compared by PKTable's dialect.
        if (!relation->PKTable || !PKTable->SyntaxProvider ||
            !PKTable->SyntaxProvider->IsDBObjectNamesEqual(relation->PKTable, PKTable))
            continue;
        // Only single-column keys count, with case-insensitive field names.
        if (relation->FKColumns->Count() == 1 && relation->PKColumns->Count() == 1 &&
            SameText(relation->FKColumns->Strings(0), FKField) && SameText(relation->PKColumns->Strings(0), PKField))
            return true;
    }
    return false;
}

}  // namespace

void TvnLink::CalcCardinality() {
    LeftCardinality = RightCardinality = qblcUnknown;
    TSQLDatabaseObject* left = TableOf(LeftDatasource);
    TSQLDatabaseObject* right = TableOf(RightDatasource);
    if (!left || !right || LeftField.empty() || RightField.empty() || !QueryBuilder) return;
    // A key from the left table to the right one makes the link many-to-one: an orders table whose
    // customer field refers to the customers table's key gives Left many and Right one.
    if (HasSingleFieldKey(QueryBuilder->GetTableRelations(left), right, LeftField, RightField)) {
        LeftCardinality = qblcMany;
        RightCardinality = qblcOne;
    } else if (HasSingleFieldKey(QueryBuilder->GetTableRelations(right), left, RightField, LeftField)) {
        LeftCardinality = qblcOne;
        RightCardinality = qblcMany;
    }
}

TvnQueryBuilderLinkConnectType TvnLink::GetLeftType() const {
    TSQLJoinKind* kind = OwnerDatasource->GetJoinKind();
    return kind && kind->IsLeftOuter() ? ctOuter : ctInner;
}

TvnQueryBuilderLinkConnectType TvnLink::GetRightType() const {
    TSQLJoinKind* kind = OwnerDatasource->GetJoinKind();
    return kind && kind->IsRightOuter() ? ctOuter : ctInner;
}

TvnDatasourceBase* TvnLink::CalcDatasource(TvnDatasourceBase* Item) {
    while (auto* group = dynamic_cast<TvnDatasourceGroup*>(Item)) {
        // A group end resolves through its first member down to a leaf; an empty group gives null.
        if (group->GetCount() == 0) return nullptr;
        Item = group->GetItems(0);
    }
    return Item;
}
