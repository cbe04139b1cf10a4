#!/usr/bin/env bash
# Builds the browser version of the game into build-web/site/, a static site for any web host
# (installing what it needs first). The C libraries are built once from Debian's sources and
# kept in ~/.cache/yugemi-web/ (YUGEMI_WEB_CACHE), so later builds take seconds.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-web"
jobs="${JOBS:-$(nproc)}"
"$root/scripts/install-deps.sh"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

prefix="$(JOBS="$jobs" "$root/platform/web/build-libraries.sh" | tail -1)"

# The pictures, sheets, sounds and tables come from the native generators.
cmake -S "$root" -B "$out/native" -DCMAKE_BUILD_TYPE=Release -DYUGEMI_TESTS=OFF -DYUGEMI_BENCH=OFF >/dev/null
cmake --build "$out/native" -j"$jobs" --target yugemi_assets yugemi_property_lists >/dev/null

# Built for speed and with WebAssembly's vector instructions: a shop frame costs a quarter less
# than built for size without them, for 4 % more to send. YUGEMI_WEB_BUILD_TYPE (MinSizeRel,
# say) and YUGEMI_WEB_FLAGS make another build to compare.
flags="${YUGEMI_WEB_FLAGS--msimd128}"
emcmake cmake -S "$root" -B "$out/wasm" -DCMAKE_BUILD_TYPE="${YUGEMI_WEB_BUILD_TYPE:-Release}" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DYUGEMI_TESTS=OFF -DYUGEMI_BENCH=OFF \
  -DYUGEMI_WEB_PREFIX="$prefix" >/dev/null
cmake --build "$out/wasm" -j"$jobs" --target yugemi_web

"$root/platform/web/make-site.sh" "$out/native/resources" "$out/wasm" "$out/site"
