#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing starshop need.
# Idempotent: asks apt only for what is missing.
set -euo pipefail
pkgs=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libsqlite3-dev libvorbis-dev libogg-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang-format clang-tidy
  fonts-noto-cjk librsvg2-bin python3 sqlite3 xvfb xauth x11-apps netpbm
  xdotool time
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
