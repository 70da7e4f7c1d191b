#pragma once
// The include rules of docs/layers.md, read from its table and checked over a source tree.
//
//   auto table = ReadLayerTable(markdownText);
//   for (const auto& v : CheckIncludes(table, sourceRoot)) std::cout << Describe(v) << "\n";
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace architecture {

struct Layer {
  std::string name;
  std::vector<std::string> folders;
  std::vector<std::string> mayInclude;  // direct; the rules take the closure
};

struct LayerTable {
  std::vector<Layer> layers;

  // The layer owning a path ("game/ui/menu/x.h"), by the longest folder prefix; empty when none.
  std::string LayerOf(const std::string& path) const;
  // Every layer `from` may include, itself among them.
  std::set<std::string> Reachable(const std::string& from) const;
  // Names that "may include" mentions but no row defines, and layers that reach themselves.
  std::vector<std::string> Problems() const;
};

struct Violation {
  std::string file;  // relative to the checked root
  int line = 0;
  std::string include;
  std::string fromLayer;  // empty: the file itself sits in no layer
  std::string toLayer;    // empty: the include names no layer
};

// The rows of the first table whose header is "| layer | folders | may include |".
LayerTable ReadLayerTable(const std::string& markdown);

// Every quoted include in .h/.cpp files under root/<top> that the table does not allow. Includes of
// files of the same layer and of outside headers (<...>) are always allowed.
std::vector<Violation> CheckIncludes(const LayerTable& table, const std::filesystem::path& root,
                                     const std::vector<std::string>& tops = {"platform", "game", "app"});

std::string Describe(const Violation& violation);

}  // namespace architecture
