/*
 * Takes the asset cache through whole load lifecycles: shared loads, failures, releases during a
 * load, and objects made from templates. A test starts a load, often passes its wait to Watch to
 * record the outcome, and calls Frames to let the engine finish the read. It then compares the
 * outcome with the reference counts and with parsedNotes, which counts loader runs. Releasing the
 * last handle of a loaded asset leaves it cached until UnloadUnusedAssets drops it. A fresh load
 * has no result before a frame has run, so the order of these steps matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "platform/async/cancellation.h"
#include "platform/gui/label.h"

namespace platform::content::testing {
namespace {

using async::Task;
using scene::GameObject;

// Awaits a task and keeps its outcome, so a test can look at it after frames have run.
template <typename T>
struct Outcome {
  // Empty until the awaited task returns, and still empty if it throws.
  std::optional<T> value;
  std::string error;
  bool canceled = false;
  bool done = false;
};

// Both parameters are taken by value, so they live in the coroutine frame and stay valid after the
// caller has returned. The cancellation handler comes first, so a cancelled wait sets canceled as
// well as the error text, while other failures set the text alone.
template <typename T>
Task<void> Observe(Task<T> task, std::shared_ptr<Outcome<T>> outcome) {
  try {
    outcome->value = co_await std::move(task);
  } catch (const OperationCanceledException& e) {
    outcome->canceled = true;
    outcome->error = e.what();
  } catch (const std::exception& e) {
    outcome->error = e.what();
  }
  // Reached after success, cancellation and failure alike, so done together with an empty value
  // means that the wait threw.
  outcome->done = true;
}

template <typename T>
std::shared_ptr<Outcome<T>> Watch(Task<T> task) {
  // Shared by the coroutine and the test, because the wait may end long after this function
  // returns.
  auto outcome = std::make_shared<Outcome<T>>();
  Observe(std::move(task), outcome).Forget();
  return outcome;
}

class AssetCacheTest : public ContentFixture {
 protected:
  // The text "bad" is exactly what the fixture's Note loader rejects. The 300 bytes of the long
  // note span several frames once a test lowers the byte budget.
  AssetCacheTest() {
    Write("notes/a.txt", "alpha");
    Write("notes/bad.txt", "bad");
    Write("notes/long.txt", std::string(300, 'x'));
  }
};

TEST_F(AssetCacheTest, LoadsOfOneKeyShareOneAssetAndCountAReferenceEach) {
  auto first = cache->LoadAssetAsync<Note>("notes/a");
  auto second = cache->LoadAssetAsync<Note>("notes/a");
  // Both calls count at once, before any frame has run, so an asset that is still loading is
  // already held.
  EXPECT_EQ(cache->RefCount("notes/a"), 2);
  EXPECT_FALSE(first->IsDone());  // loads finish on a later frame
  auto waited = Watch(first->WaitAsync());

  Frames();
  ASSERT_TRUE(waited->done);
  ASSERT_TRUE(waited->value.has_value());
  EXPECT_EQ((*waited->value)->text, "alpha");
  EXPECT_EQ(first->Result(), second->Result());  // one copy
  EXPECT_EQ(parsedNotes, 1);                     // one read

  first->Release();
  EXPECT_EQ(cache->RefCount("notes/a"), 1);
  second->Release();
  EXPECT_EQ(cache->RefCount("notes/a"), 0);
  EXPECT_TRUE(cache->IsCached("notes/a"));  // unused, not yet unloaded
  EXPECT_EQ(cache->UnusedCount(), 1u);

  auto again = cache->LoadAssetAsync<Note>("notes/a");  // an unused asset comes back at once
  EXPECT_TRUE(again->Succeeded());
  EXPECT_EQ(parsedNotes, 1);
  again->Release();

  EXPECT_EQ(cache->UnloadUnusedAssets(), 1u);
  EXPECT_FALSE(cache->IsCached("notes/a"));
  EXPECT_EQ(cache->CachedCount(), 0u);
  // After the unload nothing is left to share, so this load reads the file again: it is not done
  // until a frame has run, and parsedNotes goes from 1 to 2.
  auto reloaded = cache->LoadAssetAsync<Note>("notes/a");
  EXPECT_FALSE(reloaded->IsDone());
  Frames();
  EXPECT_EQ(parsedNotes, 2);
  reloaded->Release();
}

TEST_F(AssetCacheTest, UnloadingKeepsWhatIsStillReferenced) {
  Write("templates/t.json", R"({"name": "T"})");
  auto kept = cache->LoadAssetAsync<Note>("notes/a");
  auto dropped = cache->LoadAssetAsync<scene::SceneTemplate>("templates/t");
  Frames();
  dropped->Release();
  // The released template is the one asset with a count of zero, so the unload drops it and
  // reports 1. The note is still held, and its Result stays readable.
  EXPECT_EQ(cache->UnloadUnusedAssets(), 1u);
  EXPECT_TRUE(cache->IsCached("notes/a"));
  EXPECT_FALSE(cache->IsCached("templates/t"));
  EXPECT_EQ(kept->Result()->text, "alpha");
  kept->Release();
}

TEST_F(AssetCacheTest, FailedLoadsSurfaceTheirErrorAndAreNotCached) {
  auto missing = cache->LoadAssetAsync<Note>("notes/none");
  auto bad = cache->LoadAssetAsync<Note>("notes/bad");
  auto rejected = cache->LoadAssetAsync<Note>("../notes/a");
  auto missingWait = Watch(missing->WaitAsync());
  auto badWait = Watch(bad->WaitAsync());
  EXPECT_TRUE(rejected->IsDone());  // a rejected key fails at once
  EXPECT_THROW(rejected->Result(), ArgumentException);

  Frames();
  EXPECT_THROW(missing->Result(), KeyNotFoundException);
  EXPECT_NE(missingWait->error.find("\"notes/none\" not found"), std::string::npos) << missingWait->error;
  EXPECT_THROW(bad->Result(), json::JsonError);
  // The loader's JsonError reaches the waiting task and the handle with the same text: source,
  // path, reason.
  EXPECT_EQ(badWait->error, "content/notes/bad.txt: /: not a note");
  EXPECT_EQ(bad->Error(), "content/notes/bad.txt: /: not a note");
  EXPECT_EQ(cache->RefCount("notes/bad"), 1);  // a failed handle is still a handle to release

  Write("notes/bad.txt", "fixed");
  // The failed handle has not been released yet, but a new load of the key reads the file again
  // instead of sharing the old failure.
  auto retry = cache->LoadAssetAsync<Note>("notes/bad");
  Frames();
  EXPECT_EQ(retry->Result()->text, "fixed");
  // bad and retry count towards the same key, so both must be released before its count is back at
  // 0.
  for (auto* handle : {missing.get(), bad.get(), rejected.get(), retry.get()}) handle->Release();
  EXPECT_EQ(cache->RefCount("notes/bad"), 0);
}

TEST_F(AssetCacheTest, MisuseIsReportedAsAProgrammingError) {
  // The key used with this type is a valid one, so the throw can come only from the lack of a
  // loader for the type.
  struct Unregistered {};
  EXPECT_THROW(cache->LoadAssetAsync<Unregistered>("notes/a"), InvalidOperationException);
  // The fixture has already registered a loader for Note; a second one is refused instead of
  // replacing the first.
  EXPECT_THROW(cache->RegisterLoader<Note>({".txt"}, [](const AssetSource&, std::string&&) {
    return std::make_shared<const Note>();
  }),
               InvalidOperationException);
  auto handle = cache->LoadAssetAsync<Note>("notes/a");
  EXPECT_THROW(handle->Result(), InvalidOperationException);  // read before done
  handle->Release();
  // A second Release throws, so one handle cannot take away a reference that another handle holds.
  EXPECT_THROW(handle->Release(), InvalidOperationException);
}

// The fault this guards: a release while the load runs used to hand the released asset to the
// caller once the load finished.
TEST_F(AssetCacheTest, ReleasingWhileTheLoadRunsCancelsTheWaitAndNeverHandsOutTheAsset) {
  store->SetBytesPerFrame(100);  // three frames for the long note
  auto handle = cache->LoadAssetAsync<Note>("notes/long");
  auto other = cache->LoadAssetAsync<Note>("notes/long");
  auto waited = Watch(handle->WaitAsync());
  auto otherWaited = Watch(other->WaitAsync());
  Frames();
  // One frame reads 100 of the 300 bytes, so progress lies strictly between 0 and 1.
  EXPECT_GT(handle->Progress(), 0.0f);
  EXPECT_LT(handle->Progress(), 1.0f);

  handle->Release();  // the waiting task ends inside this call
  ASSERT_TRUE(waited->done);
  EXPECT_TRUE(waited->canceled);
  EXPECT_FALSE(waited->value.has_value());
  EXPECT_NE(waited->error.find("\"notes/long\" was released"), std::string::npos) << waited->error;
  EXPECT_THROW(handle->Result(), OperationCanceledException);
  EXPECT_FALSE(otherWaited->done);  // the other handle still holds the load

  other->Release();  // the last one: the load is abandoned
  EXPECT_TRUE(otherWaited->canceled);
  EXPECT_EQ(cache->RefCount("notes/long"), 0);
  EXPECT_EQ(cache->CachedCount(), 0u);
  // One of the three frames has already run, so four more leave ample time for a late result to
  // arrive and be cached by mistake.
  Frames(4);
  EXPECT_FALSE(cache->IsCached("notes/long"));  // the result was dropped when it arrived
  EXPECT_FALSE(handle->Succeeded());

  // The abandoned load must not affect a new one for the same key. This one needs three frames
  // again and gets four.
  auto fresh = cache->LoadAssetAsync<Note>("notes/long");
  auto freshWaited = Watch(fresh->WaitAsync());
  Frames(4);
  ASSERT_TRUE(freshWaited->value.has_value());
  EXPECT_EQ((*freshWaited->value)->text.size(), 300u);
  fresh->Release();
}

TEST_F(AssetCacheTest, AnInstanceHoldsItsTemplateUntilItIsDestroyed) {
  Write("templates/ui/toast.json", R"({"name": "Toast", "rect": {"sizeDelta": [300, 80]},
    "components": [{"type": "Label", "text": "Saved"}]})");
  GameObject& parent = GameObject::Create("Parent");
  auto made = Watch(cache->InstantiateAsync("templates/ui/toast", {.parent = &parent.transform()}));
  EXPECT_FALSE(made->done);
  Frames();
  ASSERT_TRUE(made->value.has_value()) << made->error;
  Ref<scene::GameObject> toast = *made->value;
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->transform().Parent(), &parent.transform());
  EXPECT_EQ(toast->GetComponent<gui::Label>()->Text(), "Saved");
  // The test holds no handle of its own; this one reference belongs to the instance.
  EXPECT_EQ(cache->RefCount("templates/ui/toast"), 1);

  scene::Destroy(*toast);
  // The reference comes back inside Destroy, with no frame in between, and the unload below can
  // then drop the template.
  EXPECT_EQ(cache->RefCount("templates/ui/toast"), 0);
  EXPECT_EQ(cache->UnloadUnusedAssets(), 1u);
}

TEST_F(AssetCacheTest, AnInstantiationStopsWhenCancelledOrWhenItsParentGoes) {
  Write("templates/ui/toast.json", R"({"name": "Toast"})");
  async::CancellationTokenSource cancel;
  GameObject& parent = GameObject::Create("Parent");
  auto cancelled = Watch(cache->InstantiateAsync("templates/ui/toast", {}, cancel.Token()));
  auto orphaned = Watch(cache->InstantiateAsync("templates/ui/toast", {.parent = &parent.transform()}));
  // Counts the parent but no instance, since no frame has run yet. An object made later would
  // upset the final check against objects - 1.
  const size_t objects = world.ObjectCount();

  cancel.Cancel();
  EXPECT_TRUE(cancelled->canceled);
  // Two instantiations held this key. The cancelled one gave its reference back inside Cancel,
  // which leaves 1.
  EXPECT_EQ(cache->RefCount("templates/ui/toast"), 1);
  // The parent goes before the template has loaded. The task must then end as cancelled instead of
  // building an object under a transform that no longer exists.
  scene::Destroy(parent);
  Frames();
  EXPECT_TRUE(orphaned->canceled);
  EXPECT_NE(orphaned->error.find("parent"), std::string::npos) << orphaned->error;
  EXPECT_EQ(cache->RefCount("templates/ui/toast"), 0);
  EXPECT_EQ(world.ObjectCount(), objects - 1);  // only the parent went; nothing was made
}

}  // namespace
}  // namespace platform::content::testing
