#!/usr/bin/env bash
# Plays a new game from its first start to every recipe and the largest shop through the real
# game's screens, and writes the balance report (report.md and chart.png, autoplay-report/ by
# default). Every option goes to yugemi-autoplay:
#
#   scripts/autoplay.sh [--visits-per-day N] [--seed N] [--days D] [--patience SECONDS]
#                       [--ignore-stars] [--no-staff] [--no-assistants] [--irregular]
#                       [--away-from DAY --away-days DAYS]
#                       [--report DIR] [--save FILE] [--clock EPOCH] [--verbose]
#
# The game and the autoplayer are built first (release, in build/, as run.sh does); JOBS sets
# the build's parallelism.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j"${JOBS:-$(nproc)}" --target yugemi yugemi-autoplay
exec "$root/build/yugemi-autoplay" "$@"
