/*
 * Loads the gradient templates from the content folder, instantiates them and checks the values
 * and wiring their components end up with. Tests go through Make for shipped templates, or through
 * Parse for JSON written in the test. Both paths depend on the registry the fixture fills, because
 * the parser looks component types up there. The last test feeds in bad fields and checks that the
 * load error points at the exact one.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/level/gradients/fx_fade_component.h"
#include "game/level/gradients/gradient_canvas.h"
#include "game/level/gradients/gradient_component_types.h"
#include "game/level/gradients/gradient_config.h"
#include "game/level/gradients/gradient_script.h"
#include "game/level/gradients/level_item_gradient.h"
#include "game/level/gradients/shine_mask.h"
#include "game/level/items/level_component_types.h"
#include "platform/content/gui_component_types.h"
#include "platform/json/json_error.h"
#include "platform/json/json_text.h"
#include "platform/scene/component_type_registry.h"
#include "platform/scene/template_instantiator.h"
#include "platform/scene/template_parser.h"
#include "tests/game/gradients/gradient_scene_fixture.h"

namespace game {
namespace {

using platform::scene::GameObject;

class GradientTemplatesTest : public testing::GradientSceneTest {
 protected:
  // Registration has to come before any Parse, as a type name missing from the registry could not
  // be turned into a component. GUI, level and gradient types are all needed because the templates
  // mix them.
  GradientTemplatesTest() {
    platform::content::RegisterGuiComponentTypes(registry);
    RegisterLevelComponentTypes(registry);
    RegisterGradientComponentTypes(registry);
  }

  std::shared_ptr<const platform::scene::SceneTemplate> Load(const std::string& key) {
    // The source is a short name for error messages, while the file itself is read from
    // HIDEAWAY_CONTENT_DIR. For the key templates/level/shine_mask the source is
    // content/templates/level/shine_mask.json.
    const std::string source = "content/" + key + ".json";
    const auto document = platform::json::LoadFile(std::string(HIDEAWAY_CONTENT_DIR) + "/" + key + ".json", source);
    return Parse(document, key, source);
  }
  std::shared_ptr<const platform::scene::SceneTemplate> Parse(const platform::json::Json& document, const std::string& key,
                                                              const std::string& source) {
    // These templates are expected to stand alone. If one asks for a nested template, the comma
    // expression records a failure with its key and then yields null.
    return platform::scene::ParseSceneTemplate(document, key, source, registry, [](const std::string& nested) {
      return std::shared_ptr<const platform::scene::SceneTemplate>(
          (ADD_FAILURE() << "unexpected nested template " << nested, nullptr));
    });
  }
  // The template is a temporary here, so a test works only with the object made from it.
  GameObject& Make(const std::string& key) { return platform::scene::InstantiateTemplate(*Load(key)); }

  platform::scene::ComponentTypeRegistry registry;
};

TEST_F(GradientTemplatesTest, TheGradientCanvasTemplateShowsTheBuiltInGradientWhenGivenNone) {
  GameObject& node = Make("templates/level/gradient_canvas");
  GradientCanvas* canvas = node.GetComponent<GradientCanvas>();
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(canvas->gradient(), nullptr);
  EXPECT_EQ(canvas->SortingOrder(), 1000);
  EXPECT_LT(canvas->Alpha(), 0.5f) << "the foreground tint must leave the picture visible";

  // A null config is a valid argument: it selects the built-in gradient of three colour keys, with
  // the middle one at 0.5.
  canvas->SetGradient(nullptr);
  const auto& keys = canvas->gradient()->Gradient().ColorKeys();
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0].color, platform::Color::FromBytes(131, 58, 180));
  EXPECT_EQ(keys[1].color, platform::Color::FromBytes(253, 29, 29));
  EXPECT_FLOAT_EQ(keys[1].time, 0.5f);
  EXPECT_EQ(keys[2].color, platform::Color::FromBytes(252, 176, 69));

  // One blue key at time 0 and one full alpha key differ from the built-in gradient, so equality
  // shows that the config really replaced it.
  GradientConfig config;
  config.Gradient.SetKeys({{platform::Color(0, 0, 1), 0.0f}}, {{1.0f, 0.0f}});
  canvas->SetGradient(&config);
  EXPECT_EQ(canvas->gradient()->Gradient(), config.Gradient);
}

TEST_F(GradientTemplatesTest, BoundsSizeTheCanvasAndPlaceItAtThePictureCentre) {
  GameObject& node = Make("templates/level/gradient_canvas");
  GradientCanvas& canvas = *node.GetComponent<GradientCanvas>();
  // The first pair is the size and the second the centre. The centre lands in the local position
  // with z at 0, so moving the canvas does not change its depth.
  canvas.SetBounds({24, 14}, {1.5f, -0.5f});
  EXPECT_EQ(canvas.rectTransform()->SizeDelta(), (platform::Vector2{24, 14}));
  EXPECT_EQ(node.transform().LocalPosition(), (platform::Vector3{1.5f, -0.5f, 0}));
  // The gradient stretches over the whole canvas.
  EXPECT_EQ(canvas.gradient()->rectTransform()->Size(), (platform::Vector2{24, 14}));

  // Both values differ from what the template gives, order 1000 and an alpha under 0.5, so a
  // setter that did nothing would be caught.
  canvas.SetSortingOrder(-1);
  canvas.SetAlpha(1.0f);
  EXPECT_EQ(canvas.SortingOrder(), -1);
  EXPECT_FLOAT_EQ(canvas.Alpha(), 1.0f);
}

TEST_F(GradientTemplatesTest, SetupToCameraMakesACameraSpaceCanvasBehindThePicture) {
  GameObject& node = Make("templates/level/gradient_canvas");
  GradientCanvas& canvas = *node.GetComponent<GradientCanvas>();
  // Replaces the template's foreground look: order 1000 becomes 0 and the faint tint becomes fully
  // opaque.
  canvas.SetupToCamera();
  EXPECT_EQ(canvas.canvas()->RenderMode(), platform::gui::CanvasRenderMode::CameraSpace);
  EXPECT_FLOAT_EQ(canvas.canvas()->PlaneDistance(), 15.0f);
  EXPECT_EQ(canvas.SortingOrder(), 0);
  EXPECT_FLOAT_EQ(canvas.Alpha(), 1.0f);
}

TEST_F(GradientTemplatesTest, TheItemHighlightTemplateStartsOffWithItsPartsWired) {
  GameObject& node = Make("templates/level/item_gradient");
  EXPECT_FALSE(node.ActiveSelf());
  LevelItemGradient* highlight = node.GetComponent<LevelItemGradient>();
  ASSERT_NE(highlight, nullptr);
  ASSERT_NE(highlight->stroke(), nullptr);
  ASSERT_NE(highlight->mask(), nullptr);
  ASSERT_NE(highlight->gradient(), nullptr);
  EXPECT_EQ(highlight->sortingGroup()->SortingOrder(), 1002);
  EXPECT_EQ(highlight->gradient()->GradientMode(), GradientModeEnum::Circle);
  // The stroke has to sort below the gradient, otherwise it would be drawn over the fill. These
  // orders are compared within the highlight's sorting group, which itself sits at 1002.
  EXPECT_LT(highlight->stroke()->SortingOrder(), highlight->gradient()->TargetRenderer()->SortingOrder());
}

TEST_F(GradientTemplatesTest, TheShineMaskIsDormantAndTakesItsRange) {
  GameObject& node = Make("templates/level/shine_mask");
  EXPECT_FALSE(node.ActiveSelf());
  ShineMask& shine = *node.GetComponent<ShineMask>();
  // The lower bound is exclusive and the upper inclusive. With 3008 and 3009 only order 3009 is
  // masked, and that is the order the shine sprite receives.
  SpriteMask& mask = shine.SetOrder(3008, 3009);
  EXPECT_EQ(&mask, shine.mask());
  EXPECT_TRUE(mask.AffectsOrder(3009));
  EXPECT_FALSE(mask.AffectsOrder(3008));
  EXPECT_EQ(shine.shine()->SortingOrder(), 3009);
  shine.Enable(false);
  EXPECT_FALSE(node.ActiveSelf());
}

TEST_F(GradientTemplatesTest, AFadeReadsItsDurationAndCurveFromItsTemplate) {
  const auto parsed = Parse(platform::json::ParseText(
                                R"({"name": "F", "components": [{"type": "FXFadeComponent", "Duration": 0.5,
                                    "Curve": [[0, 0], [0.5, 1], [1, 0]]}]})",
                                "test.json"),
                            "templates/test", "test.json");
  auto* fade = platform::scene::InstantiateTemplate(*parsed).GetComponent<FXFadeComponent>();
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->Duration, 0.5f);
  ASSERT_EQ(fade->Curve.size(), 3u);
  // Evaluate takes a position on the curve, not seconds. At 0.25, halfway between the keys (0, 0)
  // and (0.5, 1), it gives 0.5; had the time been divided by the Duration of 0.5 first, the result
  // would be the peak of 1.
  EXPECT_FLOAT_EQ(fade->Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(fade->Evaluate(0.5f), 1.0f);
}

TEST_F(GradientTemplatesTest, BadGradientFieldsFailAtLoadWithTheirPath) {
  struct Case {
    const char* text;
    const char* path;
  };
  // Each text has a single bad value, so the expected path is unambiguous; the 0 in it is the
  // component's index in the array. The mask case is wrong only in its order, as the lower bound
  // 3009 lies above the upper 3008.
  const Case cases[] = {
      {R"({"name": "G", "components": [{"type": "GradientScript", "gradientMode": "Spiral"}]})",
       "/components/0/gradientMode"},
      {R"({"name": "G", "components": [{"type": "GradientScript", "gradient": {"mode": "Steps"}}]})",
       "/components/0/gradient/mode"},
      {R"({"name": "G", "components": [{"type": "SpriteMask", "customRange": [3009, 3008]}]})",
       "/components/0/customRange"},
      {R"({"name": "G", "components": [{"type": "UIGradient", "direction": "Diagonal"}]})", "/components/0/direction"},
  };
  for (const Case& c : cases) {
    // All cases share the assertions below, so the trace adds the JSON text to a failure to tell
    // which case it came from.
    SCOPED_TRACE(c.text);
    try {
      Parse(platform::json::ParseText(c.text, "test.json"), "templates/test", "test.json");
      // Reached only when the parser accepts the bad field. An exception of another type is not
      // caught here and fails the test too.
      ADD_FAILURE() << "no error";
    } catch (const platform::json::JsonError& error) {
      EXPECT_EQ(error.Path(), c.path) << error.what();
    }
  }
}

}  // namespace
}  // namespace game
