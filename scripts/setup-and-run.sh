#!/usr/bin/env bash
# Installs what Dorvel needs on Debian 12, builds it in build/ (Release) and starts Dorvel32
# (or Fabrimot, when named as the one argument) on the sample program directory build/bin.
# Without a display the program runs in a virtual X server, a screenshot of its first window
# is saved to build/screenshot.png, and it is ended.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
program="${1:-Dorvel32}"
case "$program" in
Dorvel32 | Fabrimot) ;;
*)
    echo "usage: $0 [Dorvel32|Fabrimot]" >&2
    exit 2
    ;;
esac

# shellcheck source-path=SCRIPTDIR source=lib/packages.sh
source "$root/scripts/lib/packages.sh"

build_release() {
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDORVEL_TESTS=OFF
    cmake --build "$build" -j"$(nproc)"
}

# Runs the program in a virtual X server, waits for its first window (Dorvel32's about box,
# which waits for "Ok", or Fabrimot's start window), saves a screenshot of the screen and
# ends the program.
run_headless() {
    local shot="$build/screenshot.png"
    rm -f "$shot"
    xvfb-run -a -s '-screen 0 1280x1024x24' bash -s -- "$build/bin" "$shot" "$program" <<'EOF'
set -u
bin="$1"
shot="$2"
program="$3"
cd "$bin"
"./$program" &
pid=$!
# Qt also makes never-mapped helper windows named after the program, so a window counts only
# once it is of the program's class and viewable.
window_shown() {
    local id
    for id in $(xwininfo -root -tree 2>/dev/null | grep -i "(\"$program\" " | awk '{print $1}'); do
        if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            return 0
        fi
    done
    return 1
}
shown=0
for _ in $(seq 1 200); do
    if window_shown; then
        shown=1
        break
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
status=0
if ((shown)); then
    sleep 1 # lets the window finish drawing
    import -window root "$shot"
    echo "Screenshot of the first window saved to $shot"
else
    echo "$program showed no window within 20 seconds." >&2
    status=1
fi
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null || true
fi
exit "$status"
EOF
}

install_missing "${runtime_packages[@]}" "${screenshot_packages[@]}"
build_release
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    run_headless
else
    cd "$build/bin"
    exec "./$program"
fi
