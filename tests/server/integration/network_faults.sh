#!/usr/bin/env bash
# PostgreSQL and two spellspin-server processes on a network of their own:
# each in a network namespace, joined by a bridge in a fourth one that has no
# other link, all made here and removed at the end. The link of server "a"
# to the database is cut (every packet dropped), then made lossy, and healed
# after each, then slowed by a delay; server "b" keeps its link. Through each: a request on "a" is
# answered "server busy" within two seconds, "b" goes on serving, every
# write that was acknowledged is kept, a key is bound to one account once,
# and "a" serves again by itself once its link is back.
#
#   network_faults.sh SERVER_BINARY
#
# Needs root (network namespaces), nftables, vde-switch and vde-wirefilter,
# and PostgreSQL; exits 77 (skipped)
# without root. Prints the time from the cut to the first 503 and from the
# healing to the first success.
set -euo pipefail

server=$1
if [ "$(id -u)" != 0 ]; then
  echo "skipped: network namespaces need root"
  exit 77
fi
pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
for tool in nft ip curl timeout vde_switch wirefilter "$pg_bin/initdb" "$pg_bin/pg_ctl" "$pg_bin/psql"; do
  command -v "$tool" >/dev/null || { echo "missing $tool: scripts/setup-deps.sh installs it"; exit 1; }
done

tag=ssnf$$
work=$(mktemp -d)
chmod 755 "$work"
failures=0
pids=()

ns() { echo "$tag-$1"; }
in_ns() { local host=$1; shift; ip netns exec "$(ns "$host")" "$@"; }

cleanup() {
  set +e
  # Defined further down: a failure before that point has no slowed link.
  declare -F slow_link_off >/dev/null && slow_link_off
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  if [ -f "$work/pg/data/postmaster.pid" ]; then
    in_ns db runuser -u postgres -- "$pg_bin/pg_ctl" -D "$work/pg/data" -m immediate -w stop >/dev/null 2>&1
  fi
  for host in a b db hub; do ip netns del "$(ns "$host")" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM  # so a time-out's signal still cleans up

fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
check() { if [ "$2" != "$3" ]; then fail "$1: expected '$3', got '$2'"; fi; }

# --- the network: a bridge in "hub", one link to it from each host ---
ip netns add "$(ns hub)"
ip -n "$(ns hub)" link add br0 type bridge
ip -n "$(ns hub)" link set br0 up
number=1
for host in db a b; do
  ip netns add "$(ns "$host")"
  ip -n "$(ns hub)" link add "to-$host" type veth peer name eth0 netns "$(ns "$host")"
  ip -n "$(ns hub)" link set "to-$host" master br0 up
  ip -n "$(ns "$host")" addr add "10.77.0.$number/24" dev eth0
  ip -n "$(ns "$host")" link set eth0 up
  ip -n "$(ns "$host")" link set lo up
  number=$((number + 1))
done
db_address=10.77.0.1

# --- PostgreSQL on "db", as the postgres user ---
mkdir -p "$work/pg"
chown postgres "$work/pg"
password="pw$RANDOM$RANDOM"
echo "$password" > "$work/pg/password"
chown postgres "$work/pg/password"
runuser -u postgres -- "$pg_bin/initdb" -D "$work/pg/data" -U spellspin -A scram-sha-256 \
  --pwfile "$work/pg/password" -E UTF8 --locale C --no-sync >"$work/initdb.log" 2>&1
echo "host all all 10.77.0.0/24 scram-sha-256" >> "$work/pg/data/pg_hba.conf"
in_ns db runuser -u postgres -- "$pg_bin/pg_ctl" -D "$work/pg/data" -l "$work/pg/server.log" \
  -o "-c listen_addresses=$db_address -c port=5432 -c unix_socket_directories= -c fsync=off" -w start >/dev/null
uri="postgresql://spellspin:$password@$db_address:5432"
in_ns a "$pg_bin/psql" -q "$uri/postgres" -c "CREATE DATABASE game" >/dev/null

# --- a server on each of "a" and "b", on their own loopback ---
for host in a b; do
  mkdir -p "$work/$host"
  printf 'db = "%s/game"\noutbox = "%s/outbox"\n' "$uri" "$work/$host" > "$work/$host/server.toml"
  # Not through in_ns: $! must be the server itself, for the clean-up to stop it.
  ip netns exec "$(ns "$host")" "$server" --config "$work/$host/server.toml" --listen 127.0.0.1:8080 \
    --hash-passes 1 --hash-memory-kib 8 2>"$work/$host/server.log" &
  pids+=($!)
done
# Blocks until the server's log holds its listening line. The log is followed
# as it grows, and ends with the server; 30 s only bounds a failure.
listening() {
  local log=$1 pid=$2 follower found=0
  exec {lines}< <(exec tail -n +1 -F --pid="$pid" "$log" 2>/dev/null)
  follower=$!
  timeout 30 grep -q -m1 "listening on" <&"$lines" || found=$?
  kill "$follower" 2>/dev/null || true
  exec {lines}<&-
  return "$found"
}
index=0
for host in a b; do
  listening "$work/$host/server.log" "${pids[$index]}" || { cat "$work/$host/server.log"; exit 1; }
  index=$((index + 1))
done

# ask HOST PATH: the reply's status, then its body, on one line.
ask() {
  local out
  out=$(in_ns "$1" curl -s -m 10 -w '\n%{http_code}' "http://127.0.0.1:8080$2" || true)
  echo "${out##*$'\n'} ${out%$'\n'*}"
}
status() { ask "$1" "$2" | cut -d' ' -f1; }
body() { ask "$1" "$2" | cut -d' ' -f2-; }
now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }'; }
under() { awk -v x="$1" -v y="$2" 'BEGIN { exit !(x < y) }'; }

cut_link() {  # drops every packet between "a" and the database, or a share of them
  local rule="drop"
  [ -n "${1:-}" ] && rule="numgen random mod 100 < $1 drop"
  in_ns a nft add table inet fault
  in_ns a nft add chain inet fault out '{ type filter hook output priority 0; }'
  in_ns a nft add chain inet fault in '{ type filter hook input priority 0; }'
  in_ns a nft add rule inet fault out ip daddr $db_address $rule
  in_ns a nft add rule inet fault in ip saddr $db_address $rule
}
heal_link() { in_ns a nft delete table inet fault; }
# Whether "a" can open a TCP connection to the database (one round trip).
reach_database() { in_ns a timeout 2 bash -c "exec 3<>/dev/tcp/$db_address/5432" 2>/dev/null; }

# Delays both directions of the link of "a" by MS milliseconds: its veth
# moves from the network's bridge to one of its own with a tap, and a hub
# switch on that tap passes through a wire filter to a second tap on the
# network's bridge (this kernel has no netem).
slow_link() {
  local hub
  hub=$(ns hub)
  mkdir -p "$work/vde"
  ip -n "$hub" tuntap add tap-in mode tap
  ip -n "$hub" tuntap add tap-out mode tap
  ip -n "$hub" link add br-slow type bridge
  ip -n "$hub" link set to-a nomaster
  ip -n "$hub" link set to-a master br-slow
  ip -n "$hub" link set tap-in master br-slow
  ip -n "$hub" link set tap-out master br0
  for device in br-slow tap-in tap-out; do ip -n "$hub" link set "$device" up; done
  ip netns exec "$hub" vde_switch --daemon --hub --tap tap-in --sock "$work/vde/switch" \
    --pidfile "$work/vde/switch.pid" </dev/null >"$work/vde/switch.log" 2>&1
  ip netns exec "$hub" setsid -f sh -c "echo \$\$ > '$work/vde/filter.pid'; sleep infinity | \
    wirefilter -v '$work/vde/switch:tap://tap-out' -d $1" </dev/null >"$work/vde/filter.log" 2>&1
  for _ in $(seq 1 100); do
    reach_database && return
  done
  fail "the slowed link never carried a packet"
}
slow_link_off() {
  [ -f "$work/vde/filter.pid" ] && kill -- "-$(cat "$work/vde/filter.pid")" 2>/dev/null
  [ -f "$work/vde/switch.pid" ] && kill "$(cat "$work/vde/switch.pid")" 2>/dev/null
  rm -f "$work/vde/filter.pid" "$work/vde/switch.pid"
  local hub
  hub=$(ns hub)
  ip -n "$hub" link del br-slow 2>/dev/null
  ip -n "$hub" link del tap-in 2>/dev/null
  ip -n "$hub" link del tap-out 2>/dev/null
  ip -n "$hub" link set to-a master br0 2>/dev/null
  true
}

# Until "a" answers from the database again: the seconds it took.
recovered() {
  local start
  start=$(now)
  while under "$(since "$start")" 30; do
    if [ "$(status a '/user_get_score.php?id=fb-1')" = 200 ]; then since "$start"; return; fi
  done
  fail "server a did not recover"
  echo 0
}

# A Facebook id registered on both servers at once: the id is bound once. At
# most one registration is answered "success"; on a lossy link the winner's
# answer may be lost (a busy reply for a write applied whole), and then none is.
one_winner() {
  local id=$1 out="$work/race-$1"
  local racers=()
  : > "$out"
  for i in 1 2 3 4 5 6; do
    for host in a b; do
      (ask "$host" "/fb_register_user.php?id=$id&username=n$i$host" > "$out.$i$host") &
      racers+=($!)
    done
  done
  for racer in "${racers[@]}"; do wait "$racer" || true; done
  cat "$out".* > "$out"
  local won
  won=$(grep -c ' success$' "$out" || true)
  [ "$won" -le 1 ] || { fail "$won registrations of $id won"; cat "$out"; }
  [ "$won" = 1 ] || [ "$(grep -c ' name changed$' "$out" || true)" -gt 0 ] || { fail "$id was not registered"; cat "$out"; }
  check "$id bound" "$(status b "/user_get_jewels.php?id=$id")" 200
}

# --- healthy ---
check "registration" "$(body a '/fb_register_user.php?id=fb-1&username=one')" success
check "first score" "$(body b '/user_update_score.php?user_id=fb-1&high_score=10')" saved
acknowledged=10

# --- the link of "a" cut ---
cut_link
start=$(now)
first=$(ask a '/user_get_score.php?id=fb-1')
to_busy=$(since "$start")
check "a read with its link cut" "$first" "503 server busy, try again later"
under "$to_busy" 2 || fail "the first 503 took $to_busy s"
start=$(now)
check "a write with its link cut" "$(status a '/user_update_score.php?user_id=fb-1&high_score=1000')" 503
under "$(since "$start")" 2 || fail "a refused write took more than 2 s"
check "a request that needs no database" "$(status a '/daily_get_game.php?date=2026-03-01')" 200
for score in 11 12 13 14 15; do
  check "b write while a is cut off" "$(body b "/user_update_score.php?user_id=fb-1&high_score=$score")" saved
done
acknowledged=15
one_winner fb-race-1
heal_link
to_success=$(recovered)
score=$(body a '/user_get_score.php?id=fb-1')
# The refused 1000 was either applied whole or not at all.
[ "$score" = 15 ] || [ "$score" = 1000 ] || fail "score after the cut: $score"
echo "cut link: first 503 after $to_busy s, first success $to_success s after healing"

# --- the link of "a" losing a tenth of its packets ---
check "fresh account" "$(body b '/fb_register_user.php?id=fb-2&username=two')" success
cut_link 10
highest=0
refused=0
# Once a connection has given up, "a" answers busy at once until its check
# gets through the lossy link, so each score is sent again, for a few
# seconds at most, until it is acknowledged.
for score in $(seq 1 20); do
  sent=$(now)
  while :; do
    start=$(now)
    reply=$(ask a "/user_update_score.php?user_id=fb-2&high_score=$score")
    took=$(since "$start")
    under "$took" 2.5 || fail "a write on a lossy link took $took s"
    case "$reply" in
      "200 saved") highest=$score; break ;;
      503*) refused=$((refused + 1)) ;;
      *) fail "a write on a lossy link: $reply"; break ;;
    esac
    under "$(since "$sent")" 5 || break
  done
done
one_winner fb-race-2
heal_link
recovered >/dev/null
score=$(body a '/user_get_score.php?id=fb-2')
# Every acknowledged score is kept; a refused one may have arrived whole.
[ "$score" -ge "$highest" ] && [ "$score" -le 20 ] || fail "score after the lossy link: $score, highest acknowledged $highest"
[ "$highest" -gt 0 ] || fail "no write was acknowledged on a lossy link"
echo "lossy link: highest acknowledged $highest of 20, $refused answers busy on the way; kept $score"
check "b agrees" "$(body b '/user_get_score.php?id=fb-2')" "$score"

# --- the link of "a" delayed by 50 ms each way ---
check "slow account" "$(body b '/fb_register_user.php?id=fb-3&username=three')" success
slow_link 50
start=$(now)
reach_database || true
round_trip=$(since "$start")
under 0.09 "$round_trip" || fail "the link was not slowed: a round trip took $round_trip s"
highest=0
slowest=0
for score in $(seq 1 20); do
  start=$(now)
  reply=$(ask a "/user_update_score.php?user_id=fb-3&high_score=$score")
  took=$(since "$start")
  under "$took" 2 || fail "a write on a slow link took $took s"
  under "$slowest" "$took" && slowest=$took
  case "$reply" in
    "200 saved") highest=$score ;;
    503*) ;;
    *) fail "a write on a slow link: $reply" ;;
  esac
done
one_winner fb-race-3
slow_link_off
recovered >/dev/null
score=$(body a '/user_get_score.php?id=fb-3')
[ "$highest" -gt 0 ] || fail "no write was acknowledged on a slow link"
[ "$score" -ge "$highest" ] && [ "$score" -le 20 ] || fail "score after the slow link: $score, highest acknowledged $highest"
echo "slow link (round trip $round_trip s): highest acknowledged $highest of 20, kept $score, slowest write $slowest s"

for host in a b; do
  lines=$(wc -l < "$work/$host/server.log")
  [ "$lines" -lt 40 ] || fail "server $host wrote $lines log lines"
done
if [ "$failures" -ne 0 ]; then
  tail -n 20 "$work/a/server.log"
  echo "$failures failed"
  exit 1
fi
echo "network faults: all checks passed"
