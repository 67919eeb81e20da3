#!/bin/sh
# Writes the Mandarin readings of the Basic Multilingual Plane from a packed
# Unihan_Readings.txt: the file's opening comment (its licence note) and the
# kMandarin lines of four-digit code points, in the file's order.
# Usage: make_mandarin_table.sh <Unihan_Readings.txt.bz2> <output>
set -eu
src=$1
out=$2
bzip2 -dc "$src" | awk -F '\t' '
    NR == 1 || (head && /^#/) { head = 1; print; next }
    { head = 0 }
    $2 == "kMandarin" && $1 ~ /^U\+[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]$/ { print; n++ }
    END { if (n == 0) exit 1 }
' > "$out.tmp"
mv "$out.tmp" "$out"
