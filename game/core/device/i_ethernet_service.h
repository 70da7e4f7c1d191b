#pragma once
// IEthernetService: whether the game may count on the internet now.
//
//   if (!ethernet->IsConnected()) ShowNoInternet();
//   platform::ScopedConnection c = ethernet->SubscribeConnectionChanged(platform::BindWeak(this, &Badge::Refresh));
//
// OnConnectionChanged is raised after IsConnected has taken its new value, only on a change, on the
// main thread from the frame loop. Only the service raises it; callers add and remove handlers.
#include <functional>

#include "platform/base/event.h"

namespace game {

class IEthernetService {
 public:
  virtual ~IEthernetService() = default;

  virtual bool IsConnected() const = 0;
  // Whether IsConnected is an answer yet: false until the first check has come back, so that a
  // "not connected" before it is not taken for offline.
  virtual bool IsConnectionChecked() const { return true; }
  // The OnConnectionChanged event: add and remove.
  [[nodiscard]] virtual platform::Connection SubscribeConnectionChanged(std::function<void()> handler) = 0;
  virtual void UnsubscribeConnectionChanged(platform::Connection& connection) = 0;
  virtual void StartMonitoring() = 0;
};

}  // namespace game
