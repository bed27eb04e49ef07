#include "parser/ParseProtocol.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "ast/Node.h"
#include "parser/SQLError.h"

namespace {

struct EntryOperations {
    void (TvnBaseParser::*WayCalc)(TvnWayList&);
    TastNode* (TvnBaseParser::*Build)();
    const char* Message;
};

EntryOperations OperationsOf(TvnParseEntry entry) {
    switch (entry) {
        case TvnParseEntry::Select:
            return {&TvnBaseParser::ParseSelectWayCalc, &TvnBaseParser::ParseSelect, "Bad SELECT statement"};
        case TvnParseEntry::ObjectName:
            return {&TvnBaseParser::ParseObjectNameWayCalc, &TvnBaseParser::ParseObjectName, "Bad object name"};
        case TvnParseEntry::Expression:
            return {&TvnBaseParser::ParseExpressionWayCalc, &TvnBaseParser::ParseExpression, "Bad expression"};
        case TvnParseEntry::SelectItem:
            return {&TvnBaseParser::ParseSelectItemWayCalc, &TvnBaseParser::ParseSelectItem, "Bad select item"};
        case TvnParseEntry::LogicalExpression:
            return {&TvnBaseParser::ParseLogicalExpressionWayCalc, &TvnBaseParser::ParseLogicalExpression,
                    "Bad logical expression"};
    }
    throw std::logic_error("unknown parse entry");
}

}  // namespace

const char* ParseEntryMessage(TvnParseEntry entry) { return OperationsOf(entry).Message; }

namespace {

// Nesting levels that both passes may reach on the calling thread's stack.
// A parse runs there first with this lower limit; only when a way was
// refused a level by it does the parse run again on the large stack below
// with the limit in force. Both passes recurse several frames per level, and
// instrumented code needs kilobytes per frame, so this many levels stay well
// inside the default stack of any thread even then.
constexpr int32_t kCallerStackNesting = 48;
// The large stack: reserved once, and used only as deep as the recursion
// goes.
constexpr size_t kLargeStackBytes = size_t{256} << 20;

// One thread with a large stack that runs the parses of deeply nested texts
// for every other thread, one at a time, and waits between them; it lives as
// long as the process, so its stack is mapped once.
class LargeStackThread {
public:
    static LargeStackThread& Instance() {
        // Never destroyed: the thread may still wait on it when the process ends.
        static auto* const thread = new LargeStackThread;
        return *thread;
    }

    // Runs work there and returns its result or raises its exception; runs it
    // right here on that thread itself or when no such thread can be made.
    TastNode* Run(const std::function<TastNode*()>& work) {
        if (onThisThread || !FStarted) return work();
        const std::lock_guard<std::mutex> turn(FTurn);
        std::unique_lock<std::mutex> lock(FMutex);
        FWork = &work;
        FDone = false;
        FWake.notify_one();
        FWake.wait(lock, [this] { return FDone; });
        if (FError) std::rethrow_exception(std::exchange(FError, nullptr));
        return FResult;
    }

private:
    LargeStackThread() {
        pthread_attr_t attributes;
        if (pthread_attr_init(&attributes) != 0) return;
        pthread_t thread;
        FStarted = pthread_attr_setstacksize(&attributes, kLargeStackBytes) == 0 &&
                   pthread_create(&thread, &attributes, &LargeStackThread::Main, this) == 0;
        pthread_attr_destroy(&attributes);
        if (FStarted) pthread_detach(thread);
    }

    static void* Main(void* self) {
        onThisThread = true;
        static_cast<LargeStackThread*>(self)->Serve();
        return nullptr;
    }

    [[noreturn]] void Serve() {
        std::unique_lock<std::mutex> lock(FMutex);
        for (;;) {
            FWake.wait(lock, [this] { return FWork != nullptr; });
            try {
                FResult = (*FWork)();
            } catch (...) {
                FResult = nullptr;
                FError = std::current_exception();
            }
            FWork = nullptr;
            FDone = true;
            FWake.notify_all();
        }
    }

    static thread_local bool onThisThread;
    bool FStarted = false;
    std::mutex FTurn;  // one caller at a time
    std::mutex FMutex;
    std::condition_variable FWake;
    const std::function<TastNode*()>* FWork = nullptr;
    bool FDone = false;
    TastNode* FResult = nullptr;
    std::exception_ptr FError;
};

thread_local bool LargeStackThread::onThisThread = false;

// The entry's message; when a way stopped at a limit where the furthest ways
// failed, the text is refused for that limit rather than for its syntax, so
// the message names the limit and its value.
std::string FailureMessage(const EntryOperations& operations, const TvnBaseParser& parser) {
    std::string message = operations.Message;
    if ((parser.ErrorLimits & plNesting) != 0)
        message += ": nesting deeper than " + std::to_string(parser.MaxNestingLevel) + " levels";
    else if ((parser.ErrorLimits & plTreeDepth) != 0)
        message += ": operator chain and nesting deeper than " + std::to_string(parser.MaxTreeDepth) + " levels";
    return message;
}

// The building pass along the chosen way in parser->Way.
TastNode* BuildTree(TvnBaseParser* parser, const EntryOperations& operations) {
    parser->GetWayNode();  // the root
    TastNode* tree = (parser->*operations.Build)();
    if (!parser->WayFullyBuilt()) {
        FreeNode(tree);
        throw std::logic_error("building pass did not follow the chosen way to its end");
    }
    return tree;
}

// Returns null, without raising, when a way was refused a level by a nesting
// limit lower than the one the options ask for: the parse must then run again
// with the full limit.
TastNode* ParseScanned(TvnBaseScanner* scanner, TvnBaseParser* parser, const EntryOperations& operations,
                       const TvnParseOptions& options) {
    const int64_t madeBefore = TvnWayPoint::MadeCount();
    auto root = std::make_unique<TvnWayPoint>();
    TvnWayList ways{root.get()};
    (parser->*operations.WayCalc)(ways);
    if (parser->WayPredicted()) {
        if (options.Statistics != nullptr) {
            options.Statistics->WayRecordsMade = TvnWayPoint::MadeCount() - madeBefore - 1;
            options.Statistics->WayRecords = 0;
        }
        return BuildTree(parser, operations);
    }
    parser->Expect(ways, eofSym);
    if (parser->NestingRefused && parser->MaxNestingLevel < options.MaxNestingLevel) return nullptr;
    if (options.Statistics != nullptr) {
        options.Statistics->WayRecordsMade = TvnWayPoint::MadeCount() - madeBefore - 1;  // without the root
        options.Statistics->WayRecords = root->GetCount();
    }
    if (ways.empty())
        throw EvnSQLError(FailureMessage(operations, *parser), &scanner->GetToken(parser->ErrorTokenIndex));

    parser->UnrollWay(ways.front());
    // The building pass reads only the copied choices.
    ways.clear();
    root.reset();
    TvnWayPoint::TrimPool();
    return BuildTree(parser, operations);
}

// The deepest bracket nesting of the scanned text. Every bracket opens at least one
// nesting level, so a text whose brackets nest deeper than the calling thread's limit
// goes to the large stack at once instead of being parsed twice.
int32_t BracketDepth(const TvnBaseScanner& scanner) {
    int32_t depth = 0;
    int32_t deepest = 0;
    for (int32_t i = 0; i < scanner.TokenCount(); ++i) {
        const std::string_view text = scanner.GetToken(i).val;
        if (text == "(")
            deepest = std::max(deepest, ++depth);
        else if (text == ")" && depth > 0)
            --depth;
    }
    return deepest;
}

}  // namespace

TastNode* vnParseText(TastSyntaxProvider* syntaxProvider, const TvnScannerClass& scannerClass,
                      const TvnParserClass& parserClass, std::string_view text, TvnParseEntry entry,
                      const TvnParseOptions& options) {
    const EntryOperations operations = OperationsOf(entry);
    std::unique_ptr<TvnBaseScanner> scanner = scannerClass.Create();
    scanner->Init(text);
    const auto parse = [&](int32_t maxNestingLevel) {
        std::unique_ptr<TvnBaseParser> parser = parserClass.Create(scanner.get(), syntaxProvider);
        if (entry == TvnParseEntry::LogicalExpression) parser->RequireLeftOperand = options.RequireLeftOperand;
        parser->DeduplicateWays = options.DeduplicateWays;
        parser->MemoizeRules = options.MemoizeRules;
        parser->PredictDecisions = options.PredictDecisions;
        parser->MinRememberedRecords = options.MinRememberedRecords;
        parser->MaxNestingLevel = maxNestingLevel;
        parser->MaxTreeDepth = options.MaxTreeDepth;
        return ParseScanned(scanner.get(), parser.get(), operations, options);
    };
    if (options.MaxNestingLevel > kCallerStackNesting && BracketDepth(*scanner) <= kCallerStackNesting) {
        if (TastNode* tree = parse(kCallerStackNesting)) return tree;
    }
    const std::function<TastNode*()> work = [&] { return parse(options.MaxNestingLevel); };
    return options.MaxNestingLevel > kCallerStackNesting ? LargeStackThread::Instance().Run(work) : work();
}
