#!/usr/bin/env bash
# mirute-summary.exe under Wine against mirute-summary on Linux: the same
# record folder (the summary fuzzer's seeds, under Japanese file names in
# a Japanese folder) must give the same CSV bytes in every table.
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
exit $status
