#!/usr/bin/env bash
# A random-user run of the monkey test program on the existing test build
# (build/test): scripts/checks/monkey.sh STEPS runs four sessions of STEPS/4
# steps each, from the seed VNQB_MONKEY_SEED (1 by default), and prints how
# long they took. Without STEPS it does nothing: the test suite already runs
# four sessions of 500 steps (monkey_tests in CTest), and CI (scripts/run-tests.sh
# runs every check without arguments) has no time for a long run. With
# VNQB_MONKEY_TRACE set, every step and the SQL after it are printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ $# -eq 0 ]; then
  echo "monkey: no step count given, nothing to run"
  exit 0
fi
steps=$1
program="$root/build/test/tests/monkey/monkey_tests"
if [ ! -x "$program" ]; then
  echo "monkey: $program is missing; build the target monkey_tests in build/test first" >&2
  exit 1
fi
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export VNQB_MONKEY_STEPS=$(((steps + 3) / 4))
start=$(date +%s)
status=0
"$program" || status=$?
echo "monkey: 4 sessions of $VNQB_MONKEY_STEPS steps from seed ${VNQB_MONKEY_SEED:-1} in $(($(date +%s) - start)) s"
exit $status
