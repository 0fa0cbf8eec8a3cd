#!/usr/bin/env bash
# Runs the installer silently under Wine in a fresh prefix, checks what it
# put in Program Files and the Start menu, starts the installed program on
# a virtual screen with a screenshot, and uninstalls it silently, which
# must leave a RECDRV.DAT put beside the program. Wine's netsh does
# nothing, so the firewall rule is checked in the command lines the
# installer and the uninstaller ran (Wine's trace of the processes).
#   packaging/windows/check-installer.sh INSTALLER.exe SCREENSHOT.png
set -euo pipefail
installer=$(realpath "$1"); shot=$(realpath -m "$2")
here=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX=$(mktemp -d)/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true; rm -rf "$(dirname "$WINEPREFIX")"' EXIT
wineboot --init >/dev/null 2>&1 || true
WINEDEBUG=+process wine "$installer" /S 2> "$WINEPREFIX/../install.log"
wineserver -w
folder="$WINEPREFIX/drive_c/Program Files/mirute"
for f in bin/mirute.exe bin/mirute-summary.exe bin/Qt6Widgets.dll bin/platforms/qwindows.dll \
         lib/mirute/modules/mirute-summary-window.dll lib/mirute/modules/mirute-served-drill.dll share/mirute/beep.wav share/mirute/fonts/ipag.ttf uninstall.exe; do
  [ -f "$folder/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
for entry in ミルテ "ミルテ 先生用"; do
  [ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$entry.lnk" ] ||
    { echo "no Start-menu entry $entry" >&2; exit 1; }
done
bash "$here/scripts/windows-start-check.sh" "$folder" "$shot"
printf 'C:\\kiroku\\\r\n' > "$folder/bin/RECDRV.DAT"
WINEDEBUG=+process wine "$folder/uninstall.exe" /S 2> "$WINEPREFIX/../uninstall.log"
wineserver -w
sleep 2   # the uninstaller runs again from a copy in the temporary folder
wineserver -w
[ ! -f "$folder/bin/mirute.exe" ] || { echo "uninstall left the program" >&2; exit 1; }
[ -f "$folder/bin/RECDRV.DAT" ] || { echo "uninstall took RECDRV.DAT" >&2; exit 1; }
# The netsh command lines each ran, as Wine's trace writes them: L"...",
# with \\, \" and \NNNN (a character in hexadecimal) for what is not ASCII.
netsh_lines() {
  python3 - "$1" <<'PY'
import re, sys
text = open(sys.argv[1], encoding='utf-8', errors='replace').read()
unescape = lambda m: chr(int(m.group(1), 16)) if len(m.group(1)) == 4 else m.group(1)
for quoted in re.findall(r'CreateProcessInternalW app .* cmdline L"((?:[^"\\]|\\.)*)"', text):
    line = re.sub(r'\\([0-9a-fA-F]{4}|.)', unescape, quoted)
    if line.lower().startswith('netsh '):
        print(line)
PY
}
rule='name="ミルテ (タブレット)"'
program='program="C:\Program Files\mirute\bin\mirute.exe"'
added="advfirewall firewall add rule $rule dir=in action=allow $program enable=yes profile=private,domain remoteip=localsubnet protocol=TCP"
deleted="advfirewall firewall delete rule $rule $program"
netsh_lines "$WINEPREFIX/../install.log" > "$WINEPREFIX/../install.netsh"
netsh_lines "$WINEPREFIX/../uninstall.log" > "$WINEPREFIX/../uninstall.netsh"
grep -qF -- "$added" "$WINEPREFIX/../install.netsh" ||
  { echo "the installer did not add the firewall rule; it ran:" >&2; cat "$WINEPREFIX/../install.netsh" >&2; exit 1; }
grep -qF -- "$deleted" "$WINEPREFIX/../uninstall.netsh" ||
  { echo "the uninstaller did not remove the firewall rule; it ran:" >&2; cat "$WINEPREFIX/../uninstall.netsh" >&2; exit 1; }
echo "installer: installed, started and uninstalled silently; the firewall rule added and removed by netsh"
