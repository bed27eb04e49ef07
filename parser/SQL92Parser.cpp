// The building pass of the SQL-92 grammar. Each function follows one rule of
// SQL92Grammar.cpp and reads the decision records of the chosen way in the
// order the way calculation made them: one record per option (1 taken),
// per repetition step (1 repeat, 0 stop) and per alternatives element (the
// alternative's number). Each rule's build holds a RuleScope, which marks
// where the rule starts and ends for TvnBaseParser::RuleTrace. Nodes under
// construction are held by Owned until their parent adopts them, so nothing
// leaks if building fails.

#include "parser/SQL92Parser.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "ast/Expressions.h"
#include "ast/Names.h"
#include "ast/Statements.h"
#include "parser/SQL92Grammar.h"
#include "parser/SQL92Tokens.h"
#include "platform/core/Strings.h"

using namespace sql92;

namespace {

// Deleter for Owned: frees a node through FreeNode rather than delete.
struct NodeFree {
    void operator()(TastExtender* node) const { FreeNode(node); }
};
// Holds a node until release() hands it to a parent field or list; if building throws first, the
// node is freed during unwinding.
template <class T>
using Owned = std::unique_ptr<T, NodeFree>;

// Marks the build of one grammar rule, from construction to destruction.
class RuleScope {
public:
    // Every rule of the building pass opens one, so it must cost no call.
    [[gnu::always_inline]] RuleScope(TvnBaseParser& parser, Rule rule) : FParser(parser), FRule(rule) {
        // Marks the rule's start; the end mark comes from the destructor, so it is set also when
        // building raises out of the rule.
        FParser.MarkRule(FRule, true);
    }
    [[gnu::always_inline]] ~RuleScope() { FParser.MarkRule(FRule, false); }
    // Not copyable, so each scope yields exactly one start mark and one end mark.
    RuleScope(const RuleScope&) = delete;
    RuleScope& operator=(const RuleScope&) = delete;

private:
    TvnBaseParser& FParser;
    Rule FRule;
};

// The parts of a dotted name as the building pass reads them, outermost
// first, without a copy or an allocation of their own; a column has the most:
// three qualifier groups, the table and the column.
class NameParts {
public:
    // The grammar allows at most five parts (three qualifier groups, a table and a column); a
    // sixth would mean the building pass and the grammar disagree, hence a logic_error rather than
    // a syntax error.
    void Add(std::string_view part) {
        if (FCount == FParts.size()) throw std::logic_error("building pass read a name of more than five parts");
        FParts[FCount++] = part;
    }
    // Hands the parts to the node, in their order, as its own strings.
    template <class TNode>
    void AddTo(TNode& node) const {
        // Copies each view into a std::string, since the views point into text the node does not
        // hold.
        for (size_t i = 0; i < FCount; ++i) node.AddName(std::string(FParts[i]));
    }

private:
    // Views into the scanner's text; only the first FCount entries are set.
    std::array<std::string_view, 5> FParts;
    size_t FCount = 0;
};

// Turns the chosen way into nodes. Each member reads decision records through Choice, Taken and
// Repeats in exactly the grammar's order and consumes tokens with Get or GetIn; reading one record
// too many or too few would shift every later decision onto the wrong element.
class Builder {
public:
    explicit Builder(TvnBaseParser& parser) : FParser(parser), FSyntaxProvider(parser.SyntaxProvider) {}

    // ---- query statements ----
    template <class TStatement>
    Owned<TStatement> Statement() {
        // The statement type picks the rule marked: TSQLSelectStatement is the top-level
        // selectStatement, any other type the bracketed subSelectStatement.
        const RuleScope scope(FParser,
                              std::is_same_v<TStatement, TSQLSelectStatement> ? selectStatement : subSelectStatement);
        auto statement = Make<TStatement>();
        QueryExpression(statement.get());
        // The ORDER BY option's record follows every record of the query expression, so it is read
        // only after QueryExpression returns.
        if (Taken()) statement->OrderBy = OrderByClause().release();
        return statement;
    }

    void QueryExpression(TSQLSubQueryExpressions* target) {
        const RuleScope scope(FParser, queryExpression);
        Owned<TSQLSubQueryExpression> first = SubQueryExpression();
        // The first term stands before any operator, so its operator text is cleared and ALL is
        // false.
        first->UnionOperator.clear();
        first->UnionAll = false;
        target->Add(first.release());
        while (Repeats()) {
            // Reads the record of the UNION/EXCEPT/INTERSECT alternatives; GetIn accepts any of
            // the three and the token's text becomes the operator.
            Choice();
            std::string op(FParser.GetIn({kwUnion, kwExcept, kwIntersect}).val);
            bool all = Taken();
            if (all) FParser.Get(kwAll);
            // Every later term joins the same flat list with its own operator, so "A UNION B
            // EXCEPT C" gives three terms, the last two carrying UNION and EXCEPT.
            Owned<TSQLSubQueryExpression> term = SubQueryExpression();
            term->UnionOperator = op;
            term->UnionAll = all;
            target->Add(term.release());
        }
    }

    Owned<TSQLSubQueryExpression> SubQueryExpression() {
        const RuleScope scope(FParser, subQueryExpression);
        // Alternative 0 is a plain query block; 1 is a bracketed query, built as a nested
        // TSQLSubQueryExpressions group that stands as one term.
        if (Choice() == 0) return QuerySpecification();
        FParser.Get(syLParen);
        auto group = Make<TSQLSubQueryExpressions>();
        QueryExpression(group.get());
        FParser.Get(syRParen);
        return group;
    }

    Owned<TSQLSubQueryExpression> QuerySpecification() {
        const RuleScope scope(FParser, querySpecification);
        auto block = Make<TSQLSubQuerySelectExpression>();
        // FROM, WHERE, GROUP BY and HAVING are read in the grammar's order, one option record
        // each, whether or not the earlier ones were taken.
        SelectClause(block.get());
        if (Taken()) block->FromClause = FromClause().release();
        if (Taken()) {
            FParser.Get(kwWhere);
            block->WhereExpression = ExpressionLogical().release();
        }
        if (Taken()) block->GroupBy = GroupByList().release();
        if (Taken()) {
            FParser.Get(kwHaving);
            block->HavingExpression = ExpressionLogical().release();
        }
        return block;
    }

    void SelectClause(TSQLSubQuerySelectExpression* block) {
        const RuleScope scope(FParser, selectClause);
        FParser.Get(kwSelect);
        // The mode node comes from the record (0 ALL, 1 DISTINCT) before the token is consumed;
        // without the option a default-mode node is stored, so SelectMode is set in every case.
        if (Taken()) {
            if (Choice() == 0)
                block->SelectMode = Make<TSQLSubQuerySelectModeAll>().release();
            else
                block->SelectMode = Make<TSQLSubQuerySelectModeDistinct>().release();
            FParser.GetIn({kwAll, kwDistinct});
        } else {
            block->SelectMode = Make<TSQLSubQuerySelectModeDefault>().release();
        }
        block->SelectItems = SelectList().release();
    }

    Owned<TSQLFromClause> FromClause() {
        const RuleScope scope(FParser, fromClause);
        auto from = Make<TSQLFromClause>();
        FParser.Get(kwFrom);
        // FROM alone leaves the clause with no sources.
        if (Taken()) TableSource(from.get());
        return from;
    }

    Owned<TSQLSelectItems> SelectList() {
        const RuleScope scope(FParser, selectList);
        auto items = Make<TSQLSelectItems>();
        // The whole list is one option, so zero items are possible; each further item is announced
        // by a repetition record before its comma.
        if (Taken()) {
            items->Add(SelectItem().release());
            while (Repeats()) {
                FParser.Get(syComma);
                items->Add(SelectItem().release());
            }
        }
        return items;
    }

    Owned<TSQLSelectItem> SelectItem() {
        const RuleScope scope(FParser, selectItem);
        // The cases follow the grammar's alternative order: "*", alias "=" expression, object
        // ".*", expression with an optional alias.
        switch (Choice()) {
            case 0:
                FParser.Get(syStar);
                return Make<TSQLSelectItemAllColumns>();
            case 1: {
                auto item = Make<TSQLSelectItemExpression>();
                auto alias = Make<TSQLAliasAliasEqualsObject>();
                // The alias precedes "=" in the text, so it is read before the expression.
                alias->Name = Alias();
                item->Alias = alias.release();
                FParser.Get(syEqual);
                item->Expression = Expression().release();
                return item;
            }
            case 2: {
                auto item = Make<TSQLSelectItemAllTableColumns>();
                item->Table = DbObject().release();
                FParser.Get(syDotStar);
                return item;
            }
            default: {
                auto item = Make<TSQLSelectItemExpression>();
                item->Expression = Expression().release();
                item->Alias = OptionalAlias().release();
                return item;
            }
        }
    }

    // alias1 / alias2: the text of one name or string-literal token.
    std::string_view Alias() {
        const RuleScope scope(FParser, alias);
        switch (Choice()) {
            case 0:
                return Identifier();
            case 1:
                return StringLiteral();
            default:
                return KeywordAsIdentifier();
        }
    }

    std::string_view StringLiteral() {
        const RuleScope scope(FParser, stringLiteral);
        return FParser.Get(_ASCIIStringLiteral).val;
    }

    // [ ["as"] alias ]
    Owned<TSQLAlias> OptionalAlias() {
        if (!Taken()) return nullptr;
        return AliasWithOptionalAs();
    }

    // Reads the AS option first, and the node type records whether AS was written. Derived tables
    // call this directly, because there the alias itself is not optional.
    Owned<TSQLAlias> AliasWithOptionalAs() {
        bool as = Taken();
        if (as) FParser.Get(kwAs);
        Owned<TSQLAlias> node = as ? Owned<TSQLAlias>(Make<TSQLAliasObjectAsAlias>().release())
                                   : Owned<TSQLAlias>(Make<TSQLAliasObjectAlias>().release());
        node->Name = Alias();
        return node;
    }

    // The first source and all joined tables go into one flat list of target; each join carries
    // its kind and condition on the source it adds.
    void TableSource(TSQLFromItem* target) {
        const RuleScope scope(FParser, tableSource);
        target->Add(SubTableSource().release());
        while (Repeats()) target->Add(JoinedTable().release());
    }

    Owned<TSQLFromSource> SubTableSource() {
        const RuleScope scope(FParser, subTableSource);
        switch (Choice()) {
            // Case 0 covers both bracketed readings: after "(", inner record 0 means a bracketed
            // table source, built as a TSQLFromItem group, and 1 a derived table.
            case 0: {
                FParser.Get(syLParen);
                if (Choice() == 0) {
                    auto group = Make<TSQLFromItem>();
                    TableSource(group.get());
                    FParser.Get(syRParen);
                    return group;
                }
                auto derived = Make<TSQLFromQuery>();
                derived->SubQuery = Statement<TSQLSubSelectStatement>().release();
                FParser.Get(syRParen);
                derived->Alias = AliasWithOptionalAs().release();
                // The column-alias list is optional; its first alias has no repetition record,
                // each later one has one.
                if (Taken()) {
                    FParser.Get(syLParen);
                    derived->ColumnAliases.emplace_back(Alias());
                    while (Repeats()) {
                        FParser.Get(syComma);
                        derived->ColumnAliases.emplace_back(Alias());
                    }
                    FParser.Get(syRParen);
                }
                return derived;
            }
            case 1: {
                auto source = Make<TSQLFromFunction>();
                source->Function = SQLFunction().release();
                source->Alias = OptionalAlias().release();
                return source;
            }
            default: {
                auto source = Make<TSQLFromObject>();
                source->DatabaseObject = DbObject().release();
                source->Alias = OptionalAlias().release();
                return source;
            }
        }
    }

    // Alternatives follow the grammar: comma, CROSS JOIN, qualified join. A comma join returns the
    // source with no JoinKind set.
    Owned<TSQLFromSource> JoinedTable() {
        const RuleScope scope(FParser, joinedTable);
        switch (Choice()) {
            case 0:
                FParser.Get(syComma);
                return SubTableSource();
            case 1: {
                FParser.Get(kwCross);
                FParser.Get(kwJoin);
                Owned<TSQLFromSource> source = SubTableSource();
                source->JoinKind = Make<TSQLJoinKindCross>().release();
                return source;
            }
            default: {
                // 0 inner (also a bare JOIN), 1 left, 2 right, 3 full.
                int kind = 0;
                bool outer = false;
                // The qualifier option; inside it 0 is INNER and 1 the side words, whose number is
                // added to 1, so RIGHT, number 1, gives kind 2.
                if (Taken()) {
                    if (Choice() == 0) {
                        FParser.Get(kwInner);
                    } else {
                        kind = 1 + Choice();
                        FParser.GetIn({kwLeft, kwRight, kwFull});
                        outer = Taken();
                        if (outer) FParser.Get(kwOuter);
                    }
                }
                FParser.Get(kwJoin);
                Owned<TSQLFromSource> source;
                // The right operand: 0 is one source, 1 a nested join built into a TSQLFromItem
                // group. Kind and ON condition go on whichever node stands there, so for a nested
                // join they sit on the group as a whole.
                if (Choice() == 0) {
                    source = SubTableSource();
                } else {
                    auto group = Make<TSQLFromItem>();
                    TableSourceInner(group.get());
                    source = std::move(group);
                }
                source->JoinKind = MakeJoinKind(kind, outer);
                FParser.Get(kwOn);
                source->JoinCondition = ExpressionLogical().release();
                return source;
            }
        }
    }

    // Inner joins get no Outer flag; left, right and full each get their own node type with the
    // OUTER flag, and any kind above 2 gives full.
    TSQLJoinKind* MakeJoinKind(int kind, bool outer) {
        if (kind == 0) return Make<TSQLJoinKindInner>().release();
        Owned<TSQLJoinKindOuter> side;
        if (kind == 1)
            side.reset(Make<TSQLJoinKindLeft>().release());
        else if (kind == 2)
            side.reset(Make<TSQLJoinKindRight>().release());
        else
            side.reset(Make<TSQLJoinKindFull>().release());
        side->Outer = outer;
        return side.release();
    }

    // A nested join has at least one joined table: the first is read with no repetition record,
    // matching the grammar's unrepeated first joinedTable, since nesting adds no records.
    void TableSourceInner(TSQLFromItem* target) {
        const RuleScope scope(FParser, tableSourceInner);
        target->Add(SubTableSource().release());
        target->Add(JoinedTable().release());
        while (Repeats()) target->Add(JoinedTable().release());
    }

    Owned<TSQLFunction> SQLFunction() {
        const RuleScope scope(FParser, SQLfunction);
        auto function = Make<TSQLFunction>();
        function->Name = DbObject().release();
        // The parameter node exists even with no arguments, so after this function Params is set;
        // "f()" leaves it empty.
        function->Params = Make<TSQLFunctionParams>().release();
        FParser.Get(syLParen);
        if (Taken()) {
            AddParam(function.get());
            while (Repeats()) {
                FParser.Get(syComma);
                AddParam(function.get());
            }
        }
        FParser.Get(syRParen);
        return function;
    }

    void AddParam(TSQLFunction* function) {
        auto param = Make<TSQLFunctionParamExpression>();
        param->Expression = Expression().release();
        function->Params->Add(param.release());
    }

    // The qualifier groups [[[part "."] part "."] part "."]; each part's text
    // or an empty text for a skipped part, outermost first.
    void QualifierGroups(int levels, NameParts& names) {
        if (!Taken()) return;
        if (levels > 1) QualifierGroups(levels - 1, names);
        // A part skipped before a dot, as in "s..t", is added as an empty view so the other parts
        // keep their positions.
        names.Add(Taken() ? Name() : std::string_view());
        FParser.Get(syDot);
    }

    // Up to four parts: three qualifier groups and the final name.
    Owned<TSQLDatabaseObject> DbObject() {
        const RuleScope scope(FParser, dbObject);
        NameParts names;
        QualifierGroups(3, names);
        names.Add(Name());
        auto object = Make<TSQLDatabaseObject>();
        names.AddTo(*object);
        return object;
    }

    Owned<TSQLObjectColumn> DbColumn() {
        const RuleScope scope(FParser, dbColumn);
        NameParts names;
        // The table option covers all qualifier groups and the table name, so "x" alone gives one
        // part and "a.b.c.t.x" the five NameParts holds.
        if (Taken()) {
            QualifierGroups(3, names);
            names.Add(Name());
            FParser.Get(syDot);
        }
        names.Add(Name());
        auto column = Make<TSQLObjectColumn>();
        names.AddTo(*column);
        return column;
    }

    Owned<TSQLGroupByList> GroupByList() {
        const RuleScope scope(FParser, groupByList);
        auto list = Make<TSQLGroupByList>();
        FParser.Get(kwGroup);
        FParser.Get(kwBy);
        list->Add(Expression().release());
        // At least one expression; each further one has a repetition record before its comma.
        while (Repeats()) {
            FParser.Get(syComma);
            list->Add(Expression().release());
        }
        return list;
    }

    Owned<TSQLOrderByClause> OrderByClause() {
        const RuleScope scope(FParser, orderByClause);
        auto clause = Make<TSQLOrderByClause>();
        FParser.Get(kwOrder);
        FParser.Get(kwBy);
        clause->Add(OrderByItem().release());
        while (Repeats()) {
            FParser.Get(syComma);
            clause->Add(OrderByItem().release());
        }
        return clause;
    }

    Owned<TSQLOrderByItem> OrderByItem() {
        const RuleScope scope(FParser, orderByItem);
        auto item = Make<TSQLOrderByItem>();
        item->Expression = Expression().release();
        // Only DESC changes Order; ASC, like no word at all, leaves the node's own default.
        if (Taken()) {
            if (Choice() == 1) item->Order = obDesc;
            FParser.GetIn({kwAsc, kwDesc});
        }
        return item;
    }

    // name = ( identifier | keywordAsIdentifier )
    // The names' texts are views into the scanner's copy of the text, which
    // outlives the building pass; the nodes copy what they keep.
    std::string_view Name() { return Choice() == 0 ? Identifier() : KeywordAsIdentifier(); }

    std::string_view Identifier() {
        const RuleScope scope(FParser, identifier);
        // Reads the two-way alternative record only to stay in step; GetIn accepts either
        // identifier kind.
        Choice();
        return FParser.GetIn({_NonQuotedIdentifier, _QuotedIdentifier}).val;
    }

    std::string_view KeywordAsIdentifier() {
        const RuleScope scope(FParser, keywordAsIdentifier);
        // The record is the keyword's alternative number; the token is taken as it comes and
        // checked against the non-reserved range, where a logic_error means the building pass and
        // the grammar disagree.
        Choice();
        const TvnToken& token = FParser.Get();
        if (token.kind < kwFirstNonReserved || token.kind > kwLast)
            throw std::logic_error("building pass expected a non-reserved keyword");
        return token.val;
    }

    // ---- conditions ----
    Owned<TSQLExpressionItem> ExpressionLogical() {
        const RuleScope scope(FParser, expressionLogical);
        return Collection<TSQLExpressionOr>(kwOr, [this] { return ExpressionAnd(); });
    }

    Owned<TSQLExpressionItem> ExpressionAnd() {
        const RuleScope scope(FParser, expressionAnd);
        return Collection<TSQLExpressionAnd>(kwAnd, [this] { return ExpressionNot(); });
    }

    // operand { word operand }: the operand alone, or one collection of all.
    template <class TCollection, class Operand>
    Owned<TSQLExpressionItem> Collection(int32_t word, Operand operand) {
        // A single operand is returned as is, with no one-member collection; otherwise all
        // operands go into one flat node, so "p OR q OR r" gives one TSQLExpressionOr with three
        // members, not a nested pair.
        Owned<TSQLExpressionItem> first = operand();
        if (!Repeats()) return first;
        auto collection = Make<TCollection>();
        collection->Add(first.release());
        do {
            FParser.Get(word);
            collection->Add(operand().release());
        } while (Repeats());
        return collection;
    }

    Owned<TSQLExpressionItem> ExpressionNot() {
        const RuleScope scope(FParser, expressionNot);
        // Alternative 1 is a logical term; 0 is NOT over another NOT-level operand, so "NOT NOT p"
        // builds two nested TSQLExpressionNot nodes.
        if (Choice() != 0) return ExpressionLogicalTerm();
        FParser.Get(kwNot);
        auto node = Make<TSQLExpressionNot>();
        node->Expression = ExpressionNot().release();
        return node;
    }

    Owned<TSQLExpressionItem> ExpressionLogicalTerm() {
        const RuleScope scope(FParser, expressionLogicalTerm);
        switch (Choice()) {
            case 0: {
                FParser.Get(syLParen);
                auto brackets = Make<TSQLExpressionBrackets>();
                brackets->Expression = ExpressionLogical().release();
                FParser.Get(syRParen);
                return brackets;
            }
            case 1: {
                Owned<TSQLExpressionItem> left;
                // Record 0 is the empty left operand, possible only when the parse does not
                // require one; the predicate then gets a null left side.
                if (Choice() == 1) left = Expression();
                return Predicate(std::move(left));
            }
            default: {
                FParser.Get(kwExists);
                FParser.Get(syLParen);
                auto exists = Make<TSQLExpressionExists>();
                exists->SubQuery = Statement<TSQLSubSelectStatement>().release();
                FParser.Get(syRParen);
                return exists;
            }
        }
    }

    // ["not"] before LIKE, BETWEEN and IN.
    bool OptionalNot() {
        bool negated = Taken();
        if (negated) FParser.Get(kwNot);
        return negated;
    }

    Owned<TSQLExpressionItem> Predicate(Owned<TSQLExpressionItem> left) {
        const RuleScope scope(FParser, predicate);
        // Cases follow the grammar: comparison, IS NULL, LIKE, BETWEEN, IN; each hands the left
        // operand to its node's constructor.
        switch (Choice()) {
            case 0: {
                Owned<TSQLOperator> op = ComparisonOperator();
                // Right side 0 is a plain expression; 1 is a quantified sub-query, built by
                // CompWithSet with the same left operand and operator.
                if (Choice() == 0) {
                    auto node = Make<TSQLExpressionOperatorBinary>(left.release(), op.release());
                    node->RightExpression = Expression().release();
                    return node;
                }
                return CompWithSet(std::move(left), std::move(op));
            }
            case 1: {
                // In IS NULL the NOT follows IS, so IS is consumed before the NOT record is read;
                // LIKE, BETWEEN and IN read the NOT before their keyword.
                FParser.Get(kwIs);
                auto node = Make<TSQLExpressionIsNull>(left.release());
                node->Negated = OptionalNot();
                FParser.Get(kwNull);
                return node;
            }
            case 2: {
                auto node = Make<TSQLExpressionLikeTemplate>(left.release());
                node->Operation = "Like";
                node->Negated = OptionalNot();
                FParser.Get(kwLike);
                node->Pattern = Expression().release();
                if (Taken()) {
                    FParser.Get(kwEscape);
                    node->EscapeExpression = Expression().release();
                }
                return node;
            }
            case 3: {
                auto node = Make<TSQLExpressionBetween>(left.release());
                node->Negated = OptionalNot();
                FParser.Get(kwBetween);
                node->LowExpression = Expression().release();
                // This AND is the BETWEEN separator, consumed as a plain token rather than read as
                // a logical AND.
                FParser.Get(kwAnd);
                node->HighExpression = Expression().release();
                return node;
            }
            default: {
                bool negated = OptionalNot();
                FParser.Get(kwIn);
                FParser.Get(syLParen);
                Owned<TSQLExpressionItem> result;
                // Inside IN's brackets, 0 is a sub-select and 1 a list of expressions; either way
                // the closing bracket is consumed after the node is made.
                if (Choice() == 0) {
                    auto node = Make<TSQLExpressionInSubQuery>(left.release());
                    node->Negated = negated;
                    node->SubQuery = Statement<TSQLSubSelectStatement>().release();
                    result = std::move(node);
                } else {
                    auto node = Make<TSQLExpressionInSet>(left.release());
                    node->Negated = negated;
                    node->Values = ExpressionsList().release();
                    result = std::move(node);
                }
                FParser.Get(syRParen);
                return result;
            }
        }
    }

    Owned<TSQLOperator> ComparisonOperator() {
        const RuleScope scope(FParser, comparisonOperator);
        Choice();
        // The record only says which of the nine operators stood here; the node keeps the token's
        // text.
        return Make<TSQLOperator>(
                std::string(FParser.GetIn({syEqual, syNotEqual, syBangEqual, syLessEqual, syNotGreater, syLess,
                                           syGreaterEqual, syNotLess, syGreater})
                                    .val));
    }

    Owned<TSQLExpressionItem> CompWithSet(Owned<TSQLExpressionItem> left, Owned<TSQLOperator> op) {
        const RuleScope scope(FParser, expressionCompWithSet);
        auto node = Make<TSQLExpressionCompWithSubQuery>(left.release(), op.release());
        // The quantifier is the alternative number: 0 ALL, 1 SOME, 2 ANY.
        node->Quantifier = static_cast<uint8_t>(Choice());
        FParser.GetIn({kwAll, kwSome, kwAny});
        FParser.Get(syLParen);
        node->SubQuery = Statement<TSQLSubSelectStatement>().release();
        FParser.Get(syRParen);
        return node;
    }

    Owned<TSQLExpressionsList> ExpressionsList() {
        const RuleScope scope(FParser, expressionsList);
        auto list = Make<TSQLExpressionsList>();
        list->Add(Expression().release());
        while (Repeats()) {
            FParser.Get(syComma);
            list->Add(Expression().release());
        }
        return list;
    }

    // ---- value expressions ----
    Owned<TSQLExpressionItem> Expression() {
        const RuleScope scope(FParser, expression);
        // The expression rule's body is only a reference to expressionAdd, so both rules open and
        // close over the same tokens with no record between them.
        const RuleScope add(FParser, expressionAdd);
        return BinaryChain([this] { return ExpressionFactor(); });
    }

    Owned<TSQLExpressionItem> ExpressionFactor() {
        const RuleScope scope(FParser, expressionFactor);
        return BinaryChain([this] { return ExpressionUnary(); });
    }

    // operand { operator operand }, left-associative.
    template <class Operand>
    Owned<TSQLExpressionItem> BinaryChain(Operand operand) {
        // Left-associative: each operator takes the chain so far as its left side, so "a - b - c"
        // builds (a - b) - c. GetIn accepts all five operators because the way calculation has
        // already fixed which one stands here.
        Owned<TSQLExpressionItem> result = operand();
        while (Repeats()) {
            Choice();
            auto op = Make<TSQLOperator>(std::string(FParser.GetIn({syPlus, syMinus, syStar, sySlash, syPercent}).val));
            auto node = Make<TSQLExpressionOperatorBinary>(result.release(), op.release());
            node->RightExpression = operand().release();
            result = std::move(node);
        }
        return result;
    }

    Owned<TSQLExpressionItem> ExpressionUnary() {
        const RuleScope scope(FParser, expressionUnary);
        // Alternative 0 is a prefix sign over another unary term, read after a second record
        // naming the sign; "- + x" gives a minus node whose operand is a plus node.
        if (Choice() != 0) return ExpressionTerm();
        Choice();
        auto node = Make<TSQLExpressionOperatorPrefix>(std::string(FParser.GetIn({syMinus, syPlus, syTilde}).val));
        node->Expression = ExpressionUnary().release();
        return node;
    }

    Owned<TSQLExpressionItem> ExpressionTerm() {
        const RuleScope scope(FParser, expressionTerm);
        // The case numbers follow expressionTerm's alternatives, 0 to 8.
        switch (Choice()) {
            case 0: {
                FParser.Get(syLParen);
                auto brackets = Make<TSQLExpressionBrackets>();
                brackets->Expression = Expression().release();
                FParser.Get(syRParen);
                return brackets;
            }
            case 1:
                return Constant();
            case 2: {
                auto column = Make<TSQLExpressionColumn>();
                column->Column = DbColumn().release();
                return column;
            }
            case 3:
                return Aggregate();
            case 4: {
                auto function = Make<TSQLExpressionFunction>();
                function->Function = SQLFunction().release();
                return function;
            }
            case 5: {
                FParser.Get(syLParen);
                auto select = Make<TSQLExpressionSelect>();
                select->SubQuery = Statement<TSQLSubSelectStatement>().release();
                FParser.Get(syRParen);
                return select;
            }
            case 6:
                return CaseFunction();
            case 7:
                return CastFunction();
            default:
                return ParameterlessFunction();
        }
    }

    // Alternative 3 is the rule stringLiteral, the others are single tokens.
    Owned<TSQLExpressionItem> Constant() {
        const RuleScope scope(FParser, constant);
        // Both branches keep the token's text in a Variant; the record decides only which rule the
        // token came through.
        if (Choice() == 3) return Make<TSQLExpressionConstant>(Variant(StringLiteral()));
        return Make<TSQLExpressionConstant>(Variant(
                FParser.GetIn({_integer, _Real, kwNull, _HexLiteral, _ODBCDateTime, _PrefixedStringLiteral}).val));
    }

    Owned<TSQLExpressionItem> ParameterlessFunction() {
        const RuleScope scope(FParser, parameterlessFunction);
        Choice();
        auto function = Make<TSQLExpressionParameterlessFunction>();
        function->Name = FParser.GetIn({kwCurrentTimestamp, kwCurrentUser, kwSessionUser, kwSystemUser}).val;
        return function;
    }

    Owned<TSQLExpressionItem> Aggregate() {
        const RuleScope scope(FParser, SQLAggregateFunction);
        // Alternative 0 is AVG, MAX, MIN or SUM, with a second record for the name; 1 is COUNT,
        // whose inner record 0 means "*" and makes a plain aggregate node, and 1 an argument as
        // for the others.
        if (Choice() == 0) {
            Choice();
            std::string name(FParser.GetIn({kwAvg, kwMax, kwMin, kwSum}).val);
            FParser.Get(syLParen);
            Owned<TSQLExpressionItem> node = AggregateArgument(name);
            FParser.Get(syRParen);
            return node;
        }
        std::string name(FParser.Get(kwCount).val);
        FParser.Get(syLParen);
        Owned<TSQLExpressionItem> node;
        if (Choice() == 0) {
            FParser.Get(syStar);
            auto star = Make<TSQLExpressionAggregate>();
            star->Name = name;
            node = std::move(star);
        } else {
            node = AggregateArgument(name);
        }
        FParser.Get(syRParen);
        return node;
    }

    // [("all" | "distinct")] expression
    Owned<TSQLExpressionItem> AggregateArgument(const std::string& name) {
        auto node = Make<TSQLExpressionAggregate1ParamWPrefix>();
        node->Name = name;
        // Distinct is 1 for DISTINCT and 0 for ALL; without the option it keeps the node's
        // default.
        if (Taken()) {
            node->Distinct = Choice() == 1 ? 1 : 0;
            FParser.GetIn({kwAll, kwDistinct});
        }
        node->Param = Expression().release();
        return node;
    }

    Owned<TSQLExpressionItem> CaseFunction() {
        const RuleScope scope(FParser, caseFunction);
        FParser.Get(kwCase);
        auto node = Make<TSQLExpressionCaseFunction>();
        // Alternative 1 is the searched form, with a condition after each WHEN and no expression
        // after CASE. The first WHEN branch has no repetition record, hence the do-while; each
        // further branch has one.
        const bool searched = Choice() == 1;
        if (!searched) node->CaseExpression = Expression().release();
        do {
            FParser.Get(kwWhen);
            auto item = Make<TSQLCaseFunctionItem>();
            item->WhenExpression = (searched ? ExpressionLogical() : Expression()).release();
            FParser.Get(kwThen);
            item->ThenExpression = Expression().release();
            node->Add(item.release());
        } while (Repeats());
        if (Taken()) {
            FParser.Get(kwElse);
            node->ElseExpression = Expression().release();
        }
        FParser.Get(kwEnd);
        return node;
    }

    Owned<TSQLExpressionItem> CastFunction() {
        const RuleScope scope(FParser, castFunction);
        FParser.Get(kwCast);
        FParser.Get(syLParen);
        auto node = Make<TSQLExpressionCast>();
        node->Expression = Expression().release();
        FParser.Get(kwAs);
        node->CastType = SQLType().release();
        FParser.Get(syRParen);
        return node;
    }

    // ---- data types ----
    Owned<TSQLType> SQLType() {
        const RuleScope scope(FParser, sql92::SQLType);
        // Alternative 0 is a user type; otherwise a second record gives the built-in form,
        // numbered 0 to 16 in the grammar's order.
        if (Choice() == 0) return SQLTypeUser();
        auto type = Make<TSQLTypeBuiltIn>();
        const int form = Choice();
        if (form == 0) {
            // SQLType1word has no member of its own, so its scope opens here; the token is taken
            // whatever its kind, since the way calculation already matched it, and DOUBLE
            // PRECISION is the one two-word alternative.
            const RuleScope oneWord(FParser, SQLType1word);
            Choice();
            type->AddName(std::string(FParser.Get().val));
            if (FParser.CurrentToken->kind == kwDouble) type->AddName(std::string(FParser.Get(kwPrecision).val));
            return type;
        }
        // Forms 1 to 16 pass their words in lower case.
        auto word = [&](int32_t kind) {
            FParser.Get(kind);
            type->AddName(std::string(KindText(kind)));
        };
        // Sizes and scales are integer tokens within the 32-bit range: the way
        // calculation admitted no other.
        auto size = [&] {
            FParser.Get(syLParen);
            // HasSize is set whenever a bracketed size is read.
            type->HasSize = true;
            type->Size = StrToInt(FParser.Get(_integer).val);
            FParser.Get(syRParen);
        };
        auto zone = [&](int32_t withOrWithout) {
            // The size option sits between the TIME or TIMESTAMP word and WITH or WITHOUT, so
            // "timestamp(3) with time zone" gives the names timestamp, with, time, zone and Size
            // 3.
            if (Taken()) size();
            word(withOrWithout);
            word(kwTime);
            word(kwZone);
        };
        // Indexed by form number for the forms the default branch builds, a word plus a required
        // size: 1, 3, 5, 6, 7, 8, 11 and 14. The zeros are forms with their own cases, as are 15
        // and 16 beyond the table; form 7 gives char and a size.
        static constexpr int32_t kSizedWords[] = {0,          kwBit, 0, kwVarbit, 0, kwVarchar, kwCharacter, kwChar,
                                                  kwInterval, 0,     0, kwTime,   0, 0,         kwTimestamp};
        switch (form) {
            case 2:
                word(kwBit);
                word(kwVarying);
                // SizeAfterWord is set only for the two VARYING forms.
                type->SizeAfterWord = 1;
                size();
                break;
            case 4:
                word(kwCharacter);
                word(kwVarying);
                type->SizeAfterWord = 1;
                // CHARACTER VARYING may omit its size, unlike BIT VARYING.
                if (Taken()) size();
                break;
            case 9:
            case 10:
                word(form == 9 ? kwNumeric : kwDecimal);
                FParser.Get(syLParen);
                type->HasSize = true;
                type->Size = StrToInt(FParser.Get(_integer).val);
                // The scale option: "decimal(10, 2)" gives Size 10 and Scale 2 with both flags
                // set, "decimal(10)" the size alone.
                if (Taken()) {
                    FParser.Get(syComma);
                    type->HasScale = true;
                    type->Scale = StrToInt(FParser.Get(_integer).val);
                }
                FParser.Get(syRParen);
                break;
            case 12:
            case 13:
                word(kwTime);
                zone(form == 12 ? kwWithout : kwWith);
                break;
            case 15:
            case 16:
                word(kwTimestamp);
                zone(form == 15 ? kwWithout : kwWith);
                break;
            default:
                word(kSizedWords[form]);
                size();
                break;
        }
        return type;
    }

    Owned<TSQLType> SQLTypeUser() {
        const RuleScope scope(FParser, sql92::SQLTypeUser);
        auto type = Make<TSQLTypeUser>();
        auto name = Make<TSQLQualifiedName>();
        NameParts names;
        // An optional qualifier identifier and a dot, then the type's identifier, all into one
        // qualified name of one or two parts.
        if (Taken()) {
            names.Add(Identifier());
            FParser.Get(syDot);
        }
        names.Add(Identifier());
        names.AddTo(*name);
        type->Name = name.release();
        return type;
    }

private:
    template <class T, class... Args>
    Owned<T> Make(Args&&... args) {
        // Every node is created for the parser's syntax provider and owned at once, so a throw
        // before a parent adopts it frees it.
        return Owned<T>(New<T>(FSyntaxProvider, std::forward<Args>(args)...));
    }
    // Choice, Taken and Repeats all consume the next record; Taken and Repeats test for the same
    // value, 1, and differ only in the grammar element they read for.
    int32_t Choice() { return FParser.NextChoice(); }
    bool Taken() { return FParser.NextChoice() == 1; }
    bool Repeats() { return FParser.NextChoice() == 1; }

    TvnBaseParser& FParser;
    TastSyntaxProvider* FSyntaxProvider;
};

// Computes the ways of the entry rule, then runs Deduplicate over the list when DeduplicateWays is
// set.
void RuleWayCalc(TvnBaseParser& parser, TvnWayList& ways, Rule rule) {
    parser.EntryWayCalc(ways, rule);
    if (parser.DeduplicateWays) parser.Deduplicate(ways);
}

}  // namespace

SQL92Parser::SQL92Parser(TvnBaseScanner* scanner, TastSyntaxProvider* syntaxProvider)
    : TvnBaseParser(scanner, syntaxProvider) {
    UseGrammar(Grammar());
    // The rules that several readings of brackets and joins start at the same
    // token: a FROM source (plain or right of JOIN), an expression and a
    // condition (in brackets, as left operand, as sub-query contents).
    for (Rule rule : {subTableSource, expression, expressionLogical, subSelectStatement}) MemoizeRule(rule);
}

// One static class record named SQL92Parser whose factory makes a new parser for a scanner and a
// syntax provider; callers get a reference that stays valid.
const TvnParserClass& SQL92Parser::ClassType() {
    static const TvnParserClass type{"SQL92Parser", [](TvnBaseScanner* scanner, TastSyntaxProvider* provider) {
                                         return std::unique_ptr<TvnBaseParser>(new SQL92Parser(scanner, provider));
                                     }};
    return type;
}

// Each entry point comes as a pair: the WayCalc member fills the way list for its rule, and the
// building member reads the chosen way and releases the root to the caller, who then owns it.
void SQL92Parser::ParseSelectWayCalc(TvnWayList& ways) { RuleWayCalc(*this, ways, selectStatement); }
TastNode* SQL92Parser::ParseSelect() { return Builder(*this).Statement<TSQLSelectStatement>().release(); }
void SQL92Parser::ParseObjectNameWayCalc(TvnWayList& ways) { RuleWayCalc(*this, ways, dbObject); }
TastNode* SQL92Parser::ParseObjectName() { return Builder(*this).DbObject().release(); }
void SQL92Parser::ParseExpressionWayCalc(TvnWayList& ways) { RuleWayCalc(*this, ways, expression); }
TastNode* SQL92Parser::ParseExpression() { return Builder(*this).Expression().release(); }
void SQL92Parser::ParseSelectItemWayCalc(TvnWayList& ways) { RuleWayCalc(*this, ways, selectItem); }
TastNode* SQL92Parser::ParseSelectItem() { return Builder(*this).SelectItem().release(); }
void SQL92Parser::ParseLogicalExpressionWayCalc(TvnWayList& ways) { RuleWayCalc(*this, ways, expressionLogical); }
TastNode* SQL92Parser::ParseLogicalExpression() { return Builder(*this).ExpressionLogical().release(); }
