// The include direction of docs/layers.md holds over the whole source tree, and the checker really
// catches an include the wrong way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/architecture/include_rules.h"

namespace architecture {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, with no error of its own.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

LayerTable RepositoryTable() { return ReadLayerTable(ReadFile(fs::path(HIDEAWAY_SOURCE_DIR) / "docs/layers.md")); }

TEST(Layers, TheTableNamesEveryLayerOnceAndHasNoCycle) {
  const LayerTable table = RepositoryTable();
  // An assertion, so that a table without rows stops here instead of failing each lookup below.
  ASSERT_GE(table.layers.size(), 7u) << "docs/layers.md lost its table";
  EXPECT_EQ(table.LayerOf("game/core/storage/game_storage.h"), "game/core");
  // A layer may own folders that do not carry its name: platform/gui belongs to platform/scene.
  EXPECT_EQ(table.LayerOf("platform/gui/image.h"), "platform/scene");
  EXPECT_EQ(table.LayerOf("app/main.cpp"), "app");
  EXPECT_TRUE(table.Problems().empty()) << ::testing::PrintToString(table.Problems());
}

TEST(Layers, EveryIncludeOfTheSourcesGoesDownTheTable) {
  // With the default tops only platform, game and app are walked, so the includes of tests/ are
  // not checked here.
  const auto violations = CheckIncludes(RepositoryTable(), HIDEAWAY_SOURCE_DIR);
  std::string report;
  for (const auto& v : violations) report += Describe(v) + "\n";
  EXPECT_TRUE(violations.empty()) << violations.size() << " includes break docs/layers.md:\n" << report;
}

// A small tree with one planted include per case.
class PlantedTree : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("layers_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed leaves its folder behind, and process ids come round again, so the
    // path may already hold files.
    fs::remove_all(root);
  }
  void TearDown() override { fs::remove_all(root); }

  void Write(const std::string& file, const std::string& text) {
    // An ofstream creates the file but not its folders, so they have to exist first.
    fs::create_directories((root / file).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // CheckIncludes reads it.
    std::ofstream(root / file) << text;
  }

  fs::path root;
};

TEST_F(PlantedTree, AWrongWayIncludeIsReportedWithItsFileLineAndLayers) {
  struct Case {
    std::string file;
    std::string include;
    bool allowed;
    // Both layers are compared for refused cases only, so the allowed rows leave them empty. An
    // empty toLayer in a refused row means the include names no layer, as with tests/support.
    std::string fromLayer;
    std::string toLayer;
  };
  const std::vector<Case> cases = {
      {"game/core/tick/clock.h", "game/ui/menu/menu_screen.h", false, "game/core", "game/ui"},
      {"game/level/play/a.cpp", "game/ui/vm/view_model.h", false, "game/level", "game/ui"},
      {"game/services/analytics/b.cpp", "game/level/play/level_model.h", false, "game/services", "game/level"},
      {"platform/scene/c.h", "game/core/storage/game_storage.h", false, "platform/scene", "game/core"},
      {"platform/base/d.h", "platform/scene/game_object.h", false, "platform/base", "platform/scene"},
      {"game/core/e.cpp", "tests/support/headless_game.h", false, "game/core", ""},
      {"game/ui/f.cpp", "game/core/storage/game_storage.h", true, "", ""},
      {"game/app/g.cpp", "game/ui/vm/view_model.h", true, "", ""},
      {"platform/gui/h.cpp", "platform/content/content_store.h", true, "", ""},
      {"game/ui/i.cpp", "game/ui/kit/ui_view.h", true, "", ""},
  };
  const LayerTable table = RepositoryTable();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file + " -> " + c.include);
    // Each case starts from an empty tree, so the violation count is its own. The included header
    // is never written: the verdict has to come from its path alone.
    fs::remove_all(root);
    Write(c.file, "#pragma once\n#include <vector>\n\n#include \"" + c.include + "\"\n");
    const auto violations = CheckIncludes(table, root);
    if (c.allowed) {
      EXPECT_TRUE(violations.empty());
      continue;
    }
    // The checks below index the first element, so a wrong count must end the test here.
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_EQ(violations[0].file, c.file);
    EXPECT_EQ(violations[0].line, 4);
    EXPECT_EQ(violations[0].fromLayer, c.fromLayer);
    EXPECT_EQ(violations[0].toLayer, c.toLayer);
  }
}

TEST_F(PlantedTree, AFileOutsideEveryLayerIsReported) {
  // The included header does belong to a layer, so the violation can only come from the place of
  // the including file.
  Write("game/unplanned/x.cpp", "#include \"game/core/storage/game_storage.h\"\n");
  const auto violations = CheckIncludes(RepositoryTable(), root);
  ASSERT_EQ(violations.size(), 1u);
  EXPECT_EQ(violations[0].fromLayer, "");
  EXPECT_NE(Describe(violations[0]).find("in no layer"), std::string::npos);
}

TEST(LayerTableText, ACycleOrAnUnknownLayerInTheTableIsAProblem) {
  // low includes high and high includes low, which closes the cycle; ghost has no row. Both
  // messages are searched for, so further problems in the list do not fail the test.
  const auto table = ReadLayerTable(
      "| layer | folders | may include |\n|---|---|---|\n| low | low | high |\n| high | high | low, ghost |\n");
  const auto problems = table.Problems();
  EXPECT_NE(std::find(problems.begin(), problems.end(), "high may include unknown layer ghost"), problems.end());
  EXPECT_NE(std::find(problems.begin(), problems.end(), "low reaches itself through high"), problems.end());
}

}  // namespace
}  // namespace architecture
