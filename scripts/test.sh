#!/usr/bin/env bash
# Installs what the tests need on Debian 12, builds the tree in build-test/ with warnings as
# errors and runs every test through ctest. Exits non-zero on the first stage that fails.
# Each stage is a function; main lists them in order.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

packages=(
    build-essential cmake qt6-base-dev libgl-dev
    fonts-noto-color-emoji fonts-dejavu-core
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth
)

# Installs the Debian packages of the list that are missing; apt-get update runs once, and
# only when something has to be installed.
install_missing() {
    local missing=() p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

stage() {
    echo
    echo "== $* =="
}

install_packages() {
    stage "Packages"
    install_missing "${packages[@]}"
}

# build_tree <folder> [cmake options...]
build_tree() {
    local dir="$1"
    shift
    cmake -S "$root" -B "$dir" -DDORVEL_WERROR=ON "$@"
    cmake --build "$dir" -j"$jobs"
}

# run_tests <folder>
run_tests() {
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure -j"$jobs"
}

test_build() {
    stage "Build and tests (build-test)"
    build_tree "$root/build-test"
    run_tests "$root/build-test"
}

main() {
    install_packages
    test_build
    stage "All stages passed"
}

main "$@"
