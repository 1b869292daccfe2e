#!/usr/bin/env python3
"""Builds data/samples/island36.gpkg from island36.euc and island36.brd with ogr2ogr.

Layers: "towns" (points: name, population, demand2, fixed_cost) and "coast" (one polygon per
outline of the border file: the coast, the small island and the lake). Planar miles, no CRS,
like the node file. Run from the project root: scripts/make-island-gpkg.py
"""
import csv
import pathlib
import subprocess
import sys
import tempfile

SAMPLES = pathlib.Path("data/samples")


def towns(path: pathlib.Path) -> list:
    rows = []
    for line in SAMPLES.joinpath("island36.euc").read_text().splitlines():
        f = line.split(" ", 6)
        rows.append({"name": f[6].strip(), "x": f[1], "y": f[2], "population": f[3],
                     "demand2": f[4], "fixed_cost": f[5]})
    with path.open("w", newline="") as out:
        w = csv.DictWriter(out, ["name", "x", "y", "population", "demand2", "fixed_cost"])
        w.writeheader()
        w.writerows(rows)
    return rows


def outlines() -> list:
    lines = SAMPLES.joinpath("island36.brd").read_text().splitlines()
    if "." not in lines[0]:
        lines = lines[1:]  # the count line
    result, current = [], []
    for line in lines:
        x, y = (float(v) for v in line.split()[:2])
        if x == -999 or y == -999:
            result.append(current)
            current = []
        else:
            current.append((x, y))
    if current:
        result.append(current)
    return [o for o in result if len(o) >= 3]


def coast(path: pathlib.Path) -> None:
    names = ["coast", "north-east island", "lake"]
    with path.open("w", newline="") as out:
        w = csv.writer(out)
        w.writerow(["name", "WKT"])
        for k, ring in enumerate(outlines()):
            if ring[0] != ring[-1]:
                ring = ring + [ring[0]]
            text = ", ".join(f"{x} {y}" for x, y in ring)
            w.writerow([names[k] if k < len(names) else f"outline {k + 1}", f"POLYGON (({text}))"])


def main() -> int:
    target = SAMPLES / "island36.gpkg"
    target.unlink(missing_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        t, c = pathlib.Path(tmp, "towns.csv"), pathlib.Path(tmp, "coast.csv")
        towns(t)
        coast(c)
        subprocess.run(["ogr2ogr", "-f", "GPKG", str(target), str(t), "-nln", "towns",
                        "-oo", "X_POSSIBLE_NAMES=x", "-oo", "Y_POSSIBLE_NAMES=y",
                        "-oo", "AUTODETECT_TYPE=YES"], check=True)
        subprocess.run(["ogr2ogr", "-update", str(target), str(c), "-nln", "coast",
                        "-nlt", "POLYGON"], check=True)
    print(f"wrote {target}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
