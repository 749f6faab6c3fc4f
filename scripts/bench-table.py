#!/usr/bin/env python3
"""The benchmarks' facts and figures: what each one measures and its target, from the "Bench" lines at the top
of its bench/*_bench.cpp, and the figures of a run, from Google Benchmark's JSON output.

  bench-table.py write README JSON_DIR [--bench-dir DIR] [--extra ROW]...
                                                          writes the table of a run between README's marker lines
                                                          (the facts from DIR, default the bench/ beside scripts/)
  bench-table.py check BENCH_DIR [README]                 fails unless every registered benchmark has its facts
                                                          (and README has one pair of marker lines)

A fact line reads "// Bench BM_Name: what it measures. Target: the target." (the target optional), continued on
lines that start with "//" and more than one space. An --extra row is "program|measure|what|figure|target", for
figures measured outside Google Benchmark.
"""
import datetime
import glob
import json
import os
import re
import sys

BEGIN = "<!-- bench.sh: the figures of its last run begin; edit the Bench lines of bench/*_bench.cpp, not this -->"
END = "<!-- bench.sh: the figures of its last run end -->"

FACT = re.compile(r"^// Bench (BM_\w+): (.*)$")
CONTINUED = re.compile(r"^//  +(.*)$")
REGISTERED = re.compile(r"\bBENCHMARK\((BM_\w+)\)")
# A target that starts "under 0.2 ms" ("under 100 ms CPU, under 64 MB") is a time the figure is held against;
# any other ("well under 1 ms", "1,000 nodes under 0.2 ms") is shown as it stands.
TIME_TARGET = re.compile(r"under ([0-9][0-9.,]*) (ns|us|µs|ms|s)\b")
NANOSECONDS = {"ns": 1.0, "us": 1e3, "µs": 1e3, "ms": 1e6, "s": 1e9}
# Members of a run that are not the benchmark's own counters.
STANDARD = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
            "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "aggregate_name",
            "aggregate_unit", "big_o", "cpu_coefficient", "real_coefficient", "rms", "error_occurred",
            "error_message", "label", "bytes_per_second", "items_per_second", "complexity_n"}


def fail(message):
    print("bench-table: " + message, file=sys.stderr)
    sys.exit(1)


def read_facts(path):
    """{family: (what, target or None)} of one bench file, and the families it registers."""
    facts, current = {}, None
    with open(path, encoding="utf-8") as source:
        text = source.read()
    for number, line in enumerate(text.splitlines(), 1):
        fact = FACT.match(line)
        if fact:
            current = fact.group(1)
            if current in facts:
                fail(f"{path}:{number}: {current} has a second Bench line")
            facts[current] = [fact.group(2)]
            continue
        more = CONTINUED.match(line)
        if current and more:
            facts[current].append(more.group(1))
            continue
        current = None
    parsed = {}
    for family, parts in facts.items():
        text_of = " ".join(parts)
        what, _, target = text_of.partition(" Target: ")
        parsed[family] = (what.rstrip("."), target.rstrip(".") or None)
    return parsed, set(REGISTERED.findall(text))


def check(bench_dir, readme=None):
    problems = []
    sources = sorted(glob.glob(os.path.join(bench_dir, "*_bench.cpp")))
    if not sources:
        problems.append(f"{bench_dir}: no *_bench.cpp")
    for path in sources:
        facts, registered = read_facts(path)
        for family in sorted(registered - facts.keys()):
            problems.append(f"{path}: {family} is registered but has no \"// Bench {family}: ...\" line")
        for family in sorted(facts.keys() - registered):
            problems.append(f"{path}: a Bench line names {family}, which the file does not register")
        for family, (what, _) in sorted(facts.items()):
            if not what:
                problems.append(f"{path}: {family}'s Bench line says nothing of what it measures")
    if readme:
        with open(readme, encoding="utf-8") as source:
            lines = source.read().splitlines()
        if lines.count(BEGIN) != 1 or lines.count(END) != 1 or lines.index(BEGIN) > lines.index(END):
            problems.append(f"{readme}: needs one line \"{BEGIN}\" and, below it, one line \"{END}\"")
    for problem in problems:
        print("bench-table: " + problem, file=sys.stderr)
    return not problems


def nanoseconds(value, unit):
    return value * NANOSECONDS[unit]


def shown(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def target_met(target, ns):
    """' (met)' or ' (**missed**)' when the target is a time under which the figure must stay."""
    found = TIME_TARGET.match(target or "")
    if not found or ns is None:
        return ""
    limit = nanoseconds(float(found.group(1).replace(",", "")), found.group(2))
    return " (met)" if ns < limit else " (**missed**)"


def figure_of(run):
    """The shown figure and the time in nanoseconds it stands for (None for a fitted curve or its error)."""
    if run.get("aggregate_name") == "BigO":
        unit = {"us": "µs"}.get(run.get("time_unit", "ns"), run.get("time_unit", "ns"))
        return f"{run['cpu_coefficient']:.3g} {unit} · {run.get('big_o', 'N')} (fitted)", None
    if run.get("aggregate_name") == "RMS":
        return f"RMS {run['rms'] * 100:.0f} % from the fit", None
    if run.get("error_occurred"):
        return "error: " + run.get("error_message", ""), None
    # A manually timed benchmark reports its own measure as the real time; the others are read by CPU time.
    manual = run["name"].endswith("/manual_time")
    ns = nanoseconds(run["real_time" if manual else "cpu_time"], run["time_unit"])
    text = shown(ns) + ("" if manual else " CPU")
    extra = []
    if "bytes_per_second" in run:
        extra.append(f"{run['bytes_per_second'] / 1e6:.0f} MB/s")
    for key, value in run.items():
        if key not in STANDARD and isinstance(value, (int, float)):
            extra.append(f"`{key}` {value:.4g}")
    if extra:
        text += ", " + ", ".join(extra)
    return text, ns


def cell(text):
    return (text or "").replace("|", "\\|")


def write(readme, json_dir, bench_dir, extras):
    facts = {}
    for path in glob.glob(os.path.join(bench_dir, "*_bench.cpp")):
        facts[os.path.basename(path)[:-4]] = read_facts(path)[0]
    rows, loads, context = [], [], None
    for path in sorted(glob.glob(os.path.join(json_dir, "*.json"))):
        program = os.path.basename(path)[:-5]
        with open(path, encoding="utf-8") as source:
            result = json.load(source)
        context = context or result.get("context", {})
        loads.extend(result.get("context", {}).get("load_avg", [])[:1])
        shown_program, shown_family = program, None
        for run in result.get("benchmarks", []):
            name = run["name"]
            family = re.sub(r"_(BigO|RMS)$", "", run.get("run_name", name).split("/")[0])
            what, target = facts.get(program, {}).get(family, ("(no Bench line)", None))
            figure, ns = figure_of(run)
            first = family != shown_family
            # A family's later rows repeat its target only where it is held against their figure.
            met = target_met(target, ns)
            rows.append((shown_program, f"`{name}`", what if first else "", figure,
                         (target or "") + met if first or met else ""))
            shown_program, shown_family = "", family
    for extra in extras:
        parts = extra.split("|")
        if len(parts) != 5:
            fail(f"--extra \"{extra}\": expected program|measure|what|figure|target")
        rows.append(tuple(parts))
    if not rows:
        fail(f"{json_dir}: no benchmark figures")

    context = context or {}
    model = ""
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as cpuinfo:
            model = next((line.split(":", 1)[1].strip() for line in cpuinfo if line.startswith("model name")), "")
    except OSError:
        pass
    machine = f"{context.get('num_cpus', os.cpu_count())} CPUs"
    if context.get("mhz_per_cpu"):
        machine += f" at {context['mhz_per_cpu']} MHz"
    if model:
        machine += f" ({model})"
    load = f"{min(loads):.1f} to {max(loads):.1f}" if loads else "unknown"
    date = context.get("date") or datetime.datetime.now().astimezone().isoformat(timespec="minutes")
    table = [BEGIN, "",
             f"Last run: {date}, {machine}, RelWithDebInfo without sanitizers (`build/bench`); load average "
             f"{load} as the programs started. Times are CPU time per iteration unless the benchmark times "
             "itself; a time target is marked met or missed.", "",
             "| program | benchmark | what it measures | figure | target |", "|---|---|---|---|---|"]
    table += ["| " + " | ".join(cell(part) for part in row) + " |" for row in rows]
    table += ["", END]

    with open(readme, encoding="utf-8") as source:
        lines = source.read().splitlines()
    if lines.count(BEGIN) != 1 or lines.count(END) != 1 or lines.index(BEGIN) > lines.index(END):
        fail(f"{readme}: needs one line \"{BEGIN}\" and, below it, one line \"{END}\"")
    lines[lines.index(BEGIN):lines.index(END) + 1] = table
    with open(readme, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def main(args):
    if len(args) >= 2 and args[0] == "check":
        return 0 if check(args[1], args[2] if len(args) > 2 else None) else 1
    if len(args) >= 3 and args[0] == "write":
        extras, rest = [], args[3:]
        bench_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bench")
        while rest:
            if rest[0] not in ("--extra", "--bench-dir") or len(rest) < 2:
                fail("unexpected " + rest[0])
            if rest[0] == "--extra":
                extras.append(rest[1])
            else:
                bench_dir = rest[1]
            rest = rest[2:]
        write(args[1], args[2], bench_dir, extras)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
