/*
 * Builds the privacy dialog in code, node by node, instead of binding a template. Create makes the
 * root, the constructor adds backdrop, window, texts and button under it, and localization is
 * attached last. A tap on the button's click area is passed on as OnAcceptClicked; closing is left
 * to whoever listens.
 */
#include "game/ui/dialogs/gdpr_dialog.h"

#include <algorithm>

#include "game/ui/kit/ui_nodes.h"
#include "game/ui/l10n/localization_ids.h"
#include "game/ui/l10n/localize_string.h"
#include "platform/base/bind_weak.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/gui_system.h"

namespace game {

namespace {
// The alpha of 0.7 leaves the scene behind the dialog partly visible.
const platform::Color kDim = platform::Color(0.05f, 0.03f, 0.1f, 0.7f);
const platform::Color kWindow = platform::Color::FromBytes(255, 246, 232);
const platform::Color kTitle = platform::Color::FromBytes(126, 70, 122);
const platform::Color kText = platform::Color::FromBytes(74, 58, 85);
const platform::Color kButton = platform::Color::FromBytes(76, 175, 80);
}  // namespace

std::shared_ptr<GDPRDialog> GDPRDialog::Create(platform::scene::GameObject& dialogsRoot,
                                               LocalizationService& localization) {
  auto& root = ui::CreateRect(dialogsRoot, "GDPRDialog", ui::RectSpec::Stretch());
  root.AddComponent<platform::gui::CanvasGroup>();
  auto dialog = std::make_shared<GDPRDialog>(root);
  // Comes after the constructor because the LocalizeString components under the root are created
  // there.
  localization.AddObservers(root);
  return dialog;
}

GDPRDialog::GDPRDialog(platform::scene::GameObject& root) : UIViewFade(root) {
  // The dimmed backdrop takes every tap that misses the window.
  ui::AddImage(ui::CreateRect(root, "Backdrop", ui::RectSpec::Stretch()), kDim, true);
  auto& window = ui::CreateRect(root, "Window", ui::RectSpec::Centered({0, 0}, {900, 860}));
  ui::AddImage(window, kWindow, true);

  // Adds a text node to the window. The label starts empty and the LocalizeString beside it
  // carries the key, so no wording is fixed here.
  auto add = [&window](const char* name, const char* key, ui::RectSpec rect, ui::TextSpec spec) {
    auto& node = ui::CreateRect(window, name, rect);
    ui::AddLabel(node, "", spec);
    node.AddComponent<LocalizeString>(key);
  };
  add("Title", LocalizationIds::UI_GDPR_TITLE, ui::RectSpec::Centered({0, 320}, {820, 100}),
      {64.0f, kTitle, platform::gui::TextAlignment::Center, true});
  add("Text", LocalizationIds::UI_GDPR_DESCRIPTION, ui::RectSpec::Centered({0, 60}, {780, 360}),
      {40.0f, kText, platform::gui::TextAlignment::Center, false});

  // Positions are offsets from the window's centre. The button spans y from -370 to -230, and the
  // 860-high window ends at -430, which leaves 60 below it.
  auto& button = ui::CreateRect(window, "AcceptButton", ui::RectSpec::Centered({0, -300}, {560, 140}));
  ui::AddImage(button, kButton, true);
  auto& area = button.AddComponent<UIClickArea>();
  _clicked =
      area.OnClicked.Subscribe(platform::BindWeak(this, [](GDPRDialog& dialog) { dialog.OnAcceptClicked.Raise(); }));
  // The label is a sibling of the button, not its child, so it repeats the same rect. Moving or
  // resizing one means changing both.
  add("AcceptLabel", LocalizationIds::SIMPLE_ACCEPT, ui::RectSpec::Centered({0, -300}, {560, 140}),
      {56.0f, platform::Color::White(), platform::gui::TextAlignment::Center, true});
  _acceptButton = &button;
}

// Gives nullopt when the button node is gone, no gui system is current or the node has no rect, so
// callers must handle an empty result.
std::optional<platform::Vector2> GDPRDialog::AcceptButtonScreenCenter() const {
  auto* button = _acceptButton.Get();
  auto* gui = platform::gui::GuiSystem::TryCurrent();
  if (!button || !gui) return std::nullopt;
  auto* rect = button->GetComponent<platform::gui::RectTransform>();
  if (!rect) return std::nullopt;
  const auto corners = rect->WorldCorners();
  platform::Vector2 center{};
  // Averages the four corners: the half extents, such as 280 and 70 for an unscaled button, cancel
  // out and leave the centre.
  for (const auto& c : corners) center += c.XY() * 0.25f;
  return gui->WorldToScreen(center);
}

}  // namespace game
