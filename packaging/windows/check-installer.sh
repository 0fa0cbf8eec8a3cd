#!/usr/bin/env bash
# Runs the installer silently under Wine in a fresh prefix, checks what it
# put in Program Files and the Start menu, and the machine's settings
# folder %ProgramData%\mirute with its rights (administrators and SYSTEM
# write, users only read) but no RECDRV.DAT: a plain install keeps the
# record folder A:\, which the installed program's --self-check reports.
# Starts the installed program on a virtual screen with a screenshot. Then
# installs again with /RECORDS and /SECOND, which must write RECDRV.DAT
# there, and the installed program signs a pupil in and writes the record
# files into those folders. Uninstalls silently, which must leave a
# RECDRV.DAT put beside the program and the settings folder. Wine's netsh
# does nothing, and its icacls does not keep rights, so the firewall rule
# and the folder's rights are checked in the command lines the installer
# and the uninstaller ran (Wine's trace of the processes).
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
machine="$WINEPREFIX/drive_c/ProgramData/mirute"
[ -d "$machine" ] || { echo "the installer did not make %ProgramData%\\mirute" >&2; exit 1; }
[ ! -e "$machine/RECDRV.DAT" ] || { echo "a plain install wrote a RECDRV.DAT" >&2; exit 1; }
# A plain install: the record folder is the program's own A:\, as always.
(cd "$folder/bin" && wine ./mirute.exe --self-check > "$WINEPREFIX/../plain-check.txt" 2>&1) || true
grep -qF 'RECDRV.DAT がないので、記録のフォルダーはきまりの A:\ です。' "$WINEPREFIX/../plain-check.txt" ||
  { echo "after a plain install the self-check says:" >&2; cat "$WINEPREFIX/../plain-check.txt" >&2; exit 1; }
bash "$here/scripts/windows-start-check.sh" "$folder" "$shot"

# The folders given to a silent install over the first, the second in
# Japanese and without its final backslash, which the installer adds.
LC_ALL=C.UTF-8 WINEDEBUG=+process wine "$installer" /S '/RECORDS=C:\kiroku\' '/SECOND=C:\写し' \
  2> "$WINEPREFIX/../install-folders.log"
wineserver -w
expected=$(printf 'C:\\kiroku\\\r\nC:\\写し\\\r\n' | od -An -tx1)
actual=$(od -An -tx1 "$machine/RECDRV.DAT" 2>/dev/null || true)
[ "$actual" = "$expected" ] ||
  { echo "RECDRV.DAT after /RECORDS and /SECOND is not the two folders:" >&2; od -c "$machine/RECDRV.DAT" >&2 || true; exit 1; }
/usr/bin/python3 "$here/packaging/windows/installed-signin.py" "$folder/bin" \
  "$WINEPREFIX/drive_c/kiroku" "$WINEPREFIX/drive_c/写し"
(cd "$folder/bin" && wine ./mirute.exe --self-check > "$WINEPREFIX/../folders-check.txt" 2>&1) || true
for line in '○ RECDRV.DAT: C:\ProgramData\mirute\RECDRV.DAT（これを読みます）' \
            '○ 記録のフォルダー C:\kiroku\: 書けます' '○ 2つ目のフォルダー C:\写し\: 書けます'; do
  grep -qF -- "$line" "$WINEPREFIX/../folders-check.txt" ||
    { echo "the self-check does not say $line:" >&2; cat "$WINEPREFIX/../folders-check.txt" >&2; exit 1; }
done

printf 'C:\\kiroku\\\r\n' > "$folder/bin/RECDRV.DAT"
WINEDEBUG=+process wine "$folder/uninstall.exe" /S 2> "$WINEPREFIX/../uninstall.log"
wineserver -w
sleep 2   # the uninstaller runs again from a copy in the temporary folder
wineserver -w
[ ! -f "$folder/bin/mirute.exe" ] || { echo "uninstall left the program" >&2; exit 1; }
[ -f "$folder/bin/RECDRV.DAT" ] || { echo "uninstall took RECDRV.DAT" >&2; exit 1; }
[ -f "$machine/RECDRV.DAT" ] || { echo "uninstall took %ProgramData%\\mirute" >&2; exit 1; }
# The command lines each ran, as Wine's trace writes them: L"...", with
# \\, \" and \NNNN (a character in hexadecimal) for what is not ASCII.
command_lines() {
  python3 - "$1" "$2" <<'PY'
import re, sys
text = open(sys.argv[1], encoding='utf-8', errors='replace').read()
unescape = lambda m: chr(int(m.group(1), 16)) if len(m.group(1)) == 4 else m.group(1)
for quoted in re.findall(r'CreateProcessInternalW app .* cmdline L"((?:[^"\\]|\\.)*)"', text):
    line = re.sub(r'\\([0-9a-fA-F]{4}|.)', unescape, quoted)
    if line.lower().startswith(sys.argv[2] + ' '):
        print(line)
PY
}
rule='name="ミルテ (タブレット)"'
program='program="C:\Program Files\mirute\bin\mirute.exe"'
added="advfirewall firewall add rule $rule dir=in action=allow $program enable=yes profile=private,domain remoteip=localsubnet protocol=TCP"
deleted="advfirewall firewall delete rule $rule $program"
command_lines "$WINEPREFIX/../install.log" netsh > "$WINEPREFIX/../install.netsh"
command_lines "$WINEPREFIX/../uninstall.log" netsh > "$WINEPREFIX/../uninstall.netsh"
grep -qF -- "$added" "$WINEPREFIX/../install.netsh" ||
  { echo "the installer did not add the firewall rule; it ran:" >&2; cat "$WINEPREFIX/../install.netsh" >&2; exit 1; }
grep -qF -- "$deleted" "$WINEPREFIX/../uninstall.netsh" ||
  { echo "the uninstaller did not remove the firewall rule; it ran:" >&2; cat "$WINEPREFIX/../uninstall.netsh" >&2; exit 1; }
# The machine's folder: owned by Administrators, nothing inherited, and
# full control for Administrators and SYSTEM, read and run for Users (the
# pupils): no write, no change, no full control for them.
command_lines "$WINEPREFIX/../install.log" icacls > "$WINEPREFIX/../install.icacls"
machine_win='"C:\ProgramData\mirute"'
for step in "$machine_win /setowner *S-1-5-32-544 /T /C /Q" "$machine_win /reset /T /C /Q" \
            "$machine_win /inheritance:r /grant:r *S-1-5-32-544:(OI)(CI)F *S-1-5-18:(OI)(CI)F *S-1-5-32-545:(OI)(CI)RX /Q"; do
  grep -qxF -- "icacls $step" "$WINEPREFIX/../install.icacls" ||
    { echo "the installer did not run icacls $step; it ran:" >&2; cat "$WINEPREFIX/../install.icacls" >&2; exit 1; }
done
if grep -E 'S-1-5-32-545:[^ ]*\((F|M|W)\)' "$WINEPREFIX/../install.icacls"; then
  echo "the installer gave users write rights on %ProgramData%\\mirute" >&2; exit 1
fi
echo "installer: installed, started and uninstalled silently; %ProgramData%\\mirute made with administrators and SYSTEM writing, users only reading (icacls), and kept by the uninstall; a plain install keeps A:\\; /RECORDS and /SECOND wrote RECDRV.DAT, and the installed drill signed in and wrote its record files there; the firewall rule added and removed by netsh"
