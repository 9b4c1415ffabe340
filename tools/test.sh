#!/usr/bin/env bash
# Installs what is missing, checks the formatting of every C++ file, builds
# and runs every test headless: the whole
# suite under AddressSanitizer and UndefinedBehaviorSanitizer, and the
# threaded tests again under ThreadSanitizer. Line tables only (-g1): the
# sanitizers need no more to name the failing line, and the build is faster.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages

export QT_QPA_PLATFORM=offscreen
export TONBROOK_AUDIO=none
# Qt wants a private runtime folder; CI containers have none.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$repo_dir/tools/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$repo_dir/tools/sanitizers/tsan.supp"

jobs="${TONBROOK_JOBS:-$(nproc)}"

# Formatting first: seconds, and a difference fails the run.
mapfile -t unformatted < <(
    cd "$repo_dir" && find src tests bench resources \( -name '*.cpp' -o -name '*.h' \) -print0 |
        { xargs -0 clang-format-14 --dry-run --Werror 2>&1 || true; } |
        grep -oE '^[^: ]+\.(cpp|h):[0-9]+:[0-9]+: error' | cut -d: -f1 | sort -u
)
if [ ${#unformatted[@]} -gt 0 ]; then
    printf '  needs formatting: %s\n' "${unformatted[@]}" >&2
    echo "These files differ from .clang-format: clang-format-14 -i FILE, or tools/lint.sh --fix." >&2
    exit 1
fi

configure_and_build "$repo_dir/build-asan" -- \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DENABLE_ASAN_UBSAN=ON -DWARNINGS_AS_ERRORS=ON
# The time limit only guards against a hang: on a machine busy with other
# work the longest suites (the bounded session fuzz: 90 s on a quiet one) take
# several times as long.
(cd "$repo_dir/build-asan" && ctest --output-on-failure --parallel "$jobs" --timeout 900 -LE sound)
# The real-time sound tests on their own: they mostly wait, and a machine
# busy with the rest of the suite starves them into audible gaps. Raised
# priority keeps other work from taking the device thread's time (their
# private server raises its own). A case tries again by itself only when
# every check it failed is one a stall can fail and a stall of the machine
# (a logged underrun, the card running dry, the CPUs the case runs on held up) fell
# on what that check measured; a fault of the player fails the try that
# shows it, so ctest repeats nothing. A case the machine stalled on every
# try fails, saying so: it judged nothing. One at a time: two side by side,
# each with its own real-time server, stall each other's 10 ms case.
(cd "$repo_dir/build-asan" && at_raised_priority ctest --output-on-failure --timeout 120 -L sound)

configure_and_build "$repo_dir/build-tsan" tests_threaded -- \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DENABLE_TSAN=ON -DBUILD_BENCH=OFF
(cd "$repo_dir/build-tsan" && ctest --output-on-failure --parallel "$jobs" --timeout 300 -L threaded)
