#!/usr/bin/env bash
# Installs the Debian packages the project needs, quietly, and only those that are missing.
# Installing needs root: as root apt-get runs directly, otherwise through sudo; without either
# the script names the missing packages and fails (a missing optional package only gets a note).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-tools-dev fonts-dejavu-core fonts-dejavu-extra
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev sqlite3
  unixodbc-dev odbcinst libsqliteodbc odbc-postgresql
  postgresql
  clang libclang-rt-dev clang-format
)
# qt6-tools-dev gives the Qt Designer plug-in interface (Qt6::UiPlugin).
# fonts-dejavu-extra ships DejaVu Sans Condensed, the face of the GUI platform's default font.
# libpg-query-dev is only used by the parser benchmark's comparison; it is optional.
optional=(libpg-query-dev)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
opt_missing=()
for p in "${optional[@]}"; do
  installed "$p" || opt_missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ ${#opt_missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then
    as_root=(sudo)
  else
    if [ ${#missing[@]} -gt 0 ]; then
      echo "install-deps.sh: these packages are missing and installing them needs root (no sudo here):" >&2
      echo "  ${missing[*]}" >&2
      echo "Run this script as root, or install them: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    echo "Optional packages not installed (installing them needs root): ${opt_missing[*]}"
    exit 0
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq >/dev/null || true
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ ${#opt_missing[@]} -gt 0 ]; then
  # Only a package the package lists do not know is "not available"; any other failure
  # (permissions, a broken archive) shows apt-get's own message.
  available=()
  for p in "${opt_missing[@]}"; do
    if apt-cache show "$p" >/dev/null 2>&1; then available+=("$p"); else echo "Optional package not available: $p"; fi
  done
  if [ ${#available[@]} -gt 0 ]; then
    log=$(mktemp)
    if ! "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${available[@]}" >"$log" 2>&1; then
      echo "Optional packages not installed: ${available[*]}; apt-get said:"
      cat "$log"
    fi
    rm -f "$log"
  fi
fi
