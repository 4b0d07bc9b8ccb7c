#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the local server need.
# Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev libcli11-dev
  libcurl4-openssl-dev libpugixml-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libfontconfig-dev
  fonts-dejavu-core fonts-wqy-microhei fontconfig xvfb xauth
  libmicrohttpd-dev libsodium-dev
  postgresql libpq-dev sqlite3 iproute2 nftables vde-switch vde-wirefilter
  scowl wrk nginx-light curl python3 tuxtype
  emscripten chromium
)
# The browser tests install their one npm package with npm; a Node.js from
# elsewhere that brings its own npm is kept (Debian's npm would conflict).
if ! command -v npm >/dev/null 2>&1; then
  packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
