"""The picture writer of the locavant package (built where Qt is; use Result.plot)."""

def save_picture(chart: bytes, path: str, width: int, height: int) -> None:
    """Writes the chart as a PNG, SVG, PDF or BMP picture, as locavant-cli's --plot does."""
