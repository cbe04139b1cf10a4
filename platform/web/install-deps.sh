#!/usr/bin/env bash
# Installs what the browser build and its tests need, from Debian's archive and npm: emscripten,
# the tools that fetch and unpack Debian's source packages, the font and the font subsetter,
# node with npm, Debian's Chromium, and the tests' npm packages (playwright-core, no browser
# download). Only what is missing is installed; the list is printed first.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

packages=(emscripten dpkg-dev debian-archive-keyring tcl fonttools fonts-noto-cjk fonts-quicksand pngquant optipng chromium)
# A node installed some other way (with its own npm) is used as it is.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps (web): installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests' npm packages, exactly as locked, again whenever the lock changes.
tests="$here/tests"
stamp="$tests/node_modules/.installed-lock.json"
if ! cmp -s "$tests/package-lock.json" "$stamp" 2>/dev/null; then
  echo "install-deps (web): installing the browser tests' npm packages"
  (cd "$tests" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$tests/package-lock.json" "$stamp"
fi
