#pragma once
// The loading view: a full-screen fading view above everything, with a progress bar. It lives for
// the whole process and is off between transitions, which drive it as their ILoadingView.
#include <memory>
#include <utility>
#include <vector>

#include "game/core/transitions/i_loading_view.h"
#include "game/ui/kit/ui_view.h"
#include "game/ui/l10n/localize_string.h"
#include "platform/base/ref.h"
#include "platform/gui/rect_transform.h"

namespace game {

class InfinityLoading final : public UIViewFade, public ILoadingView {
 public:
  using Action = IShowable::Action;
  static constexpr int kSortingOrder = 5000;

  // Builds the view's nodes on a persistent root.
  static std::shared_ptr<InfinityLoading> Create();
  explicit InfinityLoading(platform::scene::GameObject& root);

  // The view's own fade answers both faces.
  void Enable(bool trigger) override { UIViewFade::Enable(trigger); }
  void Show(Action callback) override { UIViewFade::Show(std::move(callback)); }
  void Hide(Action callback) override { UIViewFade::Hide(std::move(callback)); }
  bool IsInProcess() const override { return UIViewFade::IsInProcess(); }

  // 0..1 while working and 100 when done; the bar shows it clamped to 0..1.
  void SetProgress(float progress) override;
  float DisplayedProgress() const { return _displayed; }

  // The translated labels of the view, for the localisation service.
  std::vector<LocalizeString*> TranslatableTexts() const;

 private:
  platform::Ref<platform::gui::RectTransform> _fill;
  float _displayed = 0.0f;
};

}  // namespace game
