// libFuzzer target: any text the SQL-92 parser accepts is loaded into the
// main query as the control loads it, and the model writes it back. The
// written SQL must parse, and loading it again must give the same SQL. A
// statement the model refuses before loading (CheckStatementLoadable) is a
// valid outcome; any other exception while loading, a crash, a leak, a
// sanitizer report, written SQL that does not parse or that changes on a
// second round aborts.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QtGlobal>

#include "ast/Node.h"
#include "ast/Statements.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "model/QueryBuilder.h"
#include "model/StatementLoading.h"
#include "model/SubQuery.h"
#include "parser/SQLError.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"

namespace {

// A main control with the SQL-92 dialect and no metadata provider, made once:
// every input replaces its main query.
TvnQueryBuilder* Control() {
    static TvnQueryBuilder* control = [] {
        TvnQueryBuilder* made = TvnQueryBuilder::Create(nullptr);
        made->SetSyntaxProvider(TvnSQL92SyntaxProvider::Create(made));
        return made;
    }();
    return control;
}

std::string WrittenSQL() { return static_cast<TvnQuery*>(Control()->Query)->GetSQL(); }

[[noreturn]] void Fail(const char* what, const std::string& input, const std::string& once, const std::string& detail) {
    std::fprintf(stderr, "%s\n  input: %s\n  written: %s\n  %s\n", what, input.c_str(), once.c_str(), detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The model makes real (hidden) controls, so a GUI application object
    // lives for the whole run.
    static TGuiApplication app(*argc, *argv);
    Control();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TSQLSelectStatement* statement = nullptr;
    try {
        statement = ParseStatementForLoading(Control(), text);
    } catch (const EvnSQLError&) {
        return 0;  // not a statement of the dialect
    }
    try {
        CheckStatementLoadable(statement);
    } catch (const Exception&) {
        FreeNode(statement);
        return 0;  // a shape the model refuses to hold
    }
    try {
        LoadMainQuery(Control(), statement);
    } catch (const Exception& error) {
        Fail("a statement the model accepts fails to load", text, "", error.Message());
    }
    const std::string once = WrittenSQL();
    TSQLSelectStatement* reread = nullptr;
    try {
        reread = ParseStatementForLoading(Control(), once);
    } catch (const Exception& error) {
        Fail("the written SQL does not parse", text, once, error.Message());
    }
    try {
        LoadMainQuery(Control(), reread);
    } catch (const Exception& error) {
        Fail("the written SQL cannot be loaded again", text, once, error.Message());
    }
    const std::string twice = WrittenSQL();
    if (twice != once) Fail("the written SQL changes when loaded again", text, once, "then: " + twice);
    return 0;
}
