#!/usr/bin/env bash
# Builds the browser build into build/web/site from a configure of its own
# with the emscripten toolchain (make web). With --test-build it also builds
# the browser tests' build, the same game with the probes they read it
# through, into build/web/test-site; the site players get never has them.
# With --profile-build it builds only the game whole and counting the
# functions it runs, into build/web/profile-site (tools/web/deferred_functions.js).
set -euo pipefail
targets=(spellspin-web)
if [ "${1:-}" = --test-build ]; then
  targets+=(spellspin-web-test)
elif [ "${1:-}" = --profile-build ]; then
  targets=(spellspin-web-profile)
fi
if ! command -v emcmake >/dev/null 2>&1; then
  echo "build-web: emscripten is not installed; run scripts/setup-deps.sh" >&2
  exit 1
fi
root=$(cd "$(dirname "$0")/.." && pwd)
# Debian's emcc finds its JavaScript modules (acorn) there.
export NODE_PATH=/usr/share/nodejs
# SPELLSPIN_WEB_BUILD puts a second build beside the one the tests serve.
out=${SPELLSPIN_WEB_BUILD:-$root/build/web}
# Built for size: a phone downloads the game on each new version, and -Os
# makes the wasm a quarter smaller (524 KiB against 689, 210 against 255
# gzipped) for a game frame about 0.1 ms slower in the browser.
emcmake cmake -S "$root" -B "$out" -DSPELLSPIN_WEB=ON -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DSPELLSPIN_BUILD_TESTS=OFF -DSPELLSPIN_BUILD_BENCH=OFF -DSPELLSPIN_BUILD_SERVER=OFF >/dev/null
cmake --build "$out" -j "${JOBS:-$(nproc)}" --target "${targets[@]}"
