"""Tradeoff curves from the module are locavant-cli tradeoff's: the same points, indices and
messages, and the same refusals with the same messages."""
import json
import pickle

import pytest

import locavant
from conftest import SAMPLES, island_arrays

ISLAND = {"demand": SAMPLES / "island36.euc", "metric": "euclidean"}
CITY = {"demand": SAMPLES / "city25.euc", "metric": "euclidean"}
ROADS = {"demand": SAMPLES / "roads8.net", "metric": "network", "distances": SAMPLES / "roads8.ned"}

# (data, keyword arguments of tradeoff, the same run's options of locavant-cli tradeoff)
CURVES = [
    (ISLAND, dict(model="p-median", algorithm="exchange", exchange_when="last"),
     ["--model", "p-median", "--algorithm", "exchange", "--exchange-when", "last"]),
    (CITY, dict(model="max-covering", algorithm="substitution", coverage=20,
                no_exclude_dominated=True),
     ["--model", "max-covering", "--algorithm", "substitution", "--coverage", "20",
      "--no-exclude-dominated"]),
    (ROADS, dict(model="fixed-charge", algorithm="drop", cost_per_mile=2.5),
     ["--model", "fixed-charge", "--algorithm", "drop", "--cost-per-mile", "2.5"]),
    (ISLAND, dict(model="covering-median", facilities=3, coverage=20, settings={"MAX_ITER": 300}),
     ["--model", "covering-median", "--facilities", "3", "--coverage", "20",
      "--set", "MAX_ITER=300"]),
]


def data_options(data):
    args = ["--metric", data["metric"], "--demand", data["demand"]]
    return args + (["--distances", data["distances"]] if "distances" in data else [])


@pytest.mark.parametrize("data,kwargs,options", CURVES,
                         ids=[f"{d['demand'].stem}-{k['model']}" for d, k, _ in CURVES])
def test_curves_match_the_tool(data, kwargs, options, cli):
    curve = locavant.tradeoff(locavant.Problem.from_files(**data), **kwargs)
    code, out, err = cli("tradeoff", *data_options(data), *options, "--json")
    assert code == 0, err
    assert curve.to_dict() == json.loads(out)
    assert curve.points, "a curve with no points compares equal too easily"


def test_arrays_frames_and_pickles_keep_the_curve():
    files = locavant.Problem.from_files(**ISLAND)
    curve = locavant.tradeoff(files, model="covering-median", facilities=4, coverage=25)
    arrays = locavant.Problem.from_arrays(metric="euclidean", **island_arrays())
    assert locavant.tradeoff(arrays, model="covering-median", facilities=4, coverage=25) == curve
    assert pickle.loads(pickle.dumps(curve)) == curve
    frame = curve.to_frame()
    assert list(frame.columns) == list(curve.points[0])
    assert frame["objective"].tolist() == curve.column("objective").tolist()


# (keyword arguments of tradeoff, the same options of locavant-cli tradeoff, the message)
REFUSED = [
    (dict(model="p-center"), ["--model", "p-center"], '--model: unknown tradeoff model "p-center"'),
    (dict(algorithm="lagrangian"), ["--algorithm", "lagrangian"],
     '--algorithm: "lagrangian" does not trace the p-median tradeoff'),
    (dict(facilities=3), ["--facilities", "3"], "--facilities: the per-count tradeoffs run"),
    (dict(model="covering-median", coverage=20), ["--model", "covering-median", "--coverage", "20"],
     "--facilities: the covering-median tradeoff needs the number to locate"),
    (dict(model="covering-median", facilities=3), ["--model", "covering-median", "--facilities",
                                                   "3"], "--coverage: "),
    (dict(model="covering-median", facilities=99, coverage=20),
     ["--model", "covering-median", "--facilities", "99", "--coverage", "20"], "--facilities: "),
    (dict(settings={"MAX_ITER": 300}), ["--set", "MAX_ITER=300"],
     "--set: the heuristic tradeoffs have no solver settings"),
    (dict(exchange_when="never"), ["--exchange-when", "never"],
     "--exchange-when: must be every or last"),
]


@pytest.mark.parametrize("kwargs,options,message", REFUSED,
                         ids=[" ".join(o[:2]) for _, o, _ in REFUSED])
def test_refused_options_raise_the_tools_message(kwargs, options, message, cli):
    with pytest.raises(ValueError) as raised:
        locavant.tradeoff(locavant.Problem.from_files(**ISLAND), **kwargs)
    assert message in str(raised.value)
    args = options if "--model" in options else ["--model", "p-median", *options]
    code, _, err = cli("tradeoff", *data_options(ISLAND), *args)
    assert code != 0 and str(raised.value) in err
