#!/usr/bin/env bash
# The program directory as `cmake --install` makes it, copied to a temporary folder: it holds
# what a school needs and nothing of the build tree, its programs answer --version and --help
# without a display, and Dorvel32 starts there (offscreen) and writes its installation
# settings into that copy, or into the folder DORVEL_PROGRAM_DIR names.
# Usage: installed_folder_test.sh BUILD_DIR
set -euo pipefail

build="$1"
work="$(mktemp -d)"
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cmake --install "$build" --component programme --prefix "$work/stage" >/dev/null
cp -a "$work/stage/lib/dorvel" "$work/copy"
folder="$work/copy"

# What a school's copy needs.
for f in Dorvel32 Fabrimot intro.txt cm1/foret.txt aide/index.html aide/images/bande.png \
    icones/org.dorvel.Dorvel32.svg icones/org.dorvel.Dorvel32.png \
    icones/org.dorvel.Fabrimot.svg icones/org.dorvel.Fabrimot.png; do
    [[ -f $folder/$f ]] || fail "missing $f"
done
[[ -x $folder/Dorvel32 && -x $folder/Fabrimot ]] || fail "the programs are not executable"

# Nothing else: texts, the help pages and pictures, the icons and the two programs.
expected='^\./(Dorvel32|Fabrimot|[^/]+\.txt|cm1/[^/]+\.txt|aide/[^/]+\.html|aide/images/[^/]+\.png|icones/[^/]+\.(svg|png))$'
while IFS= read -r f; do
    [[ $f =~ $expected ]] || fail "unexpected file in the program directory: $f"
done < <(cd "$folder" && find . -type f -o -type l)

# The programs need the system's libraries only, none of the build or source tree.
for p in Dorvel32 Fabrimot; do
    libs="$(ldd "$folder/$p")"
    if grep -q 'not found' <<<"$libs"; then
        fail "$p lacks a library: $(grep 'not found' <<<"$libs")"
    fi
    if grep -qF "$build" <<<"$libs"; then
        fail "$p loads a library of the build tree"
    fi
    if readelf -d "$folder/$p" | grep -qE 'RPATH|RUNPATH'; then
        fail "$p keeps a library path: $(readelf -d "$folder/$p" | grep -E 'RPATH|RUNPATH')"
    fi
done

# --version and --help: French, without a display, no window.
for p in Dorvel32 Fabrimot; do
    out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$folder/$p" --version)" ||
        fail "$p --version failed"
    [[ $out =~ ^$p\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$p --version said: $out"
    out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$folder/$p" --help)" ||
        fail "$p --help failed"
    grep -q "^Utilisation : $p" <<<"$out" || fail "$p --help said: $out"
    grep -q "DORVEL_PROGRAM_DIR" <<<"$out" || fail "$p --help does not say how its folder is found"
done

# start_until_written FILE [ENV ARGUMENTS...]: starts Dorvel32 of the copy offscreen, with its
# own runtime and configuration folders, and waits (20 s at most) until FILE exists; the
# program then waits on its about window and is ended.
start_until_written() {
    local run="$work/run$RANDOM" file="$1"
    mkdir -m 700 "$run"
    shift
    env "$@" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$run" XDG_CONFIG_HOME="$run/config" \
        "$folder/Dorvel32" >"$run/output" 2>&1 &
    local pid=$!
    pids+=("$pid")
    local _
    for _ in $(seq 1 200); do
        if [[ -e $file ]]; then
            break
        fi
        if ! kill -0 "$pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && status=0 || status=$?
        fail "Dorvel32 ended during its start (status $status): $(cat "$run/output")"
        return
    fi
    [[ -e $file ]] || fail "Dorvel32 did not write $file within 20 seconds"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# From the copy, without a setting: the copy is the program directory. (On a computer where
# the package has put the system-wide setting, the copy is named instead.)
if [[ -e /etc/xdg/dorvel/dorvel.conf ]]; then
    start_until_written "$folder/installation.dat" DORVEL_PROGRAM_DIR="$folder"
else
    start_until_written "$folder/installation.dat" -u DORVEL_PROGRAM_DIR
fi

# A shared folder named by the environment: its settings are written there, not in the copy.
mkdir "$work/shared"
cp -a "$folder/intro.txt" "$folder/aide" "$work/shared/"
rm -f "$folder/installation.dat"
start_until_written "$work/shared/installation.dat" DORVEL_PROGRAM_DIR="$work/shared"
[[ ! -e $folder/installation.dat ]] || fail "the named folder's settings were written beside the program"

if ((failures > 0)); then
    echo "$failures failures" >&2
    exit 1
fi
echo "The installed program directory runs from a copy."
