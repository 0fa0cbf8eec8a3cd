#!/usr/bin/env bash
# Cross-builds libqrencode for Windows (a static library, with mingw-w64)
# from Debian 12's own source package, the same version and patches as the
# libqrencode-dev the Linux build uses. Debian packs no libqrencode for
# mingw. Only the library is built: no command-line tool, no PNG.
#   scripts/build-qrencode-windows.sh WORK_FOLDER PREFIX
# The archive's .dsc lists the checksums of the other two files, which
# dpkg-source checks when it unpacks them.
set -euo pipefail
work=$(realpath -m "$1"); prefix=$(realpath -m "$2")
version=4.1.1-1
pool=http://deb.debian.org/debian/pool/main/q/qrencode
bash "$(dirname "$0")/apt-install-missing.sh" dpkg-dev curl g++-mingw-w64-x86-64-posix make autoconf automake libtool pkg-config
mkdir -p "$work" && cd "$work"
for f in "qrencode_$version.dsc" qrencode_4.1.1.orig.tar.bz2 "qrencode_$version.debian.tar.xz"; do
  [ -f "$f" ] || curl -sSfO "$pool/$f"
done
rm -rf src
dpkg-source -x "qrencode_$version.dsc" src >/dev/null
cd src
[ -x configure ] || autoreconf -fi >/dev/null 2>&1
./configure --host=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix \
  --prefix="$prefix" --disable-shared --enable-static --without-tools --without-png \
  --disable-dependency-tracking >/dev/null
make -j "${JOBS:-2}" >/dev/null
make install >/dev/null
echo "libqrencode for Windows: $prefix/lib/libqrencode.a"
