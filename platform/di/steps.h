#pragma once
// The lifecycle steps a service may take part in, by deriving from these interfaces:
//
//   class LivesManager : public di::IInitializable, public di::ITickable, public di::IDisposable { ... };
//
// The container reads the steps from the concrete type when it is bound (compile time), so a service
// bound only as itself still gets them. A service with any step is made at Build(). Order:
// Initialize and (Late)Tick in binding order, Dispose in reverse order of creation; each object is
// called once per step even when it is bound under several interfaces.
#include <memory>
#include <type_traits>

namespace platform::di {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

// The step faces of one object; null where the type has no such step.
struct StepSet {
  IInitializable* initializable = nullptr;
  ITickable* tickable = nullptr;
  ILateTickable* lateTickable = nullptr;
  IDisposable* disposable = nullptr;
};

template <typename T>
inline constexpr bool kHasSteps = std::is_base_of_v<IInitializable, T> || std::is_base_of_v<ITickable, T> ||
                                  std::is_base_of_v<ILateTickable, T> || std::is_base_of_v<IDisposable, T>;

// Reads the step faces of an object held as shared_ptr<void> that points at a T.
template <typename T>
StepSet StepsOf(const std::shared_ptr<void>& object) {
  T* typed = static_cast<T*>(object.get());
  StepSet steps;
  if constexpr (std::is_base_of_v<IInitializable, T>) steps.initializable = typed;
  if constexpr (std::is_base_of_v<ITickable, T>) steps.tickable = typed;
  if constexpr (std::is_base_of_v<ILateTickable, T>) steps.lateTickable = typed;
  if constexpr (std::is_base_of_v<IDisposable, T>) steps.disposable = typed;
  return steps;
}

}  // namespace platform::di
