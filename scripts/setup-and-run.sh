#!/usr/bin/env bash
# Installs what Dorvel needs on Debian 12, builds it in build/ (Release) and starts Dorvel32
# (or Fabrimot, when named as the one argument) on the sample program directory build/bin.
# Without a display the program runs in a virtual X server, pictures of its windows are
# saved in build/ (see run_headless), and it is ended.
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

# Runs the program in a virtual X server and saves pictures of it, then ends it. Dorvel32:
# "Ok" pressed in the about box, the main window with the start text and the picture strip
# (build/screenshot-main.png), then the first exercise of the strip opened and started
# (build/screenshot-exercise.png). Fabrimot: its start window (build/screenshot-fabrimot.png).
run_headless() {
    rm -f "$build"/screenshot*.png
    xvfb-run -a -s '-screen 0 1280x1024x24' bash -s -- "$build/bin" "$build" "$program" <<'EOF'
set -u
bin="$1"
out="$2"
program="$3"
cd "$bin"
"./$program" &
pid=$!

# wait_for_window --name TITLE | --class CLASS: the id of the first viewable window whose
# title (or class) matches, waiting 20 seconds at most (Qt also makes never-mapped helper
# windows).
wait_for_window() {
    local id _
    for _ in $(seq 1 200); do
        id="$(xdotool search --onlyvisible "$1" "$2" 2>/dev/null | head -1)"
        if [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        if ! kill -0 "$pid" 2>/dev/null; then
            return 1
        fi
        sleep 0.1
    done
    return 1
}

# shoot ID FILE: once the window has drawn, its picture.
shoot() {
    sleep 1
    import -window "$1" "$2" && echo "Picture saved to $2"
}

status=0
if [[ $program == Dorvel32 ]]; then
    if about="$(wait_for_window --name '^A propos')"; then
        xdotool windowfocus --sync "$about" key Return
        if frame="$(wait_for_window --name '^DORVEL 32 bits')"; then
            shoot "$frame" "$out/screenshot-main.png" || status=1
            # The strip's first picture, the cloze: clicked, then "Commencer" (Enter).
            eval "$(xdotool getwindowgeometry --shell "$frame")"
            xdotool mousemove $((X + 28)) $((Y + HEIGHT - 18)) click 1
            for _ in $(seq 1 100); do
                xdotool getwindowname "$frame" | grep -q '\[Dorvel:' || break
                sleep 0.1
            done
            sleep 0.5
            xdotool key Return
            shoot "$frame" "$out/screenshot-exercise.png" || status=1
        else
            echo "The main window did not show within 20 seconds of Ok." >&2
            status=1
        fi
    else
        echo "Dorvel32 showed no about box within 20 seconds." >&2
        status=1
    fi
elif window="$(wait_for_window --class Fabrimot)"; then
    shoot "$window" "$out/screenshot-fabrimot.png" || status=1
else
    echo "Fabrimot showed no window within 20 seconds." >&2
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
