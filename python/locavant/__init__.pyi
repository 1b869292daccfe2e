"""Type stubs of the locavant package."""
from os import PathLike
from typing import Any, Callable, Iterable, Mapping, Optional, Sequence, Union

import numpy as np
import numpy.typing as npt

from . import flowbench as flowbench
from . import matrifix as matrifix

_Path = Union[str, PathLike[str]]
_Number = Union[int, float, str]

MODELS: tuple[str, ...]
ALGORITHMS: tuple[str, ...]
METRICS: tuple[str, ...]

class SolveError(RuntimeError):
    """A run that ended with a fatal error of its algorithm."""
    result: Union[Result, Tradeoff]
    def __init__(self, message: str, result: Union[Result, Tradeoff]) -> None: ...

class Problem:
    """The data of a location problem: demand nodes, candidate sites, distances."""
    def __init__(self, files: Optional[Mapping[str, Any]] = ...,
                 arrays: Optional[Mapping[str, Any]] = ...) -> None: ...
    @classmethod
    def from_files(cls, demand: _Path, metric: Optional[str] = ...,
                   distances: Optional[_Path] = ..., extra: Optional[_Path] = ...,
                   status: Optional[_Path] = ..., initial: Optional[_Path] = ..., *,
                   border: Optional[_Path] = ..., circle_points: bool = ...,
                   kilometers: bool = ..., weight: float = ..., max_nodes: Optional[int] = ...,
                   **layer_options: Any) -> Problem:
        """The problem of the suite's data files."""
    @classmethod
    def from_layer(cls, path: _Path, layer: Optional[str] = ..., *, metric: Optional[str] = ...,
                   **options: Any) -> Problem:
        """Demand nodes from a GIS point layer."""
    @classmethod
    def from_arrays(cls, x: npt.ArrayLike, y: npt.ArrayLike, demand: npt.ArrayLike,
                    fixed_cost: Optional[npt.ArrayLike] = ..., names: Optional[Sequence[str]] = ...,
                    metric: str = ..., distances: Optional[npt.ArrayLike] = ...,
                    demand2: Optional[npt.ArrayLike] = ...) -> Problem:
        """Demand nodes from arrays, one entry per node."""
    @classmethod
    def from_frame(cls, frame: Any, x: str = ..., y: str = ..., demand: str = ...,
                   fixed_cost: Optional[str] = ..., names: Optional[str] = ...,
                   metric: str = ..., distances: Optional[npt.ArrayLike] = ...,
                   demand2: Optional[str] = ...) -> Problem:
        """Demand nodes from a pandas or geopandas frame."""
    def to_arrays(self) -> dict[str, Any]:
        """The demand nodes as arrays."""
    def to_frame(self) -> Any:
        """The demand nodes as a pandas DataFrame."""

class Result:
    """The outcome of one solve, with the names of the tool's JSON keys."""
    model: str
    algorithm: str
    numb_open: int
    facilities: npt.NDArray[np.int64]
    assignments: npt.NDArray[np.int64]
    weighted_distance: float
    average_distance: float
    covered_demand: float
    total_demand: float
    coverage_distance: Optional[float]
    total_cost: Optional[float]
    best_ub: Optional[float]
    best_lb: Optional[float]
    lag_iterations: Optional[int]
    bb_nodes: Optional[int]
    seconds: float
    stopped: bool
    messages: list[dict[str, str]]
    diagnosis: list[dict[str, Any]]
    reports: str
    def __init__(self, values: Mapping[str, Any], reports: str = ...,
                 picture: Any = ...) -> None: ...
    def to_dict(self) -> dict[str, Any]:
        """The values as the tool's JSON gives them."""
    @property
    def gap(self) -> Optional[float]:
        """best_ub - best_lb of an exact run, else None."""
    def to_frame(self) -> Any:
        """One row per demand node."""
    def plot(self, path: _Path, *, border: Optional[_Path] = ..., border_layer: Optional[str] = ...,
             size: Sequence[int] = ...) -> None:
        """Draws the solution map (.png, .svg, .pdf, .bmp), as locavant-cli solve --plot does."""

def solve(problem: Problem, model: str = ..., algorithm: Optional[str] = ...,
          facilities: _Number = ..., *, coverage: Optional[_Number] = ...,
          cost_per_mile: Optional[_Number] = ..., settings: Optional[Mapping[str, Any]] = ...,
          exchange_when: str = ..., first: str = ..., exchange_every_iteration: bool = ...,
          no_exclude_dominated: bool = ..., cover_fraction: Optional[_Number] = ...,
          nodes_to_cover: Optional[_Number] = ..., upper_estimate: Optional[_Number] = ...,
          lower_estimate: Optional[_Number] = ..., weighted: bool = ...,
          plants: Optional[Iterable[int]] = ..., reports: Optional[Iterable[str]] = ...,
          save_solution: Optional[_Path] = ..., save_assignments: Optional[_Path] = ...,
          save_map: Optional[_Path] = ..., save_geojson: Optional[_Path] = ...,
          export: Optional[_Path] = ..., save_distances: Optional[_Path] = ...,
          progress: Optional[Callable[[str], Any]] = ...) -> Result:
    """Solve one model with one algorithm, as locavant-cli solve does."""

class Tradeoff:
    """One tradeoff curve, with the names of the tool's JSON keys."""
    model: str
    algorithm: str
    points: list[dict[str, Any]]
    icp: float
    ipf: float
    icp_norm: float
    ipf_norm: float
    stopped: bool
    messages: list[dict[str, str]]
    reports: str
    def __init__(self, values: Mapping[str, Any], reports: str = ...,
                 picture: Any = ...) -> None: ...
    def to_dict(self) -> dict[str, Any]:
        """The values as the tool's JSON gives them."""
    def column(self, key: str) -> npt.NDArray[Any]:
        """One key of every point as a numpy array."""
    def to_frame(self) -> Any:
        """One row per point."""
    def plot(self, path: _Path, *, size: Sequence[int] = ...) -> None:
        """Draws the line graph, as locavant-cli tradeoff --plot does."""

def tradeoff(problem: Problem, model: str = ..., algorithm: Optional[str] = ...,
             facilities: Optional[_Number] = ..., *, coverage: Optional[_Number] = ...,
             cost_per_mile: Optional[_Number] = ..., settings: Optional[Mapping[str, Any]] = ...,
             exchange_when: str = ..., exchange_every_iteration: bool = ...,
             no_exclude_dominated: bool = ..., reports: Optional[Iterable[str]] = ...,
             save_solution: Optional[_Path] = ..., save_assignments: Optional[_Path] = ...,
             save_map: Optional[_Path] = ..., save_tradeoff: Optional[_Path] = ...,
             save_geojson: Optional[_Path] = ..., export: Optional[_Path] = ...,
             save_distances: Optional[_Path] = ...,
             progress: Optional[Callable[[str], Any]] = ...) -> Tradeoff:
    """Trace one tradeoff curve, as locavant-cli tradeoff does."""

def plot(run: Union[Result, Tradeoff], path: _Path, *, border: Optional[_Path] = ...,
         border_layer: Optional[str] = ..., size: Sequence[int] = ...) -> None:
    """Draws a result's map or a tradeoff's graph, as the tool's --plot does."""
