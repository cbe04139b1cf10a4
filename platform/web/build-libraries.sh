#!/usr/bin/env bash
# Builds the C libraries of the browser build with emscripten, from Debian's own source
# packages (emscripten's ports would download them, which cannot work here): SDL2 with its
# image, font and sound libraries, freetype, libpng, zlib, pugixml and SQLite.
#
# The sources come through a private apt configuration with deb-src lines, so the system's
# own apt sources are left alone. Everything is kept in a cache folder named after the exact
# versions of the source packages and a digest of this script, so a second build (or CI on
# the same machine) reuses it in seconds; a change of version or of these flags builds anew.
#
#   build-libraries.sh            prints the install prefix (include/, lib/) on its last line
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
cache_root="${YUGEMI_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/yugemi-web}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
jobs="${JOBS:-8}"
# Debian's emscripten optimiser needs acorn from Debian's node modules.

packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype libpng1.6 zlib pugixml sqlite3)

# --- a private apt configuration for the source packages -----------------------------------
apt_dir="$cache_root/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
# One build at a time, whoever starts it (a developer and CI on the same machine).
exec 9>"$cache_root/lock"
flock 9
suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
mirror="${YUGEMI_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
security="${YUGEMI_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cat > "$apt_dir/sources.list.new" <<LIST
deb-src [signed-by=$keyring] $mirror $suite main
deb-src [signed-by=$keyring] $mirror $suite-updates main
deb-src [signed-by=$keyring] $security $suite-security main
LIST
mv "$apt_dir/sources.list.new" "$apt_dir/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root
  -o Debug::NoLocking=1)

# The index of source packages is refreshed at most once a day.
stamp="$apt_dir/updated"
if [ ! -f "$stamp" ] || [ -n "$(find "$stamp" -mmin +1440 2>/dev/null)" ]; then
  echo "web libraries: reading Debian's index of source packages" >&2
  apt-get "${apt_opts[@]}" -qq update >&2
  touch "$stamp"
fi

versions=""
for p in "${packages[@]}"; do
  v="$(apt-cache "${apt_opts[@]}" showsrc "$p" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1)"
  if [ -z "$v" ]; then
    echo "web libraries: Debian has no source package $p" >&2
    exit 1
  fi
  versions+="$p=$v "
done
key="$(printf '%s\n%s\n' "$versions" "$(emcc --version | head -1)" | cat - "$0" | sha256sum | cut -c1-16)"
dir="$cache_root/libs-$key"
prefix="$dir/prefix"
if [ -f "$dir/done" ]; then
  echo "$prefix"
  exit 0
fi

echo "web libraries: building $versions" >&2
rm -rf "$dir"
mkdir -p "$dir/src" "$prefix/include/SDL2" "$prefix/lib"
cd "$dir/src"
# apt-get source picks the newest version of each; unpacking needs dpkg-dev.
for p in "${packages[@]}"; do
  apt-get "${apt_opts[@]}" -qq source "$p" >"$dir/source-$p.log" 2>&1 || {
    cat "$dir/source-$p.log" >&2
    exit 1
  }
done
rm -f ./*.tar.* ./*.dsc ./*.asc
src_of() { find "$dir/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

CFLAGS=(-O2)
objects() { # objects NAME FILE... : compiles each C file into $dir/obj/NAME/ and archives them
  local name="$1"
  shift
  mkdir -p "$dir/obj/$name"
  local objs=() commands=() f o
  for f in "$@"; do
    o="$dir/obj/$name/$(basename "${f%.*}").o"
    objs+=("$o")
    commands+=("emcc ${EXTRA[*]} -c $f -o $o")
  done
  printf '%s\n' "${commands[@]}" | xargs -P "$jobs" -I{} sh -c '{}' >&2
  rm -f "$prefix/lib/lib$name.a"
  emar rcs "$prefix/lib/lib$name.a" "${objs[@]}"
}

# zlib: its C files straight (its CMake wants a file the Debian tarball lacks).
z="$(src_of zlib)"
EXTRA=("${CFLAGS[@]}" -I"$z" -DHAVE_UNISTD_H -DZ_HAVE_UNISTD_H)
objects z "$z"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
cp "$z/zlib.h" "$z/zconf.h" "$prefix/include/"

# libpng, with its prebuilt configuration.
png="$(src_of libpng1.6)"
cp "$png/scripts/pnglibconf.h.prebuilt" "$png/pnglibconf.h"
EXTRA=("${CFLAGS[@]}" -I"$png" -I"$prefix/include" -DPNG_ARM_NEON_OPT=0)
objects png "$png"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c
cp "$png/png.h" "$png/pngconf.h" "$png/pnglibconf.h" "$prefix/include/"

# pugixml.
pugi="$(src_of pugixml)"
EXTRA=("${CFLAGS[@]}")
objects pugixml "$pugi/src/pugixml.cpp"
cp "$pugi/src/pugixml.hpp" "$pugi/src/pugiconfig.hpp" "$prefix/include/"

# SQLite: the amalgamation is made natively (it needs tclsh), then compiled with emcc. One
# process has the save open, so the write-ahead journal keeps its index in memory (exclusive
# locking) instead of a shared-memory file.
sq="$(src_of sqlite3)"
mkdir -p "$dir/sqlite-native"
(cd "$dir/sqlite-native" && "$sq/configure" --disable-tcl >"$dir/sqlite-configure.log" 2>&1 &&
  make sqlite3.c >"$dir/sqlite-make.log" 2>&1)
EXTRA=("${CFLAGS[@]}" -DSQLITE_DEFAULT_LOCKING_MODE=1 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION
  -DSQLITE_DEFAULT_MEMSTATUS=0)
objects sqlite3 "$dir/sqlite-native/sqlite3.c"
cp "$dir/sqlite-native/sqlite3.h" "$dir/sqlite-native/sqlite3ext.h" "$prefix/include/"

# freetype, through its CMake with our zlib (its own copy would clash with it) and every other
# optional dependency off.
ft="$(src_of freetype)"
emcmake cmake -S "$ft" -B "$dir/build-freetype" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON -DBUILD_SHARED_LIBS=OFF >"$dir/freetype.log" 2>&1
cmake --build "$dir/build-freetype" -j"$jobs" >>"$dir/freetype.log" 2>&1
cmake --install "$dir/build-freetype" >>"$dir/freetype.log" 2>&1

# SDL2 itself, through its CMake (the configure step is the slow one of the whole build).
sdl="$(src_of libsdl2)"
emcmake cmake -S "$sdl" -B "$dir/build-sdl" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
  >"$dir/sdl.log" 2>&1 || {
  tail -30 "$dir/sdl.log" >&2
  exit 1
}
cmake --build "$dir/build-sdl" -j"$jobs" >>"$dir/sdl.log" 2>&1
cmake --install "$dir/build-sdl" >>"$dir/sdl.log" 2>&1
sdl_inc=(-I"$prefix/include/SDL2" -I"$prefix/include")

# SDL_image: PNG read through its bundled stb_image and written through its bundled miniz.
img="$(src_of libsdl2-image)"
img_files=()
for f in "$img"/IMG*.c; do
  case "$f" in *IMG_WIC.c) ;; *) img_files+=("$f") ;; esac
done
EXTRA=("${CFLAGS[@]}" "${sdl_inc[@]}" -DLOAD_PNG -DLOAD_BMP -DUSE_STBIMAGE)
objects SDL2_image "${img_files[@]}"
cp "$img/SDL_image.h" "$prefix/include/SDL2/"

# SDL_ttf over freetype.
ttf="$(src_of libsdl2-ttf)"
EXTRA=("${CFLAGS[@]}" "${sdl_inc[@]}" -I"$prefix/include/freetype2" -DTTF_USE_HARFBUZZ=0)
objects SDL2_ttf "$ttf/SDL_ttf.c"
cp "$ttf/SDL_ttf.h" "$prefix/include/SDL2/"

# SDL_mixer: MP3 through its bundled decoder, and WAV.
mix="$(src_of libsdl2-mixer)"
EXTRA=("${CFLAGS[@]}" "${sdl_inc[@]}" -I"$mix/include" -I"$mix/src" -I"$mix/src/codecs" -DMUSIC_MP3_DRMP3 -DMUSIC_WAV)
objects SDL2_mixer "$mix"/src/*.c "$mix"/src/codecs/{music_drmp3,mp3utils,music_wav,load_aiff,load_voc}.c
cp "$mix/include/SDL_mixer.h" "$prefix/include/SDL2/"

echo "$versions" >"$dir/versions.txt"
touch "$dir/done"
# Builds of other versions or flags are of no more use.
find "$cache_root" -maxdepth 1 -type d -name 'libs-*' ! -path "$dir" -exec rm -rf {} +
echo "web libraries: built in $dir" >&2
echo "$prefix"
