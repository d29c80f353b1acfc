#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in its build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLOTTO_BUILD_TESTS=OFF
cmake --build build/release --target ballcaster
exec build/release/bin/ballcaster "$@"
