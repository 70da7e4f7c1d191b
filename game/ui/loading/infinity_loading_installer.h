#pragma once
// Binds the loading view, made at container build, as itself and as the transitions' ILoadingView.
// Its labels join the localisation service as it is made, so they follow locale changes.
//
//   container.Install<InfinityLoadingInstaller>();   // before TransitionManagerInstaller
#include "platform/di/container.h"

namespace game {

class InfinityLoadingInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
