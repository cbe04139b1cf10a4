#!/usr/bin/env bash
# The balance bench: plays the game with the autoplayer at 2, 6 and 24 visits a day, and at 6
# and 24 a day again leaving out the stars, the shop staff, the lab assistants and all three,
# several runs at once; then writes the side-by-side table with the economy's goals to
# docs/balance.md and the three styles' charts beside it (docs/balance/).
#
#   scripts/balance.sh [OUT_DIR]
#
# OUT_DIR (default build/balance) keeps every run's report. JOBS sets how many runs play at
# once (default: a third of the cores); SEED plays another seed; RESOURCES plays the tables
# (*.plist) of another folder with the built pictures and sounds (a designer's trial);
# BALANCE_DOC writes another page (its charts go to a folder of the same name without .md);
# NO_BUILD=1 plays the programs already built.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/balance}"
doc="${BALANCE_DOC:-$root/docs/balance.md}"
seed="${SEED:-1}"
jobs="${JOBS:-$(( ($(nproc) + 2) / 3 ))}"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
if [ -z "${NO_BUILD:-}" ] &&
    ! cmake --build "$root/build" -j"$jobs" --target yugemi yugemi-autoplay yugemi-balance >"$root/build/balance-build.log" 2>&1; then
    tail -40 "$root/build/balance-build.log" >&2
    exit 1
fi

runs=(2)
for perDay in 6 24; do
    runs+=("$perDay" "$perDay --ignore-stars" "$perDay --no-staff" "$perDay --no-assistants"
           "$perDay --ignore-stars --no-staff --no-assistants")
done
rm -rf "$out"
mkdir -p "$out"
# A designer's tables need the built pictures, sounds and fonts beside them: the game reads one
# resource folder.
resources=""
if [ -n "${RESOURCES:-}" ]; then
    resources="$out/resources"
    mkdir -p "$resources"
    ln -s "$root/build/resources/"* "$resources/"
    for table in "$RESOURCES"/*.plist; do
        rm -f "$resources/$(basename "$table")"
        cp "$table" "$resources/"
    done
fi
folders=()
failed=0
for run in "${runs[@]}"; do
    set -- $run
    perDay="$1"
    shift
    name="$perDay$(printf '%s' "$*" | tr -d '-' | tr ' ' '_' | sed 's/^./_&/')"
    folders+=("$out/$name")
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || failed=1; done
    "$root/build/yugemi-autoplay" --visits-per-day "$perDay" --seed "$seed" "$@" --report "$out/$name" \
        ${resources:+--resources "$resources"} \
        >/dev/null 2>"$out/$name.log" &
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || failed=1; done
if [ "$failed" != 0 ]; then
    echo "balance.sh: a run failed; its log is in $out" >&2
    exit 1
fi

charts="${doc%.md}"
mkdir -p "$charts"
chartArgs=()
for perDay in 2 6 24; do
    cp "$out/$perDay/chart.png" "$charts/chart-$perDay.png"
    chartArgs+=(--chart "$perDay" "$(basename "$charts")/chart-$perDay.png")
done
"$root/build/yugemi-balance" "$doc" "${chartArgs[@]}" "${folders[@]}"
echo "balance.sh: wrote $doc"
