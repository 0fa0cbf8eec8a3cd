#!/usr/bin/env bash
# Installs the Debian packages that building and running the program need;
# with --test also those of the tests and benchmarks. The chart library
# needs the OpenGL module's development files, which Debian packs apart.
# Qt's own Japanese translations make its print and file dialogs speak
# Japanese; libxlsxwriter writes the summary's workbook. The summary's
# tests read printed pages with pdftotext and the workbook with openpyxl.
# Qt's HTTP Server and WebSockets serve the drill to the pupils' browsers,
# libqrencode draws its address as a QR code; the page is tested in
# Debian's headless Chromium through Selenium, and in WebKitGTK (the engine
# of the iPad's browser) on a virtual screen.
# Harmless to re-run: it only calls apt when a package is missing.
set -euo pipefail

packages=(
  cmake g++ make
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  qt6-charts-dev libqt6opengl6-dev
  libsodium-dev pkg-config
  fonts-ipafont-gothic fonts-ipafont-mincho
  qt6-translations-l10n libxlsxwriter-dev
  qt6-httpserver-dev qt6-websockets-dev libqrencode-dev
)
if [ "${1:-}" = "--test" ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev poppler-utils python3-openpyxl
    chromium chromium-driver python3-selenium gir1.2-webkit2-4.1 python3-gi xvfb xauth)
fi

bash "$(dirname "$0")/apt-install-missing.sh" "${packages[@]}"
