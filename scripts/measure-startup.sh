#!/usr/bin/env bash
# Start-up cost of Dorvel32 and of Fabrimot against a floor: a bare Qt frame holding an MDI
# area of the same size (bench/floor_app.cpp). Builds Release into build-bench/, then runs the two programs in
# turn, RUNS times each (default 10), in one virtual X server, and measures for every run
#   - the time from starting the process to its first window being mapped on the screen
#     (for Dorvel32 that is the modal about box, for Fabrimot its frame with the start window);
#   - the peak resident memory (VmHWM) once that window is shown;
#   - for Dorvel32, the main window after "Ok": the time from pressing Return in the about
#     box (xdotool) to the frame MDI1 being mapped, with the default group and the start
#     text of the sample files (GROUP_PUPILS, when set, fills the default group with that
#     many pupils first), and the peak memory once it is shown.
# It prints every run, then the medians and the ratios Dorvel32 / floor and Fabrimot / floor;
# the main window is set against the floor's first window.
#
# Usage: scripts/measure-startup.sh [RUNS]
# Environment: WARMUP (unrecorded runs of each program first, default 1), SETTLE (seconds
# between the window showing and reading the memory, default 0.5), TIMEOUT (seconds a program
# may take to show its window, default 30), GROUP_PUPILS (pupils in the default group of
# every Dorvel32 run, default: the sample's group as it is), BUILD_DIR (the Release build,
# default build-bench/ in the checkout).
set -euo pipefail

runs="${1:-10}"
warmup="${WARMUP:-1}"
settle="${SETTLE:-0.5}"
timeout_s="${TIMEOUT:-30}"
group_pupils="${GROUP_PUPILS:-}"
if ! [[ $runs =~ ^[1-9][0-9]*$ && $warmup =~ ^[0-9]+$ && $group_pupils =~ ^[0-9]*$ ]]; then
    echo "Usage: $0 [RUNS]   (RUNS, WARMUP and GROUP_PUPILS are whole numbers, RUNS at least 1)" >&2
    exit 2
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build-bench}"

# shellcheck source=lib/packages.sh
source "$root/scripts/lib/packages.sh"

build_programs() {
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDORVEL_BENCH=ON -DDORVEL_TESTS=OFF
    cmake --build "$build" -j"$(nproc)" --target Dorvel32 Fabrimot sample_program_dir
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

# Prints the id of a viewable top-level window of the given X class, if there is one, leaving
# out the window id given second. Qt also makes never-mapped helper windows whose names hold
# the program's name, so the class and the map state are both checked.
mapped_window_of_class() {
    local id
    for id in $(xwininfo -root -tree 2>/dev/null | awk -v c="(\"$1\" " 'index($0, c) {print $1}'); do
        [[ $id == "${2:-}" ]] && continue
        if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Waits for a viewable window of class $1 other than $2; sets found_window. Fails the script
# when the program ends or the time is out.
wait_for_window() {
    local class="$1" other="${2:-}" deadline=$(($(now_us) + timeout_s * 1000000))
    until found_window="$(mapped_window_of_class "$class" "$other")"; do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            echo "$class ended before showing its window. Its output:" >&2
            cat "$dir/.log" >&2
            app_pid=""
            exit 1
        fi
        if (($(now_us) > deadline)); then
            echo "$class showed no ${other:+further }window within $timeout_s s. Its windows:" >&2
            xwininfo -root -tree 2>&1 | grep -F "\"$class\"" >&2 || true
            echo "Its output:" >&2
            cat "$dir/.log" >&2
            exit 1
        fi
        sleep 0.002
    done
}

# The default group of the sample files (defaut.dat, or inconnue.lec without it) filled with
# n pupils of 92 bytes each.
fill_default_group() {
    local dir="$1" n="$2" group=inconnue.lec
    if [[ -f $dir/defaut.dat ]]; then
        group="$(tr -d '\r\n' <"$dir/defaut.dat")"
    fi
    # perl-base is part of every Debian system.
    perl -e 'my ($path, $n) = @ARGV;
        open(my $f, ">:raw", $path) or die "$path: $!";
        for my $i (0 .. $n - 1) {
            print $f pack("A20 l< l< l< s<15 s<15", "Eleve $i", 6000 + $i % 9000, 40 + $i % 60,
                $i % 200, map({ ($i + $_) % 11 } 0 .. 14), map({ ($i * 7 + $_) % 4 } 0 .. 14));
        }' "$dir/$group" "$n"
}

now_us() {
    echo "${EPOCHREALTIME/./}"
}

# measure_one dorvel|fabrimot|floor: sets run_ms (start to first window, milliseconds) and run_kib
# (peak resident memory); for dorvel also main_ms ("Ok" to the main window) and main_kib.
measure_one() {
    local kind="$1" exe class
    dir="$(mktemp -d "$work/run.XXXXXX")"
    if [[ $kind == dorvel ]]; then
        # A fresh copy of the sample program directory, so no run sees the files that another
        # run (or a start by hand in build-bench/bin) left there.
        cp -a "$root/sample/files/." "$dir/"
        if [[ -n $group_pupils ]]; then
            fill_default_group "$dir" "$group_pupils"
        fi
        cp "$build/bin/Dorvel32" "$dir/"
        exe="$dir/Dorvel32"
        class=Dorvel32
    elif [[ $kind == fabrimot ]]; then
        cp -a "$root/sample/files/." "$dir/"
        cp "$build/bin/Fabrimot" "$dir/"
        exe="$dir/Fabrimot"
        class=Fabrimot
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
    wait_for_window "$class"
    end="$(now_us)"
    local first="$found_window"
    sleep "$settle"
    local hwm
    hwm="$(awk '/^VmHWM:/ {print $2}' "/proc/$app_pid/status")"
    main_ms=0
    main_kib=0
    if [[ $kind == dorvel ]]; then
        # "Ok" is the about box's default button. The box closes on the key press, so the
        # release may find no window and fail half-way; the release without a window then
        # makes sure no Return stays held in the X server, whose repeats would press "Ok"
        # in the next runs as soon as their box shows.
        if ! xwininfo -id "$first" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            echo "The about box of Dorvel32 closed before Return was pressed." >&2
            exit 1
        fi
        local ok shown
        ok="$(now_us)"
        xdotool key --window "$first" Return 2>/dev/null || true
        wait_for_window "$class" "$first"
        shown="$(now_us)"
        xdotool keyup Return 2>/dev/null || true
        main_ms=$(((shown - ok + 500) / 1000))
        sleep "$settle"
        main_kib="$(awk '/^VmHWM:/ {print $2}' "/proc/$app_pid/status")"
    fi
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

install_missing "${runtime_packages[@]}" x11-utils libbenchmark-dev "${measure_packages[@]}"
build_programs
work="$(mktemp -d)"
start_xvfb
echo "Display $DISPLAY, $warmup warm-up and $runs measured runs of each program, in turn."

for ((i = 1; i <= warmup; i++)); do
    measure_one dorvel
    measure_one fabrimot
    measure_one floor
done

printf '%4s  %-10s %10s %12s %10s %12s\n' run program "window ms" "peak KiB" "main ms" "main KiB"
: >"$work/dorvel"
: >"$work/fabrimot"
: >"$work/floor"
for ((i = 1; i <= runs; i++)); do
    for kind in dorvel fabrimot floor; do
        measure_one "$kind"
        echo "$run_ms $run_kib $main_ms $main_kib" >>"$work/$kind"
        if [[ $kind == dorvel ]]; then
            printf '%4d  %-10s %10d %12d %10d %12d\n' "$i" "$kind" "$run_ms" "$run_kib" "$main_ms" "$main_kib"
        else
            printf '%4d  %-10s %10d %12d\n' "$i" "$kind" "$run_ms" "$run_kib"
        fi
    done
done

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'
}
d_ms="$(cut -d' ' -f1 "$work/dorvel" | median)"
d_kib="$(cut -d' ' -f2 "$work/dorvel" | median)"
m_ms="$(cut -d' ' -f3 "$work/dorvel" | median)"
m_kib="$(cut -d' ' -f4 "$work/dorvel" | median)"
a_ms="$(cut -d' ' -f1 "$work/fabrimot" | median)"
a_kib="$(cut -d' ' -f2 "$work/fabrimot" | median)"
f_ms="$(cut -d' ' -f1 "$work/floor" | median)"
f_kib="$(cut -d' ' -f2 "$work/floor" | median)"
echo
printf '%-28s %12s %12s\n' "median of $runs" "window ms" "peak KiB"
printf '%-28s %12s %12s\n' "Dorvel32, about box" "$d_ms" "$d_kib"
printf '%-28s %12s %12s\n' "Dorvel32, main after Ok" "$m_ms" "$m_kib"
printf '%-28s %12s %12s\n' "Fabrimot, start window" "$a_ms" "$a_kib"
printf '%-28s %12s %12s\n' floor "$f_ms" "$f_kib"
printf '%-28s %12s %12s\n' "about box / floor" "$(ratio "$d_ms" "$f_ms")" "$(ratio "$d_kib" "$f_kib")"
printf '%-28s %12s %12s\n' "main after Ok / floor" "$(ratio "$m_ms" "$f_ms")" "$(ratio "$m_kib" "$f_kib")"
printf '%-28s %12s %12s\n' "Fabrimot / floor" "$(ratio "$a_ms" "$f_ms")" "$(ratio "$a_kib" "$f_kib")"
