#!/usr/bin/env python3
"""The textbook MIP of the fixed-charge instances of a converted folder, solved by HiGHS.

usage: highs_bench.py FOLDER [--limit SECONDS | --limits FILE [--factor F] [--slack S]] [NAME ...]

FOLDER is the output folder of shared/data/ufllib/convert.py or of the OR-Library converter
(its expected.txt and the .ned, -sites.net files; the fixed-charge instances are used). The
model is the strong formulation: one x per customer and finite-cost site with x <= y, each
customer served once, y binary; `scipy.optimize.milp` (HiGHS, Debian's python3-scipy) with a
relative gap of 0. Each instance runs in its own process, one after another, so its CPU time is
its own.

--limit gives every instance the same wall-time limit (default 300 s). --limits FILE takes each
instance's limit from the output of exact_bench.py (its `cpu` column) as cpu * F + S (defaults
1.05 and 2): HiGHS then has a little more time than the exact search took, which shows whether it
proves any instance sooner. Prints per instance the limit, wall and CPU seconds, HiGHS's status,
best value, bound and gap, and the expected value (the published one in the converted units).
"""
import argparse
import os
import resource
import subprocess
import sys
import time

from exact_bench import instances

BIG = 2000000000  # the converters' cost of a forbidden pair


def solve_one(folder, inst, limit):
    import numpy as np
    from scipy.optimize import Bounds, LinearConstraint, milp
    from scipy.sparse import coo_matrix

    n, m = int(inst["nodes"]), int(inst["demand_nodes"])
    name = inst["name"]
    with open(os.path.join(folder, name + ".ned")) as f:
        dist = np.array(f.read().split(), dtype=np.int64).reshape(n, n).T  # dist[row][column]
    fixed = {}
    with open(os.path.join(folder, name + "-sites.net")) as f:
        for line in f:
            field = line.split()
            if len(field) >= 6:
                fixed[int(field[0])] = float(field[5])
    sites = sorted(fixed)
    s = len(sites)
    pairs = [(i, k) for i in range(m) for k in range(s) if dist[i][sites[k] - 1] < BIG]
    nx = len(pairs)
    c = np.concatenate([[fixed[j] for j in sites],
                        [float(dist[i][sites[k] - 1]) for i, k in pairs]])
    t = np.arange(nx)
    served = coo_matrix((np.ones(nx), ([i for i, _ in pairs], s + t)), shape=(m, s + nx))
    link = coo_matrix((np.concatenate([np.ones(nx), -np.ones(nx)]),
                       (np.concatenate([t, t]), np.concatenate([s + t, [k for _, k in pairs]]))),
                      shape=(nx, s + nx))
    res = milp(c, constraints=[LinearConstraint(served, 1, 1), LinearConstraint(link, -np.inf, 0)],
               integrality=np.concatenate([np.ones(s), np.zeros(nx)]), bounds=Bounds(0, 1),
               options=dict(time_limit=limit, mip_rel_gap=0, disp=False))
    print(res.status, res.fun, getattr(res, "mip_dual_bound", None), getattr(res, "mip_gap", None))


def read_limits(path, factor, slack):
    limits = {}
    with open(path) as f:
        for line in f:
            field = line.split()
            try:
                limits[field[0]] = float(field[3]) * factor + slack
            except (IndexError, ValueError):
                pass  # header, summary or timeout line
    return limits


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("names", nargs="*")
    ap.add_argument("--limit", type=float, default=300)
    ap.add_argument("--limits")
    ap.add_argument("--factor", type=float, default=1.05)
    ap.add_argument("--slack", type=float, default=2)
    ap.add_argument("--one", action="store_true", help=argparse.SUPPRESS)
    a = ap.parse_args()
    try:
        import scipy.optimize  # noqa: F401
    except ImportError:
        print("highs_bench.py needs SciPy with HiGHS (Debian: python3-scipy)", file=sys.stderr)
        return 2
    rows = [r for r in instances(a.folder)
            if r["model"] == "ufl" and (not a.names or r["name"] in a.names)]
    if a.one:
        solve_one(a.folder, rows[0], a.limit)
        return 0
    limits = read_limits(a.limits, a.factor, a.slack) if a.limits else {}
    if a.limits:
        rows = [r for r in rows if r["name"] in limits]
    print(f"{'instance':<10} {'limit':>8} {'wall':>8} {'cpu':>8} {'status':<10} {'value':>12} "
          f"{'bound':>12} {'gap':>7} {'expected':>10}")
    proven = 0
    for inst in rows:
        limit = limits.get(inst["name"], a.limit)
        start = time.monotonic()
        cpu_start = resource.getrusage(resource.RUSAGE_CHILDREN)
        p = subprocess.run([sys.executable, os.path.abspath(__file__), a.folder, inst["name"],
                            "--one", "--limit", str(limit)], capture_output=True, text=True)
        wall = time.monotonic() - start
        used = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu = used.ru_utime + used.ru_stime - cpu_start.ru_utime - cpu_start.ru_stime
        field = p.stdout.split()
        if p.returncode != 0 or len(field) != 4:
            print(f"{inst['name']:<10} failed: exit {p.returncode} {p.stderr.strip()[-80:]}")
            continue
        status = {"0": "optimal", "1": "limit"}.get(field[0], "status " + field[0])
        proven += field[0] == "0"
        value, bound, gap = (float(x) if x != "None" else float("nan") for x in field[1:])
        print(f"{inst['name']:<10} {limit:>8.1f} {wall:>8.1f} {cpu:>8.1f} {status:<10} "
              f"{value:>12.0f} {bound:>12.1f} {100 * gap:>6.1f}% {inst['expected']:>10}",
              flush=True)
    print(f"{proven}/{len(rows)} proven optimal by HiGHS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
