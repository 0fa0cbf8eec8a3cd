#!/usr/bin/env bash
# Installs the Debian packages that building the Debian package (`make
# package`) and checking it need; the program itself needs none of them.
# Harmless to re-run: it only calls apt when a package is missing.
set -euo pipefail

packages=(
  dpkg-dev file                              # dpkg-shlibdeps, used by CPack
  lintian desktop-file-utils appstream       # checks of the package
)

bash "$(dirname "$0")/apt-install-missing.sh" "${packages[@]}"
