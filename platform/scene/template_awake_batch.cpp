/*
 * Begins an awake batch on construction and ends it exactly once, in Commit or else in the
 * destructor.
 */
#include "platform/scene/template_awake_batch.h"

#include <exception>

#include "platform/app/log.h"
#include "platform/scene/lifecycle.h"

namespace platform::scene {

AwakeBatch::AwakeBatch(World& world) : _world(world) { detail::Lifecycle::BeginAwakeBatch(_world); }

AwakeBatch::~AwakeBatch() {
  if (!_open) return;
  _open = false;
  // An exception leaving a destructor would terminate the program, so it is logged here.
  try {
    detail::Lifecycle::EndAwakeBatch(_world);
  } catch (const std::exception& e) {
    Log::Error(std::string("[AwakeBatch] A hook threw while an abandoned batch woke its components: ") + e.what());
  }
}

void AwakeBatch::Commit() {
  if (!_open) return;
  // Cleared first, so that if a hook throws out of the next call the destructor does not end the
  // batch again.
  _open = false;
  detail::Lifecycle::EndAwakeBatch(_world);
}

}  // namespace platform::scene
