"""locavant.matrifix and locavant.flowbench give their tools' answers."""
import json
import os
import pathlib
import subprocess

import numpy as np
import pytest

from conftest import ROOT, SAMPLES
from locavant import flowbench, matrifix


def tool(name):
    path = pathlib.Path(os.environ.get("LOCAVANT_CLI", ROOT / "build/locavant/locavant-cli"))
    found = path.parents[1] / name / f"{name}-cli"
    assert found.is_file(), f"{name}-cli not built: {found}"
    return str(found)


def roads_matrix(path=SAMPLES / "roads8.ned"):
    values = np.loadtxt(path, dtype=np.int64)
    n = int(round(len(values) ** 0.5))
    return values.reshape(n, n).T  # the file holds the matrix column by column


@pytest.mark.parametrize("coverage,equations,scale,options", [
    (20, {3: (0, 1, 2)}, 1000, ["--coverage", "20", "--equation", "3=0,1,2", "--scale", "1000"]),
    (10, {0: (5, 1, 1), 1: (3, 2, 0.5)}, None,
     ["--coverage", "10", "--equation", "0=5,1,1", "--equation", "1=3,2,0.5", "--no-scale"]),
    (0, {}, 10000, []),
])
def test_transform_writes_what_the_tool_writes(coverage, equations, scale, options, tmp_path):
    out = tmp_path / "out.ned"
    subprocess.run([tool("matrifix"), "transform", "--metric", "network", "--demand",
                    SAMPLES / "roads8.net", "--distances", SAMPLES / "roads8.ned", "--out", out,
                    *options], check=True, capture_output=True)
    mine = matrifix.transform(roads_matrix(), coverage, equations, scale)
    assert mine.tolist() == roads_matrix(out).tolist()


def test_cells_and_refusals():
    changed = matrifix.set_cells(roads_matrix(), [(2, 5, 9999)])
    assert changed[1, 4] == 9999 and changed.sum() - 9999 == roads_matrix().sum() - \
        roads_matrix()[1, 4]
    for call, message in [
        (lambda: matrifix.transform(roads_matrix(), equations={1: (0, 1, 11)}), "(F)"),
        (lambda: matrifix.transform(np.zeros((2, 3))), "square"),
        (lambda: matrifix.set_cells(roads_matrix(), [(9, 1, 5)]), "cell (9, 1)"),
    ]:
        with pytest.raises(ValueError, match=message.replace("(", r"\(").replace(")", r"\)")):
            call()


def pipes():
    names = (SAMPLES / "pipes.nde").read_text().split()
    rows = [list(map(int, line.split())) for line in
            (SAMPLES / "pipes.lin").read_text().splitlines()[1:] if line.strip()]
    return names, np.array(rows)


def test_circulation_is_the_tools():
    names, links = pipes()
    mine = flowbench.circulation(*links.T, names=names)
    done = subprocess.run([tool("flowbench"), "solve", SAMPLES / "pipes.nde", "--json"],
                          check=True, capture_output=True, text=True)
    theirs = json.loads(done.stdout)
    assert (mine.feasible, mine.total_cost, mine.flows.tolist(), mine.potentials.tolist()) == \
           (theirs["feasible"], theirs["total_cost"], theirs["flows"], theirs["potentials"])


def test_circulation_refusals_and_infeasible():
    with pytest.raises(ValueError, match="link 1: node 3"):
        flowbench.circulation([1], [3], [0], [5], [1], names=["a", "b"])
    with pytest.raises(ValueError, match="one length"):
        flowbench.circulation([1, 2], [2], [0], [5], [1])
    # A cycle whose lower bound one way exceeds the upper bound back: the check refuses it.
    with pytest.raises(ValueError, match="UNABLE TO SOLVE"):
        flowbench.circulation([1, 2], [2, 1], [5, 0], [9, 3], [1, 1])
