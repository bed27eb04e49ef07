#!/usr/bin/env bash
# Builds the project (release, quietly) and runs its main job: vnqb formats the example query.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
build=build/release
scripts/build-quietly.sh "$build" -DCMAKE_BUILD_TYPE=Release -DVNQB_BUILD_TESTS=OFF
echo "== vnqb format resources/examples/orders.sql"
"$build/apps/vnqb/vnqb" format resources/examples/orders.sql
