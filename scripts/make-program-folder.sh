#!/usr/bin/env bash
# Makes the program directory a school copies to its shared folder: builds Dorvel in build/
# (Release, as setup-and-run.sh does) and installs into FOLDER both programs, the sample
# texts and group library, the help document with its pictures and the icons, nothing of the
# build tree. FOLDER must not exist yet, or be empty.
# Usage: scripts/make-program-folder.sh FOLDER
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
if [[ $# -ne 1 ]]; then
    echo "usage: $0 FOLDER" >&2
    exit 2
fi
dest="$1"
if [[ -e $dest && ! -d $dest ]] || { [[ -d $dest ]] && [[ -n "$(ls -A "$dest")" ]]; }; then
    echo "$dest exists and is not an empty folder." >&2
    exit 2
fi

# shellcheck source-path=SCRIPTDIR source=lib/packages.sh
source "$root/scripts/lib/packages.sh"
install_missing "${runtime_packages[@]}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDORVEL_TESTS=OFF
cmake --build "$build" -j"$(nproc)"

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --component programme --prefix "$stage" --strip
mkdir -p "$dest"
cp -R "$stage/lib/dorvel/." "$dest/"
echo "Program directory made in $dest; start $dest/Dorvel32 from it (README, \"Installing it in a school\")."
