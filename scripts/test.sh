#!/usr/bin/env bash
# Builds the game with AddressSanitizer and UndefinedBehaviourSanitizer and runs every test,
# then builds the browser version and plays it in headless Chromium (platform/web/tests/).
# Any sanitizer report aborts the test that hit it, which fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# Every C++ file is formatted with the committed .clang-format.
"$root/scripts/check-format.sh"
build="$root/build-test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DYUGEMI_SANITIZE=ON -DYUGEMI_WERROR=ON
cmake --build "$build" -j"${JOBS:-$(nproc)}"
# The Debian package, built for release beside the test build; a ctest checks what it holds.
export YUGEMI_TEST_DEB
YUGEMI_TEST_DEB=$(YUGEMI_DEB_BUILD="$root/build-test-deb" "$root/scripts/package-deb.sh" | tail -n 1)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd "$build"
ctest --output-on-failure -j"${JOBS:-$(nproc)}" --timeout 600

# The browser build, then played in Debian's headless Chromium as a touch phone.
"$root/scripts/build-web.sh"
cd "$root/platform/web/tests"
node --test site.test.mjs save-file.test.mjs page.test.mjs phone.test.mjs
