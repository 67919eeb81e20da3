#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config mold
  qtbase5-dev qtbase5-dev-tools qtmultimedia5-dev qttools5-dev-tools qttools5-dev libqt5svg5-dev
  libqcustomplot-dev libssl-dev libzip-dev
  libgtest-dev libbenchmark-dev
  libyuv-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev
  ffmpeg
  unicode-data bzip2
  xvfb xauth imagemagick fonts-dejavu-core fonts-liberation2 fonts-noto-cjk
  qttranslations5-l10n
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
