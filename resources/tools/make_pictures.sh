#!/usr/bin/env bash
# Builds draw_pictures.cpp against Qt and runs it offscreen to draw the pictures into
# resources/. Needs qt6-base-dev (already needed by the build) and fonts-dejavu-core.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++20 -O1 -fPIC "$here/draw_pictures.cpp" -o "$tmp/draw_pictures" \
  $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$tmp/draw_pictures" "$here/.."
