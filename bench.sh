#!/usr/bin/env bash
# Installs what is missing, builds in Release, and prints our costs beside bare Qt's.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev
configure_and_build build-release -DCMAKE_BUILD_TYPE=Release -DTESSIVANE_BENCHMARKS=ON \
    -DBUILD_TESTING=OFF

programs=build-release/benchmarks
results=build-release/bench-results
mkdir -p "$results"
export QT_QPA_PLATFORM=offscreen

# run NAME SCALE PROGRAM [ARGS...]: the library's own report goes to NAME.txt, the figures to
# NAME.json; Qt's scale factor sets the device pixel ratio of every window.
run() {
    local name="$1" scale="$2"
    shift 2
    if ! QT_SCALE_FACTOR="$scale" "$@" --benchmark_out="$results/$name.json" \
        --benchmark_out_format=json >"$results/$name.txt" 2>&1; then
        cat "$results/$name.txt" >&2
        exit 1
    fi
}

# Short repetitions of ours and the baseline's, shuffled together, so that a passing load on
# the machine weighs on both alike; the table takes their medians.
repeated=(--benchmark_enable_random_interleaving=true --benchmark_repetitions=9
    --benchmark_min_time=0.1 --benchmark_report_aggregates_only=true)

echo "Measuring; the full reports go to $results/"
run scale1 1 "$programs/tessivane_bench" "${repeated[@]}"
run scale2 2 "$programs/tessivane_bench" --benchmark_filter='^picture' "${repeated[@]}"
run startup 1 "$programs/tessivane_startup_bench"
echo
"$programs/bench_table" "$results/scale1.json" "$results/scale2.json" "$results/startup.json"
