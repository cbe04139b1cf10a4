#!/usr/bin/env bash
# Shoots every screen and dialog state of the game headless, in Japanese and in English, so
# that anyone can look at all of them after a change. Each script under scripts/screenshots/
# plays one screen from a fresh save (fixed clock and seed) and writes its pictures with
# `shot NAME.png`; a new screen adds a script. Scripts tap by tag, picture or place, never by
# a text, so one script serves both languages.
#
#   scripts/screenshots.sh [OUT_DIR]   every picture into OUT_DIR (default build/screenshots/),
#                                      the English ones into OUT_DIR/en/
#   scripts/screenshots.sh --readme    also copies the README's pictures (readme.list) to
#                                      docs/screenshots/ and docs/screenshots/en/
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
    -h|--help) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "screenshots: unknown option $arg" >&2; exit 2 ;;
    *) out="$arg" ;;
  esac
done

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j"${JOBS:-$(nproc)}" --target yugemi
game="$root/build/yugemi"

mkdir -p "$out/en"
out="$(cd "$out" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# 2025-12-23 10:05 in Japan: a weekday morning, the same every run.
clock=1766451900
failed=0
for language in ja en; do
  shots="$out"
  [ "$language" = ja ] || shots="$out/$language"
  for script in "$scripts"/*.txt; do
    name="$(basename "$script" .txt)"
    # Every script starts from a fresh save; shots land in the language's folder (the runner's
    # working folder).
    if ! (cd "$shots" && "$game" --headless --lang "$language" --save "$work/$name.$language.db" --clock "$clock" \
            --seed 7 --script "$script" >"$work/$name.$language.log" 2>&1); then
      echo "screenshots: $name ($language) failed:" >&2
      cat "$work/$name.$language.log" >&2
      failed=1
    fi
  done
done
[ "$failed" -eq 0 ] || exit 1
echo "screenshots: $(ls "$out"/*.png | wc -l) pictures in $out, $(ls "$out"/en/*.png | wc -l) in $out/en"

if [ "$readme" -eq 1 ]; then
  docs="$root/docs/screenshots"
  mkdir -p "$docs/en"
  while read -r picture; do
    case "$picture" in ''|'#'*) continue ;; esac
    cp "$out/$picture" "$docs/$picture"
    cp "$out/en/$picture" "$docs/en/$picture"
  done <"$scripts/readme.list"
  echo "screenshots: README pictures in $docs and $docs/en"
fi
