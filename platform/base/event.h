#pragma once
// Event<Args...>: a synchronous multicast notification.
//
//   platform::Event<int> OnChanged;
//   platform::Connection c = OnChanged.Subscribe([](int v) { ... });
//   OnChanged.Raise(3);
//   OnChanged.Unsubscribe(c);          // or keep a ScopedConnection, which does it on destruction
//
// Re-entrancy rules:
// - A handler may subscribe, unsubscribe (itself or any other) or destroy the event's owner while a
//   raise is running. Removed handlers are nulled at once and pruned when the outermost raise ends, so
//   a handler removed mid-raise never runs afterwards.
// - A handler added mid-raise does not run in that raise; it runs from the next one.
// - If the event itself is destroyed mid-raise, the raise stops after the running handler returns.
// - The handler is moved into a local copy before it runs, so a handler that unsubscribes itself keeps
//   its captures alive until it returns.
// - A handler that throws ends a Raise and the error reaches the caller. RaiseIsolated instead hands
//   the error to its callback and runs the remaining handlers.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace detail {
// Shared between an event and its connections, so a connection can outlive its event safely.
struct EventCore {
  virtual ~EventCore() = default;
  virtual void Remove(uint64_t id) = 0;
  virtual bool Contains(uint64_t id) const = 0;
};
}  // namespace detail

// A handle to one subscription. Copyable; Disconnect() or the event's Unsubscribe removes exactly it.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::EventCore> core, uint64_t id) : _core(std::move(core)), _id(id) {}

  void Disconnect() {
    if (auto core = _core.lock()) core->Remove(_id);
    _core.reset();
    _id = 0;
  }
  // Asks the event, so a copy reads as disconnected once any copy, Unsubscribe or Clear removed it.
  bool IsConnected() const {
    if (_id == 0) return false;
    auto core = _core.lock();
    return core && core->Contains(_id);
  }
  uint64_t Id() const { return _id; }

 private:
  std::weak_ptr<detail::EventCore> _core;
  uint64_t _id = 0;
};

// Move-only owner of a connection: disconnects when destroyed or reassigned.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : _c(std::move(c)) {}  // NOLINT: implicit from Subscribe's result
  ScopedConnection(ScopedConnection&& o) noexcept : _c(std::exchange(o._c, Connection{})) {}
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      _c.Disconnect();
      _c = std::exchange(o._c, Connection{});
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { _c.Disconnect(); }

  void Disconnect() { _c.Disconnect(); }
  bool IsConnected() const { return _c.IsConnected(); }

 private:
  Connection _c;
};

// Holds many scoped connections; handy for a dispose step that drops every subscription at once.
class ConnectionBag {
 public:
  void Add(Connection c) { _items.emplace_back(std::move(c)); }
  ConnectionBag& operator+=(Connection c) {
    Add(std::move(c));
    return *this;
  }
  void Clear() { _items.clear(); }
  size_t Size() const { return _items.size(); }

 private:
  std::vector<ScopedConnection> _items;
};

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : _core(std::make_shared<Core>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { _core->alive = false; }

  [[nodiscard]] Connection Subscribe(Handler handler) {
    const uint64_t id = ++_core->nextId;
    _core->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return Connection(_core, id);
  }

  void Unsubscribe(Connection& c) { c.Disconnect(); }
  void Unsubscribe(Connection&& c) { c.Disconnect(); }

  void Raise(Args... args) {
    Run([&](Handler& h) { h(args...); });
  }

  // For a source that must keep going whatever its listeners do (a clock): a handler that throws is
  // handed to onError with its exception, and the raise goes on with the next handler.
  void RaiseIsolated(const std::function<void(std::exception_ptr)>& onError, Args... args) {
    Run([&](Handler& h) {
      try {
        h(args...);
      } catch (...) {
        onError(std::current_exception());
      }
    });
  }

  void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

  size_t HandlerCount() const {
    return static_cast<size_t>(std::count_if(_core->handlers.begin(), _core->handlers.end(),
                                             [](const Entry& e) { return e.fn != nullptr; }));
  }
  bool HasHandlers() const { return HandlerCount() > 0; }
  void Clear() {
    for (auto& e : _core->handlers) e.fn.reset();
    if (_core->raiseDepth == 0) _core->Prune();
  }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<Handler> fn;
  };
  struct Core : detail::EventCore {
    std::vector<Entry> handlers;
    uint64_t nextId = 0;
    int raiseDepth = 0;
    bool alive = true;
    bool Contains(uint64_t id) const override {
      return alive && std::any_of(handlers.begin(), handlers.end(),
                                  [id](const Entry& e) { return e.id == id && e.fn != nullptr; });
    }
    void Remove(uint64_t id) override {
      for (auto& e : handlers) {
        if (e.id == id) e.fn.reset();
      }
      if (raiseDepth == 0) Prune();
    }
    void Prune() {
      handlers.erase(std::remove_if(handlers.begin(), handlers.end(), [](const Entry& e) { return !e.fn; }),
                     handlers.end());
    }
  };
  template <typename Invoke>
  void Run(const Invoke& invoke) {
    // Keep the core alive even if the owner (and this event) is destroyed by a handler.
    std::shared_ptr<Core> core = _core;
    const size_t count = core->handlers.size();
    // A throwing handler must still end the raise, or removed handlers would never be pruned again.
    const RaiseScope scope(*core);
    for (size_t i = 0; i < count && i < core->handlers.size(); ++i) {
      std::shared_ptr<Handler> h = core->handlers[i].fn;
      if (!h) continue;
      invoke(*h);
      if (!core->alive) break;
    }
  }

  struct RaiseScope {
    Core& core;
    explicit RaiseScope(Core& c) : core(c) { ++core.raiseDepth; }
    ~RaiseScope() {
      if (--core.raiseDepth == 0) core.Prune();
    }
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;
  };
  std::shared_ptr<Core> _core;
};

}  // namespace platform
