#!/usr/bin/env python3
"""Checks that includes between source folders point down the folder order only.

Every folder has a floor; a file may include headers of its own folder or of a folder on a
lower floor, never of a folder on its own floor or above. Engine folders never include the Qt
layer, and no program includes another program's folders. Prints each offending include and
exits 1 when there is one.
"""
import pathlib
import re
import sys

# Floors of the engine folders of each program, lowest first. A subsystem's forms/ folder sits
# above every engine folder and the shared Qt layer, in the same order as the engines.
ENGINE_FLOORS = {
    "locavant": {
        "problem": 10,
        "heuristics": 20,
        "lagrangian": 30,
        "genetic": 30,
        "tradeoff": 40,
        "reports": 42,
        "maps": 44,
        "exchange": 46,
        "diagnosis": 48,
        "shell": 50,
    },
    # matrifix and flowbench keep their engine files at the program's root.
    "matrifix": {"": 10},
    "flowbench": {"": 10},
}
COMMON = 0
COMMON_GIS = 5  # GIS layers through GDAL: above the shared file formats, below every engine
UI_PLOT = 55  # the chart painter: Qt Gui only, below the widgets, usable by the tools
UI = 60
FORMS_BASE = 100
ENTRY = 1000  # app/ and cli/
# The Python module: above the tools, whose option checks and output it shares, for every
# program at once; it uses no Qt and no forms. Its picture writer (python/picture/, a module of
# its own) uses the chart painter and nothing else of Qt.
PYTHON = 1100
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(rel: pathlib.PurePosixPath):
    """(program, folder key, floor) of a source path, or None for files outside the order."""
    parts = rel.parts
    if not parts:
        return None
    if parts[0] == "common":
        if len(parts) > 2 and parts[1] == "gis":
            return ("", "common/gis", COMMON_GIS)
        return ("", "common", COMMON)
    if parts[0] == "python":
        if len(parts) > 2 and parts[1] == "picture":
            return ("", "python/picture", PYTHON)
        return ("", "python", PYTHON)
    if parts[0] == "ui":
        if len(parts) > 2 and parts[1] == "plot":
            return ("", "ui/plot", UI_PLOT)
        return ("", "ui", UI)
    program = parts[0]
    floors = ENGINE_FLOORS.get(program)
    if floors is None or len(parts) < 2:
        return None
    inner = parts[1:-1]  # folders between the program and the file name
    if inner and inner[0] in ("app", "cli"):
        return (program, f"{program}/{inner[0]}", ENTRY)
    if program in ("matrifix", "flowbench"):
        if inner and inner[0] == "forms":
            return (program, f"{program}/forms", FORMS_BASE + floors[""])
        if not inner:
            return (program, program, floors[""])
        return None
    if inner == ("forms",):
        # The program-wide form pieces (navigation, form context), below every subsystem's forms.
        return (program, f"{program}/forms", FORMS_BASE)
    if not inner or inner[0] not in floors:
        return None
    sub = inner[0]
    if len(inner) >= 2 and inner[1] == "forms":
        return (program, f"{program}/{sub}/forms", FORMS_BASE + floors[sub])
    return (program, f"{program}/{sub}", floors[sub])


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    failures = []
    checked = 0
    for top in ["common", "ui", *ENGINE_FLOORS, "python"]:
        base = root / top
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            rel = pathlib.PurePosixPath(path.relative_to(root).as_posix())
            src = folder_of(rel)
            if src is None:
                failures.append(f"{rel}: folder is not in the layer order")
                continue
            checked += 1
            lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                dst = folder_of(pathlib.PurePosixPath(m.group(1)))
                if dst is None or dst[1] == src[1]:
                    continue
                where = f"{rel}:{number}: includes {m.group(1)}"
                if dst[0] and src[0] and dst[0] != src[0]:
                    failures.append(f"{where} (another program)")
                elif dst[1] in ("ui", "ui/plot") and src[2] < UI_PLOT:
                    failures.append(f"{where} (engine code must not use the Qt layer)")
                elif src[1] == "python" and (dst[2] >= UI_PLOT and dst[2] < ENTRY
                                             or dst[1].endswith("/app")):
                    failures.append(f"{where} (the Python module uses no Qt and no forms)")
                elif src[1] == "python/picture" and (dst[2] > UI_PLOT and dst[2] < ENTRY
                                                     or dst[1].endswith("/app")):
                    failures.append(f"{where} (the picture writer uses the painter, no widgets)")
                elif dst[2] >= src[2]:
                    failures.append(f"{where} (not a lower floor)")
    for f in failures:
        print(f)
    print(f"check-layers: {checked} files, {len(failures)} offending includes")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
