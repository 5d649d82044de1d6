#!/bin/sh
# Renders the house adverts' pictures from their SVG sources in svg/, each at the size its SVG
# declares, and encodes them as WebP (lossy colour at quality 80, lossless alpha) next to this
# script, as they ship. The sizes are also written in house_ads.json.
set -eu
cd "$(dirname "$0")"
rendered=$(mktemp --suffix=.png)
trap 'rm -f "$rendered"' EXIT
for source in svg/*.svg; do
  rsvg-convert --format=png --output="$rendered" "$source"
  cwebp -quiet -q 80 -alpha_q 100 "$rendered" -o "$(basename "$source" .svg).webp"
done
