/*
 * Checks the sequence in which a draw list runs its callbacks. Each callback records a label
 * instead of drawing, so after Add, Sort and DrawAll the recorded vector is the draw order itself.
 * The small offscreen renderer is there because DrawAll takes one.
 */
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include "platform/render/renderer.h"

#include <string>
#include <vector>

namespace platform::render {
namespace {

// The key fields are layer, order, distance and creation number. Distance 15 goes before distance
// 0 despite its later creation number 9, and layer 1 comes last although its order is -100.
TEST(DrawList, SortsByLayerThenOrderThenFartherFirstThenCreation) {
  struct Case {
    const char* name;
    SortKey key;
  };
  // Added in a scrambled order; the names spell the expected sequence.
  const std::vector<Case> cases = {
      {"6 loading view", {0, 5000, 5, 1}},
      {"2 foreground gradient", {0, 1000, 5, 2}},
      {"1 background gradient (farther)", {0, 0, 15, 9}},
      {"3 dialogs canvas", {0, 3003, 5, 3}},
      {"1 background layer", {0, 0, 0, 0}},
      {"4 blocker, created first", {0, 4000, 5, 4}},
      {"5 blocker, created later", {0, 4000, 5, 7}},
      {"7 next layer", {1, -100, 0, 0}},
  };
  DrawList list;
  std::vector<std::string> drawn;
  for (const Case& c : cases) {
    list.Add(c.key, [&drawn, name = std::string(c.name)](Renderer&) { drawn.push_back(name); });
  }
  list.Sort();
  ASSERT_EQ(list.Size(), cases.size());
  auto renderer = Renderer::CreateOffscreen(4, 4);
  list.DrawAll(*renderer);
  const std::vector<std::string> expected = {
      "1 background gradient (farther)", "1 background layer", "2 foreground gradient", "3 dialogs canvas",
      "4 blocker, created first",        "5 blocker, created later", "6 loading view", "7 next layer"};
  EXPECT_EQ(drawn, expected);
}

TEST(DrawList, EqualKeysKeepTheOrderTheyWereAddedIn) {
  DrawList list;
  std::vector<int> drawn;
  // With identical keys, nothing but a stable sort guarantees 0 to 4; i is captured by value
  // because the callbacks run after the loop.
  for (int i = 0; i < 5; ++i) list.Add({0, 7, 5, 1}, [&drawn, i](Renderer&) { drawn.push_back(i); });
  list.Sort();
  auto renderer = Renderer::CreateOffscreen(4, 4);
  list.DrawAll(*renderer);
  EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace platform::render
