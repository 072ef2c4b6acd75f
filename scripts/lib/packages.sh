# The Debian 12 packages Dorvel needs, and install_missing, for the scripts that install
# them: sourced by scripts/setup-and-run.sh and scripts/test.sh. Each package is named once.
# shellcheck shell=bash disable=SC2034 # the lists are used by the scripts that source this

# Building and running Dorvel32: the compiler, Qt and Qt's own texts in French (its file,
# print and colour dialogs), libsodium for the teacher password's hash, libxlsxwriter for
# the group's spreadsheet, the fonts of the strip's pictures and of the texts, Qt
# TextToSpeech with the speech-dispatcher engine and espeak-ng's French voice for reading
# aloud (Debian's Qt 6.4 TextToSpeech needs qt6-declarative-dev to be found by CMake), and a
# virtual X server for a machine without a display.
runtime_packages=(
    build-essential cmake qt6-base-dev qt6-translations-l10n libgl-dev libsodium-dev
    libxlsxwriter-dev pkgconf
    qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher
    speech-dispatcher-espeak-ng espeak-ng espeak-ng-data
    fonts-noto-color-emoji fonts-dejavu-core
    xvfb xauth
)

# The headless run of setup-and-run.sh: xwininfo to wait for the first window, import to
# take its screenshot.
screenshot_packages=(
    x11-utils imagemagick
)

# scripts/measure-startup.sh: xdotool presses "Ok" in the about box.
measure_packages=(
    xdotool
)

# What the tests add: GoogleTest and Google Benchmark, clang and its sanitizer and fuzzer
# runtimes, clang-format for the format check, openpyxl to read the group's spreadsheet
# back, sox to measure that the French voice spoken to a file is not silence.
test_extra_packages=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    python3-openpyxl sox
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
