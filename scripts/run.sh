#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program: VQ_471 (default), VQ_MB72 or VQ_471SetBand.
set -euo pipefail
cd "$(dirname "$0")/.."
prog="${1:-VQ_471}"
case "$prog" in
  VQ_471) bin=build/app/shell/VQ_471 ;;
  VQ_MB72) bin=build/model2/shell/VQ_MB72 ;;
  VQ_471SetBand) bin=build/bandtool/VQ_471SetBand ;;
  *) echo "unknown program: $prog (VQ_471, VQ_MB72 or VQ_471SetBand)" >&2; exit 2 ;;
esac
# Without a display the program could not start: say so before installing and building.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "$prog is a desktop program and needs a display (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
  echo "Start it from a graphical session, or under Xvfb:" >&2
  echo "  Xvfb :1 & DISPLAY=:1 bash scripts/run.sh $prog" >&2
  exit 1
fi
bash scripts/deps.sh
bash scripts/build.sh
exec "$bin"
