#!/usr/bin/env bash
# Builds the game for release and packs it as a Debian package: yugemi_<version>_<arch>.deb,
# installed under /usr with the program in /usr/games, checked with lintian (an error fails).
#   ./scripts/package-deb.sh [OUT_DIR]     (default: build-deb/)
# Install it with `sudo apt install ./yugemi_*.deb`; `sudo apt remove yugemi` takes it away.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Everything but the package's path goes to standard error, so a caller can take the last line.
"$root/scripts/install-deps.sh" >&2
build="${YUGEMI_DEB_BUILD:-$root/build-deb}"
out="${1:-$build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DYUGEMI_TESTS=OFF -DYUGEMI_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >&2
# Only what the package holds is built (the tools and the soak stay out).
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target yugemi yugemi_documents >&2
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"
deb=$(ls -t "$out"/yugemi_*.deb | head -n 1)
# lintian refuses nothing when run as root; its errors are what fails the package.
lintian --fail-on error --allow-root "$deb" >&2
echo "$deb"
