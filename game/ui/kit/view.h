#pragma once
// View: the root behaviour of every view and view component. It has no state; it lets template
// lists and plain view parts (a lives indicator, a product group) share one base type.
#include "platform/scene/component.h"

namespace game {

class View : public platform::scene::Component {};

}  // namespace game
