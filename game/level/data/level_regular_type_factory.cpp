/*
 * Converts between animal names and kinds, and picks the sounds and head pictures that belong to a
 * kind. Both directions use the same constants, so a known name survives the round trip, and Cat
 * is the fallback throughout.
 */
#include "game/level/data/level_regular_type_factory.h"

#include "game/core/class_extensions.h"

namespace game {

std::string LevelRegularTypeName(LevelRegularType type) {
  switch (type) {
    case LevelRegularType::Cat: return LevelRegularConstants::CAT;
    case LevelRegularType::Rabbit: return LevelRegularConstants::RABBIT;
    case LevelRegularType::Frog: return LevelRegularConstants::FROG;
    case LevelRegularType::Bird: return LevelRegularConstants::BIRD;
    case LevelRegularType::Mouse: return LevelRegularConstants::MOUSE;
    case LevelRegularType::Sheep: return LevelRegularConstants::SHEEP;
  }
  // Reached only by a value outside the listed kinds, such as one cast from a number. Without a
  // default label, compilers can warn when a new kind lacks a case.
  return LevelRegularConstants::CAT;
}

// Both pointers are checked here, so Create dereferences them without further checks.
LevelRegularTypeFactory::LevelRegularTypeFactory(std::shared_ptr<LevelRegularSettings> settings,
                                                 std::shared_ptr<AudioSettings> audioSettings)
    : _settings(ClassExtensions::ThrowIfNull(settings)),
      _audioSettings(ClassExtensions::ThrowIfNull(audioSettings)) {}

// The match is exact and case-sensitive: "frog" gives Frog, but "Frog" falls through to Cat. Pass
// a lower-cased name, as LevelRegularConfig::GetLevelTypeName returns.
LevelRegularType LevelRegularTypeFactory::GetType(const std::string& name) {
  if (name == LevelRegularConstants::RABBIT) return LevelRegularType::Rabbit;
  if (name == LevelRegularConstants::FROG) return LevelRegularType::Frog;
  if (name == LevelRegularConstants::BIRD) return LevelRegularType::Bird;
  if (name == LevelRegularConstants::MOUSE) return LevelRegularType::Mouse;
  if (name == LevelRegularConstants::SHEEP) return LevelRegularType::Sheep;
  return LevelRegularType::Cat;
}

// Sounds and heads must come from the same kind in each case. A new kind needs a case here, a line
// in GetType, a name in LevelRegularTypeName and an entry in the config's list of known animals;
// without a case here it would get the cat's set.
LevelTypeSettings LevelRegularTypeFactory::Create(const std::string& name) const {
  switch (GetType(name)) {
    case LevelRegularType::Rabbit: return {_audioSettings->RabbitSounds, _settings->rabbitHeads};
    case LevelRegularType::Frog: return {_audioSettings->FrogSounds, _settings->frogHeads};
    case LevelRegularType::Bird: return {_audioSettings->BirdSounds, _settings->birdHeads};
    case LevelRegularType::Mouse: return {_audioSettings->MouseSounds, _settings->mouseHeads};
    case LevelRegularType::Sheep: return {_audioSettings->SheepSounds, _settings->sheepHeads};
    case LevelRegularType::Cat: break;
  }
  return {_audioSettings->CatSounds, _settings->catHeads};
}

}  // namespace game
