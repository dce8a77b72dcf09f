#!/usr/bin/env bash
# Starts a program under Xvfb and saves a screenshot of its screen.
#   scripts/screenshot.sh [VQ_471|VQ_MB72|VQ_471SetBand] [1|2 language] [out.png]
# BUILD_DIR names the build folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
prog="${1:-VQ_471}"; lang="${2:-1}"; out="${3:-shots/${prog}-${lang}.png}"
build="${BUILD_DIR:-build}"
case "$prog" in
  VQ_471) bin=$build/app/shell/VQ_471 ;;
  VQ_MB72) bin=$build/model2/shell/VQ_MB72 ;;
  VQ_471SetBand) bin=$build/bandtool/VQ_471SetBand ;;
  *) echo "unknown program: $prog (VQ_471, VQ_MB72 or VQ_471SetBand)" >&2; exit 2 ;;
esac
mkdir -p "$(dirname "$out")"
tmp=$(mktemp -d)
pid=""; xpid=""
trap 'kill $pid $xpid 2>/dev/null || true; rm -rf "$tmp"' EXIT
# The X server picks a display number no other server uses and writes it to the file once it
# accepts connections.
Xvfb -displayfd 3 -screen 0 1280x860x24 3>"$tmp/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  kill -0 "$xpid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$tmp/display" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
disp=:$(head -n 1 "$tmp/display")
DISPLAY=$disp VQ_PROGRAM_DIR="$tmp/program" VQ_LANG="$lang" HOME="$tmp" QT_QPA_PLATFORM=xcb "$bin" &
pid=$!
sleep "${SHOT_DELAY:-3}"
DISPLAY=$disp import -window root "$out"
echo "$out"
