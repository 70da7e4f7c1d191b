#pragma once
// The view kit over a headless engine stack (tweens, UI, scenes on a manual clock of 1/60 s frames),
// with a container holding the object factory over a small fixture content folder, and a few test
// views and view models that record what happens to them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/core/factory/create_manager.h"
#include "game/app/installers/create_manager_installer.h"
#include "game/ui/kit/kit_component_types.h"
#include "game/ui/kit/poolable_object.h"
#include "game/ui/kit/ui_view.h"
#include "game/ui/views/view_dialog_service.h"
#include "game/ui/views/view_tab_service.h"
#include "game/ui/views/view_widget_service.h"
#include "game/ui/vm/view_model_kinds.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/content/content_store.h"
#include "platform/di/container.h"
#include "platform/gui/canvas_group.h"
#include "platform/scene/component_type_registry.h"
#include "platform/scene/world.h"
#include "tests/support/engine_layers.h"

namespace game::ui_kit_test {

class TestFadeDialog final : public UIViewFade, public IViewDialog {};
class TestQuartDialog final : public UIViewQuart, public IViewDialog {};
class TestTab final : public UIViewFade {};
class TestWidget final : public UIViewQuart, public IViewWidget {};
class TestSpark final : public PoolableObject {
 public:
  int spawns = 0;
  int despawns = 0;
  void OnSpawned(IMemoryPool* pool) override {
    PoolableObject::OnSpawned(pool);
    ++spawns;
  }
  void OnDespawned() override {
    PoolableObject::OnDespawned();
    ++despawns;
  }
};

inline void RegisterUiKitTestTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<TestFadeDialog>("TestFadeDialog");
  registry.Register<TestQuartDialog>("TestQuartDialog");
  registry.Register<TestTab>("TestTab");
  registry.Register<TestWidget>("TestWidget");
  registry.Register<TestSpark>("TestSpark");
}

// Frames enough to cover `seconds` of animation, plus one for the end step.
inline int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds * 60.0f)) + 2; }

// A headless engine with tweens and scenes.
class KitTest : public ::testing::Test {
 protected:
  KitTest() { layers.World().SetHookErrorPolicy(platform::scene::HookErrorPolicy::Rethrow); }

 public:
  void Frames(int count = 1) { layers.Step(count); }
  void Seconds(float seconds) { layers.Step(FramesFor(seconds)); }

  testing_support::EngineLayers layers;
};

// Adds the container with the object factory and the dialog container over "DialogsRoot".
class ContainerTest : public KitTest {
 protected:
  ContainerTest() {
    container.Bind<platform::content::ContentStore>().FromInstance(store);
    container.Install<CreateManagerInstaller>();
    container.Bind<ViewDialogService>().AsSingle();
    container.Bind<RuntimeViewModels>().FromInstance(runtime);
    container.Bind<ViewModelService>().AsSingle();
    RegisterUiKitTestTypes(*container.Resolve<platform::scene::ComponentTypeRegistry>());
    container.Build();
    container.Initialize();
    createManager = container.Resolve<CreateManager>();
    dialogs = container.Resolve<ViewDialogService>();
    dialogs->SetRoot(&dialogsRoot.transform());
    dialogs->SetTemplates({Template("fade_dialog"), Template("quart_dialog")});
  }

  std::shared_ptr<const platform::scene::SceneTemplate> Template(const std::string& name) {
    return createManager->LoadTemplate("templates/ui/" + name);
  }

  std::shared_ptr<platform::content::ContentStore> store = std::make_shared<platform::content::ContentStore>(
      HIDEAWAY_SOURCE_DIR "/tests/game/ui_kit/fixtures/content");
  std::shared_ptr<RuntimeViewModels> runtime = std::make_shared<RuntimeViewModels>();
  platform::di::Container container;
  std::shared_ptr<CreateManager> createManager;
  std::shared_ptr<ViewDialogService> dialogs;
  platform::scene::GameObject& dialogsRoot = platform::scene::GameObject::Create("DialogsRoot");
};

}  // namespace game::ui_kit_test
