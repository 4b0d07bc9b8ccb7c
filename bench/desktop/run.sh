#!/usr/bin/env bash
# The desktop window's figures (see measure.py), from a release build:
#   bench/desktop/run.sh [BUILD] [--runs N] [--game-runs N] [--pictures DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build/release}
[ $# -gt 0 ] && shift
exec python3 "$here/measure.py" "$build" "$@"
