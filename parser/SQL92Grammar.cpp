// The SQL-92 grammar. Alternatives and options are numbered as written; when
// a text has several complete parses, the earlier alternative, the taken
// option and the smaller number of repetitions win. The building pass in
// SQL92Parser.cpp reads the decisions of these rules in the same order.

#include "parser/SQL92Grammar.h"

#include <memory>

#include "parser/SQL92Tokens.h"

namespace sql92 {

// Both identifier token kinds plus every keyword from kwFirstNonReserved to kwLast inclusive, the
// same range keywordAsIdentifier offers, so the set holds exactly the tokens a name can start
// with; the static set is built on the first call.
const TvnTokenSet& NameTokens() {
    static const TvnTokenSet set = [] {
        TvnTokenSet s{_NonQuotedIdentifier, _QuotedIdentifier};
        s.IncludeRange(kwFirstNonReserved, kwLast);
        return s;
    }();
    return set;
}

// The nine comparison operators and the first words of the IS, LIKE, BETWEEN and IN predicates,
// with NOT for their negated forms; expressionLogicalTerm allows its empty left operand only
// before one of these tokens.
const TvnTokenSet& PredicateStart() {
    static const TvnTokenSet set{syEqual, syNotEqual,     syBangEqual, syLessEqual, syNotGreater,
                                 syLess,  syGreaterEqual, syNotLess,   syGreater,   kwNot,
                                 kwIs,    kwLike,         kwBetween,   kwIn};
    return set;
}

const TvnTokenSet& ExpressionStart() { return Grammar().Body(expression)->First; }

namespace {

TvnTokenSet With(TvnTokenSet set, std::initializer_list<int32_t> more) {
    for (int32_t kind : more) set.Include(kind);
    return set;
}

// Each Define gives a rule number from SQL92Grammar.h a printable name and a body. The shorthands
// T, R, S, A and N stand for terminal, rule reference, sequence, alternatives and nesting; a token
// set given to Opt lists the tokens before which the option may be skipped.
void DefineGrammar(TvnGrammar& g) {
    using E = TvnGrammar::E;
    auto T = [&g](int32_t kind) { return g.Terminal(kind); };
    auto R = [&g](int32_t rule) { return g.Rule(rule); };
    auto S = [&g](std::vector<E> items) { return g.Seq(std::move(items)); };
    auto A = [&g](std::vector<E> items) { return g.Alt(std::move(items)); };
    auto N = [&g](E body) { return g.Nest(body); };
    // Alternatives of single tokens, numbered in the order given, so Words({kwAll, kwDistinct})
    // records 0 for ALL and 1 for DISTINCT, the numbers the building pass tests.
    auto Words = [&](std::initializer_list<int32_t> kinds) {
        std::vector<E> items;
        for (int32_t kind : kinds) items.push_back(T(kind));
        return A(std::move(items));
    };
    const TvnTokenSet names = NameTokens();
    const TvnTokenSet namesOrDot = With(names, {syDot});
    const TvnTokenSet aliasStart = With(names, {_ASCIIStringLiteral});
    // Sizes and scales carry efInt32, so the way calculation admits only integers in the 32-bit
    // range and the building pass can convert them with StrToInt.
    const E size = g.Terminal(_integer, efInt32);
    // name = ( identifier | keywordAsIdentifier ); part = [ name ], empty only before ".".
    const E name = A({R(identifier), R(keywordAsIdentifier)});
    const E part = g.Opt(A({R(identifier), R(keywordAsIdentifier)}), {syDot});
    // [ ["as"] alias ], "as" skipped only before an alias.
    auto OptionalAlias = [&] { return g.Opt(S({g.Opt(T(kwAs), aliasStart), R(alias)})); };
    auto BracketedSize = [&] { return S({T(syLParen), size, T(syRParen)}); };

    // ---- query statements ----
    g.Define(selectStatement, "selectStatement", S({R(queryExpression), g.Opt(R(orderByClause))}));
    g.Define(subSelectStatement, "subSelectStatement", S({R(queryExpression), g.Opt(R(orderByClause))}));
    // Set operations chain flat, left to right, with no precedence among UNION, EXCEPT and
    // INTERSECT; ALL may be skipped only before "(" or SELECT, the tokens that can begin the next
    // operand.
    g.Define(queryExpression, "queryExpression",
             S({R(subQueryExpression), g.Iter(S({Words({kwUnion, kwExcept, kwIntersect}),
                                                 g.Opt(T(kwAll), {syLParen, kwSelect}), R(subQueryExpression)}))}));
    g.Define(subQueryExpression, "subQueryExpression",
             A({R(querySpecification), N(S({T(syLParen), R(queryExpression), T(syRParen)}))}));
    // The four clauses are independent options in the order FROM, WHERE, GROUP BY, HAVING, so
    // HAVING is accepted without GROUP BY.
    g.Define(querySpecification, "querySpecification",
             S({R(selectClause), g.Opt(R(fromClause)), g.Opt(S({T(kwWhere), R(expressionLogical)})),
                g.Opt(R(groupByList)), g.Opt(S({T(kwHaving), R(expressionLogical)}))}));
    g.Define(selectClause, "selectClause", S({T(kwSelect), g.Opt(Words({kwAll, kwDistinct})), R(selectList)}));
    g.Define(selectList, "selectList", g.Opt(S({R(selectItem), g.Iter(S({T(syComma), R(selectItem)}))})));
    // "a = b" cannot be an expression with an alias, since expression holds no comparison, so it
    // takes the alias "=" form; "t.*" fits only the dbObject ".*" alternative, ".*" being the
    // single token syDotStar.
    g.Define(selectItem, "selectItem",
             A({T(syStar), S({R(alias), T(syEqual), R(expression)}), S({R(dbObject), T(syDotStar)}),
                S({R(expression), OptionalAlias()})}));
    g.Define(alias, "alias", A({R(identifier), R(stringLiteral), R(keywordAsIdentifier)}));
    g.Define(fromClause, "fromClause", S({T(kwFrom), g.Opt(R(tableSource))}));
    g.Define(tableSource, "tableSource", S({R(subTableSource), g.Iter(R(joinedTable))}));
    // Three readings of "(": a bracketed table source, or a derived table whose alias is required
    // and may be followed by a bracketed list of column aliases whose repetition may stop only
    // before ")".
    g.Define(subTableSource, "subTableSource",
             A({N(S({T(syLParen),
                     A({S({R(tableSource), T(syRParen)}),
                        S({R(subSelectStatement), T(syRParen), g.Opt(T(kwAs), aliasStart), R(alias),
                           g.Opt(S({T(syLParen), R(alias), g.Iter(S({T(syComma), R(alias)}), TvnTokenSet{syRParen}),
                                    T(syRParen)}))})})})),
                S({R(SQLfunction), OptionalAlias()}), S({R(dbObject), OptionalAlias()})}));
    // A comma, CROSS JOIN, or a qualified join: the qualifier (INNER, or LEFT, RIGHT or FULL with
    // an OUTER that may be skipped only before JOIN) may itself be skipped only before JOIN; the
    // right operand is one source, tried first, or a nested join through tableSourceInner.
    g.Define(joinedTable, "joinedTable",
             A({S({T(syComma), R(subTableSource)}), S({T(kwCross), T(kwJoin), R(subTableSource)}),
                S({g.Opt(A({T(kwInner), S({Words({kwLeft, kwRight, kwFull}), g.Opt(T(kwOuter), {kwJoin})})}), {kwJoin}),
                   T(kwJoin), A({R(subTableSource), R(tableSourceInner)}), T(kwOn), R(expressionLogical)})}));
    // The joins inside a right operand count one nesting level, not the operand
    // itself: a bracketed operand then stands at the same level in both of its
    // readings (one source, or the first source of a nested join), so what it
    // leads to is computed once for both.
    g.Define(tableSourceInner, "tableSourceInner",
             S({R(subTableSource), N(R(joinedTable)), g.Iter(N(R(joinedTable)))}));
    // The argument list may be empty only before ")", and the bracketed arguments count one
    // nesting level.
    g.Define(SQLfunction, "SQLfunction",
             S({R(dbObject),
                N(S({T(syLParen),
                     g.Opt(S({R(expression), g.Iter(S({T(syComma), R(expression)}), TvnTokenSet{syRParen})}),
                           {syRParen}),
                     T(syRParen)}))}));
    {
        // Three qualifier groups before dbObject's final name. The two inner groups may be skipped
        // before a name or a dot, the outer one only before a name, which must then follow. For
        // "s..t" the innermost group is skipped, the inner group reads s and a dot, the outer
        // group's part is skipped before the second dot and the name is t: parts s, empty, t.
        const E innermost = g.Opt(S({part, T(syDot)}), namesOrDot);
        const E inner = g.Opt(S({innermost, part, T(syDot)}), namesOrDot);
        const E outer = g.Opt(S({inner, part, T(syDot)}), names);
        g.Define(dbObject, "dbObject", S({outer, name}));
    }
    g.Define(groupByList, "groupByList",
             S({T(kwGroup), T(kwBy), R(expression), g.Iter(S({T(syComma), R(expression)}))}));
    g.Define(orderByClause, "orderByClause",
             S({T(kwOrder), T(kwBy), R(orderByItem), g.Iter(S({T(syComma), R(orderByItem)}))}));
    g.Define(orderByItem, "orderByItem", S({R(expression), g.Opt(Words({kwAsc, kwDesc}))}));
    g.Define(identifier, "identifier", Words({_NonQuotedIdentifier, _QuotedIdentifier}));
    g.Define(stringLiteral, "stringLiteral", T(_ASCIIStringLiteral));
    {
        std::vector<E> words;
        for (int32_t kind = kwFirstNonReserved; kind <= kwLast; ++kind) words.push_back(T(kind));
        g.Define(keywordAsIdentifier, "keywordAsIdentifier", A(std::move(words)));
    }

    // ---- conditions ----
    g.Define(expressionLogical, "expressionLogical", S({R(expressionAnd), g.Iter(S({T(kwOr), R(expressionAnd)}))}));
    g.Define(expressionAnd, "expressionAnd", S({R(expressionNot), g.Iter(S({T(kwAnd), R(expressionNot)}))}));
    g.Define(expressionNot, "expressionNot", A({N(S({T(kwNot), R(expressionNot)})), R(expressionLogicalTerm)}));
    // Brackets come first: "(a) = 1" is first tried as a bracketed condition, which fails since
    // "a" alone is no predicate, then read as the expression "(a)" and the predicate "= 1". The
    // empty left operand is allowed only before a predicate's first token and is marked
    // efUnlessLeftOperandRequired.
    g.Define(expressionLogicalTerm, "expressionLogicalTerm",
             A({N(S({T(syLParen), R(expressionLogical), T(syRParen)})),
                S({A({g.Empty(PredicateStart(), efUnlessLeftOperandRequired), R(expression)}), R(predicate)}),
                N(S({T(kwExists), T(syLParen), R(subSelectStatement), T(syRParen)}))}));
    // The NOT of LIKE, BETWEEN and IN may be skipped only before its keyword; in IS NULL it
    // follows IS and may be skipped only before NULL. A comparison's right side is a plain
    // expression, tried first, or a quantified sub-query.
    g.Define(predicate, "predicate",
             A({S({R(comparisonOperator), A({R(expression), R(expressionCompWithSet)})}),
                S({T(kwIs), g.Opt(T(kwNot), {kwNull}), T(kwNull)}),
                S({g.Opt(T(kwNot), {kwLike}), T(kwLike), R(expression), g.Opt(S({T(kwEscape), R(expression)}))}),
                S({g.Opt(T(kwNot), {kwBetween}), T(kwBetween), R(expression), T(kwAnd), R(expression)}),
                S({g.Opt(T(kwNot), {kwIn}), T(kwIn),
                   N(S({T(syLParen), A({R(subSelectStatement), R(expressionsList)}), T(syRParen)}))})}));
    g.Define(comparisonOperator, "comparisonOperator",
             Words({syEqual, syNotEqual, syBangEqual, syLessEqual, syNotGreater, syLess, syGreaterEqual, syNotLess,
                    syGreater}));
    g.Define(expressionsList, "expressionsList", S({R(expression), g.Iter(S({T(syComma), R(expression)}))}));
    g.Define(expressionCompWithSet, "expressionCompWithSet",
             S({Words({kwAll, kwSome, kwAny}), N(S({T(syLParen), R(subSelectStatement), T(syRParen)}))}));

    // ---- value expressions ----
    g.Define(expression, "expression", R(expressionAdd));
    // Plus and minus repeat over factors, and star, slash and percent over unary terms, so "a + b
    // * c" groups b * c first; both repetitions carry efDeepensTree.
    g.Define(expressionAdd, "expressionAdd",
             S({R(expressionFactor), g.Iter(S({Words({syPlus, syMinus}), R(expressionFactor)}), efDeepensTree)}));
    g.Define(expressionFactor, "expressionFactor",
             S({R(expressionUnary),
                g.Iter(S({Words({syStar, sySlash, syPercent}), R(expressionUnary)}), efDeepensTree)}));
    g.Define(expressionUnary, "expressionUnary",
             A({N(S({Words({syMinus, syPlus, syTilde}), R(expressionUnary)})), R(expressionTerm)}));
    // The building pass switches on these alternative numbers 0 to 8, so the order here fixes both
    // ties and the cases there.
    g.Define(expressionTerm, "expressionTerm",
             A({N(S({T(syLParen), R(expression), T(syRParen)})), R(constant), R(dbColumn), R(SQLAggregateFunction),
                R(SQLfunction), N(S({T(syLParen), R(subSelectStatement), T(syRParen)})), R(caseFunction),
                R(castFunction), R(parameterlessFunction)}));
    g.Define(constant, "constant",
             A({T(_integer), T(_Real), T(kwNull), R(stringLiteral), T(_HexLiteral), T(_ODBCDateTime),
                T(_PrefixedStringLiteral)}));
    {
        const E innermost = g.Opt(S({part, T(syDot)}), namesOrDot);
        const E inner = g.Opt(S({innermost, part, T(syDot)}), namesOrDot);
        const E outer = g.Opt(S({inner, part, T(syDot)}), names);
        // dbColumn adds a table level over dbObject's groups, skippable only before a name, so a
        // column has up to five parts, the NameParts limit of the building pass.
        const E table = g.Opt(S({outer, name, T(syDot)}), names);
        g.Define(dbColumn, "dbColumn", S({table, name}));
    }
    {
        auto Argument = [&] { return S({g.OptBeforeRule(Words({kwAll, kwDistinct}), expression), R(expression)}); };
        g.Define(SQLAggregateFunction, "SQLAggregateFunction",
                 A({S({Words({kwAvg, kwMax, kwMin, kwSum}), N(S({T(syLParen), Argument(), T(syRParen)}))}),
                    S({T(kwCount), N(S({T(syLParen), A({T(syStar), Argument()}), T(syRParen)}))})}));
    }
    {
        // Simple CASE has an expression after CASE and expressions after WHEN; searched CASE,
        // alternative 1, has none after CASE and conditions after WHEN. Further WHEN branches may
        // stop only before ELSE or END, ELSE may be skipped only before END, and the whole CASE
        // counts one nesting level.
        const TvnTokenSet elseOrEnd{kwElse, kwEnd};
        g.Define(caseFunction, "caseFunction",
                 N(S({T(kwCase),
                      A({S({R(expression), T(kwWhen), R(expression), T(kwThen), R(expression),
                            g.Iter(S({T(kwWhen), R(expression), T(kwThen), R(expression)}), elseOrEnd)}),
                         S({T(kwWhen), R(expressionLogical), T(kwThen), R(expression),
                            g.Iter(S({T(kwWhen), R(expressionLogical), T(kwThen), R(expression)}), elseOrEnd)})}),
                      g.Opt(S({T(kwElse), R(expression)}), {kwEnd}), T(kwEnd)})));
    }
    g.Define(castFunction, "castFunction",
             S({T(kwCast), N(S({T(syLParen), R(expression), T(kwAs), R(SQLType), T(syRParen)}))}));
    g.Define(parameterlessFunction, "parameterlessFunction",
             Words({kwCurrentTimestamp, kwCurrentUser, kwSessionUser, kwSystemUser}));

    // ---- data types ----
    {
        // SizedWord is a word with a required bracketed size; Precision adds a scale that may be
        // skipped only before ")"; Zoned takes a size that may be skipped only before WITH or
        // WITHOUT, then the zone words.
        auto SizedWord = [&](int32_t word) { return S({T(word), BracketedSize()}); };
        auto Precision = [&](int32_t word) {
            return S({T(word), T(syLParen), size, g.Opt(S({T(syComma), size}), {syRParen}), T(syRParen)});
        };
        auto Zoned = [&](int32_t word, int32_t withOrWithout) {
            return S({T(word), g.Opt(BracketedSize(), {withOrWithout}), T(withOrWithout), T(kwTime), T(kwZone)});
        };
        // The user type comes first; the built-in forms inside are numbered 0 to 16 as listed and
        // the building pass uses those numbers, e.g. form 12 is TIME WITHOUT TIME ZONE.
        g.Define(SQLType, "SQLType",
                 A({R(SQLTypeUser),
                    A({R(SQLType1word), SizedWord(kwBit), S({T(kwBit), T(kwVarying), BracketedSize()}),
                       SizedWord(kwVarbit), S({T(kwCharacter), T(kwVarying), g.Opt(BracketedSize())}),
                       SizedWord(kwVarchar), SizedWord(kwCharacter), SizedWord(kwChar), SizedWord(kwInterval),
                       Precision(kwNumeric), Precision(kwDecimal), SizedWord(kwTime), Zoned(kwTime, kwWithout),
                       Zoned(kwTime, kwWith), SizedWord(kwTimestamp), Zoned(kwTimestamp, kwWithout),
                       Zoned(kwTimestamp, kwWith)})}));
    }
    // One or two identifier tokens; keyword tokens such as VARCHAR cannot match identifier, so
    // they reach only the built-in forms.
    g.Define(SQLTypeUser, "SQLTypeUser",
             S({g.Opt(S({R(identifier), T(syDot)}), {_NonQuotedIdentifier, _QuotedIdentifier}), R(identifier)}));
    g.Define(SQLType1word, "SQLType1word",
             A({T(kwBigint),  T(kwInt8),      T(kwBigserial),  T(kwSerial8), T(kwBit),
                T(kwVarbit),  T(kwVarchar),   T(kwCharacter),  T(kwChar),    T(kwInterval),
                T(kwNumeric), T(kwDecimal),   T(kwBoolean),    T(kwBool),    T(kwBox),
                T(kwBytea),   T(kwCidr),      T(kwCircle),     T(kwDate),    S({T(kwDouble), T(kwPrecision)}),
                T(kwFloat8),  T(kwInet),      T(kwInteger),    T(kwInt),     T(kwInt4),
                T(kwLine),    T(kwLseg),      T(kwMacaddr),    T(kwMoney),   T(kwPath),
                T(kwPoint),   T(kwPolygon),   T(kwReal),       T(kwFloat4),  T(kwSmallint),
                T(kwInt2),    T(kwSerial),    T(kwSerial4),    T(kwText),    T(kwTime),
                T(kwTimetz),  T(kwTimestamp), T(kwTimestamptz)}));
}

}  // namespace

// Built once into a static; the separator is set and Complete runs only after every rule is
// defined, and the returned reference stays valid for the rest of the program.
const TvnGrammar& Grammar() {
    static const std::unique_ptr<TvnGrammar> grammar = [] {
        auto g = std::make_unique<TvnGrammar>();
        DefineGrammar(*g);
        g->SetSeparator(syDot);
        g->Complete();
        return g;
    }();
    return *grammar;
}

}  // namespace sql92
