#!/usr/bin/env python3
"""Turns the benchmark results of one run into the Markdown table of
bench/RESULTS.md: figure, goal, ratio to the goal, met?

    benchmark-report.py RESULTS_DIR > bench/RESULTS.md

RESULTS_DIR holds the Google Benchmark JSON files (<executable>.json), the
start-up pairs (startup.jsonl, one JSON object per process), the stats
process against its C floor (stats-process.json, hyperfine's) and the load
run (load.json). A figure whose benchmark did not run shows as "not run".
"""
import json
import pathlib
import platform
import statistics
import sys

UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def load_benchmarks(results):
    """Benchmark name -> nanoseconds of real time per iteration."""
    times = {}
    for path in sorted(results.glob("bench_*.json")):
        for entry in json.loads(path.read_text()).get("benchmarks", []):
            if entry.get("run_type", "iteration") != "iteration":
                continue
            times[entry["name"]] = entry["real_time"] * UNIT_NS[entry.get("time_unit", "ns")]
    return times


def load_startup(results):
    path = results / "startup.jsonl"
    if not path.exists():
        return None
    runs = [json.loads(line) for line in path.read_text().splitlines() if line.strip()]
    median = lambda mode, key: statistics.median(r[key] for r in runs if r["mode"] == mode)
    has_cjk = any(r["mode"] == "bare-cjk" for r in runs)
    return {
        "pairs": sum(1 for r in runs if r["mode"] == "bare"),
        "cjk_ms": median("bare-cjk", "first_frame_ms") if has_cjk else None,
        "cjk_kb": median("bare-cjk", "peak_rss_kb") if has_cjk else None,
        "bare_ms": median("bare", "first_frame_ms"),
        "program_ms": median("program", "first_frame_ms"),
        "bare_kb": median("bare", "peak_rss_kb"),
        "program_kb": median("program", "peak_rss_kb"),
    }


def find(times, *names):
    for name in names:
        if name in times:
            return times[name]
    return None


def fmt_time(ns):
    if ns >= 1e6:
        return f"{ns / 1e6:.2f} ms"
    if ns >= 1e3:
        return f"{ns / 1e3:.2f} µs"
    return f"{ns:.0f} ns"


def row(figure, value, goal, ratio, met, note=""):
    verdict = "—" if met is None else ("yes" if met else "**no**")
    ratio_text = "—" if ratio is None else f"{ratio:.2f}"
    return f"| {figure} | {value} | {goal} | {ratio_text} | {verdict} | {note} |"


def main():
    results = pathlib.Path(sys.argv[1])
    times = load_benchmarks(results)
    startup = load_startup(results)
    lines = [
        "# Benchmark results",
        "",
        f"Machine: {platform.machine()}, {platform.system()} {platform.release()}; "
        "written by `make bench` (scripts/run-benchmarks.sh). Ratio is the figure "
        "over its goal: at most 1 meets it.",
        "",
        "| figure | measured | goal | ratio | met? | how |",
        "| --- | ---: | --- | ---: | :---: | --- |",
    ]

    # Start-up first: the database figure is judged against its budget.
    budget_ns = None
    if startup:
        budget_ns = startup["bare_ms"] * 0.5 * 1e6
    snapshot = find(times, "BM_OpenAndSnapshotBothTables")
    if snapshot is None:
        lines.append(row("open database + snapshot both tables", "not run", "within the start-up budget", None, None))
    else:
        ratio = snapshot / budget_ns if budget_ns else None
        lines.append(row("open database + snapshot both tables", fmt_time(snapshot),
                         "report; within the start-up budget (0.5 × bare window start-up)",
                         ratio, None if ratio is None else ratio <= 1,
                         "bench_data BM_OpenAndSnapshotBothTables, full-size tables"))

    locate = find(times, "BM_LocateAndRead/iterations:1000000", "BM_LocateAndRead")
    small = find(times, "BM_LocateAndReadRows/108/iterations:1000000")
    large = find(times, "BM_LocateAndReadRows/20000/iterations:1000000")
    if locate is None:
        lines.append(row("10^6 locate + read", "not run", "O(1) per pair", None, None))
    else:
        growth = large / small if small and large else None
        lines.append(row("10^6 locate + read", f"{fmt_time(locate * 1e6)} ({fmt_time(locate)} each)",
                         "O(1): 20 000 rows cost ≤ 2 × 108 rows", None if growth is None else growth / 2,
                         None if growth is None else growth <= 2,
                         "bench_data BM_LocateAndRead; growth from bench_scaling BM_LocateAndReadRows"
                         + ("" if growth is None else f" ({fmt_time(small)} → {fmt_time(large)})")))

    refresh_model = find(times, "BM_RefreshStatsModel", "BM_RefreshStatsModelPart")
    lines.append(row("RefreshStats, model part", "not run" if refresh_model is None else fmt_time(refresh_model),
                     "< 1 µs", None if refresh_model is None else refresh_model / 1e3,
                     None if refresh_model is None else refresh_model < 1e3,
                     "Clear + SumInventory (six items) + Calculate"))

    refresh_window = find(times, "BM_RefreshStatsWindow")
    lines.append(row("RefreshStats + ShowStats on the real window",
                     "not run" if refresh_window is None else fmt_time(refresh_window), "≤ 200 µs",
                     None if refresh_window is None else refresh_window / 200e3,
                     None if refresh_window is None else refresh_window <= 200e3,
                     "the real TForm1, offscreen"))

    click = find(times, "BM_OneClick")
    lines.append(row("one click", "not run" if click is None else fmt_time(click), "< 5 ms",
                     None if click is None else click / 5e6, None if click is None else click < 5e6,
                     "the slowest of the window's clicks: a portrait (hero load, pictures, redraw)"))

    if startup:
        ratio = startup["program_ms"] / startup["bare_ms"]
        lines.append(row("start-up to first frame", f"{startup['program_ms']:.1f} ms (bare {startup['bare_ms']:.1f} ms)",
                         "≤ 1.5 × bare Qt window with one label", ratio / 1.5, ratio <= 1.5,
                         f"medians of {startup['pairs']} alternated process pairs, offscreen"))
        ratio = startup["program_kb"] / startup["bare_kb"]
        lines.append(row("peak memory at first frame",
                         f"{startup['program_kb'] / 1024:.1f} MiB (bare {startup['bare_kb'] / 1024:.1f} MiB)",
                         "≤ 1.3 × bare Qt window", ratio / 1.3, ratio <= 1.3, "ru_maxrss, same runs"))
        if startup["cjk_ms"]:
            ratio = startup["program_ms"] / startup["cjk_ms"]
            lines.append(row("start-up, against a bare window with a Chinese label",
                             f"{startup['program_ms']:.1f} ms (bare {startup['cjk_ms']:.1f} ms)",
                             "≤ 1.5 × bare window loading a CJK face", ratio / 1.5, ratio <= 1.5,
                             "the label shows the title in the program's face"))
            ratio = startup["program_kb"] / startup["cjk_kb"]
            lines.append(row("peak memory, against a bare window with a Chinese label",
                             f"{startup['program_kb'] / 1024:.1f} MiB (bare {startup['cjk_kb'] / 1024:.1f} MiB)",
                             "≤ 1.3 × bare window loading a CJK face", ratio / 1.3, ratio <= 1.3, "same runs"))
    else:
        lines.append(row("start-up to first frame", "not run", "≤ 1.5 × bare window", None, None))
        lines.append(row("peak memory at first frame", "not run", "≤ 1.3 × bare window", None, None))

    stats_path = results / "stats-process.json"
    if stats_path.exists():
        runs = {r["command"]: r["median"] for r in json.loads(stats_path.read_text())["results"]}
        ratio = runs["stats"] / runs["floor"]
        lines.append(row("vexlo-cli stats --hero 15, as a process",
                         f"{runs['stats'] * 1e3:.1f} ms (C floor {runs['floor'] * 1e3:.1f} ms)",
                         "≤ 1.3 × a C program doing the same database read", ratio / 1.3,
                         ratio <= 1.3, "hyperfine medians of 30 runs each"))
    else:
        lines.append(row("vexlo-cli stats --hero 15, as a process", "not run",
                         "≤ 1.3 × the C floor", None, None))

    load_path = results / "load.json"
    if load_path.exists():
        load = json.loads(load_path.read_text())
        growth = load["peak_rss_kb_after"] / load["peak_rss_kb_before"]
        lines.append(row(f"load: {load['steps']} random steps, model cross-checked",
                         f"{load['seconds']:.1f} s, {load['mismatches']} mismatches, peak RSS "
                         f"{load['peak_rss_kb_before'] / 1024:.1f} → {load['peak_rss_kb_after'] / 1024:.1f} MiB",
                         "no drift; memory flat (≤ 1.05 × after the first 1 000 steps)", growth / 1.05,
                         load["mismatches"] == 0 and growth <= 1.05, "make load"))

    if any("**no**" in line for line in lines):
        lines += ["", "A goal missed: bench/STARTUP-PROFILE.md has the profile and its cause."]
    print("\n".join(lines))


if __name__ == "__main__":
    main()
