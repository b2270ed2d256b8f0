#!/usr/bin/env bash
# Puts the table's private font in resources/ under the file name the program looks for:
# DejaVu Serif Bold from Debian's fonts-dejavu-core (Bitstream Vera licence, see
# resources/CPF Serif Pro-Bold.LICENSE). Qt reads the font by its content, not its name.
set -euo pipefail
cd "$(dirname "$0")/.."
src=/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf
[ -f "$src" ] || { echo "install fonts-dejavu-core first" >&2; exit 1; }
cp "$src" "CPF Serif Pro-Bold.otf"
cp /usr/share/doc/fonts-dejavu-core/copyright "CPF Serif Pro-Bold.LICENSE"
