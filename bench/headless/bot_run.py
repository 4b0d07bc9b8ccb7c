#!/usr/bin/env python3
"""The bot at scale without a window: `play-bot 1000` in one spellspin-script,
its wall time, and its resident memory after game 10 and after game 1,000
(a driver that keeps what each game leaves grows between the two). With
several builds the runs alternate between them, so a busy machine weighs on
each alike; each figure is the median of the runs."""

import argparse
import statistics
import subprocess
import sys
import time

GAMES = 1000
FIRST = 10


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def play(bot, games):
    """Asks for games and reads lines up to their summary."""
    bot.stdin.write(f"play-bot {games} easy\n")
    bot.stdin.flush()
    for line in bot.stdout:
        if line.startswith(f"games {games}:"):
            return line.strip()
    sys.exit("spellspin-script stopped before its summary")


def one_run(build, seed):
    bot = subprocess.Popen([f"{build}/src/app/spellspin-script", "--store", ":memory:", "--seed", str(seed)],
                           stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    started = time.monotonic()
    play(bot, FIRST)
    after_first = resident_kib(bot.pid)
    play(bot, GAMES - FIRST)
    seconds = time.monotonic() - started
    after_all = resident_kib(bot.pid)
    bot.stdin.close()
    bot.wait()
    return seconds, after_first / 1024, after_all / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("builds", nargs="+", help="release build folders, measured side by side")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()
    results = {build: [] for build in args.builds}
    for _ in range(args.runs):
        for build in args.builds:
            results[build].append(one_run(build, args.seed))
    print(f"play-bot {GAMES} easy, medians of {args.runs} alternating runs")
    print(f"{'build':<40}{'wall':>10}{'RSS at game ' + str(FIRST):>18}{'at game ' + str(GAMES):>14}{'growth':>10}")
    for build, runs in results.items():
        wall = statistics.median(r[0] for r in runs)
        first = statistics.median(r[1] for r in runs)
        last = statistics.median(r[2] for r in runs)
        growth = statistics.median(r[2] - r[1] for r in runs)
        print(f"{build[-40:]:<40}{wall:>8.2f} s{first:>14.1f} MiB{last:>10.1f} MiB{growth:>6.2f} MiB")


if __name__ == "__main__":
    main()
