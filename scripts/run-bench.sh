#!/usr/bin/env bash
# `make bench`: the Google Benchmark programs, medians of five runs each.
set -euo pipefail
build=$1
for bench in "$build"/bench/*/*_bench; do
  # The window's figures need a display, which run.sh starts.
  [ -x "$bench" ] && [ "$(basename "$bench")" != desktop_frame_bench ] || continue
  echo "== $(basename "$bench")"
  "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_display_aggregates_only=true | grep -E '^(Benchmark|-|BM_.*_median)'
done
echo "== play-bot at scale"
"$(dirname "$0")/../bench/headless/bot_run.py" "$build"
echo "== desktop window"
"$(dirname "$0")/../bench/desktop/run.sh" "$build"
