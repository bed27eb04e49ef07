// Limits of the parser: nesting depth, operator chains, and the size of the
// way tree on repeated ambiguous stretches.

#include <gtest/gtest.h>

#include <string>

#include "ParseFixture.h"
#include "parser/BaseParser.h"
#include "parser/WayPoint.h"

namespace {

struct NestingCase {
    const char* name;
    TvnParseEntry entry;
    std::string prefix;
    std::string open;  // one level, repeated before the core
    std::string core;
    std::string close;  // repeated after the core
    std::string token;  // the token the error reports
    int offset;         // its place after the first limit levels of open
};

void PrintTo(const NestingCase& c, std::ostream* out) { *out << c.name; }

class Nesting : public SQL92ParseTest, public ::testing::WithParamInterface<NestingCase> {};

// The deepest allowed nesting parses; one level more fails, normally at the
// token that opens the level too many, with a message that names the limit,
// and nothing stays allocated.
TEST_P(Nesting, LimitIsExactAndFailsAtTheOffendingToken) {
    const NestingCase& c = GetParam();
    auto text = [&](int depth) { return c.prefix + Repeat(c.open, depth) + c.core + Repeat(c.close, depth); };
    ParseOutcome deepest = Verdict(c.entry, text(vnMaxNestingLevel));
    EXPECT_TRUE(deepest.Ok) << deepest.Message << " at col " << deepest.Col;
    ParseOutcome tooDeep = Verdict(c.entry, text(vnMaxNestingLevel + 1));
    ASSERT_FALSE(tooDeep.Ok);
    EXPECT_EQ(tooDeep.Message, std::string(ParseEntryMessage(c.entry)) + ": nesting deeper than " +
                                       std::to_string(vnMaxNestingLevel) + " levels");
    EXPECT_EQ(tooDeep.Line, 1);
    EXPECT_EQ(tooDeep.Col, static_cast<int>(c.prefix.size() + c.open.size() * vnMaxNestingLevel) + c.offset + 1);
    EXPECT_EQ(tooDeep.Token, c.token);
    EXPECT_EQ(TvnWayPoint::LiveCount(), 0);
}

const NestingCase kNesting[] = {
        {"ExpressionBrackets", TvnParseEntry::Expression, "", "(", "1", ")", "(", 0},
        {"Not", TvnParseEntry::LogicalExpression, "", "NOT ", "a = 1", "", "NOT", 0},
        {"PrefixMinus", TvnParseEntry::Expression, "", "- ", "1", "", "-", 0},
        {"ScalarSubQueries", TvnParseEntry::Expression, "", "(SELECT ", "1", ")", "(", 0},
        {"FunctionCalls", TvnParseEntry::Expression, "", "f(", "1", ")", "(", 1},
        {"Case", TvnParseEntry::Expression, "", "CASE WHEN a = 1 THEN ", "1", " END", "CASE", 0},
        {"DerivedTables", TvnParseEntry::Select, "", "SELECT * FROM (", "SELECT 1", ") q", "(", 14},
        // The joins inside a right operand open the level; the one too many is
        // the join of c.
        {"RightNestedJoins", TvnParseEntry::Select, "SELECT * FROM a", " JOIN b", " JOIN c ON 1 = 1", " ON 1 = 1",
         "JOIN", 8},
        // A bracketed right operand is one level in both of its readings.
        {"RightNestedBracketedJoins", TvnParseEntry::Select, "SELECT * FROM a", " JOIN (b", " JOIN c ON 1 = 1",
         ") ON 1 = 1", "(", 6},
};

INSTANTIATE_TEST_SUITE_P(SQL92, Nesting, ::testing::ValuesIn(kNesting),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts refused for a limit, with lower limits than the defaults: the
// message names the limit and its value, at the token where the limit was
// reached.
struct LimitCase {
    const char* name;
    TvnParseEntry entry;
    const char* text;
    int32_t maxNesting;
    int32_t maxTreeDepth;
    const char* message;
    int col;
    const char* token;
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << ::testing::PrintToString(std::string(c.text)); }

class LimitMessages : public SQL92ParseTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitMessages, NameTheLimitAtTheToken) {
    const LimitCase& c = GetParam();
    TvnParseOptions options;
    options.MaxNestingLevel = c.maxNesting;
    options.MaxTreeDepth = c.maxTreeDepth;
    ParseOutcome outcome = Outcome(c.entry, c.text, options);
    ASSERT_FALSE(outcome.Ok) << c.text;
    EXPECT_EQ(outcome.Message, c.message);
    EXPECT_EQ(outcome.Col, c.col);
    EXPECT_EQ(outcome.Token, c.token);
    EXPECT_EQ(TvnWayPoint::LiveCount(), 0);
}

const LimitCase kLimits[] = {
        // A left-associative chain deepens the tree by one level per operator.
        {"OperatorChain", TvnParseEntry::Expression, "1 + 1 - 1 + 1 + 1", 256, 3,
         "Bad expression: operator chain and nesting deeper than 3 levels", 15, "+"},
        // A chain of a stronger operator goes on from the level of its operand.
        {"ChainInAChain", TvnParseEntry::Expression, "1 + 1 - 1 * 1 * 1 + 1", 256, 3,
         "Bad expression: operator chain and nesting deeper than 3 levels", 15, "*"},
        // Brackets inside the chain count towards the same depth.
        {"BracketsAtTheEndOfAChain", TvnParseEntry::Expression, "1 + 1 + (1)", 256, 2,
         "Bad expression: operator chain and nesting deeper than 2 levels", 9, "("},
        {"NestedBrackets", TvnParseEntry::Select, "SELECT (((1))) FROM t", 2, 1000,
         "Bad SELECT statement: nesting deeper than 2 levels", 10, "("},
        {"NestedConditions", TvnParseEntry::LogicalExpression, "NOT NOT NOT a = 1", 2, 1000,
         "Bad logical expression: nesting deeper than 2 levels", 9, "NOT"},
        // Within the limits a text fails for its syntax, as usual.
        {"SyntaxErrorWithinTheLimits", TvnParseEntry::Expression, "(1 + 1 x", 2, 3, "Bad expression", 8, "x"},
};

INSTANTIATE_TEST_SUITE_P(SQL92, LimitMessages, ::testing::ValuesIn(kLimits),
                         [](const auto& info) { return std::string(info.param.name); });

class Limits : public SQL92ParseTest {};

// The default tree depth admits the longest chain a 1 MB text can hold.
TEST_F(Limits, OneMegabyteOperatorChainParsesAndPrints) {
    const int operators = (1 << 20) / 2 - 1;
    const std::string text = "1" + Repeat("+1", operators);
    OwnedTree tree = Parse(TvnParseEntry::Expression, text);
    EXPECT_EQ(tree->GetSimpleSQL(), text);
}

// Lists and conjunctions are flat: however long, they deepen the tree by
// one level at most.
TEST_F(Limits, LongFlatListsAreNoNesting) {
    TvnParseOptions shallow;
    shallow.MaxNestingLevel = 8;
    shallow.MaxTreeDepth = 16;
    auto parses = [&](TvnParseEntry entry, const std::string& text) { return Outcome(entry, text, shallow).Ok; };
    EXPECT_TRUE(parses(TvnParseEntry::Select, "SELECT 1" + Repeat(", 1", 3000)));
    EXPECT_TRUE(parses(TvnParseEntry::LogicalExpression, "a = 1" + Repeat(" AND a = 1", 3000)));
    EXPECT_TRUE(parses(TvnParseEntry::Expression, "f(1" + Repeat(", 1", 3000) + ")"));
    EXPECT_TRUE(parses(TvnParseEntry::Select, "SELECT * FROM (SELECT 1) q (a" + Repeat(", a", 3000) + ")"));
    EXPECT_FALSE(parses(TvnParseEntry::Expression, "1" + Repeat(" + 1", 17)));
}

TEST_F(Limits, SizesUpToTheInt32RangeAreKept) {
    OwnedTree tree = Parse(TvnParseEntry::Expression, "CAST(a AS numeric(2147483647, 0))");
    EXPECT_EQ(TreeText(tree.get()), "Cast(a TypeBuiltIn{names=numeric sizeAfterWord=0 size=2147483647 scale=0})");
}

// Ways that stand at the same token at the same grammar point are merged, so
// a repeated ambiguous stretch costs the same for every repetition; without
// merging the ways double with each repetition.
TEST_F(Limits, RepeatedAmbiguityStaysLinearOnlyWithMerging) {
    auto records = [&](int copies, bool merge) {
        std::string text = "SELECT ((SELECT 1))" + Repeat(", ((SELECT 1))", copies - 1);
        TvnParseStatistics statistics;
        TvnParseOptions options;
        options.PredictDecisions = false;
        options.DeduplicateWays = merge;
        options.Statistics = &statistics;
        Parse(TvnParseEntry::Select, text, options);
        return statistics.WayRecordsMade;
    };
    const int64_t merged4 = records(4, true), merged8 = records(8, true), merged16 = records(16, true);
    EXPECT_LT(merged16 - merged8, 3 * (merged8 - merged4));
    const int64_t plain4 = records(4, false), plain8 = records(8, false);
    EXPECT_GT(plain8, 10 * plain4);
}

// A way that fails frees the records that led only to it, so what stays when
// the calculation ends is mostly the chosen way; before, every failed reading
// of every select item and condition stayed too.
TEST_F(Limits, FailedWaysFreeTheirRecords) {
    std::string text = "SELECT t0.c0 AS a0";
    for (int i = 1; i < 300; ++i) {
        const std::string n = std::to_string(i);
        text += ", t" + n + ".c" + n + " AS a" + n;
    }
    text += " FROM t0 WHERE t0.c0 IN (1" + Repeat(", 1", 300) + ") AND NOT t0.c1 = 2";
    TvnParseStatistics statistics;
    TvnParseOptions options;
    options.PredictDecisions = false;
    options.Statistics = &statistics;
    Parse(TvnParseEntry::Select, text, options);
    EXPECT_LT(statistics.WayRecords, statistics.WayRecordsMade / 2);
    EXPECT_EQ(TvnWayPoint::LiveCount(), 0);
}

// Each bracket of a nested join right of JOIN is read both as one source and
// as a nested join; remembering what a FROM source leads to from a token
// keeps the way records polynomial, where the plain calculation doubles
// them per level.
TEST_F(Limits, BracketReadingsAreComputedOnce) {
    auto records = [&](int depth, bool remember) {
        std::string text =
                "SELECT * FROM a" + Repeat(" JOIN (b", depth) + " JOIN c ON 1 = 1" + Repeat(") ON 1 = 1", depth);
        TvnParseStatistics statistics;
        TvnParseOptions options;
        options.PredictDecisions = false;
        options.MemoizeRules = remember;
        options.DeduplicateWays = remember;
        options.Statistics = &statistics;
        Parse(TvnParseEntry::Select, text, options);
        return statistics.WayRecordsMade;
    };
    EXPECT_LT(records(16, true), 5 * records(8, true));
    EXPECT_GT(records(8, false), 10 * records(4, false));
}

}  // namespace
