#pragma once
// BindTo: the shape every target-bound tween shares. A value tween whose getter and setter reach
// the object through a weak handle, and whose target is that object, so it dies with it and the
// by-target functions (KillTweensOf, CompleteTweensOf, RewindTweensOf) reach it.
//
//   return detail::BindTo(group, [](gui::CanvasGroup& g) { return g.Alpha(); },
//                         [](gui::CanvasGroup& g, float a) { g.SetAlpha(a); }, alpha, duration);
//
// The tween's target check already keeps a gone object from being touched; the handle makes the
// functions safe as well, whoever calls them. Only the tween layer's own sources include this.
#include <functional>
#include <memory>

#include "platform/base/ref.h"
#include "platform/tween/tweens.h"

namespace platform::tween::detail {

template <typename Object, typename Value, typename Get, typename Set>
std::shared_ptr<Tween> BindTo(Object& object, Get get, Set set, Value end, float duration) {
  const Ref<Object> handle(&object);
  auto tween = To(std::function<Value()>([handle, get] { return handle ? get(*handle) : Value{}; }),
                  std::function<void(Value)>([handle, set](Value value) {
                    if (handle) set(*handle, value);
                  }),
                  end, duration);
  tween->SetTarget(object);
  return tween;
}

}  // namespace platform::tween::detail
