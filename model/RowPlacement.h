#pragma once
// How loading a SELECT's text gives its conditions and groupings to rows of
// the grid. The loader places them on real rows; the writer asks the same
// rules, on a sketch of the rows loading will make, so that it can write
// every part of WHERE and HAVING where it will be read back.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/SelectItem.h"

class TastNode;
class TSQLExpressionItem;
class TvnBaseSyntaxProvider;

// The rows a part of each clause may go to: a row of another kind gets a new
// row next to it (an aggregate cannot carry WHERE criteria or be grouped on).
extern const TvnQueryBuilderGroupByTypes WhereRowKinds;
extern const TvnQueryBuilderGroupByTypes GroupByRowKinds;
extern const TvnQueryBuilderGroupByTypes HavingRowKinds;
// The rows whose criteria make HAVING (those of gtWhere rows make WHERE).
extern const TvnQueryBuilderGroupByTypes HavingKinds;

// The kind a row found for a part of a clause of NewKind takes: a plain
// expression becomes a row of that clause, any other kind stays.
TvnQueryBuilderGroupByType KindOfFoundRow(TvnQueryBuilderGroupByType Kind, TvnQueryBuilderGroupByType NewKind);
// The kind of a row made for a part of a clause of NewKind, whose expression
// alone is of kind Kind.
TvnQueryBuilderGroupByType KindOfNewRow(TvnQueryBuilderGroupByType Kind, TvnQueryBuilderGroupByType NewKind);

// Splits Condition, taken over, into the parts loading gives to rows: each
// alternative of an OR over the whole is a criteria column, each member of an
// AND in it one part. Part receives every part, taken over, with its column.
// True when Condition itself is left over, emptied, for the caller to free.
bool SplitConditionForLoading(TSQLExpressionItem* Condition,
                              const std::function<void(TSQLExpressionItem* Part, int Column)>& Part);

// The rows loading a SELECT's text makes, by text and kind: first one per
// select item, then one for each part that finds no row to go to, in the
// order the clauses are loaded.
class TvnRowsAsLoaded {
public:
    explicit TvnRowsAsLoaded(TvnBaseSyntaxProvider* Component) : Component(Component) {}
    // The row loading makes for a select item with this expression (null
    // for an all-columns item, which no part goes to).
    void AddOutputRow(TastNode* Expression);
    // The index, in grid order, of the row an entry of a clause of NewKind
    // goes to: the first row of one of Kinds with the entry's expression, or
    // a new row. A GROUP BY entry is its own expression; a part of WHERE or
    // HAVING (not taken over) goes to the row of its left operand, or of the
    // whole part when it has none (EXISTS, a Boolean column).
    std::size_t PlaceExpression(TSQLExpressionItem* Expression, TvnQueryBuilderGroupByTypes Kinds,
                                TvnQueryBuilderGroupByType NewKind);
    std::size_t PlaceCondition(TSQLExpressionItem* Part, TvnQueryBuilderGroupByTypes Kinds,
                               TvnQueryBuilderGroupByType NewKind);

private:
    TvnBaseSyntaxProvider* Component;
    std::vector<TvnQueryBuilderGroupByType> RowKinds;  // in grid order
    // The rows by the text of their expression, each list in grid order.
    std::unordered_map<std::string, std::vector<std::size_t>> RowsByText;
    std::size_t AddRow(const std::string& Text, TvnQueryBuilderGroupByType Kind);
};
