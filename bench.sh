#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds in Release, and prints what the user waits for in our window
# beside a bare-Qt window doing the same.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev
configure_and_build build-release -DCMAKE_BUILD_TYPE=Release -DTESSIVANE_BENCHMARKS=ON \
    -DBUILD_TESTING=OFF

programs=build-release/benchmarks
results=build-release/bench-results
rm -rf "$results"
mkdir -p "$results"
# The build's screen large enough for the whole window at three times the resolution: on a
# smaller one the window would show itself smaller and the bare window would not.
export QT_QPA_PLATFORM="offscreen:configfile=$PWD/build-release/screens/screen-3840x2400.json"

# run NAME SCALE PROGRAM: the library's own report goes to NAME.txt, every round's figures to
# NAME.json; Qt's scale factor sets the device pixel ratio of every window.
run() {
    local name="$1" scale="$2" program="$3"
    if ! QT_SCALE_FACTOR="$scale" "$program" --benchmark_out="$results/$name.json" \
        --benchmark_out_format=json >"$results/$name.txt" 2>&1; then
        cat "$results/$name.txt" >&2
        exit 1
    fi
}

echo "Measuring; the full reports go to $results/"
figures=()
for scale in 1 1.5 2 3; do
    run "events_dpr$scale" "$scale" "$programs/tessivane_bench"
    figures+=("$results/events_dpr$scale.json")
done
for scale in 1 2 3; do
    run "stereogram_dpr$scale" "$scale" "$programs/tessivane_stereogram_bench"
    figures+=("$results/stereogram_dpr$scale.json")
done
# The display server's share where there is one to measure; the table says it was skipped.
if command -v Xvfb >/dev/null; then
    for scale in 1 2 3; do
        run "display_server_dpr$scale" "$scale" "$programs/tessivane_display_bench"
        figures+=("$results/display_server_dpr$scale.json")
    done
fi
run startup 1 "$programs/tessivane_startup_bench"
figures+=("$results/startup.json")
echo
"$programs/bench_table" "${figures[@]}" | tee "$results/table.txt"
