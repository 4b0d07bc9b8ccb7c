#!/usr/bin/env bash
# Load figures of spellspin-server on loopback, on each database back end,
# beside nginx serving a small static file in the same run as the ceiling,
# and the cost of one e-mail sign-in. Run by hand, not part of CTest:
#
#   bench/server/load.sh [BUILD_DIR]        (default: build/release)
#
# Settings (environment): BACKENDS ("sqlite postgresql"), ACCOUNTS (10000,
# the accounts seeded before the run; reads and writes pick one at random),
# CONNECTIONS (64), DURATION (10s), WRK_THREADS (2), SERVER_THREADS (2, the
# request threads of spellspin-server), NGINX_WORKERS (2).
# PostgreSQL runs as a cluster of the script's own in its temporary folder,
# on a free loopback port (as the "postgres" user when run as root).
# Everything it starts it stops again, also when interrupted.
set -euo pipefail

build=${1:-build/release}
server_binary=$build/server/spellspin-server
backends=${BACKENDS:-sqlite postgresql}
accounts=${ACCOUNTS:-10000}
connections=${CONNECTIONS:-64}
duration=${DURATION:-10s}
wrk_threads=${WRK_THREADS:-2}
server_threads=${SERVER_THREADS:-2}
nginx_workers=${NGINX_WORKERS:-2}
here=$(cd "$(dirname "$0")" && pwd)
export ACCOUNTS=$accounts

for tool in wrk nginx curl sqlite3; do
  command -v "$tool" >/dev/null || { echo "load.sh: $tool is missing (make deps installs it)" >&2; exit 1; }
done
[ -x "$server_binary" ] || { echo "load.sh: no $server_binary; build the release first (make build-release)" >&2; exit 1; }
case $accounts in ''|*[!0-9]*) echo "load.sh: ACCOUNTS must be a whole number" >&2; exit 1;; esac

work=$(mktemp -d)
server_pid=""
nginx_pid=""
pg_bin=""
as_postgres=()
[ "$(id -u)" -eq 0 ] && as_postgres=(runuser -u postgres --)
stop_server() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  server_pid=""
}
cleanup() {
  stop_server
  [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null && wait "$nginx_pid" 2>/dev/null || true
  if [ -n "$pg_bin" ] && [ -f "$work/pg/data/postmaster.pid" ]; then
    "${as_postgres[@]}" "$pg_bin/pg_ctl" -D "$work/pg/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT INT TERM
chmod 755 "$work"   # nginx's workers and PostgreSQL may run as other users

free_port() {
  for port in $(seq "$1" "$(($1 + 40))"); do
    (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "$port"; return; }
  done
  echo "load.sh: no free port from $1" >&2
  exit 1
}

# nginx serving a file of the size of a board reply.
mkdir -p "$work/www" "$work/nginx-temp"
printf 'Ann: 300\xe2\x89\xa0Bob: 250\xe2\x89\xa0Cy: 120\n' >"$work/www/board.txt"
chmod 755 "$work/www"
chmod 644 "$work/www/board.txt"
nginx_port=$(free_port 18080)
cat >"$work/nginx.conf" <<CONF
worker_processes $nginx_workers;
daemon off;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
events { worker_connections 2048; }
http {
  access_log off;
  client_body_temp_path $work/nginx-temp;
  proxy_temp_path $work/nginx-temp;
  fastcgi_temp_path $work/nginx-temp;
  uwsgi_temp_path $work/nginx-temp;
  scgi_temp_path $work/nginx-temp;
  server { listen 127.0.0.1:$nginx_port; root $work/www; }
}
CONF
nginx -c "$work/nginx.conf" -p "$work" 2>>"$work/nginx-error.log" &
nginx_pid=$!
nginx_url="http://127.0.0.1:$nginx_port"
for _ in $(seq 50); do curl -sf "$nginx_url/board.txt" >/dev/null && break; sleep 0.1; done
curl -sf "$nginx_url/board.txt" >/dev/null || { echo "load.sh: nginx did not start:" >&2; cat "$work/nginx-error.log" >&2; exit 1; }

# A PostgreSQL cluster of the script's own, which trusts loopback connections.
start_postgres() {
  pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n1)
  [ -x "$pg_bin/initdb" ] || { echo "load.sh: PostgreSQL is missing (make deps installs it)" >&2; exit 1; }
  mkdir -p "$work/pg"
  [ ${#as_postgres[@]} -gt 0 ] && chown postgres: "$work/pg"
  "${as_postgres[@]}" "$pg_bin/initdb" -D "$work/pg/data" -U spellspin -A trust -E UTF8 --locale C --no-sync >/dev/null
  pg_port=$(free_port 15432)
  "${as_postgres[@]}" "$pg_bin/pg_ctl" -D "$work/pg/data" -l "$work/pg/server.log" -w \
    -o "-c listen_addresses=127.0.0.1 -c port=$pg_port -c unix_socket_directories= -c shared_buffers=512MB -c max_connections=200" \
    start >/dev/null
  "$pg_bin/psql" -q "postgresql://spellspin@127.0.0.1:$pg_port/postgres" -c "CREATE DATABASE spellspin"
  pg_uri="postgresql://spellspin@127.0.0.1:$pg_port/spellspin"
}

start_server() {
  "$server_binary" --listen 127.0.0.1:0 --db "$1" --outbox "$work/outbox" --threads "$server_threads" \
    --per-ip-limit 0 --max-connections 4096 2>"$work/server.log" &
  server_pid=$!
  for _ in $(seq 200); do
    grep -q 'listening on' "$work/server.log" && break
    sleep 0.05
  done
  server_url=$(sed -n 's/.*listening on \(http[^ ]*\).*/\1/p' "$work/server.log" | head -n1)
  [ -n "$server_url" ] || { echo "load.sh: the server did not start:" >&2; cat "$work/server.log" >&2; exit 1; }
}

# Accounts a1 … aN with totals, written straight into the migrated database.
seed() {
  local columns="INSERT INTO players (key, kind, username, jewels, best_score, created_at)"
  local values="'a' || n, 'facebook', 'p' || n, n % 1000, n % 5000, 0"
  if [ "$1" = sqlite ]; then
    sqlite3 "$database" "WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < $accounts)
      $columns SELECT $values FROM s;"
  else
    "$pg_bin/psql" -q "$database" -c "$columns SELECT $values FROM generate_series(1, $accounts) n" -c "VACUUM ANALYZE players"
  fi
}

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
  printf '%-44s %10s req/s   p50 %8s   p90 %8s   p99 %8s   %s\n' "$2" "$rps" "$p50" "$p90" "$p99" "$errors"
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

echo "wrk: $connections connections, $wrk_threads threads, $duration each; server: $server_threads request threads," \
  "--per-ip-limit 0; nginx: $nginx_workers workers; $accounts accounts"
for backend in $backends; do
  case $backend in
    sqlite) database=$work/server.sqlite3 ;;
    postgresql) start_postgres; database=$pg_uri ;;
    *) echo "load.sh: unknown back end $backend (sqlite or postgresql)" >&2; exit 1 ;;
  esac
  start_server "$database"   # migrates the fresh database
  stop_server
  started=$(date +%s.%N)
  seed "$backend"
  echo "== $backend: seeded $accounts accounts in $(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s"
  start_server "$database"
  pair "$server_url/user_get_jewels.php" "/user_get_jewels.php (random accounts)" --script "$here/random_read.lua"
  pair "$server_url/get_scores.php" "/get_scores.php"
  pair "$server_url/user_update_score.php" "/user_update_score.php (random accounts)" --script "$here/random_score.lua"
  if [ "$backend" = sqlite ]; then
    echo "  journal after the writes: $(( $(stat -c %s "$database-wal" 2>/dev/null || echo 0) / 1048576 )) MiB"
  fi
  stop_server
done

# One e-mail sign-in end to end, at the default argon2id cost: the median of five.
start_server "$work/signin.sqlite3"
curl -sf "$server_url/email_register_user.php?email=bench%40example.com&password=correct%20horse" >/dev/null
link=$(grep -ho 'http[^ ]*confirm_email?token=[0-9a-f]*' "$work"/outbox/*.eml | head -n1)
curl -sf "$link" >/dev/null
times=()
for _ in 1 2 3 4 5; do
  times+=("$(curl -s -o /dev/null -w '%{time_total}' \
    "$server_url/email_login_user.php?email=bench%40example.com&password=correct%20horse")")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
printf '%-44s %10s s (median of five)\n' "/email_login_user.php (one log-in)" "$median"
