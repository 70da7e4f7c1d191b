#pragma once
// The loading screen as the transitions drive it: off between transitions, faded in over the
// switch, fed the work's progress, faded out. The user interface provides it.
//
//   loadingView->SetProgress(0.0f);
//   loadingView->Show(nullptr);                        // IsInProcess() until the fade-in ends
//   loadingView->SetProgress(100.0f);                  // the work's end
//   loadingView->Hide([] { /* the fade-out ended */ });
#include <functional>

namespace game {

class ILoadingView {
 public:
  using Action = std::function<void()>;

  virtual ~ILoadingView() = default;

  // Switches the view on or off at once, without a fade.
  virtual void Enable(bool trigger) = 0;
  // The callbacks may be empty.
  virtual void Show(Action callback) = 0;
  virtual void Hide(Action callback) = 0;
  // True while a fade runs.
  virtual bool IsInProcess() const = 0;
  // 0..1 while working and 100 when done.
  virtual void SetProgress(float progress) = 0;
};

}  // namespace game
