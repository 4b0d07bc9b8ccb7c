#!/usr/bin/env bash
# `make run`: starts the game server on loopback with its database in the
# player's data folder, plays in the window (or the script driver when there
# is no display), and stops the server when the game ends.
# Usage: scripts/run-local.sh BUILD_DIR DATA_DIR HOST:PORT
set -euo pipefail
build=$1
data=$2
listen=$3
mkdir -p "$data"
chmod 700 "$data"

server_bin="$build/server/spellspin-server"
server_pid=""
stop_server() {
  if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
    kill "$server_pid"
    wait "$server_pid" 2>/dev/null || true
  fi
}
trap stop_server EXIT

if [ -x "$server_bin" ]; then
  log="$data/server.log"
  # The log keeps earlier runs' lines, their "listening on" among them: only
  # what this run appends after the current end counts.
  log_start=$(( $(stat -c %s "$log" 2>/dev/null || echo 0) + 1 ))
  "$server_bin" --listen "$listen" --db "$data/server.sqlite3" 2>>"$log" &
  server_pid=$!
  # The server prints one line once it listens; give it up to five seconds.
  listening=""
  for _ in $(seq 50); do
    if ! kill -0 "$server_pid" 2>/dev/null; then
      echo "The game server did not start; see $log" >&2
      server_pid=""
      break
    fi
    if tail -c "+$log_start" "$log" | grep -q "listening on"; then
      listening=1
      break
    fi
    sleep 0.1
  done
  if [ -n "$listening" ]; then
    echo "Game server on http://$listen (log: $log)" >&2
  elif [ -n "$server_pid" ]; then
    echo "The game server did not say it listens within five seconds; see $log" >&2
  fi
else
  echo "No game server was built; playing offline." >&2
fi

# The window needs a display; without one the game is played in the script
# driver, which says so.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$build/src/app/spellspin" ]; then
  "$build/src/app/spellspin" --data "$data" --server "http://$listen"
  exit
fi

cat >&2 <<'TXT'
There is no display to open the game's window on (neither DISPLAY nor
WAYLAND_DISPLAY is set), so Spell Spin opens in the script driver.
Type one command a line, for example:
  open Game            start a game
  dump onsetGrid       show the onset tiles
  press onset_1        tap a tile (then a rime: press rime_1)
  wait 1               let a second pass
  text score_text      read the score
  render shot.png      draw the frame into a picture
  play-bot 1 easy      watch the bot play a whole game
Ctrl-D quits.
TXT
"$build/src/app/spellspin-script" --data "$data" --server "http://$listen"
