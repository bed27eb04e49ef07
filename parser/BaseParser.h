#pragma once
// The parser framework: a two-pass parse over the scanner's token list.
//
// The way calculation explores every alternative the next token allows, in
// parallel and without building anything; each live hypothesis is a way, a
// chain of TvnWayPoint decision records. Ways that meet an unexpected token
// die; of the ways that consume the whole text the first is chosen. The
// building pass then walks the grammar again along the chosen way, reading
// one record at each decision, and creates the syntax tree.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "parser/BaseScanner.h"
#include "parser/CharSet.h"
#include "parser/GrammarElement.h"
#include "parser/WayPoint.h"

class TastNode;
class TastSyntaxProvider;
class TStrings;

// Nesting allowed in a text: brackets (also around sub-queries), NOT, prefix
// operators, CASE and right-nested joins each count one level. A way that
// would go deeper fails at the token opening the level.
constexpr int32_t vnMaxNestingLevel = 256;
// Depth allowed for the built tree, counting nesting levels and the links of
// left-associative operator chains ("1+2+..."). Every link takes at least
// two characters, so any chain of a 1 MB text fits; printing, copying and
// freeing walk such chains without recursion.
constexpr int32_t vnMaxTreeDepth = 1 << 20;

// The limits a way can fail at, as flags.
enum TvnParseLimit : uint8_t {
    plNone = 0,
    plNesting = 1,    // MaxNestingLevel
    plTreeDepth = 2,  // MaxTreeDepth
};
// See TvnBaseParser::MinRememberedRecords.
constexpr int64_t vnMinRememberedRecords = 32;

// How the prediction of an element ended: its one way goes on after it
// (its choices are in Way); every way of it fails; several of its ways go on
// (the way calculation of an enclosing rule may settle them); or the
// prediction gives up and the whole text goes through the way calculation.
enum class TvnPrediction : uint8_t { Settled, Failed, Unsettled, Abandoned };

// Where the building pass starts or ends the build of one grammar rule: the
// index of the last decision and of the last token read at that point.
struct TvnRuleMark {
    int32_t Rule = 0;
    bool Start = false;
    int32_t WayIndex = -1;
    int32_t TokenIndex = -1;
};

class TvnBaseParser {
public:
    TvnBaseParser(TvnBaseScanner* scanner, TastSyntaxProvider* syntaxProvider);
    virtual ~TvnBaseParser() = default;
    TvnBaseParser(const TvnBaseParser&) = delete;
    TvnBaseParser& operator=(const TvnBaseParser&) = delete;

    TvnBaseScanner* Scanner;
    TastSyntaxProvider* SyntaxProvider;
    int32_t ErrorTokenIndex = 0;
    // The limits at which a way failed at ErrorTokenIndex (TvnParseLimit
    // flags); none when every way that got that far met a wrong token.
    uint8_t ErrorLimits = plNone;
    // Set when a way failed because it would have opened a level beyond
    // MaxNestingLevel.
    bool NestingRefused = false;
    bool RequireLeftOperand = true;
    // Drops a way that stands at the same token as an earlier way of the same
    // list at the end of every option, repetition, alternatives element and
    // rule. Such a way can never be chosen and fails where the earlier one
    // fails, so results are unchanged; off gives the plain algorithm.
    bool DeduplicateWays = true;
    // Remembers, for the rules the language marks, the ways a single way
    // starting at a token leads to; when the same rule starts again at that
    // token with a single way, it hangs one graft record per remembered way
    // below it, which the building pass expands into the remembered
    // decisions. These are the ways the calculation would make again, in the
    // same order, so results are unchanged; off gives the plain algorithm.
    bool MemoizeRules = true;
    // An outcome whose calculation made fewer way records than this is not
    // remembered: repeating it costs at most that many records, and the
    // outcomes of the larger calculations around it are remembered, so no
    // shape multiplies.
    int64_t MinRememberedRecords = vnMinRememberedRecords;
    // Settles the decisions that the next token settles without way records,
    // straight into Way, and hands over to the way calculation only the
    // elements at which several choices stay alive (see EntryWayCalc). The
    // chosen way is the one the calculation would choose; off (or without
    // DeduplicateWays) the whole text goes through the way calculation.
    bool PredictDecisions = true;
    // The limits in force (see vnMaxNestingLevel, vnMaxTreeDepth).
    int32_t MaxNestingLevel = vnMaxNestingLevel;
    int32_t MaxTreeDepth = vnMaxTreeDepth;
    int32_t TokenIndex = -1;
    const TvnToken* CurrentToken = nullptr;
    int32_t WayIndex = -1;
    // The choices of the chosen way's decisions, from the root on.
    std::vector<int16_t> Way;

    // Entry points: a way calculation and a building operation per start rule.
    virtual void ParseSelectWayCalc(TvnWayList& ways) = 0;
    virtual TastNode* ParseSelect() = 0;
    virtual void ParseObjectNameWayCalc(TvnWayList& ways) = 0;
    virtual TastNode* ParseObjectName() = 0;
    virtual void ParseExpressionWayCalc(TvnWayList& ways) = 0;
    virtual TastNode* ParseExpression() = 0;
    virtual void ParseSelectItemWayCalc(TvnWayList& ways) = 0;
    virtual TastNode* ParseSelectItem() = 0;
    virtual void ParseLogicalExpressionWayCalc(TvnWayList& ways) = 0;
    virtual TastNode* ParseLogicalExpression() = 0;

    // ---- way calculation ----
    // Every way consumes one token; ways whose token is not of kind are freed.
    void Expect(TvnWayList& ways, int32_t kind);
    // Keeps the ways whose next token is of kind (in kinds); true if any remain.
    bool CheckLAToken(TvnWayList& ways, int32_t kind);
    bool CheckLAToken(TvnWayList& ways, std::initializer_list<int32_t> kinds);
    bool CheckLAToken(TvnWayList& ways, const TvnTokenSet& kinds);
    // Keeps the ways whose next token is not of kind (not in kinds).
    bool CheckLANotToken(TvnWayList& ways, int32_t kind);
    bool CheckLANotToken(TvnWayList& ways, std::initializer_list<int32_t> kinds);
    // Keeps the ways whose next token's text is not in strings (as the list's
    // IndexOf finds it).
    bool CheckLANotIn(TvnWayList& ways, const TStrings& strings);
    static bool IsIntInArray(int32_t value, std::initializer_list<int32_t> array);
    // Replaces every way by a new child record with this choice.
    static void AddWayNode(TvnWayList& ways, int32_t choice);
    // Appends to target a new child record of every way, with this choice.
    static void ListAddWithWayNode(TvnWayList& target, const TvnWayList& ways, int32_t choice);
    // Frees every way that stands at the same token as an earlier way.
    void Deduplicate(TvnWayList& ways) {
        if (ways.size() > 1) MergeWays(ways);
    }
    // Runs the way calculation of one grammar element on ways.
    void WayCalc(TvnWayList& ways, const TvnGrammarElement* element);
    // The way calculation of a parse's start rule on the root way. With
    // PredictDecisions it first tries to settle the whole text by
    // prediction; when that succeeds, Way holds the chosen way ready for the
    // building pass, WayPredicted() is true and ways is left as it was.
    void EntryWayCalc(TvnWayList& ways, int32_t rule);
    bool WayPredicted() const { return FWayPredicted; }

    // ---- building pass ----
    // Copies the choices of the way ending at last into Way and forgets the
    // remembered outcomes, so that the way tree can be freed before building.
    void UnrollWay(const TvnWayPoint* last);
    // Moves to the next decision and returns its choice.
    int32_t GetWayNode() {
        ++WayIndex;
        if (WayIndex >= static_cast<int32_t>(Way.size())) [[unlikely]]
            ReadPastWay();
        return Way[WayIndex];
    }
    const TvnToken& Get() {
        ++TokenIndex;
        CurrentToken = &Scanner->GetToken(TokenIndex);
        return *CurrentToken;
    }
    // The choice of the next decision record.
    int32_t NextChoice() { return GetWayNode(); }
    // Get() for a terminal whose kind the grammar fixes; a different token
    // means the building pass left the chosen way (std::logic_error).
    const TvnToken& Get(int32_t kind) {
        const TvnToken& token = Get();
        if (token.kind != kind) [[unlikely]]
            LeftWay(token);
        return token;
    }
    const TvnToken& GetIn(std::initializer_list<int32_t> kinds);
    // True when the building pass read every record and token of the way.
    bool WayFullyBuilt() const;
    // When set, the building pass appends a mark as the build of each grammar
    // rule starts and ends, so that tests can check that every rule reads
    // exactly the decisions the way calculation made for it.
    std::vector<TvnRuleMark>* RuleTrace = nullptr;
    void MarkRule(int32_t rule, bool start) {
        if (RuleTrace != nullptr) [[unlikely]]
            AppendRuleMark(rule, start);
    }

protected:
    // The grammar whose rules Rule elements refer to; set by the language.
    void UseGrammar(const TvnGrammar& grammar) { FGrammar = &grammar; }
    // Marks a rule whose outcomes are remembered (see MemoizeRules).
    void MemoizeRule(int32_t rule);

private:
    // The building pass's errors, out of line.
    [[noreturn]] static void ReadPastWay();
    [[noreturn]] static void LeftWay(const TvnToken& token);
    // Out of line, so that a mark costs the building pass only the test.
    [[gnu::noinline]] void AppendRuleMark(int32_t rule, bool start) {
        RuleTrace->push_back({rule, start, WayIndex, TokenIndex});
    }
    const TvnGrammarElement* RuleBody(int32_t rule) const { return FGrammar->Body(rule); }
    // Notes that a way failed at the token at index, at a limit or (plNone)
    // at a wrong token.
    void NoteFailure(int32_t index, TvnParseLimit limit) {
        if (index > ErrorTokenIndex) {
            ErrorTokenIndex = index;
            ErrorLimits = plNone;
        }
        if (index == ErrorTokenIndex) ErrorLimits |= limit;
    }
    // Keeps, in order, the ways for which keep(way) holds; calls failed(way)
    // for each other way and frees it.
    template <class Keep, class Failed>
    void KeepOrFail(TvnWayList& ways, Keep keep, Failed failed) {
        size_t kept = 0;
        for (TvnWayPoint* way : ways) {
            if (keep(way)) {
                ways[kept++] = way;
                continue;
            }
            failed(way);
            way->RemoveFromParent();
        }
        ways.resize(kept);
    }
    // The kind of the token a way stands before.
    int32_t NextKind(const TvnWayPoint* way) const { return Scanner->GetToken(way->TokenIndex + 1).kind; }
    // Calls visit with the choices from last back to until (exclusive; null:
    // to the root, inclusive).
    template <class Visit>
    void VisitWayBackwards(const TvnWayPoint* last, const TvnWayPoint* stop, Visit visit) const;
    // Appends to Way the choices from the record after first down to last.
    void AppendWay(const TvnWayPoint* last, const TvnWayPoint* first);
    // ---- prediction (WayPrediction.cpp) ----
    // Settles the whole text as rule followed by end-of-text; on false, the
    // calculation's state is as before and Way is empty.
    bool PredictWay(int32_t rule);
    // What follows an element up to the end of its rule: the items of the
    // enclosing sequences from Index on, innermost first, and at the end the
    // tokens that may follow the rule (Sequence null).
    struct PredictionRest {
        const TvnGrammarElement* Sequence;
        size_t Index;
        const PredictionRest* Outer;
        const TvnTokenSet* RuleAfter;
    };
    // Appends the choices of element from FCursor on to Way; rest is what
    // follows it, or null where that is not known (inside a repetition).
    TvnPrediction Predict(const TvnGrammarElement* element, const PredictionRest* rest);
    TvnPrediction PredictOption(const TvnGrammarElement* element, const PredictionRest* rest);
    // Whether the short body of an option (TvnGrammarElement::ShortLengths)
    // can stand before the next tokens; true when the body has long texts.
    bool ShortBodyFits(const TvnGrammarElement* option) const;
    TvnPrediction PredictIteration(const TvnGrammarElement* element);
    TvnPrediction PredictAlternatives(const TvnGrammarElement* element, const PredictionRest* rest);
    // Keeps, in order, those of the count alternatives in viable that can
    // begin with the dotted run ahead (TvnGrammarElement::CanBeginRun);
    // returns how many are left.
    size_t KeepAlternativesBeforeRun(const TvnGrammarElement* element, uint16_t* viable, size_t count) const;
    TvnPrediction PredictRule(const TvnGrammarElement* element);
    // An element with WordChoices: its decisions on the next token.
    TvnPrediction PredictWord(const TvnGrammarElement* element);
    // Whether a way standing after an element of two or more that go on can
    // go on to the end of the rule: the rest is predicted from there and then
    // dropped again.
    bool RestGoesOn(const PredictionRest* rest);
    // Runs the way calculation of element from FCursor; when exactly one of
    // the resulting ways can go on after it, appends its choices.
    [[gnu::noinline]] TvnPrediction HandOver(const TvnGrammarElement* element);
    // The kind of the token at index, for indices up to kPredictedKindsPastEnd
    // beyond the end-of-text token, which all read as end-of-text.
    int32_t PredictedKindAt(int32_t index) const { return FPredictedKinds[static_cast<size_t>(index)]; }
    int32_t PredictedKind() const { return PredictedKindAt(FCursor + 1); }
    int32_t SecondPredictedKind() const { return PredictedKindAt(FCursor + 2); }
    struct PredictionState {
        size_t WaySize;
        int32_t Cursor;
        int32_t Nesting;
        int32_t TreeDepth;
    };
    PredictionState SavePrediction() const { return {Way.size(), FCursor, FNesting, FTreeDepth}; }
    void RestorePrediction(const PredictionState& state) {
        Way.resize(state.WaySize);
        FCursor = state.Cursor;
        FNesting = state.Nesting;
        FTreeDepth = state.TreeDepth;
    }
    // The last token consumed by the prediction, and the steps it may still take.
    int32_t FCursor = -1;
    // The token kinds in one flat list: the prediction reads them at every
    // decision, and a short body tests up to vnShortText + 2 tokens past the
    // cursor, so the list goes on with end-of-text that far past the last token.
    static constexpr int32_t kPredictedKindsPastEnd = vnShortText + 3;
    std::vector<uint8_t> FPredictedKinds;
    int64_t FPredictionSteps = 0;
    // How many alternatives elements are trying their alternatives in turn
    // around the current element.
    int32_t FTriedAlternativesLevel = 0;
    bool FWayPredicted = false;
    // The steps of WayCalc stay separate functions: the recursion repeats
    // their frames for every level of the text, so each keeps only its own.
    [[gnu::noinline]] void RunTerminal(TvnWayList& ways, const TvnGrammarElement* element);
    [[gnu::noinline]] void RunOption(TvnWayList& ways, const TvnGrammarElement* element);
    [[gnu::noinline]] void RunIteration(TvnWayList& ways, const TvnGrammarElement* element);
    [[gnu::noinline]] void RunAlternatives(TvnWayList& ways, const TvnGrammarElement* element);
    [[gnu::noinline]] void RunNesting(TvnWayList& ways, const TvnGrammarElement* element);
    void MergeWays(TvnWayList& ways);
    TvnWayList& AcquireList();
    void ReleaseLists(size_t count);
    // Frees every way whose next token is in neither set.
    void FailStuckWays(TvnWayList& ways, const TvnTokenSet& enter, const TvnTokenSet& leave);
    // Fails at limit every way whose next token is in opening.
    void FailOpeningWays(TvnWayList& ways, const TvnTokenSet& opening, TvnParseLimit limit);
    [[gnu::noinline]] void RunRule(TvnWayList& ways, int32_t rule);
    [[gnu::noinline]] void RunRememberedRule(TvnWayList& ways, int32_t rule);
    [[gnu::noinline]] bool ReplayOutcome(TvnWayList& ways, uint64_t key);
    [[gnu::noinline]] void StoreOutcome(const TvnWayList& ways, uint64_t key, const TvnWayPoint* start,
                                        bool shapedByLimits);

    // The outcome of a rule started by one way at one token: the way it
    // started from and the resulting ways, in order (kept records of the way
    // tree), how deep the calculation nested below its start, and whether a
    // way of it failed at a limit (then it holds only at the nesting it
    // started at).
    struct RuleOutcome {
        const TvnWayPoint* Start = nullptr;
        // (way, its token index when the rule ended); a way's token index moves
        // on as it consumes further tokens.
        std::vector<std::pair<const TvnWayPoint*, int32_t>> Ends;
        int32_t Nesting = 0;
        int32_t TreeDepth = 0;
        bool ShapedByLimits = false;
        int32_t StartNesting = 0;
        int32_t StartTreeDepth = 0;
    };
    // A graft record stands for the decisions from a remembered outcome's
    // start (exclusive) to one of its ways (inclusive); it is no decision
    // itself. Maps graft records to (start, end).
    std::unordered_map<const TvnWayPoint*, std::pair<const TvnWayPoint*, const TvnWayPoint*>> FGrafts;
    std::vector<bool> FMemoizedRules;
    // Per (rule, start token): at most one outcome not shaped by the limits,
    // and one shaped outcome per nesting the rule started at there.
    std::unordered_map<uint64_t, std::vector<RuleOutcome>> FOutcomes;
    int32_t FPeakNesting = 0;
    int32_t FPeakTreeDepth = 0;
    int64_t FLimitFailures = 0;
    const TvnGrammar* FGrammar = nullptr;
    int32_t FNesting = 0;
    int32_t FTreeDepth = 0;
    std::vector<uint32_t> FSeenStamp;
    uint32_t FStamp = 0;
};

// Class descriptor of a parser class: the virtual constructor a syntax
// provider names so that parse calls create the dialect's parser.
struct TvnParserClass {
    const char* ClassName;
    std::unique_ptr<TvnBaseParser> (*Create)(TvnBaseScanner* scanner, TastSyntaxProvider* syntaxProvider);
};
