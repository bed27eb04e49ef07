#pragma once
// A grammar as data: the way calculation of TvnBaseParser interprets these
// elements, so FIRST sets and look-ahead tests always agree with the rules.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "parser/CharSet.h"

enum class TvnElementKind : uint8_t {
    Terminal,      // one token of Value's kind
    Rule,          // the rule numbered Value
    Sequence,      // Items one after another
    Option,        // [Items[0]]
    Iteration,     // {Items[0]}
    Alternatives,  // (Items[0] | Items[1] | ...)
    Empty,         // an empty alternative
    Nesting,       // Items[0], one level deeper (brackets, NOT, prefix operators)
};

// Flags that refine an element. Parameters take this type rather than an
// integer, so that a braced token kind meant as a follow set cannot be taken
// for flags.
enum TvnElementFlag : uint8_t {
    efNone = 0,
    // Option, Iteration, Empty: the skip, the stop before the first
    // repetition or the empty choice is taken only when the next token is in
    // Follow.
    efFollowTest = 1,
    // Empty: exists only while the parser's RequireLeftOperand is false.
    efUnlessLeftOperandRequired = 2,
    // Iteration: every repetition makes the built tree one level deeper
    // (left-associative operator chains).
    efDeepensTree = 4,
    // Terminal: the token must also be an integer within the 32-bit range.
    efInt32 = 8,
};

constexpr int16_t vnNoAlternative = -1;
constexpr int16_t vnSeveralAlternatives = -2;

// The decisions a one-token element makes on one token kind (see
// TvnGrammarElement::WordChoices); Count -1 when the element cannot begin
// with that kind.
struct TvnWordChoices {
    static constexpr int8_t kMaxChoices = 3;
    int8_t Count = -1;
    int16_t Choices[kMaxChoices] = {};
};

// The longest texts that TvnGrammarElement::ShortLengths describes.
constexpr int vnShortText = 8;

// Pairs of token kinds, kept as the distinct sets of second kinds and, per
// first kind, the index of its set.
struct TvnTokenPairs {
    std::vector<uint8_t> Index;
    std::vector<TvnTokenSet> Sets;
    // Only for a first kind of the pairs.
    const TvnTokenSet& Seconds(int32_t first) const { return Sets[Index[first]]; }
    // Keeps seconds[k] for every k of firsts.
    void Assign(const TvnTokenSet& firsts, const std::vector<TvnTokenSet>& seconds);
};

struct TvnGrammarElement {
    TvnElementKind Kind = TvnElementKind::Empty;
    uint8_t Flags = 0;
    // The element's place in the order its grammar made the elements.
    uint32_t Number = 0;
    int32_t Value = 0;
    std::vector<const TvnGrammarElement*> Items;
    TvnTokenSet Follow;
    // When not -1, Follow also receives the FIRST set of this rule.
    int32_t FollowRule = -1;
    // Computed by TvnGrammar::Complete.
    TvnTokenSet First;
    bool Nullable = false;
    // Alternatives: per token kind, in order, the numbers of the alternatives
    // that can begin with it, and of the empty alternatives.
    std::vector<std::vector<uint16_t>> AlternativesBefore;
    // Alternatives: per token kind, the number of the only alternative to try
    // when it is not empty, vnNoAlternative when there is none, and
    // vnSeveralAlternatives otherwise. One small table read decides the
    // common case.
    std::vector<int16_t> SoleAlternativeBefore;
    // Option, Iteration: the FIRST set of the body, kept with the element.
    TvnTokenSet BodyFirst;
    // The token kinds that can come right after the element in any text of
    // the grammar (its FOLLOW set, with end-of-text after every rule): a way
    // that stands before another token after the element is bound to fail.
    TvnTokenSet After;
    // The pairs of tokens the element can begin with (computed by
    // TvnGrammar::Complete): per member of First, the kinds that can come
    // second inside the element; OneToken holds the members of First with
    // which the element can also be that token alone, so that the second
    // token is one of After.
    TvnTokenPairs BeginPairs;
    TvnTokenSet OneToken;
    // The pairs of tokens that can come right after the element: per member
    // of After, the kinds that can come second (end-of-text is followed by
    // end-of-text).
    TvnTokenPairs AfterPairs;
    // Whether a text whose next two tokens are of these kinds can go on
    // through the element: false rules out every way into it.
    bool CanBegin(int32_t first, int32_t second) const {
        if (!First.Contains(first)) return false;
        return BeginPairs.Seconds(first).Contains(second) || (OneToken.Contains(first) && After.Contains(second));
    }
    // Whether the next two tokens can come right after the element: false
    // rules out every way that leaves the element here.
    bool CanFollow(int32_t first, int32_t second) const {
        return After.Contains(first) && AfterPairs.Seconds(first).Contains(second);
    }
    // Alternatives that always read exactly one token, and whose decisions
    // that token settles alone: every alternative is a terminal, a rule whose
    // body is such an element or such an element itself, and no two of them
    // begin with the same kind (a name, a keyword, an operator word). Per
    // token kind, the choices made on it. Empty for every other element.
    std::vector<TvnWordChoices> WordChoices;
    // The body of an option whose texts are all at most vnShortText tokens
    // long (a qualifier such as "a.b."): ShortLengths has bit l set when a
    // text of l tokens exists, and ShortKinds(l, i) holds the kinds that can
    // stand at position i of such a text. Empty for every other element.
    uint16_t ShortLengths = 0;
    std::vector<TvnTokenSet> ShortPositions;
    static constexpr size_t ShortIndex(int length, int position) {
        return static_cast<size_t>(length * (length - 1) / 2 + position);
    }
    const TvnTokenSet& ShortKinds(int length, int position) const {
        return ShortPositions[ShortIndex(length, position)];
    }
    // The alternatives of an alternatives element, when the grammar names a
    // separator (TvnGrammar::SetSeparator): how their texts can begin with a
    // dotted run, the longest beginning whose tokens alternate between a
    // token other than the separator and the separator ("a.b.c" before a
    // ","). RunEnds has bit m set when a whole text is a run of m tokens;
    // RunNext[l] holds the kinds that can come right after a run of l tokens
    // within a text. Runs of vnShortText tokens or more are left out. Empty
    // for every other element. A qualified column and a function call both
    // begin with a dotted run; the token after the run tells them apart.
    uint16_t RunEnds = 0;
    std::vector<TvnTokenSet> RunNext;
    // Whether a text of the element can begin a token list whose dotted run
    // is length tokens long (less than vnShortText) and followed by next:
    // a whole text is a run of at most length tokens, or a run of exactly
    // length tokens goes on with next within a text.
    bool CanBeginRun(int32_t length, int32_t next) const {
        return RunNext.empty() || (RunEnds & ((2u << length) - 1)) != 0 || RunNext[length].Contains(next);
    }

    bool Has(TvnElementFlag flag) const { return (Flags & flag) != 0; }
};

// Owns the elements of one grammar and its rules.
class TvnGrammar {
public:
    TvnGrammar() = default;
    TvnGrammar(const TvnGrammar&) = delete;
    TvnGrammar& operator=(const TvnGrammar&) = delete;
    ~TvnGrammar();

    using E = const TvnGrammarElement*;
    E Terminal(int32_t kind, TvnElementFlag flags = efNone);
    E Rule(int32_t rule);
    E Seq(std::vector<E> items);
    E Opt(E body);
    E Opt(E body, const TvnTokenSet& skipFollow);
    // An option skipped only before a token that can begin followingRule.
    E OptBeforeRule(E body, int32_t followingRule);
    E Iter(E body, TvnElementFlag flags = efNone);
    E Iter(E body, const TvnTokenSet& stopFollow, TvnElementFlag flags = efNone);
    E Alt(std::vector<E> alternatives);
    E Empty(const TvnTokenSet& follow, TvnElementFlag flags = efNone);
    E Nest(E body);

    // Sets the body of a rule (rules are numbered from 0).
    void Define(int32_t rule, const std::string& name, E body);
    E Body(int32_t rule) const { return FRules[rule]; }
    const std::string& RuleName(int32_t rule) const { return FNames[rule]; }
    int32_t RuleCount() const { return static_cast<int32_t>(FRules.size()); }

    // Names the separator of dotted names (see TvnGrammarElement::RunEnds);
    // without one, no element keeps its dotted runs.
    void SetSeparator(int32_t kind) { FSeparator = kind; }
    int32_t Separator() const { return FSeparator; }

    // Computes FIRST sets and nullability, and checks that every option and
    // repetition body and every non-empty alternative consumes a token (the
    // look-ahead tests rely on it). Throws std::logic_error when not.
    void Complete();

private:
    TvnGrammarElement* New(TvnElementKind kind);
    bool Update(TvnGrammarElement* element);
    // The token pairs of every element while they are computed: per element
    // (by Number), the second-token set per first token and the one-token
    // beginnings, and the pairs that can follow each element and each rule.
    struct PairTables {
        std::vector<std::vector<TvnTokenSet>> Second;
        std::vector<TvnTokenSet> OneToken;
        std::vector<std::vector<TvnTokenSet>> AfterSecond;
        std::vector<std::vector<TvnTokenSet>> RuleAfterSecond;
        std::vector<bool> RuleAfterGrew;
    };
    // Fills BeginPairs, OneToken and AfterPairs of every element (once First,
    // Nullable and After are known).
    void ComputePairs();
    // One step of the fixpoint of the beginnings; true when something grew.
    bool UpdatePairs(const TvnGrammarElement* element, PairTables& tables);
    // Adds the pairs of after (second kinds per first kind, the first kinds
    // being afterFirst) to what can follow element and what it contains, and
    // to the rules it refers to, noting in RuleAfterGrew the rules whose
    // pairs grew.
    void SpreadAfterPairs(const TvnGrammarElement* element, const std::vector<TvnTokenSet>& after,
                          const TvnTokenSet& afterFirst, PairTables& tables);
    // Fills ShortLengths and ShortPositions of the option bodies whose texts
    // are all short.
    void ComputeShortTexts();
    // Fills RunEnds and RunNext of the alternatives of every alternatives
    // element (when a separator is named).
    void ComputeRuns();
    // Fills WordChoices of element when it is a one-token element; true when
    // it is one (terminals included, their token makes no decision). known
    // holds the answers found so far, and false for elements being examined,
    // so a rule that refers back to itself is not one.
    bool ComputeWordChoices(const TvnGrammarElement* element,
                            std::unordered_map<const TvnGrammarElement*, bool>& known);
    // Adds after to the After sets of element and of what it contains, and to
    // ruleAfter for the rules it refers to; true when a set grew.
    bool SpreadAfter(const TvnGrammarElement* element, const TvnTokenSet& after, std::vector<TvnTokenSet>& ruleAfter);
    std::vector<TvnGrammarElement*> FElements;
    std::vector<E> FRules;
    std::vector<std::string> FNames;
    int32_t FSeparator = -1;
};
