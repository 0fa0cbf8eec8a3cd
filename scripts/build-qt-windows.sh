#!/usr/bin/env bash
# Rebuilds the Qt for Windows that `make windows` unpacks,
# qt6-mingw64-6.4.2.tar.xz: Qt 6.4.2 for 64-bit Windows, built with Debian
# 12's mingw-w64 compiler (POSIX threads) and the host's Qt 6.4.2 tools.
#   scripts/build-qt-windows.sh TOOLCHAINS [WORK_FOLDER]
# qtbase (Core, Gui, Widgets, PrintSupport, Network, Concurrent, Test and
# their plugins) comes from Debian's own source package qt6-base, the
# version of the host's qt6-base-dev; Qt Svg, Qt Charts, Qt WebSockets and
# Qt HTTP Server from Qt's own sources at tag v6.4.2, kept in TOOLCHAINS as
# qtsvg-6.4.2.tar.xz, qtcharts-6.4.2.tar.xz, qtwebsockets-6.4.2.tar.xz and
# qthttpserver-6.4.2.tar.xz (Debian's source packages of these could not be
# fetched where this was written); Qt's Japanese catalogues from Debian's
# qt6-translations-l10n (a .qm file is the same on every system). Every
# source is checked against the SHA-256 written below. The archive is
# written to TOOLCHAINS. About an hour and a half on 2 cores (JOBS).
set -euo pipefail
toolchains=$(realpath "$1")
work=$(realpath -m "${2:-${TMPDIR:-/tmp}/qt-windows-build}")
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
prefix="$work/prefix"
archive="$toolchains/qt6-mingw64-6.4.2.tar.xz"
toolchain="$here/cmake/mingw64.cmake"
base_version=6.4.2+dfsg-10
base_dsc=qt6-base_$base_version.dsc
base_dsc_sha256=1b4b5c8610a553d4211fa81e268b1a3b0a6339ae5444fdb7e60d7616da651970
base_orig=qt6-base_6.4.2+dfsg.orig.tar.xz
modules=(
  "qtsvg 3d48c82b9493356e2f4159661306130618953d73a88402b64eb839de4fcd605b"
  "qtcharts 05a4cd62dc4e9910e69b74c509902936dae0f0c9085bee9ce279f1cf5f5973d4"
  "qtwebsockets efe3b2a1dc572c94b03a6178c73c1862a85319885bbe1ae33746a1c8c449fb9d"
  "qthttpserver e1896a54c7fcc84753840859e3f72cd9f02cb1e81f89de06281a35c4ed8a99e8"
)
bash "$here/scripts/apt-install-missing.sh" g++-mingw-w64-x86-64-posix ninja-build cmake \
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n dpkg-dev curl xz-utils perl

# Stops with what is wrong when a file's SHA-256 is not the one expected.
check() {
  if ! echo "$2  $1" | sha256sum -c --quiet - >/dev/null 2>&1; then
    echo "$1 is not the file this recipe was written for (SHA-256 $2)" >&2
    exit 1
  fi
}
for m in "${modules[@]}"; do
  set -- $m
  [ -f "$toolchains/$1-6.4.2.tar.xz" ] || { echo "Missing: $toolchains/$1-6.4.2.tar.xz (Qt's source at tag v6.4.2)" >&2; exit 1; }
  check "$toolchains/$1-6.4.2.tar.xz" "$2"
done

mkdir -p "$work" && cd "$work"
# Debian's source: through apt where deb-src entries are set up, else
# the same files from the archive's pool.
if [ ! -f "$base_dsc" ] || [ ! -f "$base_orig" ]; then
  apt-get source --download-only "qt6-base=$base_version" >/dev/null 2>&1 ||
    for f in "$base_dsc" "$base_orig"; do
      [ -f "$f" ] || curl -sSfO "http://deb.debian.org/debian/pool/main/q/qt6-base/$f"
    done
fi
check "$base_dsc" "$base_dsc_sha256"
check "$base_orig" "$(sed -n '/^Checksums-Sha256:/,/^[^ ]/p' "$base_dsc" | awk -v f="$base_orig" '$3 == f {print $1}')"

if [ ! -d qtbase ]; then
  mkdir qtbase.new && tar xJf "$base_orig" -C qtbase.new --strip-components=1
  # Debian's source leaves out the graphics-tablet headers (wintab): the
  # Windows platform plugin is built without its tablet support (pens on a
  # drawing tablet; nothing the program uses). The Direct2D platform
  # plugin is left out: the windows plugin is the one Qt loads. Qt 6.4
  # keeps "dynamic GL" on when OpenGL is off, which qwindowswindow.cpp
  # cannot build with.
  ( cd qtbase.new/src/plugins/platforms/windows &&
    sed -i 's/QT_CONFIG(tabletevent)/0/' qwindowspointerhandler.h qwindowspointerhandler.cpp qwindowscontext.cpp &&
    sed -i 's/qt_internal_extend_target(QWindowsIntegrationPlugin CONDITION QT_FEATURE_tabletevent/qt_internal_extend_target(QWindowsIntegrationPlugin CONDITION OFF/' CMakeLists.txt &&
    sed -i 's/qt_internal_extend_target(QWindowsDirect2DIntegrationPlugin CONDITION QT_FEATURE_tabletevent/qt_internal_extend_target(QWindowsDirect2DIntegrationPlugin CONDITION OFF/' ../direct2d/CMakeLists.txt &&
    sed -i 's/^if(QT_FEATURE_direct2d1_1 AND QT_FEATURE_directwrite)$/if(FALSE)/' ../CMakeLists.txt &&
    sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' qwindowswindow.cpp )
  mv qtbase.new qtbase
fi
# Qt's own copies of zlib, PCRE2, FreeType, HarfBuzz, libpng, libjpeg,
# double-conversion and md4c: Debian has none of them for mingw.
cmake -G Ninja -S qtbase -B build-qtbase \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
  -DFEATURE_vulkan=OFF -DFEATURE_xml=OFF -DFEATURE_openssl=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_libpng=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF
cmake --build build-qtbase -j "$jobs"
cmake --install build-qtbase

for m in "${modules[@]}"; do
  set -- $m
  if [ ! -d "$1" ]; then
    mkdir "$1.new" && tar xJf "$toolchains/$1-6.4.2.tar.xz" -C "$1.new" --strip-components=1
    mv "$1.new" "$1"
  fi
  cmake -G Ninja -S "$1" -B "build-$1" -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  cmake --build "build-$1" -j "$jobs"
  cmake --install "build-$1"
done

mkdir -p "$prefix/translations" && cp /usr/share/qt6/translations/qt*_ja.qm "$prefix/translations/"
x86_64-w64-mingw32-strip --strip-unneeded "$prefix"/bin/*.dll "$prefix"/plugins/*/*.dll
# Relocatable: the toolchain file travels inside, the CMake packages find
# it beside them, and no path of the machine that built it stays behind.
cp "$toolchain" "$prefix/lib/cmake/Qt6/mingw64.cmake"
sed -i 's|^set(__qt_initially_configured_toolchain_file ".*")$|set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/mingw64.cmake")|' \
  "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
grep -rIl -e "$prefix" -e "$work" "$prefix" | xargs -r sed -i "s|$prefix|/opt/qt6-mingw64|g; s|$work|/build/qt6-mingw64|g"
# The source file names kept in the DLLs for assertion messages are
# overwritten with a text of the same length.
pad=$(printf '/build/%*s' $(( ${#work} - 7 )) '' | tr ' ' 'x')
perl -pi -e "s|\Q$work/\E|$pad/|g" "$prefix"/bin/*.dll "$prefix"/plugins/*/*.dll
tar cf - --owner=0 --group=0 --sort=name -C "$prefix" . | xz -T "$jobs" -7 > "$archive.new"
mv "$archive.new" "$archive"
echo "Qt for Windows: $archive"
