#!/usr/bin/env bash
# Installs what the tests need on Debian 12, then runs the quality gates in order: the format
# check against .clang-format, the normal build (build-test/) with every test, the same tests
# again in an AddressSanitizer and UndefinedBehaviorSanitizer build (build-asan/), both with
# warnings as errors, and a short run of every fuzz target (build-fuzz/, clang). Exits non-zero
# on the first stage that fails. Each stage is a function; main lists them in order.
#
# DORVEL_FUZZ_SECONDS sets how long each fuzz target runs (default 30).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
fuzz_seconds="${DORVEL_FUZZ_SECONDS:-30}"

# A sanitizer report fails the test that caused it; leaks count. Binaries built without the
# sanitizers ignore these.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# shellcheck source-path=SCRIPTDIR source=lib/packages.sh
source "$root/scripts/lib/packages.sh"

stage() {
    echo
    echo "== $* =="
}

# timed <function>: runs a stage and records how long it took.
durations=()
timed() {
    local start=$SECONDS
    "$@"
    durations+=("$(printf '%-18s %5d s' "$1" $((SECONDS - start)))")
}

install_packages() {
    stage "Packages"
    install_missing "${test_packages[@]}"
}

# build_tree <folder> [cmake options...]
build_tree() {
    local dir="$1"
    shift
    cmake -S "$root" -B "$dir" -DDORVEL_WERROR=ON "$@"
    cmake --build "$dir" -j"$jobs"
}

# run_tests <folder>: a test that hangs fails after 5 minutes instead of holding CI.
run_tests() {
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure -j"$jobs" \
        --timeout 300 --no-tests=error
}

format_check() {
    stage "Format check (.clang-format)"
    "$root/scripts/check-format.sh"
}

test_build() {
    stage "Build and tests (build-test)"
    build_tree "$root/build-test"
    run_tests "$root/build-test"
}

sanitizer_build() {
    stage "Sanitizer build and tests (build-asan: address and undefined behaviour)"
    build_tree "$root/build-asan" -DDORVEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    run_tests "$root/build-asan"
}

fuzz_run() {
    stage "Fuzz targets, ${fuzz_seconds} s each (build-fuzz)"
    "$root/scripts/fuzz-long.sh" --time "$fuzz_seconds" --fresh
}

main() {
    local start=$SECONDS
    timed install_packages
    timed format_check
    timed test_build
    timed sanitizer_build
    timed fuzz_run
    stage "All stages passed"
    printf '%s\n' "${durations[@]}"
    printf '%-18s %5d s\n' total $((SECONDS - start))
}

main "$@"
