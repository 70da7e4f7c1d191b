#pragma once
// What a test looks up on screen: the first component of a type anywhere in the loaded scenes, and
// the screen pixel (bottom-left origin) at the centre of a UI node or of a world point.
//
//   auto* tab = testing_support::FindInScenes<game::UIRegularTab>(game.Host().Stack().World());
//   auto tapAt = testing_support::ScreenCentreOf(tab->PlayButton()->gameObject());
#include "platform/base/vector.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

namespace testing_support {

template <typename T>
T* FindInScenes(platform::scene::World& world) {
  for (auto* scene : {&world.ActiveScene(), &world.PersistentScene()}) {
    for (auto* root : scene->RootObjects()) {
      auto found = root->template GetComponentsInChildren<T>();
      if (!found.empty()) return found.front();
    }
  }
  return nullptr;
}

// Through the main camera; std::logic_error without one.
platform::Vector2 ScreenOfWorld(platform::Vector2 world);
// std::logic_error when the node has no RectTransform.
platform::Vector2 ScreenCentreOf(const platform::scene::GameObject& node);

}  // namespace testing_support
