/*
 * Checks how a level shape derives its full rectangle from the picture rectangle and an optional
 * strip below it, also after the strip's object is destroyed.
 */
#include "game/level/play/level_shape.h"

#include <gtest/gtest.h>

#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_layers.h"

namespace {

TEST(LevelShapeTest, WithoutABottomStripTheFullRectIsThePictureRect) {
  game::LevelShape shape({20.0f, 30.0f, 5.0f}, platform::Rect(-10, -15, 20, 30), nullptr);
  EXPECT_FLOAT_EQ(shape.GetDynamicBottomHeight(), 0.0f);
  EXPECT_EQ(shape.GetRectFull(), platform::Rect(-10, -15, 20, 30));
  // The size was passed with a depth of 5, which the shape does not keep.
  EXPECT_FLOAT_EQ(shape.Size().z, 0.0f);
  EXPECT_FLOAT_EQ(shape.Center().x, 0.0f);
}

TEST(LevelShapeTest, TheBottomStripExtendsTheFullRectDownwardsUntilItIsDestroyed) {
  testing_support::EngineLayers layers;
  auto& strip = platform::scene::GameObject::Create("Bottom");
  auto& rect = strip.AddComponent<platform::gui::RectTransform>();
  rect.SetSizeDelta({20.0f, 4.0f});
  game::LevelShape shape({20.0f, 30.0f, 0.0f}, platform::Rect(-10, -15, 20, 30));
  shape.AddDynamicBottom(&rect);
  EXPECT_FLOAT_EQ(shape.GetDynamicBottomHeight(), 4.0f);
  // The strip's 4 units move the lower edge from -15 to -19 and raise the height from 30 to 34, so
  // the top edge stays at 15.
  EXPECT_EQ(shape.GetRectFull(), platform::Rect(-10, -19, 20, 34));

  // The shape was handed a plain pointer to the strip's rect, yet it has to notice that the object
  // is gone and count its height as 0.
  platform::scene::Destroy(strip);
  EXPECT_FLOAT_EQ(shape.GetDynamicBottomHeight(), 0.0f);
  EXPECT_EQ(shape.GetRectFull(), platform::Rect(-10, -15, 20, 30));
}

}  // namespace
