#pragma once
// IResourceProvider: loads scene-object templates by content key, for the level resources.
//
//   auto background = co_await provider.LoadSceneObjectAsync(config.BackgroundKey);
//   auto items = co_await provider.LoadSceneObjectComponentAsync<LevelImage>(config.ItemsKey);
//   auto& image = createManager.InstantiateTemplateForComponent(items, &foreground);
//
// LoadSceneObjectComponentAsync fails (json::JsonError naming the file) when the template's root has
// no component registered as T itself. Disposing releases everything the provider loaded.
#include <memory>
#include <string>
#include <utility>

#include "platform/async/task.h"
#include "platform/di/steps.h"
#include "platform/scene/template.h"

namespace game {

class IResourceProvider : public platform::di::IDisposable {
 public:
  virtual platform::async::Task<std::shared_ptr<const platform::scene::SceneTemplate>> LoadSceneObjectAsync(
      std::string key) = 0;

  template <typename T>
  platform::async::Task<platform::scene::ComponentTemplate<T>> LoadSceneObjectComponentAsync(std::string key) {
    return ComponentOf<T>(LoadSceneObjectAsync(std::move(key)));
  }

 private:
  template <typename T>
  static platform::async::Task<platform::scene::ComponentTemplate<T>> ComponentOf(
      platform::async::Task<std::shared_ptr<const platform::scene::SceneTemplate>> loading) {
    co_return platform::scene::ComponentTemplate<T>::From(co_await std::move(loading));
  }
};

}  // namespace game
