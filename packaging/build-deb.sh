#!/usr/bin/env bash
# Builds the .deb as Debian builds its packages: Debian's hardening flags from dpkg-buildflags
# (all of them, bindnow and PIE too), a release build without tests, then `cpack -G DEB`.
#   packaging/build-deb.sh [BUILD_DIR]        (default build-deb; the package lands there)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-deb}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cflags=$(dpkg-buildflags --get CFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)
# CMake takes no CPPFLAGS of its own: they go with the compiler flags.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF -DSALON_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr \
  "-DCMAKE_C_FLAGS=$cppflags $cflags" "-DCMAKE_CXX_FLAGS=$cppflags $cxxflags" \
  "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" > /dev/null
# SALON_JOBS=N limits the parallel compiles.
cmake --build "$build" ${SALON_JOBS:+-j "$SALON_JOBS"} --target salon salon_install_files
(cd "$build" && cpack -G DEB)
ls "$build"/*.deb
