#!/usr/bin/env bash
# Installs every Debian package needed to build, test and run the kiosk app.
# Non-interactive and idempotent: packages already present are left alone.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git clang-format
  clang libclang-rt-dev
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev
  qt6-svg-dev qt6-httpserver-dev qt6-websockets-dev qt6-tools-dev-tools
  libquazip1-qt6-dev zlib1g-dev libssl-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  ffmpeg gstreamer1.0-tools gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
  qt6-qpa-plugins libqt6svg6 qt6-image-formats-plugins libgl1-mesa-dri
  xvfb xauth xdotool imagemagick curl unzip zip python3 python3-fonttools
  fonts-dejavu-core fonts-liberation2
  dpkg-dev file systemd cage lintian help2man debootstrap
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
