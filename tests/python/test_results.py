"""The module gives locavant-cli's answers: facilities, objective, bounds, iterations, tree nodes
and messages, on the samples and on OR-Library instances with published optima."""
import pickle

import numpy as np
import pytest

import locavant
from conftest import SAMPLES, island_arrays

ISLAND = {"demand": SAMPLES / "island36.euc", "metric": "euclidean"}
CITY = {"demand": SAMPLES / "city25.euc", "metric": "euclidean"}
ROADS = {"demand": SAMPLES / "roads8.net", "metric": "network", "distances": SAMPLES / "roads8.ned"}

# (data, keyword arguments of solve, the same run's options of locavant-cli)
SAMPLE_RUNS = [
    (ISLAND, dict(model="p-median", algorithm="lagrangian", facilities=5),
     ["--model", "p-median", "--algorithm", "lagrangian", "--facilities", "5"]),
    (ISLAND, dict(model="p-median", algorithm="exchange", facilities=4, exchange_when="last"),
     ["--model", "p-median", "--algorithm", "exchange", "--facilities", "4",
      "--exchange-when", "last"]),
    (ISLAND, dict(model="p-median", algorithm="genetic", facilities=3),
     ["--model", "p-median", "--algorithm", "genetic", "--facilities", "3"]),
    (CITY, dict(model="max-covering", algorithm="greedy", facilities=3, coverage=20),
     ["--model", "max-covering", "--algorithm", "greedy", "--facilities", "3",
      "--coverage", "20"]),
    (CITY, dict(model="max-covering", algorithm="lagrangian", facilities=3, coverage=20,
                settings={"MAX_ITER": 300}),
     ["--model", "max-covering", "--algorithm", "lagrangian", "--facilities", "3",
      "--coverage", "20", "--set", "MAX_ITER=300"]),
    (CITY, dict(model="set-covering", coverage=25),
     ["--model", "set-covering", "--coverage", "25"]),
    (CITY, dict(model="partial-p-center", facilities=3, cover_fraction=0.8, weighted=True),
     ["--model", "partial-p-center", "--facilities", "3", "--cover-fraction", "0.8",
      "--weighted"]),
    (CITY, dict(model="ilm", algorithm="lagrangian", facilities=-1, coverage=20, plants=[1]),
     ["--model", "ilm", "--algorithm", "lagrangian", "--facilities", "-1", "--coverage", "20",
      "--plants", "1"]),
    (ROADS, dict(model="fixed-charge", algorithm="lagrangian", facilities=-1),
     ["--model", "fixed-charge", "--algorithm", "lagrangian", "--facilities", "-1"]),
    (ROADS, dict(model="p-center", facilities=2, cost_per_mile=2.5),
     ["--model", "p-center", "--facilities", "2", "--cost-per-mile", "2.5"]),
]


def data_options(data):
    args = ["--metric", data["metric"], "--demand", data["demand"]]
    return args + (["--distances", data["distances"]] if "distances" in data else [])


@pytest.mark.parametrize("data,kwargs,options", SAMPLE_RUNS,
                         ids=[f"{d['demand'].stem}-{k['model']}-{k.get('algorithm', '')}"
                              for d, k, _ in SAMPLE_RUNS])
def test_samples_match_the_tool(data, kwargs, options, cli_json):
    result = locavant.solve(locavant.Problem.from_files(**data), **kwargs)
    values = result.to_dict()
    assert values.pop("seconds") >= 0
    assert values == cli_json(*data_options(data), *options)


@pytest.mark.parametrize("name", [f"pmed{k}" for k in range(1, 6)])
def test_orlib_pmedian_proven_as_by_the_tool(name, pmed, cli_json):
    net, ned, p, optimum = pmed[name]
    problem = locavant.Problem.from_files(demand=net, metric="network", distances=ned)
    result = locavant.solve(problem, model="p-median", algorithm="lagrangian", facilities=p)
    tool = cli_json("--metric", "network", "--demand", net, "--distances", ned,
                    "--model", "p-median", "--algorithm", "lagrangian", "--facilities", p)
    for key in ("facilities", "assignments", "weighted_distance", "best_ub", "best_lb",
                "lag_iterations", "bb_nodes", "messages"):
        assert np.array_equal(getattr(result, key), tool[key]) if key in (
            "facilities", "assignments") else getattr(result, key) == tool[key], key
    assert result.weighted_distance == optimum and result.gap < 1  # proven for integer data


def test_arrays_give_the_files_answer():
    from_file = locavant.solve(locavant.Problem.from_files(**ISLAND), model="p-median",
                               algorithm="lagrangian", facilities=5)
    a = island_arrays()
    from_arrays = locavant.solve(
        locavant.Problem.from_arrays(a["x"], a["y"], a["demand"], fixed_cost=a["fixed_cost"],
                                     names=a["names"], demand2=a["demand2"]),
        model="p-median", algorithm="lagrangian", facilities=5)
    for key in ("facilities", "assignments", "weighted_distance", "best_ub", "best_lb",
                "lag_iterations", "bb_nodes"):
        assert np.array_equal(getattr(from_arrays, key), getattr(from_file, key)), key


def test_distance_matrix_from_arrays_is_the_distance_file():
    nodes = locavant.Problem.from_files(**ROADS).to_arrays()
    column_by_column = np.loadtxt(ROADS["distances"], dtype=np.int64)
    matrix = column_by_column.reshape(8, 8).T  # value k: from node k mod n to node k div n
    arrays = locavant.Problem.from_arrays(nodes["x"], nodes["y"], nodes["demand"],
                                          fixed_cost=nodes["fixed_cost"], names=nodes["names"],
                                          metric="network", distances=matrix)
    for kwargs in (dict(model="fixed-charge", algorithm="lagrangian", facilities=-1),
                   dict(model="p-median", algorithm="lagrangian", facilities=3)):
        a = locavant.solve(arrays, **kwargs)
        f = locavant.solve(locavant.Problem.from_files(**ROADS), **kwargs)
        assert (a.facilities.tolist(), a.weighted_distance, a.total_cost, a.bb_nodes) == \
               (f.facilities.tolist(), f.weighted_distance, f.total_cost, f.bb_nodes)


def test_reports_and_saved_solution_are_the_tools(tmp_path, cli):
    saved = tmp_path / "py.SOL"
    result = locavant.solve(locavant.Problem.from_files(**CITY), model="p-median",
                            algorithm="myopic", facilities=3, reports=["basic"],
                            save_solution=saved)
    code, out, _ = cli("solve", *data_options(CITY), "--model", "p-median", "--algorithm",
                       "myopic", "--facilities", "3", "--report", "basic",
                       "--save-solution", tmp_path / "cli.SOL")
    assert code == 0
    assert result.reports and result.reports in out
    assert saved.read_bytes() == (tmp_path / "cli.SOL").read_bytes()


def test_round_trips():
    a = island_arrays()
    problem = locavant.Problem.from_arrays(a["x"], a["y"], a["demand"], fixed_cost=a["fixed_cost"],
                                           names=a["names"], demand2=a["demand2"])
    back = problem.to_arrays()
    for key in ("x", "y", "demand", "demand2", "fixed_cost"):
        assert back[key].tolist() == a[key]
    assert back["names"] == a["names"]
    assert locavant.Problem.from_files(**ISLAND).to_arrays()["x"].tolist() == a["x"]
    assert locavant.Problem.from_frame(problem.to_frame()) == problem
    result = locavant.solve(problem, model="p-median", algorithm="myopic", facilities=4)
    assert pickle.loads(pickle.dumps(problem)) == problem
    assert pickle.loads(pickle.dumps(result)) == result
    frame = result.to_frame()
    assert frame["assigned_to"].tolist() == result.assignments.tolist()
    assert sorted(frame.loc[frame["is_facility"], "node"]) == result.facilities.tolist()


def test_progress_lines_are_the_tools(cli):
    lines = []
    locavant.solve(locavant.Problem.from_files(**CITY), model="p-median", algorithm="exchange",
                   facilities=3, progress=lines.append)
    code, _, err = cli("solve", *data_options(CITY), "--model", "p-median", "--algorithm",
                       "exchange", "--facilities", "3", "--progress")
    assert code == 0 and lines and "\n".join(lines) in err


def test_gis_layer_gives_the_tools_answer(cli_json):
    problem = locavant.Problem.from_layer(SAMPLES / "island36.gpkg", layer="towns")
    result = locavant.solve(problem, model="p-median", algorithm="lagrangian", facilities=5)
    values = result.to_dict()
    values.pop("seconds")
    assert values == cli_json("--demand", SAMPLES / "island36.gpkg", "--layer", "towns",
                              "--model", "p-median", "--algorithm", "lagrangian",
                              "--facilities", "5")


def test_a_failed_run_raises_with_the_tools_diagnosis(cli):
    status = SAMPLES / "roads8.FOR"
    problem = locavant.Problem.from_files(**ROADS, status=status)
    with pytest.raises(locavant.SolveError) as raised:
        locavant.solve(problem, model="set-covering", coverage=10)
    code, _, err = cli("solve", *data_options(ROADS), "--status", status,
                       "--model", "set-covering", "--coverage", "10")
    assert code == 3 and raised.value.result.stopped
    assert "Demand node 1 (Depot) is not covered" in str(raised.value)
    for line in str(raised.value).splitlines():
        assert line.strip() in err
