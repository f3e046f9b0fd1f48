#!/usr/bin/env bash
# Installs the Debian packages Maca needs to build, test and run, if any are missing.
# Used by ./run and ./test; safe to run again (it only installs what is not there).
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libsfml-dev libbox2d-dev libpugixml-dev libsqlite3-dev libfribidi-dev
  librsvg2-dev libcairo2-dev libharfbuzz-dev libfontconfig-dev libfreetype-dev
  nlohmann-json3-dev libcurl4-openssl-dev
  fonts-noto-core fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
  libvorbis-dev libopenal-dev libx11-dev libxext-dev libgl-dev
  xvfb xauth sox librsvg2-bin libnotify-bin python3 espeak-ng openbox xdotool
  desktop-file-utils appstream dpkg-dev file clang-format
)

# The sanitizer build of ./test uses clang where it is installed; clang's fuzzer runtime is a
# package of its own.
if command -v clang-14 >/dev/null 2>&1; then
  PACKAGES+=(libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "maca: installing missing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
else
  echo "maca: these packages are missing and I am not root and have no sudo: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq || echo "maca: apt-get update failed; trying the install with the lists we have" >&2
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
