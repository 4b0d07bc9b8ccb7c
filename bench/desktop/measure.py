#!/usr/bin/env python3
"""The desktop window's figures under an Xvfb of their own, beside a bare SDL2
window with the same renderer: the time from start to the first frame shown,
the processor time of an idle main menu over 10 s, the first picture the X
server holds for the game, the bare window and tuxtype alike, the peak memory after one
game played to the game-over screen (the clock run out, and the bot's game
played by clicks), and one drawn frame of the game screen at 1080 x 1920.
Each figure is the median of several runs."""

import argparse
import json
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

RENDERERS = ("software", "gpu")
# The count-down, the game's 60 s, and the game-over screen's first frames.
GAME_SECONDS = 72
IDLE_SECONDS = 10
SETTLE_SECONDS = 2
FIRST_FRAME = "first frame shown"


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        # Without -noreset the server starts over each time its last client
        # leaves, and a program started in that moment finds no display.
        ["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0", "1920x2000x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        xvfb.kill()
        sys.exit("Xvfb did not start (scripts/setup-deps.sh installs xvfb)")
    return xvfb, ":" + number


class Run:
    """One program started with its standard error read on a thread, so a
    chatty log never blocks it; `shown` is set at the first frame."""

    def __init__(self, args, env):
        self.started = time.monotonic()
        self.process = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.shown = threading.Event()
        self.first_frame_s = None
        self.lines = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stderr:
            if FIRST_FRAME in line and not self.shown.is_set():
                self.first_frame_s = time.monotonic() - self.started
                self.shown.set()
            self.lines.append(line.rstrip())

    def cpu_s(self):
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def stop(self):
        """Ends the program as closing its window does; its peak memory in MiB."""
        self.process.send_signal(signal.SIGTERM)
        _, status, usage = os.wait4(self.process.pid, 0)
        self.process.returncode = os.waitstatus_to_exitcode(status)
        self.reader.join()
        if self.process.returncode != 0:
            sys.exit(f"{self.process.args[0]} ended with {self.process.returncode}:\n" + "\n".join(self.lines[-10:]))
        return usage.ru_maxrss / 1024


def program_args(build, program, renderer, data, extra=()):
    if program == "bare":
        return [f"{build}/bench/desktop/spellspin-bare-window", "--renderer", renderer]
    return [f"{build}/src/app/spellspin", "--renderer", renderer, "--verbose", "--data", data,
            "--store", ":memory:", "--server", "http://127.0.0.1:9", *extra]


def idle_menu(build, env, data, runs):
    """Start-up and idle figures; rows of (program, renderer, first frame ms, cpu ms, peak MiB)."""
    rows = []
    for program in ("spellspin", "bare"):
        for renderer in RENDERERS:
            firsts, cpus, peaks = [], [], []
            for _ in range(runs):
                run = Run(program_args(build, program, renderer, data), env)
                if not run.shown.wait(30):
                    run.stop()
                    sys.exit(f"{program} --renderer {renderer} showed no frame in 30 s")
                time.sleep(SETTLE_SECONDS)
                before = run.cpu_s()
                time.sleep(IDLE_SECONDS)
                cpus.append((run.cpu_s() - before) * 1000)
                firsts.append(run.first_frame_s * 1000)
                peaks.append(run.stop())
            rows.append((program, renderer, statistics.median(firsts), statistics.median(cpus),
                         statistics.median(peaks)))
    return rows


def played_game(build, env, data, runs, pictures):
    """Peak memory of the game screen played out to the game-over screen, the
    runs side by side, each under an X server of its own: windows sharing one
    would take the focus from each other, and a window without it pauses its
    game. The window's last picture is kept to show where it ended."""
    started = []
    for renderer in RENDERERS:
        for k in range(runs):
            xvfb, display = start_xvfb()
            shot = os.path.join(pictures, f"game-{renderer}-{k}.png")
            run = Run(program_args(build, "spellspin", renderer, data, ("--open", "Game", "--screenshot", shot)),
                      dict(env, DISPLAY=display))
            started.append((renderer, run, xvfb))
    time.sleep(GAME_SECONDS)
    peaks = {renderer: [] for renderer in RENDERERS}
    for renderer, run, xvfb in started:
        peaks[renderer].append(run.stop())
        xvfb.terminate()
        xvfb.wait()
    return {renderer: statistics.median(values) for renderer, values in peaks.items()}


def bot_game_in_window(build, env, data):
    """The bot's game played in the window by clicks through SDL's event
    queue, every frame drawn, on the script's clock: its result line, wall
    seconds and peak MiB. The software renderer only: on llvmpipe the GPU one
    would take minutes over the game's frames."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as script:
        script.write("open Game\nplay-bot 1\n")
        script.flush()
        args = program_args(build, "spellspin", "software", data, ("--seed", "7", "--script", script.name))
        started = time.monotonic()
        bot = subprocess.Popen(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        result = bot.stdout.readline().strip()
        bot.stdout.read()
        _, status, usage = os.wait4(bot.pid, 0)
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit("spellspin --script could not play the bot's game")
    return result.split(":")[0] + result.split(":")[1], time.monotonic() - started, usage.ru_maxrss / 1024


def bot_game(build, data):
    """The same game without a window, played by the bot's taps."""
    bot = subprocess.Popen([f"{build}/src/app/spellspin-script", "--data", data, "--store", ":memory:", "--seed", "7"],
                           stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    bot.stdin.write("play-bot 1\n")
    bot.stdin.close()
    _, status, usage = os.wait4(bot.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("spellspin-script could not play the bot's game")
    return usage.ru_maxrss / 1024


TUXTYPE = "/usr/games/tuxtype"


def first_pixels(build, env, data, runs):
    """The first picture as the X server holds it, the same measure for the
    game, the bare window and tuxtype (Debian's package, the fastest word game
    measured beside it), the runs alternating between them. The game keeps the
    art it rasterised in its data folder, so it is measured twice: as a
    player starts it again (the folder of the runs before), and at its first
    start (a new folder each run). Rows of (program, median ms)."""
    programs = [("spellspin", lambda k: program_args(build, "spellspin", "software", data)),
                ("spellspin, first start",
                 lambda k: program_args(build, "spellspin", "software", os.path.join(data, f"first-{k}"))),
                ("bare", lambda k: program_args(build, "bare", "software", data))]
    if os.path.exists(TUXTYPE):
        # Its own settings folder, so no run finds another's.
        programs.append(("tuxtype", lambda k: [TUXTYPE]))
    times = {name: [] for name, _ in programs}
    for k in range(runs):
        for name, args in programs:
            out = subprocess.run([f"{build}/bench/desktop/spellspin-first-pixels", *args(k)],
                                 env=dict(env, HOME=data), capture_output=True, text=True)
            if out.returncode != 0:
                sys.exit(f"{name} showed no picture:\n{out.stderr}")
            times[name].append(float(out.stdout.split()[2]))
    rows = [(name, statistics.median(values)) for name, values in times.items()]
    if not os.path.exists(TUXTYPE):
        rows.append(("tuxtype", None))
    return rows


def frame_times(build, env, runs):
    """Each run in a process of its own: SDL started again in the same
    process after a window was closed does not always find the display."""
    medians = {}
    for bench in ("GameScreenFrame", "GameScreenChangedFrame", "GameScreenTappedFrame", "BareWindowFrame"):
        for renderer, arg in (("software", 0), ("gpu", 1)):
            walls, cpus, label = [], [], ""
            for _ in range(runs):
                out = subprocess.run([f"{build}/bench/desktop/desktop_frame_bench",
                                      f"--benchmark_filter=BM_{bench}/gpu:{arg}/", "--benchmark_format=json"],
                                     env=env, capture_output=True, text=True, check=True)
                result = json.loads(out.stdout)["benchmarks"][0]
                walls.append(result["real_time"])
                cpus.append(result["cpu_time"])
                label = result.get("label", "")
                if "drawn" in result:
                    label += f", drawn {result['drawn'] * 100:.1f} % of frames, painting {result['painted'] * 100:.1f} %"
            medians[f"{bench} {renderer}"] = (statistics.median(walls), statistics.median(cpus), label)
    return medians


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", help="the release build folder")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--game-runs", type=int, default=3)
    parser.add_argument("--pictures", default=tempfile.gettempdir(), help="folder for the game runs' last pictures")
    args = parser.parse_args()
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    try:
        with tempfile.TemporaryDirectory() as data:
            print(f"Xvfb on {display}; medians of {args.runs} runs ({args.game_runs} for the played game)")
            print("\nstart to first frame, idle main menu over 10 s, peak memory of that run")
            print(f"{'program':<12}{'renderer':<10}{'first frame':>14}{'idle cpu':>12}{'peak':>10}")
            for program, renderer, first, cpu, peak in idle_menu(args.build, env, data, args.runs):
                print(f"{program:<12}{renderer:<10}{first:>11.0f} ms{cpu:>9.0f} ms{peak:>6.1f} MiB")
            print("\nstart to the first picture the X server holds (software renderer), alternating runs")
            for program, ms in first_pixels(args.build, env, data, args.runs):
                shown = f"{ms:>8.0f} ms" if ms is not None else "  not installed (apt-get install tuxtype)"
                print(f"{program:<24}{shown}")
            print("\none frame at 1080 x 1920: wall time, processor time of all the program's threads; the game"
                  "\nscreen painted whole, as its clock runs, and after a click on a tile")
            for name, (ms, cpu, label) in frame_times(args.build, env, args.runs).items():
                print(f"{name:<28}{ms:>8.2f} ms{cpu:>8.2f} ms  {label}")
            print(f"\npeak memory after one game played to the game-over screen ({GAME_SECONDS} s)")
            for renderer, peak in played_game(args.build, env, data, args.game_runs, args.pictures).items():
                print(f"spellspin   {renderer:<10}{peak:>8.1f} MiB")
            played, seconds, peak = bot_game_in_window(args.build, env, data)
            print(f"spellspin --script, bot {peak:>6.1f} MiB ({played}, {seconds:.0f} s in the window)")
            print(f"spellspin-script, bot   {bot_game(args.build, data):>6.1f} MiB (no window, for reference)")
            print(f"last pictures of the game runs: {args.pictures}/game-*.png")
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
