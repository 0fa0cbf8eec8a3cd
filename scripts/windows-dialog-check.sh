#!/usr/bin/env bash
# The dialogs Qt draws itself speak Japanese on Windows: runs
# toolkit_words_check under Wine on a virtual screen from the bin\ folder
# of a copy of the portable folder, so that it finds Qt's DLLs, plugins and
# catalogue as mirute.exe does there, and keeps its picture of the
# question it asks.
#   scripts/windows-dialog-check.sh PORTABLE_FOLDER CHECK.exe PICTURE.png
set -euo pipefail
folder=$(realpath "$1"); check=$(realpath "$2"); out=$(realpath -m "$3")
here=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$here/build-windows/wine}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
[ -d "$WINEPREFIX" ] || { mkdir -p "$WINEPREFIX"; wineboot --init >/dev/null 2>&1 || true; }
work=$(mktemp -d)
display=:$((300 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
cp -r "$folder" "$work/mirute"
cp "$check" "$work/mirute/bin/"
windows() { echo "Z:${1//\//\\}"; }
sleep 2
status=0
(cd "$work/mirute/bin" && timeout 120 wine "./$(basename "$check")" "$(windows "$work/mirute")" "$(windows "$out")") ||
  status=$?
wineserver -k 2>/dev/null || true
[ $status -eq 0 ] && echo "The toolkit's question in Japanese: $out"
exit $status
