#!/usr/bin/env bash
# Installs the Debian packages the project needs. Safe to run again: packages
# already present are skipped.
#   setup-deps.sh          everything: building, playing, the tests and benchmarks (make test)
#   setup-deps.sh run      building and playing (make run, make server)
#   setup-deps.sh build    building the programs and their packages only (make package)
set -euo pipefail

build=(
  cmake g++ make pkg-config dpkg-dev help2man
  libsqlite3-dev nlohmann-json3-dev libcli11-dev zlib1g-dev
  libcurl4-openssl-dev libpugixml-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libfontconfig-dev
  libmicrohttpd-dev libsodium-dev libpq-dev
)
# What the game draws its text with, found by name at run time.
run=(fonts-dejavu-core fonts-wqy-microhei fontconfig)
# The tests, the benchmarks and the browser build: test libraries, a virtual
# display, the database servers, network namespaces and lossy links
# (iproute2, nftables, vde), the word list's source, load tools, a game the
# desktop bench compares with (tuxtype), the
# emscripten toolchain (with binaryen, which splits the game's code) and Chromium, the packages' checkers (lintian,
# appstream, desktop-file-utils) and brotli for the browser build's files.
tests=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth postgresql sqlite3 iproute2 nftables vde-switch vde-wirefilter
  scowl wrk nginx-light curl python3 tuxtype
  emscripten binaryen chromium brotli
  lintian appstream desktop-file-utils man-db binutils
)

packages=()
case "${1:-all}" in
  build) packages=("${build[@]}") ;;
  run) packages=("${build[@]}" "${run[@]}") ;;
  all)
    packages=("${build[@]}" "${run[@]}" "${tests[@]}")
    # The browser tests install their one npm package with npm; a Node.js
    # from elsewhere that brings its own npm is kept (Debian's npm would
    # conflict).
    if ! command -v npm >/dev/null 2>&1; then
      packages+=(nodejs npm)
    fi
    ;;
  *)
    echo "usage: setup-deps.sh [build|run|all]" >&2
    exit 2
    ;;
esac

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
