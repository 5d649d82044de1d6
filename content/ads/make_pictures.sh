#!/bin/sh
# Renders the house adverts' pictures from their SVG sources in svg/, each at the size its SVG
# declares, next to this script. The sizes are also written in house_ads.json.
set -eu
cd "$(dirname "$0")"
for source in svg/*.svg; do
  rsvg-convert --format=png --output="$(basename "$source" .svg).png" "$source"
done
