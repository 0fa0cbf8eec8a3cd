#!/usr/bin/env bash
# Starts mirute.exe from the portable folder alone (no other DLL folder on
# its search path) under Wine on a virtual screen, checks it stays up and
# saves a screenshot.
#   scripts/windows-start-check.sh PORTABLE_FOLDER SCREENSHOT.png [SECONDS]
set -euo pipefail
folder=$(realpath "$1"); out=$(realpath -m "$2"); wait_s=${3:-20}
here=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$here/build-windows/wine}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
[ -d "$WINEPREFIX" ] || { mkdir -p "$WINEPREFIX"; wineboot --init >/dev/null 2>&1 || true; }

display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 2
cd "$folder/bin"
wine ./mirute.exe >/dev/null 2>&1 &
app=$!
sleep "$wait_s"
if ! kill -0 "$app" 2>/dev/null; then
  echo "mirute.exe did not stay up" >&2
  exit 1
fi
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$out"
kill "$app" 2>/dev/null || true
wineserver -k 2>/dev/null || true
echo "Screenshot: $out"
