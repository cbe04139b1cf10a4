#!/usr/bin/env bash
# Draws the contact sheets of the hundred item pictures from the build's sprite sheet, so that
# anyone can review the whole set at a glance:
#
#   scripts/contact-sheet.sh [OUT_DIR]   items-tile.png (the lists' tile size, with names) and
#                                        items-card.png (the item card's size) into OUT_DIR
#                                        (default docs/, where the committed sheets live)
#
# The pictures are built first (release, in build/, as run.sh does); JOBS sets the parallelism.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/docs"
for arg in "$@"; do
  case "$arg" in
    -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "contact-sheet: unknown option $arg" >&2; exit 2 ;;
    *) out="$arg" ;;
  esac
done

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j"${JOBS:-$(nproc)}" --target yugemi_assets yugemi_contact_sheet
mkdir -p "$out"
"$root/build/tools/yugemi_contact_sheet" "$root/build/resources" "$root/resources/ONIGIRI.plist" "$out"
