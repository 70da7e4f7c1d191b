/*
 * Builds UI trees from the outside in, each call creating or dressing one scene object from plain
 * values and returning a reference for the next call to build on.
 */
#include "game/ui/kit/ui_nodes.h"

#include "platform/gui/canvas.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/canvas_scaler.h"

namespace game::ui {

platform::scene::GameObject& CreateCanvasRoot(const std::string& name, int sortingOrder, bool persistent) {
  auto& root = platform::scene::GameObject::Create(name);
  root.AddComponent<platform::gui::Canvas>().SetSortingOrder(sortingOrder);
  root.AddComponent<platform::gui::CanvasScaler>().SetMatchWidthOrHeight(0.5f);
  // UIViewFade's constructor throws on a root without a canvas group, so adding one here lets a
  // view be made over this root.
  root.AddComponent<platform::gui::CanvasGroup>();
  if (persistent) platform::scene::DontDestroyOnLoad(root);
  return root;
}

platform::scene::GameObject& CreateRect(platform::scene::GameObject& parent, const std::string& name,
                                        const RectSpec& rect) {
  auto& node = platform::scene::GameObject::Create(name, &parent.transform());
  auto& rt = node.AddComponent<platform::gui::RectTransform>();
  // RectSpec::Stretch() spans the anchors from 0 to 1 with a zero size, so the node follows its
  // parent; Centered() keeps both anchors at 0.5 and uses the given size.
  rt.SetAnchors(rect.anchorMin, rect.anchorMax);
  rt.SetPivot(rect.pivot);
  rt.SetAnchoredPosition(rect.position);
  rt.SetSizeDelta(rect.size);
  return node;
}

platform::gui::Image& AddImage(platform::scene::GameObject& node, platform::Color color, bool raycastTarget) {
  auto& image = node.AddComponent<platform::gui::Image>();
  image.SetColor(color);
  image.SetRaycastTarget(raycastTarget);
  return image;
}

platform::gui::Label& AddLabel(platform::scene::GameObject& node, const std::string& text, const TextSpec& spec) {
  auto& label = node.AddComponent<platform::gui::Label>();
  label.SetText(text);
  label.SetFontSize(spec.fontSize);
  label.SetColor(spec.color);
  label.SetAlignment(spec.alignment);
  label.SetBold(spec.bold);
  // Text takes no raycasts, unlike AddImage, where the caller decides.
  label.SetRaycastTarget(false);
  return label;
}

}  // namespace game::ui
