/*
 * Builds the chain from files to assets for each test: the store reads the folder, and the
 * template library and the cache both work on that store. Tests put files in place with Write,
 * start loads, and move the engine on by hand with Frames. The engine is declared before the
 * runtime, the world and the cache, so it is built before them and destroyed after them.
 */
#pragma once
// A scratch content folder on disk, and a headless engine with tasks and a World over it, for the
// asset cache and the template library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/async/runtime.h"
#include "platform/content/asset_cache.h"
#include "platform/content/content_store.h"
#include "platform/content/gui_component_types.h"
#include "platform/content/template_library.h"
#include "platform/scene/component_type_registry.h"
#include "platform/scene/world.h"

namespace platform::content::testing {

namespace fs = std::filesystem;

// A plain text asset, to see sharing and counting without templates.
struct Note {
  std::string text;
};

class ContentFixture : public ::testing::Test {
 protected:
  ContentFixture() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's names keep parallel runs apart. Removing the folder first
    // clears what an interrupted run with the same id may have left.
    root = fs::temp_directory_path() /
           ("hideaway_assets_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    fs::remove_all(root);
    fs::create_directories(root);
    store = std::make_shared<ContentStore>(root);
    RegisterGuiComponentTypes(*registry);
    library = std::make_shared<TemplateLibrary>(store, registry);
    cache = std::make_unique<AssetCache>(store);
    RegisterTemplateLoader(*cache, library);
    cache->RegisterLoader<Note>({".txt"}, [this](const AssetSource& source, std::string&& text) {
      ++parsedNotes;
      // parsedNotes has already gone up at this point, so a rejected note counts as a loader run
      // too.
      if (text == "bad") throw json::JsonError(source.source, "/", "not a note");
      return std::make_shared<const Note>(Note{std::move(text)});
    });
    world.SetHookErrorPolicy(scene::HookErrorPolicy::Rethrow);
  }
  ~ContentFixture() override {
    // Members are destroyed only after this body, so the cache goes here, before its folder is
    // deleted and while the world and the engine are still whole.
    cache.reset();
    fs::remove_all(root);
  }

  void Write(const std::string& relative, const std::string& text) {
    const fs::path file = root / relative;
    fs::create_directories(file.parent_path());
    // Binary mode writes the bytes as given, and the stream closes on return, so a load started
    // afterwards sees the whole file.
    std::ofstream out(file, std::ios::binary);
    out << text;
  }
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }

  fs::path root;
  app::Engine engine{std::make_shared<app::ManualClock>(), app::EngineConfig{}};
  async::Runtime runtime{engine};
  scene::World world{engine};
  std::shared_ptr<ContentStore> store;
  // Created by its initializer, because the constructor body already fills it with the component
  // types.
  std::shared_ptr<scene::ComponentTypeRegistry> registry = std::make_shared<scene::ComponentTypeRegistry>();
  std::shared_ptr<TemplateLibrary> library;
  std::unique_ptr<AssetCache> cache;
  int parsedNotes = 0;
};

}  // namespace platform::content::testing
