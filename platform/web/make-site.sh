#!/usr/bin/env bash
# Puts the browser build's static site together:
#   make-site.sh RESOURCES WASM_DIR SITE
# RESOURCES is a native build's resource folder (pictures, sheets, sounds, tables), WASM_DIR
# holds yugemi.js and yugemi.wasm, SITE is written anew: the page, its script and style, the
# game, its data file (resources plus the font cut down to the game's characters), the icons,
# the manifest and the service worker with the list of every file and a version made from
# their contents.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
resources="$(cd "$1" && pwd)"
wasm="$(cd "$2" && pwd)"
mkdir -p "$3"
site="$(cd "$3" && pwd)"
# The desktop game's label font (resources/CMakeLists.txt), cut down below.
font_source="${YUGEMI_WEB_FONT:-/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc}"
font_licence="${YUGEMI_WEB_FONT_LICENCE:-/usr/share/doc/fonts-noto-cjk/copyright}"
latin_source="${YUGEMI_WEB_LATIN_FONT:-/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf}"
latin_licence="${YUGEMI_WEB_LATIN_FONT_LICENCE:-/usr/share/doc/fonts-quicksand/copyright}"
latin_font="ttf_fonts/YugemiRounded-Bold.ttf"
# The name the game asks for its text font (common/GameConstants.h).
game_font="ttf_fonts/MiuraLinerMidashi.ttf"

export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
staging="$(dirname "$site")/data"
rm -rf "$site" "$staging"
mkdir -p "$site/icons" "$staging"

# What the game loads, without the build's bookkeeping.
(cd "$resources" && find . -type f \( -name '*.plist' -o -name '*.png' -o -name '*.mp3' -o -name '*.fnt' \) \
  ! -path './icons/*' ! -path '*/CMakeFiles/*' -exec cp --parents {} "$staging" \;)
/usr/bin/python3 "$here/font_subset.py" "$font_source" "$staging/$game_font" "$root"
# English letters are drawn in the desktop's Latin face (app/LanguageFaces.h), cut down the same
# way to the characters it has of those the game draws (platform/web/WebSystemFont.cpp finds it).
/usr/bin/python3 "$here/font_subset.py" "$latin_source" "$staging/$latin_font" "$root" --family "Yugemi Rounded" --lead
# The pictures made smaller for a phone's first visit: their colours reduced to a palette
# where that keeps them within a hair of the original (pngquant leaves a picture it cannot keep
# so close as it was), then recompressed without loss.
find "$staging" -name '*.png' -print0 |
  xargs -0 -P "${JOBS:-$(nproc)}" -n 4 pngquant --quality=65-100 --speed 3 --skip-if-larger --force --ext .png --strip || true
find "$staging" -name '*.png' -print0 | xargs -0 -P "${JOBS:-$(nproc)}" -n 4 optipng -quiet -o2

# The data file and its loader, which the page loads before the game (the program is linked
# with the file system it needs).
/usr/bin/python3 /usr/share/emscripten/tools/file_packager.py "$site/yugemi.data" \
  --preload "$staging@/resources" --js-output="$site/yugemi-data.js" --no-node 2>&1 | grep -v "FORCE_FILESYSTEM" >&2 || true

cp "$wasm/yugemi.js" "$wasm/yugemi.wasm" "$site/"
cp "$here/site/index.html" "$here/site/shell.js" "$here/site/style.css" "$here/site/manifest.webmanifest" "$site/"
for size in 192 512; do cp "$resources/icons/yugemi-$size.png" "$site/icons/"; done
# The fonts' licences travel with the fonts.
cp "$font_licence" "$site/FONT-LICENCE.txt"
cp "$latin_licence" "$site/LATIN-FONT-LICENCE.txt"

# The service worker: every file of the site, and a version that changes with any of them.
files="$(cd "$site" && find . -type f ! -name sw.js | sed 's|^\./||' | sort)"
version="$(cd "$site" && printf '%s\n' "$files" | xargs sha256sum | sha256sum | cut -c1-16)"
list="$(printf '%s\n' "./" $files | sed 's/.*/"&"/' | paste -sd, -)"
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|[$list]|" "$here/site/sw.js" >"$site/sw.js"
echo "web site: $site (version $version)"
