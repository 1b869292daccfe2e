#!/usr/bin/env python3
"""Exact runs of locavant-cli over a folder of converted benchmark instances.

usage: exact_bench.py CLI FOLDER [--algorithm NAME] [--timeout SECONDS] [NAME ...]

FOLDER holds the converted instances and their expected.txt (one line per instance:
`name model nodes= demand_nodes= p= expected= published= files=...`, as the converters of the
OR-Library and UflLib data write it). Prints one line per instance: the solver's seconds (its
JSON `seconds`), the process wall time and CPU time, the value found, whether it is proven (lower bound within
1 of the value: the converted data are whole numbers), the published value and whether they
agree; then a summary line. `cpu` is the process's user + system time, the figure to compare on a
busy machine. Exit status 1 when a run fails, is not proven or disagrees.
"""
import argparse
import json
import os
import resource
import subprocess
import sys
import time


def instances(folder):
    rows = []
    for line in open(os.path.join(folder, "expected.txt")):
        f = line.split()
        if f:
            rows.append(dict(name=f[0], model=f[1], **dict(x.split("=", 1) for x in f[2:])))
    return rows


def command(cli, folder, inst, algorithm):
    files = inst["files"].split(",")
    argv = [cli, "solve", "--json", "--metric", "network",
            "--demand", os.path.join(folder, files[0]), "--algorithm", algorithm]
    for fn in files[1:]:
        if fn.endswith("-sites.net"):
            argv += ["--extra", os.path.join(folder, fn)]
        elif fn.endswith(".ned"):
            argv += ["--distances", os.path.join(folder, fn)]
        elif fn.endswith(".FOR"):
            argv += ["--status", os.path.join(folder, fn)]
    if int(inst["nodes"]) > 300:
        argv += ["--max-nodes", inst["nodes"]]
    if inst["model"] == "p-median":
        argv += ["--model", "p-median", "--facilities", inst["p"]]
    else:
        argv += ["--model", "fixed-charge", "--facilities", "-1"]
    return argv


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("cli")
    ap.add_argument("folder")
    ap.add_argument("names", nargs="*")
    ap.add_argument("--algorithm", default="lagrangian-plus")
    ap.add_argument("--timeout", type=float, default=300)
    a = ap.parse_args()
    rows = [r for r in instances(a.folder) if not a.names or r["name"] in a.names]
    bad = 0
    total = 0.0
    print(f"{'instance':<10} {'seconds':>9} {'wall':>8} {'cpu':>8} {'value':>12} {'lower bound':>14} "
          f"{'proven':>6} {'published':>12} {'agrees':>6} {'iterations':>10} {'nodes':>8}")
    for inst in rows:
        start = time.monotonic()
        cpu_start = resource.getrusage(resource.RUSAGE_CHILDREN)
        try:
            p = subprocess.run(command(a.cli, a.folder, inst, a.algorithm), capture_output=True,
                               text=True, timeout=a.timeout)
        except subprocess.TimeoutExpired:
            print(f"{inst['name']:<10} {'>' + str(a.timeout):>9} timeout")
            bad += 1
            continue
        wall = time.monotonic() - start
        used = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu = used.ru_utime + used.ru_stime - cpu_start.ru_utime - cpu_start.ru_stime
        try:
            out = json.loads(p.stdout)
        except ValueError:
            print(f"{inst['name']:<10} failed: exit {p.returncode} {p.stderr.strip()[:80]}")
            bad += 1
            continue
        value = out["total_cost"] if inst["model"] != "p-median" else out["weighted_distance"]
        lb = out["best_lb"]  # in the units of the value for both models
        proven = lb is not None and lb >= value - 1 + 1e-6
        expected = int(inst["expected"])
        agrees = abs(value - expected) < 1e-6 * max(1, expected)
        better = value < expected - 1e-6 * max(1, expected)
        total += out["seconds"]
        bad += not (proven and (agrees or better))
        print(f"{inst['name']:<10} {out['seconds']:>9.3f} {wall:>8.2f} {cpu:>8.2f} {value:>12.0f} "
              f"{lb if lb is not None else float('nan'):>14.1f} {'yes' if proven else 'no':>6} "
              f"{expected:>12} {'yes' if agrees else 'better' if better else 'no':>6} "
              f"{out['lag_iterations']:>10} {out['bb_nodes']:>8}", flush=True)
    print(f"{len(rows) - bad}/{len(rows)} proven and agreeing, {total:.2f} s in solves")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
