#pragma once
// Level scene objects in tests: the engine layers, a temporary content folder with its own sprite
// library made current, and a template library that knows the level component types and translates
// level pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/level/items/level_component_types.h"
#include "game/level/items/level_picture_translator.h"
#include "platform/content/content_store.h"
#include "platform/content/template_library.h"
#include "platform/scene/component_type_registry.h"
#include "platform/scene/sprite_library.h"
#include "platform/scene/template_instantiator.h"
#include "tests/platform/render/render_test_support.h"
#include "tests/support/engine_layers.h"

namespace level_items_test {

class LevelItemsFixture : public ::testing::Test {
 protected:
  LevelItemsFixture() {
    previousLibrary = platform::scene::SpriteLibrary::Current();
    std::filesystem::create_directories(dir / "sprites");
    // A 1 x 1 unit square, a 20 x 12 picture, a 2 x 1 bar.
    WriteSvg("sprites/square", 100, 100);
    WriteSvg("sprites/picture", 2000, 1200);
    WriteSvg("sprites/bar", 200, 100);
    store = std::make_shared<platform::content::ContentStore>(dir / "");
    sprites = std::make_unique<platform::scene::SpriteLibrary>(store);
    platform::scene::SpriteLibrary::SetCurrent(sprites.get());
    auto types = std::make_shared<platform::scene::ComponentTypeRegistry>();
    game::RegisterLevelComponentTypes(*types);
    registry = types;
    library = std::make_shared<platform::content::TemplateLibrary>(store, registry);
    game::AddLevelPictureTranslators(*library);
  }
  ~LevelItemsFixture() override {
    sprites.reset();
    platform::scene::SpriteLibrary::SetCurrent(previousLibrary);
  }

  void Write(const std::string& name, const std::string& text) {
    const auto file = dir / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  void WriteSvg(const std::string& key, int width, int height) {
    Write(key + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
                            std::to_string(height) + "\"><rect width=\"100%\" height=\"100%\" fill=\"#808080\"/></svg>");
  }
  // Parses `text` as the template `key` would be read from the content.
  std::shared_ptr<const platform::scene::SceneTemplate> Parse(const std::string& key, const std::string& text) {
    return library->Parse(key, text);
  }
  platform::scene::GameObject& Instantiate(const platform::scene::SceneTemplate& source) {
    return platform::scene::InstantiateTemplate(source);
  }

  testing_support::EngineLayers layers;
  render_test::TempDir dir;
  std::shared_ptr<platform::content::ContentStore> store;
  std::unique_ptr<platform::scene::SpriteLibrary> sprites;
  std::shared_ptr<const platform::scene::ComponentTypeRegistry> registry;
  std::shared_ptr<platform::content::TemplateLibrary> library;
  platform::scene::SpriteLibrary* previousLibrary = nullptr;
};

}  // namespace level_items_test
