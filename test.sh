#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; exits 0 only if all pass.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev xvfb xauth desktop-file-utils
configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
