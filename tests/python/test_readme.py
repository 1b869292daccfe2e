"""The README's Python example runs as written, from the repository's folder."""
import contextlib
import io
import os
import re

from conftest import ROOT


def test_readme_example_runs(monkeypatch):
    text = (ROOT / "README.md").read_text()
    section = text[text.index("## Python"):]
    code = re.search(r"```python\n(.*?)```", section, re.S).group(1)
    monkeypatch.chdir(ROOT)
    printed = io.StringIO()
    with contextlib.redirect_stdout(printed):
        exec(compile(code, "README.md", "exec"), {})
    lines = printed.getvalue().splitlines()
    assert lines[0].startswith("facilities: [") and lines[0].count("'") == 10
    assert lines[2].startswith("proven gap: 0")
