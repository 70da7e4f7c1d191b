#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/app/clock.h"
#include "platform/storage/preference_store.h"

namespace platform::di {
class Container;
}  // namespace platform::di

namespace game {

struct GameHostOptions {
  bool headless = true;
  std::optional<int64_t> frames;                     // quit after this many frames
  std::optional<std::filesystem::path> screenshot;   // the last frame as PNG
  std::filesystem::path dataDir;                     // player data; must exist
  std::filesystem::path contentDir;                  // content/ of the game
  std::optional<std::filesystem::path> inputScript;  // taps, drags and pinches; in a window as SDL events
  // Headless frames make 1/60 s of game time times this: the whole game, countdowns, tweens and
  // delays alike, plays this many times faster per frame.
  double timeScale = 1.0;
  bool offline = false;
  bool autoConsent = false;
  // Tests hand in their own store and clock; otherwise the SQLite store in dataDir and, headless or
  // in a window playing an input script, a manual clock with fixed frames (else the system clock).
  std::shared_ptr<platform::storage::IPreferenceStore> preferenceStore;
  std::shared_ptr<platform::app::IClock> clock;
  // Tests: bindings made before the composition root's, which the installers then leave alone
  // (a scripted internet connection, say).
  std::function<void(platform::di::Container&)> beforeInstall = nullptr;
};

}  // namespace game
