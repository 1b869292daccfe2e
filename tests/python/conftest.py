"""Shared pieces of the Python module's tests: the tool to compare with and the data."""
import json
import os
import pathlib
import subprocess
import sys
import threading
import time

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]
SAMPLES = ROOT / "data" / "samples"
ORLIB = ROOT / "tests" / "data" / "orlib"


@pytest.fixture(scope="session")
def cli():
    """Runs locavant-cli (LOCAVANT_CLI, set by ctest) and returns (exit code, stdout, stderr)."""
    tool = pathlib.Path(os.environ.get("LOCAVANT_CLI", ROOT / "build/locavant/locavant-cli"))
    assert tool.is_file(), f"locavant-cli not built: {tool}"

    def run(*args):
        done = subprocess.run([str(tool), *map(str, args)], capture_output=True, text=True)
        return done.returncode, done.stdout, done.stderr

    return run


@pytest.fixture(scope="session")
def cli_json(cli):
    """The JSON object of a `locavant-cli solve ... --json` run, without its clock reading."""

    def run(*args):
        code, out, err = cli("solve", *args, "--json")
        assert code == 0, err
        values = json.loads(out)
        values.pop("seconds")
        return values

    return run


@pytest.fixture(scope="session")
def pmed(tmp_path_factory):
    """OR-Library pmed1-5 converted into node and distance files: name -> (net, ned, p)."""
    out = tmp_path_factory.mktemp("orlib")
    names = [f"pmed{k}" for k in range(1, 6)]
    subprocess.run([sys.executable, str(ORLIB / "convert.py"), "--out", str(out), *names],
                   check=True, capture_output=True)
    found = {}
    for line in (out / "expected.txt").read_text().splitlines():
        fields = dict(f.split("=", 1) for f in line.split()[2:])
        found[line.split()[0]] = (out / f"{line.split()[0]}.net", out / f"{line.split()[0]}.ned",
                                  int(fields["p"]), int(fields["expected"]))
    return found


def island_arrays():
    """island36.euc read into arrays by hand: x, y, demand, demand2, fixed cost and names."""
    rows = [line.split(maxsplit=6) for line in (SAMPLES / "island36.euc").read_text().splitlines()
            if line.strip()]
    return {"x": [float(r[1]) for r in rows], "y": [float(r[2]) for r in rows],
            "demand": [float(r[3]) for r in rows], "demand2": [float(r[4]) for r in rows],
            "fixed_cost": [float(r[5]) for r in rows],
            "names": [r[6].strip() if len(r) > 6 else "" for r in rows]}


def ticks_while(call):
    """Runs `call` while another thread notes the time every millisecond; returns the notes made
    from 50 ms after the call started until it returned (none when the call held the lock)."""
    ticks = []
    done = threading.Event()

    def count():
        while not done.is_set():
            ticks.append(time.monotonic())
            time.sleep(0.001)

    counter = threading.Thread(target=count)
    counter.start()
    started = time.monotonic()
    try:
        call()
        ended = time.monotonic()
    finally:
        done.set()
        counter.join()
    return [t for t in ticks if started + 0.05 < t < ended]
