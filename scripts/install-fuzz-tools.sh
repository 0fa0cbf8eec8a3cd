#!/usr/bin/env bash
# Installs the Debian packages that the fuzz targets need (`make fuzz`):
# clang and its sanitizer and libFuzzer runtimes. The program needs none.
# Harmless to re-run: it only calls apt when a package is missing.
set -euo pipefail

packages=(clang libclang-rt-14-dev)

bash "$(dirname "$0")/apt-install-missing.sh" "${packages[@]}"
