#pragma once
// LevelConfig: the editor-set part every level configuration shares.
//
//   LevelRegularConfig config = ...;              // a derived config read from its content file
//   analytics.level = config.LevelName();          // "level_3_frog_2" for a regular level
//
// `BaseName` is the asset's own name (the file's "BaseName" member), which is not `name`. A derived
// config overrides LevelName to add what its asset name says. Plain data: copy freely.
#include <cstdint>
#include <string>

namespace game {

struct LevelConfig {
  virtual ~LevelConfig() = default;

  int32_t id = 0;
  std::string name;
  std::string BaseName;

  // The `name` field; the empty text when the file has none.
  virtual std::string LevelName() const { return name; }
};

}  // namespace game
