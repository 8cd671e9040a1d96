#!/usr/bin/env bash
# Sets up, builds and runs every test, under the C locale and under a German
# one; then builds and tests the libraries with clang and runs the fuzz
# targets of the file readers for a short time.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${FUNDARA_BUILD_DIR:-$ROOT/build}" --output-on-failure --parallel "$(nproc)"
# Once more on a decimal-comma desktop: no number the program writes or reads
# may follow the user's locale.
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 \
  ctest --test-dir "${FUNDARA_BUILD_DIR:-$ROOT/build}" --output-on-failure --parallel "$(nproc)"
"$ROOT/scripts/clang-libs.sh"
"$ROOT/scripts/fuzz.sh"
