#!/usr/bin/env bash
# Installs the Debian and npm packages that building, playing and testing starshop need.
# Idempotent: asks apt only for what is missing.
set -euo pipefail
pkgs=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libstb-dev
  nlohmann-json3-dev libsqlite3-dev libvorbis-dev libogg-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang-format clang-tidy clang libclang-rt-14-dev
  fonts-noto-cjk fonts-symbola unicode-data librsvg2-bin python3 sqlite3 xvfb xauth x11-apps netpbm
  xdotool time sox libsox-fmt-base
  libgl1-mesa-dri libegl-mesa0 libgles-dev  # GL for the window without a graphics card (Mesa llvmpipe)
  emscripten chromium fonttools pngquant vorbis-tools
)
# The machine's own Node.js serves where it is there (a newer one than Debian's); else Debian's.
command -v npm >/dev/null || pkgs+=(nodejs npm)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The npm packages of the browser build, exactly as the lockfile pins them (npm ci), again only when
# the lockfile changed since the last install.
cd "$(dirname "$0")/.."
if ! cmp -s package-lock.json node_modules/.starshop-lock; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.starshop-lock
fi
