#!/usr/bin/env bash
# Makes the NSIS installer and the zip of the portable folder from
# WINDOWS_DIR/mirute/: WINDOWS_DIR/mirute-setup-<version>.exe and
# WINDOWS_DIR/mirute-<version>-windows.zip.
#   packaging/windows/make-installer.sh WINDOWS_DIR
set -euo pipefail
out=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
version=$(sed -n 's/^project(mirute VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
[ -d "$out/mirute" ] || { echo "no portable folder in $out/mirute: run make windows" >&2; exit 1; }
makensis -V2 -INPUTCHARSET UTF8 -DPORTABLE="$out/mirute" -DVERSION="$version" \
  -DOUTFILE="$out/mirute-setup-$version.exe" "$here/mirute.nsi"
rm -f "$out/mirute-$version-windows.zip"
(cd "$out" && zip -qr "mirute-$version-windows.zip" mirute)
echo "$out/mirute-setup-$version.exe"
echo "$out/mirute-$version-windows.zip"
