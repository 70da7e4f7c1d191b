/*
 * Builds a hidden-stuff level in one synchronous pass. Create checks the index against the
 * catalogue, has CreateEnvironment put the container, gradient and picture in the scene, then
 * reads size, rect, id and borders from that picture to make the shape, model and camera. Each of
 * the two methods guards the container over its own steps and releases it last, so an error at
 * either stage removes it. The class keeps no result: it travels in the environment and the
 * returned presenter.
 */
#include "game/level/resources/stuff_level_resource.h"

#include "game/core/class_extensions.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/camera/level_stuff_camera.h"
#include "game/level/gradients/gradient_canvas.h"
#include "game/level/items/level_container.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_view_model.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_shape.h"
#include "game/level/play/level_stuff_model.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/resources/level_container_guard.h"
#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/tracked.h"
#include "platform/scene/game_object.h"

namespace game {

StuffLevelResource::StuffLevelResource(std::shared_ptr<CreateManager> createManager,
                                       std::shared_ptr<RegularContainerTemplate> container,
                                       std::shared_ptr<GamePlaySettings> gamePlaySettings,
                                       std::shared_ptr<SearchStuffSettings> searchStuffSettings,
                                       std::shared_ptr<TouchLevelController> touchLevelController,
                                       std::shared_ptr<MissClickSettings> missClickSettings,
                                       std::shared_ptr<IStuffLevelIndexSource> stuffLevelIndexSource,
                                       std::shared_ptr<GradientScheme> gradientScheme,
                                       std::shared_ptr<IDynamicBottomSource> dynamicBottomSource)
    : LevelResource(std::move(dynamicBottomSource)),
      _createManager(ClassExtensions::ThrowIfNull(createManager)),
      _container(ClassExtensions::ThrowIfNull(container)),
      _gamePlaySettings(ClassExtensions::ThrowIfNull(gamePlaySettings)),
      _searchStuffSettings(ClassExtensions::ThrowIfNull(searchStuffSettings)),
      _touchLevelController(ClassExtensions::ThrowIfNull(touchLevelController)),
      _missClickSettings(ClassExtensions::ThrowIfNull(missClickSettings)),
      _stuffLevelIndexSource(ClassExtensions::ThrowIfNull(stuffLevelIndexSource)),
      _gradientScheme(ClassExtensions::ThrowIfNull(gradientScheme)) {}

std::shared_ptr<ILevelPresenter> StuffLevelResource::Create() {
  const int32_t index = _stuffLevelIndexSource->GetCurrentLevelIndex();
  // The range test below would also refuse -1. This check comes first so that the log tells
  // "nothing to play" from a wrong index.
  if (index == IStuffLevelIndexSource::kNoLevel) {
    platform::Log::Error("[StuffLevelResource] No hidden-stuff level to play (index -1); the start is refused.");
    throw platform::InvalidOperationException("[StuffLevelResource] No hidden-stuff level to play.");
  }
  const auto& levels = _searchStuffSettings->allLevels;
  // With 3 levels, 0 to 2 pass and 3 is refused; an empty catalogue refuses every index. The sign
  // is tested before the cast to size_t, which would turn a negative index into a huge one.
  if (index < 0 || static_cast<size_t>(index) >= levels.size()) {
    platform::Log::Error(platform::Format("[StuffLevelResource] Level index {0} is outside the catalogue of {1}; "
                                          "the start is refused.", index, levels.size()));
    throw platform::InvalidOperationException("[StuffLevelResource] Hidden-stuff level index out of range.");
  }

  std::shared_ptr<LevelStuffEnvironment> environment = CreateEnvironment(levels[static_cast<size_t>(index)]);
  // CreateEnvironment has released its own guard by now, so this one takes over while the shape,
  // model, camera and presenter are made.
  LevelContainerGuard guard(&environment->Container->gameObject());
  LevelStuffImage& picture = *environment->LevelStuffImage;
  const platform::Vector2 size = picture.GetSize();
  // Unlike in the regular level, the rect comes from the picture itself and is not computed around
  // the origin.
  auto shape = CreateShape({size.x, size.y, 0.0f}, picture.GetRect());
  auto viewModel = std::make_shared<LevelStuffViewModel>(environment, shape);
  // The catalogue counts from 0 and the model's number from 1: index 0 becomes level 1.
  auto model = std::make_shared<LevelStuffModel>(index + 1, picture.Id, _searchStuffSettings->LivesCountOnStart);
  auto camera = platform::MakeSharedTracked<LevelStuffCamera>(&CameraController::Ensure(), shape);
  camera->SetBorders(picture.cameraBorders);
  auto selection = std::make_shared<LevelSelection>(_touchLevelController, *_missClickSettings);
  auto presenter = std::make_shared<LevelStuffPresenter>(model, viewModel, camera, selection);
  guard.Release();
  return presenter;
}

std::shared_ptr<LevelStuffEnvironment> StuffLevelResource::CreateEnvironment(const std::string& pictureKey) {
  auto environment = std::make_shared<LevelStuffEnvironment>();
  auto& container = _createManager->InstantiateTemplateForComponent<LevelRegularContainer>(*_container->Template);
  environment->Container = &container;
  LevelContainerGuard guard(&container.gameObject());

  auto& gradient = _createManager->InstantiateTemplateForComponent<GradientCanvas>(
      _gamePlaySettings->gradientCanvasTemplate, container.ContainerBackground.Get());
  gradient.gameObject().SetName("BackgroundGradient");
  // Set up from the camera and not from the picture's bounds, so it can be made before the picture
  // exists.
  gradient.SetupToCamera();
  const GradientScheme& scheme = *_gradientScheme;
  gradient.SetGradient(scheme.levelBackgroundGradient ? &*scheme.levelBackgroundGradient : nullptr);
  environment->GradientBackground = &gradient;

  auto& picture = _createManager->InstantiateTemplateForComponent<LevelStuffImage>(
      pictureKey, container.ContainerForeground.Get());
  picture.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  picture.transform().SetLocalRotationZ(0.0f);
  // Set last and in world space, so this decides where the picture stands, whatever the parent's
  // position: an offset of (1.5, -2) puts it at (1.5, -2, 0).
  picture.transform().SetPosition({picture.spawnOffset.x, picture.spawnOffset.y, 0.0f});
  environment->LevelStuffImage = &picture;

  // From here on the caller has to guard the container, as Create does.
  guard.Release();
  return environment;
}

}  // namespace game
