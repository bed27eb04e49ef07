// The building pass reads exactly the decisions the way calculation made,
// rule by rule. Every input is parsed; the chosen way is walked through the
// grammar elements (the data the way calculation interprets) to find where
// each rule starts and ends on it, and the building pass marks the same
// points through TvnBaseParser::RuleTrace. The first mark where they differ
// names the rule that read too few or too many decisions (or tokens). The
// rules come from the grammar object, so a rule that no input exercises, or
// an alternative, option or repetition that no input takes, fails its test.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "StatementCorpus.h"
#include "ast/Node.h"
#include "dialects/SQL92SyntaxProvider.h"
#include "parser/ParseProtocol.h"
#include "parser/SQL92Grammar.h"
#include "parser/SQL92Parser.h"
#include "parser/SQL92Scanner.h"
#include "parser/SQL92Tokens.h"

namespace {

using namespace sql92;
using Element = const TvnGrammarElement*;

struct Input {
    TvnParseEntry Entry;
    std::string Text;
    bool RequireLeftOperand = true;
};

// The statement corpus, texts for the other entry points, and every non-reserved keyword as a name.
std::vector<Input> Inputs() {
    std::vector<Input> inputs;
    for (const std::string& text : StatementCorpus()) inputs.push_back({TvnParseEntry::Select, text});
    for (const char* text : {"a", "s.t", "c.s.t", "srv.c.s.t", "srv..s.t", "[a b].\"c\""})
        inputs.push_back({TvnParseEntry::ObjectName, text});
    for (const char* text : {"1 + 2 * 3 - -4 / 5 % 6", "((SELECT 1))", "CAST(a AS s.t)"})
        inputs.push_back({TvnParseEntry::Expression, text});
    for (const char* text : {"*", "t.*", "a = 1", "'a' = 1", "a AS b", "a 'b'"})
        inputs.push_back({TvnParseEntry::SelectItem, text});
    inputs.push_back({TvnParseEntry::LogicalExpression, "a = 1 AND NOT b LIKE 'x' OR c IS NULL"});
    // Conditions without left operand.
    for (const char* text : {"NOT LIKE 'x' AND IS NOT NULL", "= 1 OR BETWEEN 1 AND 2 OR NOT IN (1, 2)"})
        inputs.push_back({TvnParseEntry::LogicalExpression, text, false});
    for (int32_t kind = kwFirstNonReserved; kind <= kwLast; ++kind)
        inputs.push_back({TvnParseEntry::ObjectName, std::string(KindText(kind))});
    return inputs;
}

// The grammar notation of an element, shortened for messages.
std::string Notation(Element e) {
    const auto joined = [](const std::vector<Element>& items, const char* separator) {
        std::string text;
        for (Element item : items) text += (text.empty() ? "" : separator) + Notation(item);
        return text;
    };
    std::string text;
    switch (e->Kind) {
        case TvnElementKind::Terminal:
            text = "\"" + std::string(KindText(e->Value)) + "\"";
            break;
        case TvnElementKind::Rule:
            text = Grammar().RuleName(e->Value);
            break;
        case TvnElementKind::Sequence:
            text = joined(e->Items, " ");
            break;
        case TvnElementKind::Option:
            text = "[" + Notation(e->Items[0]) + "]";
            break;
        case TvnElementKind::Iteration:
            text = "{" + Notation(e->Items[0]) + "}";
            break;
        case TvnElementKind::Alternatives:
            text = "(" + joined(e->Items, " | ") + ")";
            break;
        case TvnElementKind::Empty:
            text = "<empty>";
            break;
        case TvnElementKind::Nesting:
            text = Notation(e->Items[0]);
            break;
    }
    constexpr size_t kLongest = 70;
    return text.size() <= kLongest ? text : text.substr(0, kLongest) + "...";
}

// A decision a rule's body can make: the element and its choice.
using Decision = std::pair<Element, int16_t>;

std::string DecisionText(const Decision& decision) {
    const auto [e, choice] = decision;
    switch (e->Kind) {
        case TvnElementKind::Option:
            return Notation(e) + (choice == 1 ? " taken" : " skipped");
        case TvnElementKind::Iteration:
            return Notation(e) + (choice == 1 ? " repeated" : " stopped");
        default:
            return "alternative " + std::to_string(choice) + " " + Notation(e->Items[choice]) + " of " + Notation(e);
    }
}

// Every decision of a rule's own body (not of the rules it refers to), in
// the grammar's order, each with a description that names the innermost
// alternative around it (elements of the same notation are told apart).
void CollectDecisions(Element e, const std::string& place, std::vector<std::pair<Decision, std::string>>& decisions) {
    const auto add = [&](int16_t choice) {
        const Decision decision{e, choice};
        for (const auto& known : decisions)
            if (known.first == decision) return;
        decisions.push_back({decision, DecisionText(decision) + place});
    };
    switch (e->Kind) {
        case TvnElementKind::Option:
        case TvnElementKind::Iteration:
            add(1);
            add(0);
            CollectDecisions(e->Items[0], ", in " + Notation(e), decisions);
            return;
        case TvnElementKind::Alternatives:
            for (size_t i = 0; i < e->Items.size(); ++i) {
                add(static_cast<int16_t>(i));
                CollectDecisions(e->Items[i], ", in alternative " + std::to_string(i) + " " + Notation(e->Items[i]),
                                 decisions);
            }
            return;
        case TvnElementKind::Rule:
            return;
        default:
            break;
    }
    for (Element item : e->Items) CollectDecisions(item, place, decisions);
}

// Walks a chosen way through the grammar as the way calculation made it: an
// option, a repetition step and an alternatives element each take the next
// choice, a terminal the next token. Records the marks where each rule
// starts and ends and the decisions each rule made. Throws
// std::runtime_error when the way does not fit the grammar.
class GrammarWalk {
public:
    GrammarWalk(const std::vector<int16_t>& way, const TvnBaseScanner& scanner) : FWay(way), FScanner(scanner) {}

    void Entry(int32_t rule) {
        Enter(rule);
        if (FWayIndex + 1 != static_cast<int32_t>(FWay.size()) || FTokenIndex + 2 != FScanner.TokenCount())
            throw std::runtime_error("the grammar ends before the chosen way");
    }

    std::vector<TvnRuleMark> Marks;
    std::vector<std::pair<int32_t, Decision>> Decisions;  // (rule, decision)

private:
    void Enter(int32_t rule) {
        const int32_t outer = FRule;
        FRule = rule;
        Marks.push_back({rule, true, FWayIndex, FTokenIndex});
        Walk(Grammar().Body(rule));
        Marks.push_back({rule, false, FWayIndex, FTokenIndex});
        FRule = outer;
    }

    int16_t Choose(Element e, size_t choices) {
        if (++FWayIndex >= static_cast<int32_t>(FWay.size())) throw std::runtime_error("the chosen way ends early");
        const int16_t choice = FWay[FWayIndex];
        if (choice < 0 || static_cast<size_t>(choice) >= choices)
            throw std::runtime_error("choice " + std::to_string(choice) + " out of range at " + Notation(e));
        Decisions.push_back({FRule, {e, choice}});
        return choice;
    }

    void Walk(Element e) {
        switch (e->Kind) {
            case TvnElementKind::Terminal:
                if (FScanner.GetToken(++FTokenIndex).kind != e->Value)
                    throw std::runtime_error("token " + std::string(FScanner.GetToken(FTokenIndex).val) + " where " +
                                             Notation(e) + " stands");
                break;
            case TvnElementKind::Rule:
                Enter(e->Value);
                break;
            case TvnElementKind::Sequence:
                for (Element item : e->Items) Walk(item);
                break;
            case TvnElementKind::Option:
                if (Choose(e, 2) == 1) Walk(e->Items[0]);
                break;
            case TvnElementKind::Iteration:
                while (Choose(e, 2) == 1) Walk(e->Items[0]);
                break;
            case TvnElementKind::Alternatives:
                Walk(e->Items[Choose(e, e->Items.size())]);
                break;
            case TvnElementKind::Empty:
                break;
            case TvnElementKind::Nesting:
                Walk(e->Items[0]);
                break;
        }
    }

    const std::vector<int16_t>& FWay;
    const TvnBaseScanner& FScanner;
    int32_t FWayIndex = 0;  // the root record is read before the entry rule
    int32_t FTokenIndex = -1;
    int32_t FRule = -1;
};

int32_t EntryRule(TvnParseEntry entry) {
    switch (entry) {
        case TvnParseEntry::Select:
            return selectStatement;
        case TvnParseEntry::ObjectName:
            return dbObject;
        case TvnParseEntry::Expression:
            return expression;
        case TvnParseEntry::SelectItem:
            return selectItem;
        case TvnParseEntry::LogicalExpression:
            return expressionLogical;
    }
    throw std::logic_error("unknown parse entry");
}

void RunWayCalc(SQL92Parser& parser, TvnParseEntry entry, TvnWayList& ways) {
    switch (entry) {
        case TvnParseEntry::Select:
            parser.ParseSelectWayCalc(ways);
            break;
        case TvnParseEntry::ObjectName:
            parser.ParseObjectNameWayCalc(ways);
            break;
        case TvnParseEntry::Expression:
            parser.ParseExpressionWayCalc(ways);
            break;
        case TvnParseEntry::SelectItem:
            parser.ParseSelectItemWayCalc(ways);
            break;
        case TvnParseEntry::LogicalExpression:
            parser.ParseLogicalExpressionWayCalc(ways);
            break;
    }
}

TastNode* Build(SQL92Parser& parser, TvnParseEntry entry) {
    switch (entry) {
        case TvnParseEntry::Select:
            return parser.ParseSelect();
        case TvnParseEntry::ObjectName:
            return parser.ParseObjectName();
        case TvnParseEntry::Expression:
            return parser.ParseExpression();
        case TvnParseEntry::SelectItem:
            return parser.ParseSelectItem();
        case TvnParseEntry::LogicalExpression:
            return parser.ParseLogicalExpression();
    }
    return nullptr;
}

bool SameMark(const TvnRuleMark& a, const TvnRuleMark& b) {
    return a.Rule == b.Rule && a.Start == b.Start && a.WayIndex == b.WayIndex && a.TokenIndex == b.TokenIndex;
}

std::string MarkText(const TvnRuleMark& mark, const TvnBaseScanner& scanner) {
    std::string text = std::string(mark.Start ? "start of " : "end of ") + Grammar().RuleName(mark.Rule) +
                       " after decision " + std::to_string(mark.WayIndex) + " and token " +
                       std::to_string(mark.TokenIndex);
    if (mark.TokenIndex >= 0) text += " '" + std::string(scanner.GetToken(mark.TokenIndex).val) + "'";
    return text;
}

// The first place where the building pass's marks leave the grammar's, as
// (the rule whose own decisions and tokens lie before that place, message);
// nothing when they agree and the build ended well.
std::optional<std::pair<int32_t, std::string>> FirstDifference(const std::vector<TvnRuleMark>& grammar,
                                                               const std::vector<TvnRuleMark>& built,
                                                               const std::string& buildError,
                                                               const TvnBaseScanner& scanner) {
    std::vector<int32_t> open;
    size_t k = 0;
    for (; k < grammar.size() && k < built.size() && SameMark(grammar[k], built[k]); ++k) {
        if (grammar[k].Start)
            open.push_back(grammar[k].Rule);
        else
            open.pop_back();
    }
    if (k == grammar.size() && k == built.size() && buildError.empty()) return std::nullopt;
    const int32_t rule = open.empty() ? grammar.front().Rule : open.back();
    std::string message;
    if (k < grammar.size() && k < built.size() && grammar[k].Rule == built[k].Rule &&
        grammar[k].Start == built[k].Start && k > 0) {
        const int32_t made = grammar[k].WayIndex - grammar[k - 1].WayIndex;
        const int32_t read = built[k].WayIndex - built[k - 1].WayIndex;
        const auto decisions = [](int32_t count) {
            return std::to_string(count) + (count == 1 ? " decision" : " decisions");
        };
        if (made != read)
            message = "read " + decisions(read) + " where the way calculation made " + decisions(made) + "; ";
    }
    message += "the grammar's next mark is " + (k < grammar.size() ? MarkText(grammar[k], scanner) : "none") +
               ", the building pass's is " + (k < built.size() ? MarkText(built[k], scanner) : "none");
    if (!buildError.empty()) message += "; the building pass failed: " + buildError;
    return std::make_pair(rule, message);
}

// What parsing every input showed, per rule.
struct Survey {
    std::vector<int> Uses;  // how often the chosen ways entered each rule
    std::vector<std::set<Decision>> Decisions;
    std::vector<std::vector<std::string>> Differences;
    std::vector<std::string> Unparsed;
};

// The chosen way comes from the prediction when predict is set and it settles
// the text, otherwise from the way calculation.
void Examine(const Input& input, TastSyntaxProvider* provider, Survey& survey, bool predict) {
    SQL92Scanner scanner;
    scanner.Init(input.Text);
    SQL92Parser parser(&scanner, provider);
    parser.RequireLeftOperand = input.RequireLeftOperand;
    parser.PredictDecisions = predict;
    auto root = std::make_unique<TvnWayPoint>();
    TvnWayList ways{root.get()};
    RunWayCalc(parser, input.Entry, ways);
    if (!parser.WayPredicted()) {
        parser.Expect(ways, eofSym);
        if (ways.empty()) {
            survey.Unparsed.push_back(input.Text + ": does not parse");
            return;
        }
        parser.UnrollWay(ways.front());
    }
    ways.clear();
    root.reset();

    GrammarWalk walk(parser.Way, scanner);
    try {
        walk.Entry(EntryRule(input.Entry));
    } catch (const std::runtime_error& error) {
        survey.Unparsed.push_back(input.Text + ": the chosen way does not fit the grammar: " + error.what());
        return;
    }
    for (const TvnRuleMark& mark : walk.Marks)
        if (mark.Start) ++survey.Uses[mark.Rule];
    for (const auto& [rule, decision] : walk.Decisions) survey.Decisions[rule].insert(decision);

    std::vector<TvnRuleMark> built;
    std::string buildError;
    parser.GetWayNode();  // the root
    parser.RuleTrace = &built;
    try {
        FreeNode(Build(parser, input.Entry));
        if (!parser.WayFullyBuilt()) buildError = "it did not read the chosen way to its end";
    } catch (const std::exception& error) {
        buildError = error.what();
    }
    if (const auto difference = FirstDifference(walk.Marks, built, buildError, scanner))
        survey.Differences[difference->first].push_back("in \"" + input.Text + "\": " + difference->second);
}

const Survey& TheSurvey() {
    static const Survey survey = [] {
        Survey s;
        const int32_t rules = Grammar().RuleCount();
        s.Uses.assign(rules, 0);
        s.Decisions.resize(rules);
        s.Differences.resize(rules);
        TastSQL92SyntaxProvider* provider = New<TastSQL92SyntaxProvider>();
        for (const Input& input : Inputs())
            for (bool predict : {true, false}) Examine(input, provider, s, predict);
        provider->Free();
        return s;
    }();
    return survey;
}

TEST(BuilderGrammarAgreement, EveryInputParsesAlongTheGrammar) {
    for (const std::string& failure : TheSurvey().Unparsed) ADD_FAILURE() << failure;
}

class GrammarRule : public ::testing::TestWithParam<int32_t> {
protected:
    int32_t RuleNumber() const { return GetParam(); }
    std::string Name() const { return Grammar().RuleName(RuleNumber()); }
};

TEST_P(GrammarRule, BuilderReadsExactlyTheRulesDecisions) {
    const Survey& survey = TheSurvey();
    ASSERT_GT(survey.Uses[RuleNumber()], 0) << "no input exercises rule " << Name();
    for (const std::string& difference : survey.Differences[RuleNumber()])
        ADD_FAILURE() << "rule " << Name() << ": " << difference;
}

TEST_P(GrammarRule, InputsMakeEveryDecisionOfTheRule) {
    std::vector<std::pair<Decision, std::string>> possible;
    CollectDecisions(Grammar().Body(RuleNumber()), "", possible);
    const std::set<Decision>& made = TheSurvey().Decisions[RuleNumber()];
    for (const auto& [decision, text] : possible)
        if (made.count(decision) == 0) ADD_FAILURE() << "rule " << Name() << ": no input has " << text;
}

INSTANTIATE_TEST_SUITE_P(SQL92, GrammarRule, ::testing::Range(0, Grammar().RuleCount()),
                         [](const ::testing::TestParamInfo<int32_t>& info) { return Grammar().RuleName(info.param); });

}  // namespace
