#!/usr/bin/env python3
"""Turns the benchmark results of one run into the Markdown table of
bench/RESULTS.md: figure, goal, ratio to the goal, met?

    benchmark-report.py RESULTS_DIR > bench/RESULTS.md

RESULTS_DIR holds the Google Benchmark JSON files (<executable>.json), the
start-up runs (startup.jsonl, one JSON object per process), the stats
process against its C floor (stats-process.json, hyperfine's) and the load
run (load.json). Each row of the table is one function below; a figure whose
benchmark did not run shows as "not run".
"""
import json
import os
import pathlib
import platform
import re
import statistics
import sys

UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}

# Start-up and its memory against the anchor: a bare window of the main
# window's size drawing Chinese text in each of its font settings, after
# opening the database and reading both tables.
STARTUP_GOAL = 1.15
MEMORY_GOAL = 1.05


def load_benchmarks(results):
    """Benchmark name -> its entry: the run itself, or the median of its
    repetitions when it was repeated."""
    found = {}
    for path in sorted(results.glob("bench_*.json")):
        for entry in json.loads(path.read_text()).get("benchmarks", []):
            if entry.get("run_type", "iteration") == "iteration":
                found[entry["name"]] = entry
            elif entry.get("aggregate_name") == "median":
                found[re.sub(r"/repeats:\d+$", "", entry["run_name"])] = entry
    return found


def real_ns(entry):
    return entry["real_time"] * UNIT_NS[entry.get("time_unit", "ns")]


def cpu_ns(entry):
    """The benchmark thread's processor time: the work itself, which other
    processes on a shared machine disturb far less than the clock."""
    return entry["cpu_time"] * UNIT_NS[entry.get("time_unit", "ns")]


def fmt_work(entry):
    return f"{fmt_time(cpu_ns(entry))} (wall {fmt_time(real_ns(entry))})"


def load_startup(results):
    """Mode -> median first frame (ms) and peak memory (kB); rounds."""
    path = results / "startup.jsonl"
    if not path.exists():
        return None
    runs = [json.loads(line) for line in path.read_text().splitlines() if line.strip()]
    modes = {}
    for mode in {r["mode"] for r in runs}:
        mine = [r for r in runs if r["mode"] == mode]
        modes[mode] = {"ms": statistics.median(r["first_frame_ms"] for r in mine),
                       "cpu_ms": statistics.median(r.get("cpu_ms", 0) for r in mine),
                       "kb": statistics.median(r["peak_rss_kb"] for r in mine),
                       "runs": len(mine)}
    return modes if {"anchor", "program"} <= modes.keys() else None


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


def timed_row(found, name, figure, goal_ns, goal_text, note):
    """A Google Benchmark figure against an upper bound in nanoseconds."""
    if name not in found:
        return row(figure, "not run", goal_text, None, None, note)
    ns = cpu_ns(found[name])
    return row(figure, fmt_work(found[name]), goal_text, ns / goal_ns, ns <= goal_ns, note)


def database_opening_row(found):
    # The figure the README quotes for opening the database.
    figure = "open the database (key derivation, page check)"
    entry = found.get("BM_Connect")
    return row(figure, "not run" if entry is None else fmt_work(entry),
               "report; the README quotes it", None, None, "bench_data BM_Connect, full-size tables")


def database_snapshot_row(found, startup):
    figure = "open database + snapshot both tables"
    if "BM_OpenAndSnapshotBothTables" not in found:
        return row(figure, "not run", "within the start-up budget", None, None)
    entry = found["BM_OpenAndSnapshotBothTables"]
    ns = cpu_ns(entry)
    budget_ns = startup["bare"]["cpu_ms"] * 0.5 * 1e6 if startup and "bare" in startup else None
    ratio = ns / budget_ns if budget_ns else None
    return row(figure, fmt_work(entry), "report; within the start-up budget (0.5 × bare window start-up)",
               ratio, None if ratio is None else ratio <= 1,
               "bench_data BM_OpenAndSnapshotBothTables, full-size tables")


def locate_row(found):
    figure = "10^6 locate + read"
    locate = found.get("BM_LocateAndRead/iterations:1000000") or found.get("BM_LocateAndRead")
    small = found.get("BM_LocateAndReadRows/108/iterations:1000000")
    large = found.get("BM_LocateAndReadRows/20000/iterations:1000000")
    if locate is None:
        return row(figure, "not run", "O(1) per pair", None, None)
    ns = cpu_ns(locate)
    growth = cpu_ns(large) / cpu_ns(small) if small and large else None
    return row(figure, f"{fmt_time(ns * 1e6)} ({fmt_time(ns)} each; wall {fmt_time(real_ns(locate))})",
               "O(1): 20 000 rows cost ≤ 2 × 108 rows", None if growth is None else growth / 2,
               None if growth is None else growth <= 2,
               "bench_data BM_LocateAndRead; growth from bench_scaling BM_LocateAndReadRows"
               + ("" if growth is None else f" ({fmt_time(cpu_ns(small))} → {fmt_time(cpu_ns(large))})"))


def model_recompute_row(found):
    return timed_row(found, "BM_RecomputeModel", "model recomputation, six items", 250,
                     "≤ 250 ns", "bench_model: Clear + SumInventory (special items included) + Calculate")


def build_evaluation_row(found):
    return timed_row(found, "BM_EvaluateBuild", "evaluating a build on a copy", 250, "≤ 250 ns",
                     "bench_model: item totals, statistics and derived figures, as the optimizer does")


def refresh_window_row(found):
    return timed_row(found, "BM_RefreshStatsWindow", "RefreshStats + ShowStats on the real window",
                     200e3, "≤ 200 µs", "the real TForm1, offscreen")


def portrait_click_row(found):
    figure = "one click: a portrait, with its repaint"
    entry = found.get("BM_PortraitClick")
    if entry is None:
        return row(figure, "not run", "< 5 ms", None, None)
    ns = cpu_ns(entry)
    painted = entry.get("painted")
    return row(figure, fmt_work(entry), "< 5 ms", ns / 5e6, ns < 5e6,
               "bench_click: the real window over the sample data, pictures decoded from the "
               "Data tree, until the window has repainted"
               + ("" if painted is None else f" ({painted:.0f} controls painted per click)"))


ANALYSIS_TABS = ("growth", "breakdown", "heroes")  # bench_analysis's counters, by tab
CLICK_RATIO_GOAL = 1.2


def analysis_rows(found):
    """The analysis window: its model's figures, the main window's slowest
    click with each tab in front against the window closed (rounds of the
    same run), and opening it the first time."""
    rows = [
        timed_row(found, "BM_GrowthModel", "analysis: growth table, 25 levels, six items", 50e3,
                  "≤ 50 µs", "bench_analysis: the model's part (EvaluateGrowth)"),
        timed_row(found, "BM_HeroListModel", "analysis: every offered hero ranked", 300e3,
                  "≤ 300 µs", "bench_analysis: the model's part (EvaluateAllHeroes)"),
    ]
    # A click is the main window's answer, up to the moment the analysis
    # window starts to catch up (after the main window's repaint), and then
    # the catch-up. The goal is on the answer of the slowest click; buying
    # and selling, a cheaper one, is reported beside it.
    for click, what, goaled in (("BM_PortraitClick", "a portrait (the slowest click)", True),
                                ("BM_BuyOrSell", "buying or selling", False)):
        entry = found.get(f"{click}/iterations:1")
        goal = f"≤ {CLICK_RATIO_GOAL} × the window closed" if goaled else "report"
        for tab in ANALYSIS_TABS:
            figure = f"analysis open, {tab} tab in front: {what}"
            if entry is None or f"{tab}Ratio" not in entry:
                rows.append(row(figure, "not run", goal, None, None))
                continue
            ratio = entry[f"{tab}Ratio"]
            answer, catch_up = entry[f"{tab}AnswerNs"], entry[f"{tab}CatchUpNs"]
            closed = entry["closedAnswerNs"]
            rows.append(row(figure,
                            f"main window {fmt_time(answer)}, then the analysis window "
                            f"{fmt_time(catch_up)}; closed {fmt_time(closed)}",
                            goal,
                            ratio / CLICK_RATIO_GOAL if goaled else None,
                            ratio <= CLICK_RATIO_GOAL if goaled else None,
                            f"bench_analysis {click}: processor time per click, medians of rounds "
                            f"taking the window's states in turn; the main window's answer "
                            f"{ratio:.2f} × the closed window's, "
                            f"{(answer + catch_up) / closed:.2f} × with the catch-up"))
    opening = found.get("BM_OpenFirstTime/iterations:1")
    figure = "analysis window, first opening"
    if opening is None:
        rows.append(row(figure, "not run", "≤ 50 ms", None, None))
    else:
        ns = real_ns(opening)
        waits = ", ".join(f"{opening[k]:.0f} {k}" for k in ("waits", "preempted", "pagesRead")
                          if k in opening)
        rows.append(row(figure, f"wall {fmt_time(ns)} (processor {fmt_time(cpu_ns(opening))})",
                        "≤ 50 ms on the wall clock, chart library included", ns / 50e6, ns <= 50e6,
                        "bench_analysis: F2 to the painted window with its chart, once per process"
                        + (f"; meanwhile {waits}" if waits else "")))
    return rows


def saved_builds_rows(found):
    how = ("bench_saved_builds: the 配装 tab on the real program, 10 000 builds in the file; "
           "saving includes reading the file again under its lock and forcing it to the disk")
    return [
        timed_row(found, "BM_OpenTenThousandSavedBuilds", "配装 tab opened with 10 000 builds",
                  200e6, "≤ 200 ms", how),
        timed_row(found, "BM_SaveIntoTenThousandSavedBuilds", "one build saved among 10 000",
                  100e6, "≤ 100 ms", how),
    ]


def startup_row(startup):
    figure = "start-up to first frame"
    goal = f"≤ {STARTUP_GOAL} × anchor"
    if not startup:
        return row(figure, "not run", goal, None, None)
    ms = lambda mode: f"{startup[mode]['cpu_ms']:.1f} ms (wall {startup[mode]['ms']:.1f} ms)"
    ratio = startup["program"]["cpu_ms"] / startup["anchor"]["cpu_ms"]
    wall = startup["program"]["ms"] / startup["anchor"]["ms"]
    others = ", ".join(f"{mode} {ms(mode)}" for mode in ("bare", "fonts") if mode in startup)
    return row(figure, f"{ms('program')}; anchor {ms('anchor')}; {others}",
               goal, ratio / STARTUP_GOAL, ratio <= STARTUP_GOAL,
               f"processor time up to the first frame, medians of {startup['program']['runs']} "
               f"alternated rounds of fresh processes, offscreen; {ratio:.2f} × the anchor "
               f"({wall:.2f} × on the wall clock)")


def memory_row(startup):
    figure = "peak memory at first frame"
    goal = f"≤ {MEMORY_GOAL} × anchor"
    if not startup:
        return row(figure, "not run", goal, None, None)
    ratio = startup["program"]["kb"] / startup["anchor"]["kb"]
    mib = lambda mode: f"{startup[mode]['kb'] / 1024:.1f} MiB"
    others = ", ".join(f"{mode} {mib(mode)}" for mode in ("bare", "fonts") if mode in startup)
    return row(figure, f"{mib('program')} (anchor {mib('anchor')}; {others})", goal,
               ratio / MEMORY_GOAL, ratio <= MEMORY_GOAL,
               f"ru_maxrss, same runs; {ratio:.2f} × the anchor")


def stats_process_row(results):
    figure = "vexlo-cli stats --hero 15, as a process"
    path = results / "stats-process.json"
    if not path.exists():
        return row(figure, "not run", "≤ 1.3 × the C floor", None, None)
    runs = {r["command"]: r for r in json.loads(path.read_text())["results"]}
    cpu = {name: (r["user"] + r["system"]) * 1e3 for name, r in runs.items()}
    wall = {name: r["median"] * 1e3 for name, r in runs.items()}
    ratio = cpu["stats"] / cpu["floor"]
    return row(figure, f"{cpu['stats']:.1f} ms (wall {wall['stats']:.1f} ms); C floor {cpu['floor']:.1f} ms "
               f"(wall {wall['floor']:.1f} ms)",
               "≤ 1.3 × a C program doing the same database read", ratio / 1.3, ratio <= 1.3,
               f"hyperfine, 30 runs each: processor time (user + system, means) and wall-clock medians; "
               f"{ratio:.2f} × the floor ({wall['stats'] / wall['floor']:.2f} × on the wall clock)")


def load_row(results):
    path = results / "load.json"
    if not path.exists():
        return None
    load = json.loads(path.read_text())
    growth = load["peak_rss_kb_after"] / load["peak_rss_kb_before"]
    return row(f"load: {load['steps']} random steps, model cross-checked",
               f"{load['seconds']:.1f} s, {load['mismatches']} mismatches, peak RSS "
               f"{load['peak_rss_kb_before'] / 1024:.1f} → {load['peak_rss_kb_after'] / 1024:.1f} MiB",
               "no drift; memory flat (≤ 1.05 × after the first 1 000 steps)", growth / 1.05,
               load["mismatches"] == 0 and growth <= 1.05, "make load")


def main():
    results = pathlib.Path(sys.argv[1])
    found = load_benchmarks(results)
    startup = load_startup(results)
    rows = [
        database_opening_row(found),
        database_snapshot_row(found, startup),
        locate_row(found),
        model_recompute_row(found),
        build_evaluation_row(found),
        refresh_window_row(found),
        portrait_click_row(found),
        *analysis_rows(found),
        *saved_builds_rows(found),
        startup_row(startup),
        memory_row(startup),
        stats_process_row(results),
        load_row(results),
    ]
    lines = [
        "# Benchmark results",
        "",
        f"Machine: {platform.machine()}, {platform.system()} {platform.release()}, "
        f"{os.cpu_count()} processors, load average {os.getloadavg()[0]:.1f} when the report was written; "
        "written by `make bench` (scripts/run-benchmarks.sh). Ratio is the figure "
        "over its goal: at most 1 meets it. Times are processor time, the work itself, "
        "with the wall clock beside it: on a shared machine the clock also counts "
        "the waits for a processor. The start-up anchor is a bare window "
        "of the main window's size drawing Chinese text in each of its font "
        "settings, after opening the database and reading both tables.",
        "",
        "| figure | measured | goal | ratio | met? | how |",
        "| --- | ---: | --- | ---: | :---: | --- |",
    ] + [line for line in rows if line is not None]
    if any("**no**" in line for line in lines):
        lines += ["", "A goal missed: bench/STARTUP-PROFILE.md (start-up) and "
                  "bench/ANALYSIS-PROFILE.md (the analysis window) have the profiles and causes."]
    print("\n".join(lines))


if __name__ == "__main__":
    main()
