#pragma once
// LevelRegularCamera: the regular level's camera. This first version only frames the picture:
// Prepare fits the whole picture (the shape's full rectangle, bottom strip included) in the main
// camera, centred. Dragging, pinching and clamping come with the camera controller.
//
//   auto camera = std::make_shared<LevelRegularCamera>(shape);
//   camera->Prepare();                 // whole picture in view
//   camera->Start(); camera->Pause(); camera->UnPause(); camera->Stop(); camera->Dispose();
//   float size = camera->OrthographicSize();
//
// Without a main camera Prepare logs a warning and keeps the size it would have set, which
// OrthographicSize then reports. Main thread only.
#include <memory>

namespace game {

class LevelShape;

class LevelRegularCamera {
 public:
  // ArgumentNullException "levelShape".
  explicit LevelRegularCamera(std::shared_ptr<LevelShape> levelShape);
  virtual ~LevelRegularCamera() = default;

  virtual void Prepare();
  virtual void Start() { _isRunning = true; }
  virtual void Stop() { _isRunning = false; }
  virtual void Dispose() { _isRunning = false; }
  void Pause() { _isPaused = true; }
  void UnPause() { _isPaused = false; }

  bool IsPaused() const { return _isPaused; }
  bool IsRunning() const { return _isRunning; }
  // The main camera's orthographic size; the fitted size when there is no main camera.
  float OrthographicSize() const;
  const LevelShape& Shape() const { return *_levelShape; }

 private:
  std::shared_ptr<LevelShape> _levelShape;
  float _fittedSize = 0.0f;
  bool _isPaused = false;
  bool _isRunning = false;
};

}  // namespace game
