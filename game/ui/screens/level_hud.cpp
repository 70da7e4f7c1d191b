/*
 * Shows the countdown and the found-items progress on nodes handed over through Bind. Each setter
 * writes straight to its node and skips one that is absent, while the getters read back from the
 * nodes and fall back to an empty text or zero. Only the red zone flag is stored here.
 */
#include "game/ui/screens/level_hud.h"

#include <algorithm>

#include "game/core/utils/engine/tween_extensions.h"
#include "platform/base/format.h"
#include "platform/scene/game_object.h"

namespace game {

namespace {
// Time and CountText return references, so the fallback needs an object that outlives the call.
const std::string kEmpty;
}  // namespace

void LevelTimerHUD::Bind(platform::gui::Image* redZone, platform::gui::Label* time) {
  _redZone = redZone;
  _time = time;
  // Puts the nodes into the normal look, whatever state the template had.
  SetTimerZone(false);
}

void LevelTimerHUD::SetTimerZone(bool isRedZone) {
  _isRedZone = isRedZone;
  if (auto* redZone = _redZone.Get()) redZone->gameObject().SetActive(isRedZone);
  if (auto* time = _time.Get()) time->SetColor(isRedZone ? kRedZoneText : kNormalText);
}

void LevelTimerHUD::SetTime(const std::string& text) {
  if (auto* time = _time.Get()) time->SetText(text);
}

const std::string& LevelTimerHUD::Time() const { return _time ? _time->Text() : kEmpty; }

void LevelTimerHUD::DoPenalty() { TweenExtensions::DoPunchSmall(transform()); }

void LevelProgressHUD::Bind(platform::gui::Image* icon, platform::gui::Image* fill, platform::gui::Label* count) {
  _icon = icon;
  _fill = fill;
  _count = count;
}

void LevelProgressHUD::SetIcon(const std::string& spriteKey) {
  // An empty key keeps the sprite already shown.
  if (auto* icon = _icon.Get(); icon && !spriteKey.empty()) icon->SetSprite(spriteKey);
}

void LevelProgressHUD::SetLevelProgress(int found, int count) {
  if (auto* label = _count.Get()) label->SetText(platform::Format("{0}/{1}", found, count));
  if (auto* fill = _fill.Get()) {
    // The clamp limits only the bar: 12 of 10 fills it to 1 while the label reads "12/10". A zero
    // count gives an empty bar instead of a division by zero.
    fill->SetFillAmount(count > 0 ? std::clamp(static_cast<float>(found) / static_cast<float>(count), 0.0f, 1.0f) : 0.0f);
  }
}

const std::string& LevelProgressHUD::CountText() const { return _count ? _count->Text() : kEmpty; }

float LevelProgressHUD::Fill() const { return _fill ? _fill->FillAmount() : 0.0f; }

}  // namespace game
