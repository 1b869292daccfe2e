"""What a Python user expects of a run: other threads go on during a solve, Ctrl-C stops it
through the engine's abort path, and bad input raises ValueError with the tool's message."""
import _thread
import math
import threading
import time

import numpy as np
import pytest

import locavant
from conftest import SAMPLES, island_arrays, ticks_while

CITY = locavant.Problem.from_files(demand=SAMPLES / "city25.euc", metric="euclidean")


def long_run(settings=None):
    """A P-median of 300 random towns solved exactly: under a tenth of a second of Lagrangian
    search, about a second with ROOTED, most of a minute with LONGER."""
    rng = np.random.default_rng(5)
    problem = locavant.Problem.from_arrays(rng.uniform(0, 1000, 300), rng.uniform(0, 1000, 300),
                                           rng.integers(1, 100, 300), metric="euclidean")
    return dict(problem=problem, model="p-median", algorithm="lagrangian", facilities=20,
                settings=settings)


LONGER = {"MAX_ITER": 25000, "ROOT_ITER": 25000, "MAX_FAIL": 5000, "ROOT_MAX_FAIL": 5000}
ROOTED = {"MAX_ITER": 1000, "ROOT_ITER": 25000, "ROOT_MAX_FAIL": 1000}


def test_other_threads_run_during_a_solve():
    # The run lasts long enough that a counter held up by the engine (none) and one that kept its
    # pace (hundreds) stay far apart even on a busy machine.
    during = ticks_while(lambda: locavant.solve(**long_run(ROOTED)))
    assert len(during) > 20


def test_ctrl_c_stops_a_run_and_the_next_one_works():
    lines = []
    timer = threading.Timer(0.3, _thread.interrupt_main)
    timer.start()
    started = time.monotonic()
    try:
        with pytest.raises(KeyboardInterrupt):
            locavant.solve(**long_run(LONGER), progress=lines.append)
    finally:
        timer.cancel()
    assert time.monotonic() - started < 10  # stopped, not run to its end
    again = locavant.solve(CITY, model="p-median", algorithm="lagrangian", facilities=3)
    assert again.gap == 0 and not again.stopped


def test_a_failing_callback_stops_the_run():
    def fail(line):
        raise RuntimeError("enough")

    with pytest.raises(RuntimeError, match="enough"):
        locavant.solve(CITY, model="p-median", algorithm="exchange", facilities=3, progress=fail)


def arrays(**change):
    a = island_arrays()
    a.update(change)
    return a


# (the arrays or data, keyword arguments of solve, the message's text, the same run's
#  options of locavant-cli when the tool refuses it too)
BAD_INPUT = [
    ("x-y-lengths", arrays(y=[1.0, 2.0]), {}, "y: has 2 values where x has 36", None),
    ("two-dimensional", arrays(x=[[1.0, 2.0]] * 18), {}, "x: must be one-dimensional", None),
    ("text-demand", arrays(demand=["a"] * 36), {}, "demand: not an array of numbers", None),
    ("distance-shape", dict(arrays(), distances=np.zeros((3, 3), dtype=int)), {},
     "distances: must be of shape (36, 36)", None),
    ("fractional-distances", dict(arrays(), distances=np.full((36, 36), 0.5)), {},
     "distances: must be whole numbers", None),
    ("nan-x", arrays(x=[math.nan] + island_arrays()["x"][1:]), {}, "[arrays.euc]", None),
    ("negative-demand", arrays(demand=[-5.0] + island_arrays()["demand"][1:]), {},
     "is negative", None),
    ("unknown-setting", None, dict(settings={"NO_SUCH": 1}), "--set: ",
     ["--set", "NO_SUCH=1"]),
    ("setting-out-of-range", None, dict(settings={"MAX_ITER": -4}), "--set: ",
     ["--set", "MAX_ITER=-4"]),
    ("too-many-facilities", None, dict(facilities=99), "--facilities: ", ["--facilities", "99"]),
    ("no-facilities", None, dict(facilities=0), "--facilities: ", ["--facilities", "0"]),
    ("unknown-model", None, dict(model="q-median"), '--model: unknown model "q-median"',
     ["--model", "q-median"]),
    ("unknown-algorithm", None, dict(algorithm="simplex"), "--algorithm: ",
     ["--algorithm", "simplex"]),
    ("coverage-needed", None, dict(model="max-covering"), "--coverage: ",
     ["--model", "max-covering"]),
    ("bad-coverage", None, dict(model="max-covering", coverage="far"), "--coverage: ",
     ["--model", "max-covering", "--coverage", "far"]),
    ("nan-coverage", None, dict(model="max-covering", coverage=math.nan), "--coverage: ",
     ["--model", "max-covering", "--coverage", "nan"]),
    ("missing-file", {"demand": SAMPLES / "no-such.euc"}, {}, "no-such.euc", None),
]


@pytest.mark.parametrize("data,kwargs,message,options",
                         [case[1:] for case in BAD_INPUT], ids=[case[0] for case in BAD_INPUT])
def test_bad_input_raises_value_error_with_the_tools_message(data, kwargs, message, options, cli):
    def run():
        if data is None or "demand" in data and "x" not in data:
            files = data or {"demand": SAMPLES / "island36.euc"}
            problem = locavant.Problem.from_files(metric="euclidean", **files)
        else:
            problem = locavant.Problem.from_arrays(**data)
        return locavant.solve(problem, **{"model": "p-median", "facilities": 3, **kwargs})

    with pytest.raises(ValueError) as raised:
        run()
    assert message in str(raised.value)
    if options is not None:
        args = {"--model": "p-median", "--facilities": "3"}
        pairs = [options[k:k + 2] for k in range(0, len(options), 2)]
        args.update({k: v for k, v in pairs if k != "--set"})
        sets = [x for k, v in pairs if k == "--set" for x in (k, v)]
        code, _, err = cli("solve", "--metric", "euclidean", "--demand", SAMPLES / "island36.euc",
                           *[x for kv in args.items() for x in kv], *sets)
        assert code != 0 and str(raised.value) in err
