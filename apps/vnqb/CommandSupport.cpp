/*
 * Helpers the vnqb commands call before and around parsing: reading the input from a file or
 * standard input, mapping an --as name to a parse entry and left-operand rule, parsing with the
 * provider's scanner and parser classes, and splitting the command line. Command-line faults are
 * raised as UsageError, which main turns into exit status 2. Syntax errors are printed here and
 * become a null tree, so callers only have to test for null.
 */
#include "apps/vnqb/CommandSupport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "ast/Node.h"
#include "ast/SyntaxProvider.h"
#include "parser/SQLError.h"
#include "platform/core/Object.h"

std::string ReadInputText(const std::string& file) {
    // An empty name and "-" both read standard input. The whole stream is copied through its
    // buffer, so the call waits for end of input.
    if (file.empty() || file == "-") {
        std::ostringstream text;
        text << std::cin.rdbuf();
        return text.str();
    }
    // Binary mode keeps the bytes as they are, line endings included.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw UsageError{"cannot read " + file};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ParseTarget ParseTargetNamed(const std::string& name) {
    // Only "criteria" sets RequireLeftOperand to false; every other name keeps it true. Names are
    // compared exactly, so "Select" is rejected.
    static const struct {
        const char* Name;
        ParseTarget Target;
    } kTargets[] = {
            {"select", {TvnParseEntry::Select, true}},
            {"expression", {TvnParseEntry::Expression, true}},
            {"condition", {TvnParseEntry::LogicalExpression, true}},
            {"criteria", {TvnParseEntry::LogicalExpression, false}},
            {"object", {TvnParseEntry::ObjectName, true}},
            {"select-item", {TvnParseEntry::SelectItem, true}},
    };
    for (const auto& target : kTargets)
        if (name == target.Name) return target.Target;
    throw UsageError{"unknown entry point '" + name + "' for --as"};
}

TastNode* ParseForCommand(TastSyntaxProvider* provider, const std::string& text, const ParseTarget& target) {
    TvnParseOptions options;
    options.RequireLeftOperand = target.RequireLeftOperand;
    // Only EvnSQLError is caught here; any other exception goes on to the caller.
    try {
        return vnParseText(provider, *provider->GetScannerClass(), *provider->GetParserClass(), text, target.Entry,
                           options);
    } catch (const EvnSQLError& error) {
        ReportSyntaxError(error);
        return nullptr;
    }
}

void ReportSyntaxError(const EvnSQLError& error) {
    std::fprintf(stderr, "line %d, col %d: %s at '%s'\n", error.Line, error.Col, error.Message().c_str(),
                 error.TokenText.c_str());
}

ParsedArguments SplitArguments(const std::vector<std::string>& args, const std::vector<std::string>& valueOptions,
                               const std::vector<std::string>& flagOptions) {
    ParsedArguments parsed;
    bool haveFile = false;
    auto known = [](const std::vector<std::string>& list, const std::string& arg) {
        return std::find(list.begin(), list.end(), arg) != list.end();
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Options match only by exact spelling. "--as=select" is therefore not recognised, and
        // because it starts with '-' it is rejected below.
        if (known(valueOptions, arg)) {
            // A value option given as the last argument has nothing to take. For args {"--as"},
            // i+1 is 1, which equals the size, so this is a usage error.
            if (i + 1 == args.size()) throw UsageError{arg + " needs a value"};
            // Options keep their command-line order and any repeats, so a caller that loops over
            // them lets the last one win.
            parsed.Options.emplace_back(arg, args[++i]);
        } else if (known(flagOptions, arg)) {
            parsed.Options.emplace_back(arg, "");
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError{"unknown option " + arg};
        } else {
            if (haveFile) throw UsageError{"more than one input file"};
            parsed.File = arg;
            haveFile = true;
        }
    }
    return parsed;
}

void FreeObject::operator()(TObject* object) const { object->Free(); }
