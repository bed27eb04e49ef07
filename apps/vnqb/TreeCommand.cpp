// vnqb tree: the syntax tree, one node per line, indented two blanks per level.

#include <cstdio>
#include <string>
#include <vector>

#include "apps/vnqb/Command.h"
#include "apps/vnqb/CommandSupport.h"
#include "apps/vnqb/SQL92Session.h"
#include "ast/Node.h"
#include "ast/NodeDescription.h"

namespace {

int RunTree(const std::vector<std::string>& args) {
    ParsedArguments parsed = SplitArguments(args, {"--as"}, {});
    ParseTarget target;
    // Every collected option is --as, so a later one replaces an earlier one.
    for (const auto& option : parsed.Options) target = ParseTargetNamed(option.second);
    const std::string text = ReadInputText(parsed.File);
    SQL92Session session;
    TastNode* tree = ParseForCommand(session.Provider(), text, target);
    // A syntax error has already been printed by this point, and exit status 1 follows.
    if (tree == nullptr) return kExitFailure;
    // The description is written exactly as returned, with no line break added after it.
    std::fputs(DescribeTree(tree).c_str(), stdout);
    FreeNode(tree);
    return kExitOk;
}

}  // namespace

const VnqbCommand TreeCommand = {
        "tree", "vnqb tree [--as select|expression|condition|criteria|object|select-item] [FILE]\n", RunTree};
