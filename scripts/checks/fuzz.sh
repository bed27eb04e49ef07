#!/usr/bin/env bash
# Fuzzes with libFuzzer (clang, AddressSanitizer, UndefinedBehaviorSanitizer,
# leak checks), each target for a bounded time:
# - the SQL-92 scanner and parser: each input is also parsed with every outcome
#   remembered and, when short, with the plain calculation, and must give the
#   same result;
# - the query model: each statement the parser accepts is loaded into the main
#   query, and the SQL the model writes must parse and load back unchanged.
# Exits non-zero when an input crashes, leaks, trips a sanitizer, breaks its
# target's check or runs too long. VNQB_FUZZ_SECONDS sets the time per target.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
build=build/fuzz
seconds=${VNQB_FUZZ_SECONDS:-60}

# Not in unity batches, unlike the test build: compiling each source of the libraries the
# fuzzers link (parser, syntax tree, dialects, metadata, model, platform) on its own also
# catches one that only compiles thanks to a neighbour's includes.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" -DVNQB_SANITIZE=ON -DVNQB_FUZZ=ON \
  -DVNQB_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target sql92_parser_fuzzer model_fuzzer -j"$(nproc)"

# Seeds: the example query and one statement per entry point (the first byte
# picks the entry point: 0 statement, 1 expression, 2 condition, 3 object
# name, 4 select item; with the high bit set criteria may omit the left operand).
seeds="$build/seeds"
corpus="$build/corpus"
mkdir -p "$seeds" "$corpus"
{ printf '\x00'; cat resources/examples/orders.sql; } > "$seeds/orders"
printf '\x00SELECT a, x = b + 1, t.* FROM t LEFT JOIN (SELECT 1) q (n) ON 1 = 1 UNION ALL (SELECT 2)' > "$seeds/union"
printf '\x01CASE WHEN a IN ((SELECT 1)) THEN CAST(b AS numeric(10, 2)) ELSE -c END' > "$seeds/expression"
printf '\x02NOT a BETWEEN 1 AND 2 OR EXISTS (SELECT 1) AND b > ALL (SELECT c FROM d)' > "$seeds/condition"
printf '\x82NOT LIKE '"'"'a%%'"'"' AND IS NOT NULL' > "$seeds/criteria"
printf '\x03srv.db..tbl' > "$seeds/object"
printf '\x04COUNT(DISTINCT a) AS "n"' > "$seeds/item"

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$build/tests/parser/sql92_parser_fuzzer" -max_total_time="$seconds" -max_len=300 -timeout=20 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/" "$corpus" "$seeds"

# The model's seeds: the example queries and two shapes they lack (plain
# statements, no entry-point byte).
model_seeds="$build/model-seeds"
model_corpus="$build/model-corpus"
mkdir -p "$model_seeds" "$model_corpus"
cp resources/examples/*.sql "$model_seeds/"
printf 'SELECT t.a FROM (t INNER JOIN u ON t.a = u.a) LEFT JOIN v ON v.b = u.b WHERE t.a IN (SELECT w.a FROM w) GROUP BY t.a HAVING COUNT(*) > 1 ORDER BY 1' > "$model_seeds/joins"
printf '((SELECT a FROM t EXCEPT SELECT b FROM u) UNION (SELECT c FROM v INTERSECT SELECT d FROM w)) ORDER BY 1' > "$model_seeds/brackets"
export QT_QPA_PLATFORM=offscreen
"$build/tests/model/model_fuzzer" -max_total_time="$seconds" -max_len=300 -timeout=20 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/model-" "$model_corpus" "$model_seeds"
