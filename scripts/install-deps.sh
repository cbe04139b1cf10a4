#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested.
# Only missing packages are installed; the list of what gets installed is printed first.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-ipafont-gothic fonts-noto-cjk fonts-quicksand
  libsqlite3-dev libpugixml-dev libpng-dev
  libcairo2-dev libpango1.0-dev libmp3lame-dev
  libdbus-1-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  # The desktop tests: a virtual X display clicked through with real mouse events, a private
  # session bus, and the validators of the launcher entry and the metainfo.
  xvfb xdotool libx11-dev dbus-daemon desktop-file-utils appstream
  # The Debian package: its dependencies worked out from the program, and its check.
  dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all build packages are present"
else
  echo "install-deps: installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser build and its tests: emscripten, Chromium, node and the tests' npm packages.
"$(dirname "$0")/../platform/web/install-deps.sh"
