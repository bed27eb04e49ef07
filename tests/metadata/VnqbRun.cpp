/*
 * Runs the tool through the shell with standard input, output and error redirected to temporary
 * files named by the process id, then reads the two outputs back and removes all three files.
 */
#include "VnqbRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string Quoted(const std::string& arg) {
    std::string quoted = "'";
    // Each embedded quote closes the quoting, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

RunResult RunVnqb(const std::vector<std::string>& Args, const std::string& Input, const std::string& Prefix) {
    const auto base = std::filesystem::temp_directory_path() / ("vnqb-run-" + std::to_string(getpid()));
    const auto in = base.string() + ".in", out = base.string() + ".out", err = base.string() + ".err";
    std::ofstream(in, std::ios::binary) << Input;
    std::string command = Prefix + Quoted(VNQB_TOOL);
    for (const std::string& arg : Args) command += " " + Quoted(arg);
    command += " <" + Quoted(in) + " >" + Quoted(out) + " 2>" + Quoted(err);
    const int status = std::system(command.c_str());
    // A run that did not exit normally, such as one ended by a signal, reports status -1.
    RunResult result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
    for (const auto& file : {in, out, err}) std::filesystem::remove(file);
    return result;
}
