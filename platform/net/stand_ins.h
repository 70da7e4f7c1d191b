#pragma once
// Stand-ins for the network probe and the device's reachability, for tests and offline hosts.
//
//   auto pings = std::make_shared<ScriptedPingFactory>();
//   pings->SetAnswer(PingAnswer::Fail);          // as a server that refuses the handshake
//   ... the service starts a ping, which fails at its first Poll
//   pings->SetAnswer(PingAnswer::Complete);      // the network is back: the next ping completes
//   pings->StartCount();                         // how many probes were started
//
//   auto reachability = std::make_shared<ManualReachability>(true);
//   reachability->SetReachable(false);
//
// Implemented: per-ping answers fixed when the ping starts (complete, fail, stay silent); silent
// pings fail when their time-out of real time has passed, as the real probe does; late answers to
// the pings still running (CompleteRunning); a record of every target asked for and of the pings
// still alive. Not implemented: latency (an answering ping completes at its first Poll).
//
// A ping shares its state with its factory, so either may outlive the other. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "platform/net/ping.h"
#include "platform/net/reachability.h"

namespace platform::net {

enum class PingAnswer {
  Complete,  // completes at its first Poll
  Fail,      // fails at its first Poll ("Connection refused")
  Silent,    // runs until its time-out or a late CompleteRunning()
};

class ScriptedPingFactory final : public IPingFactory {
 public:
  // Without a function, real time is platform::app::Time::RealtimeSinceStartup().
  explicit ScriptedPingFactory(PingAnswer answer = PingAnswer::Complete, std::function<double()> realtime = {});

  // The answer of the pings started from now on.
  void SetAnswer(PingAnswer answer);
  PingAnswer Answer() const;
  // Every ping still running completes at its next Poll.
  void CompleteRunning();

  std::unique_ptr<IPing> StartPing(const PingTarget& target) override;

  const std::vector<PingTarget>& Started() const;
  int StartCount() const { return static_cast<int>(Started().size()); }
  // Pings neither destroyed nor deleted.
  int LiveCount() const;

  struct State;

 private:
  std::shared_ptr<State> _state;
};

class ManualReachability final : public IReachability {
 public:
  explicit ManualReachability(bool reachable = true) : _reachable(reachable) {}
  bool IsReachable() override {
    ++_reads;
    return _reachable;
  }
  void SetReachable(bool reachable) { _reachable = reachable; }
  int Reads() const { return _reads; }

 private:
  bool _reachable;
  int _reads = 0;
};

}  // namespace platform::net
