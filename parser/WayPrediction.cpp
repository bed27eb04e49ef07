// Prediction: the way calculation without way records wherever the text
// settles a decision. Most decisions are settled by the next two tokens:
// they begin only one alternative, or only one of taking and skipping an
// option survives. Where the calculation would keep a choice alive that the
// next tokens rule out for good (a body that cannot begin with them, a skip,
// stop or empty choice before a pair that cannot come after the element
// anywhere in the grammar, a qualifier that cannot fit them), that way could
// only fail later, and a failing way is never built; so the prediction drops
// it at once.
//
// Where several choices are possible (a name starts a column, a function
// call or a qualified star; a name may be a qualifier or the last part),
// each is predicted in turn: those that fail drop out. When the others all
// end at the same token, the first of them is the one the calculation keeps
// (merging keeps the earlier way, and the choices stand in their order).
// When they end at different tokens, the element is unsettled, and so is
// every element around it up to the nearest rule: the way calculation runs
// on that rule, and when exactly one of its ways can go on after it, the
// prediction continues from there with that way's choices; otherwise the
// rule around it is tried. When even the start rule stays unsettled, or the
// text fails, or a limit is reached, the whole text goes through the way
// calculation, which also finds the error's position when the text fails.

#include <algorithm>
#include <memory>

#include "parser/BaseParser.h"
#include "platform/core/Strings.h"

namespace {

// Steps the prediction may take per token before it gives up: trying
// alternatives in turn could otherwise repeat work for every nesting level,
// which the way calculation's remembered outcomes avoid.
constexpr int64_t kPredictionStepsPerToken = 256;
constexpr int64_t kPredictionStepsBase = 4096;
// Alternatives tried in turn inside alternatives tried in turn: each level
// multiplies the work (brackets begin several alternatives), so beyond this
// many the prediction gives up at once and leaves the text to the way
// calculation, whose remembered outcomes keep nesting polynomial.
constexpr int32_t kMaxTriedAlternativesLevels = 6;

}  // namespace

void TvnBaseParser::EntryWayCalc(TvnWayList& ways, int32_t rule) {
    FWayPredicted = PredictDecisions && DeduplicateWays && ways.size() == 1 && ways.front()->Parent == nullptr &&
                    PredictWay(rule);
    if (!FWayPredicted) WayCalc(ways, RuleBody(rule));
}

bool TvnBaseParser::PredictWay(int32_t rule) {
    FCursor = -1;      // the root way's token
    Way.assign(1, 0);  // the root's record
    FPredictionSteps = kPredictionStepsBase + kPredictionStepsPerToken * Scanner->TokenCount();
    FTriedAlternativesLevel = 0;
    // A decision or two per token; growing the list step by step would cost more.
    Way.reserve(static_cast<size_t>(Scanner->TokenCount()) * 4);
    FPredictedKinds.assign(static_cast<size_t>(Scanner->TokenCount() + kPredictedKindsPastEnd), eofSym);
    for (int32_t i = 0; i < Scanner->TokenCount(); ++i)
        FPredictedKinds[static_cast<size_t>(i)] = static_cast<uint8_t>(Scanner->GetToken(i).kind);
    const TvnTokenSet endOfText{eofSym};
    const PredictionRest end{nullptr, 0, nullptr, &endOfText};
    if (Predict(RuleBody(rule), &end) == TvnPrediction::Settled && PredictedKind() == eofSym) {
        WayIndex = -1;
        CurrentToken = nullptr;
        TokenIndex = -1;
        ErrorTokenIndex = -1;
        return true;
    }
    // The way calculation starts from the state it would have had.
    Way.clear();
    FOutcomes.clear();
    FGrafts.clear();
    ErrorTokenIndex = 0;
    ErrorLimits = plNone;
    NestingRefused = false;
    FLimitFailures = 0;
    FNesting = 0;
    FTreeDepth = 0;
    FPeakNesting = 0;
    FPeakTreeDepth = 0;
    return false;
}

TvnPrediction TvnBaseParser::Predict(const TvnGrammarElement* e, const PredictionRest* rest) {
    if (--FPredictionSteps < 0) return TvnPrediction::Abandoned;
    switch (e->Kind) {
        case TvnElementKind::Terminal: {
            if (PredictedKind() != e->Value) return TvnPrediction::Failed;
            int value = 0;
            if (e->Has(efInt32) && !TryStrToInt(Scanner->GetToken(FCursor + 1).val, value))
                return TvnPrediction::Failed;
            ++FCursor;
            return TvnPrediction::Settled;
        }
        case TvnElementKind::Rule: {
            const TvnGrammarElement* body = RuleBody(e->Value);
            return body->WordChoices.empty() ? PredictRule(e) : PredictWord(body);
        }
        case TvnElementKind::Sequence:
            for (size_t i = 0; i < e->Items.size(); ++i) {
                const TvnGrammarElement* item = e->Items[i];
                // A plain terminal, the most common item, is read right here.
                if (item->Kind == TvnElementKind::Terminal && !item->Has(efInt32)) {
                    if (--FPredictionSteps < 0) return TvnPrediction::Abandoned;
                    if (PredictedKind() != item->Value) return TvnPrediction::Failed;
                    ++FCursor;
                    continue;
                }
                const PredictionRest after{e, i + 1, rest, rest != nullptr ? rest->RuleAfter : nullptr};
                const TvnPrediction outcome = Predict(item, rest != nullptr ? &after : nullptr);
                if (outcome != TvnPrediction::Settled) return outcome;
            }
            return TvnPrediction::Settled;
        case TvnElementKind::Option:
            return PredictOption(e, rest);
        case TvnElementKind::Iteration:
            return PredictIteration(e);
        case TvnElementKind::Alternatives:
            return e->WordChoices.empty() ? PredictAlternatives(e, rest) : PredictWord(e);
        case TvnElementKind::Empty:
            return TvnPrediction::Settled;
        case TvnElementKind::Nesting: {
            // A level beyond the limits: the way calculation tells how the text fails.
            if (FNesting + 1 > MaxNestingLevel || FTreeDepth + 1 > MaxTreeDepth) return TvnPrediction::Abandoned;
            ++FNesting;
            ++FTreeDepth;
            const TvnPrediction outcome = Predict(e->Items[0], rest);
            --FNesting;
            --FTreeDepth;
            return outcome;
        }
    }
    return TvnPrediction::Abandoned;
}

// One token settles every decision of the element: they are taken from its
// table, as the alternatives and rules inside it would make them one by one.
TvnPrediction TvnBaseParser::PredictWord(const TvnGrammarElement* e) {
    const TvnWordChoices& word = e->WordChoices[PredictedKind()];
    if (word.Count < 0) return TvnPrediction::Failed;
    for (int8_t c = 0; c < word.Count; ++c) Way.push_back(word.Choices[c]);
    ++FCursor;
    return TvnPrediction::Settled;
}

// When the body can begin here and the option may also be skipped, the body
// is tried: if its way fails or cannot go on after the option, skipping is
// the only way on. When both go on, the rest of the rule may settle it.
TvnPrediction TvnBaseParser::PredictOption(const TvnGrammarElement* e, const PredictionRest* rest) {
    const int32_t next = PredictedKind();
    bool take = e->Items[0]->CanBegin(next, SecondPredictedKind());
    const bool skip = (!e->Has(efFollowTest) || e->Follow.Contains(next)) && e->CanFollow(next, SecondPredictedKind());
    if (!take && !skip) return TvnPrediction::Failed;
    if (take && skip && !ShortBodyFits(e)) take = false;
    const PredictionState start = SavePrediction();
    Way.push_back(take ? 1 : 0);
    if (!take) return TvnPrediction::Settled;
    const TvnPrediction outcome = Predict(e->Items[0], rest);
    if (!skip || outcome == TvnPrediction::Abandoned || outcome == TvnPrediction::Unsettled) return outcome;
    if (outcome == TvnPrediction::Settled && e->CanFollow(PredictedKind(), SecondPredictedKind())) {
        // Both go on after the option; the rest of the rule may rule one out.
        const bool taken = RestGoesOn(rest);
        RestorePrediction(start);
        Way.push_back(0);
        const bool skipped = RestGoesOn(rest);
        if (taken && skipped) return TvnPrediction::Unsettled;
        if (!taken) return skipped ? TvnPrediction::Settled : TvnPrediction::Failed;
        RestorePrediction(start);
        Way.push_back(1);
        return Predict(e->Items[0], rest);
    }
    RestorePrediction(start);
    Way.push_back(0);
    return TvnPrediction::Settled;
}

// A short body fits when one of its lengths matches the kinds of the next
// tokens position by position and the two tokens after it can follow the
// option; otherwise taking the option leads only to a way that fails.
bool TvnBaseParser::ShortBodyFits(const TvnGrammarElement* e) const {
    const TvnGrammarElement* body = e->Items[0];
    if (body->ShortPositions.empty()) return true;  // some of its texts are long
    for (int length = 1; length <= vnShortText; ++length) {
        if ((body->ShortLengths >> length & 1) == 0) continue;
        int i = 0;
        while (i < length && body->ShortKinds(length, i).Contains(PredictedKindAt(FCursor + 1 + i))) ++i;
        if (i == length && e->CanFollow(PredictedKindAt(FCursor + 1 + length), PredictedKindAt(FCursor + 2 + length)))
            return true;
    }
    return false;
}

// The stop before the first repetition obeys the follow test, the later stops
// do not. When a stop and a repetition are both possible, the repetition is
// tried: if it fails, the stop is the only way on; otherwise both go on.
TvnPrediction TvnBaseParser::PredictIteration(const TvnGrammarElement* e) {
    const int32_t treeDepth = FTreeDepth;
    for (bool first = true;; first = false) {
        const int32_t next = PredictedKind();
        const bool repeat = e->Items[0]->CanBegin(next, SecondPredictedKind());
        const bool stop = (!first || !e->Has(efFollowTest) || e->Follow.Contains(next)) &&
                          e->CanFollow(next, SecondPredictedKind());
        if (!repeat && !stop) return TvnPrediction::Failed;
        const PredictionState step = SavePrediction();
        if (repeat) {
            Way.push_back(1);
            if (e->Has(efDeepensTree) && ++FTreeDepth > MaxTreeDepth) return TvnPrediction::Abandoned;
            const TvnPrediction outcome = Predict(e->Items[0], nullptr);
            if (outcome == TvnPrediction::Settled && stop) return TvnPrediction::Unsettled;
            if (outcome == TvnPrediction::Settled) continue;
            if (outcome != TvnPrediction::Failed || !stop) return outcome;
            RestorePrediction(step);
        }
        Way.push_back(0);
        FTreeDepth = treeDepth;
        return TvnPrediction::Settled;
    }
}

TvnPrediction TvnBaseParser::PredictAlternatives(const TvnGrammarElement* e, const PredictionRest* rest) {
    const int32_t next = PredictedKind();
    const int32_t second = SecondPredictedKind();
    // The alternatives that may go on from here, at most a few.
    uint16_t viable[8];
    size_t count = 0;
    for (uint16_t i : e->AlternativesBefore[next]) {
        const TvnGrammarElement* alternative = e->Items[i];
        if (alternative->Kind == TvnElementKind::Empty) {
            if (alternative->Has(efUnlessLeftOperandRequired) && RequireLeftOperand) continue;
            if (alternative->Has(efFollowTest) && !alternative->Follow.Contains(next)) continue;
            if (!e->CanFollow(next, second)) continue;
        } else if (!alternative->CanBegin(next, second)) {
            continue;
        }
        if (count == std::size(viable)) return TvnPrediction::Unsettled;
        viable[count++] = i;
    }
    if (count > 1) count = KeepAlternativesBeforeRun(e, viable, count);
    if (count == 0) return TvnPrediction::Failed;
    if (count == 1) {
        Way.push_back(static_cast<int16_t>(viable[0]));
        return Predict(e->Items[viable[0]], rest);
    }
    // Each alternative in turn, after the first that goes on after the
    // element (whose choices stay in Way); a later one that ends at the same
    // token is merged into it, one that ends elsewhere leaves two ways.
    if (FTriedAlternativesLevel == kMaxTriedAlternativesLevels) return TvnPrediction::Abandoned;
    const PredictionState start = SavePrediction();
    const auto tryAlternative = [&](uint16_t i, const PredictionState& from) {
        RestorePrediction(from);
        FCursor = start.Cursor;
        Way.push_back(static_cast<int16_t>(i));
        ++FTriedAlternativesLevel;
        TvnPrediction outcome = Predict(e->Items[i], rest);
        --FTriedAlternativesLevel;
        if (outcome == TvnPrediction::Settled && !e->CanFollow(PredictedKind(), SecondPredictedKind()))
            outcome = TvnPrediction::Failed;
        return outcome;
    };
    PredictionState first = start;
    bool found = false, severalEnds = false;
    for (size_t c = 0; c < count && !severalEnds; ++c) {
        const PredictionState before = SavePrediction();
        const TvnPrediction outcome = tryAlternative(viable[c], before);
        if (outcome == TvnPrediction::Abandoned || outcome == TvnPrediction::Unsettled) return outcome;
        if (outcome == TvnPrediction::Settled && !found) {
            found = true;
            first = SavePrediction();
            continue;
        }
        severalEnds = outcome == TvnPrediction::Settled && FCursor != first.Cursor;
        RestorePrediction(before);
    }
    if (!severalEnds) {
        if (!found) return TvnPrediction::Failed;
        RestorePrediction(first);
        return TvnPrediction::Settled;
    }
    // Several ways go on, unless the rest of the rule cannot go on from all
    // but those ending at one token; the first of those is the one kept.
    uint16_t goesOn[8];
    int32_t ends[8];
    size_t going = 0;
    for (size_t c = 0; c < count; ++c) {
        const TvnPrediction outcome = tryAlternative(viable[c], start);
        if (outcome == TvnPrediction::Abandoned || outcome == TvnPrediction::Unsettled) return outcome;
        if (outcome == TvnPrediction::Failed || !RestGoesOn(rest)) continue;
        goesOn[going] = viable[c];
        ends[going++] = FCursor;
    }
    if (std::any_of(ends, ends + going, [&](int32_t end) { return end != ends[0]; })) return TvnPrediction::Unsettled;
    if (going == 0) return TvnPrediction::Failed;
    return tryAlternative(goesOn[0], start);
}

// The dotted run ahead (a qualified name) and the token after it rule out
// the alternatives that cannot begin with that run followed by that token:
// a qualified column before "," is no function call and no "t.*".
size_t TvnBaseParser::KeepAlternativesBeforeRun(const TvnGrammarElement* e, uint16_t* viable, size_t count) const {
    const int32_t separator = FGrammar->Separator();
    if (separator < 0) return count;
    int32_t length = 0;
    for (; length < vnShortText; ++length) {
        const int32_t kind = PredictedKindAt(FCursor + 1 + length);
        if (kind == eofSym || (kind == separator) != (length % 2 == 1)) break;
    }
    if (length == vnShortText) return count;  // a run that long is not described
    const int32_t after = PredictedKindAt(FCursor + 1 + length);
    size_t kept = 0;
    for (size_t c = 0; c < count; ++c)
        if (e->Items[viable[c]]->CanBeginRun(length, after)) viable[kept++] = viable[c];
    return kept;
}

TvnPrediction TvnBaseParser::PredictRule(const TvnGrammarElement* e) {
    const PredictionState start = SavePrediction();
    const PredictionRest end{nullptr, 0, nullptr, &e->After};
    const TvnPrediction outcome = Predict(RuleBody(e->Value), &end);
    if (outcome != TvnPrediction::Unsettled) return outcome;
    RestorePrediction(start);
    return HandOver(e);
}

bool TvnBaseParser::RestGoesOn(const PredictionRest* rest) {
    if (rest == nullptr) return true;  // not known
    const PredictionState start = SavePrediction();
    TvnPrediction outcome = TvnPrediction::Settled;
    for (; rest->Sequence != nullptr && outcome == TvnPrediction::Settled; rest = rest->Outer)
        for (size_t i = rest->Index; i < rest->Sequence->Items.size() && outcome == TvnPrediction::Settled; ++i) {
            const PredictionRest after{rest->Sequence, i + 1, rest->Outer, rest->RuleAfter};
            outcome = Predict(rest->Sequence->Items[i], &after);
        }
    const bool goesOn = outcome != TvnPrediction::Failed &&
                        (outcome != TvnPrediction::Settled || rest->RuleAfter->Contains(PredictedKind()));
    RestorePrediction(start);
    return goesOn;
}

TvnPrediction TvnBaseParser::HandOver(const TvnGrammarElement* e) {
    const int64_t madeBefore = TvnWayPoint::MadeCount();
    auto start = std::make_unique<TvnWayPoint>();
    start->TokenIndex = FCursor;
    TvnWayList& ways = AcquireList();
    ways.push_back(start.get());
    const int64_t limitFailures = FLimitFailures;
    WayCalc(ways, e);
    const TvnWayPoint* goesOn = nullptr;
    size_t goingOn = 0;
    for (const TvnWayPoint* way : ways) {
        if (!e->After.Contains(NextKind(way))) continue;
        ++goingOn;
        goesOn = way;
    }
    TvnPrediction outcome = goingOn == 0   ? TvnPrediction::Failed
                            : goingOn == 1 ? TvnPrediction::Settled
                                           : TvnPrediction::Unsettled;
    if (FLimitFailures != limitFailures || NestingRefused) outcome = TvnPrediction::Abandoned;
    // Its records count as steps.
    FPredictionSteps -= TvnWayPoint::MadeCount() - madeBefore;
    if (outcome == TvnPrediction::Settled) {
        AppendWay(goesOn, start.get());
        FCursor = goesOn->TokenIndex;
    }
    ReleaseLists(1);
    // The remembered outcomes and grafts refer to records of this calculation.
    FOutcomes.clear();
    FGrafts.clear();
    return outcome;
}
