#!/usr/bin/env bash
# Installs the Debian packages the Windows build and its tests need: the
# mingw-w64 compiler (POSIX threads, for std::thread), Ninja, the host's Qt
# tools (moc, rcc), Wine to run the programs and tests, GoogleTest's sources
# to build the test library with the same compiler, and the IPA fonts that
# the portable folder carries. With --installer also NSIS and zip, and
# what the installer's check uses: xwd and netpbm for its screenshot, and
# Python for the sign-in of the installed program; with --test also the
# headless Chromium that loads the page mirute.exe serves, and openpyxl,
# which reads back the workbook mirute-summary.exe writes.
set -euo pipefail

packages=(
  cmake make ninja-build xz-utils
  g++-mingw-w64-x86-64-posix
  qt6-base-dev qt6-base-dev-tools
  wine wine64 xvfb xauth
  googletest
  fonts-ipafont-gothic fonts-ipafont-mincho
)
case "${1:-}" in
  --installer) packages+=(nsis zip x11-apps netpbm python3) ;;   # xwd and pnmtopng for the screenshot
  --test) packages+=(chromium chromium-driver python3-selenium python3-openpyxl) ;;
esac

bash "$(dirname "$0")/apt-install-missing.sh" "${packages[@]}"
