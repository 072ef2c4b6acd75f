#!/usr/bin/env bash
# Installs what Dorvel needs on Debian 12, builds it in build/ (Release) and starts Dorvel32
# on the sample program directory build/bin. Without a display the program runs in a virtual
# X server, a screenshot of its first window is saved to build/screenshot.png, and it is ended.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"

# shellcheck source-path=SCRIPTDIR source=lib/packages.sh
source "$root/scripts/lib/packages.sh"

build_release() {
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDORVEL_TESTS=OFF
    cmake --build "$build" -j"$(nproc)"
}

# Runs Dorvel32 in a virtual X server, waits for its first window (the about box, which waits
# for "Ok"), saves a screenshot of the screen and ends the program.
run_headless() {
    local shot="$build/screenshot.png"
    rm -f "$shot"
    xvfb-run -a -s '-screen 0 1280x1024x24' bash -s -- "$build/bin" "$shot" <<'EOF'
set -u
bin="$1"
shot="$2"
cd "$bin"
./Dorvel32 &
pid=$!
# Qt also makes never-mapped helper windows named after the program, so a window counts only
# once it is of the program's class and viewable.
window_shown() {
    local id
    for id in $(xwininfo -root -tree 2>/dev/null | grep -i '("dorvel32" ' | awk '{print $1}'); do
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
    echo "Dorvel32 showed no window within 20 seconds." >&2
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
    exec ./Dorvel32
fi
