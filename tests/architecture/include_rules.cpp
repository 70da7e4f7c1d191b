/*
 * Checks the quoted includes of a source tree against a table of layers written in markdown.
 * ReadLayerTable turns the text into layers, LayerOf maps a path to a layer by its folder, and
 * Reachable follows the permitted includes from layer to layer. CheckIncludes joins these for each
 * source file, and Describe words one result. Problems checks the table itself and is not called
 * by CheckIncludes, so a caller has to ask for it separately.
 */
#include "tests/architecture/include_rules.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace architecture {

namespace {

// Backticks go along with the blanks, so a folder written as code in the markdown compares equal
// to a plain path.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t`");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t`");
  return s.substr(first, last - first + 1);
}

std::vector<std::string> SplitCells(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  // Without a pipe, find gives npos and npos + 1 wraps to 0, so the whole row is read as one cell.
  std::istringstream in(row.substr(row.find('|') + 1));
  while (std::getline(in, cell, '|')) cells.push_back(Trim(cell));
  // An empty last cell is dropped: "| base | platform/base | |" gives two cells, not three, so
  // readers must check the count before indexing.
  if (!cells.empty() && cells.back().empty() && row.back() == '|') cells.pop_back();
  return cells;
}

std::vector<std::string> SplitList(const std::string& cell) {
  std::vector<std::string> items;
  std::string item;
  std::istringstream in(cell);
  while (std::getline(in, item, ',')) {
    item = Trim(item);
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

// The character after the folder must be a slash, so "platform/tweens/a.h" is not inside
// "platform/tween". The size test comes first and keeps that index within the path.
bool HasFolderPrefix(const std::string& path, const std::string& folder) {
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

}  // namespace

// The longest matching folder wins, so a layer for "platform/tween" takes its files out of one for
// "platform". On equal length the earlier layer stays; no match gives an empty name.
std::string LayerTable::LayerOf(const std::string& path) const {
  std::string best;
  size_t bestLength = 0;
  for (const auto& layer : layers)
    for (const auto& folder : layer.folders)
      if (HasFolderPrefix(path, folder) && folder.size() > bestLength) {
        best = layer.name;
        bestLength = folder.size();
      }
  return best;
}

// Permission is transitive, and the result contains the starting layer itself, which is what lets
// a layer include its own files. Names are queued only when first seen, so a cycle in the table
// still ends.
std::set<std::string> LayerTable::Reachable(const std::string& from) const {
  std::map<std::string, const Layer*> byName;
  for (const auto& layer : layers) byName[layer.name] = &layer;
  std::set<std::string> seen{from};
  std::vector<std::string> open{from};
  while (!open.empty()) {
    const std::string name = open.back();
    open.pop_back();
    const auto found = byName.find(name);
    if (found == byName.end()) continue;
    for (const auto& next : found->second->mayInclude)
      if (seen.insert(next).second) open.push_back(next);
  }
  return seen;
}

std::vector<std::string> LayerTable::Problems() const {
  std::set<std::string> names;
  for (const auto& layer : layers) names.insert(layer.name);
  std::vector<std::string> problems;
  for (const auto& layer : layers) {
    for (const auto& target : layer.mayInclude) {
      if (!names.count(target)) problems.push_back(layer.name + " may include unknown layer " + target);
      // Reachable counts its starting point, so a layer that lists itself is reported as well.
      // With A listing B and B listing A, both get a line.
      if (Reachable(target).count(layer.name)) problems.push_back(layer.name + " reaches itself through " + target);
    }
  }
  return problems;
}

LayerTable ReadLayerTable(const std::string& markdown) {
  LayerTable table;
  std::istringstream in(markdown);
  std::string line;
  bool inTable = false;
  while (std::getline(in, line)) {
    if (!inTable) {
      const auto header = SplitCells(line);
      inTable = line.find('|') != std::string::npos && header.size() >= 3 && header[0] == "layer" &&
                header[1] == "folders" && header[2] == "may include";
      continue;
    }
    // The first line without a pipe ends the table; later tables in the document are not read.
    if (line.find('|') == std::string::npos) break;
    const auto cells = SplitCells(line);
    if (cells.empty() || cells[0].find_first_not_of("-: ") == std::string::npos) continue;  // the rule row
    Layer layer;
    layer.name = cells[0];
    if (cells.size() > 1) layer.folders = SplitList(cells[1]);
    if (cells.size() > 2) layer.mayInclude = SplitList(cells[2]);
    table.layers.push_back(std::move(layer));
  }
  return table;
}

std::vector<Violation> CheckIncludes(const LayerTable& table, const std::filesystem::path& root,
                                     const std::vector<std::string>& tops) {
  namespace fs = std::filesystem;
  // Includes in angle brackets do not match and are not checked. The raw string needs its own
  // delimiter because the pattern contains a parenthesis followed by a quote.
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<fs::path> files;
  for (const auto& top : tops) {
    // Iterating a folder that does not exist would throw, so an absent top is skipped.
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const auto ext = entry.path().extension();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
  }
  // Directory iteration has no specified order; sorting keeps the report the same between runs.
  std::sort(files.begin(), files.end());

  std::vector<Violation> violations;
  for (const auto& path : files) {
    const std::string file = fs::relative(path, root).generic_string();
    const std::string from = table.LayerOf(file);
    const auto allowed = table.Reachable(from);
    std::ifstream in(path);
    std::string text;
    int lineNumber = 0;
    while (std::getline(in, text)) {
      ++lineNumber;
      std::smatch match;
      if (!std::regex_search(text, match, kInclude)) continue;
      const std::string include = match[1];
      // The include text is taken as a path from root, not relative to the including file. A bare
      // "x.h" therefore has no layer and is reported.
      const std::string to = table.LayerOf(include);
      if (!from.empty() && !to.empty() && allowed.count(to)) continue;
      violations.push_back({file, lineNumber, include, from, to});
    }
  }
  return violations;
}

std::string Describe(const Violation& v) {
  std::ostringstream out;
  out << v.file << ":" << v.line << ": #include \"" << v.include << "\"";
  if (v.fromLayer.empty())
    out << ": the file is in no layer of docs/layers.md";
  else if (v.toLayer.empty())
    out << ": the included file is in no layer of docs/layers.md";
  else
    out << ": " << v.fromLayer << " may not include " << v.toLayer;
  return out.str();
}

}  // namespace architecture
