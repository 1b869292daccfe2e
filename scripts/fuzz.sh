#!/usr/bin/env bash
# Builds the libFuzzer targets of every reader with clang (ASan + UBSan) into build-fuzz/ and runs
# each for SECONDS, starting from the seeds in tests/fuzz/seeds/ and the sample data. One line per
# target: executions and findings. Exits non-zero when any target finds a crash, a leak, a
# sanitizer report or a broken check.
#   bash scripts/fuzz.sh [SECONDS]   (default 10; a long campaign: bash scripts/fuzz.sh 3600)
# FUZZ_RUNS=N stops each target after N inputs instead (SECONDS still bounds it).
# The corpora grow in build-fuzz/corpus/<target>/ and are kept between runs; findings are saved
# as build-fuzz/findings/<target>/crash-* (rerun one with: build-fuzz/tests/fuzz/<target> FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
case "$seconds" in '' | *[!0-9]*) echo "usage: $0 [SECONDS]" >&2; exit 2 ;; esac

command -v clang++ >/dev/null && [ -n "$(find /usr/lib/llvm-*/lib/clang -name 'libclang_rt.fuzzer-x86_64.a' 2>/dev/null | head -1)" ] || {
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
}

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUITE_FUZZ=ON -DSUITE_GUI=OFF -DSUITE_BENCH=OFF -DSUITE_WERROR=ON >/dev/null
cmake --build "$build" --target fuzz_targets -j "$(nproc 2>/dev/null || echo 2)" >/dev/null

# Seeds: the folder of each target, plus sample data where it is the target's kind of file.
seed() {  # target, files...
  local dir="$build/corpus/$1"; shift
  mkdir -p "$dir"
  for f in "$@"; do [ -f "$f" ] && cp -n "$f" "$dir/" 2>/dev/null || true; done
}
for d in tests/fuzz/seeds/*/; do seed "$(basename "$d")" "$d"*; done
seed node_file_fuzz data/samples/*.euc data/samples/*.grt data/samples/*.net
seed border_file_fuzz data/samples/*.brd
for n in data/samples/*.nde; do
  l="${n%.nde}.lin"
  [ -f "$l" ] || continue
  mkdir -p "$build/corpus/network_files_fuzz"
  { cat "$n"; printf '\f'; cat "$l"; } >"$build/corpus/network_files_fuzz/$(basename "${n%.nde}")"
done

status=0
for target in "$build"/tests/fuzz/*_fuzz; do
  name="$(basename "$target")"
  corpus="$build/corpus/$name"
  findings="$build/findings/$name"
  mkdir -p "$corpus" "$findings"
  log="$build/findings/$name.log"
  set +e
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/" \
    -max_len=8192 -timeout=10 -rss_limit_mb=2048 ${FUZZ_RUNS:+-runs="$FUZZ_RUNS"} "$corpus" \
    >"$log" 2>&1
  rc=$?
  set -e
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  found=$(find "$findings" -maxdepth 1 -type f | wc -l)
  if [ "$rc" -ne 0 ] && [ "$found" -eq 0 ]; then found=1; fi
  printf '%-24s %12s executions  %s findings\n' "$name" "${runs:-?}" "$found"
  if [ "$found" -ne 0 ]; then
    status=1
    tail -30 "$log" >&2
  fi
done
exit "$status"
