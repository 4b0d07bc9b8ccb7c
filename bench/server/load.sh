#!/usr/bin/env bash
# Load figures of spellspin-server on loopback: reads and score writes of
# random accounts, on each database back end, with one and with two server
# processes sharing a port (and the database), beside the ceilings measured
# in the same run: nginx serving a small static file, and pgbench running the
# server's own statements straight against the same PostgreSQL. Then the
# cost of one e-mail sign-in. Run by hand, not part of CTest:
#
#   bench/server/load.sh [BUILD_DIR]        (default: build/release)
#
# Settings (environment): BACKENDS ("sqlite postgresql"), ACCOUNTS ("10000
# 1000000", the accounts seeded before each block; reads and writes pick one
# at random), CONNECTIONS ("64 256"), PROCESSES ("1 2"), DURATION (5s each),
# ROUNDS (1; with more, every row is measured that many times, alternating,
# and the median is shown), WRK_THREADS (2), SERVER_THREADS (the request
# threads of each spellspin-server, its default when unset), NGINX_WORKERS (2),
# PGBENCH_THREADS (2), SERVER_CPUS (unset; N pins each spellspin-server to
# N processors of its own, so that one and two processes are compared each
# at its own capacity rather than at the machine's; wrk and pgbench then get
# the next CLIENT_CPUS (2) processors, and PostgreSQL the rest, so that
# neither takes time from the servers' processors).
# Each server row also shows the processor time its processes used, in
# processors busy on average: a server far below what it was given waited on
# the database or the clients, not on itself. The rows that write to
# PostgreSQL (the servers' and pgbench's) also show what its writing sessions
# waited for: mostly the journal means its commits are the ceiling.
# PostgreSQL runs as a cluster of the script's own in its temporary folder,
# on a free loopback port (as the "postgres" user when run as root), with
# synchronous_commit on, as the server's writes need.
# Everything it starts it stops again, also when interrupted.
set -euo pipefail

build=${1:-build/release}
server_binary=$build/server/spellspin-server
backends=${BACKENDS:-sqlite postgresql}
accounts_list=${ACCOUNTS:-10000 1000000}
connections_list=${CONNECTIONS:-64 256}
processes_list=${PROCESSES:-1 2}
duration=${DURATION:-5s}
rounds=${ROUNDS:-1}
wrk_threads=${WRK_THREADS:-2}
server_threads=${SERVER_THREADS:-}
server_cpus=${SERVER_CPUS:-}
client_cpus=${CLIENT_CPUS:-2}
nginx_workers=${NGINX_WORKERS:-2}
pgbench_threads=${PGBENCH_THREADS:-2}
here=$(cd "$(dirname "$0")" && pwd)

for tool in wrk nginx curl sqlite3; do
  command -v "$tool" >/dev/null || { echo "load.sh: $tool is missing (make deps installs it)" >&2; exit 1; }
done
[ -x "$server_binary" ] || { echo "load.sh: no $server_binary; build the release first (make build-release)" >&2; exit 1; }
for number in $accounts_list $connections_list $processes_list $rounds $server_cpus $client_cpus; do
  case $number in ''|*[!0-9]*) echo "load.sh: ACCOUNTS, CONNECTIONS, PROCESSES, ROUNDS, SERVER_CPUS and CLIENT_CPUS take whole numbers" >&2; exit 1;; esac
done

# With SERVER_CPUS, processors 0 … are the servers', then the clients', then
# the rest PostgreSQL's.
client_pin=()
database_pin=()
placement=""
if [ -n "$server_cpus" ]; then
  most_processes=0
  for p in $processes_list; do [ "$p" -gt "$most_processes" ] && most_processes=$p; done
  servers_end=$((most_processes * server_cpus))
  clients_end=$((servers_end + client_cpus))
  if [ "$clients_end" -ge "$(nproc)" ]; then
    echo "load.sh: $most_processes server(s) of $server_cpus processor(s) and $client_cpus for the clients leave none of $(nproc) for PostgreSQL" >&2
    exit 1
  fi
  client_pin=(taskset -c "$servers_end-$((clients_end - 1))")
  database_pin=(taskset -c "$clients_end-$(($(nproc) - 1))")
  placement="servers on processors 0-$((servers_end - 1)), wrk and pgbench on $servers_end-$((clients_end - 1)), PostgreSQL on $clients_end-$(($(nproc) - 1));"
fi

work=$(mktemp -d)
server_pids=()
nginx_pid=""
pg_bin=""
as_postgres=()
[ "$(id -u)" -eq 0 ] && as_postgres=(runuser -u postgres --)
stop_servers() {
  for pid in "${server_pids[@]}"; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  done
  server_pids=()
}
cleanup() {
  stop_servers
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
# Room for pgbench's clients at the most connections, beside the servers'.
start_postgres() {
  pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n1)
  [ -x "$pg_bin/initdb" ] || { echo "load.sh: PostgreSQL is missing (make deps installs it)" >&2; exit 1; }
  command -v "$pg_bin/pgbench" >/dev/null || { echo "load.sh: pgbench is missing (make deps installs it)" >&2; exit 1; }
  local most=0
  for c in $connections_list; do [ "$c" -gt "$most" ] && most=$c; done
  mkdir -p "$work/pg"
  [ ${#as_postgres[@]} -gt 0 ] && chown postgres: "$work/pg"
  "${as_postgres[@]}" "$pg_bin/initdb" -D "$work/pg/data" -U spellspin -A trust -E UTF8 --locale C --no-sync >/dev/null
  pg_port=$(free_port 15432)
  "${as_postgres[@]}" "${database_pin[@]}" "$pg_bin/pg_ctl" -D "$work/pg/data" -l "$work/pg/server.log" -w \
    -o "-c listen_addresses=127.0.0.1 -c port=$pg_port -c unix_socket_directories= -c shared_buffers=512MB \
        -c max_connections=$((most + 200)) -c synchronous_commit=on" \
    start >/dev/null
}

# A fresh database for each back end, migrated by a first start of the server.
fresh_database() {
  if [ "$1" = sqlite ]; then
    rm -f "$work"/server.sqlite3*
    database=$work/server.sqlite3
  else
    "$pg_bin/psql" -q "postgresql://spellspin@127.0.0.1:$pg_port/postgres" \
      -c "DROP DATABASE IF EXISTS spellspin" -c "CREATE DATABASE spellspin"
    database="postgresql://spellspin@127.0.0.1:$pg_port/spellspin"
  fi
  start_servers 1
  stop_servers
}

# `count` processes on one port (the kernel spreads the connections).
server_port=$(free_port 18180)
server_url="http://127.0.0.1:$server_port"
start_servers() {
  local threads=() pin=()
  [ -n "$server_threads" ] && threads=(--threads "$server_threads")
  for i in $(seq "$1"); do
    [ -n "$server_cpus" ] && pin=(taskset -c "$(((i - 1) * server_cpus))-$((i * server_cpus - 1))")
    "${pin[@]}" "$server_binary" --listen "127.0.0.1:$server_port" --reuse-port --db "$database" --outbox "$work/outbox" \
      "${threads[@]}" --per-ip-limit 0 --max-connections 4096 2>"$work/server-$i.log" &
    server_pids+=($!)
    for _ in $(seq 200); do
      grep -q 'listening on' "$work/server-$i.log" && break
      sleep 0.05
    done
    grep -q 'listening on' "$work/server-$i.log" || { echo "load.sh: the server did not start:" >&2; cat "$work/server-$i.log" >&2; exit 1; }
  done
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

# The server's own statements for pgbench (see server/store/players.cpp).
cat >"$work/pgbench-write.sql" <<'SQL'
\set n random(1, :accounts)
\set s random(1, 2000000000)
UPDATE players SET best_score = CASE WHEN best_score < :s THEN :s ELSE best_score END WHERE key = 'a' || :n;
SQL
cat >"$work/pgbench-read.sql" <<'SQL'
\set n random(1, :accounts)
SELECT jewels FROM players WHERE key = 'a' || :n;
SQL

results=$work/results
: >"$results"
record() {  # label, requests per second, p50, p99, errors, processors busy, what PostgreSQL's writers waited for
  printf '%s|%s|%s|%s|%s|%s|%s\n' "$@" >>"$results"
}

# How the sessions that write (the servers' writers, pgbench's clients) spend
# a run of `seconds`, sampled about every 30 ms: waiting for the journal (its
# flush and sync, so the commits are the ceiling), for row locks, for their
# client (the server or pgbench), or running. Printed into `file`.
sample_writers() {  # seconds, file
  local i
  for ((i = 0; i < $1 * 30; i++)); do  # each takes a little over 25 ms, so they end within the run
    echo "SELECT CASE WHEN wait_event IN ('WALWrite', 'WALSync', 'WALInsert', 'WALInitSync') THEN 'journal'
      WHEN wait_event_type = 'Lock' THEN 'locks' WHEN wait_event = 'ClientRead' THEN 'client'
      WHEN wait_event IS NULL THEN 'running' ELSE 'other' END, count(*)
      FROM pg_stat_activity WHERE backend_type = 'client backend' AND pid <> pg_backend_pid()
      AND query NOT LIKE 'SELECT%' GROUP BY 1;"
    echo "SELECT pg_sleep(0.025);"
  done | "$pg_bin/psql" -At -F' ' "$database" 2>/dev/null |
    awk 'NF == 2 { n[$1] += $2; t += $2 }
      END { if (t) printf "writers wait: journal %d%%, locks %d%%, client %d%%; run %d%%", 100 * n["journal"] / t,
        100 * n["locks"] / t, 100 * n["client"] / t, 100 * n["running"] / t }' >"$2"
}

# The processor time the servers have used so far, in clock ticks.
server_ticks() {
  local total=0 pid
  for pid in "${server_pids[@]}"; do
    total=$((total + $(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || echo 0)))
  done
  echo "$total"
}

# wrk's figures for one URL: requests per second and latency percentiles.
# With `sampled` set, what PostgreSQL's writers waited for meanwhile.
sampled=""
measure() {
  local url=$1 label=$2 connections=$3
  shift 3
  local out before started busy="" sampler=""
  before=$(server_ticks)
  started=$(date +%s.%N)
  : >"$work/waits"
  if [ -n "$sampled" ]; then
    sample_writers "${duration%s}" "$work/waits" &
    sampler=$!
  fi
  out=$("${client_pin[@]}" wrk -t"$wrk_threads" -c"$connections" -d"$duration" --latency "$@" "$url")
  if [ ${#server_pids[@]} -gt 0 ]; then
    busy=$(awk -v t="$(($(server_ticks) - before))" -v hz="$(getconf CLK_TCK)" -v a="$started" -v b="$(date +%s.%N)" \
      'BEGIN { printf "%.1f", t / hz / (b - a) }')
  fi
  [ -n "$sampler" ] && wait "$sampler"
  record "$label" "$(awk '/^Requests\/sec:/ {print $2}' <<<"$out")" "$(awk '$1 == "50%" {print $2}' <<<"$out")" \
    "$(awk '$1 == "99%" {print $2}' <<<"$out")" "$(awk '/Non-2xx|Socket errors/ {print}' <<<"$out" | tr '\n' ' ')" "$busy" \
    "$(cat "$work/waits")"
}

# pgbench's figures for one of its scripts, prepared statements, as many clients.
measure_pgbench() {
  local script=$1 label=$2 connections=$3 out sampler
  sample_writers "${duration%s}" "$work/waits" &
  sampler=$!
  out=$("${client_pin[@]}" "$pg_bin/pgbench" -n -M prepared -f "$script" -D accounts="$accounts" -c "$connections" -j "$pgbench_threads" \
    -T "${duration%s}" --log --log-prefix="$work/pgbench" "$database" 2>&1) || {
    echo "load.sh: pgbench failed: $out" >&2; exit 1; }
  local p50 p99
  # Each log line holds a transaction's time in microseconds in its third field.
  read -r p50 p99 < <(cat "$work"/pgbench.* | awk '{print $3}' | sort -n |
    awk '{ t[NR] = $1 } END { printf "%.2fms %.2fms\n", t[int(NR * 0.5)] / 1000, t[int(NR * 0.99)] / 1000 }')
  rm -f "$work"/pgbench.*
  wait "$sampler"
  [[ $label == *write* ]] || : >"$work/waits"
  record "$label" "$(awk '/^tps = / {print $3}' <<<"$out")" "$p50" "$p99" "" "" "$(cat "$work/waits")"
}

# The rows of the table, in the order measured; each row's median over the rounds.
report() {
  awk -F'|' '
    !($1 in seen) { seen[$1] = 1; order[++rows] = $1 }
    { n = ++count[$1]; rps[$1, n] = $2; p50[$1, n] = $3; p99[$1, n] = $4; busy[$1, n] = $6
      if ($5 != "") errors[$1] = errors[$1] $5
      if ($7 != "") waits[$1] = $7 }
    function median(a, key, n,   i, j, v, t) {
      for (i = 1; i <= n; i++) v[i] = a[key, i]
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
      return v[int((n + 1) / 2)]
    }
    END {
      for (r = 1; r <= rows; r++) {
        k = order[r]; n = count[k]
        cpu = median(busy, k, n)
        printf "%-58s %10s req/s   p50 %9s   p99 %9s   %s%s%s\n", k, median(rps, k, n), median(p50, k, n), median(p99, k, n),
          cpu == "" ? "" : "server " cpu " processors   ", waits[k] == "" ? "" : waits[k] " (last round)   ", errors[k]
      }
    }' "$results"
}

for backend in $backends; do
  case $backend in
    sqlite) ;;
    postgresql) [ -n "$pg_bin" ] || start_postgres ;;
    *) echo "load.sh: unknown back end $backend (sqlite or postgresql)" >&2; exit 1 ;;
  esac
done

echo "wrk: $wrk_threads threads, $duration each; server: ${server_threads:-its default} request threads each," \
  "${server_cpus:+pinned to $server_cpus processor(s) each,} $placement" \
  "--per-ip-limit 0; nginx: $nginx_workers workers; pgbench: $pgbench_threads threads;" \
  "median of $rounds round(s); $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg)"
for accounts in $accounts_list; do
  export ACCOUNTS=$accounts
  for backend in $backends; do
    fresh_database "$backend"
    started=$(date +%s.%N)
    seed "$backend"
    echo "seeded $accounts accounts on $backend in $(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s"
  done
  for _ in $(seq "$rounds"); do
    for c in $connections_list; do
      measure "$nginx_url/board.txt" "$accounts accounts, $c conn: nginx, static file" "$c"
    done
    for backend in $backends; do
      if [ "$backend" = postgresql ]; then
        database="postgresql://spellspin@127.0.0.1:$pg_port/spellspin"
        for c in $connections_list; do
          measure_pgbench "$work/pgbench-read.sql" "$accounts accounts, $c conn: pgbench, the read" "$c"
          measure_pgbench "$work/pgbench-write.sql" "$accounts accounts, $c conn: pgbench, the score write" "$c"
        done
      else
        database=$work/server.sqlite3
      fi
      for processes in $processes_list; do
        start_servers "$processes"
        for c in $connections_list; do
          label="$accounts accounts, $c conn: $backend, $processes process(es)"
          measure "$server_url/user_get_jewels.php" "$label, reads" "$c" --script "$here/random_read.lua"
          [ "$backend" = postgresql ] && sampled=1
          measure "$server_url/user_update_score.php" "$label, writes" "$c" --script "$here/random_score.lua"
          sampled=""
        done
        if [ "$backend" = sqlite ]; then
          echo "  sqlite journal after $processes process(es)' writes: $(( $(stat -c %s "$database-wal" 2>/dev/null || echo 0) / 1048576 )) MiB" >&2
        fi
        stop_servers
      done
    done
  done
  report
  : >"$results"
done

# One e-mail sign-in end to end, at the default argon2id cost: the median of five.
database=$work/signin.sqlite3
start_servers 1
curl -sf "$server_url/email_register_user.php?email=bench%40example.com&password=correct%20horse" >/dev/null
link=$(grep -ho 'http[^ ]*confirm_email?token=[0-9a-f]*' "$work"/outbox/*.eml | head -n1)
curl -sf "$link" >/dev/null
times=()
for _ in 1 2 3 4 5; do
  times+=("$(curl -s -o /dev/null -w '%{time_total}' \
    "$server_url/email_login_user.php?email=bench%40example.com&password=correct%20horse")")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
printf '%-58s %10s s (median of five)\n' "/email_login_user.php (one log-in)" "$median"
