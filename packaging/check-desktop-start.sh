#!/usr/bin/env bash
# Starts the installed program as the desktop's menu does, from the Exec
# line of its desktop entry, on a virtual screen with a window manager, and
# saves a screenshot; the teacher's entry is
# /usr/share/applications/org.mirute.mirute.teacher.desktop. Run by hand after installing the package; needs xvfb,
# imagemagick and openbox.
set -euo pipefail
out=${1:?usage: $0 <screenshot.png> [desktop entry, the drill's by default]}
entry=${2:-/usr/share/applications/org.mirute.mirute.desktop}

desktop-file-validate "$entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
echo "Exec line: $exec_line"

display=:$((100 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids=($!)
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

cd "$(mktemp -d)"
$exec_line &
app=$!
pids+=($app)
sleep 5
if ! kill -0 "$app" 2>/dev/null; then
  echo "the program did not stay up" >&2
  exit 1
fi
import -window root "$out"
echo "Screenshot: $out"
