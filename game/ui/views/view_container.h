#pragma once
// ViewContainer<T>: makes the views of one kind from their templates under one root and keeps the
// live ones in its registry (UIViewRegistrator). T is the marker the kind's views carry
// (IViewDialog, IViewScreen, IViewWidget, or IUIView for any view).
//
//   ViewDialogService dialogs(createManager);
//   dialogs.SetRoot(&dialogsRoot.transform());
//   dialogs.SetTemplates({livesDialogTemplate, ...});
//   LivesDialog& view = dialogs.GetOrCreateIfNotExist<LivesDialog>();   // made hidden, registered
//   dialogs.GetOrCreateIfNotExist<LivesDialog>();                         // the same live view
//   view.Dispose();                                                       // leaves the registry
//
// GetOrCreateIfNotExist<M> returns the first live view that is an M; otherwise it copies the first
// template whose root carries M (as the root's last child, so it draws above earlier views),
// Enable(false)s it and AddViews it. No such template: InvalidOperationException
// "[ViewContainer] DOESN'T CONTAINS {0} ERROR" with M's name. A view leaves the registry by itself
// when it is disposed or destroyed.
//
// AddView hands the view's buttons and labels to the ViewElementsService (when the container has
// one): tap feedback and translation. RemoveView undoes it in reverse: the disposal hook, the
// registry, then the elements.
//
// Lifetime: the container must outlive the views it holds or be dropped with them; it keeps raw
// pointers that OnDisposed removes. Main thread only.
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "game/core/class_extensions.h"
#include "game/core/factory/create_manager.h"
#include "game/core/utils/type_names.h"
#include "game/ui/kit/ui_view.h"
#include "game/ui/kit/ui_view_registrator.h"
#include "game/ui/views/view_elements_service.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/ref.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"

namespace game {

template <typename T>
class ViewContainer : public UIViewRegistrator {
  static_assert(std::is_base_of_v<IUIView, T>, "ViewContainer<T>: T must be IUIView or one of its markers");

 public:
  using Templates = std::vector<std::shared_ptr<const platform::scene::SceneTemplate>>;
  static constexpr const char* kMissingTemplateError = "[ViewContainer] DOESN'T CONTAINS {0} ERROR";

  // The elements service may be null (a container in a test, or before the UI installer binds it).
  explicit ViewContainer(std::shared_ptr<CreateManager> createManager,
                         std::shared_ptr<ViewElementsService> viewElementsService = nullptr)
      : _createManager(ClassExtensions::ThrowIfNull(createManager)),
        _viewElementsService(std::move(viewElementsService)) {}
  ~ViewContainer() override = default;

  platform::scene::Transform* Root() const { return _root.Get(); }
  void SetRoot(platform::scene::Transform* root) { _root = root; }
  const Templates& ViewTemplates() const { return _templates; }
  void SetTemplates(Templates templates) { _templates = std::move(templates); }

  template <typename M>
  M& GetOrCreateIfNotExist() {
    static_assert(std::is_base_of_v<T, M> && std::is_base_of_v<UIView, M>,
                  "GetOrCreateIfNotExist<M>: M must be a UIView of this container's kind");
    M* live = nullptr;
    if (ContainsType<M>(live) && live) return *live;
    for (const auto& source : _templates) {
      if (!source || !source->Root().HasComponent(typeid(M))) continue;
      M& view = _createManager->template InstantiateTemplateForComponent<M>(*source, _root.Get());
      view.Enable(false);
      AddView(view);
      return view;
    }
    throw platform::InvalidOperationException(platform::Format(kMissingTemplateError, FullTypeName<M>()));
  }

  // Registers the view and forgets it again when it is disposed.
  virtual void AddView(IUIView& view) {
    IUIView* added = &view;
    if (_disposedConnections.count(added)) return;
    if (_viewElementsService) {
      if (auto* elements = ElementsOf(view)) _viewElementsService->AddObserver(*elements);
    }
    Registrate(added);
    _disposedConnections.emplace(added,
                                 view.OnDisposed.Subscribe(platform::BindWeak(this, &ViewContainer::RemoveView)));
  }
  // The reverse of AddView; runs by itself when a registered view is disposed.
  virtual void RemoveView(IUIView& view) {
    IUIView* removed = &view;
    if (!_disposedConnections.erase(removed)) return;
    UnRegistrate(removed);
    if (_viewElementsService) {
      if (auto* elements = ElementsOf(view)) _viewElementsService->RemoveObserver(*elements);
    }
  }

 protected:
  CreateManager& Creator() const { return *_createManager; }

 private:
  static game::ViewElements* ElementsOf(IUIView& view) {
    auto* ui = dynamic_cast<UIView*>(&view);
    if (!ui) return nullptr;
    ListOwnElements(*ui);
    return &ui->ViewElements();
  }

  std::shared_ptr<CreateManager> _createManager;
  std::shared_ptr<ViewElementsService> _viewElementsService;
  platform::Ref<platform::scene::Transform> _root;
  Templates _templates;
  std::unordered_map<IUIView*, platform::ScopedConnection> _disposedConnections;
};

}  // namespace game
