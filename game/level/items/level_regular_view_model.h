#pragma once
// LevelRegularViewModel: the view model of a regular level. Its items are the LevelImage's items;
// HideView shrinks the foreground to nothing in 0.16 s before the level screen goes. It owns the
// container object: Dispose destroys it (when it still exists), then raises OnDisposed.
#include <functional>
#include <memory>
#include <vector>

#include "game/level/items/level_environments.h"
#include "game/level/items/level_view_model.h"

namespace game {

class LevelShape;

class LevelRegularViewModel : public LevelViewModel {
 public:
  static constexpr float kHideSeconds = 0.16f;

  // Throws ArgumentNullException naming the missing type.
  LevelRegularViewModel(std::shared_ptr<LevelRegularEnvironment> environment, std::shared_ptr<game::LevelShape> shape);

  const LevelRegularEnvironment& Environment() const { return *_environment; }
  const std::shared_ptr<game::LevelShape>& LevelShape() const { return _shape; }

  std::vector<platform::Ref<SelectableItem>> GetItems() const override;
  // The callback runs when the shrink ends; it never runs when the foreground goes first.
  void HideView(std::function<void()> callback) override;
  void Dispose() override;

 private:
  std::shared_ptr<LevelRegularEnvironment> _environment;
  std::shared_ptr<game::LevelShape> _shape;
};

}  // namespace game
