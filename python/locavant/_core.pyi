"""The compiled engines behind the locavant package (use the package's functions instead)."""
from typing import Any, Callable, Optional, Sequence

import numpy as np

def solve(options: dict[str, Any], arrays: Optional[dict[str, Any]],
          progress: Optional[Callable[[str], Any]]) -> dict[str, Any]:
    """locavant-cli solve's steps: the run's JSON text, reports, saved and failed flags."""
def tradeoff(options: dict[str, Any], arrays: Optional[dict[str, Any]],
             progress: Optional[Callable[[str], Any]]) -> dict[str, Any]:
    """locavant-cli tradeoff's steps: the curve's JSON text, reports, saved and failed flags."""
def read_nodes(path: str) -> dict[str, Any]:
    """The nodes of a node file as the loader reads them."""
def matrifix_transform(matrix: np.ndarray, coverage: int, equations: Sequence[float],
                       scale: Optional[int]) -> tuple[np.ndarray, list[str]]:
    """The four distance equations applied to a square matrix."""
def matrifix_set_cells(matrix: np.ndarray,
                       cells: Sequence[tuple[int, int, int]]) -> np.ndarray:
    """The matrix with single cells replaced."""
def flowbench_circulation(names: Sequence[str], origin: np.ndarray, destination: np.ndarray,
                          lower: np.ndarray, upper: np.ndarray,
                          cost: np.ndarray) -> dict[str, Any]:
    """The minimum-cost circulation by the out-of-kilter method."""

class Picture:
    """The chart of a run's picture, kept for drawing; pickles."""
    @property
    def is_map(self) -> bool: ...
def chart_bytes(picture: Picture, border: Optional[str], border_layer: Optional[str]) -> bytes:
    """The chart as CBOR bytes for locavant._picture, the border drawn under a map."""
def check_picture(path: str, size: str) -> tuple[int, int]:
    """locavant-cli's checks of --plot and --plot-size: the size in pixels."""
