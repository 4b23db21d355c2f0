#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, DREL_FUZZ=ON) and runs each for a set
# time, then prints its executions and findings. New inputs the fuzzer keeps
# and the inputs of findings stay in the build folder; copy the ones worth
# keeping into fuzz/corpus/<target>/ by hand.
#
# usage: bench/fuzz.sh [SECONDS_PER_TARGET [TARGET...]]
#        (default 600 seconds each; targets number_read number_write plot_curve record_read)
# The build folder is build-fuzz unless DREL_FUZZ_BUILD_DIR says otherwise.
set -euo pipefail
source "$(dirname "$0")/../scripts/setup-machine"
drel_install_packages "${drel_fuzz_packages[@]}"

seconds=${1:-600}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(number_read number_write plot_curve record_read)
build_dir=${DREL_FUZZ_BUILD_DIR:-$drel_root/build-fuzz}

cmake -S "$drel_root" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDREL_FUZZ=ON -DBUILD_TESTING=OFF -DDREL_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target "${targets[@]/%/_fuzzer}"

# What each target's inputs look like: the write target reads one 64-bit
# pattern; the read target gets texts a little longer than the 399 characters
# a field reads, and the pieces of number text; the record target gets a few
# rows and the pieces of CSV.
target_options() {
    case $1 in
    number_read) echo "-max_len=600 -dict=$drel_root/fuzz/number_read.dict" ;;
    number_write) echo "-max_len=8" ;;
    plot_curve) echo "-max_len=2800" ;;
    record_read) echo "-max_len=4096 -dict=$drel_root/fuzz/record_read.dict" ;;
    esac
}

findings_total=0
for target in "${targets[@]}"; do
    run_dir="$build_dir/fuzz-runs/$target"
    rm -rf "$run_dir/findings"
    mkdir -p "$run_dir/corpus" "$run_dir/findings"
    log="$run_dir/log"
    echo "== $target: ${seconds} s" >&2
    # The first folder takes the new inputs; the committed corpus is only read.
    status=0
    QT_QPA_PLATFORM=offscreen "$build_dir/fuzz/${target}_fuzzer" $(target_options "$target") \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$run_dir/findings/" "$run_dir/corpus" "$drel_root/fuzz/corpus/$target" \
        >"$log" 2>&1 || status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)
    findings=$(find "$run_dir/findings" -type f | wc -l)
    findings_total=$((findings_total + findings))
    printf '%-13s %12s executions  %8s exec/s  %-10s %d findings (exit %d)\n' "$target" "${executions:-?}" \
        "${rate:-?}" "${coverage:-cov: ?}" "$findings" "$status"
    if [ "$findings" -gt 0 ]; then
        find "$run_dir/findings" -type f -printf '    %p\n'
        grep -m1 -A3 -E 'fuzz check failed|ERROR: |runtime error' "$log" | sed 's/^/    /' || true
    fi
done
[ "$findings_total" -eq 0 ]
