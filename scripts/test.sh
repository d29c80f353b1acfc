#!/usr/bin/env bash
# Installs what is missing, builds every target (the program, its tools, the tests and the
# benchmarks, which a sanitizer build links without their heap meter) with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test headless. A change that breaks any target the
# README names fails here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLOTTO_SANITIZE=ON
cmake --build build/test
cd build/test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 600
