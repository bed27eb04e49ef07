// vnqb: SQL in, SQL out. Dispatches to the commands of the table below.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "apps/vnqb/Command.h"
#include "apps/vnqb/CommandSupport.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Version.h"

namespace {

// The order here is the order of the usage lines and of name lookup. The model command is listed
// only when VNQB_MODEL_COMMAND is defined at build time.
const VnqbCommand* const kCommands[] = {
        &FormatCommand, &TreeCommand, &TokensCommand, &MetaCommand,
#ifdef VNQB_MODEL_COMMAND
        &ModelCommand,
#endif
};

void PrintUsage(std::FILE* to) {
    std::fprintf(to, "usage: vnqb --version | --help\n");
    for (const VnqbCommand* command : kCommands) std::fprintf(to, "       %s", command->Usage);
}

int Usage(const char* message) {
    if (message != nullptr) std::fprintf(stderr, "vnqb: %s\n", message);
    PrintUsage(stderr);
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    // --version and --help are honoured only as the sole argument. "vnqb --help format" falls
    // through to the command lookup and fails as an unknown command.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("vnqb %s\n", vn::LibraryVersion().c_str());
        return kExitOk;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        PrintUsage(stdout);
        return kExitOk;
    }
    if (argc < 2) return Usage(nullptr);
    // Commands are matched by exact name, and the match runs with the arguments that follow its
    // name.
    for (const VnqbCommand* command : kCommands) {
        if (std::strcmp(argv[1], command->Name) != 0) continue;
        try {
            return command->Run(std::vector<std::string>(argv + 2, argv + argc));
        } catch (const UsageError& error) {
            std::fprintf(stderr, "vnqb %s: %s\nusage: %s", command->Name, error.Message.c_str(), command->Usage);
            return kExitUsage;
        } catch (const Exception& error) {
            std::fprintf(stderr, "vnqb %s: %s\n", command->Name, error.Message().c_str());
            return kExitFailure;
        }
    }
    return Usage(("unknown command '" + std::string(argv[1]) + "'").c_str());
}
