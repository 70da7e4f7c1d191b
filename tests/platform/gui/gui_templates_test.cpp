// The new components and fields as templates write them, and the load errors of bad values.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "gui_fixture.h"
#include "platform/content/content_store.h"
#include "platform/content/gui_component_types.h"
#include "platform/content/template_library.h"
#include "platform/gui/button.h"
#include "platform/gui/content_size_fitter.h"
#include "platform/gui/layout_group.h"
#include "platform/gui/rect_clip.h"
#include "platform/gui/scroll_rect.h"
#include "platform/json/json_error.h"
#include "platform/scene/template_instantiator.h"

namespace gui_test {
namespace {

// Feeds JSON text through the same parse and instantiate steps for each test and then looks at the
// live components. The base fixture supplies the World in which the objects are created.
class GuiTemplatesTest : public GuiFixture {
 protected:
  GuiTemplatesTest() {
    // The registry already exists here, because member initializers run before the constructor
    // body. The types are registered before any Parse, which needs them to know names such as
    // "Image".
    content::RegisterGuiComponentTypes(*registry);
    // The tests hand their JSON directly to Parse, so the store needs only some existing directory
    // as its root.
    library = std::make_shared<content::TemplateLibrary>(
        std::make_shared<content::ContentStore>(std::filesystem::temp_directory_path()), registry);
  }
  // The parsed template is a temporary that lives until the end of this statement, long enough for
  // the instantiation. The returned object belongs to the World and not to the template.
  GameObject& Make(const std::string& json) { return scene::InstantiateTemplate(*library->Parse("templates/test", json)); }

  std::shared_ptr<scene::ComponentTypeRegistry> registry = std::make_shared<scene::ComponentTypeRegistry>();
  std::shared_ptr<content::TemplateLibrary> library;
};

// The four border numbers all differ, so a mix-up of sides would show. fillOrigin 3 is accepted
// together with Radial360, whereas the bad values below include a 2 that is refused on an Image
// without a fillMethod.
TEST_F(GuiTemplatesTest, ImageAndLabelFieldsReachTheComponents) {
  GameObject& root = Make(R"({"name": "Root", "rect": {"sizeDelta": [400, 100]}, "components": [
      {"type": "Image", "imageType": "Filled", "border": [40, 20, 30, 10], "fillMethod": "Radial360",
       "fillOrigin": 3, "fillAmount": 0.4, "fillClockwise": false, "preserveAspect": true, "spriteSize": [128, 64]}],
    "children": [{"name": "Title", "rect": {}, "components": [
      {"type": "Label", "text": "<b>Hi</b>", "richText": false, "bestFit": true, "minSize": 12, "maxSize": 30,
       "alignment": "LowerRight"}]}]})");
  const Image& image = *root.GetComponent<Image>();
  EXPECT_EQ(image.Type(), ImageType::Filled);
  EXPECT_EQ(image.Border(), (ImageBorder{40, 20, 30, 10}));
  EXPECT_EQ(image.Method(), FillMethod::Radial360);
  EXPECT_EQ(image.FillOrigin(), 3);
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.4f);
  EXPECT_FALSE(image.FillClockwise());
  EXPECT_TRUE(image.PreserveAspect());
  EXPECT_EQ(image.SpriteSize(), Vector2(128, 64));
  const Label& label = *root.transform().Find("Title")->gameObject().GetComponent<Label>();
  EXPECT_FALSE(label.IsRichText());
  EXPECT_TRUE(label.BestFit());
  EXPECT_FLOAT_EQ(label.MinSize(), 12);
  EXPECT_FLOAT_EQ(label.MaxSize(), 30);
  // The single word "LowerRight" is split into two settings, Right for the horizontal and Bottom
  // for the vertical alignment.
  EXPECT_EQ(label.Alignment(), TextAlignment::Right);
  EXPECT_EQ(label.Vertical(), VerticalAlignment::Bottom);
}

// The ScrollRect refers to "@Viewport" and "@Viewport/Content", objects which the JSON describes
// only after the component itself. Both paths start at the object that holds the ScrollRect and
// end up as pointers to RectTransforms.
TEST_F(GuiTemplatesTest, LayoutScrollAndButtonComponentsReadTheirFields) {
  GameObject& root = Make(R"({"name": "List", "rect": {}, "components": [
      {"type": "Image"}, {"type": "Button", "interactable": false},
      {"type": "ScrollRect", "viewport": "@Viewport", "content": "@Viewport/Content", "horizontal": false,
       "movementType": "Clamped", "elasticity": 0.2, "inertia": false, "decelerationRate": 0.5}],
    "children": [{"name": "Viewport", "rect": {}, "children": [{"name": "Content", "rect": {}, "components": [
      {"type": "VerticalLayoutGroup", "spacing": 12, "padding": [1, 2, 3, 4], "childAlignment": "UpperCenter",
       "controlChildWidth": true, "childForceExpandWidth": true},
      {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
      "children": [{"name": "Grid", "rect": {}, "components": [
        {"type": "GridLayoutGroup", "cellSize": [200, 150], "spacing": [5, 6], "constraint": "FixedColumnCount",
         "constraintCount": 3}]}]}]}]})");
  EXPECT_FALSE(root.GetComponent<Button>()->Interactable());
  const ScrollRect& scroll = *root.GetComponent<ScrollRect>();
  GameObject& viewport = root.transform().Find("Viewport")->gameObject();
  GameObject& content = root.transform().Find("Viewport/Content")->gameObject();
  EXPECT_EQ(scroll.Viewport(), viewport.GetComponent<RectTransform>());
  EXPECT_EQ(scroll.Content(), content.GetComponent<RectTransform>());
  // The template gives Viewport no components, so this clip was added in the course of loading.
  EXPECT_NE(viewport.GetComponent<RectClip>(), nullptr);
  EXPECT_FALSE(scroll.Horizontal());
  // Vertical is not written in the template and shows the default, next to the horizontal value
  // that was turned off. The same goes for ControlChildHeight and HorizontalFit further down.
  EXPECT_TRUE(scroll.Vertical());
  EXPECT_EQ(scroll.Movement(), MovementType::Clamped);
  EXPECT_FLOAT_EQ(scroll.Elasticity(), 0.2f);
  EXPECT_FALSE(scroll.Inertia());
  EXPECT_FLOAT_EQ(scroll.DecelerationRate(), 0.5f);
  const auto& column = *content.GetComponent<VerticalLayoutGroup>();
  EXPECT_FLOAT_EQ(column.Spacing(), 12);
  EXPECT_EQ(column.Padding(), (LayoutPadding{1, 2, 3, 4}));
  EXPECT_EQ(column.Alignment(), ChildAlignment::UpperCenter);
  EXPECT_TRUE(column.ControlChildWidth());
  EXPECT_FALSE(column.ControlChildHeight());
  EXPECT_TRUE(column.ChildForceExpandWidth());
  const auto& fitter = *content.GetComponent<ContentSizeFitter>();
  EXPECT_EQ(fitter.HorizontalFit(), FitMode::Unconstrained);
  EXPECT_EQ(fitter.VerticalFit(), FitMode::PreferredSize);
  const auto& grid = *root.transform().Find("Viewport/Content/Grid")->gameObject().GetComponent<GridLayoutGroup>();
  EXPECT_EQ(grid.CellSize(), Vector2(200, 150));
  EXPECT_EQ(grid.Spacing(), Vector2(5, 6));
  EXPECT_EQ(grid.Constraint(), GridConstraint::FixedColumnCount);
  EXPECT_EQ(grid.ConstraintCount(), 3);
}

// Bad values must already fail in Parse, before any object is made. Of the error text only the
// name of the offending member is checked, so the rest of the wording may change.
TEST_F(GuiTemplatesTest, BadValuesFailAtLoadWithTheirPath) {
  // Each row breaks one rule: an enum word that is not known, a list of the wrong length, a
  // negative border, a count below 1, or a reference without its leading "@". When minSize 40
  // exceeds maxSize 20, the error names maxSize.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"type": "Image", "imageType": "Tiled"})", "imageType"},
      {R"({"type": "Image", "border": [1, 2, 3]})", "border"},
      {R"({"type": "Image", "border": [1, -2, 3, 4]})", "border"},
      {R"({"type": "Image", "fillOrigin": 2})", "fillOrigin"},
      {R"({"type": "Label", "minSize": 40, "maxSize": 20})", "maxSize"},
      {R"({"type": "Label", "alignment": "Middle"})", "alignment"},
      {R"({"type": "HorizontalLayoutGroup", "padding": [1, 2]})", "padding"},
      {R"({"type": "GridLayoutGroup", "constraintCount": 0})", "constraintCount"},
      {R"({"type": "ContentSizeFitter", "verticalFit": "Tight"})", "verticalFit"},
      {R"({"type": "ScrollRect", "content": "Content"})", "content"},
  };
  for (const auto& [component, member] : cases) {
    // Wraps the component in the smallest template that can hold it, so that the tested value is
    // the one thing wrong with the text.
    const std::string json = std::string(R"({"name": "A", "rect": {}, "components": [)") + component + "]}";
    try {
      library->Parse("templates/bad", json);
      // ADD_FAILURE records the miss without leaving the loop, so the remaining rows are still
      // tried. An exception of another type is not caught here and ends the test.
      ADD_FAILURE() << "no error for " << component;
    } catch (const json::JsonError& e) {
      EXPECT_NE(std::string(e.what()).find(member), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace gui_test
