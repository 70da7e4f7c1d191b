#pragma once
// The settings of a ParticleSystem, grouped the way effects are authored, and the particle itself.
//
//   auto& main = system.Main();
//   main.startLifetime = 0.8f;
//   main.maxParticles = 100;
//   system.Emission().rateOverTime = 30.0f;
//   system.Shape().shapeType = ShapeType::Box;
//   system.Shape().scale = {2.0f, 0.5f, 0.0f};      // a 2 x 0.5 emitting rectangle
//
// Every field may change at any time; the next simulation step reads it. Values out of range are
// read as the nearest sensible one (a negative rate emits nothing, a duration below 0.001 s counts as
// 0.001 s) rather than rejected, since they come from content.
#include <cstdint>

#include "platform/base/color.h"
#include "platform/base/vector.h"

namespace platform::particles {

enum class SimulationSpace {
  Local,  // particles are stored in the system's local space and follow its node
  World,  // particles are stored in world space and stay where they were emitted
};

enum class StopBehavior {
  StopEmitting,          // live particles finish their lives
  StopEmittingAndClear,  // live particles are removed at once
};

// What a system does at the end of a non-looping cycle. The plain system does nothing with it; a
// UI particle drawer honours None, Disable and Destroy when asked to.
enum class StopAction {
  None,
  Disable,   // the object is deactivated
  Destroy,   // the object is destroyed
  Callback,  // a script callback (not supported here)
};

enum class ShapeType {
  Circle,  // emits from inside a circle of `radius`, outwards from its centre
  Box,     // emits from inside a rectangle of `scale`'s size, along the local +y axis
};

struct MainModule {
  float duration = 5.0f;  // seconds of one emission cycle
  bool loop = true;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;  // world units per second
  float startSize = 1.0f;   // side of the particle's quad, world units
  Color startColor = Color::White();
  int maxParticles = 1000;  // emission beyond it is dropped; lowering it removes the oldest
  SimulationSpace simulationSpace = SimulationSpace::Local;
  bool playOnAwake = true;  // starts playing at the component's first frame unless told otherwise first
  StopAction stopAction = StopAction::None;
};

enum class SheetAnimation {
  WholeSheet,  // every tile in turn, row by row
  SingleRow,   // the tiles of one row
};

// A texture cut into tilesX x tilesY tiles shown one after the other over each particle's life,
// cycleCount times. Only read by drawers that support it (the UI particle drawer).
struct TextureSheetAnimationModule {
  bool enabled = false;
  int tilesX = 1;
  int tilesY = 1;
  SheetAnimation animation = SheetAnimation::WholeSheet;
  int rowIndex = 0;
  float cycleCount = 1.0f;
};

struct EmissionModule {
  bool enabled = true;
  float rateOverTime = 10.0f;  // particles per second of system time
};

struct ShapeModule {
  ShapeType shapeType = ShapeType::Circle;
  float radius = 1.0f;           // circle only; scaled by scale.x and scale.y
  Vector3 position;              // centre of the emitting area in the system's local space
  Vector3 scale = Vector3::One();  // box size, or the circle's stretch
};

// No over-lifetime modules exist, so a particle's current size and colour are its start ones.
struct Particle {
  Vector3 position;  // in the system's simulation space
  Vector3 velocity;  // units per second, same space
  float rotation = 0.0f;  // degrees
  float startSize = 1.0f;
  Color startColor = Color::White();
  float startLifetime = 1.0f;
  float remainingLifetime = 1.0f;

  float CurrentSize() const { return startSize; }
  Color CurrentColor() const { return startColor; }
};

}  // namespace platform::particles
