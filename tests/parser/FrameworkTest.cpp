// The parser framework on small grammars: the order in which options,
// repetitions and alternatives leave their ways decides which complete parse
// is chosen; records are freed with their ways; the text buffer and the
// error-line collector behave as the scanner and callers expect.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "parser/BaseParser.h"
#include "parser/Buffer.h"
#include "parser/ParserErrors.h"
#include "parser/SQL92Scanner.h"
#include "parser/SQL92Tokens.h"
#include "platform/core/Exceptions.h"

namespace {

using namespace sql92;

// A parser without entry points: the tests drive WayCalc directly.
class BareParser : public TvnBaseParser {
public:
    BareParser(TvnBaseScanner* scanner, const TvnGrammar& grammar) : TvnBaseParser(scanner, nullptr) {
        UseGrammar(grammar);
    }
    void ParseSelectWayCalc(TvnWayList&) override {}
    TastNode* ParseSelect() override { return nullptr; }
    void ParseObjectNameWayCalc(TvnWayList&) override {}
    TastNode* ParseObjectName() override { return nullptr; }
    void ParseExpressionWayCalc(TvnWayList&) override {}
    TastNode* ParseExpression() override { return nullptr; }
    void ParseSelectItemWayCalc(TvnWayList&) override {}
    TastNode* ParseSelectItem() override { return nullptr; }
    void ParseLogicalExpressionWayCalc(TvnWayList&) override {}
    TastNode* ParseLogicalExpression() override { return nullptr; }
};

struct WayResult {
    bool accepted = false;
    std::vector<int32_t> choices;  // of the chosen way, root excluded
    int32_t errorTokenIndex = 0;
    int64_t records = 0;
};

// Runs element over text and returns the decisions of the first complete way.
WayResult Calculate(const TvnGrammar& grammar, const TvnGrammarElement* element, const char* text, bool merge) {
    SQL92Scanner scanner;
    scanner.Init(text);
    BareParser parser(&scanner, grammar);
    parser.DeduplicateWays = merge;
    auto root = std::make_unique<TvnWayPoint>();
    TvnWayList ways{root.get()};
    parser.WayCalc(ways, element);
    parser.Expect(ways, eofSym);
    WayResult result;
    result.errorTokenIndex = parser.ErrorTokenIndex;
    result.records = root->GetCount();
    if (ways.empty()) return result;
    result.accepted = true;
    parser.UnrollWay(ways.front());
    parser.GetWayNode();
    while (parser.WayIndex + 1 < static_cast<int32_t>(parser.Way.size())) result.choices.push_back(parser.NextChoice());
    return result;
}

class Framework : public ::testing::Test {
protected:
    void SetUp() override { FGrammar.Define(0, "unused", FGrammar.Terminal(_NonQuotedIdentifier)); }
    TvnGrammar::E A() { return FGrammar.Terminal(_NonQuotedIdentifier); }
    TvnGrammar FGrammar;
};

TEST_F(Framework, ChoiceAmongCompleteParses) {
    TvnGrammar& g = FGrammar;
    const struct {
        const char* name;
        TvnGrammar::E element;
        const char* text;
        std::vector<int32_t> choices;
    } kCases[] = {
            // ( a | a ): the earlier alternative.
            {"alternatives", g.Alt({A(), A()}), "x", {0}},
            // {a} [a] on one word: the option is the last to complete, and taking it wins.
            {"option after repetition", g.Seq({g.Iter(A()), g.Opt(A())}), "x", {0, 1}},
            // [a] {a} on one word: the repetition completes last; fewer repetitions win.
            {"repetition after option", g.Seq({g.Opt(A()), g.Iter(A())}), "x", {1, 0}},
            // {a} {a} on two words: the last repetition with fewer steps wins.
            {"two repetitions", g.Seq({g.Iter(A()), g.Iter(A())}), "x y", {1, 1, 0, 0}},
            // ( a [a] | a a ): the first alternative, taking its option.
            {"alternative beats inner option", g.Alt({g.Seq({A(), g.Opt(A())}), g.Seq({A(), A()})}), "x y", {0, 1}},
    };
    g.Complete();
    for (const auto& c : kCases) {
        for (bool merge : {false, true}) {
            WayResult result = Calculate(g, c.element, c.text, merge);
            ASSERT_TRUE(result.accepted) << c.name;
            EXPECT_EQ(result.choices, c.choices) << c.name << (merge ? " merged" : " plain");
        }
    }
    EXPECT_EQ(TvnWayPoint::LiveCount(), 0);
}

TEST_F(Framework, ErrorTokenIsTheFurthestFailedTerminalOrTheFirstToken) {
    TvnGrammar& g = FGrammar;
    // a "," a fails at the third token; a look-ahead test raises nothing.
    const TvnGrammar::E sequence = g.Seq({A(), g.Terminal(syComma), A()});
    const TvnGrammar::E punctuation = g.Alt({g.Terminal(syComma), g.Terminal(sySemicolon)});
    g.Complete();
    WayResult failed = Calculate(g, sequence, "x , ,", true);
    EXPECT_FALSE(failed.accepted);
    EXPECT_EQ(failed.errorTokenIndex, 2);
    WayResult pruned = Calculate(g, punctuation, "x", true);
    EXPECT_FALSE(pruned.accepted);
    EXPECT_EQ(pruned.errorTokenIndex, 0);
}

// A braced token kind passed to a repetition is its stop set, never flags.
TEST_F(Framework, BracedTokenKindIsAFollowSet) {
    const TvnGrammarElement* list = FGrammar.Iter(A(), {syComma});
    EXPECT_EQ(list->Flags, efFollowTest);
    EXPECT_TRUE(list->Follow.Contains(syComma));
}

TEST_F(Framework, MergingKeepsAmbiguityLinear) {
    TvnGrammar& g = FGrammar;
    // { (a | a) }: every word doubles the ways unless ways at one token merge.
    const TvnGrammar::E element = g.Iter(g.Alt({A(), A()}));
    g.Complete();
    const WayResult plain = Calculate(g, element, "a b k d e f g h i j", false);
    const WayResult merged = Calculate(g, element, "a b k d e f g h i j", true);
    ASSERT_TRUE(plain.accepted && merged.accepted);
    EXPECT_EQ(plain.choices, merged.choices);
    EXPECT_GT(plain.records, 1000);
    EXPECT_LT(merged.records, 60);
}

// The pairs of tokens an element can begin with, which the prediction uses to
// rule out choices: the second token comes from inside the element, or, when
// the element can be its first token alone, from what may follow it.
TEST_F(Framework, TokenPairsAnElementCanBeginWith) {
    TvnGrammar& g = FGrammar;
    const TvnGrammar::E comma = g.Terminal(syComma);
    const TvnGrammar::E dot = g.Terminal(syDot);
    // Every element stands in a rule of its own, so end-of-text may follow it.
    const TvnGrammar::E qualified = g.Seq({g.Opt(g.Seq({A(), dot})), A()});
    const TvnGrammar::E pairs = g.Iter(g.Seq({A(), comma}));
    const TvnGrammar::E words = g.Iter(A());
    const TvnGrammar::E either = g.Alt({g.Seq({A(), g.Terminal(syComma)}), g.Seq({g.Terminal(syDot), A()})});
    const TvnGrammar::E emptyFirst = g.Seq({g.Alt({g.Empty({syComma}), A()}), g.Terminal(syComma)});
    const TvnGrammar::E nested = g.Nest(g.Seq({A(), A()}));
    const TvnGrammar::E reference = g.Seq({g.Rule(1), g.Terminal(sySemicolon)});
    const TvnGrammar::E elements[] = {qualified, pairs, words, either, emptyFirst, nested, reference};
    for (int32_t rule = 1; rule <= static_cast<int32_t>(std::size(elements)); ++rule)
        g.Define(rule, "rule" + std::to_string(rule), elements[rule - 1]);
    g.Complete();
    const struct {
        const char* name;
        TvnGrammar::E element;
        int32_t first, second;
        bool canBegin;
    } kCases[] = {
            {"qualifier taken", qualified, _NonQuotedIdentifier, syDot, true},
            {"qualifier skipped, the name alone", qualified, _NonQuotedIdentifier, eofSym, true},
            {"nothing after the name allows a comma", qualified, _NonQuotedIdentifier, syComma, false},
            {"not a first token", qualified, syDot, _NonQuotedIdentifier, false},
            {"repeated pair", pairs, _NonQuotedIdentifier, syComma, true},
            {"pair without its comma", pairs, _NonQuotedIdentifier, _NonQuotedIdentifier, false},
            {"another repetition follows", words, _NonQuotedIdentifier, _NonQuotedIdentifier, true},
            {"the last repetition", words, _NonQuotedIdentifier, eofSym, true},
            {"neither a repetition nor the end", words, _NonQuotedIdentifier, syComma, false},
            {"second alternative", either, syDot, _NonQuotedIdentifier, true},
            {"second alternative, wrong second token", either, syDot, syComma, false},
            {"first alternative", either, _NonQuotedIdentifier, syComma, true},
            {"empty first item, then the comma alone", emptyFirst, syComma, eofSym, true},
            {"name then comma", emptyFirst, _NonQuotedIdentifier, syComma, true},
            {"name then name", emptyFirst, _NonQuotedIdentifier, _NonQuotedIdentifier, false},
            {"inside a nesting", nested, _NonQuotedIdentifier, _NonQuotedIdentifier, true},
            {"rule that may be one token", reference, _NonQuotedIdentifier, sySemicolon, true},
            {"rule that goes on", reference, _NonQuotedIdentifier, syDot, true},
            {"rule that cannot end there", reference, _NonQuotedIdentifier, syComma, false},
    };
    for (const auto& c : kCases) EXPECT_EQ(c.element->CanBegin(c.first, c.second), c.canBegin) << c.name;
}

// The pairs of tokens that can come right after an element, which rule out
// skipping an option, stopping a repetition or taking an empty alternative
// before a text that nothing after the element begins with.
TEST_F(Framework, TokenPairsThatCanFollowAnElement) {
    TvnGrammar& g = FGrammar;
    // rule 1: [a "."] a ";"   rule 2: { a "," } [ "." a ]   rule 3: rule 1 "," rule 1
    const TvnGrammar::E qualifier = g.Opt(g.Seq({A(), g.Terminal(syDot)}));
    const TvnGrammar::E lastName = A();
    g.Define(1, "qualified", g.Seq({qualifier, lastName, g.Terminal(sySemicolon)}));
    const TvnGrammar::E list = g.Iter(g.Seq({A(), g.Terminal(syComma)}));
    const TvnGrammar::E tail = g.Opt(g.Seq({g.Terminal(syDot), A()}));
    g.Define(2, "list", g.Seq({list, tail}));
    const TvnGrammar::E first = g.Rule(1);
    g.Define(3, "two", g.Seq({first, g.Terminal(syComma), g.Rule(1)}));
    g.Complete();
    const struct {
        const char* name;
        TvnGrammar::E element;
        int32_t first, second;
        bool canFollow;
    } kCases[] = {
            {"the last name after a skipped qualifier", qualifier, _NonQuotedIdentifier, sySemicolon, true},
            {"a second qualifier after a skipped one", qualifier, _NonQuotedIdentifier, syDot, false},
            {"after the last name", lastName, sySemicolon, eofSym, true},
            {"after the last name, inside rule 3", lastName, sySemicolon, syComma, true},
            {"the tail after the list", list, syDot, _NonQuotedIdentifier, true},
            {"the tail needs its name", list, syDot, syComma, false},
            {"the end after the list", list, eofSym, eofSym, true},
            {"the end after the tail", tail, eofSym, eofSym, true},
            {"a rule reference followed by its own text", first, syComma, _NonQuotedIdentifier, true},
            {"nothing after the comma begins with a comma", first, syComma, syComma, false},
    };
    for (const auto& c : kCases) EXPECT_EQ(c.element->CanFollow(c.first, c.second), c.canFollow) << c.name;
}

// Option bodies whose texts are all short describe them by length and
// position, which lets the prediction skip a qualifier that cannot fit.
TEST_F(Framework, ShortTextsOfOptionBodies) {
    TvnGrammar& g = FGrammar;
    const TvnGrammar::E dot = g.Terminal(syDot);
    const TvnGrammar::E innerBody = g.Seq({A(), dot});
    const TvnGrammar::E outerBody = g.Seq({g.Opt(innerBody), A(), g.Terminal(syDot)});
    // ( "(" rule 2 ")" | a ): nests without bound.
    g.Define(2, "bracketed", g.Alt({g.Seq({g.Terminal(syLParen), g.Rule(2), g.Terminal(syRParen)}), A()}));
    const TvnGrammar::E recursiveBody = g.Rule(2);
    const TvnGrammar::E repeatedBody = g.Seq({A(), g.Iter(g.Terminal(syComma))});
    g.Define(1, "qualified", g.Seq({g.Opt(outerBody), A(), g.Opt(recursiveBody), g.Opt(repeatedBody)}));
    g.Complete();
    const auto kinds = [](const TvnGrammarElement* body, int length) {
        std::vector<TvnTokenSet> positions;
        for (int i = 0; i < length; ++i) positions.push_back(body->ShortKinds(length, i));
        return positions;
    };
    const TvnTokenSet name{_NonQuotedIdentifier}, period{syDot};
    EXPECT_EQ(innerBody->ShortLengths, 1 << 2);
    EXPECT_EQ(kinds(innerBody, 2), (std::vector<TvnTokenSet>{name, period}));
    EXPECT_EQ(outerBody->ShortLengths, (1 << 2) | (1 << 4));
    EXPECT_EQ(kinds(outerBody, 2), (std::vector<TvnTokenSet>{name, period}));
    EXPECT_EQ(kinds(outerBody, 4), (std::vector<TvnTokenSet>{name, period, name, period}));
    EXPECT_TRUE(recursiveBody->ShortPositions.empty());
    EXPECT_TRUE(repeatedBody->ShortPositions.empty());
}

// The alternatives of an alternatives element describe how their texts can
// begin with a dotted run, so that the token after a qualified name tells a
// column from a function call or a "t.*".
TEST_F(Framework, DottedRunsOfAlternatives) {
    TvnGrammar& g = FGrammar;
    g.SetSeparator(syDot);
    const TvnGrammar::E dot = g.Terminal(syDot);
    const TvnGrammar::E column = g.Seq({g.Opt(g.Seq({A(), dot})), A()});
    // The arguments refer back to the rule; the bracket ends every run first.
    const TvnGrammar::E function =
            g.Seq({g.Opt(g.Seq({A(), dot})), A(), g.Terminal(syLParen), g.Rule(1), g.Terminal(syRParen)});
    const TvnGrammar::E star = g.Seq({A(), g.Terminal(syDotStar)});
    const TvnGrammar::E list = g.Seq({g.Iter(g.Seq({A(), dot})), A(), g.Terminal(syComma)});
    g.Define(1, "term", g.Alt({column, function, star, list}));
    g.Complete();
    const struct {
        const char* name;
        TvnGrammar::E element;
        int32_t length, next;
        bool canBegin;
    } kCases[] = {
            {"a qualified column before a comma", column, 3, syComma, true},
            {"a column may end inside a longer run", column, 5, syComma, true},
            {"no column begins with a separator", column, 0, syDot, false},
            {"a qualified name before a bracket", function, 3, syLParen, true},
            {"a name before a bracket", function, 1, syLParen, true},
            {"a qualified name before a comma is no call", function, 3, syComma, false},
            {"a call has one qualifier at most", function, 5, syLParen, false},
            {"a name before its star", star, 1, syDotStar, true},
            {"a qualified column is no star", star, 3, syComma, false},
            {"a repeated qualifier", list, 7, syComma, true},
            {"a run ending with a separator", list, 4, syComma, false},
            {"a run of one part before a comma", list, 1, syComma, true},
    };
    for (const auto& c : kCases) EXPECT_EQ(c.element->CanBeginRun(c.length, c.next), c.canBegin) << c.name;
    EXPECT_TRUE(g.Body(1)->RunNext.empty()) << "only alternatives keep their runs";
}

// Alternatives of single words take their choices from one table; anything
// that may read more or fewer tokens, or that one token does not settle,
// has none.
TEST_F(Framework, WordChoicesOfOneTokenAlternatives) {
    TvnGrammar& g = FGrammar;
    const TvnGrammar::E punctuation = g.Alt({g.Terminal(syComma), g.Terminal(sySemicolon)});
    g.Define(1, "punctuation", punctuation);
    const TvnGrammar::E word = g.Alt({A(), g.Rule(1)});
    const TvnGrammar::E notWords[] = {
            g.Alt({A(), A()}),                              // two alternatives begin with a name
            g.Alt({A(), g.Empty({syComma})}),               // may read nothing
            g.Alt({A(), g.Seq({g.Terminal(syDot), A()})}),  // may read two tokens
            g.Alt({A(), g.Terminal(_integer, efInt32)}),    // the token's value matters too
    };
    g.Complete();
    ASSERT_EQ(word->WordChoices.size(), size_t{charSetSize});
    const struct {
        int32_t kind;
        std::vector<int16_t> choices;  // empty with known false: the word cannot begin so
        bool known;
    } kCases[] = {
            {_NonQuotedIdentifier, {0}, true},
            {syComma, {1, 0}, true},
            {sySemicolon, {1, 1}, true},
            {syDot, {}, false},
    };
    for (const auto& c : kCases) {
        const TvnWordChoices& choices = word->WordChoices[c.kind];
        ASSERT_EQ(choices.Count >= 0, c.known) << c.kind;
        EXPECT_EQ(std::vector<int16_t>(choices.Choices, choices.Choices + std::max<int>(choices.Count, 0)), c.choices)
                << c.kind;
    }
    for (const TvnGrammar::E element : notWords) EXPECT_TRUE(element->WordChoices.empty());
}

TEST(WayPoint, CountsDepthAndFreesSubtrees) {
    auto root = std::make_unique<TvnWayPoint>();
    root->TokenIndex = 4;
    auto* child = new TvnWayPoint(root.get());
    auto* grandChild = new TvnWayPoint(child);
    new TvnWayPoint(root.get());
    EXPECT_EQ(child->TokenIndex, 4);
    EXPECT_EQ(grandChild->Parent, child);
    EXPECT_EQ(root->GetCount(), 3);
    EXPECT_EQ(root->GetDepth(), 3);
    child->RemoveFromParent();
    EXPECT_EQ(root->GetCount(), 1);
    EXPECT_EQ(TvnWayPoint::LiveCount(), 2);
    root.reset();
    EXPECT_EQ(TvnWayPoint::LiveCount(), 0);
}

// A failed way takes with it the records that led only to it; a record that
// continues otherwise, is kept or held, and the root stay.
TEST(WayPoint, RemovingAWayFreesWhatLedOnlyToIt) {
    auto root = std::make_unique<TvnWayPoint>();
    auto* fork = new TvnWayPoint(new TvnWayPoint(root.get()));
    auto* other = new TvnWayPoint(fork);
    (new TvnWayPoint(new TvnWayPoint(new TvnWayPoint(fork))))->RemoveFromParent();
    EXPECT_EQ(root->GetCount(), 3);  // root's child, fork, other
    other->Held = true;
    (new TvnWayPoint(other))->RemoveFromParent();
    EXPECT_EQ(root->GetCount(), 3);
    other->Held = false;
    other->Kept = true;
    (new TvnWayPoint(other))->RemoveFromParent();
    EXPECT_EQ(root->GetCount(), 3);
    other->Kept = false;
    (new TvnWayPoint(other))->RemoveFromParent();  // the whole chain up to the root
    EXPECT_EQ(root->GetCount(), 0);
    root->RemoveFromParent();  // a root stays
    EXPECT_EQ(TvnWayPoint::LiveCount(), 1);
    root.reset();
    EXPECT_EQ(TvnWayPoint::LiveCount(), 0);
}

TEST(WayPoint, FreesVeryLongWaysWithoutRecursion) {
    auto root = std::make_unique<TvnWayPoint>();
    TvnWayPoint* last = root.get();
    for (int i = 0; i < 1000000; ++i) last = new TvnWayPoint(last);
    EXPECT_EQ(root->GetDepth(), 1000001);
    root.reset();
    EXPECT_EQ(TvnWayPoint::LiveCount(), 0);
}

TEST(Buffer, ReadsPeeksAndClampsItsPosition) {
    TvnBuffer buffer;
    buffer.Fill("ab\xff");
    EXPECT_EQ(buffer.size, 3);
    EXPECT_EQ(buffer.Peek(), 'a');
    EXPECT_EQ(buffer.Read(), 'a');
    EXPECT_EQ(buffer.Slice(1, 3), "b\xff");
    EXPECT_EQ(buffer.position, 1);
    EXPECT_EQ(buffer.Read(), 'b');
    EXPECT_EQ(buffer.Read(), 255);
    EXPECT_EQ(buffer.Read(), 256);
    EXPECT_EQ(buffer.position, 3);
    buffer.SetPos(-5);
    EXPECT_EQ(buffer.position, 0);
    buffer.SetPos(99);
    EXPECT_EQ(buffer.position, 3);
    EXPECT_EQ(buffer.Peek(), 256);
}

TEST(ParserErrors, FormatsLinesAndAbortsSilently) {
    TvnParserErrors errors;
    errors.SynErr(3, 7, 12);
    errors.SemErr(1, 2, 42);
    errors.Error(5, 1, "custom");
    EXPECT_THROW(errors.Exception("stop"), EAbort);
    EXPECT_EQ(errors.Messages, (std::vector<std::string>{"line 3 col 7: SQL Syntax error", "line 1 col 2: error 42",
                                                         "line 5 col 1: custom", "stop"}));
}

}  // namespace
