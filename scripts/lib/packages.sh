# The Debian 12 packages Dorvel needs, and install_missing, for the scripts that install
# them: sourced by scripts/setup-and-run.sh and scripts/test.sh. Each package is named once.
# shellcheck shell=bash disable=SC2034 # the lists are used by the scripts that source this

# Building and running Dorvel32: the compiler, Qt and Qt's own texts in French (its file,
# print and colour dialogs), libsodium for the teacher password's hash, libxlsxwriter for
# the group's spreadsheet, rsvg-convert for the icons' pictures, the fonts of the strip's
# pictures and of the texts (with the two reading faces of "Affichage", OpenDyslexic and
# Andika), and a virtual X server for a machine without a display.
runtime_packages=(
    build-essential cmake qt6-base-dev qt6-translations-l10n libgl-dev libsodium-dev
    libxlsxwriter-dev pkgconf librsvg2-bin
    fonts-noto-color-emoji fonts-dejavu-core fonts-opendyslexic fonts-sil-andika
    xvfb xauth
)

# A station that only runs an installed program directory (README, "Installing it in a
# school"): Qt's libraries and display plugins, Qt's French texts, the two libraries, the
# fonts. The Debian package depends on the same.
station_packages=(
    libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n
    libsodium23 libxlsxwriter4
    fonts-noto-color-emoji fonts-dejavu-core
)

# The headless run of setup-and-run.sh: xdotool finds the windows and presses "Ok" and the
# strip's picture, import takes the pictures.
screenshot_packages=(
    imagemagick xdotool
)

# scripts/measure-startup.sh: xdotool presses "Ok" in the about box.
measure_packages=(
    xdotool
)

# What the tests add: GoogleTest and Google Benchmark, clang and its sanitizer and fuzzer
# runtimes, clang-format for the format check, openpyxl to read the group's spreadsheet
# back, and for the installation's tests the validators of the desktop entries and the
# AppStream metainfo and dpkg-shlibdeps for the package's dependencies.
test_extra_packages=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    python3-openpyxl
    desktop-file-utils appstream dpkg-dev
)

test_packages=("${runtime_packages[@]}" "${test_extra_packages[@]}")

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
