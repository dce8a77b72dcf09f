#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest: the tests of the
# programs as built, once more under a Chinese locale, then all of them again under the
# sanitizers, with the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh --with-sanitizers
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 ctest --test-dir build --output-on-failure -j "$(nproc)"
ctest --test-dir build-san --output-on-failure -j "$(nproc)"
