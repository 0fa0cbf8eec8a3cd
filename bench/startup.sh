#!/usr/bin/env bash
# Start-up benchmark: from launch to the window shown, peak memory and idle
# processor use of the program, against a plain Qt window with about a
# hundred Japanese-captioned controls (qt-floor), alternated in the same run
# so both share the machine's noise. Each run gets its own virtual screen.
#
#   bench/startup.sh [gui-startup-bench options, e.g. --screen 1366x768x24]
#
# TOOLS is the folder with gui-startup-bench and qt-floor/ (by default
# ../shared/tools beside the checkout), BUILD_DIR the program's build folder
# (build), RUNS the measured runs per program (7).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tools=${TOOLS:-$root/../shared/tools}
build=${BUILD_DIR:-$root/build}
floor=$build/qt-floor

cmake -S "$tools/qt-floor" -B "$floor" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$floor" --target qt-floor -j 2 > /dev/null
cmake --build "$build" --target mirute -j 2 > /dev/null
exec "$tools/gui-startup-bench" -n "${RUNS:-7}" --labels floor,mirute "$@" -- "$floor/qt-floor" ::: "$build/bin/mirute"
