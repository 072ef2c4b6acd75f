#!/usr/bin/env bash
# Start-up cost of Dorvel32 against a floor: a bare Qt frame holding an MDI area of the same
# size (bench/floor_app.cpp). Builds Release into build-bench/, then runs the two programs in
# turn, RUNS times each (default 10), in one virtual X server, and measures for every run
#   - the time from starting the process to its first window being mapped on the screen
#     (for Dorvel32 that is the modal about box);
#   - the peak resident memory (VmHWM) once that window is shown, read just before the process
#     is ended.
# It prints every run, then the medians and the ratios Dorvel32 / floor.
#
# Usage: scripts/measure-startup.sh [RUNS]
# Environment: WARMUP (unrecorded runs of each program first, default 1), SETTLE (seconds
# between the window showing and reading the memory, default 0.5), TIMEOUT (seconds a program
# may take to show its window, default 30).
set -euo pipefail

runs="${1:-10}"
warmup="${WARMUP:-1}"
settle="${SETTLE:-0.5}"
timeout_s="${TIMEOUT:-30}"
if ! [[ $runs =~ ^[1-9][0-9]*$ && $warmup =~ ^[0-9]+$ ]]; then
    echo "Usage: $0 [RUNS]   (RUNS and WARMUP are whole numbers, RUNS at least 1)" >&2
    exit 2
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"

# shellcheck source=lib/packages.sh
source "$root/scripts/lib/packages.sh"

build_programs() {
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDORVEL_BENCH=ON -DDORVEL_TESTS=OFF
    cmake --build "$build" -j"$(nproc)" --target Dorvel32 sample_program_dir
    if ! cmake --build "$build" -j"$(nproc)" --target floor_app; then
        echo "The target floor_app is missing: bench/CMakeLists.txt needs add_subdirectory(floor)." >&2
        exit 1
    fi
}

work=""
xvfb_pid=""
app_pid=""
cleanup() {
    if [[ -n $app_pid ]]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    if [[ -n $work ]]; then
        rm -rf "$work"
    fi
}
trap cleanup EXIT

start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local i
    for i in $(seq 1 100); do
        if [[ -s $work/display ]]; then
            DISPLAY=":$(head -n1 "$work/display")"
            export DISPLAY
            unset WAYLAND_DISPLAY
            return 0
        fi
        sleep 0.1
    done
    echo "The virtual X server did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
}

# Prints the id of a viewable top-level window of the given X class, if there is one. Qt also
# makes never-mapped helper windows whose names hold the program's name, so the class and the
# map state are both checked.
mapped_window_of_class() {
    local id
    for id in $(xwininfo -root -tree 2>/dev/null | awk -v c="(\"$1\" " 'index($0, c) {print $1}'); do
        if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

now_us() {
    echo "${EPOCHREALTIME/./}"
}

# measure_one dorvel|floor: sets run_ms (start to first window, milliseconds) and run_kib
# (peak resident memory).
measure_one() {
    local kind="$1" dir exe class
    dir="$(mktemp -d "$work/run.XXXXXX")"
    if [[ $kind == dorvel ]]; then
        # A fresh copy of the sample program directory, so no run sees the files that another
        # run (or a start by hand in build-bench/bin) left there.
        cp -a "$root/sample/files/." "$dir/"
        cp "$build/bin/Dorvel32" "$dir/"
        exe="$dir/Dorvel32"
        class=Dorvel32
    else
        cp "$build/bench/floor_app" "$dir/"
        exe="$dir/floor_app"
        class=floor_app
    fi
    # Its own runtime folder, so the single-instance lock of an earlier run never refuses it.
    mkdir -m 700 "$dir/.runtime"
    # The copy is written out before the clock starts, so its disk writes do not slow the start.
    sync

    local start end
    start="$(now_us)"
    (cd "$dir" && XDG_RUNTIME_DIR="$dir/.runtime" exec "$exe") >"$dir/.log" 2>&1 &
    app_pid=$!
    local deadline=$((start + timeout_s * 1000000))
    until mapped_window_of_class "$class" >/dev/null; do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            echo "$class ended before showing a window. Its output:" >&2
            cat "$dir/.log" >&2
            app_pid=""
            exit 1
        fi
        if (($(now_us) > deadline)); then
            echo "$class showed no window within $timeout_s s. Its output:" >&2
            cat "$dir/.log" >&2
            exit 1
        fi
        sleep 0.002
    done
    end="$(now_us)"
    sleep "$settle"
    local hwm
    hwm="$(awk '/^VmHWM:/ {print $2}' "/proc/$app_pid/status")"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    rm -rf "$dir"
    run_ms=$(((end - start + 500) / 1000))
    run_kib="$hwm"
}

median() {
    sort -n | awk '{v[NR] = $1} END {
        if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

install_missing "${runtime_packages[@]}" x11-utils libbenchmark-dev
build_programs
work="$(mktemp -d)"
start_xvfb
echo "Display $DISPLAY, $warmup warm-up and $runs measured runs of each program, in turn."

for ((i = 1; i <= warmup; i++)); do
    measure_one dorvel
    measure_one floor
done

printf '%4s  %-10s %10s %12s\n' run program "window ms" "peak KiB"
: >"$work/dorvel"
: >"$work/floor"
for ((i = 1; i <= runs; i++)); do
    for kind in dorvel floor; do
        measure_one "$kind"
        echo "$run_ms $run_kib" >>"$work/$kind"
        printf '%4d  %-10s %10d %12d\n' "$i" "$kind" "$run_ms" "$run_kib"
    done
done

d_ms="$(cut -d' ' -f1 "$work/dorvel" | median)"
d_kib="$(cut -d' ' -f2 "$work/dorvel" | median)"
f_ms="$(cut -d' ' -f1 "$work/floor" | median)"
f_kib="$(cut -d' ' -f2 "$work/floor" | median)"
echo
printf '%-18s %12s %12s\n' "median of $runs" "window ms" "peak KiB"
printf '%-18s %12s %12s\n' Dorvel32 "$d_ms" "$d_kib"
printf '%-18s %12s %12s\n' floor "$f_ms" "$f_kib"
printf '%-18s %12s %12s\n' "Dorvel32 / floor" \
    "$(awk -v a="$d_ms" -v b="$f_ms" 'BEGIN {printf "%.2f", a / b}')" \
    "$(awk -v a="$d_kib" -v b="$f_kib" 'BEGIN {printf "%.2f", a / b}')"
