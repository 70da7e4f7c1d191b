#pragma once
// A device connection the test switches: online by default (the headless game itself runs offline).
//
//   auto ethernet = std::make_shared<testing_support::SwitchableEthernet>();
//   ethernet->connected = false;
//   ethernet->changed.Raise();   // what a real connection change tells its listeners
#include <functional>

#include "game/core/device/i_ethernet_service.h"
#include "platform/base/event.h"

namespace testing_support {

struct SwitchableEthernet final : game::IEthernetService {
  bool connected = true;
  bool IsConnected() const override { return connected; }
  platform::Connection SubscribeConnectionChanged(std::function<void()> handler) override {
    return changed.Subscribe(std::move(handler));
  }
  void UnsubscribeConnectionChanged(platform::Connection& connection) override { connection.Disconnect(); }
  void StartMonitoring() override {}
  platform::Event<> changed;
};

}  // namespace testing_support
