/*
 * Keeps the live coroutine frames in a doubly linked list threaded through their promises, so that
 * Runtime teardown can find and destroy the ones that never finished.
 */
#include "platform/async/detail/frame_registry.h"

namespace platform::async::detail {

FrameNode::~FrameNode() {
  if (_registry) _registry->Unlink(*this);
}

void FrameNode::AttachToCurrentRuntime(std::coroutine_handle<> frame) {
  if (FrameRegistry* registry = CurrentFrameRegistry()) registry->Link(*this, frame);
}

void FrameRegistry::Link(FrameNode& node, std::coroutine_handle<> frame) {
  node._registry = this;
  node._frame = frame;
  node._prev = nullptr;
  // New nodes go in at the head, so DestroyAll starts with the youngest frame: a coroutine started
  // inside another is destroyed before its caller.
  node._next = _head;
  if (_head) _head->_prev = &node;
  _head = &node;
  ++_count;
}

void FrameRegistry::Unlink(FrameNode& node) {
  if (node._prev) {
    node._prev->_next = node._next;
  } else {
    _head = node._next;
  }
  if (node._next) node._next->_prev = node._prev;
  node._registry = nullptr;
  node._prev = node._next = nullptr;
  --_count;
}

void FrameRegistry::DestroyAll() {
  while (_head) {
    // The promise's destructor unlinks the node, so the head moves on with each frame destroyed.
    std::coroutine_handle<> frame = _head->_frame;
    frame.destroy();
  }
}

}  // namespace platform::async::detail
