#!/usr/bin/env bash
# The browser build's PNG icons, drawn from Resources/art/appIcon.svg by
# Chromium (which the browser tests use anyway): 192 and 512 pixels for the
# manifest, a maskable 512 whose picture keeps inside the safe circle over a
# full-bleed background, and the 180-pixel apple-touch-icon.
# Run by hand when the icon changes: tools/icons/make_icons.sh; the PNGs in
# src/app/web/page/icons are committed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/src/app/web/page/icons
chromium=$(command -v chromium || command -v chromium-browser) || {
  echo "make_icons: Chromium is not installed; run scripts/setup-deps.sh" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/Resources/art/appIcon.svg" "$work/icon.svg"
mkdir -p "$out"

# draw NAME SIZE SCALE BACKGROUND: the icon at SCALE of the square, centred.
draw() {
  local name=$1 size=$2 scale=$3 background=$4
  cat >"$work/$name.html" <<HTML
<!doctype html><html><body style="margin:0;width:${size}px;height:${size}px;background:${background};
display:flex;align-items:center;justify-content:center;overflow:hidden">
<img src="icon.svg" style="width:calc(${size}px * ${scale});height:calc(${size}px * ${scale})"></body></html>
HTML
  local sandbox=()
  if [ "$(id -u)" -eq 0 ]; then
    sandbox=(--no-sandbox)
  fi
  "$chromium" --headless --disable-gpu "${sandbox[@]}" --hide-scrollbars --force-device-scale-factor=1 \
    --default-background-color=00000000 --window-size="$size,$size" \
    --screenshot="$out/$name.png" "file://$work/$name.html" >/dev/null 2>&1
}

draw icon-192 192 1 transparent
draw icon-512 512 1 transparent
draw maskable-512 512 0.72 '#1F3263'
draw apple-touch-icon 180 0.9 '#1F3263'
ls -l "$out"
