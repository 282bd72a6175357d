#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
#   install-deps.sh        what building, running and testing need
#   install-deps.sh fuzz   clang and libFuzzer as well, for `make fuzz`
set -euo pipefail
packages=(
  cmake g++ make pkg-config python3
  libpng-dev libtinyxml2-dev libsdl2-dev libsdl2-mixer-dev libzip-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-bin sox libsox-fmt-mp3 lame
  default-jdk-headless
  libgl1-mesa-dri libegl-mesa0
  libsfml-dev xvfb xauth
  xdg-utils
)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}  (or run make as root)" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
