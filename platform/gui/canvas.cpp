/*
 * Places a UI tree in the world and gives the matrices that map it to world and screen. Camera,
 * screen size and scale factor are looked up on each call rather than stored, so a change shows up
 * at the next ApplyLayout. That call first moves a camera-space root node onto its plane, then
 * makes two passes over the tree, one for fitted sizes and one for positions. Enabled canvases are
 * kept in one shared list.
 */
#include "platform/gui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/app/engine.h"
#include "platform/gui/canvas_scaler.h"
#include "platform/gui/content_size_fitter.h"
#include "platform/gui/layout_group.h"
#include "platform/gui/gui_system.h"
#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace platform::gui {

namespace {

std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// Sizes first, from the leaves up: a fitted node's preferred size reads its children's sizes.
void FitSubtree(const scene::Transform& node) {
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    const scene::Transform* child = node.Child(i);
    // Inactive children are left out of sizing, whereas LayoutSubtree still visits them.
    if (child->gameObject().ActiveSelf()) FitSubtree(*child);
  }
  if (auto* fitter = node.gameObject().GetComponent<ContentSizeFitter>(); fitter && fitter->IsActiveAndEnabled()) {
    fitter->Fit();
  }
}

// Then places from the root down: a group sets its children before they lay out theirs.
void LayoutSubtree(const scene::Transform& node) {
  if (auto* group = node.gameObject().GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
    group->SetLayout();
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    scene::Transform* child = node.Child(i);
    if (auto* rt = child->gameObject().GetComponent<RectTransform>()) rt->ApplyLayout();
    LayoutSubtree(*child);
  }
}

}  // namespace

CanvasEnvironment CurrentCanvasEnvironment() {
  if (const GuiSystem* gui = GuiSystem::TryCurrent()) return {gui->Camera(), gui->ScreenSize()};
  CanvasEnvironment env;
  if (const app::Engine* engine = app::Engine::Current()) {
    env.screen = {static_cast<float>(engine->Device().screenWidth), static_cast<float>(engine->Device().screenHeight)};
  } else {
    const app::DeviceInfo defaults;
    env.screen = {static_cast<float>(defaults.screenWidth), static_cast<float>(defaults.screenHeight)};
  }
  return env;
}

bool Canvas::IsRootCanvas() const {
  // Starts at the parent, so the node's own canvas does not count. A canvas found above is not
  // asked whether it is enabled.
  for (const scene::Transform* t = transform().Parent(); t; t = t->Parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

float Canvas::ScaleFactor() const {
  if (_renderMode != CanvasRenderMode::CameraSpace) return 1.0f;
  const auto* scaler = gameObject().GetComponent<CanvasScaler>();
  if (!scaler || !scaler->Enabled()) return 1.0f;
  return scaler->ScaleFactor(CurrentCanvasEnvironment().screen);
}

platform::Rect Canvas::RootRect() const {
  if (_renderMode == CanvasRenderMode::CameraSpace && IsRootCanvas()) {
    // A 1080x1920 screen with factor 2 gives 540x960 canvas units, so the rect starts at (-270,
    // -480) and the origin is its centre.
    const Vector2 size = CurrentCanvasEnvironment().screen / ScaleFactor();
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
  }
  const auto* rt = gameObject().GetComponent<RectTransform>();
  return rt ? rt->Rect() : platform::Rect{};
}

Matrix2D Canvas::CanvasToWorld() const {
  if (_renderMode != CanvasRenderMode::CameraSpace || !IsRootCanvas()) return UiWorldMatrix(transform());
  const CanvasEnvironment env = CurrentCanvasEnvironment();
  const float viewHeight = ViewSizeInUnits(env.camera, env.screen).y;
  // Makes the canvas height fill the view: with a view 10 units high, a 1920 pixel high screen and
  // factor 2, one canvas unit is 10 * 2 / 1920, about 0.0104 world units, and the 960 canvas units
  // span 10. A screen height of 0 gives 0 instead of a division by zero.
  const float unitsPerCanvasUnit = env.screen.y > 0.0f ? viewHeight * ScaleFactor() / env.screen.y : 0.0f;
  return Matrix2D::Translation(env.camera.position.XY()) * Matrix2D::Scaling({unitsPerCanvasUnit, unitsPerCanvasUnit});
}

Matrix2D Canvas::CanvasToScreen() const {
  const CanvasEnvironment env = CurrentCanvasEnvironment();
  return WorldToScreenMatrix(env.camera, env.screen) * CanvasToWorld();
}

float Canvas::PlaneZ() const {
  if (_renderMode == CanvasRenderMode::CameraSpace && IsRootCanvas()) {
    return CurrentCanvasEnvironment().camera.position.z + _planeDistance;
  }
  return transform().Position().z;
}

float Canvas::CameraDistance() const { return PlaneZ() - CurrentCanvasEnvironment().camera.position.z; }

void Canvas::ApplyLayout() {
  if (_renderMode == CanvasRenderMode::CameraSpace && IsRootCanvas()) {
    const Matrix2D world = CanvasToWorld();
    const Vector3 position{world.tx, world.ty, PlaneZ()};
    scene::Transform& t = transform();
    // Parents above a UI root are plain, unrotated holders; their scale is divided out.
    Vector2 parentScale{1.0f, 1.0f};
    if (const scene::Transform* parent = t.Parent()) {
      const Matrix2D& p = parent->WorldMatrix();
      // The lengths of the matrix's two axis vectors are the parent's world scale in x and y.
      parentScale = {std::hypot(p.a, p.b), std::hypot(p.c, p.d)};
    }
    // The local scale is relative to the parent: a world scale of 0.01 under a parent scaled by 2
    // becomes 0.005. A parent scale of 0 cannot be divided out, so the world value is used as it
    // is.
    const Vector3 scale{parentScale.x > 0.0f ? world.a / parentScale.x : world.a,
                        parentScale.y > 0.0f ? world.d / parentScale.y : world.d, t.LocalScale().z};
    if (t.Position() != position) t.SetPosition(position);
    if (t.LocalScale() != scale) t.SetLocalScale(scale);
    if (t.LocalRotationZ() != 0.0f) t.SetLocalRotationZ(0.0f);
  }
  FitSubtree(transform());
  LayoutSubtree(transform());
}

// Hands out the live list, so enabling or disabling a canvas while iterating over it can
// invalidate the iteration.
const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::OnEnable() {
  auto& all = Registry();
  // A canvas already listed keeps its place; one that was disabled joins again at the end.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

}  // namespace platform::gui
