#!/usr/bin/env bash
# Installs what is missing, builds, and opens the window.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages "${BUILD_PACKAGES[@]}"
configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
build build tessivane
exec ./build/ui/tessivane
