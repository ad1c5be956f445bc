#!/usr/bin/env bash
# Renders desktop/tessivane.svg to the PNG sizes that are committed next to it; run it after
# changing the drawing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

ICON_SIZES=(16 32 48 256)

ensure_packages librsvg2-bin
for size in "${ICON_SIZES[@]}"; do
    rsvg-convert --width "$size" --height "$size" --output "desktop/tessivane-$size.png" \
        desktop/tessivane.svg
done
