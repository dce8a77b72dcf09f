#!/usr/bin/env bash
# Configures and builds the programs and tests into build/. With --with-sanitizers it also builds
# build-san/: everything again with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# (VQ_SANITIZE), with the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
if [ "${1:-}" = "--with-sanitizers" ]; then
  cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DVQ_SANITIZE=ON -DVQ_FUZZ=ON -DVQ_BENCH=OFF >/dev/null
  cmake --build build-san -j "$jobs"
fi
