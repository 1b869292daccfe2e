"""Pictures from the module are locavant-cli's --plot pictures: the same bytes for the same data
and run, maps and tradeoff graphs, and the same refusals with the same messages."""
import ctypes
import pickle
import sys
import threading

import pytest

import locavant
from conftest import SAMPLES, island_arrays, ticks_while

ISLAND = {"demand": SAMPLES / "island36.euc", "metric": "euclidean"}
BORDER = SAMPLES / "island36.brd"


def data_options(data):
    return ["--metric", data["metric"], "--demand", data["demand"]]


def west_positive_plains(folder):
    """plains15.grt with its longitudes written west-positive, so that the map mirrors x (and
    its border with it)."""
    lines = []
    for line in (SAMPLES / "plains15.grt").read_text().splitlines():
        number, x, rest = line.split(maxsplit=2)
        lines.append(f"{number} {-float(x)} {rest}")
    path = folder / "plainsw.grt"
    path.write_text("\n".join(lines) + "\n")
    return {"demand": path, "metric": "great-circle"}


# (name, data (a callable of the tmp folder), solve's keyword arguments, where the border is given
# to the module: "problem", "plot" or None; the same run's options of locavant-cli solve)
MAPS = [
    ("island-median-border", lambda tmp: ISLAND,
     dict(model="p-median", algorithm="lagrangian", facilities=5), "problem",
     ["--model", "p-median", "--algorithm", "lagrangian", "--facilities", "5"]),
    ("island-covering-no-border", lambda tmp: ISLAND,
     dict(model="max-covering", algorithm="greedy", facilities=3, coverage=20), None,
     ["--model", "max-covering", "--algorithm", "greedy", "--facilities", "3",
      "--coverage", "20"]),
    ("plains-west-positive-border", west_positive_plains,
     dict(model="p-median", algorithm="exchange", facilities=3), "plot",
     ["--model", "p-median", "--algorithm", "exchange", "--facilities", "3"]),
]


@pytest.mark.parametrize("name,data,kwargs,border,options", MAPS, ids=[m[0] for m in MAPS])
def test_maps_match_the_tool(name, data, kwargs, border, options, cli, tmp_path):
    data = data(tmp_path)
    given = {"border": BORDER} if border == "problem" else {}
    result = locavant.solve(locavant.Problem.from_files(**data, **given), **kwargs)
    for suffix, size in ((".png", (1200, 900)), (".svg", (1200, 900)), (".bmp", (640, 400))):
        tool = tmp_path / f"tool{suffix}"
        border_options = ["--border", BORDER] if border else []
        code, _, err = cli("solve", *data_options(data), *options, *border_options,
                           "--plot", tool, "--plot-size", f"{size[0]}x{size[1]}")
        assert code == 0, err
        mine = tmp_path / f"module{suffix}"
        result.plot(mine, size=size, border=BORDER if border == "plot" else None)
        assert mine.read_bytes() == tool.read_bytes(), f"{name}{suffix}"
    # A pickled result, and the module-level function, draw the same map.
    again = tmp_path / "again.svg"
    locavant.plot(pickle.loads(pickle.dumps(result)), again,
                  border=BORDER if border == "plot" else None)
    assert again.read_bytes() == (tmp_path / "module.svg").read_bytes()


def test_a_map_of_arrays_takes_its_border_when_drawn(cli, tmp_path):
    arrays = locavant.Problem.from_arrays(metric="euclidean", **island_arrays())
    result = locavant.solve(arrays, model="p-median", algorithm="lagrangian", facilities=5)
    result.plot(tmp_path / "arrays.svg", border=BORDER)
    code, _, err = cli("solve", *data_options(ISLAND), "--model", "p-median", "--algorithm",
                       "lagrangian", "--facilities", "5", "--border", BORDER,
                       "--plot", tmp_path / "tool.svg")
    assert code == 0, err
    assert (tmp_path / "arrays.svg").read_bytes() == (tmp_path / "tool.svg").read_bytes()
    # Without a border the map differs: the border is really drawn from the file.
    result.plot(tmp_path / "bare.svg")
    assert (tmp_path / "bare.svg").read_bytes() != (tmp_path / "tool.svg").read_bytes()


# (name, data, tradeoff's keyword arguments, the same run's options of locavant-cli tradeoff)
CURVES = [
    ("covering-median", ISLAND, dict(model="covering-median", facilities=4, coverage=30),
     ["--model", "covering-median", "--facilities", "4", "--coverage", "30"]),
    ("p-median", {"demand": SAMPLES / "city25.euc", "metric": "euclidean"},
     dict(model="p-median", algorithm="exchange"), ["--model", "p-median", "--algorithm",
                                                    "exchange"]),
]


@pytest.mark.parametrize("name,data,kwargs,options", CURVES, ids=[c[0] for c in CURVES])
def test_tradeoff_graphs_match_the_tool(name, data, kwargs, options, cli, tmp_path):
    curve = locavant.tradeoff(locavant.Problem.from_files(**data), **kwargs)
    for suffix in (".png", ".svg"):
        code, _, err = cli("tradeoff", *data_options(data), *options,
                           "--plot", tmp_path / f"tool{suffix}")
        assert code == 0, err
        curve.plot(tmp_path / f"module{suffix}")
        assert (tmp_path / f"module{suffix}").read_bytes() == \
            (tmp_path / f"tool{suffix}").read_bytes(), f"{name}{suffix}"
    pickle.loads(pickle.dumps(curve)).plot(tmp_path / "again.svg")
    assert (tmp_path / "again.svg").read_bytes() == (tmp_path / "module.svg").read_bytes()


def test_pdf_pictures_are_written(tmp_path):
    result = locavant.solve(locavant.Problem.from_files(**ISLAND), facilities=3)
    result.plot(tmp_path / "map.PDF")
    assert (tmp_path / "map.PDF").read_bytes().startswith(b"%PDF")


@pytest.fixture(scope="module")
def island_result():
    return locavant.solve(locavant.Problem.from_files(**ISLAND), facilities=3)


def tool_message(cli, *options):
    """The message locavant-cli gives for options of a solve of the island, without its tag."""
    code, out, err = cli("solve", *data_options(ISLAND), "--model", "p-median", "--facilities",
                         "3", *options)
    assert code in (1, 2), out  # a usage error, or a file refused
    lines = err.splitlines()
    tags = ("confirmation: ", "message: ", "information: ", "warning: ", "error: ")
    for k, line in enumerate(lines):
        if line.startswith(("error: ", "warning: ")):
            rest = lines[k + 1:]
            end = next((j for j, more in enumerate(rest) if more.startswith(tags)), len(rest))
            return "\n".join([line.split(": ", 1)[1], *rest[:end]])
    return lines[0]  # a usage error, before "Run with --help"


def bad_border(folder):
    path = folder / "bad.brd"
    path.write_text("10.5 20.5\nten twenty\n")
    return path


# (name, the call on a result of the island, the exception, locavant-cli's options that give the
# same message, or the message itself)
REFUSED = [
    ("extension", lambda r, d: r.plot(d / "map.gif"), ValueError, ["--plot", "map.gif"]),
    ("no-extension", lambda r, d: r.plot(d / "map"), ValueError, ["--plot", "map"]),
    ("too-small", lambda r, d: r.plot(d / "m.png", size=(15, 900)), ValueError,
     ["--plot", "m.png", "--plot-size", "15x900"]),
    ("too-large", lambda r, d: r.plot(d / "m.png", size=(1200, 10001)), ValueError,
     ["--plot", "m.png", "--plot-size", "1200x10001"]),
    ("fraction", lambda r, d: r.plot(d / "m.png", size=(1200.5, 900)), ValueError,
     ["--plot", "m.png", "--plot-size", "1200.5x900"]),
    ("not-a-pair", lambda r, d: r.plot(d / "m.png", size=1200), ValueError,
     "size: must be (width, height) in pixels, not 1200"),
    ("three-sides", lambda r, d: r.plot(d / "m.png", size=(1, 2, 3)), ValueError,
     "size: must be (width, height) in pixels, not (1, 2, 3)"),
    ("flag-as-size", lambda r, d: r.plot(d / "m.png", size=(True, 900)), ValueError,
     "size: must be a number or text, not True"),
    ("missing-border", lambda r, d: r.plot(d / "m.png", border=d / "none.brd"), ValueError,
     None),  # the tool's message for --border of that file
    ("bad-border", lambda r, d: r.plot(d / "m.png", border=bad_border(d)), ValueError, None),
    ("layer-without-border", lambda r, d: r.plot(d / "m.png", border_layer="coast"), ValueError,
     "border_layer: names a layer of the file given as border"),
    ("no-folder", lambda r, d: r.plot(d / "no-folder" / "m.png"), ValueError, None),
    ("unwritable", lambda r, d: r.plot(d / ("m" * 300 + ".png")), OSError, None),
    ("border-of-a-graph", lambda r, d: locavant.plot(
        locavant.Tradeoff({"points": []}, picture=None), d / "m.png", border=BORDER),
     ValueError, "border: a border is drawn under maps only"),
    ("made-by-hand", lambda r, d: locavant.Result({"model": "p-median"}).plot(d / "m.png"),
     ValueError, "no picture: this result was not made by a run"),
    ("not-a-run", lambda r, d: locavant.plot("result", d / "m.png"), TypeError,
     "run: expected a locavant.Result or Tradeoff, not str"),
]


@pytest.mark.parametrize("name,call,error,expected", REFUSED, ids=[c[0] for c in REFUSED])
def test_refusals_give_the_tools_messages(name, call, error, expected, island_result, cli,
                                          tmp_path):
    # The tool's options for the cases whose message names a file of the test's folder.
    expected = {"missing-border": ["--border", tmp_path / "none.brd"],
                "bad-border": ["--border", bad_border(tmp_path)],
                "no-folder": ["--plot", tmp_path / "no-folder" / "m.png"],
                "unwritable": ["--plot", tmp_path / ("m" * 300 + ".png")]}.get(name, expected)
    if isinstance(expected, list):
        expected = tool_message(cli, *expected)
    with pytest.raises(error) as raised:
        call(island_result, tmp_path)
    assert str(raised.value) == expected
    assert not list(tmp_path.glob("m.*")), "a refused picture left a file"


def test_threads_draw_the_same_pictures_and_leave_qt_settings_alone(island_result, tmp_path):
    libc = ctypes.CDLL(None)
    libc.getenv.restype = ctypes.c_char_p
    before = libc.getenv(b"QT_QPA_PLATFORM")
    island_result.plot(tmp_path / "main.png")
    threads = [threading.Thread(target=island_result.plot, args=(tmp_path / f"t{k}.png",))
               for k in range(3)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    main = (tmp_path / "main.png").read_bytes()
    assert all((tmp_path / f"t{k}.png").read_bytes() == main for k in range(3))
    assert libc.getenv(b"QT_QPA_PLATFORM") == before


def test_other_threads_run_while_a_picture_is_drawn(island_result, tmp_path):
    # A picture of a few tenths of a second.
    during = ticks_while(lambda: island_result.plot(tmp_path / "large.png", size=(3000, 2250)))
    assert len(during) > 20  # the counter kept its pace while the painter ran


def test_damaged_pictures_are_refused(island_result, tmp_path):
    state = island_result._picture.__getstate__()
    picture = locavant._core.Picture.__new__(locavant._core.Picture)
    with pytest.raises(ValueError, match="the picture cannot be restored"):
        picture.__setstate__(state[:-10])
    from locavant import _picture

    chart = locavant._core.chart_bytes(island_result._picture, None, None)
    with pytest.raises(ValueError, match="not a chart"):
        _picture.save_picture(chart[:-10], str(tmp_path / "m.png"), 100, 100)
    assert not list(tmp_path.iterdir())


def test_without_the_picture_writer_plot_says_so(island_result, monkeypatch, tmp_path):
    monkeypatch.delattr(locavant, "_picture", raising=False)
    monkeypatch.setitem(sys.modules, "locavant._picture", None)  # import fails, as without Qt
    with pytest.raises(RuntimeError) as raised:
        island_result.plot(tmp_path / "m.png")
    assert str(raised.value) == "plotting not available in this build (no Qt)"


def test_a_maps_border_is_found_from_another_folder(monkeypatch, tmp_path):
    monkeypatch.chdir(SAMPLES)
    island = locavant.Problem.from_files(demand="island36.euc", metric="euclidean",
                                         border="island36.brd")
    result = locavant.solve(island, facilities=3)
    result.plot(tmp_path / "here.svg")
    monkeypatch.chdir(tmp_path)
    result.plot("there.svg")
    assert (tmp_path / "there.svg").read_bytes() == (tmp_path / "here.svg").read_bytes()
