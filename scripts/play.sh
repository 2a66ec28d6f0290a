#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it in a window. Extra arguments go to `salon`.
# It builds what `cmake --install build` takes too (icons, manual page, changelog).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DSALON_BENCH=OFF >/dev/null
cmake --build build --target salon salon_install_files
exec ./build/salon "$@"
