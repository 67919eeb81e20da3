#!/usr/bin/env bash
# Lays pictures out on the theme background for a look by eye:
#   tools/icons/preview.sh OUT.png [SCALE] [BACKGROUND] FILE...
set -euo pipefail
out=$1; shift
scale=${1:-3}; shift || true
bg=${1:-#252F3F}; shift || true
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
i=0
for f in "$@"; do
  i=$((i+1))
  /usr/bin/convert "$f" -filter point -resize "$((scale*100))%" \
    -background "$bg" -gravity center -extent "$(( $(identify -format %w "$f[0]") * scale + 8 ))x$(( $(identify -format %h "$f[0]") * scale + 8 ))" \
    "$tmp/$(printf %04d $i).png"
done
montage "$tmp"/*.png -tile "${TILE:-12x}" -geometry +4+4 -background "$bg" "$out"
echo "$out"
