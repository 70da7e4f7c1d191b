/*
 * Loads and wires a regular level in nested coroutines: CreateAsync picks the config and awaits
 * CreateViewModel, which awaits CreateEnvironment for the scene objects and then makes the shape.
 * The environment collects the objects as they are created, and later steps read them from it. The
 * picture's size passes between methods through _imageSize, set once the background has loaded, so
 * the rect, shape, shine and gradient bounds all depend on that step. Camera, selection and
 * countdown follow when the view model exists.
 */
#include "game/level/resources/regular_level_resource.h"

#include <exception>

#include "game/core/class_extensions.h"
#include "game/core/utils/engine/sprite_renderer_extensions.h"
#include "game/level/camera/level_regular_camera.h"
#include "game/level/data/level_sorting_orders.h"
#include "game/level/gradients/gradient_canvas.h"
#include "game/level/gradients/level_item_gradient.h"
#include "game/level/gradients/shine_mask.h"
#include "game/level/items/level_container.h"
#include "game/level/items/level_image.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_shape.h"
#include "game/level/play/level_timer.h"
#include "game/level/resources/level_container_guard.h"
#include "platform/base/exceptions.h"
#include "platform/base/tracked.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite_renderer.h"

namespace game {

// The base class is initialised first, so a missing banner source is reported before any other
// missing dependency. No member below reads dynamicBottomSource after the move.
RegularLevelResource::RegularLevelResource(
    std::shared_ptr<CreateManager> createManager, std::shared_ptr<LevelRegularTypeFactory> levelRegularTypeFactory,
    std::shared_ptr<GamePlaySettings> gamePlaySettings, std::shared_ptr<GameFastData> gameFastData,
    std::shared_ptr<LevelRegularService> levelRegularService,
    std::shared_ptr<TouchLevelController> touchLevelController, std::shared_ptr<MissClickSettings> missClickSettings,
    std::shared_ptr<RegularContainerTemplate> regularContainer, std::shared_ptr<ResourcesManager> resourcesManager,
    std::shared_ptr<GradientScheme> gradientScheme, std::shared_ptr<IDynamicBottomSource> dynamicBottomSource)
    : LevelResource(std::move(dynamicBottomSource)),
      _createManager(ClassExtensions::ThrowIfNull(createManager)),
      _levelRegularTypeFactory(ClassExtensions::ThrowIfNull(levelRegularTypeFactory)),
      _gamePlaySettings(ClassExtensions::ThrowIfNull(gamePlaySettings)),
      _gameFastData(ClassExtensions::ThrowIfNull(gameFastData)),
      _levelRegularService(ClassExtensions::ThrowIfNull(levelRegularService)),
      _touchLevelController(ClassExtensions::ThrowIfNull(touchLevelController)),
      _missClickSettings(ClassExtensions::ThrowIfNull(missClickSettings)),
      _regularContainer(ClassExtensions::ThrowIfNull(regularContainer)),
      _resourcesManager(ClassExtensions::ThrowIfNull(resourcesManager)),
      _gradientScheme(ClassExtensions::ThrowIfNull(gradientScheme)) {}

platform::async::Task<std::shared_ptr<LevelRegularPresenter>> RegularLevelResource::CreateAsync() {
  // The model keeps the stored number as it is, while the config is found by the number the
  // service has wrapped to the list of levels, so past the end of that list the two can differ.
  const int number = _gameFastData->LevelNumber()->GetData();
  const LevelConfigWrapper& wrapper = _levelRegularService->GetRegularLevelConfig();
  // The service's reference is used only here, before the first co_await. The config made from it
  // has shared ownership and lasts through the suspensions.
  auto config = std::make_shared<const LevelRegularConfig>(wrapper.Value);
  auto typeSettings = std::make_shared<const LevelTypeSettings>(_levelRegularTypeFactory->Create(config->GetLevelTypeName()));

  std::shared_ptr<LevelRegularViewModel> viewModel = co_await CreateViewModel(config);
  const int itemsCount = static_cast<int>(viewModel->Environment().LevelImage->levelItems.size());
  auto model = std::make_shared<LevelRegularModel>(number, config, typeSettings, itemsCount);
  auto camera = platform::MakeSharedTracked<LevelRegularCamera>(viewModel->LevelShape());
  camera->SetBorders(config->CameraBorders);
  auto selection = std::make_shared<LevelSelection>(_touchLevelController, *_missClickSettings);
  auto timer = platform::MakeSharedTracked<LevelTimer>(static_cast<float>(config->estimatedTime),
                                                       static_cast<float>(_gamePlaySettings->RedZoneTime));
  co_return std::make_shared<LevelRegularPresenter>(model, viewModel, camera, selection, timer);
}

platform::async::Task<std::shared_ptr<LevelRegularViewModel>> RegularLevelResource::CreateViewModel(
    std::shared_ptr<const LevelRegularConfig> config) {
  std::shared_ptr<LevelRegularEnvironment> environment = co_await CreateEnvironment(config);
  // Must follow the wait above, because CreateEnvironment fills _imageSize. Before that, size and
  // rect would not describe this picture.
  auto shape = CreateShape(_imageSize, GetImageRect());
  co_return std::make_shared<LevelRegularViewModel>(environment, shape);
}

platform::async::Task<std::shared_ptr<LevelRegularEnvironment>> RegularLevelResource::CreateEnvironment(
    std::shared_ptr<const LevelRegularConfig> config) {
  using platform::scene::GameObject;
  using platform::scene::SpriteRenderer;
  auto environment = std::make_shared<LevelRegularEnvironment>();
  auto& container = _createManager->InstantiateTemplateForComponent<LevelRegularContainer>(*_regularContainer->Template);
  environment->Container = &container;
  // Lives in the coroutine frame, so it covers both waits below: a throw, or the frame being
  // destroyed while suspended, takes the container away with what was put under it.
  LevelContainerGuard guard(&container.gameObject());
  auto* foreground = container.ContainerForeground.Get();
  auto* background = container.ContainerBackground.Get();

  auto provider = _resourcesManager->LevelResourceProvider();
  auto backgroundTemplate = co_await provider->LoadSceneObjectAsync(config->BackgroundKey);
  // The scene can change while this coroutine is suspended. With the container gone, foreground
  // and background would point at destroyed objects, so the build stops before using them.
  if (!environment->Container) throw platform::InvalidOperationException("The level container went while loading");
  GameObject& backgroundObject = _createManager->InstantiateTemplate(*backgroundTemplate, foreground);
  environment->Background = &backgroundObject.transform();
  auto renderers = backgroundObject.GetComponentsInChildren<SpriteRenderer>(true);
  // Measured over the background's renderers before the container is mirrored. The items have no
  // part in it, so an item lying outside the background does not widen the picture.
  const platform::Vector3 size = SpriteRendererExtension::GetSize(renderers);
  _imageSize = size;
  backgroundObject.transform().SetPosition({0, 0, 0});
  for (auto* renderer : renderers) renderer->SetSortingOrder(LevelSortingOrders::LEVEL);

  auto itemsTemplate = co_await provider->LoadSceneObjectComponentAsync<LevelImage>(config->ItemsKey);
  if (!environment->Container) throw platform::InvalidOperationException("The level container went while loading");
  auto& image = _createManager->InstantiateTemplateForComponent(itemsTemplate, foreground);
  environment->LevelImage = &image;
  image.transform().SetPosition({0, 0, 0});
  AddItemHighlights(*environment);

  // Mirroring is done once, on the container, so background and items flip together: a scale of
  // (1, 1, 1) becomes (-1, 1, 1). What is added under it later inherits the flip.
  if (config->IsXReflected) {
    auto scale = container.transform().LocalScale();
    scale.x = -scale.x;
    container.transform().SetLocalScale(scale);
  }

  auto& blank = _createManager->InstantiateTemplateForComponent<SpriteRenderer>(_gamePlaySettings->blankTemplate, foreground);
  environment->Blank = &blank;
  blank.transform().SetLocalPosition({0, 0, 0});
  blank.SetSortingOrder(LevelSortingOrders::ABOVE_UI_BLANK);
  blank.gameObject().SetActive(false);

  auto& shine = _createManager->InstantiateTemplateForComponent<ShineMask>(_gamePlaySettings->shineEffectTemplate, foreground);
  environment->ShineEffect = &shine;
  shine.transform().SetLocalScale(_imageSize);
  shine.SetSortingRange(LevelSortingOrders::ABOVE_UI_FOREGROUND_ITEMS, LevelSortingOrders::ABOVE_UI_MASK);
  shine.gameObject().SetActive(false);

  auto& back = _createManager->InstantiateTemplateForComponent<GradientCanvas>(_gamePlaySettings->gradientCanvasTemplate, background);
  auto& front = _createManager->InstantiateTemplateForComponent<GradientCanvas>(_gamePlaySettings->gradientCanvasTemplate, foreground);
  back.gameObject().SetName("BackgroundGradient");
  front.gameObject().SetName("ForegroundGradient");
  environment->GradientBackground = &back;
  environment->GradientForeground = &front;
  // Both canvases get the same width and height as the shape, so the gradients and the camera
  // limits work from one size.
  for (GradientCanvas* canvas : {&back, &front}) canvas->SetBounds({_imageSize.x, _imageSize.y}, {0, 0});
  back.SetSortingOrder(LevelSortingOrders::BACKGROUND);
  front.SetSortingOrder(LevelSortingOrders::FOREGROUND);
  back.SetAlpha(1.0f);

  ApplyColourScheme(*environment);
  // The container now outlives this call. A step that can throw belongs above this line, or its
  // failure would leave the objects in the scene.
  guard.Release();
  co_return environment;
}

// Centred on the origin, where CreateEnvironment puts the background: a size of 20 by 12 gives
// (-10, -6, 20, 12). Meaningful only once that method has measured the picture.
platform::Rect RegularLevelResource::GetImageRect() const {
  return {-_imageSize.x / 2, -_imageSize.y / 2, _imageSize.x, _imageSize.y};
}

// The level and item counters are read separately, while the item colour and item gradient share
// one index. A scheme without a background gradient hands the canvas a null pointer.
void RegularLevelResource::ApplyColourScheme(const LevelRegularEnvironment& environment) {
  const GradientScheme& scheme = *_gradientScheme;
  const int levelIndex = _gameFastData->GradientLevelNumber();
  const int itemIndex = _gameFastData->GradientItemNumber();
  environment.GradientBackground->SetGradient(scheme.levelBackgroundGradient ? &*scheme.levelBackgroundGradient : nullptr);
  environment.GradientForeground->SetGradient(&scheme.LevelGradient(levelIndex));
  environment.LevelImage->SetGradientAndColor(scheme.useItemGradient, scheme.ItemColor(itemIndex),
                                              &scheme.ItemGradient(itemIndex));
}

// Puts one hidden highlight under each item and stores it on the item. An empty template key turns
// this off and leaves the items' itemGradient as it was.
void RegularLevelResource::AddItemHighlights(const LevelRegularEnvironment& environment) {
  if (_gamePlaySettings->itemGradient.empty()) return;
  auto highlightTemplate = _createManager->LoadTemplate(_gamePlaySettings->itemGradient);
  for (auto& item : environment.LevelImage->levelItems) {
    // Empty entries are passed over. An item without a sprite renderer still gets a highlight,
    // only without SetShape.
    if (!item) continue;
    auto& highlight = _createManager->InstantiateTemplateForComponent<LevelItemGradient>(*highlightTemplate, &item->transform());
    if (item->spriteRenderer) highlight.SetShape(item->spriteRenderer->sprite());
    highlight.gameObject().SetActive(false);
    item->itemGradient = &highlight;
  }
}

}  // namespace game
