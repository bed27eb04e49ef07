/*
 * Builds a grammar as a graph of elements that TvnGrammar owns and numbers in creation order, with
 * rule bodies attached by Define, and derives lookahead tables from it. Complete must be called
 * once every rule is defined. It runs a fixpoint for FIRST sets and nullability, then builds
 * per-Alternatives choice tables and spreads After sets (the tokens that may follow each element)
 * down from every rule. After that it computes token pair tables, short texts of option bodies,
 * dotted runs of alternatives and word choice chains. Last, it rejects option and repetition
 * bodies, and non-Empty alternatives, that may match nothing. Each stage reads the results of the
 * stages before it, so the order inside Complete must be kept.
 */
#include "parser/GrammarElement.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <stdexcept>

#include "parser/BaseScanner.h"

// Deletes every element that New made, so the pointers the builders hand out stay valid only as
// long as the grammar lives.
TvnGrammar::~TvnGrammar() {
    for (TvnGrammarElement* element : FElements) delete element;
}

// Numbers each element by its index in FElements, so Number can index every per-element table
// built later. Items are made before the elements that hold them, so they get lower numbers.
TvnGrammarElement* TvnGrammar::New(TvnElementKind kind) {
    FElements.push_back(new TvnGrammarElement);
    FElements.back()->Kind = kind;
    FElements.back()->Number = static_cast<uint32_t>(FElements.size() - 1);
    return FElements.back();
}

TvnGrammar::E TvnGrammar::Terminal(int32_t kind, TvnElementFlag flags) {
    TvnGrammarElement* e = New(TvnElementKind::Terminal);
    e->Value = kind;
    e->Flags = flags;
    return e;
}

TvnGrammar::E TvnGrammar::Rule(int32_t rule) {
    TvnGrammarElement* e = New(TvnElementKind::Rule);
    e->Value = rule;
    return e;
}

TvnGrammar::E TvnGrammar::Seq(std::vector<E> items) {
    TvnGrammarElement* e = New(TvnElementKind::Sequence);
    e->Items = std::move(items);
    return e;
}

TvnGrammar::E TvnGrammar::Opt(E body) {
    TvnGrammarElement* e = New(TvnElementKind::Option);
    e->Items = {body};
    return e;
}

TvnGrammar::E TvnGrammar::Opt(E body, const TvnTokenSet& skipFollow) {
    TvnGrammarElement* e = New(TvnElementKind::Option);
    e->Items = {body};
    e->Flags = efFollowTest;
    e->Follow = skipFollow;
    return e;
}

// Keeps only the rule number here; Complete later adds that rule's FIRST set to Follow, so the
// rule need not be defined yet.
TvnGrammar::E TvnGrammar::OptBeforeRule(E body, int32_t followingRule) {
    TvnGrammarElement* e = New(TvnElementKind::Option);
    e->Items = {body};
    e->Flags = efFollowTest;
    e->FollowRule = followingRule;
    return e;
}

TvnGrammar::E TvnGrammar::Iter(E body, TvnElementFlag flags) {
    TvnGrammarElement* e = New(TvnElementKind::Iteration);
    e->Items = {body};
    e->Flags = flags;
    return e;
}

// efFollowTest is ORed onto the caller's flags rather than replacing them, and stopFollow goes
// into Follow.
TvnGrammar::E TvnGrammar::Iter(E body, const TvnTokenSet& stopFollow, TvnElementFlag flags) {
    TvnGrammarElement* e = New(TvnElementKind::Iteration);
    e->Items = {body};
    e->Flags = static_cast<uint8_t>(flags | efFollowTest);
    e->Follow = stopFollow;
    return e;
}

TvnGrammar::E TvnGrammar::Alt(std::vector<E> alternatives) {
    TvnGrammarElement* e = New(TvnElementKind::Alternatives);
    e->Items = std::move(alternatives);
    return e;
}

// As with the follow variant of Iter, the caller's flags are kept and efFollowTest is added.
TvnGrammar::E TvnGrammar::Empty(const TvnTokenSet& follow, TvnElementFlag flags) {
    TvnGrammarElement* e = New(TvnElementKind::Empty);
    e->Flags = static_cast<uint8_t>(flags | efFollowTest);
    e->Follow = follow;
    return e;
}

TvnGrammar::E TvnGrammar::Nest(E body) {
    TvnGrammarElement* e = New(TvnElementKind::Nesting);
    e->Items = {body};
    return e;
}

// Grows the rule tables to fit the number and leaves skipped numbers null; Complete throws for any
// rule that is still null. Defining a number twice replaces the earlier body and name.
void TvnGrammar::Define(int32_t rule, const std::string& name, E body) {
    if (rule >= RuleCount()) {
        FRules.resize(rule + 1, nullptr);
        FNames.resize(rule + 1);
    }
    FRules[rule] = body;
    FNames[rule] = name;
}

// One step of the fixpoint: recomputes FIRST and nullability of an element
// from its items; true when something changed.
bool TvnGrammar::Update(TvnGrammarElement* e) {
    // first starts from the element's current FIRST, so FIRST sets only grow across passes, while
    // nullable is worked out again from the items each time.
    TvnTokenSet first = e->First;
    bool nullable = false;
    switch (e->Kind) {
        case TvnElementKind::Terminal:
            first.Include(e->Value);
            break;
        // Reads the rule body's current values, which may still be partial; the loop in Complete
        // repeats until no element changes.
        case TvnElementKind::Rule:
            first.Unite(FRules[e->Value]->First);
            nullable = FRules[e->Value]->Nullable;
            break;
        // Takes each item's FIRST up to and including the first item that cannot be empty. For
        // items a? b c it takes FIRST(a) and FIRST(b), and the sequence is nullable only when
        // every item is.
        case TvnElementKind::Sequence:
            nullable = true;
            for (E item : e->Items) {
                first.Unite(item->First);
                if (!item->Nullable) {
                    nullable = false;
                    break;
                }
            }
            break;
        // Both may match nothing, so they are always nullable whatever their body is.
        case TvnElementKind::Option:
        case TvnElementKind::Iteration:
            first.Unite(e->Items[0]->First);
            nullable = true;
            break;
        case TvnElementKind::Alternatives:
            for (E item : e->Items) {
                first.Unite(item->First);
                nullable = nullable || item->Nullable;
            }
            break;
        case TvnElementKind::Empty:
            nullable = true;
            break;
        case TvnElementKind::Nesting:
            first.Unite(e->Items[0]->First);
            nullable = e->Items[0]->Nullable;
            break;
    }
    // changed is computed from the old values before they are overwritten below.
    bool changed = !(first == e->First) || nullable != e->Nullable;
    e->First = first;
    e->Nullable = nullable;
    return changed;
}

// Adds after to the element's After set and pushes what follows down into its items. What follows
// each rule reference is collected in ruleAfter for that rule. Returns whether any set grew, so
// Complete can loop to a fixpoint.
bool TvnGrammar::SpreadAfter(const TvnGrammarElement* element, const TvnTokenSet& after,
                             std::vector<TvnTokenSet>& ruleAfter) {
    // The grammar owns its elements; its rules hold them as const.
    bool grew = const_cast<TvnGrammarElement*>(element)->After.Unite(after);
    switch (element->Kind) {
        case TvnElementKind::Terminal:
        case TvnElementKind::Empty:
            break;
        case TvnElementKind::Rule:
            grew = ruleAfter[element->Value].Unite(after) || grew;
            break;
        case TvnElementKind::Sequence: {
            TvnTokenSet rest = after;  // what can follow the items from i on
            // Walks the items from the last. For a b? c followed by X: c gets X, b gets FIRST(c),
            // and a gets FIRST(b) plus FIRST(c), because b may be empty.
            for (auto item = element->Items.rbegin(); item != element->Items.rend(); ++item) {
                grew = SpreadAfter(*item, rest, ruleAfter) || grew;
                if (!(*item)->Nullable) rest = {};
                rest.Unite((*item)->First);
            }
            break;
        }
        case TvnElementKind::Option:
        case TvnElementKind::Alternatives:
        case TvnElementKind::Nesting:
            for (E item : element->Items) grew = SpreadAfter(item, after, ruleAfter) || grew;
            break;
        // The body may be followed by another repetition, so its own FIRST is added to what may
        // come after it.
        case TvnElementKind::Iteration: {
            TvnTokenSet afterBody = after;
            afterBody.Unite(element->Items[0]->First);
            grew = SpreadAfter(element->Items[0], afterBody, ruleAfter) || grew;
            break;
        }
    }
    return grew;
}

// For element e it records, per first token kind, the kinds that can come second (Second), and the
// kinds that alone can form a whole text of e (OneToken). It builds these from the items' current
// tables and returns whether anything grew, which drives the worklist in ComputePairs.
bool TvnGrammar::UpdatePairs(const TvnGrammarElement* e, PairTables& tables) {
    std::vector<TvnTokenSet>& second = tables.Second[e->Number];
    TvnTokenSet& oneToken = tables.OneToken[e->Number];
    bool grew = false;
    // Adds the pairs of item, each one-token beginning followed by then
    // (and staying one token when then may be empty).
    const auto add = [&](const TvnGrammarElement* item, const TvnTokenSet& then, bool thenNullable) {
        const size_t i = item->Number;
        const TvnTokenSet& itemOne = tables.OneToken[i];
        // Second tokens from inside the item always carry over. The tokens after the item (then)
        // become second tokens only for kinds where the item can be a single token.
        for (int kind = item->First.Next(0); kind < charSetSize; kind = item->First.Next(kind + 1)) {
            grew = second[kind].Unite(tables.Second[i][kind]) || grew;
            if (!itemOne.Contains(kind)) continue;
            grew = second[kind].Unite(then) || grew;
            if (thenNullable && !oneToken.Contains(kind)) {
                oneToken.Include(kind);
                grew = true;
            }
        }
    };
    switch (e->Kind) {
        case TvnElementKind::Terminal:
            if (!oneToken.Contains(e->Value)) {
                oneToken.Include(e->Value);
                grew = true;
            }
            break;
        case TvnElementKind::Rule:
            // A reference begins exactly as its rule body does, and nothing follows inside the
            // reference itself, so then is empty and nullable.
            add(FRules[e->Value], {}, true);
            break;
        case TvnElementKind::Sequence: {
            // FIRST and nullability of the items after each item.
            std::vector<TvnTokenSet> restFirst(e->Items.size());
            std::vector<bool> restNullable(e->Items.size(), true);
            // restFirst[i] becomes the FIRST of the items after i, reaching past nullable ones,
            // and restNullable[i] whether they can all be empty. The last item keeps the defaults
            // of an empty set and true. For a b, restFirst[0] is {b}, so Second[a] gains b.
            for (size_t i = e->Items.size() - 1; i > 0; --i) {
                restFirst[i - 1] = e->Items[i]->First;
                if (e->Items[i]->Nullable) restFirst[i - 1].Unite(restFirst[i]);
                restNullable[i - 1] = e->Items[i]->Nullable && restNullable[i];
            }
            // Only items that can begin e add beginnings, so the loop stops after the first item
            // that cannot be empty.
            for (size_t i = 0; i < e->Items.size(); ++i) {
                add(e->Items[i], restFirst[i], restNullable[i]);
                if (!e->Items[i]->Nullable) break;
            }
            break;
        }
        case TvnElementKind::Option:
        case TvnElementKind::Nesting:
            add(e->Items[0], {}, true);
            break;
        case TvnElementKind::Iteration:
            // A repetition may follow another.
            add(e->Items[0], e->Items[0]->First, true);
            break;
        case TvnElementKind::Alternatives:
            // Each alternative is a whole text of e by itself, so nothing inside e follows it.
            for (E item : e->Items) add(item, {}, true);
            break;
        case TvnElementKind::Empty:
            break;
    }
    return grew;
}

// Pushes down pairs that straddle the end of e. after maps each kind that can come right after e
// to the kinds that can follow that kind, and afterFirst lists the kinds that count. AfterSecond
// of every element gains those pairs. Rule references add them to RuleAfterSecond and flag the
// rule for another sweep in ComputePairs.
void TvnGrammar::SpreadAfterPairs(const TvnGrammarElement* e, const std::vector<TvnTokenSet>& after,
                                  const TvnTokenSet& afterFirst, PairTables& tables) {
    // Reads only the kinds in afterFirst, so entries of pairs for other kinds never reach the
    // tables.
    const auto unite = [&afterFirst](std::vector<TvnTokenSet>& into, const std::vector<TvnTokenSet>& pairs) {
        bool grew = false;
        for (int kind = afterFirst.Next(0); kind < charSetSize; kind = afterFirst.Next(kind + 1))
            grew = into[kind].Unite(pairs[kind]) || grew;
        return grew;
    };
    unite(tables.AfterSecond[e->Number], after);
    // The pairs of item followed by the pairs in then (whose first kinds are thenFirst).
    const auto followedBy = [&tables](const TvnGrammarElement* item, std::vector<TvnTokenSet>& then,
                                      TvnTokenSet& thenFirst) {
        const size_t i = item->Number;
        // When item cannot be empty, what followed it no longer comes straight after the previous
        // item, so those entries are cleared and thenFirst restarts from FIRST of item.
        if (!item->Nullable)
            for (int kind = thenFirst.Next(0); kind < charSetSize; kind = thenFirst.Next(kind + 1)) then[kind] = {};
        for (int kind = item->First.Next(0); kind < charSetSize; kind = item->First.Next(kind + 1)) {
            // A kind that begins item is followed by item's own second tokens, or, when item can
            // be that single token, by whatever starts the continuation.
            TvnTokenSet seconds = tables.Second[i][kind];
            if (tables.OneToken[i].Contains(kind)) seconds.Unite(thenFirst);
            if (item->Nullable)
                then[kind].Unite(seconds);
            else
                then[kind] = seconds;
        }
        if (!item->Nullable) thenFirst = {};
        thenFirst.Unite(item->First);
    };
    switch (e->Kind) {
        case TvnElementKind::Terminal:
        case TvnElementKind::Empty:
            break;
        case TvnElementKind::Rule:
            if (unite(tables.RuleAfterSecond[e->Value], after)) tables.RuleAfterGrew[e->Value] = true;
            break;
        case TvnElementKind::Sequence: {
            std::vector<TvnTokenSet> rest = after;  // what can follow the items from i on
            TvnTokenSet restFirst = afterFirst;
            // Walks from the last item: each item is spread with what follows it, and then rest is
            // turned into what follows the item before it.
            for (auto item = e->Items.rbegin(); item != e->Items.rend(); ++item) {
                SpreadAfterPairs(*item, rest, restFirst, tables);
                followedBy(*item, rest, restFirst);
            }
            break;
        }
        case TvnElementKind::Option:
        case TvnElementKind::Alternatives:
        case TvnElementKind::Nesting:
            for (E item : e->Items) SpreadAfterPairs(item, after, afterFirst, tables);
            break;
        case TvnElementKind::Iteration: {
            // After a repetition come further repetitions, then what follows the element.
            std::vector<TvnTokenSet> again = after;
            TvnTokenSet againFirst = afterFirst;
            againFirst.Unite(e->Items[0]->First);
            const size_t i = e->Items[0]->Number;
            // For kinds that begin the body, again gains the body's inner second tokens. When the
            // body can be that one token, it also gains what can start the next round or what
            // follows the element.
            for (int kind = e->Items[0]->First.Next(0); kind < charSetSize; kind = e->Items[0]->First.Next(kind + 1)) {
                again[kind].Unite(tables.Second[i][kind]);
                if (tables.OneToken[i].Contains(kind)) again[kind].Unite(againFirst);
            }
            SpreadAfterPairs(e->Items[0], again, againFirst, tables);
            break;
        }
    }
}

// Compresses the per-kind second-token sets of the kinds in firsts. Sets holds each distinct set
// once, and Index maps a kind to its slot; the slot is a uint8_t, hence the limit of 256 distinct
// sets. Kinds outside firsts keep slot 0, and empty firsts leaves both tables empty.
void TvnTokenPairs::Assign(const TvnTokenSet& firsts, const std::vector<TvnTokenSet>& seconds) {
    Index.clear();
    Sets.clear();
    if (firsts.Empty()) return;
    Index.assign(charSetSize, 0);
    size_t last = 0;  // kinds in a row mostly share their set (names, keywords)
    for (int kind = firsts.Next(0); kind < charSetSize; kind = firsts.Next(kind + 1)) {
        // Tries the previous kind's set first to skip the search. If kinds 10, 11 and 12 share one
        // set, Sets is searched only for 10.
        if (Sets.empty() || !(Sets[last] == seconds[kind])) {
            const auto found = std::find(Sets.begin(), Sets.end(), seconds[kind]);
            if (found == Sets.end() && Sets.size() == charSetSize)
                throw std::logic_error("grammar: too many token pairs");
            // When the set is not found, found - begin equals the current size, which is the slot
            // the push below fills.
            last = static_cast<size_t>(found - Sets.begin());
            if (found == Sets.end()) Sets.push_back(seconds[kind]);
        }
        Index[kind] = static_cast<uint8_t>(last);
    }
}

// Runs two fixpoints, first for the pairs that begin each element and then for the pairs that
// follow it. It then compresses each element's tables into BeginPairs and AfterPairs.
void TvnGrammar::ComputePairs() {
    PairTables tables;
    const std::vector<TvnTokenSet> none(charSetSize);
    tables.Second.assign(FElements.size(), none);
    tables.OneToken.assign(FElements.size(), {});
    // A worklist in the order the elements were made (items first): when an
    // element's pairs grow, the elements holding it and the references to
    // its rule are visited again.
    std::vector<std::vector<const TvnGrammarElement*>> users(FElements.size());
    // users[n] lists the elements that read element n's tables: the elements holding it, and every
    // reference to a rule whose body it is.
    for (const TvnGrammarElement* e : FElements) {
        for (E item : e->Items) users[item->Number].push_back(e);
        if (e->Kind == TvnElementKind::Rule) users[FRules[e->Value]->Number].push_back(e);
    }
    // Every element starts queued, and one is queued again only if it is not already waiting, so
    // each sits in the deque at most once.
    std::deque<const TvnGrammarElement*> pending(FElements.begin(), FElements.end());
    std::vector<bool> queued(FElements.size(), true);
    while (!pending.empty()) {
        const TvnGrammarElement* e = pending.front();
        pending.pop_front();
        queued[e->Number] = false;
        if (!UpdatePairs(e, tables)) continue;
        for (const TvnGrammarElement* user : users[e->Number])
            if (!queued[user->Number]) {
                queued[user->Number] = true;
                pending.push_back(user);
            }
    }
    // Every rule may be where a parse starts, so end-of-text, followed by
    // end-of-text, may follow it.
    tables.AfterSecond.assign(FElements.size(), none);
    tables.RuleAfterSecond.assign(FRules.size(), none);
    for (std::vector<TvnTokenSet>& after : tables.RuleAfterSecond) after[eofSym].Include(eofSym);
    // A rule is spread again whenever what can follow it grew.
    tables.RuleAfterGrew.assign(FRules.size(), true);
    // Sweeps the rules until a sweep finds none flagged. The copy passed in keeps the argument
    // fixed while the spread may grow the same rule's table through a recursive reference.
    for (bool again = true; again;) {
        again = false;
        for (int32_t rule = 0; rule < RuleCount(); ++rule) {
            if (!tables.RuleAfterGrew[rule]) continue;
            tables.RuleAfterGrew[rule] = false;
            again = true;
            SpreadAfterPairs(FRules[rule], std::vector<TvnTokenSet>(tables.RuleAfterSecond[rule]), FRules[rule]->After,
                             tables);
        }
    }
    // Tables are copied into the elements only once both fixpoints have finished; First and After
    // are already final from Complete.
    for (size_t i = 0; i < FElements.size(); ++i) {
        TvnGrammarElement* e = FElements[i];
        e->OneToken = tables.OneToken[i];
        e->BeginPairs.Assign(e->First, tables.Second[i]);
        e->AfterPairs.Assign(e->After, tables.AfterSecond[i]);
    }
}

namespace {

// The texts of at most vnShortText tokens of a stretch of grammar, by length
// and position (see TvnGrammarElement::ShortLengths), and whether it has
// longer texts.
struct ShortTexts {
    // Bit n is set when some text has exactly n tokens, for n from 0 to vnShortText, so bit 0
    // means the stretch may be empty.
    uint16_t Lengths = 0;
    bool Longer = false;
    // Holds one token set per length and position for lengths 1 to vnShortText, hence the
    // triangular size. The sets are unions, so they do not record which tokens occur together.
    std::array<TvnTokenSet, vnShortText*(vnShortText + 1) / 2> Kinds{};

    TvnTokenSet& At(int length, int position) { return Kinds[TvnGrammarElement::ShortIndex(length, position)]; }
    const TvnTokenSet& At(int length, int position) const {
        return Kinds[TvnGrammarElement::ShortIndex(length, position)];
    }
    bool Has(int length) const { return (Lengths >> length & 1) != 0; }
    bool Any() const { return Lengths != 0 || Longer; }
    void Unite(const ShortTexts& other) {
        Lengths |= other.Lengths;
        Longer = Longer || other.Longer;
        for (size_t i = 0; i < Kinds.size(); ++i) Kinds[i].Unite(other.Kinds[i]);
    }
    // These texts followed by those of next.
    ShortTexts Then(const ShortTexts& next) const {
        ShortTexts joined;
        joined.Longer = (Longer && next.Any()) || (next.Longer && Any());
        for (int first = 0; first <= vnShortText; ++first) {
            if (!Has(first)) continue;
            for (int second = 0; second <= vnShortText; ++second) {
                if (!next.Has(second)) continue;
                const int length = first + second;
                if (length > vnShortText) {
                    joined.Longer = true;
                    continue;
                }
                joined.Lengths |= static_cast<uint16_t>(1u << length);
                for (int i = 0; i < first; ++i) joined.At(length, i).Unite(At(first, i));
                for (int i = 0; i < second; ++i) joined.At(length, first + i).Unite(next.At(second, i));
            }
        }
        return joined;
    }
    bool operator==(const ShortTexts&) const = default;
};

}  // namespace

void TvnGrammar::ComputeShortTexts() {
    // Worked out on demand from the option bodies down. An element met again
    // while its own texts are being worked out lies on a cycle of rules,
    // which repeats tokens without bound: its texts are long.
    enum class State : uint8_t { Unknown, Working, Known };
    std::vector<ShortTexts> texts(FElements.size());
    std::vector<State> states(FElements.size(), State::Unknown);
    ShortTexts empty;
    // Only length 0 is set: the single text with no tokens.
    empty.Lengths = 1;
    ShortTexts longTexts;
    // Only Longer is set, with no short lengths; cycles and repetitions use this.
    longTexts.Longer = true;
    const std::function<const ShortTexts&(const TvnGrammarElement*)> of =
            [&](const TvnGrammarElement* e) -> const ShortTexts& {
        if (states[e->Number] == State::Known) return texts[e->Number];
        if (states[e->Number] == State::Working) return longTexts;
        states[e->Number] = State::Working;
        ShortTexts now;
        switch (e->Kind) {
            case TvnElementKind::Terminal:
                // A terminal is one text of one token, at length 1 and position 0.
                now.Lengths = 1 << 1;
                now.At(1, 0).Include(e->Value);
                break;
            case TvnElementKind::Empty:
                now = empty;
                break;
            case TvnElementKind::Rule:
                now = of(FRules[e->Value]);
                break;
            case TvnElementKind::Nesting:
                now = of(e->Items[0]);
                break;
            case TvnElementKind::Option:
                now = of(e->Items[0]);
                // The option may also be skipped, which adds the empty text of length 0.
                now.Lengths |= 1;
                break;
            case TvnElementKind::Alternatives:
                for (E item : e->Items) now.Unite(of(item));
                break;
            case TvnElementKind::Sequence:
                now = empty;
                for (E item : e->Items) {
                    now = now.Then(of(item));
                    if (now.Longer) break;  // only short texts are kept
                }
                break;
            case TvnElementKind::Iteration:
                // A body that reads tokens repeats without bound.
                now = longTexts;
                break;
        }
        // The result is stored only after the switch, so a reentry during the work above sees
        // Working and gets longTexts.
        texts[e->Number] = now;
        states[e->Number] = State::Known;
        return texts[e->Number];
    };
    // Only option bodies get results, and only when all their texts are short; a body with any
    // longer text keeps its ShortLengths and ShortPositions unchanged.
    for (const TvnGrammarElement* e : FElements) {
        if (e->Kind != TvnElementKind::Option) continue;
        const ShortTexts& body = of(e->Items[0]);
        if (body.Longer) continue;
        // The grammar owns its elements; its rules hold them as const.
        auto* target = const_cast<TvnGrammarElement*>(e->Items[0]);
        target->ShortLengths = body.Lengths;
        target->ShortPositions.assign(body.Kinds.begin(), body.Kinds.end());
    }
}

namespace {

// How the texts of an element begin with a dotted run (see
// TvnGrammarElement::RunEnds), for runs shorter than vnShortText.
struct Runs {
    // Bit m of Ends is set when a whole text is a run of exactly m tokens, for m below
    // vnShortText. Next[l] holds the kinds that can end a run after l tokens by breaking the part,
    // separator, part pattern.
    uint16_t Ends = 0;
    std::array<TvnTokenSet, vnShortText> Next{};

    void Unite(const Runs& other) {
        Ends |= other.Ends;
        for (size_t l = 0; l < Next.size(); ++l) Next[l].Unite(other.Next[l]);
    }
    bool operator==(const Runs&) const = default;
};

}  // namespace

void TvnGrammar::ComputeRuns() {
    // Nothing is computed while FSeparator is negative, and RunEnds and RunNext stay as they were.
    if (FSeparator < 0) return;
    // Worked out on demand per element and phase: in phase 0 a text's first
    // token starts a run as a part, in phase 1 it continues a run that has
    // just read a part, so it must be the separator. An element met again
    // while its own runs are being worked out lies on a cycle of rules; it
    // counts as able to begin with any run.
    enum class State : uint8_t { Unknown, Working, Known };
    std::vector<Runs> runs(FElements.size() * 2);
    std::vector<State> states(FElements.size() * 2, State::Unknown);
    Runs empty;
    empty.Ends = 1;
    Runs any;
    // any claims every run length below vnShortText and every kind after each one: the widest
    // possible result.
    any.Ends = (1u << vnShortText) - 1;
    for (TvnTokenSet& next : any.Next) next.IncludeRange(0, charSetSize - 1);
    std::function<Runs(const TvnGrammarElement*, int)> of;
    // The texts of first (begun in phase) followed by those of next; next is
    // looked at only when a whole text of first is a run.
    const auto then = [&](const Runs& first, int phase, const TvnGrammarElement* next) {
        // Texts of first that break inside first keep their Next entries as they are; only whole
        // runs of first go on into next.
        Runs joined;
        joined.Next = first.Next;
        for (int m = 0; m < vnShortText; ++m) {
            if ((first.Ends >> m & 1) == 0) continue;
            // After m tokens the phase flips when m is odd, because the expected token alternates
            // between part and separator.
            const Runs second = of(next, (phase + m) % 2);
            for (int l = 0; m + l < vnShortText; ++l) {
                joined.Next[m + l].Unite(second.Next[l]);
                if ((second.Ends >> l & 1) != 0) joined.Ends |= static_cast<uint16_t>(1u << (m + l));
            }
        }
        return joined;
    };
    of = [&](const TvnGrammarElement* e, int phase) -> Runs {
        const size_t index = e->Number * 2 + static_cast<size_t>(phase);
        if (states[index] == State::Known) return runs[index];
        if (states[index] == State::Working) return any;
        states[index] = State::Working;
        Runs now;
        switch (e->Kind) {
            case TvnElementKind::Terminal:
                // A token fits the run when it is the separator exactly in phase 1; otherwise the
                // run stops before it at length 0.
                if ((phase == 1) == (e->Value == FSeparator))
                    now.Ends = 1 << 1;
                else
                    now.Next[0].Include(e->Value);
                break;
            case TvnElementKind::Empty:
                now = empty;
                break;
            case TvnElementKind::Rule:
                now = of(FRules[e->Value], phase);
                break;
            case TvnElementKind::Nesting:
                now = of(e->Items[0], phase);
                break;
            case TvnElementKind::Option:
                now = of(e->Items[0], phase);
                now.Unite(empty);
                break;
            case TvnElementKind::Alternatives:
                for (E item : e->Items) now.Unite(of(item, phase));
                break;
            case TvnElementKind::Sequence:
                // For a, '.', b with '.' as the separator, Ends goes from bit 0 to bit 1, then 2,
                // then 3, as long as each length is below vnShortText. The loop stops once no text
                // is still a whole run.
                now = empty;
                for (E item : e->Items) {
                    if (now.Ends == 0) break;
                    now = then(now, phase, item);
                }
                break;
            case TvnElementKind::Iteration:
                // No repetition, then one more at a time until nothing grows.
                now = empty;
                // Ends this loop: the sets only grow and are bounded, so an unchanged round comes.
                for (;;) {
                    Runs more = then(now, phase, e->Items[0]);
                    more.Unite(empty);
                    if (more == now) break;
                    now = more;
                }
                break;
        }
        runs[index] = now;
        states[index] = State::Known;
        return now;
    };
    // Results are kept only for items of Alternatives, and are read in phase 0, as texts whose
    // first token starts a run as a part.
    for (const TvnGrammarElement* e : FElements) {
        if (e->Kind != TvnElementKind::Alternatives) continue;
        for (E item : e->Items) {
            const Runs begin = of(item, 0);
            // The grammar owns its elements; its rules hold them as const.
            auto* target = const_cast<TvnGrammarElement*>(item);
            target->RunEnds = begin.Ends;
            target->RunNext.assign(begin.Next.begin(), begin.Next.end());
        }
    }
}

// Returns whether e is word-like: a terminal without efInt32, a rule whose body is word-like, or
// an Alternatives whose items are all word-like and begin with distinct kinds. For such an
// Alternatives it fills WordChoices[kind] with the chain of alternative indexes that leads to that
// kind, outer first, at most kMaxChoices long.
bool TvnGrammar::ComputeWordChoices(const TvnGrammarElement* e,
                                    std::unordered_map<const TvnGrammarElement*, bool>& known) {
    switch (e->Kind) {
        case TvnElementKind::Terminal:
            return !e->Has(efInt32);
        case TvnElementKind::Rule:
            return ComputeWordChoices(FRules[e->Value], known);
        case TvnElementKind::Alternatives:
            break;
        default:
            return false;
    }
    if (const auto found = known.find(e); found != known.end()) return found->second;
    // Set to false before recursing, so a rule cycle back to e reads false and stops. Any failed
    // check below leaves that false cached.
    known[e] = false;
    std::vector<TvnWordChoices> table(charSetSize);
    for (size_t i = 0; i < e->Items.size(); ++i) {
        const TvnGrammarElement* item = e->Items[i];
        if (!ComputeWordChoices(item, known)) return false;
        const TvnGrammarElement* word = item->Kind == TvnElementKind::Rule ? FRules[item->Value] : item;
        for (int kind = item->First.Next(0); kind < charSetSize; kind = item->First.Next(kind + 1)) {
            TvnWordChoices& choices = table[kind];
            if (choices.Count >= 0) return false;  // two alternatives begin with this kind
            // A terminal item ends the chain, while a word-like Alternatives item contributes its
            // own chain after this index.
            const int8_t inner = word->Kind == TvnElementKind::Terminal ? 0 : word->WordChoices[kind].Count;
            if (inner + 1 > TvnWordChoices::kMaxChoices) return false;
            choices.Count = static_cast<int8_t>(inner + 1);
            choices.Choices[0] = static_cast<int16_t>(i);
            for (int8_t c = 0; c < inner; ++c) choices.Choices[c + 1] = word->WordChoices[kind].Choices[c];
        }
    }
    // The grammar owns its elements; its rules hold them as const.
    const_cast<TvnGrammarElement*>(e)->WordChoices = std::move(table);
    known[e] = true;
    return true;
}

// Must be called after every rule is defined, and throws std::logic_error on an undefined rule,
// too many alternatives or pair sets, or a body that may be empty.
void TvnGrammar::Complete() {
    for (int32_t rule = 0; rule < RuleCount(); ++rule)
        if (FRules[rule] == nullptr) throw std::logic_error("grammar rule " + std::to_string(rule) + " is undefined");
    // Repeats full passes until one changes nothing. FIRST sets only grow and nullability only
    // turns from false to true, so the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (TvnGrammarElement* e : FElements) changed = Update(e) || changed;
    }
    for (TvnGrammarElement* e : FElements) {
        // Options made by OptBeforeRule take their rule's FIRST into Follow here, now that FIRST
        // sets are final.
        if (e->FollowRule >= 0) e->Follow.Unite(FRules[e->FollowRule]->First);
        if (e->Kind != TvnElementKind::Alternatives) continue;
        // The way calculation keeps sets of alternative numbers as token sets.
        if (e->Items.size() > charSetSize) throw std::logic_error("grammar: more than 256 alternatives");
        // AlternativesBefore[kind] lists, in order, the alternatives that may start with kind; an
        // Empty alternative is listed under every kind.
        e->AlternativesBefore.assign(256, {});
        for (size_t i = 0; i < e->Items.size(); ++i)
            for (int kind = 0; kind < 256; ++kind)
                if (e->Items[i]->Kind == TvnElementKind::Empty || e->Items[i]->First.Contains(kind))
                    e->AlternativesBefore[kind].push_back(static_cast<uint16_t>(i));
        // A kind gets its index only when exactly one non-Empty alternative fits. For a | Empty,
        // a's kind has candidates {0, 1} and every other kind has {1}, so all kinds stay
        // vnSeveralAlternatives.
        e->SoleAlternativeBefore.assign(256, vnSeveralAlternatives);
        for (int kind = 0; kind < 256; ++kind) {
            const std::vector<uint16_t>& candidates = e->AlternativesBefore[kind];
            if (candidates.empty())
                e->SoleAlternativeBefore[kind] = vnNoAlternative;
            else if (candidates.size() == 1 && e->Items[candidates.front()]->Kind != TvnElementKind::Empty)
                e->SoleAlternativeBefore[kind] = static_cast<int16_t>(candidates.front());
        }
    }
    for (TvnGrammarElement* e : FElements)
        if (e->Kind == TvnElementKind::Option || e->Kind == TvnElementKind::Iteration)
            e->BodyFirst = e->Items[0]->First;
    // Every rule may be where a parse starts, so end-of-text may follow it.
    std::vector<TvnTokenSet> ruleAfter(FRules.size(), TvnTokenSet{eofSym});
    // The entry is copied into the argument because SpreadAfter may grow the same entry through a
    // recursive reference.
    for (bool grew = true; grew;) {
        grew = false;
        for (int32_t rule = 0; rule < RuleCount(); ++rule)
            grew = SpreadAfter(FRules[rule], TvnTokenSet(ruleAfter[rule]), ruleAfter) || grew;
    }
    // These stages read the final FIRST, nullable and After values, so they must follow the loops
    // above.
    ComputePairs();
    ComputeShortTexts();
    ComputeRuns();
    std::unordered_map<const TvnGrammarElement*, bool> wordElements;
    // One memo is shared by all calls, so an Alternatives reached through several rules is worked
    // out once.
    for (const TvnGrammarElement* e : FElements) ComputeWordChoices(e, wordElements);
    // These checks read the final nullability. The tables above are already filled on the elements
    // when they throw.
    for (const TvnGrammarElement* e : FElements) {
        bool bodyMustConsume = e->Kind == TvnElementKind::Option || e->Kind == TvnElementKind::Iteration;
        if (bodyMustConsume && e->Items[0]->Nullable)
            throw std::logic_error("grammar: an option or repetition body may be empty");
        if (e->Kind == TvnElementKind::Alternatives)
            for (E item : e->Items)
                if (item->Nullable && item->Kind != TvnElementKind::Empty)
                    throw std::logic_error("grammar: a non-empty alternative may be empty");
    }
}
