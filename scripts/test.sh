#!/usr/bin/env bash
# Installs what is missing, builds the whole tree with AddressSanitizer and
# UBSan (build/sanitized) and runs every test there, under the C locale and
# under a German one; then builds and tests the libraries with clang and runs
# the fuzz targets of the file readers for a short time. A sanitizer's report
# stops the program that made it, and so fails the test that ran it.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install.sh"
source "$ROOT/scripts/sanitized-build.sh"
env "${SANITIZER_SETTINGS[@]}" cmake --build "$SANITIZED_BUILD_DIR" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
env "${SANITIZER_SETTINGS[@]}" ctest --test-dir "$SANITIZED_BUILD_DIR" --output-on-failure --parallel "$(nproc)"
# Once more on a decimal-comma desktop: no number the program writes or reads
# may follow the user's locale.
env "${SANITIZER_SETTINGS[@]}" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 \
  ctest --test-dir "$SANITIZED_BUILD_DIR" --output-on-failure --parallel "$(nproc)"
"$ROOT/scripts/clang-libs.sh"
"$ROOT/scripts/fuzz.sh"
