/*
 * Implements the way-calculation helpers of the two-pass parser and the handover from that
 * calculation to the building pass. The lookahead checks filter a list of ways in place by the
 * token after each way. Expect consumes a token on every way, removing the ways that fail and
 * noting the furthest failure. AddWayNode and ListAddWithWayNode extend ways with decision
 * records, and MergeWays drops ways that stand at the same token as an earlier way. UnrollWay
 * flattens the chosen way, expanding its grafts, into Way and resets the cursors that Get, GetIn
 * and WayFullyBuilt then advance.
 */
#include "parser/BaseParser.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/AbstractStrings.h"

TvnBaseParser::TvnBaseParser(TvnBaseScanner* scanner, TastSyntaxProvider* syntaxProvider)
    : Scanner(scanner), SyntaxProvider(syntaxProvider) {}

void TvnBaseParser::Expect(TvnWayList& ways, int32_t kind) {
    // The keep test pre-increments TokenIndex, so a failing way also moves on, and NoteFailure
    // receives the index of the token that did not match.
    KeepOrFail(
            ways, [this, kind](TvnWayPoint* way) { return Scanner->GetToken(++way->TokenIndex).kind == kind; },
            [this](const TvnWayPoint* way) { NoteFailure(way->TokenIndex, plNone); });
}

namespace {
// Compacts the list in place and keeps its order: kept ways move to the front and the tail is cut
// off. The token tested follows each way's TokenIndex, and the way does not consume it.
template <class Keep>
bool KeepWays(TvnWayList& ways, const TvnBaseScanner& scanner, Keep keep) {
    size_t kept = 0;
    for (TvnWayPoint* way : ways)
        if (keep(scanner.GetToken(way->TokenIndex + 1))) ways[kept++] = way;
    ways.resize(kept);
    return kept > 0;
}
}  // namespace

bool TvnBaseParser::CheckLAToken(TvnWayList& ways, int32_t kind) {
    return KeepWays(ways, *Scanner, [kind](const TvnToken& t) { return t.kind == kind; });
}

bool TvnBaseParser::CheckLAToken(TvnWayList& ways, std::initializer_list<int32_t> kinds) {
    return KeepWays(ways, *Scanner, [kinds](const TvnToken& t) { return IsIntInArray(t.kind, kinds); });
}

bool TvnBaseParser::CheckLAToken(TvnWayList& ways, const TvnTokenSet& kinds) {
    return KeepWays(ways, *Scanner, [&kinds](const TvnToken& t) { return kinds.Contains(t.kind); });
}

bool TvnBaseParser::CheckLANotToken(TvnWayList& ways, int32_t kind) {
    return KeepWays(ways, *Scanner, [kind](const TvnToken& t) { return t.kind != kind; });
}

bool TvnBaseParser::CheckLANotToken(TvnWayList& ways, std::initializer_list<int32_t> kinds) {
    return KeepWays(ways, *Scanner, [kinds](const TvnToken& t) { return !IsIntInArray(t.kind, kinds); });
}

bool TvnBaseParser::CheckLANotIn(TvnWayList& ways, const TStrings& strings) {
    // IndexOf returns a negative value when the text is absent, so only ways whose next text is in
    // none of the strings survive.
    return KeepWays(ways, *Scanner, [&strings](const TvnToken& t) { return strings.IndexOf(t.val) < 0; });
}

bool TvnBaseParser::IsIntInArray(int32_t value, std::initializer_list<int32_t> array) {
    return std::find(array.begin(), array.end(), value) != array.end();
}

void TvnBaseParser::AddWayNode(TvnWayList& ways, int32_t choice) {
    // The reference lets each list entry be replaced by its new child record, and the choice is
    // narrowed to the int16_t that Way stores.
    for (TvnWayPoint*& way : ways) {
        way = new TvnWayPoint(way);
        way->Choice = static_cast<int16_t>(choice);
    }
}

void TvnBaseParser::ListAddWithWayNode(TvnWayList& target, const TvnWayList& ways, int32_t choice) {
    for (TvnWayPoint* way : ways) {
        auto* record = new TvnWayPoint(way);
        record->Choice = static_cast<int16_t>(choice);
        target.push_back(record);
    }
}

void TvnBaseParser::MergeWays(TvnWayList& ways) {
    // Short lists are compared way by way; longer ones mark the tokens seen.
    constexpr size_t kShortList = 8;
    // Each way is compared only with the ways already kept. For example, ways at tokens 3, 5, 3
    // leave [3, 5], and the second way at 3 is removed from its parent.
    if (ways.size() <= kShortList) {
        size_t kept = 0;
        for (TvnWayPoint* way : ways) {
            const bool seen =
                    std::any_of(ways.begin(), ways.begin() + static_cast<long>(kept),
                                [way](const TvnWayPoint* earlier) { return earlier->TokenIndex == way->TokenIndex; });
            if (seen) {
                way->RemoveFromParent();
                continue;
            }
            ways[kept++] = way;
        }
        ways.resize(kept);
        return;
    }
    // The table holds one slot more than the token count because TokenIndex starts at -1, which
    // maps to slot 0.
    if (FSeenStamp.size() < static_cast<size_t>(Scanner->TokenCount()) + 1)
        FSeenStamp.assign(static_cast<size_t>(Scanner->TokenCount()) + 1, 0);
    // Stamps spare clearing the table on every call. When the counter wraps to 0, the table is
    // cleared and the counter restarts at 1, so old marks cannot match.
    if (++FStamp == 0) {
        std::fill(FSeenStamp.begin(), FSeenStamp.end(), 0);
        FStamp = 1;
    }
    size_t kept = 0;
    for (TvnWayPoint* way : ways) {
        // A way's TokenIndex lies in -1 .. last token index.
        uint32_t& seen = FSeenStamp[static_cast<size_t>(way->TokenIndex + 1)];
        if (seen == FStamp) {
            way->RemoveFromParent();
            continue;
        }
        seen = FStamp;
        ways[kept++] = way;
    }
    ways.resize(kept);
}

// Calls visit with the choice of every decision from last back to the root,
// expanding every graft record into the stretch of decisions it stands for
// (grafts nest: a stretch can hold grafts of its own).
template <class Visit>
void TvnBaseParser::VisitWayBackwards(const TvnWayPoint* last, const TvnWayPoint* until, Visit visit) const {
    // An explicit stack replaces recursion, so deeply nested grafts cannot exhaust the call stack.
    std::vector<std::pair<const TvnWayPoint*, const TvnWayPoint*>> pending{{last, until}};  // (from, stop)
    while (!pending.empty()) {
        auto [record, stop] = pending.back();
        pending.pop_back();
        for (; record != stop; record = record->Parent) {
            if (!record->Graft) {
                visit(record->Choice);
                continue;
            }
            const auto graft = FGrafts.find(record);
            // The stretch comes before the graft's parent's records in reverse.
            pending.emplace_back(record->Parent, stop);
            // This is pushed last, so it is popped first: the stretch runs from its end back to
            // its start (exclusive), and then the walk resumes at the graft's parent.
            pending.emplace_back(graft->second.second, graft->second.first);
            break;
        }
    }
}

// The way of a long text holds hundreds of thousands of decisions, so the
// choices are counted first and the copy is made at its final size.
void TvnBaseParser::UnrollWay(const TvnWayPoint* last) {
    FOutcomes = {};
    FSeenStamp = {};
    size_t count = 0;
    // Choices arrive last-first, so writing at --count puts the root's choice at index 0. For
    // example, the visited choices 3, 1, 2 give Way = [2, 1, 3].
    VisitWayBackwards(last, nullptr, [&count](int16_t) { ++count; });
    Way.assign(count, 0);
    VisitWayBackwards(last, nullptr, [this, &count](int16_t choice) { Way[--count] = choice; });
    // The grafts are cleared only now, because both visits look them up.
    FGrafts = {};
    // -1 makes the first GetWayNode and Get read index 0.
    WayIndex = -1;
    CurrentToken = nullptr;
    TokenIndex = -1;
    ErrorTokenIndex = -1;
}

void TvnBaseParser::AppendWay(const TvnWayPoint* last, const TvnWayPoint* first) {
    size_t count = 0;
    VisitWayBackwards(last, first, [&count](int16_t) { ++count; });
    // The new choices go after the existing entries and are filled from the back for the same
    // reason as in UnrollWay.
    size_t end = Way.size() + count;
    Way.resize(end);
    VisitWayBackwards(last, first, [this, &end](int16_t choice) { Way[--end] = choice; });
}

void TvnBaseParser::ReadPastWay() { throw std::logic_error("building pass read past the chosen way"); }

void TvnBaseParser::LeftWay(const TvnToken& token) {
    throw std::logic_error("building pass left the chosen way at token " + std::string(token.val));
}

const TvnToken& TvnBaseParser::GetIn(std::initializer_list<int32_t> kinds) {
    const TvnToken& token = Get();
    if (!IsIntInArray(token.kind, kinds)) LeftWay(token);
    return token;
}

bool TvnBaseParser::WayFullyBuilt() const {
    // The end-of-text token is never read by the building pass. With 5 tokens, the last read token
    // must therefore be index 3.
    return WayIndex + 1 == static_cast<int32_t>(Way.size()) && TokenIndex + 2 == Scanner->TokenCount();
}
