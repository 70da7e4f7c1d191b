#pragma once
// LevelBroadcast: the empty base of the two picture components (LevelImage, LevelStuffImage), so
// code that only needs "the picture of this level" can find either kind with one lookup.
#include "platform/scene/component.h"

namespace game {

class LevelBroadcast : public platform::scene::Component {};

}  // namespace game
