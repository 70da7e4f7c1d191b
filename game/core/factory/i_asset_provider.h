#pragma once
// IAssetProvider: loads assets by content key and answers for the handles it took; disposing it
// releases them all (addressable_asset_provider.h).
//
//   std::shared_ptr<const SceneTemplate> picture = co_await provider.LoadAssetAsync<SceneTemplate>(key);
//   provider.Dispose();      // every handle taken so far is released; the provider stays usable
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/async/task.h"
#include "platform/di/steps.h"

namespace game {

class IAssetProvider : public platform::di::IDisposable {
 public:
  template <typename T>
  platform::async::Task<std::shared_ptr<const T>> LoadAssetAsync(std::string key) {
    return CastTo<T>(LoadErasedAssetAsync(std::move(key), typeid(T)));
  }

  // The same with the asset type known at run time; the result points at a T of that type.
  virtual platform::async::Task<std::shared_ptr<const void>> LoadErasedAssetAsync(std::string key,
                                                                                 const std::type_info& type) = 0;

 private:
  template <typename T>
  static platform::async::Task<std::shared_ptr<const T>> CastTo(platform::async::Task<std::shared_ptr<const void>> erased) {
    co_return std::static_pointer_cast<const T>(co_await std::move(erased));
  }
};

}  // namespace game
