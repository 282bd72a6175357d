#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
#   install-deps.sh        what building, running and testing need (clang, libc++ and
#                          GoogleTest's sources for the libcxx preset among them)
#   install-deps.sh fuzz   clang and libFuzzer as well, for `make fuzz`
set -euo pipefail
packages=(
  cmake g++ make pkg-config python3
  libpng-dev libtinyxml2-dev libsdl2-dev libsdl2-mixer-dev libzip-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libc++-dev libc++abi-dev googletest
  librsvg2-bin sox libsox-fmt-mp3 lame
  default-jdk-headless
  libgl1-mesa-dri libegl-mesa0
  libsfml-dev xvfb xauth
  xdg-utils locales
)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Install them with: sudo apt-get install ${missing[*]}  (or run make as root)" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The number reader is tested under a locale whose decimal point is a comma.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8' && [ "$(id -u)" -eq 0 ]; then
  localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "de_DE.UTF-8 could not be made: the locale test will be skipped" >&2
fi
