#!/usr/bin/env bash
# Sets up, builds and starts Fundara.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/setup.sh"
exec "${FUNDARA_BUILD_DIR:-$ROOT/build}/app/Fundara" "$@"
