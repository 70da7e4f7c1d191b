#pragma once
// Tweener<T>: the value tween. It moves from the value its getter returns at its first update
// (after the delay) to an end value, writing every step through its setter. To() in tweens.h
// makes one; T is float, Vector2, Vector3 or Color. See tween.h for the life and stop rules.
//
//   auto move = platform::tween::To([&] { return node.Position(); },
//                                   [&](platform::Vector3 p) { node.SetPosition(p); },
//                                   platform::Vector3{2, 1, 0}, 0.5f);
//
// The getter runs once; the setter runs on every update, on Complete and on Rewind, and never
// after the tween died or its target went.
#include <functional>
#include <memory>

#include "platform/base/color.h"
#include "platform/base/vector.h"
#include "platform/tween/tween.h"

namespace platform::tween {

template <typename T>
class Tweener final : public Tween {
  struct Passkey {
    explicit Passkey() = default;
  };

 public:
  // Throws ArgumentNullException for a missing getter or setter, ArgumentException for a
  // negative or non-finite duration, InvalidOperationException when no tween system exists.
  static std::shared_ptr<Tweener> Create(std::function<T()> getter, std::function<void(T)> setter, T end,
                                         float duration);
  Tweener(Passkey, std::function<T()> getter, std::function<void(T)> setter, T end, double duration);

  const T& StartValue() const { return _start; }
  const T& EndValue() const { return _end; }

 protected:
  void DoStartup() override;
  bool DoGoto(double previous, double position, Callbacks callbacks) override;
  void DoRewind() override;
  void DoRelease() override;

 private:
  std::function<T()> _getter;
  std::function<void(T)> _setter;
  T _start{};
  T _end;
};

extern template class Tweener<float>;
extern template class Tweener<Vector2>;
extern template class Tweener<Vector3>;
extern template class Tweener<Color>;

}  // namespace platform::tween
