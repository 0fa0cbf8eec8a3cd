#!/usr/bin/env bash
# Runs a Windows program under Wine in the build's own Wine prefix, with the
# mingw runtime and Qt DLLs on its search path; CMake runs the tests (and
# CTest each test) through this.
#   scripts/wine-run.sh PROGRAM.exe ARGS...
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
: "${MIRUTE_WINDOWS_DIR:=$here/build-windows}"
export WINEPREFIX=${WINEPREFIX:-$MIRUTE_WINDOWS_DIR/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
dirs=("$gcc_dir" /usr/x86_64-w64-mingw32/lib "$MIRUTE_WINDOWS_DIR/qt/bin")
winepath=""
for d in "${dirs[@]}"; do winepath+="Z:${d//\//\\};"; done
export WINEPATH="$winepath${WINEPATH:-}"
# Wine keeps the host's QT_* variables from Windows programs (they would
# name Linux's plugins) and passes WINEQT_* on without the WINE: the
# tests' QT_QPA_PLATFORM=offscreen reaches them that way.
while IFS= read -r name; do
  export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)
if [ ! -d "$WINEPREFIX" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1 || true
fi
exec wine "$@"
