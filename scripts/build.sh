#!/usr/bin/env bash
# Configures and builds the programs and tests into build/ (and the fuzz targets into build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
if [ "${1:-}" = "--with-fuzz" ] && [ -d fuzz ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DVQ_GUI=OFF -DVQ_FUZZ=ON -DVQ_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$jobs"
fi
