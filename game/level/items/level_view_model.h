#pragma once
// LevelViewModel: the owner of an instantiated level's scene objects from the level build until the
// presenter disposes it. Subclasses say which items the level has; the base answers the item
// queries over them.
//
//   auto viewModel = std::make_shared<LevelRegularViewModel>(environment, shape);
//   auto c = viewModel->OnDisposed.Subscribe([] { ... });
//   viewModel->EnableItems(false);        // the tutorial holds taps back for a while
//   viewModel->Dispose();                 // destroys the level's objects (once), raises OnDisposed
//
// Dispose may be called more than once: the objects go with the first call, OnDisposed is raised by
// every call. Main thread only.
#include <functional>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/ref.h"

namespace game {

class SelectableItem;

// Marker for everything the view-model service treats as a level's view model.
class ILevelViewModel {
 public:
  virtual ~ILevelViewModel() = default;
};

class LevelViewModel : public ILevelViewModel {
 public:
  platform::Event<> OnDisposed;

  virtual std::vector<platform::Ref<SelectableItem>> GetItems() const = 0;
  // The items not collected yet, in GetItems order; gone items are left out.
  virtual std::vector<platform::Ref<SelectableItem>> GetNonCollectedItems() const;
  virtual void EnableItems(bool enabled);
  // Throws NotSupportedException unless a subclass implements it.
  virtual void HideView(std::function<void()> callback);
  virtual void Dispose();
};

}  // namespace game
