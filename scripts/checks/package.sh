#!/usr/bin/env bash
# The library as a CMake package: installs it into a temporary prefix, builds
# examples/qt-embed against it with find_package(vnQueryBuilder), and runs the example
# headless on the sample database: it must start, build its query and write a picture.
# Reuses the test build (build/test, or VNQB_PACKAGE_BUILD) when it exists; otherwise makes a
# Release build without tests and benchmarks in build/package.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
start=$SECONDS
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

build=${VNQB_PACKAGE_BUILD:-build/test}
if [ ! -f "$build/CMakeCache.txt" ]; then
  build=build/package
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVNQB_BUILD_TESTS=OFF -DVNQB_BUILD_BENCH=OFF \
        "${launcher[@]}" >/dev/null
fi
cmake --build "$build" -j2 --target vnqb_installed_parts vnqb_sample_db >/dev/null

# A sanitized library needs a sanitized program around it.
flags=()
if grep -q '^VNQB_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  flags=(-DCMAKE_CXX_FLAGS="-fsanitize=address,undefined" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined")
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
for f in "$prefix/$libdir/cmake/vnQueryBuilder/vnQueryBuilderConfig.cmake" \
         "$prefix/include/vnQueryBuilder/qt/VnQueryBuilderWidget.h" \
         "$prefix/$libdir/qt6/plugins/designer/libvnQueryBuilderDesignerPlugin.so"; do
  [ -f "$f" ] || { echo "not installed: ${f#"$prefix"/}"; exit 1; }
done
# Installed libraries and the Designer plug-in find what they link in the prefix.
for lib in "$prefix/$libdir"/lib*.so "$prefix/$libdir"/qt6/plugins/designer/*.so; do
  if ldd "$lib" | grep -q 'not found'; then
    echo "unresolved libraries of ${lib#"$prefix"/}:"
    ldd "$lib" | grep 'not found'
    exit 1
  fi
done

cmake -S examples/qt-embed -B "$work/example" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" "${launcher[@]}" \
      "${flags[@]}" >/dev/null
cmake --build "$work/example" -j2 >/dev/null
sql=$(QT_QPA_PLATFORM=offscreen "$work/example/qt-embed" "$build/resources/sample/sample.db" \
      --screenshot "$work/qt-embed.png")
echo "$sql"
case "$sql" in
  "SELECT c.company_name, o.order_date FROM customers c INNER JOIN"*) ;;
  *) echo "the example did not print its query"; exit 1 ;;
esac
[ -s "$work/qt-embed.png" ] || { echo "the example wrote no picture"; exit 1; }
echo "package check passed in $((SECONDS - start)) s"
