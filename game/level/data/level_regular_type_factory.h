#pragma once
// LevelRegularTypeFactory: turns a regular level's animal name into its kind and its per-level settings.
//
//   LevelRegularTypeFactory factory(levelRegularSettings, audioSettings);
//   LevelTypeSettings frog = factory.Create(config.GetLevelTypeName());   // frog sounds and heads
//   LevelRegularTypeFactory::GetType("fox");                              // LevelRegularType::Cat
//
// Names are the lower-case ones of LevelRegularConstants. Any other name is a cat, so a level whose
// asset name says something unexpected still plays (the config loader refuses such files in shipped
// content). Single instance; it keeps both settings objects alive.
#include <memory>
#include <string>

#include "game/core/audio/audio_settings.h"
#include "game/level/data/level_regular_settings.h"
#include "game/level/data/level_type.h"
#include "game/level/data/level_type_settings.h"
#include "platform/di/deps.h"

namespace game {

// The lower-case enum name: "cat" ... "sheep".
std::string LevelRegularTypeName(LevelRegularType type);

class LevelRegularTypeFactory {
 public:
  using Inject = platform::di::Deps<LevelRegularSettings, AudioSettings>;

  LevelRegularTypeFactory(std::shared_ptr<LevelRegularSettings> settings, std::shared_ptr<AudioSettings> audioSettings);

  static LevelRegularType GetType(const std::string& name);
  LevelTypeSettings Create(const std::string& name) const;

 private:
  std::shared_ptr<LevelRegularSettings> _settings;
  std::shared_ptr<AudioSettings> _audioSettings;
};

}  // namespace game
