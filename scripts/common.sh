# SPDX-FileCopyrightText: 2026 The Tessivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh, test.sh and the scripts: install what is missing, then configure and build.

# The Debian packages a plain build needs (qt6-tools-dev for the catalogues' CMake rules, whose
# tools are in qt6-l10n-tools); test.sh adds its own.
BUILD_PACKAGES=(cmake g++ make ninja-build qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools)
# What the tests need beyond a plain build: pdftoppm reads a written PDF back, lintian checks
# the Debian package and reuse the licence of every file; weston and Qt's Wayland platform run
# the window on a Wayland compositor; spglib tells the point groups' types as an oracle.
TEST_PACKAGES=(poppler-utils lintian reuse weston qt6-wayland libsymspg-dev)
# What the fuzz target needs: clang with its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES=(cmake ninja-build clang libclang-rt-14-dev)

# Installs the missing packages when run as root; otherwise prints the command and stops.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing ${missing[*]}"
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
    else
        echo "These Debian packages are missing: ${missing[*]}" >&2
        echo "Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        echo "then run $0 again." >&2
        exit 1
    fi
}

# configure DIR [cmake options...]: once; a folder already configured keeps its options.
# SOURCE_DIR names another project than the one at the top.
configure() {
    local dir="$1"
    shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "${SOURCE_DIR:-.}" -B "$dir" -G Ninja "$@"
    fi
}

# build DIR [targets...]: every target when none is named.
build() {
    local dir="$1"
    shift
    local targets=()
    local target
    for target in "$@"; do
        targets+=(--target "$target")
    done
    cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
}

# configure_and_build DIR [cmake options...]
configure_and_build() {
    configure "$@"
    build "$1"
}
