#!/usr/bin/env bash
# Installs what the build needs and configures and builds the program's tree
# in build/. Safe to run again: it installs nothing that is present and ninja
# rebuilds only what changed.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${FUNDARA_BUILD_DIR:-$ROOT/build}"

"$ROOT/scripts/install.sh"
if [[ ! -f "$BUILD_DIR/build.ninja" ]]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
