/*
 * Turns goal items into display text and keeps a list of the preview copies made for them. Text
 * comes from the name key or the group key, is translated if the key is an id, and is then reduced
 * to one plural option. Previews are created and removed through SVGManager, while the list here
 * holds only weak handles, pruned on each creation, removal or query.
 */
#include "game/ui/screens/goals_service.h"

#include <algorithm>
#include <cctype>

#include "game/core/class_extensions.h"
#include "game/ui/l10n/plural_interpretator.h"

namespace game {

namespace {

// The size check keeps std::equal from reading past the end of b. The cast matters because
// std::tolower is undefined for negative char values, which bytes of non-ASCII text can be.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

GoalsService::GoalsService(std::shared_ptr<LocalizationSystem> localizationSystem,
                           std::shared_ptr<SVGManager> svgManager)
    : _localizationSystem(ClassExtensions::ThrowIfNull(localizationSystem)),
      _svgManager(ClassExtensions::ThrowIfNull(svgManager)) {}

platform::scene::GameObject& GoalsService::CreatePreview(const LevelStuffItem& item, platform::scene::Transform& parent) {
  auto& copy = _svgManager->AddSVGImage(item, parent).gameObject();
  Previews();
  _previews.emplace_back(&copy);
  return copy;
}

void GoalsService::RemovePreview(platform::scene::GameObject& copy) {
  // The handle is taken and unlisted while the object still exists; destruction comes after.
  platform::Ref<platform::scene::GameObject> handle(&copy);
  _previews.erase(std::remove(_previews.begin(), _previews.end(), handle), _previews.end());
  if (auto* preview = copy.GetComponent<LevelStuffItem>()) {
    _svgManager->RemoveSVGImage(preview);
  } else {
    platform::scene::Destroy(copy);
  }
  Previews();
}

// Returns the member list itself, so a later CreatePreview or RemovePreview can invalidate
// iterators into it.
const std::vector<platform::Ref<platform::scene::GameObject>>& GoalsService::Previews() {
  _previews.erase(std::remove_if(_previews.begin(), _previews.end(), [](const auto& p) { return !p.IsAlive(); }),
                  _previews.end());
  return _previews;
}

// A text with a single option gives it for both forms, as front and back are then the same
// element.
std::string GoalsService::GetPlurableText(const StringInformation& key, bool singular) const {
  const std::string text = key.isId ? _localizationSystem->Translate(key.text) : key.text;
  const auto options = PluralInterpretator::Interpretate(text);
  if (options.empty()) return text;
  return singular ? options.front() : options.back();
}

std::string GoalsService::GetPluralText(const std::vector<platform::Ref<LevelStuffItem>>& items) const {
  if (items.empty() || !items.front()) return {};
  const LevelStuffItem& first = *items.front();
  const bool singular = items.size() < 2;
  if (!first.name.text.empty()) {
    // Three items named Berry, berry and BERRY share a name and give its last option. If one
    // differs or is null, the first item's group key is used instead.
    const bool sameName = std::all_of(items.begin(), items.end(), [&](const auto& item) {
      return item && EqualsIgnoreCase(item->name.text, first.name.text);
    });
    if (sameName) return GetPlurableText(first.name, singular);
  }
  if (!first.Group.text.empty()) return GetPlurableText(first.Group, singular);
  return {};
}

std::string GoalsService::GetPluralText(const LevelStuffItem& item) const {
  if (!item.name.text.empty()) return GetPlurableText(item.name, true);
  if (!item.Group.text.empty()) return GetPlurableText(item.Group, true);
  return {};
}

}  // namespace game
