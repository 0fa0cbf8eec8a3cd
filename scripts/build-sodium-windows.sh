#!/usr/bin/env bash
# Cross-builds libsodium for Windows (a static library, with mingw-w64) from
# Debian 12's own source package, the same version and patches as the
# libsodium-dev the Linux build uses. Debian packs no libsodium for mingw.
#   scripts/build-sodium-windows.sh WORK_FOLDER PREFIX
# The archive's .dsc lists the checksums of the other two files, which
# dpkg-source checks when it unpacks them.
set -euo pipefail
work=$(realpath -m "$1"); prefix=$(realpath -m "$2")
version=1.0.18-1+deb12u1
pool=http://deb.debian.org/debian/pool/main/libs/libsodium
bash "$(dirname "$0")/apt-install-missing.sh" dpkg-dev curl g++-mingw-w64-x86-64-posix make autoconf automake libtool
mkdir -p "$work" && cd "$work"
for f in "libsodium_$version.dsc" libsodium_1.0.18.orig.tar.gz "libsodium_$version.debian.tar.xz"; do
  [ -f "$f" ] || curl -sSfO "$pool/$f"
done
rm -rf src
dpkg-source -x "libsodium_$version.dsc" src >/dev/null
cd src
# Debian's source has no configure script; its build makes one as here.
autoreconf -fi >/dev/null 2>&1
./configure --host=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix \
  --prefix="$prefix" --disable-shared --enable-static --disable-dependency-tracking >/dev/null
make -j "${JOBS:-2}" >/dev/null
make install >/dev/null
echo "libsodium for Windows: $prefix/lib/libsodium.a"
