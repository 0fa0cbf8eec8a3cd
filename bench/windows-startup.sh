#!/usr/bin/env bash
# Start-up benchmark under Wine: from launch to the window shown, of
# mirute.exe from the portable folder against the plain Qt window with
# about a hundred Japanese-captioned controls (qt-floor from the shared
# tools), cross-built here with the same Qt for Windows and started from a
# folder holding the same DLLs and plugins. The two alternate in the same
# run, each start on a fresh 1024 × 768 virtual screen (gui-startup-bench
# sees Wine's X11 windows as it sees any program's), in one Wine prefix
# whose session (wineserver, services, devices) is kept running through the
# run by a console program waiting on its input, as Windows itself is up
# before a program starts: otherwise every start would also start Wine's
# session, many times longer than either program's own start.
#
#   bench/windows-startup.sh [gui-startup-bench options]
#
# WINDOWS_DIR is the Windows build (build-windows; `make windows` first),
# TOOLS the folder with gui-startup-bench and qt-floor/ (../shared/tools
# beside the checkout), TOOLCHAINS the Qt for Windows' folder (as for
# `make windows`), RUNS the measured starts per program (7).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tools=$(realpath "${TOOLS:-$root/../shared/tools}")
toolchains=$(realpath "${TOOLCHAINS:-$root/../shared/toolchains}")
windows=$(realpath "${WINDOWS_DIR:-$root/build-windows}")
portable=$windows/mirute
qt=$windows/qt
[ -x "$portable/bin/mirute.exe" ] || { echo "no $portable/bin/mirute.exe: run make windows first" >&2; exit 1; }

# qt-floor.exe with the same Qt, the same compiler and the same DLLs.
floor=$windows/qt-floor
cmake -S "$tools/qt-floor" -B "$floor/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchains/mingw64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake > /dev/null
cmake --build "$floor/build" --target qt-floor -j 2 > /dev/null
rm -rf "$floor/bin" && cp -r "$portable/bin" "$floor/bin"
rm -f "$floor/bin"/mirute*.exe
cp "$floor/build/qt-floor.exe" "$floor/bin/"

export WINEPREFIX=${WINEPREFIX:-$windows/wine}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
[ -d "$WINEPREFIX" ] || { mkdir -p "$WINEPREFIX"; wineboot --init > /dev/null 2>&1 || true; }
wineserver -k 2> /dev/null || true
keep=$(mktemp -d)
mkfifo "$keep/input"
env -u DISPLAY wine cmd.exe < "$keep/input" > /dev/null 2>&1 &
exec 9> "$keep/input"
trap 'exec 9>&-; wineserver -k 2> /dev/null || true; rm -rf "$keep"' EXIT
env -u DISPLAY wine cmd.exe /c exit > /dev/null 2>&1   # returns once the session is up

# Both titles: the window that counts is the program's own.
"$tools/gui-startup-bench" -n "${RUNS:-7}" --screen 1024x768x24 --labels floor,mirute \
  --name 'qt-floor|ミルテ' "$@" -- \
  env WINEPREFIX="$WINEPREFIX" wine "$floor/bin/qt-floor.exe" ::: \
  env WINEPREFIX="$WINEPREFIX" wine "$portable/bin/mirute.exe"
