#pragma once
// OR-Library instances converted to the program's files (node files, a distance file written
// column by column, a status file), loaded straight into a Problem for the exact-solver tests
// and benchmarks. Header-only so that the benchmark programs can use it as well.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "locavant/problem/problem.h"

namespace locavant::orlib {

struct Instance {
  std::string name;
  std::string model;  // "p-median" or "ufl"
  int nodes = 0, demand_nodes = 0, p = 0;
  long long expected = 0;
  std::vector<std::string> files;
};

// Converts `names` with `orlib_dir`/convert.py into `out` unless their files are there already.
// The converter writes into a folder of its own first and each file is then renamed into `out`,
// so that test programs converting at the same time never read a half-written file. Nothing
// (empty) when the converter is missing or fails.
inline std::optional<std::filesystem::path> Convert(
    const std::filesystem::path& orlib_dir, const std::filesystem::path& out,
    const std::vector<std::string>& names, const std::string& options = "--method dijkstra") {
  namespace fs = std::filesystem;
  const fs::path script = orlib_dir / "convert.py";
  if (!fs::exists(script)) return std::nullopt;
  bool present = fs::exists(out / "expected.txt");
  for (const auto& n : names) present = present && fs::exists(out / (n + ".ned"));
  if (present) return out;
  const fs::path part = out.string() + ".part-" + std::to_string(std::random_device{}());
  std::error_code ec;
  fs::create_directories(part, ec);
  std::string all;
  for (const auto& n : names) all += " " + n;
  const std::string cmd = "python3 '" + script.string() + "' --out '" + part.string() + "' " +
                          options + all + " > /dev/null 2>&1";
  const bool converted = std::system(cmd.c_str()) == 0;
  if (converted) {
    fs::create_directories(out, ec);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(part)) files.push_back(entry.path());
    // expected.txt last: its presence says the rest is there.
    std::stable_partition(files.begin(), files.end(),
                          [](const fs::path& f) { return f.filename() != "expected.txt"; });
    for (const auto& f : files) fs::rename(f, out / f.filename(), ec);
  }
  fs::remove_all(part, ec);
  if (!converted || ec) return std::nullopt;
  return out;
}

// The same for a folder holding data/orlib/convert.py and the raw instances (the benchmarks'
// larger set).
inline std::optional<std::filesystem::path> Converted(const std::string& data_root,
                                                      const std::filesystem::path& out,
                                                      const std::vector<std::string>& names) {
  return Convert(std::filesystem::path(data_root) / "data" / "orlib", out, names);
}

#ifdef SUITE_TEST_DATA_DIR
// The instances kept with the tests (tests/data/orlib), converted into `folder` under the build
// folder on first use.
inline std::optional<std::filesystem::path> Test_Instances(const std::string& folder,
                                                           const std::vector<std::string>& names) {
  return Convert(std::filesystem::path(SUITE_TEST_DATA_DIR) / "orlib",
                 std::filesystem::path(SUITE_BINARY_DIR) / folder, names);
}
// The UflLib instances kept with the tests (tests/data/ufllib, whose converter uses the one in
// tests/data/orlib), converted into `folder` under the build folder on first use.
inline std::optional<std::filesystem::path> Test_Ufl_Instances(
    const std::string& folder, const std::vector<std::string>& names) {
  return Convert(std::filesystem::path(SUITE_TEST_DATA_DIR) / "ufllib",
                 std::filesystem::path(SUITE_BINARY_DIR) / folder, names, "");
}
#endif

// The rows of expected.txt by instance name.
inline std::map<std::string, Instance> Expected(const std::filesystem::path& dir) {
  std::map<std::string, Instance> rows;
  std::ifstream in(dir / "expected.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    Instance inst;
    if (!(fields >> inst.name >> inst.model)) continue;
    std::string kv;
    while (fields >> kv) {
      const auto eq = kv.find('=');
      if (eq == std::string::npos) continue;
      const std::string key = kv.substr(0, eq), value = kv.substr(eq + 1);
      if (key == "nodes") inst.nodes = std::stoi(value);
      if (key == "demand_nodes") inst.demand_nodes = std::stoi(value);
      if (key == "p") inst.p = std::stoi(value);
      if (key == "expected") inst.expected = std::stoll(value);
      if (key == "files") {
        std::istringstream list(value);
        std::string f;
        while (std::getline(list, f, ',')) inst.files.push_back(f);
      }
    }
    rows[inst.name] = inst;
  }
  return rows;
}

// Loads an instance: node files (demand set 1, fixed cost), the distance matrix and, when there
// is one, the status file. Demands restored and nearest-site lists built; coverage unset.
inline Problem Load(const std::filesystem::path& dir, const Instance& inst) {
  Problem p;
  const int n = inst.nodes;
  p.Numbnodes = static_cast<Word>(n);
  p.NUMB_DEMANDS = static_cast<Word>(inst.demand_nodes);
  p.METRIC = 'N';
  Set_Node_Capacity(p, n);
  for (int i = 1; i <= n; ++i) Clear_Node(p, i);
  for (const auto& f : inst.files) {
    std::ifstream in(dir / f);
    if (f.ends_with(".net")) {
      int number;
      double x, y, d1, d2, fixed;
      while (in >> number >> x >> y >> d1 >> d2 >> fixed) {
        NODE_RECORD& node = p.NODE[number];
        node.X_COORD = x;
        node.Y_COORD = y;
        node.FIXED_COST = fixed;
        node.ORIG_DEMAND = number <= inst.demand_nodes ? d1 : 0;
      }
    } else if (f.ends_with(".ned")) {
      long long v;
      for (long long k = 0; k < static_cast<long long>(n) * n && in >> v; ++k)
        p.DIST[k % n + 1][k / n + 1] = static_cast<Int32>(v);
    } else if (f.ends_with(".FOR")) {
      int count = 0, status = 0;
      in >> count;
      for (int i = 1; i <= count && in >> status; ++i)
        p.NODE[i].STATUS = static_cast<std::int8_t>(status);
    }
  }
  Restore_Demands(p);
  Build_Nearest_Sites(p);
  return p;
}

}  // namespace locavant::orlib
