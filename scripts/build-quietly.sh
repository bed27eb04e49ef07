#!/usr/bin/env bash
# Configures and builds one build folder without flooding the screen:
#
#   build-quietly.sh BUILD-DIR [CMAKE-OPTION...]
#
# configures the source tree into BUILD-DIR (Ninja, the given options) and builds every
# target. On a terminal the build's progress stays on one line; at the end one summary line
# remains. When configuring or building fails, the messages are printed in full (the build's
# output without its progress lines) and the script exits non-zero. The whole output stays
# in BUILD-DIR/configure.log and BUILD-DIR/build.log.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 BUILD-DIR [CMAKE-OPTION...]" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1; shift
mkdir -p "$build"
configure_log="$build/configure.log"
build_log="$build/build.log"

if ! cmake -S "$root" -B "$build" -G Ninja "$@" >"$configure_log" 2>&1; then
  cat "$configure_log" >&2
  echo "Configuring $build failed (log: $configure_log)" >&2
  exit 1
fi

progress='^\[[0-9]+/[0-9]+\] '
set +e
if [ -t 1 ]; then
  width=$(tput cols 2>/dev/null || echo 80)
  cmake --build "$build" -j"$(nproc)" 2>&1 | tee "$build_log" | while IFS= read -r line; do
    [[ $line =~ $progress ]] && printf '\r\033[K%s' "${line:0:width-1}"
  done
  status=${PIPESTATUS[0]}
  printf '\r\033[K'
else
  cmake --build "$build" -j"$(nproc)" >"$build_log" 2>&1
  status=$?
fi
set -e

if [ "$status" -ne 0 ]; then
  grep -Ev "$progress" "$build_log" >&2 || true
  echo "Building $build failed (log: $build_log)" >&2
  exit "$status"
fi
# The count of the last progress line: the steps this build ran.
steps=$(sed -nE 's/^\[([0-9]+)\/[0-9]+\] .*/\1/p' "$build_log" | tail -n 1)
steps=${steps:-0}
warnings=$(grep -c "warning:" "$build_log" || true)
if [ "$steps" -eq 0 ]; then
  echo "Built $build: up to date"
else
  echo "Built $build: $steps steps, $warnings warnings (log: $build_log)"
fi
