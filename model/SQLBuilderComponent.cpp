/*
 * Links the component and its main control both ways: the component adds itself to the control's
 * SQLBuilders list and asks for free notification, so either side can drop the other. SQLUpdated
 * replaces the held tree with the control's current query, and GetSQL prints that tree on demand
 * through a builder that writes into an owned string stream.
 */
#include "model/SQLBuilderComponent.h"

#include <algorithm>

#include "ast/Node.h"
#include "ast/SQLBuilder.h"
#include "model/QueryBuilder.h"
#include "model/SubQuery.h"
#include "platform/core/Streams.h"
#include "platform/core/TypInfo.h"

VN_PUBLISHED(TvnBaseSQLBuilder) {
    props.Reference("QueryBuilder", &TvnBaseSQLBuilder::QueryBuilder, &TvnBaseSQLBuilder::SetQueryBuilder);
    props.Event("OnSQLUpdated", &TvnBaseSQLBuilder::OnSQLUpdated);
}

TvnBaseSQLBuilder::TvnBaseSQLBuilder(TComponent* AOwner) : TComponent(AOwner) {}

void TvnBaseSQLBuilder::AfterConstruction() {
    inherited::AfterConstruction();
    // The builder class is known only once the object has its final class.
    const auto* builderClass = ClassOf<TSQLBuilderStream::ClassFamily>(SQLBuilderClass());
    // A subclass that names a class outside the stream-builder family fails here, while the object
    // is being created.
    if (!builderClass) throw EInvalidCast(ClassType()->ClassName() + " names no builder that writes into a stream");
    FStream = TStringStream::Create();
    FBuilder = builderClass->Create(FStream);
}

void TvnBaseSQLBuilder::Destroy() {
    // Detaching comes first, taking this component off the control's list before the builder and
    // stream it prints with are freed.
    SetQueryBuilder(nullptr);
    DropQueryTree();
    FreeAndNil(FBuilder);
    FreeAndNil(FStream);
    inherited::Destroy();
}

void TvnBaseSQLBuilder::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove && AComponent == FQueryBuilder) {
        // The control is going away and empties its own list.
        FQueryBuilder = nullptr;
        DropQueryTree();
    }
    inherited::Notification(AComponent, Operation);
}

void TvnBaseSQLBuilder::SetQueryBuilder(TvnQueryBuilder* Value) {
    if (Value == FQueryBuilder) return;
    if (FQueryBuilder) {
        FQueryBuilder->RemoveFreeNotification(this);
        auto& list = FQueryBuilder->SQLBuilders;
        // Erase with remove drops every occurrence of this component from the control's list.
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    FQueryBuilder = Value;
    if (!Value) {
        DropQueryTree();
        return;
    }
    Value->FreeNotification(this);
    Value->SQLBuilders.push_back(this);
    // Attaching refreshes at once, so the copy and OnSQLUpdated follow the new control right away.
    SQLUpdated();
}

void TvnBaseSQLBuilder::SQLUpdated() {
    DropQueryTree();
    // The tree is owned here and freed by DropQueryTree. A control without a query leaves the
    // component with no copy, and GetSQL then returns the empty string.
    if (FQueryBuilder && FQueryBuilder->Query) FQueryTree = FQueryBuilder->Query->GetASTTree();
    if (OnSQLUpdated) OnSQLUpdated(this);
}

std::string TvnBaseSQLBuilder::GetSQL() {
    if (!FQueryTree) return std::string();
    // The same builder and stream serve every call, so the builder is reset before each build.
    FBuilder->ResetBuilder();
    FQueryTree->BuildSQL(FBuilder, true);
    return FStream->DataString();
}

void TvnBaseSQLBuilder::DropQueryTree() {
    if (FQueryTree) FreeNode(FQueryTree);
    FQueryTree = nullptr;
}
