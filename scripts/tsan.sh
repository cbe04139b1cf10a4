#!/usr/bin/env bash
# Builds the game with ThreadSanitizer and runs the test that delivers the activity's callbacks
# from other threads while the game plays; any data race fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build-tsan"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DYUGEMI_TSAN=ON -DYUGEMI_BENCH=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target callback_threads_tests
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/tsan.supp"
"$build/tests/bridge/callback_threads_tests"
