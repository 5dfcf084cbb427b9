#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (the runtime's conversions and formats, the saved-grid loader)
# with libFuzzer and the address and undefined-behaviour sanitizers into build-fuzz/, then runs
# each for a bounded time. Not part of CI; a target's finding ends its run with the fuzzer's
# report, leaves the input that found it in build-fuzz/ and makes the script fail.
#
#   scripts/fuzz.sh [seconds per target]     (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build-fuzz
compiler=${CXX:-clang++-14}
launcher=()
if command -v ccache >/dev/null; then launcher=(ccache); fi

# The compiler and libFuzzer's runtime, when missing; the rest comes with scripts/setup.sh.
missing=()
for p in clang-14 libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ -z ${CXX:-} && ${#missing[@]} -gt 0 ]]; then
    sudo_cmd=()
    [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

read -r -a qt_flags <<<"$(pkg-config --cflags Qt6Core)"
read -r -a qt_libs <<<"$(pkg-config --libs Qt6Core)"
flags=(-std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
       -fno-sanitize-recover=all -I. "${qt_flags[@]}")

# Each source once into build-fuzz/obj, so a second run compiles only what changed.
compile() {
    local object="$out/obj/${1//\//_}.o"
    if [[ ! -f $object || $1 -nt $object ]]; then
        "${launcher[@]}" "$compiler" "${flags[@]}" -c "$1" -o "$object"
    fi
    echo "$object"
}
link() {
    local target=$1 objects=()
    shift
    for source in "$@"; do objects+=("$(compile "$source")"); done
    "$compiler" "${flags[@]}" "${objects[@]}" "${qt_libs[@]}" -lcrypto -o "$out/$target"
}

mkdir -p "$out/obj" "$out/corpus/runtime" "$out/corpus/grid"
runtime=(platform/runtime/*.cpp)
link fuzz_runtime fuzz/RuntimeFuzz.cpp "${runtime[@]}"
link fuzz_gridfile fuzz/GridFileFuzz.cpp platform/grid/*.cpp "${runtime[@]}"

# Seeds: the saved grids the build ships, and a few values with patterns.
cp -n build/bin/*.fg "$out/corpus/grid/" 2>/dev/null || true
printf 'QuorvantelGrid\t1\ngrid\trows=2\tcols=2\tfixedRows=1\ncol\t1\tformat=mmmm d, yyyy\ncell\t1\t1\ttext=42583\nend\n' \
    >"$out/corpus/grid/date-column.fg"
printf '\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0%s\0%s' '8/1/2016 3:04 PM' 'dddd, mmmm d, yyyy hh:nn AM/PM' >"$out/corpus/runtime/date"
printf '\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0%s\0%s' '-1,234.5E+2' '#,##0.00;(0.0);"zero"' >"$out/corpus/runtime/number"

status=0
for run in "fuzz_runtime runtime Runtime" "fuzz_gridfile grid GridFile"; do
    read -r target corpus dictionary <<<"$run"
    echo "== $target for ${seconds}s"
    "$out/$target" -max_total_time="$seconds" -max_len=8192 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        -dict="fuzz/$dictionary.dict" -artifact_prefix="$out/$target-" "$out/corpus/$corpus" || status=1
done
exit $status
