#!/usr/bin/env bash
# Runs the installer silently under Wine in a fresh prefix, checks what it
# put in Program Files and the Start menu, starts the installed program on
# a virtual screen with a screenshot, and uninstalls it silently, which
# must leave a RECDRV.DAT put beside the program.
#   packaging/windows/check-installer.sh INSTALLER.exe SCREENSHOT.png
set -euo pipefail
installer=$(realpath "$1"); shot=$(realpath -m "$2")
here=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX=$(mktemp -d)/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true; rm -rf "$(dirname "$WINEPREFIX")"' EXIT
wineboot --init >/dev/null 2>&1 || true
wine "$installer" /S
wineserver -w
folder="$WINEPREFIX/drive_c/Program Files/mirute"
for f in bin/mirute.exe bin/mirute-summary.exe bin/Qt6Widgets.dll bin/platforms/qwindows.dll \
         lib/mirute/modules/mirute-summary-window.dll share/mirute/beep.wav share/mirute/fonts/ipag.ttf uninstall.exe; do
  [ -f "$folder/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
for entry in ミルテ "ミルテ 先生用"; do
  [ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$entry.lnk" ] ||
    { echo "no Start-menu entry $entry" >&2; exit 1; }
done
bash "$here/scripts/windows-start-check.sh" "$folder" "$shot"
printf 'C:\\kiroku\\\r\n' > "$folder/bin/RECDRV.DAT"
wine "$folder/uninstall.exe" /S
wineserver -w
sleep 2   # the uninstaller runs again from a copy in the temporary folder
[ ! -f "$folder/bin/mirute.exe" ] || { echo "uninstall left the program" >&2; exit 1; }
[ -f "$folder/bin/RECDRV.DAT" ] || { echo "uninstall took RECDRV.DAT" >&2; exit 1; }
echo "installer: installed, started and uninstalled silently"
