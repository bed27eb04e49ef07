#pragma once
// Runs the vnqb tool built by this build (VNQB_TOOL) as a user does, and
// collects its exit status and both outputs.
#include <string>
#include <vector>

struct RunResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Runs "vnqb ARGS" with Input on standard input. Prefix goes before the
// command (an env call that changes the environment, say).
RunResult RunVnqb(const std::vector<std::string>& Args, const std::string& Input = "", const std::string& Prefix = "");
