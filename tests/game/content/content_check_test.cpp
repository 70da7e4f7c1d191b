// The content check: every shipped content file loads, and the rules levels rely on hold. A
// failure names the file and what is wrong with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/factory/game_component_types.h"
#include "game/level/data/game_play_settings.h"
#include "game/core/settings/settings_catalogue.h"
#include "game/core/utils/engine/sprite_renderer_extensions.h"
#include "game/economy/market/market_products_settings.h"
#include "game/economy/market/premium_market_economics.h"
#include "game/level/gradients/gradient_scheme.h"
#include "game/level/items/level_image.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_picture_translator.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_item.h"
#include "game/level/items/room_image.h"
#include "game/level/stuff/search_stuff_settings.h"
#include "platform/content/content_store.h"
#include "platform/content/template_library.h"
#include "platform/json/json.h"
#include "platform/json/json_text.h"
#include "platform/l10n/string_tables.h"
#include "platform/render/sprite_image.h"
#include "platform/scene/component_type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/scene/template_instantiator.h"
#include "tests/support/engine_layers.h"

namespace game::content_check {
namespace {

namespace fs = std::filesystem;
using platform::json::Json;

// Loads the shipped content with the game's own loaders and checks the rules that tie files
// together: picture borders, goals, the locked picture order, translations, sprite sizes and
// market ids. The fixture builds one content store, and both the settings catalogue and the
// template library read through it. Tests that need components copy a template into the scene and
// inspect the copy, while the others walk the files on disk. Keys or file names go into the
// failure messages, so a broken entry can be found from the output.
const fs::path kContent = HIDEAWAY_CONTENT_DIR;

// A file that can't be opened gives an empty string and no error, so the caller meets the problem
// only as empty text.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The content key of a file under content/: its path without the extension.
std::string KeyOf(const fs::path& file) {
  // Only the last extension is dropped: rooms/catalogue.lock.json becomes "rooms/catalogue.lock",
  // the form the template test compares with.
  return fs::relative(file, kContent).replace_extension("").generic_string();
}

// The extension includes its dot. A missing folder gives an empty list, not an error, so a caller
// that relies on finding files has to check for that itself.
std::vector<fs::path> FilesUnder(const std::string& folder, const std::string& extension) {
  std::vector<fs::path> files;
  if (!fs::exists(kContent / folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(kContent / folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting makes failures appear in the same order on
  // each machine.
  std::sort(files.begin(), files.end());
  return files;
}

class ContentCheck : public ::testing::Test {
 protected:
  ContentCheck() {
    store = std::make_shared<platform::content::ContentStore>(kContent);
    catalogue = SettingsCatalogue::Load(store);
    auto types = std::make_shared<platform::scene::ComponentTypeRegistry>();
    // Component types are registered before the library is built on them, and the picture
    // translators are added before the first Load, so each template a test loads sees both.
    RegisterGameComponentTypes(*types);
    library = std::make_shared<platform::content::TemplateLibrary>(store, types);
    AddLevelPictureTranslators(*library);
  }

  // Loads and copies a picture or room into the scene; its root component T.
  template <typename T>
  T& Instantiate(const std::string& key) {
    auto source = library->Load(key);
    auto& root = platform::scene::InstantiateTemplate(*source);
    T* component = root.GetComponent<T>();
    // A function that returns a reference can't use ASSERT, so a wrong root is thrown; the test
    // framework reports it as a failure of the calling test, with the key.
    if (!component) throw std::runtime_error(key + " has no root " + typeid(T).name());
    return *component;
  }

  // A picture's camera borders are its own rectangle and size.
  static void ExpectBordersOf(const PictureBorders& borders, const platform::Rect& picture) {
    // For a picture 10 wide and 6 high centred on the origin, Rect must be (-5, -3, 10, 6) and
    // ImageSize (10, 6), each within 0.01.
    EXPECT_NEAR(borders.Rect.x, picture.x, 0.01f) << "CameraBorders.Rect";
    EXPECT_NEAR(borders.Rect.y, picture.y, 0.01f) << "CameraBorders.Rect";
    EXPECT_NEAR(borders.Rect.width, picture.width, 0.01f) << "CameraBorders.Rect";
    EXPECT_NEAR(borders.Rect.height, picture.height, 0.01f) << "CameraBorders.Rect";
    EXPECT_NEAR(borders.ImageSize.x, picture.width, 0.01f) << "CameraBorders.ImageSize";
    EXPECT_NEAR(borders.ImageSize.y, picture.height, 0.01f) << "CameraBorders.ImageSize";
  }

  // Declared first and so destroyed last, after the library, the catalogue and the store.
  testing_support::EngineLayers layers;  // its sprite library reads the shipped content
  std::shared_ptr<platform::content::ContentStore> store;
  std::shared_ptr<SettingsCatalogue> catalogue;
  std::shared_ptr<platform::content::TemplateLibrary> library;
};

TEST_F(ContentCheck, EverySettingsFileLoadsWithItsType) {
  for (const auto& key : catalogue->Keys()) SCOPED_TRACE(key);
  auto gameplay = catalogue->Get<GamePlaySettings>();
  ASSERT_FALSE(gameplay->allLevels.empty());
  // The gameplay settings only name the gradient scheme; loading it here proves that the name
  // resolves.
  EXPECT_NO_THROW(LoadGradientScheme(gameplay->gradientSettings, *catalogue));
  EXPECT_NO_THROW(catalogue->Get<SearchStuffSettings>());
}

TEST_F(ContentCheck, RegularLevelsResolveAndHideAnimalsAsTheRulesSay) {
  auto gameplay = catalogue->Get<GamePlaySettings>();
  // Used in both directions: each level's kind must be in this set, and at the end the kinds met
  // must equal it. With no sheep level, five kinds would be compared with six and fail.
  const std::set<std::string> animals{"cat", "rabbit", "frog", "bird", "mouse", "sheep"};
  std::set<std::string> kinds;
  for (size_t i = 0; i < gameplay->allLevels.size(); ++i) {
    const LevelRegularConfig& config = gameplay->allLevels[i].Value;
    SCOPED_TRACE(gameplay->allLevels[i].key);
    EXPECT_GT(config.estimatedTime, 0);
    EXPECT_TRUE(animals.count(config.GetLevelTypeName())) << config.BaseName;
    kinds.insert(config.GetLevelTypeName());

    // The loaded template is a temporary that lives until the end of this statement, long enough
    // for the copy to be made.
    auto& background = platform::scene::InstantiateTemplate(*library->Load(config.BackgroundKey));
    const platform::Rect box =
        RendererExtensions::GetBounds(background.GetComponentsInChildren<platform::scene::SpriteRenderer>(true));
    // The picture is centred on the world origin, so the camera's centre is the picture's.
    EXPECT_NEAR(box.x + box.width / 2, 0.0f, 0.01f) << config.BackgroundKey;
    EXPECT_NEAR(box.y + box.height / 2, 0.0f, 0.01f) << config.BackgroundKey;
    // A box of all zeros would pass both centre checks, so an empty one is ruled out here.
    EXPECT_GT(box.width * box.height, 0.0f);
    // The zoom and hint events report the camera on the picture through these borders.
    ExpectBordersOf(config.CameraBorders, box);

    auto& image = Instantiate<LevelImage>(config.ItemsKey);
    // Indices start at zero, so item index 12 needs at least 13 items. Other levels only have to
    // hold one.
    if (i == 0) {
      EXPECT_GE(image.levelItems.size(), 13u) << "the tutorial marks item index 12 of the first level";
    }
    EXPECT_FALSE(image.levelItems.empty());
    for (auto& item : image.levelItems) {
      // Stops the test on a null item, since the next line dereferences it.
      ASSERT_TRUE(item);
      EXPECT_NE(item->Collider2D(), nullptr) << item->gameObject().Name();
    }
  }
  EXPECT_EQ(kinds, animals) << "one regular level per animal kind at least";
}

TEST_F(ContentCheck, HiddenStuffPicturesAndRoomsMatchTheirGoalsAndTheLock) {
  auto stuff = catalogue->Get<SearchStuffSettings>();
  ASSERT_FALSE(stuff->rooms.empty());
  // Filled in the order of allLevels, so an id's position here is the flat index that the lock
  // comparison relies on.
  std::vector<std::string> ids;
  for (const auto& key : stuff->allLevels) {
    SCOPED_TRACE(key);
    auto& picture = Instantiate<LevelStuffImage>(key);
    ids.push_back(picture.Id);
    const platform::Vector2 size = picture.GetSize();
    // The rectangle is centred on the spawn offset: offset (1, 0) with size (8, 6) gives x = 1 - 4
    // = -3, y = 0 - 3 = -3, width 8 and height 6.
    ExpectBordersOf(picture.cameraBorders, platform::Rect(picture.spawnOffset.x - size.x / 2,
                                                          picture.spawnOffset.y - size.y / 2, size.x, size.y));
    EXPECT_FALSE(picture.goals.empty());
    for (const auto& goal : picture.goals) {
      EXPECT_FALSE(goal.goals.empty());
      if (picture.isSilhouette) {
        EXPECT_EQ(goal.goals.size(), 1u) << "a silhouette goal shows one item";
      }
    }
  }
  for (const auto& key : stuff->rooms) {
    SCOPED_TRACE(key);
    auto& room = Instantiate<RoomImage>(key);
    EXPECT_FALSE(room.levelItems.empty());
  }
  // Saved progress is stored by flat index: the shipped order may only grow at its end.
  const Json lock = platform::json::ParseText(ReadFile(kContent / "rooms/catalogue.lock.json"), "catalogue.lock.json");
  const auto locked = lock.at("ids").get<std::vector<std::string>>();
  // Must come before the comparison, which reads as many ids as the lock holds. With a lock of a,
  // b the order a, b, c passes, a, c, b fails at the second id, and a alone stops here.
  ASSERT_LE(locked.size(), ids.size());
  EXPECT_TRUE(std::equal(locked.begin(), locked.end(), ids.begin()));
}

TEST_F(ContentCheck, EveryItemNameAndLocalisedIdExistsInEveryLocale) {
  auto tables = platform::l10n::StringTables::Load(*store, {});
  // A set, so a key used by many items or labels is looked up once per locale.
  std::set<std::string> keys;
  auto stuff = catalogue->Get<SearchStuffSettings>();
  for (const auto& key : stuff->allLevels) {
    for (auto& item : Instantiate<LevelStuffImage>(key).levelItems) {
      // Only texts flagged as ids are translation keys; the others are left out of the lookup.
      if (item->name.isId) keys.insert(item->name.text);
      if (item->Group.isId) keys.insert(item->Group.text);
    }
  }
  // Static labels of every template.
  for (const auto& file : FilesUnder("templates", ".json")) {
    // The function calls itself through the captured variable, which is why it is a std::function
    // and not plain auto. It descends through objects and arrays to any depth.
    std::function<void(const Json&)> visit = [&](const Json& node) {
      if (node.is_object()) {
        // A label without an "Id" adds no key, and its children are still visited.
        if (node.value("type", "") == "LocalizeString" && node.contains("Id")) keys.insert(node.at("Id").get<std::string>());
        for (const auto& [name, value] : node.items()) visit(value);
      } else if (node.is_array()) {
        for (const auto& value : node) visit(value);
      }
    };
    visit(platform::json::ParseText(ReadFile(file), file.string()));
  }
  ASSERT_FALSE(keys.empty());
  for (const auto& locale : tables->Catalog().Locales()) {
    for (const auto& key : keys) {
      bool found = false;
      // One table of the locale holding the key is enough; which table that is doesn't matter.
      // Once found is true, the remaining tables can't reset it.
      for (const auto& table : tables->TableNames(locale.code)) {
        const auto* strings = tables->FindTable(locale.code, table);
        found = found || (strings && strings->Find(key));
      }
      // Not fatal, so one run lists each missing key in each locale.
      EXPECT_TRUE(found) << "\"" << key << "\" is missing in locale " << locale.code;
    }
  }
}

TEST_F(ContentCheck, EverySvgParsesWithASize) {
  const auto files = FilesUnder("sprites", ".svg");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    const auto size = platform::render::ParseSvgSize(ReadFile(file));
    // The size is dereferenced on the next line, so a file without a readable one ends the test
    // here.
    ASSERT_TRUE(size) << KeyOf(file);
    // A zero width or a zero height makes the product 0 and fails.
    EXPECT_GT(size->x * size->y, 0.0f) << KeyOf(file);
  }
}

TEST_F(ContentCheck, EveryTemplateAndPictureFileParses) {
  for (const std::string folder : {"templates", "pictures", "rooms"}) {
    for (const auto& file : FilesUnder(folder, ".json")) {
      const std::string key = KeyOf(file);
      // The lock is a list of ids and not a template, so it is kept away from the template loader.
      if (key == "rooms/catalogue.lock") continue;
      EXPECT_NO_THROW(library->Load(key)) << key;
    }
  }
}

// A purchase counts under the product's configuration id; a catalogue entry whose id (or discount
// id) has no purchase counter of the same kind would be hidden or never counted.
TEST_F(ContentCheck, TheMarketCatalogueSellsOnlyListedProducts) {
  const auto products = catalogue->Get<MarketProductsSettings>();
  std::map<std::string, ProductType> kinds;
  for (const auto& p : products->Products) kinds[p.Id] = p.Type;
  const auto economics = catalogue->Get<PremiumMarketEconomics>();
  // Borrowed pointers; economics stays in scope and keeps the products alive. The four lists are
  // pooled so that an id repeated across two of them is caught as well.
  std::vector<const PremiumProduct*> all;
  for (const auto& p : economics->Offers) all.push_back(p.get());
  for (const auto& p : economics->Bundles) all.push_back(p.get());
  for (const auto& p : economics->BoosterPacks) all.push_back(p.get());
  for (const auto& p : economics->BonusPacks) all.push_back(p.get());
  ASSERT_FALSE(economics->Bundles.empty());
  ASSERT_FALSE(economics->BoosterPacks.empty());
  std::set<std::string> ids;
  // The ASSERT inside leaves only this lambda, so an unlisted product is reported and the loop
  // goes on to the next one.
  const auto expectListed = [&](const ProductConfig& config, const std::string& entry) {
    auto it = kinds.find(config.Id);
    ASSERT_NE(it, kinds.end()) << entry << ": '" << config.Id << "' is not in settings/market_products";
    EXPECT_EQ(it->second, config.Type) << entry << ": '" << config.Id << "' has another kind in settings/market_products";
  };
  for (const auto* product : all) {
    // Inserting an id that is already in the set returns false in second, so the repeat is
    // reported and not its first use.
    EXPECT_TRUE(ids.insert(product->Id).second) << "catalogue id '" << product->Id << "' is listed twice";
    // Two ids are in play: the catalogue entry's own, used for uniqueness and messages, and the
    // configuration id inside Data, which must be listed with the same kind.
    expectListed(product->Data, product->Id);
    // The cast gives null for products that aren't bundles, and a bundle's discount data is
    // checked only while its discount flag is set.
    if (const auto* bundle = dynamic_cast<const BundleProduct*>(product); bundle && bundle->IsDiscount) {
      expectListed(bundle->DiscountData, product->Id + " (discount)");
    }
  }
}

}  // namespace
}  // namespace game::content_check
