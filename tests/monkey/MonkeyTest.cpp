// Random user sessions on the main control. VNQB_MONKEY_STEPS sets the steps
// of each session (500 by default), VNQB_MONKEY_SEED the seed of the first
// session (the others take the next seeds); a failure prints both, with the
// steps that led to it, so that one session can be run again alone:
//   VNQB_MONKEY_SEED=17 VNQB_MONKEY_STEPS=230 monkey_tests --gtest_filter='*/0'
// With VNQB_MONKEY_TRACE set, each step and the SQL after it are printed.
#include <cstdlib>
#include <string>

#include "MonkeyFixture.h"

namespace {

int EnvironmentNumber(const char* Name, int Default) {
    const char* value = std::getenv(Name);
    if (!value || !*value) return Default;
    return std::stoi(value);
}

TEST_P(MonkeyTest, NothingAUserDoesBreaksTheControl) {
    const int steps = EnvironmentNumber("VNQB_MONKEY_STEPS", 500);
    const int firstSeed = EnvironmentNumber("VNQB_MONKEY_SEED", 1);
    RunSession(static_cast<uint32_t>(firstSeed + GetParam()), steps);
}

INSTANTIATE_TEST_SUITE_P(Session, MonkeyTest, testing::Range(0, 4));

}  // namespace
