/*
 * Small helpers for scene objects and widgets are run against real engine objects built by
 * EngineFixture. Most tests put an object in a state that differs from the expected one, call one
 * helper and read the state back, so a helper that did nothing would fail. The destruction tests
 * add components whose OnDestroy hooks interfere or observe, and look at the result through Ref
 * handles, which can still be asked once their object is gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"
#include "game/core/utils/engine/canvas_group_extensions.h"
#include "game/core/utils/engine/component_extensions.h"
#include "game/core/utils/engine/fade_extensions.h"
#include "game/core/utils/engine/image_extensions.h"
#include "game/core/utils/engine/object_utils.h"
#include "game/core/utils/engine/transform_extensions.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"

namespace game::utils_test {
namespace {

using platform::Color;
using platform::scene::Component;
using platform::scene::GameObject;

using EngineExtensions = EngineFixture;

TEST_F(EngineExtensions, EnablingACanvasGroupSwitchesInputAndOptionallyItsOpacity) {
  struct Case {
    bool trigger;
    bool withAlpha;
    float alphaAfter;
  };
  // Without withAlpha the opacity stays at the 0.4 set below. With it the opacity becomes 1 or 0,
  // following the trigger.
  const Case cases[] = {{true, true, 1.0f}, {false, true, 0.0f}, {true, false, 0.4f}, {false, false, 0.4f}};
  for (const auto& c : cases) {
    auto& group = Node("Dialog").AddComponent<platform::gui::CanvasGroup>();
    group.SetAlpha(0.4f);
    // Both input flags start opposite to the trigger, so the call has to change them to pass.
    group.SetBlocksRaycasts(!c.trigger);
    group.SetInteractable(!c.trigger);
    CanvasGroupExtensions::Enable(group, c.trigger, c.withAlpha);
    EXPECT_FLOAT_EQ(group.Alpha(), c.alphaAfter);
    EXPECT_EQ(group.BlocksRaycasts(), c.trigger);
    EXPECT_EQ(group.Interactable(), c.trigger);
  }
}

TEST_F(EngineExtensions, SetAlphaKeepsTheColourOfImagesAndLabels) {
  auto& image = Node("Icon").AddComponent<platform::gui::Image>();
  image.SetColor({0.1f, 0.2f, 0.3f, 0.9f});
  auto& label = Node("Title").AddComponent<platform::gui::Label>();
  label.SetColor({0.4f, 0.5f, 0.6f, 1.0f});
  // Only the fourth colour component may change, here from 0.9 to 0.25, while red, green and blue
  // stay as set.
  FadeExtensions::SetAlpha(image, 0.25f);
  FadeExtensions::SetAlpha(label, 0.0f);
  EXPECT_EQ(image.Color(), (Color{0.1f, 0.2f, 0.3f, 0.25f}));
  EXPECT_EQ(label.Color(), (Color{0.4f, 0.5f, 0.6f, 0.0f}));
}

// Each row gives the photo one value of a property and the picture another; the copy must take the
// picture's, whatever the photo had.
TEST_F(EngineExtensions, CopyTakesEverySixPropertiesOfTheTargetsLook) {
  using platform::gui::Image;
  using platform::gui::ImageType;
  // The three functions set the photo, set the picture and compare the two. They are plain
  // function pointers, so the lambdas in the table cannot capture anything.
  struct Case {
    const char* property;
    void (*photoValue)(Image&);
    void (*pictureValue)(Image&);
    bool (*same)(const Image&, const Image&);
  };
  const Case cases[] = {
      {"colour", [](Image& i) { i.SetColor({1.0f, 1.0f, 1.0f, 1.0f}); },
       [](Image& i) { i.SetColor({0.2f, 0.4f, 0.6f, 0.8f}); },
       [](const Image& a, const Image& b) { return a.Color() == b.Color(); }},
      {"sprite", [](Image& i) { i.SetSprite("sprites/ui/panel_dialog"); },
       [](Image& i) { i.SetSprite("sprites/rooms/kitchen_polaroid"); },
       [](const Image& a, const Image& b) { return a.Sprite() == b.Sprite(); }},
      {"preserve aspect", [](Image& i) { i.SetPreserveAspect(false); }, [](Image& i) { i.SetPreserveAspect(true); },
       [](const Image& a, const Image& b) { return a.PreserveAspect() == b.PreserveAspect(); }},
      {"image type", [](Image& i) { i.SetType(ImageType::Sliced); }, [](Image& i) { i.SetType(ImageType::Filled); },
       [](const Image& a, const Image& b) { return a.Type() == b.Type(); }},
      {"fill amount", [](Image& i) { i.SetFillAmount(1.0f); }, [](Image& i) { i.SetFillAmount(0.35f); },
       [](const Image& a, const Image& b) { return a.FillAmount() == b.FillAmount(); }},
      {"pixels per unit multiplier", [](Image& i) { i.SetPixelsPerUnitMultiplier(1.0f); },
       [](Image& i) { i.SetPixelsPerUnitMultiplier(2.5f); },
       [](const Image& a, const Image& b) { return a.PixelsPerUnitMultiplier() == b.PixelsPerUnitMultiplier(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    // Each row gets new objects, so a property copied for one row cannot make a later row pass.
    auto& picture = Node("Picture").AddComponent<Image>();
    auto& photo = Node("Photo").AddComponent<Image>();
    c.photoValue(photo);
    c.pictureValue(picture);
    // The two must differ before the copy, or the check after it would prove nothing.
    ASSERT_FALSE(c.same(photo, picture));
    // The first argument receives the look and the second supplies it.
    ImageExtensions::Copy(photo, picture);
    EXPECT_TRUE(c.same(photo, picture));
    // Source and target are the same object here, so a copy that reset the target before reading
    // the source would lose the value.
    ImageExtensions::Copy(photo, photo);
    EXPECT_TRUE(c.same(photo, picture)) << "a copy onto itself changes nothing";
  }
}

// The base of a two-level hierarchy, used to ask for a component by a type less specific than the
// one attached.
class Collider : public Component {};
class PolygonCollider : public Collider {};

TEST_F(EngineExtensions, GetOrAddComponentAddsOnlyWhenTheObjectHasNone) {
  auto& item = Node("Item");
  auto& added = ComponentExtensions::GetOrAddComponent<PolygonCollider>(item);
  // An equal address means that the second call found the first component and added nothing.
  EXPECT_EQ(&ComponentExtensions::GetOrAddComponent<PolygonCollider>(item), &added);
  EXPECT_EQ(&ComponentExtensions::GetOrAddComponent<Collider>(item), &added) << "a derived component counts";
  // A count of one by the base type confirms that asking for Collider did not attach a second
  // component beside the PolygonCollider.
  EXPECT_EQ(item.GetComponents<Collider>().size(), 1u);
}

// Destroys another object from its own OnDestroy, or adds a child to its parent.
class Meddler : public Component {
 public:
  // A handle and not a raw pointer, so it reads as empty if the target has already been destroyed
  // when the hook runs.
  platform::Ref<GameObject> destroyOnDestroy;
  bool addSiblingOnDestroy = false;

 protected:
  void OnDestroy() override {
    if (destroyOnDestroy) platform::scene::Destroy(*destroyOnDestroy);
    // The new object goes under the same parent whose children are being destroyed, so the child
    // list changes during the walk.
    if (addSiblingOnDestroy) GameObject::Create("Late", transform().Parent());
  }
};

TEST_F(EngineExtensions, DestroyChildrenDestroysTheChildrenItFoundAndReturnsTheNode) {
  for (const bool immediate : {false, true}) {
    auto& list = Node("List");
    auto& first = Node("First", &list.transform());
    auto& second = Node("Second", &list.transform());
    auto& third = Node("Third", &list.transform());
    Node("Grandchild", &third.transform());
    // Destroying First takes Second down with it, so the helper later meets a child that is
    // already gone and must pass over it.
    first.AddComponent<Meddler>().destroyOnDestroy = platform::Ref<GameObject>(&second);
    // Second adds "Late" to the list from its own hook, which runs while First is being destroyed.
    second.AddComponent<Meddler>().addSiblingOnDestroy = true;
    // Handles are taken before the call because the references above must not be used once their
    // objects are destroyed.
    std::vector<platform::Ref<GameObject>> children{&first, &second, &third};

    EXPECT_EQ(&TransformExtensions::DestroyChildren(list.transform(), immediate), &list.transform());
    // No frame has run yet, so even in the mode that is not immediate the handles must read as
    // empty as soon as the call returns.
    for (const auto& child : children) EXPECT_FALSE(child) << "immediate " << immediate;
    ASSERT_EQ(list.transform().ChildCount(), 1u) << "a child added while destroying is not in the snapshot";
    EXPECT_EQ(list.transform().Child(0)->gameObject().Name(), "Late");
    Frame();
  }
}

// Records what IsValid says about its own object while it is being destroyed.
class Witness : public Component {
 public:
  // Points at a variable of the test, which outlives this component. It must be set before the
  // object is destroyed, because the hook writes through it unchecked.
  bool* validInOnDestroy = nullptr;

 protected:
  void OnDestroy() override { *validInOnDestroy = ObjectUtils::IsValid(platform::Ref<Component>(this)); }
};

TEST_F(EngineExtensions, IsValidHoldsOnlyForEngineObjectsThatAreNotDestroyed) {
  auto& object = Node("Item");
  auto& image = object.AddComponent<platform::gui::Image>();
  // Starts as true, so the test also fails if the hook never runs.
  bool validInOnDestroy = true;
  object.AddComponent<Witness>().validInOnDestroy = &validInOnDestroy;
  platform::Ref<GameObject> objectRef(&object);
  platform::Ref<platform::gui::Image> imageRef(&image);

  EXPECT_TRUE(ObjectUtils::IsValid(objectRef));
  EXPECT_TRUE(ObjectUtils::IsValid(imageRef));
  // The check also accepts raw pointers, references, nullptr and values that have nothing to do
  // with the engine, and the unrelated values simply read as invalid.
  EXPECT_TRUE(ObjectUtils::IsValid(&object));
  EXPECT_TRUE(ObjectUtils::IsValid(object));
  EXPECT_FALSE(ObjectUtils::IsValid(platform::Ref<GameObject>{}));
  EXPECT_FALSE(ObjectUtils::IsValid(nullptr));
  EXPECT_FALSE(ObjectUtils::IsValid(42)) << "not an engine object";
  EXPECT_FALSE(ObjectUtils::IsValid(std::string("Item")));

  platform::scene::Destroy(object);
  EXPECT_FALSE(validInOnDestroy) << "destroyed already reads invalid inside its own hooks";
  EXPECT_FALSE(ObjectUtils::IsValid(objectRef));
  // The image was never destroyed by itself, but it becomes invalid together with the object that
  // owns it.
  EXPECT_FALSE(ObjectUtils::IsValid(imageRef));
  Frame();
}

}  // namespace
}  // namespace game::utils_test
