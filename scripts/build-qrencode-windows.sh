#!/usr/bin/env bash
# Cross-builds libqrencode for Windows (a static library, with mingw-w64)
# from the source of Debian 12's package, the same version the Linux build's
# libqrencode-dev is built from. Debian packs no libqrencode for mingw. Only
# the library is built: no command-line tool, no PNG.
#   scripts/build-qrencode-windows.sh WORK_FOLDER PREFIX
# Debian's own part (debian.tar.xz) patches only the command-line tool
# (qrenc), which is not built here, so the original archive is enough; its
# SHA-256 is checked against the one the package's .dsc lists.
set -euo pipefail
work=$(realpath -m "$1"); prefix=$(realpath -m "$2")
version=4.1.1-1
orig=qrencode_4.1.1.orig.tar.bz2
pool=http://deb.debian.org/debian/pool/main/q/qrencode
bash "$(dirname "$0")/apt-install-missing.sh" curl g++-mingw-w64-x86-64-posix make autoconf automake libtool pkg-config
mkdir -p "$work" && cd "$work"
for f in "qrencode_$version.dsc" "$orig"; do
  [ -f "$f" ] || curl -sSfO "$pool/$f"
done
want=$(sed -n '/^Checksums-Sha256:/,/^[^ ]/p' "qrencode_$version.dsc" | awk -v f="$orig" '$3 == f {print $1}')
have=$(sha256sum "$orig" | cut -d' ' -f1)
if [ -z "$want" ] || [ "$want" != "$have" ]; then
  echo "$orig does not match qrencode_$version.dsc" >&2
  exit 1
fi
rm -rf src && mkdir src
tar xjf "$orig" -C src --strip-components=1
cd src
[ -x configure ] || autoreconf -fi >/dev/null 2>&1
./configure --host=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix \
  --prefix="$prefix" --disable-shared --enable-static --without-tools --without-png \
  --disable-dependency-tracking >/dev/null
make -j "${JOBS:-2}" >/dev/null
make install >/dev/null
echo "libqrencode for Windows: $prefix/lib/libqrencode.a"
