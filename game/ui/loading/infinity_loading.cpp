/*
 * Builds the loading view's nodes in code and drives its progress bar. Create makes the canvas
 * root and the constructor hangs the background, two localised labels and the bar below it.
 * SetProgress then moves only the fill's right anchor, so the constructor has to create the fill
 * before its first call.
 */
#include "game/ui/loading/infinity_loading.h"

#include <algorithm>
#include <cmath>

#include "game/ui/kit/ui_nodes.h"
#include "game/ui/l10n/localization_ids.h"

namespace game {

namespace {
const platform::Color kBackground = platform::Color::FromBytes(38, 28, 58);
const platform::Color kTitle = platform::Color::FromBytes(255, 236, 200);
const platform::Color kHint = platform::Color::FromBytes(190, 170, 215);
const platform::Color kTrack = platform::Color::FromBytes(70, 54, 100);
const platform::Color kFill = platform::Color::FromBytes(255, 179, 71);
constexpr float kBarWidth = 720.0f;
constexpr float kBarHeight = 36.0f;
}  // namespace

std::shared_ptr<InfinityLoading> InfinityLoading::Create() {
  auto& root = ui::CreateCanvasRoot("InfinityLoading", kSortingOrder, true);
  return std::make_shared<InfinityLoading>(root);
}

InfinityLoading::InfinityLoading(platform::scene::GameObject& root) : UIViewFade(root) {
  // A full-screen image so the view swallows taps while it shows.
  ui::AddImage(ui::CreateRect(root, "Background", ui::RectSpec::Stretch()), kBackground, true);

  auto& title = ui::CreateRect(root, "Title", ui::RectSpec::Centered({0, 120}, {900, 120}));
  ui::AddLabel(title, "", {88.0f, kTitle, platform::gui::TextAlignment::Center, true});
  title.AddComponent<LocalizeString>(LocalizationIds::SIMPLE_LOADING);

  auto& hint = ui::CreateRect(root, "Hint", ui::RectSpec::Centered({0, -260}, {960, 80}));
  ui::AddLabel(hint, "", {38.0f, kHint, platform::gui::TextAlignment::Center, false});
  hint.AddComponent<LocalizeString>(LocalizationIds::UI_LOADING_HINT);

  auto& track = ui::CreateRect(root, "ProgressTrack", ui::RectSpec::Centered({0, -60}, {kBarWidth, kBarHeight}));
  ui::AddImage(track, kTrack);
  // Both anchors start at x = 0, so the fill has no width. Its offsets are zero, so the anchors
  // alone set the width: a progress of 0.25 gives a quarter of the track, 180 of 720.
  auto& fill = ui::CreateRect(track, "ProgressFill", {{0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0.5f}});
  ui::AddImage(fill, kFill);
  _fill = fill.GetComponent<platform::gui::RectTransform>();
  SetProgress(0.0f);
}

// Inactive labels are included, because the view is off between transitions; a missing root gives
// an empty list.
std::vector<LocalizeString*> InfinityLoading::TranslatableTexts() const {
  auto* root = Root();
  return root ? root->GetComponentsInChildren<LocalizeString>(true) : std::vector<LocalizeString*>{};
}

// NaN and infinities count as 0, since clamp would let NaN through to the anchor. The value is
// stored even when the fill node is gone.
void InfinityLoading::SetProgress(float progress) {
  // The work's end is announced as 100: the bar is full, not a hundred times past its end.
  _displayed = std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
  if (auto* fill = _fill.Get()) fill->SetAnchorMax({_displayed, 1.0f});
}

}  // namespace game
