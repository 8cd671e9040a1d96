# Sourced by scripts/test.sh: the tests' build, the whole tree with
# AddressSanitizer and UBSan (build/sanitized). Sets SANITIZED_BUILD_DIR and
# SANITIZER_SETTINGS, the environment of everything that runs its programs
# (the build lists the tests by running them), and configures the folder when
# it is not yet. The settings stay out of the fuzz targets, which look for
# leaks too.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SANITIZED_BUILD_DIR="${FUNDARA_SANITIZED_BUILD_DIR:-${FUNDARA_BUILD_DIR:-$ROOT/build}/sanitized}"

# Leaks are left out: Qt keeps what it allocated until the process ends.
# Every other report stops the program (the build makes UBSan's fatal too),
# so the test that ran it fails.
SANITIZER_SETTINGS=(ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1)

# -O1 and line tables only: the sanitizers' reports name file and line, the
# build costs a good part less than at -O2 with full debug information, and
# NDEBUG stays as in the program's build, so the tests see the same code.
if [[ ! -f "$SANITIZED_BUILD_DIR/build.ninja" ]]; then
  cmake -S "$ROOT" -B "$SANITIZED_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DFUNDARA_SANITIZERS=ON
fi
