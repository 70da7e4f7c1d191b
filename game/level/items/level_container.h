#pragma once
// LevelContainer: the root of an instantiated level: the picture's layers go under
// ContainerBackground, items and effects under ContainerForeground. LevelRegularContainer is the
// one container template of both level kinds (content/templates/level/regular_container.json); its
// template must have the children "Background" and "Foreground" (checked at load), which Awake
// binds unless they were set before.
#include "platform/base/ref.h"
#include "platform/scene/component.h"

namespace platform::scene {
class Transform;
}

namespace game {

class LevelContainer : public platform::scene::Component {
 public:
  static constexpr const char* kBackgroundName = "Background";
  static constexpr const char* kForegroundName = "Foreground";

  platform::Ref<platform::scene::Transform> ContainerBackground;
  platform::Ref<platform::scene::Transform> ContainerForeground;

 protected:
  void Awake() override;
};

class LevelRegularContainer : public LevelContainer {};

}  // namespace game
