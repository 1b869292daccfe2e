"""Facility location on the locavant engine, for notebooks and scripts.

Build a :class:`Problem` from the suite's data files, from arrays, from a pandas or geopandas
frame, or from a GIS point layer, then :func:`solve` it with any model and algorithm of
``locavant-cli solve``. The answers are the tool's: the same facilities, objective values,
Lagrangian iterations and tree nodes, and the same messages when an option or the data are
refused (raised as :class:`ValueError`).

>>> import locavant
>>> p = locavant.Problem.from_files(demand="data/samples/island36.euc", metric="euclidean")
>>> r = locavant.solve(p, model="p-median", algorithm="lagrangian", facilities=5)
>>> r.facilities, r.best_ub - r.best_lb

:func:`tradeoff` traces the tool's tradeoff curves (``locavant-cli tradeoff``).
:meth:`Result.plot` draws the solution map and :meth:`Tradeoff.plot` the tradeoff graph as PNG,
SVG, PDF or BMP pictures, the same pictures as the tool's ``--plot`` (:func:`plot` does either).
They draw with Qt through the optional ``locavant._picture``; the rest of the package needs no
Qt.

``locavant.matrifix`` transforms distance matrices and ``locavant.flowbench`` solves
minimum-cost circulations.
"""
from __future__ import annotations

import json
import math
import os
from typing import Any, Callable, Iterable, Mapping, Optional, Sequence

import numpy as np

from . import _core
from . import flowbench, matrifix  # noqa: E402  (the package's other tools)

__all__ = ["Problem", "Result", "SolveError", "Tradeoff", "solve", "tradeoff", "plot", "MODELS",
           "ALGORITHMS", "METRICS"]

#: The models, by the names ``--model`` takes (one-letter codes are accepted too).
MODELS = ("max-covering", "p-median", "fixed-charge", "set-covering", "p-center",
          "partial-set-covering", "partial-p-center", "ilm")
#: The algorithms, by the names ``--algorithm`` takes; each model offers some of them.
ALGORITHMS = ("greedy", "substitution", "lagrangian", "myopic", "exchange", "neighborhood",
              "genetic", "add", "drop")
#: The distance metrics of the data.
METRICS = ("euclidean", "great-circle", "manhattan", "network")


class SolveError(RuntimeError):
    """A run that ended with a fatal error of its algorithm (the tool's exit code 3).

    ``result`` holds what the run left (``stopped`` is true), ``messages`` the run's messages and
    ``diagnosis`` why it failed, as the tool's ``--json`` gives them.
    """

    def __init__(self, message: str, result: "Result"):
        super().__init__(message)
        self.result = result


def _text(name: str, value: Any) -> str:
    """An option value as the tool's command line spells it."""
    if isinstance(value, (bool, np.bool_)):
        raise ValueError(f"{name}: must be a number or text, not {value!r}")
    if isinstance(value, (int, np.integer)):
        return str(int(value))
    if isinstance(value, (float, np.floating)):
        return repr(float(value))
    if isinstance(value, str):
        return value
    raise ValueError(f"{name}: must be a number or text, not {type(value).__name__}")


def _draw(picture: Any, path: Any, size: Any, border: Any = None,
          border_layer: Optional[str] = None) -> None:
    """Writes a run's picture as ``--plot`` does, with ``--plot-size``'s checks and messages."""
    try:
        from . import _picture
    except ImportError:
        raise RuntimeError("plotting not available in this build (no Qt)") from None
    if picture is None:
        raise ValueError("no picture: this result was not made by a run")
    if border is None and border_layer is not None:
        raise ValueError("border_layer: names a layer of the file given as border")
    path = os.fspath(path)
    try:
        width, height = size
    except (TypeError, ValueError):
        raise ValueError(f"size: must be (width, height) in pixels, not {size!r}") from None
    width, height = _core.check_picture(path, f"{_text('size', width)}x{_text('size', height)}")
    chart = _core.chart_bytes(picture, None if border is None else os.fspath(border),
                              None if border_layer is None else str(border_layer))
    _picture.save_picture(chart, path, width, height)


def _column(name: str, values: Any, count: Optional[int]) -> np.ndarray:
    """A one-dimensional float array of `count` values (any count when None)."""
    try:
        array = np.asarray(values, dtype=float)
    except (TypeError, ValueError) as error:
        raise ValueError(f"{name}: not an array of numbers ({error})") from None
    if array.ndim != 1:
        raise ValueError(f"{name}: must be one-dimensional, not of shape {array.shape}")
    if count is not None and array.shape[0] != count:
        raise ValueError(f"{name}: has {array.shape[0]} values where x has {count}")
    return np.ascontiguousarray(array)


class Problem:
    """The data of a location problem: demand nodes, candidate sites, distances.

    Make one with :meth:`from_files`, :meth:`from_arrays`, :meth:`from_frame` or
    :meth:`from_layer`; it holds where its data come from (paths, or arrays), is loaded by every
    :func:`solve` with the tool's checks and messages, and pickles as plain data.
    """

    def __init__(self, files: Optional[Mapping[str, Any]] = None,
                 arrays: Optional[Mapping[str, Any]] = None):
        self._files = dict(files or {})
        self._arrays = dict(arrays) if arrays is not None else None

    # -- construction -------------------------------------------------------------------------

    @classmethod
    def from_files(cls, demand: str, metric: Optional[str] = None,
                   distances: Optional[str] = None, extra: Optional[str] = None,
                   status: Optional[str] = None, initial: Optional[str] = None, *,
                   border: Optional[str] = None, circle_points: bool = False,
                   kilometers: bool = False, weight: float = 1.0,
                   max_nodes: Optional[int] = None, **layer_options: Any) -> "Problem":
        """The problem of the suite's data files, as ``locavant-cli``'s data options name them.

        ``demand``: the node file (or a GIS layer: .csv, .geojson, .gpkg, .shp);
        ``metric``: "euclidean", "great-circle", "manhattan" or "network" (a GIS layer's
        coordinates choose it when None); ``distances``: the distance file (network data need
        one); ``extra``: extra candidate sites; ``status``: the node-status file (.FOR);
        ``initial``: a solution file read as the initial solution; ``border``: a border file
        for maps. Keyword options of GIS layers: ``layer``, ``extra_layer``, ``x_field``,
        ``y_field``, ``lonlat``, ``name_field``, ``demand_field``, ``demand2_field``,
        ``cost_field``.
        """
        known = {"layer", "extra_layer", "x_field", "y_field", "lonlat", "name_field",
                 "demand_field", "demand2_field", "cost_field", "border_layer"}
        unknown = set(layer_options) - known
        if unknown:
            raise TypeError(f"from_files() got unexpected options {sorted(unknown)}")
        files = {"demand": os.fspath(demand), "metric": metric,
                 "distances": os.fspath(distances) if distances is not None else None,
                 "extra": os.fspath(extra) if extra is not None else None,
                 "status": os.fspath(status) if status is not None else None,
                 "initial": os.fspath(initial) if initial is not None else None,
                 "border": os.fspath(border) if border is not None else None,
                 "circle_points": circle_points, "kilometers": kilometers, "weight": weight,
                 "max_nodes": max_nodes}
        files.update(layer_options)
        return cls(files=files)

    @classmethod
    def from_layer(cls, path: str, layer: Optional[str] = None, *, metric: Optional[str] = None,
                   **options: Any) -> "Problem":
        """Demand nodes from a GIS point layer (CSV, GeoJSON, GeoPackage, Shapefile).

        ``layer`` picks a layer of a file holding several; fields are found by their usual names
        or given as ``name_field``, ``demand_field``, ``demand2_field``, ``cost_field``,
        ``x_field``, ``y_field`` (and ``lonlat`` for longitude/latitude columns). Other keyword
        arguments are those of :meth:`from_files`.
        """
        return cls.from_files(path, metric=metric, layer=layer, **options)

    @classmethod
    def from_arrays(cls, x: Any, y: Any, demand: Any, fixed_cost: Any = None,
                    names: Optional[Sequence[str]] = None, metric: str = "euclidean",
                    distances: Any = None, demand2: Any = None) -> "Problem":
        """Demand nodes from arrays (numpy or any sequence), one entry per node.

        ``x``, ``y``: coordinates as in the node files (great-circle data: x the longitude with
        west positive, y the latitude, in degrees); ``demand``: the demand of each node;
        ``fixed_cost``: the cost of opening each site (0 when None); ``names``: node names;
        ``demand2``: the second demand set (the first when None); ``distances``: an n x n
        integer matrix, row i column j the distance from node i+1 to node j+1 (needed by the
        "network" metric; computed from the coordinates when None).
        """
        xs = _column("x", x, None)
        count = xs.shape[0]
        arrays = {"x": xs, "y": _column("y", y, count), "demand": _column("demand", demand, count)}
        arrays["demand2"] = (_column("demand2", demand2, count) if demand2 is not None
                             else arrays["demand"].copy())
        arrays["fixed_cost"] = (_column("fixed_cost", fixed_cost, count) if fixed_cost is not None
                                else np.zeros(count))
        if names is not None:
            names = [str(n) for n in names]
            if len(names) != count:
                raise ValueError(f"names: has {len(names)} values where x has {count}")
        arrays["names"] = names
        if distances is not None:
            matrix = np.asarray(distances)
            if matrix.shape != (count, count):
                raise ValueError(f"distances: must be of shape ({count}, {count}), "
                                 f"not {matrix.shape}")
            if not np.issubdtype(matrix.dtype, np.integer):
                as_float = matrix.astype(float)
                if not np.all(np.isfinite(as_float)) or np.any(as_float != np.round(as_float)):
                    raise ValueError("distances: must be whole numbers")
            if np.any(matrix < np.iinfo(np.int32).min) or np.any(matrix > np.iinfo(np.int32).max):
                raise ValueError("distances: values must fit 32 bits")
            arrays["distances"] = np.ascontiguousarray(matrix, dtype=np.int32)
        else:
            arrays["distances"] = None
        if metric not in METRICS and metric not in ("E", "G", "M", "N", "e", "g", "m", "n"):
            raise ValueError(f'--metric: unknown metric "{metric}"')
        arrays["metric"] = metric
        return cls(arrays=arrays)

    @classmethod
    def from_frame(cls, frame: Any, x: str = "x", y: str = "y", demand: str = "demand",
                   fixed_cost: Optional[str] = None, names: Optional[str] = None,
                   metric: str = "euclidean", distances: Any = None,
                   demand2: Optional[str] = None) -> "Problem":
        """Demand nodes from a pandas DataFrame (or a geopandas GeoDataFrame of points).

        The arguments name the frame's columns; a GeoDataFrame's point geometry gives x and y
        when the frame has no such columns. Optional columns missing from the frame are left
        out (``fixed_cost`` 0, ``names`` none, ``demand2`` equal to ``demand``).
        """
        columns = set(frame.columns)

        def column(name: Optional[str]) -> Any:
            return frame[name].to_numpy() if name is not None and name in columns else None

        xs, ys = column(x), column(y)
        if (xs is None or ys is None) and hasattr(frame, "geometry"):
            xs, ys = frame.geometry.x.to_numpy(), frame.geometry.y.to_numpy()
        for label, values in (("x", xs), ("y", ys), ("demand", column(demand))):
            if values is None:
                raise ValueError(f"{label}: the frame has no column {locals().get(label)!r}")
        if names is None and "name" in columns:
            names = "name"
        name_values = column(names)
        return cls.from_arrays(xs, ys, column(demand),
                               fixed_cost=column(fixed_cost if fixed_cost else "fixed_cost"),
                               names=None if name_values is None else list(name_values),
                               metric=metric, distances=distances,
                               demand2=column(demand2 if demand2 else "demand2"))

    # -- reading back -------------------------------------------------------------------------

    def to_arrays(self) -> dict:
        """The demand nodes as arrays: ``x``, ``y``, ``demand``, ``demand2``, ``fixed_cost``
        (numpy) and ``names`` (a list, or None). For a problem of files, the demand file as
        the loader reads it."""
        if self._arrays is not None:
            a = self._arrays
            return {"x": a["x"].copy(), "y": a["y"].copy(), "demand": a["demand"].copy(),
                    "demand2": a["demand2"].copy(), "fixed_cost": a["fixed_cost"].copy(),
                    "names": None if a["names"] is None else list(a["names"])}
        nodes = _core.read_nodes(self._files["demand"])
        return {"x": np.array(nodes["x"]), "y": np.array(nodes["y"]),
                "demand": np.array(nodes["demand"]), "demand2": np.array(nodes["demand2"]),
                "fixed_cost": np.array(nodes["fixed_cost"]),
                "names": nodes["names"] if nodes["named"] else None}

    def to_frame(self) -> Any:
        """The demand nodes as a pandas DataFrame (columns x, y, demand, demand2, fixed_cost and
        name when the nodes are named); needs pandas."""
        import pandas as pd

        a = self.to_arrays()
        data = {k: a[k] for k in ("x", "y", "demand", "demand2", "fixed_cost")}
        if a["names"] is not None:
            data["name"] = a["names"]
        return pd.DataFrame(data)

    def _options(self) -> dict:
        if self._arrays is None:
            return {k: v for k, v in self._files.items() if v is not None and v is not False}
        return {"metric": self._arrays["metric"]}

    def __eq__(self, other: object) -> bool:
        if not isinstance(other, Problem):
            return NotImplemented
        if self._files != other._files or (self._arrays is None) != (other._arrays is None):
            return False
        if self._arrays is None:
            return True
        a, b = self._arrays, other._arrays
        return all(np.array_equal(a[k], b[k]) if isinstance(a[k], np.ndarray) else a[k] == b[k]
                   for k in a)

    def __repr__(self) -> str:
        if self._arrays is None:
            return f"Problem.from_files(demand={self._files['demand']!r}, " \
                   f"metric={self._files.get('metric')!r})"
        return f"Problem.from_arrays(<{self._arrays['x'].shape[0]} nodes>, " \
               f"metric={self._arrays['metric']!r})"


class Result:
    """The outcome of one :func:`solve`, with the names of ``locavant-cli solve --json``'s keys.

    ``model``, ``algorithm``; ``numb_open`` and ``facilities`` (numpy array of the open sites'
    node numbers, from 1); ``assignments`` (numpy array: the site each demand node is assigned
    to, in node order); ``weighted_distance``, ``average_distance``, ``covered_demand``,
    ``total_demand``, ``coverage_distance``; ``total_cost`` (fixed charge and ilm, else None);
    ``best_ub``, ``best_lb`` (exact runs of the models with bounds, else None);
    ``lag_iterations``, ``bb_nodes`` (exact runs, else None); ``seconds`` (the run's own time);
    ``stopped`` (the run was stopped or failed); ``messages`` (list of dicts with ``kind`` and
    ``text``); ``diagnosis``; ``reports`` (the text of the requested reports).
    Results are plain data: they compare, copy and pickle, keeping their map for :meth:`plot`.
    """

    _ARRAYS = ("facilities", "assignments")

    def __init__(self, values: Mapping[str, Any], reports: str = "", picture: Any = None):
        for key, value in values.items():
            setattr(self, key, np.asarray(value, dtype=np.int64) if key in self._ARRAYS
                    else value)
        self.reports = reports
        self._keys = list(values)
        self._picture = picture

    def plot(self, path: Any, *, border: Any = None, border_layer: Optional[str] = None,
             size: Sequence[int] = (1200, 900)) -> None:
        """Draws the solution map into ``path``, as ``locavant-cli solve --plot`` does.

        path:   the picture file; its extension gives the format: .png, .svg, .pdf or .bmp.
        border: a border file (.brd, or a GIS line or polygon layer, ``border_layer`` naming the
                layer) drawn under the map; the problem's ``border`` when None. It is read when
                the map is drawn.
        size:   (width, height) in pixels, 16 to 10000 each (SVG and PDF are laid out alike).

        The picture is the tool's for the same data and run. A file name or size the tool
        refuses, or a border file it cannot read, raises ValueError with the tool's message; a
        file that cannot be written raises OSError (an existing file is kept). Drawing releases
        the interpreter lock. Needs a build with Qt (RuntimeError otherwise).
        """
        _draw(getattr(self, "_picture", None), path, size, border, border_layer)

    def to_dict(self) -> dict:
        """The values as ``--json`` gives them (arrays as lists)."""
        return {k: (getattr(self, k).tolist() if k in self._ARRAYS else getattr(self, k))
                for k in self._keys}

    @property
    def gap(self) -> Optional[float]:
        """best_ub - best_lb of an exact run (0 when the optimum is proven), else None."""
        if self.best_ub is None or self.best_lb is None:
            return None
        return abs(self.best_ub - self.best_lb)

    def to_frame(self) -> Any:
        """One row per demand node (``node``, ``assigned_to``, ``is_facility``); needs pandas."""
        import pandas as pd

        nodes = np.arange(1, len(self.assignments) + 1)
        return pd.DataFrame({"node": nodes, "assigned_to": self.assignments,
                             "is_facility": np.isin(nodes, self.facilities)})

    def __eq__(self, other: object) -> bool:
        if not isinstance(other, Result):
            return NotImplemented
        return self.to_dict() == other.to_dict() and self.reports == other.reports

    def __repr__(self) -> str:
        return (f"<Result {self.model} by {self.algorithm}: facilities "
                f"{self.facilities.tolist()}, weighted_distance {self.weighted_distance}>")


def _run_options(problem: Problem, model: str, algorithm: Optional[str]) -> dict:
    """The problem's data options with the model and the algorithm."""
    if not isinstance(problem, Problem):
        raise TypeError(f"problem: expected a locavant.Problem, not {type(problem).__name__}")
    options = problem._options()
    options["model"] = _text("model", model)
    if algorithm is not None:
        options["algorithm"] = _text("algorithm", algorithm)
    return options


def _add_lists_and_paths(options: dict, settings: Optional[Mapping[str, Any]],
                         reports: Optional[Iterable[str]], **paths: Any) -> None:
    """The settings, the reports and the output files' paths as the tool's options."""
    if settings:
        options["set"] = [f"{name}={_text('--set ' + str(name), value)}"
                          for name, value in settings.items()]
    if reports:
        options["report"] = [str(r) for r in reports]
    for name, value in paths.items():
        if value is not None:
            options[name] = os.fspath(value)


def solve(problem: Problem, model: str = "p-median", algorithm: Optional[str] = None,
          facilities: Any = 1, *, coverage: Any = None, cost_per_mile: Any = None,
          settings: Optional[Mapping[str, Any]] = None,
          exchange_when: str = "every", first: str = "add",
          exchange_every_iteration: bool = False, no_exclude_dominated: bool = False,
          cover_fraction: Any = None, nodes_to_cover: Any = None,
          upper_estimate: Any = None, lower_estimate: Any = None, weighted: bool = False,
          plants: Optional[Iterable[int]] = None, reports: Optional[Iterable[str]] = None,
          save_solution: Optional[str] = None, save_assignments: Optional[str] = None,
          save_map: Optional[str] = None, save_geojson: Optional[str] = None,
          export: Optional[str] = None, save_distances: Optional[str] = None,
          progress: Optional[Callable[[str], Any]] = None) -> Result:
    """Solve one model with one algorithm, as ``locavant-cli solve`` does.

    problem:     a :class:`Problem`.
    model:       "max-covering", "p-median", "fixed-charge", "set-covering", "p-center",
                 "partial-set-covering", "partial-p-center" or "ilm" (or the one-letter code).
    algorithm:   "greedy", "substitution", "lagrangian" (exact: Lagrangian relaxation with
                 branch and bound), "myopic", "exchange", "neighborhood", "genetic", "add" or
                 "drop"; the model's first algorithm when None.
    facilities:  the number to locate; -1 lets fixed charge and ilm optimise it.
    coverage:    the coverage distance (the covering models need it).
    cost_per_mile: cost per unit distance.
    settings:    solver settings by the settings table's names, e.g. {"MAX_ITER": 500}.
    The other keywords are the tool's options of those names: exchange_when ("every"/"last"),
    first ("add"/"drop"), exchange_every_iteration, no_exclude_dominated, cover_fraction,
    nodes_to_cover, upper_estimate, lower_estimate, weighted, plants (demand node numbers),
    reports (report names, their text in ``Result.reports``), save_solution, save_assignments,
    save_map, save_geojson, export (GIS layers), save_distances (file paths).
    progress:    called with each progress line of the run.

    The run releases the interpreter lock (other threads go on) and Ctrl-C stops it through the
    engine's abort path, then raises KeyboardInterrupt. An option or data the tool refuses
    raises ValueError with the tool's message; a run that fails raises :class:`SolveError`.
    Returns a :class:`Result`.
    """
    options = _run_options(problem, model, algorithm)
    options["facilities"] = _text("--facilities", facilities)
    for name, value in (("coverage", coverage), ("cost_per_mile", cost_per_mile),
                        ("cover_fraction", cover_fraction), ("nodes_to_cover", nodes_to_cover),
                        ("upper_estimate", upper_estimate), ("lower_estimate", lower_estimate)):
        if value is not None:
            options[name] = _text("--" + name.replace("_", "-"), value)
    options.update(exchange_when=exchange_when, first=first,
                   exchange_every_iteration=bool(exchange_every_iteration),
                   no_exclude_dominated=bool(no_exclude_dominated), weighted=bool(weighted))
    if plants is not None:
        options["plants"] = ",".join(_text("--plants", n) for n in plants)
    _add_lists_and_paths(options, settings, reports, save_solution=save_solution,
                         save_assignments=save_assignments, save_map=save_map,
                         save_geojson=save_geojson, export=export, save_distances=save_distances)
    run = _core.solve(options, problem._arrays, progress)
    result = Result(json.loads(run["json"]), run["reports"], run["picture"])
    if run["failed"]:
        text = "\n".join(m["text"] for m in result.messages
                         if m["kind"] in ("error", "warning"))
        lines = "\n".join(run["diagnosis_lines"])
        raise SolveError("\n".join(t for t in (text, lines) if t) or "the run failed", result)
    if not run["saved"]:
        raise OSError("\n".join(m["text"] for m in result.messages if m["kind"] == "error"))
    return result


class Tradeoff:
    """One tradeoff curve of :func:`tradeoff`, with the names of ``locavant-cli tradeoff --json``'s
    keys.

    ``model``, ``algorithm``; ``points`` (list of dicts: ``count`` and ``value`` for the per-count
    curves; ``weight``, ``coverage``, ``objective``, ``average_distance`` and ``facilities`` for
    the covering-median curve); ``icp``, ``ipf``, ``icp_norm``, ``ipf_norm``; ``stopped`` (the run
    was stopped or failed); ``messages`` (list of dicts with ``kind`` and ``text``); ``reports``
    (the text of the requested reports). Curves are plain data: they compare, copy and pickle,
    keeping their graph for :meth:`plot`.
    """

    def __init__(self, values: Mapping[str, Any], reports: str = "", picture: Any = None):
        for key, value in values.items():
            setattr(self, key, value)
        self.reports = reports
        self._keys = list(values)
        self._picture = picture

    def plot(self, path: Any, *, size: Sequence[int] = (1200, 900)) -> None:
        """Draws the curve's line graph into ``path``, as ``locavant-cli tradeoff --plot`` does
        (values shown, drawn in stairs).

        path:   the picture file; its extension gives the format: .png, .svg, .pdf or .bmp.
        size:   (width, height) in pixels, 16 to 10000 each.

        Refusals and errors as in :meth:`Result.plot`.
        """
        _draw(getattr(self, "_picture", None), path, size)

    def to_dict(self) -> dict:
        """The values as ``--json`` gives them."""
        return {k: getattr(self, k) for k in self._keys}

    def column(self, key: str) -> np.ndarray:
        """One key of every point as a numpy array, e.g. ``column("value")``."""
        return np.asarray([point[key] for point in self.points])

    def to_frame(self) -> Any:
        """One row per point, a column per key of the points; needs pandas."""
        import pandas as pd

        return pd.DataFrame(self.points)

    def __eq__(self, other: object) -> bool:
        if not isinstance(other, Tradeoff):
            return NotImplemented
        return self.to_dict() == other.to_dict() and self.reports == other.reports

    def __repr__(self) -> str:
        return f"<Tradeoff {self.model} by {self.algorithm}: {len(self.points)} points>"


def tradeoff(problem: Problem, model: str = "p-median", algorithm: Optional[str] = None,
             facilities: Any = None, *, coverage: Any = None, cost_per_mile: Any = None,
             settings: Optional[Mapping[str, Any]] = None, exchange_when: str = "every",
             exchange_every_iteration: bool = False, no_exclude_dominated: bool = False,
             reports: Optional[Iterable[str]] = None, save_solution: Optional[str] = None,
             save_assignments: Optional[str] = None, save_map: Optional[str] = None,
             save_tradeoff: Optional[str] = None, save_geojson: Optional[str] = None,
             export: Optional[str] = None, save_distances: Optional[str] = None,
             progress: Optional[Callable[[str], Any]] = None) -> Tradeoff:
    """Trace one tradeoff curve, as ``locavant-cli tradeoff`` does.

    problem:     a :class:`Problem`.
    model:       "max-covering", "p-median" or "fixed-charge" (the objective for every number
                 of facilities) or "covering-median" (coverage against distance for a fixed
                 number of facilities).
    algorithm:   "greedy"/"substitution" (max-covering), "myopic"/"exchange"/"neighborhood"
                 (p-median), "add"/"drop" (fixed-charge), "lagrangian" (covering-median); the
                 model's first when None.
    facilities:  the number to locate (covering-median only).
    coverage:    the coverage distance (max-covering and covering-median need it).
    settings:    solver settings by the settings table's names (covering-median only).
    The other keywords are the tool's options of those names: cost_per_mile, exchange_when
    ("every"/"last"), exchange_every_iteration, no_exclude_dominated, reports (report names,
    their text in ``Tradeoff.reports``), save_solution, save_assignments, save_map,
    save_tradeoff, save_geojson, export, save_distances (file paths).
    progress:    called with each progress line of the run.

    The run releases the interpreter lock and Ctrl-C stops it, then raises KeyboardInterrupt,
    as in :func:`solve`. An option or data the tool refuses raises ValueError with the tool's
    message; a run that fails raises :class:`SolveError` (its ``result`` is the
    :class:`Tradeoff` so far). Returns a :class:`Tradeoff`.
    """
    options = _run_options(problem, model, algorithm)
    for name, value in (("facilities", facilities), ("coverage", coverage),
                        ("cost_per_mile", cost_per_mile)):
        if value is not None:
            options[name] = _text("--" + name.replace("_", "-"), value)
    options.update(exchange_when=exchange_when,
                   exchange_every_iteration=bool(exchange_every_iteration),
                   no_exclude_dominated=bool(no_exclude_dominated))
    _add_lists_and_paths(options, settings, reports, save_solution=save_solution,
                         save_assignments=save_assignments, save_map=save_map,
                         save_tradeoff=save_tradeoff, save_geojson=save_geojson, export=export,
                         save_distances=save_distances)
    run = _core.tradeoff(options, problem._arrays, progress)
    curve = Tradeoff(json.loads(run["json"]), run["reports"], run["picture"])
    if run["failed"]:
        text = "\n".join(m["text"] for m in curve.messages if m["kind"] in ("error", "warning"))
        raise SolveError(text or "the run failed", curve)
    if not run["saved"]:
        raise OSError("\n".join(m["text"] for m in curve.messages if m["kind"] == "error"))
    return curve


def plot(run: Any, path: Any, *, border: Any = None, border_layer: Optional[str] = None,
         size: Sequence[int] = (1200, 900)) -> None:
    """Draws the picture of a run into ``path``, as the tool's ``--plot`` does: the solution map
    of a :class:`Result` (see :meth:`Result.plot`; ``border`` and ``border_layer`` apply to maps
    only) or the line graph of a :class:`Tradeoff` (see :meth:`Tradeoff.plot`).
    """
    if isinstance(run, Result):
        run.plot(path, border=border, border_layer=border_layer, size=size)
    elif isinstance(run, Tradeoff):
        if border is not None:
            raise ValueError("border: a border is drawn under maps only")
        run.plot(path, size=size)
    else:
        raise TypeError(f"run: expected a locavant.Result or Tradeoff, not {type(run).__name__}")
