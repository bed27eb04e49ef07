#!/usr/bin/env bash
# Builds the project (release, quietly) and runs its main job: the demo with the
# example query. With a display it opens the window; without one it writes the
# designer's picture to build/release/vnqb-demo.png and prints the query's SQL.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
build=build/release
scripts/build-quietly.sh "$build" -DCMAKE_BUILD_TYPE=Release -DVNQB_BUILD_TESTS=OFF
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "== vnqb-demo --sql resources/examples/orders.sql"
    exec "$build/apps/demo/vnqb-demo" --sql resources/examples/orders.sql
fi
echo "== vnqb-demo --screenshot $build/vnqb-demo.png --sql resources/examples/orders.sql"
"$build/apps/demo/vnqb-demo" --screenshot "$build/vnqb-demo.png" --sql resources/examples/orders.sql
