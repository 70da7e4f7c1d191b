#pragma once
// AsyncOperation: the progress of a scene load started with World::LoadSceneAsync.
//
//   auto op = world.LoadSceneAsync(2);
//   op->SetAllowSceneActivation(false);   // hold at 0.9, e.g. until a transition covers the screen
//   ... later ...
//   op->SetAllowSceneActivation(true);    // activates on a following frame
//   auto c = op->OnCompleted.Subscribe([] { ... });
//
// Progress climbs from 0 to 0.9 over World::kPrepareFrames frames, stays at 0.9 while activation
// is not allowed, then the scene activates: Progress() 1, IsDone() true, OnCompleted raised once.
// Only the World advances an operation. The World keeps running operations alive, so the caller may
// drop its pointer. Loads run one at a time in the order they were asked for.
#include "platform/base/event.h"

namespace platform::scene {

class World;

class AsyncOperation {
 public:
  AsyncOperation(int buildIndex) : _buildIndex(buildIndex) {}  // NOLINT: made by the World

  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  bool AllowSceneActivation() const { return _allowSceneActivation; }
  void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }
  int BuildIndex() const { return _buildIndex; }

  platform::Event<> OnCompleted;

 private:
  friend class World;

  int _buildIndex;
  int _framesPrepared = 0;
  float _progress = 0.0f;
  bool _done = false;
  bool _allowSceneActivation = true;
};

}  // namespace platform::scene
