#!/usr/bin/env bash
# Load figures of spellspin-server on loopback, beside nginx serving a small
# static file in the same run as the ceiling, and the cost of one e-mail
# sign-in. Run by hand, not part of CTest:
#
#   bench/server/load.sh [BUILD_DIR]        (default: build/release)
#
# Settings (environment): CONNECTIONS (64), DURATION (10s), WRK_THREADS (2),
# SERVER_THREADS (2, the request threads of spellspin-server), NGINX_WORKERS (2).
# Everything it starts it stops again, also when interrupted.
set -euo pipefail

build=${1:-build/release}
server_binary=$build/server/spellspin-server
connections=${CONNECTIONS:-64}
duration=${DURATION:-10s}
wrk_threads=${WRK_THREADS:-2}
server_threads=${SERVER_THREADS:-2}
nginx_workers=${NGINX_WORKERS:-2}

for tool in wrk nginx curl; do
  command -v "$tool" >/dev/null || { echo "load.sh: $tool is missing (make deps installs it)" >&2; exit 1; }
done
[ -x "$server_binary" ] || { echo "load.sh: no $server_binary; build the release first (make build-release)" >&2; exit 1; }

work=$(mktemp -d)
server_pid=""
nginx_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null && wait "$nginx_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# The game server, with its default password cost.
"$server_binary" --listen 127.0.0.1:0 --db "$work/server.sqlite3" --threads "$server_threads" \
  2>"$work/server.log" &
server_pid=$!
for _ in $(seq 100); do
  grep -q 'listening on' "$work/server.log" && break
  sleep 0.05
done
server_url=$(sed -n 's/.*listening on \(http[^ ]*\).*/\1/p' "$work/server.log" | head -n1)
[ -n "$server_url" ] || { echo "load.sh: the server did not start:" >&2; cat "$work/server.log" >&2; exit 1; }

# nginx on the first free port from 18080, serving a file of the size of a
# board reply.
mkdir -p "$work/www" "$work/nginx-temp"
printf 'Ann: 300\xe2\x89\xa0Bob: 250\xe2\x89\xa0Cy: 120\n' >"$work/www/board.txt"
chmod 755 "$work" "$work/www"   # nginx's workers may run as another user
chmod 644 "$work/www/board.txt"
nginx_url=""
for port in $(seq 18080 18120); do
  cat >"$work/nginx.conf" <<CONF
worker_processes $nginx_workers;
daemon off;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/nginx-temp;
  proxy_temp_path $work/nginx-temp;
  fastcgi_temp_path $work/nginx-temp;
  uwsgi_temp_path $work/nginx-temp;
  scgi_temp_path $work/nginx-temp;
  server { listen 127.0.0.1:$port; root $work/www; }
}
CONF
  nginx -c "$work/nginx.conf" -p "$work" 2>>"$work/nginx-error.log" &
  nginx_pid=$!
  sleep 0.3
  if kill -0 "$nginx_pid" 2>/dev/null && curl -sf "http://127.0.0.1:$port/board.txt" >/dev/null; then
    nginx_url="http://127.0.0.1:$port"
    break
  fi
  kill "$nginx_pid" 2>/dev/null || true
  wait "$nginx_pid" 2>/dev/null || true
  nginx_pid=""
done
[ -n "$nginx_url" ] || { echo "load.sh: nginx did not start:" >&2; cat "$work/nginx-error.log" >&2; exit 1; }

# An account with a score, and eight more on the board.
curl -sf "$server_url/fb_register_user.php?id=bench&username=Bench" >/dev/null
curl -sf "$server_url/user_update_jewels.php?user_id=bench&jewels=120" >/dev/null
for i in $(seq 8); do
  curl -sf "$server_url/fb_register_user.php?id=p$i&username=Player%20$i" >/dev/null
  curl -sf "$server_url/user_update_score.php?user_id=p$i&high_score=$((i * 37))" >/dev/null
done

# wrk's figures for one URL: requests per second and latency percentiles.
measure() {
  local out
  out=$(wrk -t"$wrk_threads" -c"$connections" -d"$duration" --latency "${@:3}" "$1")
  local rps p50 p90 p99 errors
  rps=$(awk '/^Requests\/sec:/ {print $2}' <<<"$out")
  p50=$(awk '$1 == "50%" {print $2}' <<<"$out")
  p90=$(awk '$1 == "90%" {print $2}' <<<"$out")
  p99=$(awk '$1 == "99%" {print $2}' <<<"$out")
  errors=$(awk '/Non-2xx|Socket errors/ {print}' <<<"$out" | tr '\n' ' ')
  printf '%-40s %10s req/s   p50 %8s   p90 %8s   p99 %8s   %s\n' "$2" "$rps" "$p50" "$p90" "$p99" "$errors"
  last_rps=$rps
}

# Each path runs right after nginx, so that other load on the machine weighs
# on both figures of a pair alike.
pair() {
  measure "$nginx_url/board.txt" "  nginx, static file (ceiling)"
  local ceiling=$last_rps
  measure "$@"
  awk -v a="$last_rps" -v b="$ceiling" 'BEGIN { printf "  %.0f%% of the ceiling\n", 100 * a / b }'
}

echo "wrk: $connections connections, $wrk_threads threads, $duration each; server: $server_threads request threads; nginx: $nginx_workers workers"
pair "$server_url/user_get_jewels.php?id=bench" "/user_get_jewels.php"
pair "$server_url/get_scores.php" "/get_scores.php"
pair "$server_url/user_update_score.php" "/user_update_score.php (rising scores)" \
  --script "$(dirname "$0")/rising_score.lua"

# One e-mail sign-in end to end, at the default argon2id cost: the median of five.
curl -sf "$server_url/email_register_user.php?email=bench%40example.com&password=correct%20horse" >/dev/null
link=$(grep -ho 'http[^ ]*confirm_email?token=[0-9a-f]*' "$work"/outbox/*.eml | head -n1)
curl -sf "$link" >/dev/null
times=()
for _ in 1 2 3 4 5; do
  times+=("$(curl -s -o /dev/null -w '%{time_total}' \
    "$server_url/email_login_user.php?email=bench%40example.com&password=correct%20horse")")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
printf '%-40s %10s s (median of five)\n' "/email_login_user.php (one log-in)" "$median"
