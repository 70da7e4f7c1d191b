/*
 * Writes small JSON templates as content files, loads them through the library and checks what
 * comes back. One test instantiates the loaded templates and reads component fields off the
 * resulting objects. Another provokes failures and compares exception types or the start of the
 * message, and the last compares nested nodes of the loaded data by pointer. The fixture writes
 * the shared templates before each test body runs; a test that needs more files writes them before
 * it calls Load.
 */
#include <gtest/gtest.h>

#include <string>

#include "content_fixture.h"
#include "platform/gui/canvas.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/canvas_scaler.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/gui/rect_transform.h"
#include "platform/scene/template_instantiator.h"

namespace platform::content::testing {
namespace {

using scene::GameObject;

class TemplateLibraryTest : public ContentFixture {
 protected:
  // The ContentFixture base is fully constructed before this body, which is what lets Write be
  // called here. gtest makes a new fixture for each test, so the three files are written again
  // every time.
  TemplateLibraryTest() {
    // Size and pivot are set here but no anchoredPosition, so a test can tell a value inherited
    // from this file from one set by the node that nests it.
    Write("templates/ui/parts/button_green.json", R"({
      "name": "Button",
      "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "sizeDelta": [400, 120]},
      "components": [{"type": "Image", "color": "#22AA44", "sprite": "sprites/ui/button_green"}],
      "children": [{"name": "Caption", "rect": {"sizeDelta": [380, 100]},
                    "components": [{"type": "Label", "text": "OK", "fontSize": 48, "bold": true}]}]})");
    // Both buttons nest the same template but override different things: OkButton only its
    // anchoredPosition, CloseButton only its active flag. The CanvasGroup leaves out its raycast
    // field so that the default gets checked too.
    Write("templates/ui/lives_dialog.json", R"({
      "name": "LivesDialog",
      "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
               "anchoredPosition": [0, 0], "sizeDelta": [900, 1020]},
      "components": [{"type": "CanvasGroup", "alpha": 0.5, "interactable": false}],
      "children": [
        {"name": "Window", "rect": {"sizeDelta": [900, 1020]}, "children": [
          {"name": "Title", "components": [
            {"type": "Label", "fontSize": 64, "color": "#7E467A", "alignment": "Center", "text": "Lives"}]},
          {"name": "OkButton", "template": "templates/ui/parts/button_green",
           "rect": {"anchoredPosition": [0, 40]}},
          {"name": "CloseButton", "template": "templates/ui/parts/button_green", "active": false}]}]})");
    Write("templates/ui/root_canvas.json", R"({
      "name": "DynamicCanvas",
      "components": [{"type": "Canvas", "sortingOrder": 3003, "renderMode": "CameraSpace", "planeDistance": 7},
                     {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}]})");
  }
};

TEST_F(TemplateLibraryTest, TheCanvasUiComponentsAreMadeFromTemplatesWithTheirFields) {
  auto dialog = library->Load("templates/ui/lives_dialog");
  EXPECT_EQ(dialog->Key(), "templates/ui/lives_dialog");
  // The key has neither root folder nor extension; the source path adds "content/" in front and
  // ".json" behind. Error messages use this longer form.
  EXPECT_EQ(dialog->Source(), "content/templates/ui/lives_dialog.json");
  GameObject& root = scene::InstantiateTemplate(*dialog);

  // ASSERT stops the test on a null pointer, because the next check dereferences it.
  auto* rect = root.GetComponent<gui::RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->SizeDelta(), (Vector2{900, 1020}));
  EXPECT_FLOAT_EQ(root.GetComponent<gui::CanvasGroup>()->Alpha(), 0.5f);
  EXPECT_FALSE(root.GetComponent<gui::CanvasGroup>()->Interactable());
  // The template says nothing about raycasts, so this pins the default to true even when
  // interactable is switched off.
  EXPECT_TRUE(root.GetComponent<gui::CanvasGroup>()->BlocksRaycasts());

  // The path starts below the root: "Window/Title" names a child and a grandchild, and
  // "LivesDialog" itself is not part of it.
  auto* title = root.transform().Find("Window/Title")->gameObject().GetComponent<gui::Label>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Text(), "Lives");
  EXPECT_FLOAT_EQ(title->FontSize(), 64.0f);
  EXPECT_EQ(title->Color(), *Color::FromHex("#7E467A"));
  EXPECT_EQ(title->Alignment(), gui::TextAlignment::Center);

  // The nested button keeps its own rect except for what the node overrides.
  GameObject& ok = root.transform().Find("Window/OkButton")->gameObject();
  // The button template and the nesting node both carry a rect. They must merge into one
  // RectTransform, not add a second.
  ASSERT_EQ(ok.GetComponents<gui::RectTransform>().size(), 1u);
  EXPECT_EQ(ok.GetComponent<gui::RectTransform>()->SizeDelta(), (Vector2{400, 120}));
  // The y of 40 comes from the OkButton node, while the 400 by 120 size and the (0.5, 0) pivot
  // around this line come from the button file.
  EXPECT_EQ(ok.GetComponent<gui::RectTransform>()->AnchoredPosition(), (Vector2{0, 40}));
  EXPECT_EQ(ok.GetComponent<gui::RectTransform>()->Pivot(), (Vector2{0.5f, 0}));
  EXPECT_EQ(ok.GetComponent<gui::Image>()->Sprite(), "sprites/ui/button_green");
  EXPECT_TRUE(ok.transform().Find("Caption")->gameObject().GetComponent<gui::Label>()->Bold());
  GameObject& close = root.transform().Find("Window/CloseButton")->gameObject();
  EXPECT_FALSE(close.ActiveSelf());
  // Neither the node nor the button file gives a position, so it stays at zero. This also shows
  // that OkButton's 40 did not leak into the template both share.
  EXPECT_EQ(close.GetComponent<gui::RectTransform>()->AnchoredPosition(), (Vector2{0, 0}));

  // What Load returns is dropped at the end of this statement, yet the objects are read
  // afterwards, so they must not depend on the caller keeping it.
  GameObject& canvasRoot = scene::InstantiateTemplate(*library->Load("templates/ui/root_canvas"));
  EXPECT_EQ(canvasRoot.GetComponent<gui::Canvas>()->SortingOrder(), 3003);
  EXPECT_FLOAT_EQ(canvasRoot.GetComponent<gui::Canvas>()->PlaneDistance(), 7.0f);
  EXPECT_FLOAT_EQ(canvasRoot.GetComponent<gui::CanvasScaler>()->MatchWidthOrHeight(), 0.5f);
}

TEST_F(TemplateLibraryTest, LoadErrorsNameTheKeyOrTheFileAndPath) {
  Write("templates/bad_alignment.json", R"({"name": "A", "components": [{"type": "Label", "alignment": "Middle"}]})");
  Write("templates/uses_missing.json", R"({"name": "A", "children": [{"name": "B", "template": "templates/nope"}]})");
  // The two files nest each other. Loading loop_a reads loop_b, whose child asks for loop_a again,
  // so the error is reported against loop_b, the file holding the node that closes the loop.
  Write("templates/loop_a.json", R"({"name": "A", "children": [{"name": "B", "template": "templates/loop_b"}]})");
  Write("templates/loop_b.json", R"({"name": "B", "children": [{"name": "A", "template": "templates/loop_a"}]})");
  Write("templates/not_json.json", R"({"name": "A",)");
  Write("templates/bad_scaler.json", R"({"name": "A", "components": [{"type": "CanvasScaler", "referenceResolution": [0, 1920]}]})");

  // A missing key asked for directly gives KeyNotFoundException. The same fault met through a
  // nested node, as in uses_missing, arrives as a JsonError that names the referring file and the
  // path in it.
  EXPECT_THROW(library->Load("templates/absent"), KeyNotFoundException);
  // A key that climbs out of the content root is refused as a bad argument, not reported as not
  // found.
  EXPECT_THROW(library->Load("../outside"), ArgumentException);
  const struct {
    const char* key;
    const char* message;  // the start of the message
  } cases[] = {
      {"templates/bad_alignment",
       "content/templates/bad_alignment.json: /components/0/alignment: \"Middle\" is not one of \"Left\", \"Center\", \"Right\""},
      {"templates/uses_missing", "content/templates/uses_missing.json: /children/0/template: template \"templates/nope\": "
                                 "Content key \"templates/nope\" not found"},
      {"templates/loop_a", "content/templates/loop_b.json: /children/0/template: template \"templates/loop_a\": the "
                           "template nests itself (templates/loop_a -> templates/loop_b -> templates/loop_a)"},
      {"templates/not_json", "content/templates/not_json.json: /: "},
      {"templates/bad_scaler", "content/templates/bad_scaler.json: /components/0/referenceResolution: both sides"},
  };
  for (const auto& c : cases) {
    try {
      library->Load(c.key);
      // This records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.key;
    } catch (const json::JsonError& e) {
      // rfind with position 0 can match only at the very start, which makes it a starts-with test.
      // The not_json case needs that, as its expected text stops where the parser's own wording
      // begins.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
  // A failed load leaves nothing half-done: the next load works.
  EXPECT_EQ(library->Load("templates/ui/lives_dialog")->Name(), "LivesDialog");
}

TEST_F(TemplateLibraryTest, ANestedTemplateUsedTwiceIsReadOnceWithinALoad) {
  auto dialog = library->Load("templates/ui/lives_dialog");
  const auto& window = dialog->Root().children.at(0);
  // Child 0 is the title and children 1 and 2 are the buttons; the size is asserted before they
  // are indexed.
  ASSERT_EQ(window.children.size(), 3u);
  EXPECT_EQ(window.children[1].nested, window.children[2].nested);
  // dialog still holds the first load here, so the new load cannot compare equal just by landing
  // on a freed address.
  EXPECT_NE(library->Load("templates/ui/parts/button_green"), window.children[1].nested);  // no cache across loads
}

}  // namespace
}  // namespace platform::content::testing
