#!/usr/bin/env bash
# Builds every test program under AddressSanitizer and UndefinedBehaviorSanitizer
# (LeakSanitizer on), runs the whole test suite, then the extra checks of scripts/checks/
# (their output goes to a log under the build folder). Ends with one line that counts the
# tests: "N passed, N failed" (", N skipped" when tests were skipped). Any failed test,
# sanitizer report or failed check makes the exit status non-zero.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
build=build/test
# Unity batches of eight sources compile the headers (Qt, GoogleTest, ours) and their
# inline code once per batch instead of once per file, which about halves the build;
# line tables (-g1) are all the sanitizers' stack traces need.
scripts/build-quietly.sh "$build" -DCMAKE_BUILD_TYPE=Debug -DVNQB_SANITIZE=ON \
      -DVNQB_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
      -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Prints "PASSED FAILED SKIPPED" for CTest's JUnit report. A test that did not run counts as
# failed (missing program, failed fixture) unless it was skipped on purpose (SKIP_* properties,
# which also catch GoogleTest's skipped tests); disabled tests do not count.
count_junit() {
  awk '
    function settle() { if (waiting) failed++; waiting = 0 }
    /<testcase / {
      settle()
      match($0, /status="[a-z]*"/)
      status = substr($0, RSTART + 8, RLENGTH - 9)
      if (status == "run") passed++
      else if (status == "fail") failed++
      else if (status == "notrun") waiting = 1
      next
    }
    waiting && /<skipped / { if ($0 ~ /message="SKIP_/) skipped++; else failed++; waiting = 0 }
    END { settle(); printf "%d %d %d\n", passed, failed, skipped }
  ' "$1"
}

status=0
junit="$root/$build/ctest-junit.xml"
rm -f "$junit"
ctest --test-dir "$build" --progress --output-on-failure --no-tests=error -j"$(nproc)" --timeout 600 \
      --output-junit "$junit" || status=$?
passed=0 failed=0 skipped=0
if [ -f "$junit" ]; then
  read -r passed failed skipped < <(count_junit "$junit")
else
  echo "CTest wrote no report ($junit)"
fi

# Extra checks that are not CTest programs (each script exits non-zero on failure).
mkdir -p "$build/checks"
for extra in scripts/checks/*.sh; do
  [ -e "$extra" ] || continue
  log="$build/checks/$(basename "$extra" .sh).log"
  echo "== $extra (output in $log)"
  if bash "$extra" >"$log" 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    status=1
    echo "$extra failed; the end of its output:"
    tail -n 40 "$log"
  fi
done

summary="$passed passed, $failed failed"
[ "$skipped" -gt 0 ] && summary+=", $skipped skipped"
echo "$summary"
exit $status
