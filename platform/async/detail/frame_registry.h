#pragma once
// Internal: the Runtime's list of coroutine frames that are alive. Every Task coroutine's promise
// is a FrameNode; it links itself into the registry of the Runtime that is current when the
// coroutine starts and unlinks when its frame is destroyed (at its end, or by the Runtime).
//
// The list is intrusive so that starting a coroutine costs no allocation beyond its frame.
// Main-thread only.
#include <coroutine>
#include <cstddef>

namespace platform::async::detail {

class FrameRegistry;

class FrameNode {
 public:
  FrameNode() = default;
  FrameNode(const FrameNode&) = delete;
  FrameNode& operator=(const FrameNode&) = delete;
  ~FrameNode();

  // Links this frame into the current Runtime's registry; frames made with no Runtime stay unlinked.
  void AttachToCurrentRuntime(std::coroutine_handle<> frame);

 private:
  friend class FrameRegistry;
  FrameRegistry* _registry = nullptr;
  FrameNode* _prev = nullptr;
  FrameNode* _next = nullptr;
  std::coroutine_handle<> _frame;
};

class FrameRegistry {
 public:
  FrameRegistry() = default;
  FrameRegistry(const FrameRegistry&) = delete;
  FrameRegistry& operator=(const FrameRegistry&) = delete;

  void Link(FrameNode& node, std::coroutine_handle<> frame);
  void Unlink(FrameNode& node);
  size_t Count() const { return _count; }

  // Destroys every linked frame without resuming it. Destroying one frame may destroy or create
  // others; the loop runs until the list is empty.
  void DestroyAll();

 private:
  FrameNode* _head = nullptr;
  size_t _count = 0;
};

// The registry of Runtime::Current(), or null when there is none.
FrameRegistry* CurrentFrameRegistry();

}  // namespace platform::async::detail
