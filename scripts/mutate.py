#!/usr/bin/env python3
"""Mutation run of locavant-cli: damaged data files, abused options and odd paths.

Every case runs `locavant-cli solve` (or `info`) on files mutated from the sample data and
checks what came back:
  - the run ended (a case that has not ended after --limit seconds counts as a hang),
  - no crash: the exit status is 0, 1, 2 or 3 and no sanitizer report is on standard error,
  - exit 0 with --json means a solution: open facilities, every demand node assigned to one of
    them, the number asked for by a P-median run, finite figures.

usage: mutate.py --cli PATH [--cases N] [--seed S] [--limit SECONDS] [--keep DIR]
The test suite runs a short, fixed-seed mode; run it by hand with more cases for a longer search:
  python3 scripts/mutate.py --cli build/locavant/locavant-cli --cases 5000 --seed 7
Prints one line per finding and a summary; exit 1 when anything was found.
"""
import argparse
import json
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLES = os.path.join(HERE, "..", "data", "samples")

MODELS = {
    "max-covering": ["greedy", "substitution", "lagrangian"],
    "p-median": ["myopic", "exchange", "neighborhood", "lagrangian", "genetic"],
    "fixed-charge": ["add", "drop", "exchange", "neighborhood", "lagrangian"],
    "set-covering": ["lagrangian"],
    "p-center": ["lagrangian"],
    "partial-set-covering": ["lagrangian"],
    "partial-p-center": ["lagrangian"],
    "ilm": ["lagrangian"],
}

ODD_NUMBERS = ["0", "-0", "-1", "-5", "1e308", "-1e308", "1e4000", "nan", "inf", "-inf", "",
               "1.5.5", "abc", "0x10", "+3", "1e-320", "99999999999", "-2147483648",
               "2147483647", "2000000000", "3", "0.25"]


def read_lines(path):
    with open(path, "rb") as f:
        return f.read().decode("latin-1").splitlines()


def join(lines, rng):
    end = rng.choice(["\r\n", "\r\n", "\n", "\r"])
    return end.join(lines) + (end if rng.random() < 0.9 else "")


def mutate_node_lines(lines, rng):
    """Damage a node file: fields, lines, whole-file patterns (zero or equal data)."""
    lines = list(lines)
    kind = rng.randrange(12)
    if kind == 0:  # every demand 0
        lines = [" ".join(l.split()[:3] + ["0", "0"] + l.split()[5:]) for l in lines]
    elif kind == 1:  # every node at one point
        lines = [" ".join(l.split()[:1] + ["5", "5"] + l.split()[3:]) for l in lines]
    elif kind == 2:  # negative demands
        lines = [" ".join(l.split()[:3] + ["-" + l.split()[3]] + l.split()[4:]) for l in lines]
    elif kind == 3:  # equal demands and costs
        lines = [" ".join(l.split()[:3] + ["1", "1", "1"] + l.split()[6:]) for l in lines]
    elif kind == 4 and lines:
        del lines[rng.randrange(len(lines)):]
    elif kind == 5 and lines:
        lines += [rng.choice(lines)] * rng.randrange(1, 400)
    elif kind == 6:
        lines.insert(rng.randrange(len(lines) + 1), rng.choice(["", "   ", "\t", "x" * 5000]))
    for _ in range(rng.randrange(0, 4)):
        if not lines:
            break
        i = rng.randrange(len(lines))
        f = lines[i].split(" ")
        if f:
            f[rng.randrange(len(f))] = rng.choice(ODD_NUMBERS)
        lines[i] = " ".join(f)
    return lines


def mutate_number_lines(lines, rng):
    """Damage a file of one number per line (distances, statuses, solutions)."""
    lines = list(lines)
    kind = rng.randrange(8)
    if kind == 0:
        lines = ["0"] * len(lines)
    elif kind == 1 and lines:
        del lines[rng.randrange(len(lines))]
    elif kind == 2:
        lines.append(rng.choice(ODD_NUMBERS))
    elif kind == 3:
        lines = [str(-abs(int(l.split()[0]))) if l.split() and l.split()[0].lstrip("-").isdigit()
                 else l for l in lines]
    for _ in range(rng.randrange(0, 4)):
        if lines:
            lines[rng.randrange(len(lines))] = rng.choice(ODD_NUMBERS)
    return lines


class Case:
    def __init__(self, rng, work, n):
        self.rng, self.work, self.n = rng, work, n
        self.files = 0

    def write(self, text, ext):
        self.files += 1
        path = os.path.join(self.work, f"c{self.n}_{self.files}{ext}")
        with open(path, "wb") as f:
            f.write(text.encode("latin-1"))
        return path

    def odd_path(self):
        """An input path that is no usable file."""
        return self.rng.choice(["/dev/zero", "/dev/urandom", "/dev/null", self.work,
                                os.path.join(self.work, "fifo"), os.path.join(self.work, "nothing")])

    def odd_output(self):
        """An output path inside the work folder only: a run of an older tool must never be able
        to replace anything outside it (saves once renamed over devices)."""
        return self.rng.choice([self.work, os.path.join(self.work, "fifo"),
                                os.path.join(self.work, "link"),
                                os.path.join(self.work, "nothing", "x.eud")])


def data_options(case):
    rng = case.rng
    pick = rng.randrange(5)
    if pick == 0:
        lines, metric, ext = read_lines(os.path.join(SAMPLES, "city25.euc")), "E", ".euc"
    elif pick == 1:
        lines, metric, ext = read_lines(os.path.join(SAMPLES, "plains15.grt")), "G", ".grt"
    elif pick == 2:
        lines, metric, ext = read_lines(os.path.join(SAMPLES, "circle10.euc")), "E", ".euc"
    else:
        lines, metric, ext = read_lines(os.path.join(SAMPLES, "roads8.net")), "N", ".net"
    if rng.random() < 0.8:
        lines = mutate_node_lines(lines, rng)
    args = ["--metric", metric]
    args += ["--demand", case.odd_path() if rng.random() < 0.03 else case.write(join(lines, rng), ext)]
    if metric == "N":
        dist = read_lines(os.path.join(SAMPLES, "roads8.ned"))
        if rng.random() < 0.6:
            dist = mutate_number_lines(dist, rng)
        args += ["--distances",
                 case.odd_path() if rng.random() < 0.03 else case.write(join(dist, rng), ".ned")]
    elif metric == "E" and pick == 2 and rng.random() < 0.3:
        args.append("--circle-points")
    if rng.random() < 0.15:
        args += ["--weight", rng.choice(["0", "0.5", "1", "0.25", "nan", "-1", "2"])]
    if metric != "N" and rng.random() < 0.05:
        args += ["--save-distances", case.odd_output()]
    return args, metric, len(lines)


def node_file(case, nodes, kind):
    """A status (kind 'F') or solution file for `nodes` nodes, usually damaged."""
    rng = case.rng
    if kind == "F":
        body = [f"{rng.choice([-1, 0, 0, 0, 1]):10d}" for _ in range(nodes)]
    else:
        body = [f"{rng.choice([0, 0, 1]):10d}{rng.randrange(0, nodes + 1):10d}{rng.randrange(0, 99):10d}"
                for _ in range(nodes)]
    lines = [f"{nodes:10d}"] + body
    if rng.random() < 0.5:
        lines = mutate_number_lines(lines, rng)
    return case.write(join(lines, rng), ".FOR" if kind == "F" else ".SOL")


def solve_args(case, nodes):
    rng = case.rng
    model = rng.choice(list(MODELS))
    alg = rng.choice(MODELS[model])
    args = ["--model", model, "--algorithm", alg]
    p = rng.choice([1, 2, 3, 5, max(1, nodes // 2), nodes])
    if rng.random() < 0.1:
        p = rng.choice([nodes + 1, -1, 0])
    if model not in ("set-covering", "partial-set-covering"):
        args += ["--facilities", str(p)]
    if rng.random() < 0.85 or model in ("max-covering", "set-covering", "partial-set-covering"):
        odd = rng.random() < 0.1
        args += ["--coverage", rng.choice(["-1", "nan", "1e300"] if odd else ["0", "5", "20", "60", "1000"])]
    if rng.random() < 0.3:
        odd = rng.random() < 0.2
        args += ["--cost-per-mile", rng.choice(["-1", "1e4000", "-1e308", "nan"] if odd else ["0", "1", "2.5"])]
    if model.startswith("partial"):
        if rng.random() < 0.5:
            args += ["--cover-fraction", rng.choice(["0.5", "1", "0", "1.5", "nan"])]
        else:
            args += ["--nodes-to-cover", rng.choice(["1", "3", "0", str(nodes + 5)])]
    if model.endswith("p-center"):
        args += ["--upper-estimate", rng.choice(["50", "200", "5000", "0"])]
    if model == "p-median" and alg in ("exchange", "neighborhood"):
        args += ["--exchange-when", rng.choice(["every", "last"])]
    if model == "fixed-charge" and alg in ("exchange", "neighborhood"):
        args += ["--first", rng.choice(["add", "drop"])]
    if rng.random() < 0.2:
        args += ["--status", case.odd_path() if rng.random() < 0.2 else node_file(case, nodes, "F")]
    if rng.random() < 0.15:
        args += ["--initial", case.odd_path() if rng.random() < 0.2 else node_file(case, nodes, "S")]
    if rng.random() < 0.05:
        args += [rng.choice(["--status", "--initial", "--extra", "--coverage"]), ""]
    if rng.random() < 0.1:
        args += ["--set", rng.choice(["MAX_ITER=5", "ROOT_ITER=3", "MAX_DEPTH=1", "DO_BRANCH=0"])]
    return model, p, args


def check_solution(out, model, p, has_status):
    """What an exit 0 must mean. Returns a finding or ''."""
    try:
        j = json.loads(out)
    except ValueError:
        return "exit 0 without JSON"
    fac = j.get("facilities") or []
    if not fac:
        return "exit 0 without an open facility"
    if j.get("numb_open") != len(fac):
        return f"numb_open {j.get('numb_open')} but {len(fac)} facilities"
    bad = [a for a in j.get("assignments", []) if a not in fac]
    if bad:
        return f"demand assigned to a closed site: {bad[:3]}"
    if model == "p-median" and not has_status and len(fac) != p:
        return f"{len(fac)} facilities for P = {p}"
    for key in ("weighted_distance", "average_distance", "total_demand"):
        v = j.get(key)
        if v is None or (isinstance(v, float) and not math.isfinite(v)):
            return f"{key} is {v}"
    return ""


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--cli", required=True)
    ap.add_argument("--cases", type=int, default=300)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--limit", type=float, default=120.0,
                    help="seconds after which a case counts as a hang")
    ap.add_argument("--keep", help="keep the files of failing cases here")
    a = ap.parse_args()
    rng = random.Random(a.seed)
    work = tempfile.mkdtemp(prefix="locavant-mutate-")
    os.mkfifo(os.path.join(work, "fifo"))
    os.symlink(os.path.join(work, "target.eud"), os.path.join(work, "link"))
    exits, findings = {}, []
    try:
        for n in range(a.cases):
            case = Case(rng, work, n)
            data, _metric, nodes = data_options(case)
            if rng.random() < 0.1:
                argv = [a.cli, "info", *data, "--json"]
                model, p, has_status = "info", 0, False
            else:
                model, p, sargs = solve_args(case, nodes)
                argv = [a.cli, "solve", *data, *sargs, "--json"]
                has_status = "--status" in sargs or "--initial" in sargs
            try:
                r = subprocess.run(argv, capture_output=True, text=True, errors="replace",
                                   timeout=a.limit, stdin=subprocess.DEVNULL)
            except subprocess.TimeoutExpired:
                findings.append(("hang", argv))
                continue
            exits[r.returncode] = exits.get(r.returncode, 0) + 1
            why = ""
            if r.returncode not in (0, 1, 2, 3):
                why = f"exit {r.returncode}"
            elif "Sanitizer" in r.stderr or "runtime error" in r.stderr:
                why = "sanitizer report: " + r.stderr.strip().splitlines()[0][:160]
            elif r.returncode == 0 and model != "info":
                why = check_solution(r.stdout, model, p, has_status)
            if why:
                findings.append((why, argv))
            for name in os.listdir(work):
                path = os.path.join(work, name)
                if name.startswith("c") and os.path.isfile(path) and not why:
                    os.remove(path)
            if why and a.keep:
                os.makedirs(a.keep, exist_ok=True)
                for name in os.listdir(work):
                    if name.startswith(f"c{n}_"):
                        shutil.copy(os.path.join(work, name), a.keep)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for why, argv in findings:
        print(f"FINDING {why}: {' '.join(repr(x) if x == '' else x for x in argv[1:])}")
    spread = ", ".join(f"exit {k}: {v}" for k, v in sorted(exits.items()))
    print(f"{a.cases} cases (seed {a.seed}): {len(findings)} findings; {spread}")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
