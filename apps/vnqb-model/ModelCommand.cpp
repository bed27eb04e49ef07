// vnqb model: loads the statement into the query model, as the query builder
// control does when its SQL is set, and prints what the model regenerates
// from it (or, with --tree, the model itself).

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <QtGlobal>

#include "apps/vnqb-model/ModelTreePrinter.h"
#include "apps/vnqb/Command.h"
#include "apps/vnqb/CommandSupport.h"
#include "ast/Statements.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "metadata/SourceMetadataProvider.h"
#include "model/QueryBuilder.h"
#include "model/SQLBuilderPlainText.h"
#include "model/StatementLoading.h"
#include "model/SubQuery.h"
#include "parser/SQLError.h"
#include "platform/ui/Application.h"

namespace {

enum class ModelOutput { MultiLine, SingleLine, Tree };

struct ModelRequest {
    std::string File;
    bool UseOdbc = false;
    std::string Source;  // the connection string or the database file; empty for none
    ModelOutput Output = ModelOutput::MultiLine;
};

ModelRequest ReadModelRequest(const std::vector<std::string>& args) {
    const ParsedArguments parsed = SplitArguments(args, {"--odbc", "--sqlite"}, {"--single-line", "--tree"});
    ModelRequest request;
    request.File = parsed.File;
    bool haveOutput = false;
    for (const auto& [option, value] : parsed.Options) {
        if (option == "--odbc" || option == "--sqlite") {
            if (!request.Source.empty()) throw UsageError{"give at most one of --odbc and --sqlite"};
            if (value.empty()) throw UsageError{option + " needs a value"};
            request.UseOdbc = option == "--odbc";
            request.Source = value;
        } else {
            if (haveOutput) throw UsageError{"give at most one of --single-line and --tree"};
            request.Output = option == "--tree" ? ModelOutput::Tree : ModelOutput::SingleLine;
            haveOutput = true;
        }
    }
    return request;
}

// Qt's own notes about its environment (a missing runtime folder and the
// like) are no output of the tool; its critical and fatal messages are.
void ReportQtMessage(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
    if (Type == QtCriticalMsg || Type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(Message));
}

// The model's controls are real (hidden) widgets, so a GUI application object
// must exist; without a display it runs on Qt's offscreen platform.
class GuiSession {
public:
    GuiSession() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(ReportQtMessage);
        FApplication = std::make_unique<TGuiApplication>(FArgc, FArgv);
    }

private:
    int FArgc = 1;
    char FName[5] = "vnqb";
    char* FArgv[2] = {FName, nullptr};
    std::unique_ptr<TGuiApplication> FApplication;
};

// Line feeds instead of the builder's CR LF pairs, as the other commands print.
std::string WithLineFeeds(const std::string& Text) {
    std::string result;
    for (size_t i = 0; i < Text.size(); ++i)
        if (!(Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n')) result += Text[i];
    return result;
}

int RunModel(const std::vector<std::string>& args) {
    const ModelRequest request = ReadModelRequest(args);
    const std::string text = ReadInputText(request.File);
    GuiSession gui;
    // The components live under one owner that frees them all.
    const std::unique_ptr<TComponent, FreeObject> owner(TComponent::Create(nullptr));
    auto* control = TvnQueryBuilder::Create(owner.get());
    control->SetSyntaxProvider(TvnSQL92SyntaxProvider::Create(owner.get()));
    if (!request.Source.empty())
        control->SetMetadataProvider(OpenMetadataProvider(owner.get(), request.UseOdbc, request.Source));
    auto* sqlBuilder = TvnSQLBuilderPlainText::Create(owner.get());
    sqlBuilder->SetQueryBuilder(control);

    TSQLSelectStatement* statement = nullptr;
    try {
        statement = ParseStatementForLoading(control, text);
    } catch (const EvnSQLError& error) {
        ReportSyntaxError(error);
        return kExitFailure;
    }
    try {
        LoadMainQuery(control, statement);
    } catch (const Exception& error) {
        std::fprintf(stderr, "vnqb model: the query model refuses the statement: %s\n", error.Message().c_str());
        return kExitUsage;
    }

    auto* query = static_cast<TvnQuery*>(control->Query);
    switch (request.Output) {
        case ModelOutput::MultiLine:
            std::printf("%s\n", WithLineFeeds(sqlBuilder->GetSQL()).c_str());
            break;
        case ModelOutput::SingleLine:
            std::printf("%s\n", query->GetSQL().c_str());
            break;
        case ModelOutput::Tree:
            std::fputs(DescribeModel(query).c_str(), stdout);
            break;
    }
    return kExitOk;
}

}  // namespace

const VnqbCommand ModelCommand = {"model",
                                  "vnqb model [--sqlite FILE | --odbc CONNECTION-STRING] [--single-line | --tree] "
                                  "[FILE]\n",
                                  RunModel};
