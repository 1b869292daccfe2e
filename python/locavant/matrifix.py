"""Distance-matrix transformations of matrifix, on numpy matrices.

A matrix is square, integer, row i column j the distance from node i+1 to node j+1 (as
``locavant.Problem.from_arrays`` takes it).
"""
from __future__ import annotations

from typing import Any, Iterable, Mapping, Optional, Sequence

import numpy as np

from . import _core

__all__ = ["transform", "set_cells"]


def transform(matrix: Any, coverage: int = 0,
              equations: Optional[Mapping[int, Sequence[float]]] = None,
              scale: Optional[int] = 10000) -> np.ndarray:
    """Apply the four equations "New Distance = A + B (Old Distance)^C" to a distance matrix.

    ``equations`` maps a row to its (constant, coefficient, exponent): row 0 within the coverage
    distance on the diagonal, 1 within it off the diagonal, 2 beyond it on the diagonal, 3 beyond
    it off the diagonal; rows not given keep (0, 1, 1). ``scale``: the largest distance after
    scaling (None: no scaling). Returns the new matrix (int32) as ``matrifix-cli transform``
    writes it; values outside the equation form's ranges raise ValueError with its message.
    """
    values = [0.0, 1.0, 1.0] * 4
    for row, triple in (equations or {}).items():
        if row not in (0, 1, 2, 3) or len(triple) != 3:
            raise ValueError(f"equation {row!r}: expected ROW 0..3 with "
                             f"(constant, coefficient, exponent)")
        values[3 * row:3 * row + 3] = [float(v) for v in triple]
    new, _messages = _core.matrifix_transform(np.asarray(matrix), int(coverage), values,
                                              None if scale is None else int(scale))
    return new


def set_cells(matrix: Any, cells: Iterable[Sequence[int]]) -> np.ndarray:
    """The matrix with single cells replaced: ``cells`` holds (row, column, value) with rows and
    columns numbered from 1 and values 0..10000, as ``matrifix-cli set --cell R,C=V``."""
    return _core.matrifix_set_cells(np.asarray(matrix),
                                    [(int(r), int(c), int(v)) for r, c, v in cells])
