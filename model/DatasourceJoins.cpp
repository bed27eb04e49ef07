// The ON condition of a FROM item as links: splitting a parsed condition into
// links, finding and making links, and dropping the links of a datasource
// that goes away.
#include <algorithm>

#include "ast/IdentifierQuoting.h"
#include "ast/LogicalExpressionUtils.h"
#include "ast/Statements.h"
#include "model/DatasourceBase.h"
#include "model/DatasourceGroup.h"
#include "model/Link.h"
#include "model/SelectList.h"
#include "model/UnionSubQuery.h"
#include "platform/core/Strings.h"

namespace {

// The datasource a column operand (looked through brackets) is bound to, or null.
TvnDatasourceBase* BoundDatasource(TSQLExpressionItem* Operand, std::string& Field) {
    auto* column = dynamic_cast<TSQLExpressionColumn*>(CoreOfExpression(Operand));
    if (!column || !column->Column || !column->Column->ReferencedSource) return nullptr;
    Field = BareName(column->Column->GetObjName());
    return static_cast<TvnDatasourceBase*>(column->Column->ReferencedSource->Data);
}

// Splits conditions of the ON clause of Item (a member of Group) into links.
class TJoinSplitter {
public:
    TJoinSplitter(TvnDatasourceBase* AItem, TvnDatasourceGroup* AGroup) : Item(AItem), Group(AGroup) {}

    // Takes ownership of C; returns what is left of it (null when it all
    // became links, in which case C is consumed).
    TSQLExpressionItem* Extract(TSQLExpressionItem* C) {
        auto* collection = dynamic_cast<TSQLExpressionAnd*>(CoreOfExpression(C));
        if (!collection) return TryLink(C) ? nullptr : C;
        int i = 0;
        while (i < collection->GetCount()) {
            TSQLExpressionItem* member = collection->Extract(i);
            TSQLExpressionItem* rest = Is<TSQLExpressionAnd>(CoreOfExpression(member)) ? Extract(member)
                                       : TryLink(member)                               ? nullptr
                                                                                       : member;
            if (rest) collection->Insert(i++, rest);
        }
        if (collection->GetCount() > 0) return C;
        FreeNode(C);
        return nullptr;
    }

private:
    bool IsIn(TvnDatasourceBase* X) const { return Item->ContainsDatasource(X, true); }
    bool IsBefore(TvnDatasourceBase* X) const { return Group && Group->ContainsDatasourceBefore(X, Item); }

    // Makes a link owning C when C compares a field before the item with a
    // field in it.
    bool TryLink(TSQLExpressionItem* C) {
        auto* comparison = dynamic_cast<TSQLExpressionOperatorBinary*>(CoreOfExpression(C));
        if (!comparison) return false;
        std::string fieldA, fieldB;
        TvnDatasourceBase* a = BoundDatasource(comparison->Expression, fieldA);
        TvnDatasourceBase* b = BoundDatasource(comparison->RightExpression, fieldB);
        if (!a || !b) return false;
        if (IsIn(a) && IsBefore(b))
            Item->CreateDatasourceLink(b, fieldB, a, fieldA, C);
        else if (IsIn(b) && IsBefore(a))
            Item->CreateDatasourceLink(a, fieldA, b, fieldB, C);
        else
            return false;
        return true;
    }

    TvnDatasourceBase* Item;
    TvnDatasourceGroup* Group;
};

// Whether a name inside Expression is bound to a FROM source of Datasource.
bool RefersTo(TSQLExpressionItem* Expression, TvnDatasourceBase* Datasource) {
    std::vector<TastExtender*> pending{Expression};
    TastChildList children;
    while (!pending.empty()) {
        TastExtender* node = pending.back();
        pending.pop_back();
        if (auto* name = dynamic_cast<TSQLDatabaseObject*>(node); name && name->ReferencedSource) {
            auto* source = static_cast<TvnDatasourceBase*>(name->ReferencedSource->Data);
            if (source && Datasource->ContainsDatasource(source, true)) return true;
        }
        children.clear();
        node->GetMyChildren(children);
        pending.insert(pending.end(), children.begin(), children.end());
    }
    return false;
}

// Whether Item goes when Removed goes: it is Removed, or brackets around
// nothing else (brackets a removal empties are freed with it).
bool GoesWith(TvnDatasourceBase* Item, TvnQueryBuilderControlOwner* Removed) {
    if (Item == Removed) return true;
    auto* group = dynamic_cast<TvnDatasourceGroup*>(Item);
    return group && !Is<TvnFromClause>(group) &&
           std::all_of(group->Items.begin(), group->Items.end(),
                       [&](TvnDatasourceBase* Member) { return GoesWith(Member, Removed); });
}

// The member of Item's group nearest before Item that stays when Removed goes.
TvnDatasourceBase* ItemBeforeAfterRemoval(TvnDatasourceBase* Item, TvnQueryBuilderControlOwner* Removed) {
    TvnDatasourceGroup* group = Item->ParentGroup;
    if (!group) return nullptr;
    auto it = std::find(group->Items.begin(), group->Items.end(), Item);
    while (it != group->Items.begin()) {
        TvnDatasourceBase* candidate = *--it;
        if (!GoesWith(candidate, Removed)) return candidate;
    }
    return nullptr;
}

}  // namespace

void TvnDatasourceBase::LoadJoins(TvnDatasourceGroup* Group, TvnDatasourceBase* Previous) {
    if (!JoinCondition) return;
    if (!Previous) throw Exception("Can't bind join expression (prev=nil)");
    // Prepared as WHERE is, so that the remainder reads back the same.
    TSQLExpressionItem* condition = PrepareUnbracketedForLoading(JoinCondition, false);
    JoinCondition = nullptr;
    TSQLExpressionItem* rest = TJoinSplitter(this, Group).Extract(condition);
    if (!rest) return;
    TvnLink* link = TvnLink::Create(this);
    link->BeginUpdate();
    try {
        link->SetLinkExpression(rest);
        link->SetLeftDatasource(Previous);
        link->SetRightDatasource(this);
    } catch (...) {
        link->EndUpdate();
        throw;
    }
    link->EndUpdate();
    if (ControlsCreated && link->CanCreateControls()) link->CreateControl();
}

TvnLink* TvnDatasourceBase::FindLink(TvnDatasourceBase* Datasource1, const std::string& Field1,
                                     TvnDatasourceBase* Datasource2, const std::string& Field2) {
    for (TvnLink* link : Joins)
        if (link->LeftDatasource == Datasource1 && link->RightDatasource == Datasource2 &&
            AnsiUpperCase(link->LeftField) == AnsiUpperCase(Field1) &&
            AnsiUpperCase(link->RightField) == AnsiUpperCase(Field2))
            return link;
    return nullptr;
}

TvnLink* TvnDatasourceBase::GetJoins(int Index) const {
    if (Index < 0 || Index >= GetJoinsCount()) throw EListError(Format("List index out of bounds (%d)", Index));
    return Joins[static_cast<std::size_t>(Index)];
}

TvnLink* TvnDatasourceBase::CreateDatasourceLink(TvnDatasourceBase* Datasource1, const std::string& Field1,
                                                 TvnDatasourceBase* Datasource2, const std::string& Field2,
                                                 TSQLExpressionItem* Expression) {
    TvnLink* link;
    try {
        link = TvnLink::Create(this);
    } catch (...) {
        FreeNode(Expression);
        throw;
    }
    link->BeginUpdate();
    try {
        link->SetLeftField(Field1);
        link->SetRightField(Field2);
        link->SetLeftDatasource(Datasource1);
        link->SetRightDatasource(Datasource2);
        link->SetLinkExpression(Expression);
    } catch (...) {
        link->EndUpdate();
        throw;
    }
    link->EndUpdate();
    if (ControlsCreated && link->CanCreateControls()) link->CreateControl();
    return link;
}

bool TvnDatasourceBase::NotifyDatasourceDestroyingInternal(TvnQueryBuilderControlOwner* Datasource) {
    auto* removed = dynamic_cast<TvnDatasourceBase*>(Datasource);
    for (int i = GetJoinsCount() - 1; removed && i >= 0; --i) {
        if (i >= GetJoinsCount()) continue;
        TvnLink* link = Joins[static_cast<std::size_t>(i)];
        // An end in brackets the removal empties goes as well.
        if (!GoesWith(link->LeftDatasource, removed) && !GoesWith(link->RightDatasource, removed)) {
            // A condition between whole items may name a source inside one of
            // them (a member of a bracketed join): it cannot outlive that source.
            if (link->LinkExpression && RefersTo(link->LinkExpression, removed)) link->Free();
            continue;
        }
        const bool wholeItems = link->LeftField.empty() && link->RightField.empty();
        // A condition between whole items that does not name the removed
        // datasource still restricts the rows.
        const bool conditionStays = wholeItems && !GoesWith(this, removed) && link->LinkExpression &&
                                    !RefersTo(link->LinkExpression, removed);
        TvnDatasourceBase* before =
                conditionStays && link->RightDatasource == this ? ItemBeforeAfterRemoval(this, removed) : nullptr;
        if (before) {
            link->SetLeftDatasource(before);
        } else if (conditionStays && UnionSubQuery) {
            // Nothing stays before this item to join to: the condition still
            // restricts the rows, so it moves to WHERE. A copy goes (its
            // sub-queries as plain statements), since the link takes its own along.
            TSQLExpressionItem* condition = link->LinkExpression->Clone();
            link->Free();
            UnionSubQuery->SelectList->AddConditionToEveryColumn(condition, gtWhere);
        } else {
            link->Free();
        }
    }
    if (Joins.empty()) SetJoinKind(nullptr);
    return false;
}
