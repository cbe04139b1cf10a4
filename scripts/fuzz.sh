#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for RUNS executions (default ten
# million) from a seed corpus of the shipped tables, scripts and a fresh save file.
#   ./scripts/fuzz.sh [RUNS] [TARGET...]
# FORKS=N runs each target in N processes at once (libFuzzer's fork mode); RUNS counts them all.
# A crash stops the run; libFuzzer writes the input that found it (crash-*) into build-fuzz/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-10000000}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_property_list fuzz_script_line fuzz_store_open)

"$root/scripts/install-deps.sh"
need=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  echo "fuzz: installing ${need[*]}"
  sudo_cmd=(); [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYUGEMI_FUZZ=ON >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target "${targets[@]}"

corpus="$build/corpus"
mkdir -p "$corpus/fuzz_property_list" "$corpus/fuzz_script_line" "$corpus/fuzz_store_open"
cp "$root"/resources/*.plist "$corpus/fuzz_property_list/"
cp "$root"/fuzz/corpus/script/* "$corpus/fuzz_script_line/" 2>/dev/null || true
for f in "$root"/scripts/screenshots/*.txt; do
  split -l 6 "$f" "$corpus/fuzz_script_line/$(basename "$f" .txt)-"
done
cp "$root"/fuzz/corpus/store/* "$corpus/fuzz_store_open/" 2>/dev/null || true
# What the fuzzers found before is played again first.
cp "$root"/fuzz/found/script-* "$corpus/fuzz_script_line/" 2>/dev/null || true
cp "$root"/fuzz/found/store-* "$corpus/fuzz_store_open/" 2>/dev/null || true

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
cd "$build"
for t in "${targets[@]}"; do
  echo "fuzz: $t, $runs runs"
  status=0
  fork=(); [ "${FORKS:-1}" -gt 1 ] && fork=(-fork="$FORKS")
  "$build/fuzz/$t" "${fork[@]}" -runs="$runs" -max_len=65536 -print_final_stats=1 "$corpus/$t" >"$build/$t.log" 2>&1 ||
    status=$?
  # Fork mode prints the running total of executions as "#N".
  grep -oE "^#[0-9]+" "$build/$t.log" | tail -n 1 | sed "s/^#/fuzz: $t executions: /" || true
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb|ERROR|SUMMARY|Done|Test unit written" "$build/$t.log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz: $t found a crash (status $status); its log is $build/$t.log"
    exit 1
  fi
done
