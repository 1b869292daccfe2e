#!/usr/bin/env python3
"""Times exact P-median solves of OR-Library pmed1-15 from Python against the engine alone.

For each instance, alternately and `--repeat` times: one whole `locavant-cli solve --json` process
(load, run, output) and one `locavant.solve` call in this process (load, run, result objects).
Prints a Markdown table of the medians, with each side's own run time (the engine's clock inside
the run) so that the load and the interpreter's share show apart.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_bench.py FOLDER [--repeat 5]

FOLDER holds the converted instances and their expected.txt (tests/data/orlib/convert.py --out
FOLDER pmed1 ... pmed15 writes them).
"""
import argparse
import json
import pathlib
import statistics
import subprocess
import sys
import time

import locavant


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("--cli", default="build/locavant/locavant-cli")
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--last", type=int, default=15, help="pmed1 .. pmedLAST")
    args = parser.parse_args()
    expected = {}
    for line in (args.folder / "expected.txt").read_text().splitlines():
        fields = dict(f.split("=", 1) for f in line.split()[2:])
        expected[line.split()[0]] = (int(fields["p"]), int(fields["expected"]))

    print("| Instance | P | Optimum | CLI process s | Python call s | CLI run s | Python run s |")
    print("|---|---|---|---|---|---|---|")
    totals = [0.0, 0.0, 0.0, 0.0]
    for k in range(1, args.last + 1):
        name = f"pmed{k}"
        p, optimum = expected[name]
        net, ned = args.folder / f"{name}.net", args.folder / f"{name}.ned"
        command = [args.cli, "solve", "--metric", "network", "--demand", str(net), "--distances",
                   str(ned), "--model", "p-median", "--algorithm", "lagrangian", "--facilities",
                   str(p), "--json"]
        problem = locavant.Problem.from_files(demand=net, metric="network", distances=ned)
        cli_wall, py_wall, cli_run, py_run = [], [], [], []
        for _ in range(args.repeat):
            started = time.perf_counter()
            out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
            cli_wall.append(time.perf_counter() - started)
            tool = json.loads(out)
            cli_run.append(tool["seconds"])
            started = time.perf_counter()
            result = locavant.solve(problem, model="p-median", algorithm="lagrangian",
                                    facilities=p)
            py_wall.append(time.perf_counter() - started)
            py_run.append(result.seconds)
            same = (result.facilities.tolist(), result.weighted_distance, result.bb_nodes,
                    result.lag_iterations) == (tool["facilities"], tool["weighted_distance"],
                                               tool["bb_nodes"], tool["lag_iterations"])
            if not same or result.weighted_distance != optimum:
                print(f"{name}: the answers differ", file=sys.stderr)
                return 1
        row = [statistics.median(v) for v in (cli_wall, py_wall, cli_run, py_run)]
        totals = [t + v for t, v in zip(totals, row)]
        print(f"| {name} | {p} | {optimum} | " + " | ".join(f"{v:.3f}" for v in row) + " |")
    print(f"\nTotals of the medians: whole CLI processes {totals[0]:.3f} s, Python calls "
          f"{totals[1]:.3f} s (ratio {totals[1] / totals[0]:.3f}); the runs alone, CLI "
          f"{totals[2]:.3f} s, Python {totals[3]:.3f} s (ratio {totals[3] / totals[2]:.3f})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
