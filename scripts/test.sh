#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${FUNDARA_BUILD_DIR:-$ROOT/build}" --output-on-failure --parallel "$(nproc)"
