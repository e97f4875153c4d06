#!/usr/bin/env bash
# Builds the browser build's libraries (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf,
# FreeType) with emcc from Debian's source packages, once.
#
#   web-deps.sh PREFIX_LINK
#
# Emscripten's own ports would be downloaded, which this machine cannot do, so
# the sources come from Debian (`apt-get source`, through a deb-src entry for the
# mirror the machine already uses). The result lives in a cache outside the work
# tree, keyed by the pinned versions and this script, so a fresh clone (CI)
# builds them only when the versions or the recipe change; PREFIX_LINK becomes a
# symbolic link to it.
set -euo pipefail

# The link itself, never what it points to now (the libraries of an older recipe).
link=$(realpath -m "$(dirname "$1")")/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)

# The source packages this script was written and tested against.
pins=(
  libsdl2=2.26.5+dfsg-1
  libsdl2-image=2.6.3+dfsg-1
  libsdl2-mixer=2.6.2+dfsg-2
  libsdl2-ttf=2.20.1+dfsg-2
  freetype=2.12.1+dfsg-5+deb12u4
)
# Raise when the recipe below changes what it builds.
recipe=2
key=$( (printf '%s\n' "${pins[@]}" "recipe $recipe"; emcc --version | sed -n 1p) | sha256sum | cut -c1-16)
cache_root=${MORVAINE_WEB_CACHE:-$HOME/.cache/morvaine-web}
cache=$cache_root/deps-$key
prefix=$cache/prefix

if [ -f "$cache/done" ]; then
  ln -sfn "$prefix" "$link"
  exit 0
fi

echo "web: building the libraries once into $cache"
# Libraries of other versions or recipes are not needed any more.
rm -rf "$cache_root"/deps-*
mkdir -p "$cache/src" "$prefix/include/SDL2" "$prefix/lib"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# ---- sources ------------------------------------------------------------------
# A deb-src line for each deb line of the machine's own Debian mirror, in a file
# of its own, so the machine's sources list is never edited.
src_list=/etc/apt/sources.list.d/morvaine-web-src.sources
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version: 2.26.5+dfsg-1$'; then
  uri=$(grep -rhs '^URIs:' /etc/apt/sources.list.d/debian.sources | head -1 | awk '{print $2}')
  [ -n "$uri" ] || uri=$(grep -hs '^deb ' /etc/apt/sources.list | awk '{print $2}' | head -1)
  [ -n "$uri" ] || uri=http://deb.debian.org/debian
  $sudo tee "$src_list" >/dev/null <<EOF
Types: deb-src
URIs: $uri
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $sudo apt-get update -qq
fi

cd "$cache/src"
for pin in "${pins[@]}"; do
  apt-get source -qq --download-only "$pin" 2>&1 | grep -v '^W: Download is performed unsandboxed' || true
done
# The upstream tarballs only: the Debian packaging patches concern Debian's build.
for tarball in libsdl2_*.orig.tar.* libsdl2-image_*.orig.tar.* libsdl2-mixer_*.orig.tar.* \
               libsdl2-ttf_*.orig.tar.* freetype_*dfsg.orig.tar.*; do
  tar xf "$tarball"
done

# What was unpacked must be what the recipe below expects.
expect() {   # FILE PATTERN
  grep -q "$2" "$1" || { echo "web: $1 does not say '$2': the source packages changed" >&2; exit 1; }
}
expect SDL2-2.26.5/include/SDL_version.h '#define SDL_PATCHLEVEL  *5'
expect SDL2_image-2.6.3/SDL_image.h '#define SDL_IMAGE_PATCHLEVEL  *3'
expect SDL2_mixer-2.6.2/include/SDL_mixer.h '#define SDL_MIXER_PATCHLEVEL  *2'
expect SDL2_ttf-2.20.1/SDL_ttf.h '#define SDL_TTF_PATCHLEVEL  *1'
expect freetype-2.12.1/include/freetype/freetype.h '#define FREETYPE_PATCH  *1'
for f in SDL2_image-2.6.3/stb_image.h SDL2_mixer-2.6.2/src/codecs/stb_vorbis/stb_vorbis.h; do
  [ -f "$f" ] || { echo "web: $f is missing from the source package" >&2; exit 1; }
done

flags=(-O2 -mbulk-memory -msimd128)
jobs=2
top=$PWD

# Compiles C files into OUT_DIR, one object per file named after the file:
#   compile OUT_DIR FLAGS... -- SOURCES...
# Each emcc call takes a share of the files: emcc's own start-up costs more
# than compiling most of these files.
compile() {
  local out=$1; shift
  local cflags=()
  while [ "$1" != "--" ]; do cflags+=("$1"); shift; done
  shift
  mkdir -p "$out"
  local files=("$@") pids=() k
  for ((k = 0; k < jobs; ++k)); do
    local share=()
    for ((i = k; i < ${#files[@]}; i += jobs)); do share+=("$top/${files[i]}"); done
    [ ${#share[@]} -gt 0 ] || continue
    (cd "$out" && emcc -c "${flags[@]}" "${cflags[@]}" "${share[@]}") & pids+=($!)
  done
  for k in "${pids[@]}"; do wait "$k"; done
}

# ---- SDL2: its sources with the configuration SDL ships for Emscripten -------------
# (SDL's own CMake build tries a hundred small programs through emcc first,
# which takes longer than building the library.)
sdl=SDL2-2.26.5
sdl_dirs=". atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file filesystem/emscripten
  haptic haptic/dummy joystick joystick/emscripten joystick/virtual libm loadso/dlopen locale locale/emscripten misc
  misc/emscripten power power/emscripten render render/software render/opengles2 sensor sensor/dummy stdlib thread
  thread/generic timer timer/unix video video/dummy video/emscripten video/yuv2rgb"
sdl_sources=()
for d in $sdl_dirs; do sdl_sources+=($sdl/src/$d/*.c); done
compile obj-sdl2 -I"$top/$sdl/include" -I"$top/$sdl/src" -- "${sdl_sources[@]}"
emar rcs "$prefix/lib/libSDL2.a" obj-sdl2/*.o
cp $sdl/include/*.h "$prefix/include/SDL2/"

# ---- FreeType: the base and the default modules, without outside libraries ------------
ft=freetype-2.12.1
ft_sources=($ft/src/base/{ftsystem,ftinit,ftdebug,ftbase,ftbbox,ftbdf,ftbitmap,ftcid,ftfstype,ftgasp,ftglyph}.c
  $ft/src/base/{ftgxval,ftmm,ftotval,ftpatent,ftpfr,ftstroke,ftsynth,fttype1,ftwinfnt}.c
  $ft/src/{autofit/autofit,bdf/bdf,cff/cff,cid/type1cid,pcf/pcf,pfr/pfr,psaux/psaux,pshinter/pshinter}.c
  $ft/src/{psnames/psnames,raster/raster,sdf/sdf,sfnt/sfnt,smooth/smooth,svg/svg,truetype/truetype}.c
  $ft/src/{type1/type1,type42/type42,winfonts/winfnt,gzip/ftgzip,lzw/ftlzw}.c)
compile obj-freetype -DFT2_BUILD_LIBRARY -I"$top/$ft/include" -- "${ft_sources[@]}"
emar rcs "$prefix/lib/libfreetype.a" obj-freetype/*.o
mkdir -p "$prefix/include/freetype2"
cp -r $ft/include/ft2build.h $ft/include/freetype "$prefix/include/freetype2/"

# ---- the three SDL2 add-ons: a handful of C files each -----------------------------
# Compiled with the only formats the game uses, PNG through stb_image and Ogg
# Vorbis through stb_vorbis, so no further library is needed.
sdl_inc=-I$prefix/include/SDL2
image=SDL2_image-2.6.3
image_sources=()
for f in $image/IMG*.c; do [ "$f" = $image/IMG_WIC.c ] || image_sources+=("$f"); done
compile obj-image "$sdl_inc" -DLOAD_PNG -DLOAD_BMP -DUSE_STBIMAGE -DSDL_IMAGE_SAVE_PNG=1 -- "${image_sources[@]}"
emar rcs "$prefix/lib/libSDL2_image.a" obj-image/*.o
cp $image/SDL_image.h "$prefix/include/SDL2/"

mixer=SDL2_mixer-2.6.2
compile obj-mixer "$sdl_inc" -I"$top/$mixer/include" -I"$top/$mixer/src" -I"$top/$mixer/src/codecs" \
  -DMUSIC_WAV -DMUSIC_OGG -DOGG_USE_STB -- \
  $mixer/src/*.c $mixer/src/codecs/{load_aiff,load_voc,music_wav,music_ogg_stb,mp3utils}.c
emar rcs "$prefix/lib/libSDL2_mixer.a" obj-mixer/*.o
cp $mixer/include/SDL_mixer.h "$prefix/include/SDL2/"

ttf=SDL2_ttf-2.20.1
compile obj-ttf "$sdl_inc" -I"$prefix/include/freetype2" -- $ttf/SDL_ttf.c
emar rcs "$prefix/lib/libSDL2_ttf.a" obj-ttf/*.o
cp $ttf/SDL_ttf.h "$prefix/include/SDL2/"

# The sources are not needed again; the pins and the libraries are.
rm -rf "$cache/src"
printf '%s\n' "${pins[@]}" > "$prefix/VERSIONS"
touch "$cache/done"
ln -sfn "$prefix" "$link"
echo "web: libraries ready"
