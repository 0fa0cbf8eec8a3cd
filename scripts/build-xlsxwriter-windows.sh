#!/usr/bin/env bash
# Cross-builds libxlsxwriter for Windows and the zlib it compresses with
# (static libraries, with mingw-w64) from Debian 12's own source packages,
# the versions the Linux build's libxlsxwriter-dev and zlib1g-dev are
# built from. Debian packs neither for mingw.
#   scripts/build-xlsxwriter-windows.sh WORK_FOLDER PREFIX
# Each .dsc must have the SHA-256 written below; it lists the checksums of
# its other files, which dpkg-source checks as it unpacks them.
# Where Debian's build takes the system's minizip and OpenSSL's MD5,
# libxlsxwriter's own copies (in the same source) are built in. One change
# to it, patches/libxlsxwriter-wide-file-names.patch, lets a Windows file
# name hold any character (a Japanese folder on a machine of any code page).
set -euo pipefail
work=$(realpath -m "$1"); prefix=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
pool=http://deb.debian.org/debian/pool/main
zlib_dsc=zlib_1.2.13.dfsg-1.dsc
zlib_files=(zlib_1.2.13.dfsg.orig.tar.bz2 zlib_1.2.13.dfsg-1.debian.tar.xz)
zlib_sha256=3fa1e6b2fc525062aa88207dda52fed8e045373c809d362fe8a2bfbf7cf515a8
xlsx_dsc=libxlsxwriter_1.1.4-2.dsc
xlsx_files=(libxlsxwriter_1.1.4.orig.tar.gz libxlsxwriter_1.1.4-2.debian.tar.xz)
xlsx_sha256=8e53fa5625ec415e16f62411036de83eed6ec93a3499c4e159d5b119dbbc81ba
bash "$here/apt-install-missing.sh" dpkg-dev curl g++-mingw-w64-x86-64-posix make cmake ninja-build patch
mkdir -p "$work" && cd "$work"

# Fetches a source package from the archive's pool and unpacks it in $2.
unpack() {
  local folder=$1 dir=$2 dsc=$3 sha256=$4; shift 4
  local f
  for f in "$dsc" "$@"; do
    [ -f "$f" ] || curl -sSfO "$pool/$folder/$f"
  done
  if ! echo "$sha256  $dsc" | sha256sum -c --quiet - >/dev/null 2>&1; then
    echo "$dsc is not the one this script was written for (SHA-256)" >&2
    exit 1
  fi
  rm -rf "$dir"
  dpkg-source -x "$dsc" "$dir" >/dev/null 2>&1 || { echo "$dsc: dpkg-source could not unpack it" >&2; exit 1; }
}

# zlib: its configure knows mingw; only the static library is made.
unpack z/zlib zlib "$zlib_dsc" "$zlib_sha256" "${zlib_files[@]}"
(cd zlib &&
  CHOST=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix AR=x86_64-w64-mingw32-ar \
    RANLIB=x86_64-w64-mingw32-ranlib ./configure --static --prefix="$prefix" >/dev/null &&
  make -j "${JOBS:-2}" libz.a >/dev/null &&
  make install >/dev/null)

unpack libx/libxlsxwriter libxlsxwriter "$xlsx_dsc" "$xlsx_sha256" "${xlsx_files[@]}"
patch -s -d libxlsxwriter -p1 < "$here/patches/libxlsxwriter-wide-file-names.patch"
cat > mingw.cmake <<TOOLCHAIN
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
TOOLCHAIN
cmake -S libxlsxwriter -B libxlsxwriter/build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/mingw.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" >/dev/null
cmake --build libxlsxwriter/build -j "${JOBS:-2}" >/dev/null
cmake --install libxlsxwriter/build >/dev/null
echo "libxlsxwriter and zlib for Windows: $prefix/lib/libxlsxwriter.a, $prefix/lib/libz.a"
