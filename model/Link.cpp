#include "model/Link.h"

#include <algorithm>

#include "ast/Statements.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "model/DatasourceBase.h"
#include "model/DatasourceGroup.h"
#include "model/QueryBuilder.h"

TvnLink::TvnLink(TComponent* AOwner)
    : TvnQueryBuilderControlOwner(AOwner), OwnerDatasource(As<TvnDatasourceBase>(AOwner)) {
    OwnerDatasource->Joins.push_back(this);
}

void TvnLink::Destroy() {
    SetLeftDatasource(nullptr);
    SetRightDatasource(nullptr);
    FreeNode(LinkExpression);
    LinkExpression = nullptr;
    if (!OwnerDatasource->IsDestroying()) {
        auto& joins = OwnerDatasource->Joins;
        joins.erase(std::remove(joins.begin(), joins.end(), this), joins.end());
        if (joins.empty()) OwnerDatasource->SetJoinKind(TSQLJoinKindCross::Create(OwnerDatasource->TreeProvider()));
        OwnerDatasource->NotifySQLUpdated();
    }
    inherited::Destroy();
}

void TvnLink::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove) {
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
    if (LeftDatasource && LeftDatasource != RightDatasource) LeftDatasource->RemoveFreeNotification(this);
    LeftDatasource = Datasource;
    if (Datasource) Datasource->FreeNotification(this);
    if (!IsDestroying()) NotifySQLUpdated();
}

void TvnLink::SetRightDatasource(TvnDatasourceBase* Datasource) {
    if (Datasource == RightDatasource) return;
    if (RightDatasource && RightDatasource != LeftDatasource) RightDatasource->RemoveFreeNotification(this);
    RightDatasource = Datasource;
    if (Datasource) Datasource->FreeNotification(this);
    if (!IsDestroying()) NotifySQLUpdated();
}

void TvnLink::SetLeftField(const std::string& Name) {
    if (Name == LeftField) return;
    LeftField = Name;
    NotifySQLUpdated();
}

void TvnLink::SetRightField(const std::string& Name) { RightField = Name; }

void TvnLink::SetLinkExpression(TSQLExpressionItem* Expression) {
    if (Expression == LinkExpression) return;
    if (Expression && LinkExpression && Expression->GetSimpleSQL() == LinkExpression->GetSimpleSQL()) {
        FreeNode(Expression);
        return;
    }
    FreeNode(LinkExpression);
    LinkExpression = Expression;
    LoadSubQueries(LinkExpression);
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
        if (group->GetCount() == 0) return nullptr;
        Item = group->GetItems(0);
    }
    return Item;
}
