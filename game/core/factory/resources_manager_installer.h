#pragma once
// Binds the addressable content of levels: the asset cache over the content store (it loads
// templates through the template library), ResourcesManager as itself and its interfaces (made at
// container build, since it has a dispose step), then AssetManager (single, on first use).
// Installs after CreateManagerInstaller, whose template library the cache uses.
#include "platform/di/container.h"

namespace game {

class ResourcesManagerInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
