// The operations of a SELECT block on its FROM clause: adding tables and
// derived tables, and linking fields by hand or along foreign keys.
#include <algorithm>
#include <memory>

#include "ast/IdentifierQuoting.h"
#include "ast/Statements.h"
#include "ast/SyntaxProvider.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "metadata/MetadataRelation.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "model/Link.h"
#include "model/QueryBuilder.h"
#include "model/UnionSubQuery.h"
#include "platform/core/Strings.h"

namespace {

// The groups containing Item, from the FROM clause down to Item's own group.
std::vector<TvnDatasourceGroup*> GroupChain(TvnDatasourceBase* Item) {
    std::vector<TvnDatasourceGroup*> chain;
    // Walking up and inserting at the front puts the outermost group first. An item in G2, inside
    // G1, inside the clause group F gives [F, G1, G2], so two chains can be compared from the
    // start.
    for (TvnDatasourceGroup* group = Item->ParentGroup; group; group = group->ParentGroup)
        chain.insert(chain.begin(), group);
    return chain;
}

// The member of Group that is Item or contains it.
TvnDatasourceBase* MemberContaining(TvnDatasourceGroup* Group, TvnDatasourceBase* Item) {
    for (TvnDatasourceBase* member : Group->Items)
        if (member->ContainsDatasource(Item, true)) return member;
    return nullptr;
}

// A reference to field Field (as the database names it) of Datasource's source, as a column
// expression.
TSQLExpressionColumn* ColumnOf(TastSyntaxProvider* Provider, TvnDatasourceBase* Datasource, const std::string& Field) {
    auto* expression = TSQLExpressionColumn::Create(Provider);
    expression->Column = TSQLObjectColumn::Create(Provider);
    expression->Column->AddName(QuoteBareName(Field, Provider));
    // The column is bound to the datasource's FROM source rather than left to be found by name, so
    // it points at that exact table even when two sources share a name.
    expression->Column->ReferencedSource = Datasource->FromSource;
    return expression;
}

}  // namespace

TvnDataSourceObject* TvnUnionSubQuery::AddObject(const std::string& ObjectName, const std::string& Alias) {
    // Point (0, 0) leaves the placement of the window to the work area.
    return AddObjectAt(ObjectName, TPoint{0, 0}, Alias);
}

TvnDataSourceObject* TvnUnionSubQuery::AddObjectAt(const std::string& ObjectName, TPoint Point,
                                                   const std::string& Alias) {
    TvnBaseSyntaxProvider* syntaxProvider = QueryBuilder ? QueryBuilder->SyntaxProvider() : nullptr;
    if (!syntaxProvider) return nullptr;
    TvnDataSourceObject* datasource = nullptr;
    WithUpdate([&] {
        TSQLFromObject* node = syntaxProvider->CreateSQLFromObject(ObjectName, Alias);
        // A new table starts without a join kind; AddLink later turns a missing or CROSS join into
        // INNER when a link arrives.
        node->JoinKind = nullptr;
        if (Alias.empty() && node->DatabaseObject) {
            // A second table of one name needs an alias to be told apart.
            const std::string name = node->DatabaseObject->GetObjName();
            const std::string unused = UnusedSourceName(name, false);
            // With Orders already in the member, UnusedSourceName gives Orders1 and that becomes
            // the alias; a name not in use comes back unchanged and no alias is made.
            if (unused != name) {
                node->Alias = TSQLAliasObjectAlias::Create(node->SyntaxProvider);
                node->Alias->Name = unused;
            }
        }
        try {
            datasource = TvnDataSourceObject::Create(FromClause);
        } catch (...) {
            // Until Data is set below, nothing else owns the node, so it is freed here if the
            // datasource cannot be made.
            FreeNode(node);
            throw;
        }
        // The node points back at its datasource before the datasource loads from it.
        node->Data = datasource;
        datasource->LoadFromAST(node);
        try {
            datasource->RefreshMetadata();
        } catch (...) {
            // A table the database cannot describe now is not added: the query stays as it was.
            datasource->Free();
            throw;
        }
        datasource->SetLeft(Point.X);
        datasource->SetTop(Point.Y);
        // Controls are made only once the member has its own; otherwise they are made later
        // together with the rest.
        if (ControlsCreated && datasource->CanCreateControls()) datasource->CreateControl();
    });
    return datasource;
}

TvnDataSourceObject* TvnUnionSubQuery::AddObjectWithFK(const std::string& ObjectName, const std::string& Alias) {
    return AddObjectWithFKAt(ObjectName, TPoint{0, 0}, Alias);
}

TvnDataSourceObject* TvnUnionSubQuery::AddObjectWithFKAt(const std::string& ObjectName, TPoint Point,
                                                         const std::string& Alias) {
    TvnDataSourceObject* datasource = nullptr;
    // The add and the foreign-key links share one WithUpdate, so listeners see a single change.
    WithUpdate([&] {
        datasource = AddObjectAt(ObjectName, Point, Alias);
        // No links are made when the table could not be added, for example without a syntax
        // provider.
        if (datasource) AddFKLinksForObject(datasource);
    });
    return datasource;
}

std::string TvnUnionSubQuery::UnusedSourceName(const std::string& Base, bool Numbered) {
    // A missing FROM clause makes every name count as free.
    auto used = [&](const std::string& Name) { return FromClause && FromClause->NamesDatasource(Name); };
    // Unnumbered, a free Base comes back as it is. Numbered always appends a number: for "Query"
    // with Query1 taken, the loop returns Query2.
    if (!Numbered && !used(Base)) return Base;
    // The number goes after the name itself, not after its quotes: "Orders" gives Orders1.
    const std::string bare = BareName(Base);
    const TastSyntaxProvider* provider = FromClause ? FromClause->TreeProvider() : nullptr;
    // The loop has no upper bound; it ends at the first number not in use.
    for (int number = 1;; ++number) {
        const std::string name = bare + std::to_string(number);
        if (!used(name)) return QuoteIdentifier(name, provider);
    }
}

void TvnUnionSubQuery::AddSubQueryEvent(TObject*) {
    TvnBaseSyntaxProvider* syntaxProvider = QueryBuilder ? QueryBuilder->SyntaxProvider() : nullptr;
    if (!syntaxProvider) return;  // the nodes need the dialect
    TastSyntaxProvider* provider = syntaxProvider->ASTSyntaxProvider;
    FromClause->WithUpdate([&] {
        auto* node = TSQLFromQuery::Create(provider);
        try {
            node->Alias = TSQLAliasObjectAsAlias::Create(provider);
            // In a member with no QueryN sources this gives Query1.
            node->Alias->Name = UnusedSourceName("Query", true);
            auto* statement = TSQLSubSelectStatement::Create(provider);
            // Each part is attached to the node as soon as it is made, so the catch below frees
            // the partly built node as a whole.
            node->SubQuery = statement;
            auto* select = TSQLSubQuerySelectExpression::Create(provider);
            statement->Add(select);
            select->SelectItems = TSQLSelectItems::Create(provider);
            select->FromClause = TSQLFromClause::Create(provider);
        } catch (...) {
            FreeNode(node);
            throw;
        }
        TvnDataSourceQuery* datasource;
        try {
            // The node is still unowned here, so it is freed if the datasource cannot be made.
            datasource = TvnDataSourceQuery::Create(FromClause);
        } catch (...) {
            FreeNode(node);
            throw;
        }
        node->Data = datasource;
        datasource->LoadFromAST(node);
        if (ControlsCreated && datasource->CanCreateControls()) datasource->CreateControl();
    });
}

void TvnUnionSubQuery::AddTableEvent(TObject*) {
    if (QueryBuilder) QueryBuilder->ShowAddObjectForm();
}

TvnLink* TvnUnionSubQuery::AddLink(TvnDatasourceBase* Datasource1, const std::string& Field1,
                                   TvnDatasourceBase* Datasource2, const std::string& Field2) {
    // The item that carries the condition: of the two members of the deepest
    // group holding both ends, the later one.
    const std::vector<TvnDatasourceGroup*> chain1 = GroupChain(Datasource1);
    const std::vector<TvnDatasourceGroup*> chain2 = GroupChain(Datasource2);
    TvnDatasourceGroup* common = nullptr;
    // The common prefix of the two chains gives the deepest shared group. For [F, G1, G2] and [F,
    // G1, G3], the loop stops at index 2, so common is G1.
    for (std::size_t i = 0; i < chain1.size() && i < chain2.size() && chain1[i] == chain2[i]; ++i) common = chain1[i];
    // Without even one shared group the ends lie in different SELECT blocks.
    if (!common) throw Exception("Can't link datasources of different SELECT blocks");
    TvnDatasourceBase* member1 = MemberContaining(common, Datasource1);
    TvnDatasourceBase* member2 = MemberContaining(common, Datasource2);
    // On a tie, when both ends lie in one member, member1 is the anchor, and the check below
    // rejects it only if it is first.
    TvnDatasourceBase* anchor = common->IndexOf(member2) > common->IndexOf(member1) ? member2 : member1;
    // The first item of a join chain cannot carry an ON condition.
    if (common->IndexOf(anchor) == 0)
        throw Exception("Can't link two fields of the first datasource of a join with each other");

    // Without a statement node the provider is null.
    TastSyntaxProvider* provider = QueryNode ? QueryNode->SyntaxProvider : nullptr;
    TvnLink* link = nullptr;
    anchor->WithUpdate([&] {
        // The condition reads Datasource1.Field1 = Datasource2.Field2; the left column already
        // belongs to the condition, so a failure on the right side frees both with it.
        auto* condition = TSQLExpressionOperatorBinary::Create(provider, ColumnOf(provider, Datasource1, Field1), "=");
        try {
            condition->RightExpression = ColumnOf(provider, Datasource2, Field2);
        } catch (...) {
            FreeNode(condition);
            throw;
        }
        link = anchor->CreateDatasourceLink(Datasource1, Field1, Datasource2, Field2, condition);
        TSQLJoinKind* kind = anchor->GetJoinKind();
        // An ON condition needs a join that can carry one, so a missing or CROSS join becomes
        // INNER; other join kinds are kept.
        if (!kind || Is<TSQLJoinKindCross>(kind))
            anchor->SetJoinKind(TSQLJoinKindInner::Create(anchor->TreeProvider()));
        anchor->NotifySQLUpdated();
    });
    return link;
}

TvnLink* TvnUnionSubQuery::FindLink(TvnDatasourceBase* Datasource1, const std::string& Field1,
                                    TvnDatasourceBase* Datasource2, const std::string& Field2) {
    return FromClause->FindLink(Datasource1, Field1, Datasource2, Field2);
}

void TvnUnionSubQuery::AddFKLinksForObject(TvnDataSourceObject* Datasource) {
    // The check comes before anything changes, so without metadata the query is left as it was.
    if (!QueryBuilder || !QueryBuilder->MetadataProvider()) throw Exception("No metadata provider!");
    TSQLDatabaseObject* object = Datasource ? Datasource->GetObjectName() : nullptr;
    if (!object) return;
    // Inside one bracket of the control the relations of each table are
    // fetched once, however many links and cardinalities ask for them.
    QueryBuilder->BeginUpdate();
    try {
        WithUpdate([&] {
            TObjectList* relations = QueryBuilder->GetTableRelations(object);
            for (int r = 0; relations && r < relations->Count(); ++r) {
                auto* relation = static_cast<TSQLMetadataRelation*>(relations->Items(r));
                TvnBaseSyntaxProvider* syntaxProvider = QueryBuilder->SyntaxProvider();
                if (!syntaxProvider || !relation->FKTable || !relation->PKTable) continue;
                // When this table is the FK side of the relation, links run from it to each PK
                // table; otherwise they run from each FK table to it.
                const bool own = syntaxProvider->IsDBObjectNamesEqual(object, relation->FKTable);
                std::vector<TvnDataSourceObject*> others;
                FindTablesByDBName(own ? relation->PKTable : relation->FKTable, others);
                // Columns are paired by position up to the shorter list. A two-column key gives
                // two links, and any extra column on one side is ignored.
                const int pairs = std::min(relation->FKColumns->Count(), relation->PKColumns->Count());
                for (TvnDataSourceObject* other : others) {
                    // The search also finds this table itself. Skipping it means a
                    // self-referencing key links only to other copies of the same table.
                    if (other == Datasource) continue;
                    TvnDatasourceBase* from = own ? static_cast<TvnDatasourceBase*>(Datasource) : other;
                    TvnDatasourceBase* to = own ? static_cast<TvnDatasourceBase*>(other) : Datasource;
                    for (int k = 0; k < pairs; ++k) {
                        const std::string fkField = relation->FKColumns->Strings(k);
                        const std::string pkField = relation->PKColumns->Strings(k);
                        // Checking first keeps links unique, so running this again for the same
                        // table adds nothing.
                        if (!FindLink(from, fkField, to, pkField)) AddLink(from, fkField, to, pkField);
                    }
                }
            }
        });
    } catch (...) {
        // EndUpdate runs on the failing path as well, so the bracket opened above is always
        // closed.
        QueryBuilder->EndUpdate();
        throw;
    }
    QueryBuilder->EndUpdate();
}

void TvnUnionSubQuery::FindTablesByDBName(TSQLDatabaseObject* DatabaseObject, std::vector<TvnDataSourceObject*>& List) {
    FromClause->FindTablesByDBName(DatabaseObject, List);
}
