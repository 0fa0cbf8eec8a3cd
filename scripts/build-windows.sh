#!/usr/bin/env bash
# Cross-builds the Windows programs with Debian's mingw-w64 and the Qt for
# Windows from the shared toolchains, and lays out the portable folder.
#   scripts/build-windows.sh WINDOWS_DIR TOOLCHAINS [TARGET...]
# WINDOWS_DIR holds Qt (qt/), the CMake build (build/) and the portable
# folder (mirute/). Without targets it builds the programs and the folder;
# with targets it builds just those (the tests, say).
set -euo pipefail
out=$(realpath -m "$1"); toolchains=$(realpath -m "$2"); shift 2
src=$(cd "$(dirname "$0")/.." && pwd)
archive="$toolchains/qt6-mingw64-6.4.2.tar.xz"
qt="$out/qt"
if [ ! -f "$archive" ]; then
  cat >&2 <<MISSING
The Qt for Windows is missing: $archive
(make TOOLCHAINS=<folder> looks in another folder). It is made, in about an
hour and a half on 2 cores, by
  bash scripts/build-qt-windows.sh $toolchains
from Debian's qt6-base source and Qt's sources of its modules, which it
looks for in that folder: qtsvg-6.4.2.tar.xz, qtcharts-6.4.2.tar.xz,
qtwebsockets-6.4.2.tar.xz and qthttpserver-6.4.2.tar.xz (tag v6.4.2).
MISSING
  exit 1
fi

# Unpacked once; the stamp names the archive it came from.
if [ "$(cat "$qt/.unpacked" 2>/dev/null)" != "$archive" ]; then
  rm -rf "$qt" && mkdir -p "$qt"
  tar xJf "$archive" -C "$qt"
  echo "$archive" > "$qt/.unpacked"
fi

# libsodium, for the teacher's passcode: built once from Debian's source.
sodium="$out/sodium"
[ -f "$sodium/lib/libsodium.a" ] || JOBS=${JOBS:-2} bash "$src/scripts/build-sodium-windows.sh" "$out/sodium-src" "$sodium"

# libqrencode, for the QR code of the served drill's address: the same.
qrencode="$out/qrencode"
[ -f "$qrencode/lib/libqrencode.a" ] || JOBS=${JOBS:-2} bash "$src/scripts/build-qrencode-windows.sh" "$out/qrencode-src" "$qrencode"

# libxlsxwriter and its zlib, for the summary's workbook: the same.
xlsxwriter="$out/xlsxwriter"
[ -f "$xlsxwriter/lib/libxlsxwriter.a" ] || JOBS=${JOBS:-2} bash "$src/scripts/build-xlsxwriter-windows.sh" "$out/xlsxwriter-src" "$xlsxwriter"

cmake -S "$src" -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSODIUM_ROOT="$sodium" -DQRENCODE_ROOT="$qrencode" -DXLSXWRITER_ROOT="$xlsxwriter" \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$src/cmake/mingw64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=env;MIRUTE_WINDOWS_DIR=$out;$src/scripts/wine-run.sh" \
  -DMIRUTE_WINDOWS_QT="$qt" \
  -DBUILD_TESTING=ON -DMIRUTE_BUILD_BENCHMARKS=OFF >/dev/null
jobs=${JOBS:-2}
if [ $# -gt 0 ]; then
  cmake --build "$out/build" -j "$jobs" --target "$@"
  exit 0
fi
cmake --build "$out/build" -j "$jobs" --target mirute mirute-summary mirute_summary_window
rm -rf "$out/mirute"
cmake --install "$out/build" --prefix "$out/mirute"
echo "The portable folder: $out/mirute"
