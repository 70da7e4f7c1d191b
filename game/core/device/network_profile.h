#pragma once
// NetworkProfile: whether this run may use the network at all. The host fills it from its
// `--offline` flag; the device services read it. Offline, the connection probe never starts
// (IsConnected stays false) and no link is handed to the desktop.
namespace game {

struct NetworkProfile {
  bool offline = false;

  static NetworkProfile Online() { return {false}; }
  static NetworkProfile Offline() { return {true}; }
};

}  // namespace game
