"""Minimum-cost circulations of flowbench, from arrays of links."""
from __future__ import annotations

from dataclasses import dataclass, field
from typing import Any, Optional, Sequence

import numpy as np

from . import _core

__all__ = ["Circulation", "circulation"]


@dataclass
class Circulation:
    """The solved network: ``feasible``; per link (in the order given) ``flows`` and
    ``reduced_costs``; per node ``potentials``; the exact ``total_cost`` (a Python int);
    ``seconds``; ``messages`` (the solver's, as the tool shows them)."""

    feasible: bool
    total_cost: int
    flows: np.ndarray
    reduced_costs: np.ndarray
    potentials: np.ndarray
    seconds: float
    messages: list = field(default_factory=list)

    def __eq__(self, other: object) -> bool:
        if not isinstance(other, Circulation):
            return NotImplemented
        # The clock's reading (seconds, and the solution time in the messages) left out.
        return (self.feasible, self.total_cost) == (other.feasible, other.total_cost) and all(
                np.array_equal(getattr(self, k), getattr(other, k))
                for k in ("flows", "reduced_costs", "potentials"))


def circulation(origin: Any, destination: Any, lower: Any, upper: Any, cost: Any,
                names: Optional[Sequence[str]] = None) -> Circulation:
    """The minimum-cost circulation by the out-of-kilter method, as ``flowbench-cli solve``.

    One entry per link: ``origin`` and ``destination`` node numbers (from 1), ``lower`` and
    ``upper`` flow bounds, unit ``cost``. ``names``: the nodes' names (10 characters at most,
    distinct; "1", "2", ... when None). A network that fails the check raises ValueError with
    the check's messages; one without a feasible circulation gives ``feasible`` false.
    """
    columns = [np.asarray(a) for a in (origin, destination, lower, upper, cost)]
    for name, column in zip(("origin", "destination", "lower", "upper", "cost"), columns):
        if column.ndim != 1:
            raise ValueError(f"{name}: must be one-dimensional, not of shape {column.shape}")
        if column.size and not np.issubdtype(column.dtype, np.integer):
            as_float = column.astype(float)
            if not np.all(np.isfinite(as_float)) or np.any(as_float != np.round(as_float)):
                raise ValueError(f"{name}: must be whole numbers")
    if names is None:
        count = int(max(columns[0].max(initial=0), columns[1].max(initial=0)))
        names = [str(n) for n in range(1, count + 1)]
    run = _core.flowbench_circulation([str(n) for n in names],
                                      *[c.astype(np.int64) for c in columns])
    return Circulation(run["feasible"], run["total_cost"], np.array(run["flows"]),
                       np.array(run["reduced_costs"]), np.array(run["potentials"]),
                       run["seconds"], run["messages"])
