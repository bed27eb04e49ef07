/*
 * Writes a sub-query's model as an indented text tree, one line per node and two spaces per level.
 * DescribeModel starts the walk, and ModelTreePrinter descends from union groups into their select
 * members. For each member it prints the FROM clause (datasources, nested groups and their links)
 * and the select list. At every node it also recurses into the sub-queries reached through that
 * node's proxies. All lines collect in one stream, and quoting keeps every text value on its own
 * line.
 */
#include "apps/vnqb-model/ModelTreePrinter.h"

#include <cctype>
#include <sstream>

#include "ast/Node.h"
#include "ast/Statements.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "model/Link.h"
#include "model/QueryBase.h"
#include "model/SelectList.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"

namespace {

// A text value in double quotes, with quotes, backslashes and line breaks escaped.
std::string Quoted(const std::string& Text) {
    // For example, a"b followed by a line break becomes "a\"b\n".
    std::string quoted = "\"";
    for (char c : Text) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\n':
                quoted += "\\n";
                break;
            default:
                quoted += c;
        }
    }
    return quoted + "\"";
}

std::string ClassNameOf(const TObject* Object) { return Object->ClassType()->ClassName(); }

// The set operator joining a member or group to the item before it, as written.
std::string UnionOperatorOf(TvnQueryBase* Item) {
    // An item without a query node prints "?".
    if (!Item->QueryNode) return "?";
    std::string name = Item->QueryNode->UnionOperator;
    // The operator is upper-cased and gets " ALL" added when UnionAll is set, so "union" becomes
    // "UNION ALL".
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Item->QueryNode->UnionAll ? name + " ALL" : name;
}

// How a FROM item joins the items before it: the join as printed, or "comma".
std::string JoinOf(TvnDatasourceBase* Item) {
    TSQLJoinKind* kind = Item->GetJoinKind();
    // A missing join kind means the item follows the one before it after a comma.
    return kind ? Quoted(kind->GetSimpleSQL()) : "comma";
}

// A link end: the datasource's caption (a group is named by its class) and the field.
std::string LinkEnd(TvnDatasourceBase* Datasource, const std::string& Field) {
    std::string name = "?";
    // A datasource is named by its caption, any other non-null object by its class in parentheses,
    // and null stays "?". Caption "o" with field "OrderID" gives "o.OrderID", and an empty field
    // adds no dot.
    if (auto* datasource = dynamic_cast<TvnDatasource*>(Datasource))
        name = datasource->GetCaption();
    else if (Datasource)
        name = "(" + ClassNameOf(Datasource) + ")";
    return Quoted(Field.empty() ? name : name + "." + Field);
}

const char* CardinalityName(TvnQueryBuilderLinkCardinality Cardinality) {
    switch (Cardinality) {
        case qblcOne:
            return "one";
        case qblcMany:
            return "many";
        default:
            return "unknown";
    }
}

const char* SortTypeName(TvnQueryBuilderItemSortType SortType) {
    switch (SortType) {
        case stAsc:
            return "ascending";
        case stDesc:
            return "descending";
        default:
            return "none";
    }
}

class ModelTreePrinter {
public:
    std::string Text() const { return FOut.str(); }

    void SubQuery(TvnSubQuery* Query, int Depth) {
        Line(Depth, Query->GetIsMainQuery() ? "main query" : "sub-query");
        UnionItems(Query, Depth + 1);
    }

private:
    // Depth 2 indents by four spaces.
    void Line(int Depth, const std::string& Text) { FOut << std::string(2 * Depth, ' ') << Text << '\n'; }

    // The sub-queries whose proxies stand in Owner's tree pieces.
    void SubQueriesOf(TvnQueryBuilderControlOwner* Owner, int Depth) {
        for (TvnSubSelectStatementProxy* proxy : Owner->SubQueryProxies)
            if (proxy->SubQuery) SubQuery(proxy->SubQuery, Depth);
    }

    void UnionItems(TvnUnionGroup* Group, int Depth) {
        for (int i = 0; i < Group->GetCount(); ++i) {
            TvnQueryBase* item = Group->GetItems(i);
            // The first item has no operator; each later one shows the operator that joins it to
            // the item before.
            const std::string joined = i == 0 ? "" : " " + Quoted(UnionOperatorOf(item));
            if (auto* member = dynamic_cast<TvnUnionSubQuery*>(item)) {
                Line(Depth, "select" + joined);
                SubQueriesOf(member, Depth + 1);
                FromClause(member->FromClause, Depth + 1);
                SelectList(member->SelectList, Depth + 1);
            } else if (auto* group = dynamic_cast<TvnUnionGroup*>(item)) {
                Line(Depth, "group" + joined);
                UnionItems(group, Depth + 1);
            }
        }
    }

    void FromClause(TvnFromClause* Clause, int Depth) {
        if (!Clause) return;
        Line(Depth, "from");
        SubQueriesOf(Clause, Depth + 1);
        // Only index 0 counts as first, so it alone prints without a join.
        for (size_t i = 0; i < Clause->Items.size(); ++i) FromItem(Clause->Items[i], i == 0, Depth + 1);
    }

    // The first item of a chain is joined to nothing, so no join is shown for it.
    void FromItem(TvnDatasourceBase* Item, bool First, int Depth) {
        std::string text;
        if (auto* datasource = dynamic_cast<TvnDatasource*>(Item)) {
            text = "datasource " + ClassNameOf(Item) + " caption=" + Quoted(datasource->GetCaption()) +
                   " alias=" + Quoted(datasource->GetAlias());
        } else {
            text = "group " + ClassNameOf(Item);
        }
        Line(Depth, First ? text : text + " join=" + JoinOf(Item));
        SubQueriesOf(Item, Depth + 1);
        for (TvnLink* link : Item->Joins) Link(link, Depth + 1);
        // A nested group's items start a new chain, so the group's own first item also shows no
        // join.
        if (auto* group = dynamic_cast<TvnDatasourceGroup*>(Item))
            for (size_t i = 0; i < group->Items.size(); ++i) FromItem(group->Items[i], i == 0, Depth + 1);
    }

    void Link(TvnLink* Link, int Depth) {
        // Any connect type other than ctOuter prints as "inner".
        auto outer = [](TvnQueryBuilderLinkConnectType Type) { return Type == ctOuter ? "outer" : "inner"; };
        TSQLExpressionItem* expression = Link->GetLinkExpression();
        // The link's join is read from its owner datasource, not from either end.
        Line(Depth,
             "link join=" + JoinOf(Link->OwnerDatasource) + " left=" + LinkEnd(Link->LeftDatasource, Link->LeftField) +
                     " right=" + LinkEnd(Link->RightDatasource, Link->RightField) +
                     " sides=" + outer(Link->GetLeftType()) + ":" + outer(Link->GetRightType()) + " cardinality=" +
                     CardinalityName(Link->LeftCardinality) + ":" + CardinalityName(Link->RightCardinality) +
                     " expression=" + Quoted(expression ? expression->GetSimpleSQL() : ""));
        SubQueriesOf(Link, Depth + 1);
    }

    void SelectList(TvnSelectList* List, int Depth) {
        if (!List) return;
        Line(Depth, "rows");
        SubQueriesOf(List, Depth + 1);
        for (int i = 0; i < List->GetCount(); ++i) Row(List->GetItems(i), i + 1, Depth + 1);
    }

    void Row(TvnSelectItem* Item, int Number, int Depth) {
        std::string text = "row " + std::to_string(Number);
        // A row without an expression prints "empty", but its criteria are still listed below.
        if (!Item->ExpressionNode) {
            text += " empty";
        } else {
            text += " expression=" + Quoted(Item->GetExpression()) + " alias=" + Quoted(Item->GetAlias()) +
                    " output=" + (Item->Select ? "yes" : "no") + " sort=" + SortTypeName(Item->SortType);
            // The sort order is printed from 1, so GetSortOrder() 0 gives order=1; it appears only
            // for sorted rows.
            if (Item->SortType != stNone) text += " order=" + std::to_string(Item->GetSortOrder() + 1);
            text += " grouping=" + Quoted(Item->GetGroupByTypeName());
        }
        // The criteria cells up to the last filled one.
        int last = Item->GetConditionsCount();
        while (last > 0 && Item->GetCondition(last - 1).empty()) --last;
        // Only trailing empty criteria are dropped. Cells "", "> 5", "" give last=2 and print
        // criteria=["", "> 5"].
        if (last > 0) {
            text += " criteria=[";
            for (int k = 0; k < last; ++k) text += (k ? ", " : "") + Quoted(Item->GetCondition(k));
            text += "]";
        }
        Line(Depth, text);
        // A row's sub-queries are printed one level below the row line.
        SubQueriesOf(Item, Depth + 1);
    }

    std::ostringstream FOut;
};

}  // namespace

// The walk starts at depth 0, so the first line has no indent.
std::string DescribeModel(TvnSubQuery* Query) {
    ModelTreePrinter printer;
    printer.SubQuery(Query, 0);
    return printer.Text();
}
