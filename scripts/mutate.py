#!/usr/bin/env python3
"""Mutation run of the command-line tools: damaged data files, abused options and odd paths.

With --tool locavant (the default) every case runs `locavant-cli solve`, `tradeoff` or `info`
on files mutated from the sample data, with pictures, GeoJSON, borders, reports and GA and ILM
settings; --tool matrifix runs `matrifix-cli transform` or `set`; --tool flowbench runs
`flowbench-cli solve` or `check`. Every case checks what came back:
  - the run ended (a case that has not ended after --limit seconds counts as a hang),
  - no crash: the exit status is 0, 1, 2 or 3 and no sanitizer report is on standard error,
  - exit 0 with --json means a solution: open facilities, every demand node assigned to one of
    them, the number asked for by a P-median run, finite figures, a lower bound not above the
    upper bound; matrifix writes a full matrix; flowbench reports a feasible flow whose total
    cost is the sum of its links' costs,
  - a run that is refused writes none of the files it was asked to write.

usage: mutate.py --cli PATH [--tool locavant|matrifix|flowbench] [--cases N] [--seed S]
                 [--limit SECONDS] [--keep DIR]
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
               "2147483647", "2147483646", "2000000000", "3", "0.25", "-4000", "132", "-500"]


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
        self.outputs = []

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

    def fresh(self, ext):
        """A path in the work folder that no file has yet; remembered for the written check."""
        path = os.path.join(self.work, f"out{self.n}_{len(self.outputs)}{ext}")
        self.outputs.append(path)
        return path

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
    if alg == "genetic" and rng.random() < 0.6:
        args += ["--set", rng.choice(["GA_Pop_size=20", "GA_Pop_size=0", "max_GA_Iteration=3",
                                      "GA_mutation_prob=0", "GA_mutation_prob=0.5",
                                      "GA_randseed=-7", "GA_mother_size=1",
                                      "min_GA_Compatibility=0.5", "GA_no_2_improve=0"])]
    if model == "ilm":
        if rng.random() < 0.7:
            args += ["--plants", rng.choice(["1", "1,2", "0", str(nodes), str(nodes + 1), "x"])]
        if rng.random() < 0.4:
            args += ["--set", rng.choice(["DIST_WEIGHT=5", "DIST_WEIGHT=0", "DIST_WEIGHT=-1",
                                          "ILM_MAX_ITER=5", "DIST_WEIGHT=100000000"])]
    args += output_args(case)
    return model, p, args


REPORTS = ["basic", "location", "extended", "forced", "uncovered", "assigned", "coverage",
           "ntimes", "dominated", "cover-lists 1", "cover-lists 999", "utilization 2",
           "utilization 26", "assignment", "fixed", "node-to-facility", "tradeoff", "ilm-costs",
           "ilm-parameters", "ilm-orders", "ga", "nonsense"]


def output_args(case):
    """Files to write (fresh names in the work folder, so a refused run must leave them
    unwritten), a border under the picture and reports (which exclude --json)."""
    rng = case.rng
    args = []
    for option, ext in (("--save-solution", ".SOL"), ("--save-geojson", ".geojson"),
                        ("--plot", rng.choice([".png", ".svg", ".pdf", ".bmp", ".gif"])),
                        ("--save-map", ".MAP"), ("--save-assignments", ".ASS")):
        if rng.random() < 0.15:
            args += [option, case.odd_output() if rng.random() < 0.1 else case.fresh(ext)]
    if "--plot" in args and rng.random() < 0.3:
        args += ["--plot-size", rng.choice(["300x200", "10x10", "20000x5", "axb"])]
    if "--plot" in args and rng.random() < 0.3:
        border = read_lines(os.path.join(SAMPLES, "island36.brd"))
        if rng.random() < 0.5:
            border = mutate_number_lines(border, rng)
        args += ["--border", case.write(join(border, rng), ".brd")]
    if rng.random() < 0.2:
        args += ["--report", rng.choice(REPORTS)]
    return args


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


TRADEOFF_MODELS = {"max-covering": ["greedy", "substitution", "lagrangian"],
                   "p-median": ["myopic", "exchange", "lagrangian"],
                   "fixed-charge": ["add", "drop", "lagrangian"],
                   "covering-median": ["lagrangian"]}


def locavant_case(case, cli):
    """argv and what an exit 0 must satisfy ('info', 'tradeoff' or the model)."""
    rng = case.rng
    data, _metric, nodes = data_options(case)
    roll = rng.random()
    if roll < 0.1:
        return [cli, "info", *data, "--json"], "info", 0, False
    if roll < 0.3:
        model = rng.choice(list(TRADEOFF_MODELS))
        args = ["--model", model, "--algorithm", rng.choice(TRADEOFF_MODELS[model])]
        if model == "covering-median":
            args += ["--facilities", str(rng.choice([1, 2, 3, nodes, nodes + 1]))]
        if rng.random() < 0.8 or model in ("max-covering", "covering-median"):
            args += ["--coverage", rng.choice(["0", "5", "20", "60", "1000", "-1"])]
        if rng.random() < 0.3:
            args += ["--save-tradeoff", case.odd_output() if rng.random() < 0.1 else case.fresh(".TRA")]
        if rng.random() < 0.3:
            args += ["--plot", case.fresh(rng.choice([".png", ".svg"]))]
        if rng.random() < 0.15:
            args += ["--report", rng.choice(REPORTS)]
        return [cli, "tradeoff", *data, *args], "tradeoff", 0, False
    model, p, sargs = solve_args(case, nodes)
    return [cli, "solve", *data, *sargs], model, p, "--status" in sargs or "--initial" in sargs


def matrifix_case(case, cli):
    rng = case.rng
    data, metric, _nodes = data_options(case)
    keep, k = [], 0
    while k < len(data):  # matrifix loads as locavant does, without its extra options
        if data[k] in ("--circle-points",):
            k += 1
            continue
        if data[k] == "--save-distances":
            k += 2
            continue
        keep.append(data[k])
        k += 1
    out = case.odd_output() if rng.random() < 0.1 else case.fresh(".eud")
    if rng.random() < 0.5:
        args = ["transform"]
        if rng.random() < 0.5:
            args += ["--coverage", rng.choice(["0", "10", "-5", "x", "99999999999"])]
        pick = rng.random()
        if pick < 0.2:
            args += ["--no-scale"]
        elif pick < 0.5:
            args += ["--scale", rng.choice(["0", "1", "10000", "1000000000", "2000000000", "-1"])]
        for _ in range(rng.randrange(0, 4)):
            row = rng.choice(["0", "1", "2", "3", "4", "x"])
            vals = [rng.choice(["0", "1", "2", "1000000000", "1e10", "-1", "nan", "0.5"]),
                    rng.choice(["0", "1", "3", "1000000000", "-2"]),
                    rng.choice(["1", "2", "-10", "10", "11", "0.5", "inf"])]
            args += ["--equation", row + "=" + ",".join(vals)]
    else:
        args = ["set"]
        for _ in range(rng.randrange(1, 4)):
            args += ["--cell", f"{rng.choice(['1', '2', '8', '0', '400'])},"
                               f"{rng.choice(['1', '3', '25', '-1'])}="
                               f"{rng.choice(['0', '5', '10000', '10001', '-1', 'x'])}"]
    return [cli, args[0], *keep, *args[1:], "--out", out, "--json"], "matrifix", 0, False


def mutate_link_lines(lines, rng):
    lines = list(lines)
    for _ in range(rng.randrange(0, 4)):
        if len(lines) < 2:
            break
        k = rng.randrange(len(lines))
        fields = lines[k].split()
        if fields and rng.random() < 0.8:
            fields[rng.randrange(len(fields))] = rng.choice(
                ODD_NUMBERS + ["100000000", "-100000000", "100000001", "0", "1", "12"])
            lines[k] = " ".join(fields)
        elif rng.random() < 0.5:
            del lines[k]
        else:
            lines.append(lines[k])
    return lines


def flowbench_case(case, cli):
    rng = case.rng
    nodes = read_lines(os.path.join(SAMPLES, "pipes.nde"))
    links = read_lines(os.path.join(SAMPLES, "pipes.lin"))
    if rng.random() < 0.7:
        links = mutate_link_lines(links, rng)
    if rng.random() < 0.2:
        nodes = nodes[:rng.randrange(len(nodes) + 1)] + rng.choice([[], [""], ["X" * 300]])
    if rng.random() < 0.15:  # large costs and bounds on every link
        scale = rng.choice([1000, 10 ** 6, 10 ** 8])
        links = [links[0]] + [" ".join(f[:2] + [str(int(f[2]) * 10 ** 4), str(int(f[3]) * 10 ** 4),
                                                  str(max(-10 ** 8, min(10 ** 8, int(f[4]) * scale)))])
                              if len(f) == 5 and all(x.lstrip("-").isdigit() for x in f) else " ".join(f)
                              for f in (l.split() for l in links[1:])]
    nde = case.odd_path() if rng.random() < 0.03 else case.write(join(nodes, rng), ".NDE")
    lin = case.odd_path() if rng.random() < 0.03 else case.write(join(links, rng), ".LIN")
    command = "check" if rng.random() < 0.2 else "solve"
    argv = [cli, command, nde, lin]
    if command == "solve":
        argv += rng.choice([["--json"], ["--json"], ["--print"], ["--nonzero"]])
    return argv, "flowbench", links, False


def check_lagrangian_bounds(out, argv):
    if "lagrangian" not in argv:
        return ""
    j = json.loads(out)
    lb, ub = j.get("best_lb"), j.get("best_ub")
    if isinstance(lb, float) and isinstance(ub, float) and lb - ub > 1e-9 * max(1.0, abs(ub)):
        return f"lower bound {lb} above upper bound {ub}"
    return ""


def check_flow(out, links):
    """An exit 0 of flowbench-cli solve --json: flows within bounds, conserved at every node,
    and a total cost that is their cost."""
    try:
        j = json.loads(out)
    except ValueError:
        return "exit 0 without JSON"
    if not j.get("feasible"):
        return "exit 0 without a feasible flow"
    flows = j.get("flows") or []
    rows = [l.split() for l in links[1:] if l.split()]
    if len(rows) < len(flows):
        return ""  # a damaged file the reader took differently: only the totals below
    total, balance = 0, {}
    for f, r in zip(flows, rows):
        frm, to, low, up, cost = (int(x) for x in r[:5])
        if not low <= f <= up:
            return f"flow {f} outside {low}..{up}"
        total += f * cost
        balance[frm] = balance.get(frm, 0) - f
        balance[to] = balance.get(to, 0) + f
    if any(balance.values()):
        return "flow not conserved"
    t = j.get("total_cost")
    if not isinstance(t, (int, float)) or abs(t - total) > 1e-12 * max(1, abs(total)):
        return f"total_cost {t} but the flows cost {total}"
    return ""


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--cli", required=True)
    ap.add_argument("--tool", choices=["locavant", "matrifix", "flowbench"], default="locavant")
    ap.add_argument("--cases", type=int, default=300)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--limit", type=float, default=120.0,
                    help="seconds after which a case counts as a hang")
    ap.add_argument("--keep", help="keep the files of failing cases here")
    a = ap.parse_args()
    rng = random.Random(a.seed)
    work = tempfile.mkdtemp(prefix=f"{a.tool}-mutate-")
    os.mkfifo(os.path.join(work, "fifo"))
    os.symlink(os.path.join(work, "target.eud"), os.path.join(work, "link"))
    make = {"locavant": locavant_case, "matrifix": matrifix_case, "flowbench": flowbench_case}[a.tool]
    exits, findings = {}, []
    try:
        for n in range(a.cases):
            case = Case(rng, work, n)
            argv, model, p, has_status = make(case, a.cli)
            if "--report" in argv and "--json" in argv:  # reports print text only
                argv.remove("--json")
            try:
                r = subprocess.run(argv, capture_output=True, text=True, errors="replace",
                                   timeout=a.limit, stdin=subprocess.DEVNULL)
            except subprocess.TimeoutExpired:
                findings.append(("hang", argv))
                continue
            exits[r.returncode] = exits.get(r.returncode, 0) + 1
            why = ""
            written = [f for f in case.outputs if os.path.lexists(f)]
            if r.returncode not in (0, 1, 2, 3):
                why = f"exit {r.returncode}"
            elif "Sanitizer" in r.stderr or "runtime error" in r.stderr:
                why = "sanitizer report: " + r.stderr.strip().splitlines()[0][:160]
            elif r.returncode != 0 and written:
                why = f"refused run (exit {r.returncode}) wrote {os.path.basename(written[0])}"
            elif r.returncode == 0 and "--json" in argv:
                if model == "matrifix":
                    j = json.loads(r.stdout)
                    out = argv[argv.index("--out") + 1]
                    if out in case.outputs and len(read_lines(out)) != j["nodes"] ** 2:
                        why = "matrix file without n * n lines"
                elif model == "flowbench":
                    if argv[1] == "solve":
                        why = check_flow(r.stdout, p)
                elif model not in ("info", "tradeoff"):
                    why = check_solution(r.stdout, model, p, has_status) or \
                        check_lagrangian_bounds(r.stdout, argv)
            if why:
                findings.append((why, argv))
            for name in os.listdir(work):
                path = os.path.join(work, name)
                if (name.startswith("c") or name.startswith("out")) and os.path.isfile(path) \
                        and not why:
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
    print(f"{a.tool}: {a.cases} cases (seed {a.seed}): {len(findings)} findings; {spread}")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
