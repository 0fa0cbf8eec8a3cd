#!/usr/bin/env bash
# mirute-summary.exe under Wine against mirute-summary on Linux: the same
# record folder (the summary fuzzer's seeds and a pupil's answers typed in
# several ways, under Japanese file names in a Japanese folder) must give
# the same CSV bytes in every table, and the same workbook (--xlsx, to a
# Japanese file name) read back with openpyxl: the same sheets, each cell
# of the same value and kind, the typed answers text on both.
#   scripts/windows-compare-summary.sh LINUX_PROGRAM WINDOWS_PORTABLE_FOLDER
set -euo pipefail
linux=$(realpath "$1"); portable=$(realpath "$2")
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
records="$work/学習記録"
mkdir -p "$records/5年1組"
n=0
names=(あいう かきく さしす たちつ なにぬ はひふ まみむ)
for seed in "$here"/fuzz/corpus/summary_reader/*; do
  name=${names[$((n % ${#names[@]}))]}
  dir=$records; [ $((n % 2)) -eq 1 ] && dir="$records/5年1組"
  file="$dir/${name}_-226_09$(printf %02d $n).REC"
  cp "$seed" "$file"
  # Noon in UTC is the same day in every zone Wine and Linux may differ by.
  touch -d "2026-06-$(printf %02d $((10 + n))) 12:00:00 UTC" "$file"
  n=$((n + 1))
done
# Answers a spreadsheet would read as numbers.
printf '%s\r\n' "ミルテ 'えお'" "レベル01,'スタート','09:00:00'" "'3.6 ÷ 6 = ','.6',×,5,5'" \
  "'7.5 ÷ 3 = ','2.50',×,6,1'" "'28.6 ÷ 2 = ','14.30',×,7,1'" "'8.4 ÷ 4 = ','2',×,3,1'" |
  iconv -f UTF-8 -t CP932 > "$records/えお_-226_0990.REC"
touch -d "2026-06-30 12:00:00 UTC" "$records/えお_-226_0990.REC"
status=0
for table in "" --levels --days --mistakes; do
  "$linux" $table "$records" > "$work/linux.csv" 2>/dev/null || true
  (cd "$work" && "$here/scripts/wine-run.sh" "$portable/bin/mirute-summary.exe" $table '学習記録' \
      > "$work/windows.csv" 2>/dev/null) || true
  if [ ! -s "$work/linux.csv" ]; then
    echo "mirute-summary ${table:-(pupils)}: no CSV on Linux" >&2; status=1
  elif cmp -s "$work/linux.csv" "$work/windows.csv"; then
    echo "mirute-summary ${table:-(pupils)}: the same $(wc -c < "$work/linux.csv") bytes"
  else
    echo "mirute-summary ${table:-(pupils)}: the CSV differs" >&2
    diff <(od -c "$work/linux.csv") <(od -c "$work/windows.csv") | head -20 >&2
    status=1
  fi
done

"$linux" --xlsx "$work/linux.xlsx" "$records" 2>/dev/null || true
(cd "$work" && "$here/scripts/wine-run.sh" "$portable/bin/mirute-summary.exe" --xlsx 'まとめ.xlsx' '学習記録' \
    >/dev/null 2>&1) || true
if [ ! -s "$work/まとめ.xlsx" ]; then
  echo "mirute-summary --xlsx: no workbook on Windows" >&2; status=1
else
  # Debian's own Python, which python3-openpyxl installs into.
  /usr/bin/python3 - "$work/linux.xlsx" "$work/まとめ.xlsx" <<'PYTHON' || status=1
import sys, openpyxl

def read(path):
    book = openpyxl.load_workbook(path)
    return {sheet.title: {"cells": [[(type(c.value).__name__, c.value) for c in row] for row in sheet.iter_rows()],
                          "frozen": sheet.freeze_panes,
                          "widths": {k: d.width for k, d in sheet.column_dimensions.items()}}
            for sheet in book.worksheets}

linux, windows = read(sys.argv[1]), read(sys.argv[2])
if list(linux) != list(windows):
    sys.exit(f"mirute-summary --xlsx: the sheets differ: {list(linux)} and {list(windows)}")
status = 0
for name, sheet in linux.items():
    other = windows[name]
    if sheet == other:
        print(f"mirute-summary --xlsx, {name}: the same {len(sheet['cells'])} rows")
        continue
    status = 1
    for row, (a, b) in enumerate(zip(sheet["cells"], other["cells"]), 1):
        if a != b:
            print(f"mirute-summary --xlsx, {name}: row {row} differs:\n  {a}\n  {b}", file=sys.stderr)
            break
    else:
        print(f"mirute-summary --xlsx, {name}: differs ({len(sheet['cells'])} and {len(other['cells'])} rows,"
              f" frozen {sheet['frozen']} and {other['frozen']})", file=sys.stderr)
cells = windows["まちがえた答え"]["cells"]
heads = [value for _, value in cells[0]]
column = heads.index("入れた答え")   # the workbook's head in the window's words
typed = [row[column] for row in cells[1:] if row[0][1] == "えお"]
if typed != [("str", ".6"), ("str", "2.50"), ("str", "14.30"), ("str", "2")]:
    print(f"mirute-summary --xlsx: the typed answers are not kept as typed: {typed}", file=sys.stderr)
    status = 1
else:
    print("mirute-summary --xlsx: the typed answers are text as typed: " + ", ".join(v for _, v in typed))
sys.exit(status)
PYTHON
fi
exit $status
