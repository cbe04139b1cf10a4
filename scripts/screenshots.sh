#!/usr/bin/env bash
# Shoots every screen and dialog state of the game headless, so that anyone can look at all of
# them after a change. Each script under scripts/screenshots/ plays one screen from a fresh save
# (fixed clock and seed) and writes its pictures with `shot NAME.png`; a new screen adds a script.
#
#   scripts/screenshots.sh [OUT_DIR]   every picture into OUT_DIR (default build/screenshots/)
#   scripts/screenshots.sh --readme    also copies the README's pictures (readme.list) to docs/screenshots/
#
# The game is built first (release, in build/, as run.sh does); JOBS sets the build's parallelism.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
scripts="$root/scripts/screenshots"
out="$root/build/screenshots"
readme=0
for arg in "$@"; do
  case "$arg" in
    --readme) readme=1 ;;
    -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "screenshots: unknown option $arg" >&2; exit 2 ;;
    *) out="$arg" ;;
  esac
done

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j"${JOBS:-$(nproc)}" --target yugemi
game="$root/build/yugemi"

mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# 2025-12-23 10:05 in Japan: a weekday morning, the same every run.
clock=1766451900
failed=0
for script in "$scripts"/*.txt; do
  name="$(basename "$script" .txt)"
  # Every script starts from a fresh save; shots land in OUT_DIR (the runner's working folder).
  if ! (cd "$out" && "$game" --headless --save "$work/$name.db" --clock "$clock" --seed 7 \
          --script "$script" >"$work/$name.log" 2>&1); then
    echo "screenshots: $name failed:" >&2
    cat "$work/$name.log" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "screenshots: $(ls "$out"/*.png | wc -l) pictures in $out"

if [ "$readme" -eq 1 ]; then
  docs="$root/docs/screenshots"
  mkdir -p "$docs"
  while read -r picture; do
    case "$picture" in ''|'#'*) continue ;; esac
    cp "$out/$picture" "$docs/$picture"
  done <"$scripts/readme.list"
  echo "screenshots: README pictures in $docs"
fi
