# The Debian 12 packages Dorvel needs, and install_missing, for the scripts that install
# them: sourced by scripts/setup-and-run.sh and scripts/test.sh. Each package is named once.
# shellcheck shell=bash disable=SC2034 # the lists are used by the scripts that source this

# Building and running Dorvel32: the compiler, Qt and Qt's own texts in French (its file,
# print and colour dialogs), libsodium for the teacher password's hash, libxlsxwriter for
# the group's spreadsheet, rsvg-convert for the icons' pictures, the fonts of the strip's
# pictures and of the texts (with the two reading faces of "Affichage", OpenDyslexic and
# Andika), Qt TextToSpeech with the speech-dispatcher engine and espeak-ng's French voice for
# reading aloud (Debian's Qt 6.4 TextToSpeech needs qt6-declarative-dev to be found by CMake),
# and a virtual X server for a machine without a display.
runtime_packages=(
    build-essential cmake qt6-base-dev qt6-translations-l10n libgl-dev libsodium-dev
    libxlsxwriter-dev pkgconf librsvg2-bin
    qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher
    speech-dispatcher-espeak-ng espeak-ng espeak-ng-data
    fonts-noto-color-emoji fonts-dejavu-core fonts-opendyslexic fonts-sil-andika
    xvfb xauth
)

# A station that only runs an installed program directory (README, "Installing it in a
# school"): Qt's libraries and display plugins, Qt's French texts, the two libraries, the
# fonts, and what the reading aids use (the two reading faces, Qt TextToSpeech and the
# French voice). The Debian package depends on the same, the reading aids as recommended.
station_packages=(
    libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n
    libsodium23 libxlsxwriter4 libqt6texttospeech6
    fonts-noto-color-emoji fonts-dejavu-core fonts-opendyslexic fonts-sil-andika
    qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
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
# back, sox to measure that the French voice spoken to a file is not silence, and for the
# installation's tests the validators of the desktop entries and the AppStream metainfo and
# dpkg-shlibdeps for the package's dependencies.
test_extra_packages=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    python3-openpyxl sox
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
