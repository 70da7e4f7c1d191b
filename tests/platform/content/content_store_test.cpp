/*
 * Checks the way from a content key to the bytes of a file: key rules, the search through a list
 * of extensions, blocking loads, loads spread over frames, and reference counts per key.
 * ContentStoreTest lays out real files, a directory named like a file, and symlinks that stay
 * inside the folder or lead out of it. ContentAsyncTest adds an engine, so its loads advance with
 * RunFrame. A blocking call throws for a bad key, while an async load reports the problem through
 * its handle.
 */
#include "platform/content/content_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/content/content_key.h"

namespace platform::content {
namespace {

namespace fs = std::filesystem;

// A scratch content folder with an outside neighbour for symlink escapes.
class ContentStoreTest : public ::testing::Test {
 protected:
  ContentStoreTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name give each test a folder of its own, and removing it first
    // clears leftovers of an interrupted run.
    base = fs::temp_directory_path() / ("hideaway_content_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(base);
    root = base / "content";
    fs::create_directories(root / "levels" / "regular");
    fs::create_directories(base / "outside");
    Write(root / "levels" / "regular" / "01_meadow.json", "{\"id\": 1}");
    Write(root / "sprites.png", "png");
    Write(root / "sprites.svg", "svg");
    Write(base / "outside" / "secret.json", "secret");
    // A directory whose name ends in a content extension, to show that a matching name is not
    // enough for Resolve.
    fs::create_directories(root / "folder.json");
    // The first two links lead out of root, one straight to a file and one through a directory;
    // the third stays inside. Their keys look well formed, so a check of the key's text alone
    // would let the first two through.
    fs::create_symlink(base / "outside" / "secret.json", root / "escape.json");
    fs::create_symlink(base / "outside", root / "linked");
    fs::create_symlink(root / "levels" / "regular" / "01_meadow.json", root / "alias.json");
  }
  // remove_all deletes symlinks themselves and does not follow them, so the links need no separate
  // cleanup.
  ~ContentStoreTest() override { fs::remove_all(base); }

  static void Write(const fs::path& file, const std::string& text) {
    // Binary mode keeps file sizes exact, which the progress test needs for its 1003 bytes.
    std::ofstream out(file, std::ios::binary);
    out << text;
  }

  fs::path base;
  fs::path root;
};

TEST(ContentKeyTest, KeysAreAcceptedOrRejectedWithTheReason) {
  const struct {
    const char* key;
    const char* problem;  // a fragment of the reason; nullptr for a good key
  } cases[] = {
      {"levels/regular/01_meadow_cat", nullptr},
      {"settings/gameplay", nullptr},
      {"pictures/regular/meadow/items.v2", nullptr},
      {"a", nullptr},
      {"", "empty"},
      {"/etc/passwd", "starts with \"/\""},
      {"levels\\regular", "backslash"},
      {"levels//regular", "empty segment"},
      {"levels/", "empty segment"},
      {"../secret", "\"..\""},
      {"levels/../../secret", "\"..\""},
      {"levels/..", "\"..\""},
      {"./levels", "\".\""},
  };
  for (const auto& c : cases) {
    const auto problem = ContentKeyProblem(c.key);
    // IsValidKey has to agree with the table on each row; the reason text is looked at for the
    // rejected keys alone.
    EXPECT_EQ(ContentStore::IsValidKey(c.key), c.problem == nullptr) << c.key;
    if (c.problem) {
      ASSERT_TRUE(problem.has_value()) << c.key;
      EXPECT_NE(problem->find(c.problem), std::string::npos) << c.key << ": " << *problem;
    }
  }
  // The length is passed by hand, because a plain C string would end at the zero byte and be
  // judged as the valid key "a".
  EXPECT_FALSE(ContentStore::IsValidKey(std::string_view("a\0b", 3)));
}

TEST_F(ContentStoreTest, ResolveTriesTheExtensionsInOrder) {
  ContentStore store(root);
  // Both sprite files exist, so the order of the list decides which one is found.
  EXPECT_EQ(store.Resolve("sprites", {".svg", ".png"}), root / "sprites.svg");
  // An extension may be given without its dot: "png" finds the same file as ".png".
  EXPECT_EQ(store.Resolve("sprites", {"png", "svg"}), root / "sprites.png");
  EXPECT_EQ(store.Resolve("sprites", {".webp", ".png"}), root / "sprites.png");
  EXPECT_EQ(store.Resolve("levels/regular/01_meadow", {".json"}), root / "levels/regular/01_meadow.json");
  // With an empty list the key is taken as the complete file name.
  EXPECT_EQ(store.Resolve("sprites.png", {}), root / "sprites.png");
  EXPECT_EQ(store.Resolve("sprites", {".webp"}), std::nullopt);
  EXPECT_EQ(store.Resolve("folder", {".json"}), std::nullopt);  // a directory is not content
  EXPECT_TRUE(store.Exists("alias", {".json"}));                 // a symlink that stays inside is fine
  EXPECT_FALSE(store.Exists("levels/regular/02_burrow", {".json"}));
}

TEST_F(ContentStoreTest, RejectedKeysAndSymlinkEscapesThrowNamingTheKey) {
  ContentStore store(root);
  // The first four keys fail on their text. "escape" and "linked/secret" are well formed and fail
  // because their links lead out of the folder.
  for (const char* key : {"../outside/secret", "/etc/hosts", "a\\b", "levels//regular/01_meadow", "escape",
                          "linked/secret"}) {
    try {
      (void)store.Resolve(key, {".json"});
      // Reached when Resolve accepts the key. The failure is recorded and the loop goes on to the
      // remaining keys, where FAIL would end the test.
      ADD_FAILURE() << "no error for " << key;
    } catch (const ArgumentException& e) {
      EXPECT_NE(std::string(e.what()).find("\"" + std::string(key) + "\""), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW((void)store.Exists("escape", {".json"}), ArgumentException);
  EXPECT_THROW(store.LoadText("linked/secret", ".json"), ArgumentException);
}

TEST_F(ContentStoreTest, LoadTextReadsTheFileOrNamesTheMissingKey) {
  ContentStore store(root);
  EXPECT_EQ(store.LoadText("levels/regular/01_meadow", ".json"), "{\"id\": 1}");
  try {
    store.LoadText("levels/regular/02_burrow", ".json");
    FAIL() << "expected KeyNotFoundException";
  } catch (const KeyNotFoundException& e) {
    EXPECT_NE(std::string(e.what()).find("\"levels/regular/02_burrow\" not found"), std::string::npos) << e.what();
    // This fragment includes the extension, so the message has to show the file that was looked
    // for as well as the key.
    EXPECT_NE(std::string(e.what()).find("levels/regular/02_burrow.json"), std::string::npos) << e.what();
  }
}

class ContentAsyncTest : public ContentStoreTest {
 protected:
  ContentAsyncTest()
      : engine(std::make_shared<app::ManualClock>(), app::EngineConfig{}), store(root) {
    // The marker starts at byte 1000, inside the last slice (900 to 1003), so finding it proves
    // that the tail was read.
    Write(root / "big.txt", std::string(1000, 'x') + "end");
  }
  // Declared before store, so an engine exists when the store is built and is destroyed after it.
  // The store takes no engine argument, yet RunFrame advances its loads.
  app::Engine engine;
  ContentStore store;
};

TEST_F(ContentAsyncTest, AnAsyncLoadAdvancesOverFramesToTheFullText) {
  store.SetBytesPerFrame(300);
  auto handle = store.LoadTextAsync("big", "txt");
  int completions = 0;
  auto c = handle->OnCompleted.Subscribe([&] { ++completions; });
  EXPECT_FALSE(handle->IsDone());
  EXPECT_FLOAT_EQ(handle->Progress(), 0.0f);

  std::vector<float> seen;
  // The limit of 20 ends the loop if the load never completes; the size check below then fails
  // instead of the test hanging.
  while (!handle->IsDone() && seen.size() < 20) {
    engine.RunFrame();
    seen.push_back(handle->Progress());
  }
  ASSERT_EQ(seen.size(), 4u);  // 1003 bytes in slices of 300
  EXPECT_NEAR(seen[0], 300.0f / 1003.0f, 1e-4f);
  // After three frames 900 of 1003 bytes are read, so the load must not report itself as complete
  // yet.
  EXPECT_LT(seen[2], 1.0f);
  EXPECT_FLOAT_EQ(seen[3], 1.0f);
  EXPECT_TRUE(handle->Succeeded());
  EXPECT_EQ(handle->Result().size(), 1003u);
  EXPECT_EQ(handle->Result().substr(1000), "end");
  EXPECT_EQ(handle->Error(), "");
  // One more frame after the end, to show that completion is not raised a second time.
  engine.RunFrame();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(store.PendingLoadCount(), 0u);
}

TEST_F(ContentAsyncTest, AMissingKeyCompletesOnTheNextFrameWithItsError) {
  auto handle = store.LoadTextAsync("levels/regular/02_burrow", ".json");
  // Even a missing file is not reported by the call itself, so a caller has time to subscribe
  // before the handle completes.
  EXPECT_FALSE(handle->IsDone());
  engine.RunFrame();
  ASSERT_TRUE(handle->IsDone());
  EXPECT_FALSE(handle->Succeeded());
  // Progress reaches 1 for a failed load too: it tells that the load has ended, not that it
  // worked.
  EXPECT_FLOAT_EQ(handle->Progress(), 1.0f);
  EXPECT_NE(handle->Error().find("\"levels/regular/02_burrow\" not found"), std::string::npos) << handle->Error();
  EXPECT_THROW(handle->Result(), InvalidOperationException);
}

TEST_F(ContentAsyncTest, AsyncLoadsReportRejectedKeysAndLoaderFailuresThroughTheHandle) {
  // Neither this call nor the next throws, although the same keys make the blocking calls throw.
  auto escaped = store.LoadTextAsync("escape", ".json");
  auto invalid = store.LoadTextAsync("../outside/secret", ".json");
  auto parsed = store.LoadAsync<int>("levels/regular/01_meadow", {".json"},
                                     [](const fs::path&, std::string&& text) { return static_cast<int>(text.size()); });
  auto broken = store.LoadAsync<int>("levels/regular/01_meadow", {".json"}, [](const fs::path& file, std::string&&) -> int {
    // An exception from the loader is caught during the frame, and its message becomes the
    // handle's error unchanged.
    throw std::runtime_error(file.filename().string() + ": /id: expected a string");
  });
  EXPECT_THROW(escaped->Result(), InvalidOperationException);  // not done yet
  engine.RunFrame();
  EXPECT_NE(escaped->Error().find("outside the content folder"), std::string::npos) << escaped->Error();
  EXPECT_NE(invalid->Error().find("\"..\""), std::string::npos) << invalid->Error();
  // The loader returns the length of the file's text, and {"id": 1} has nine characters.
  EXPECT_EQ(parsed->Result(), 9);
  EXPECT_EQ(broken->Error(), "01_meadow.json: /id: expected a string");
}

TEST_F(ContentAsyncTest, ALoadStartedFromACompletionBeginsOnTheNextFrame) {
  auto first = store.LoadTextAsync("sprites", "svg");
  std::shared_ptr<LoadHandle<std::string>> second;
  // The callback runs inside RunFrame, so the second load is added in the middle of that pass over
  // the loads. It must wait for the next frame, though its three bytes need no more than one.
  auto c = first->OnCompleted.Subscribe([&] { second = store.LoadTextAsync("sprites", "png"); });
  engine.RunFrame();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->IsDone());
  engine.RunFrame();
  EXPECT_EQ(second->Result(), "png");
}

TEST_F(ContentStoreTest, WithoutAnEngineStepAdvancesTheLoads) {
  ContentStore store(root);
  auto handle = store.LoadTextAsync("sprites", ".png");
  // This fixture has no engine, so the test calls Step itself to do the work of a frame.
  store.Step();
  EXPECT_EQ(handle->Result(), "png");
}

TEST_F(ContentStoreTest, ReferenceCountsRiseAndFallPerKey) {
  ContentStore store(root);
  std::vector<std::string> unreferenced;
  auto c = store.OnUnreferenced.Subscribe([&](const std::string& key) { unreferenced.push_back(key); });
  EXPECT_EQ(store.Acquire("sprites"), 1);
  EXPECT_EQ(store.Acquire("sprites"), 2);
  EXPECT_EQ(store.Acquire("levels/regular/01_meadow"), 1);
  EXPECT_EQ(store.RefCount("sprites"), 2);
  // The count drops from 2 to 1 here, and the event stays silent; it is raised only by the release
  // that reaches 0.
  EXPECT_EQ(store.Release("sprites"), 1);
  EXPECT_TRUE(unreferenced.empty());
  EXPECT_EQ(store.Release("sprites"), 0);
  EXPECT_EQ(unreferenced, (std::vector<std::string>{"sprites"}));
  EXPECT_EQ(store.RefCount("sprites"), 0);
  EXPECT_EQ(store.RefCount("levels/regular/01_meadow"), 1);
  // The count is already 0, so a further Release throws instead of going negative.
  EXPECT_THROW(store.Release("sprites"), InvalidOperationException);
  EXPECT_THROW(store.Acquire("../x"), ArgumentException);
}

}  // namespace
}  // namespace platform::content
