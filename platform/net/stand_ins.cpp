/*
 * Answers probes from a script instead of a network. The factory and its pings share one State:
 * the factory writes the answer and the late-answer count, the pings read them and count
 * themselves in and out of the live total. A ping copies what it needs when constructed and
 * settles its outcome inside Poll, unless Destroy ends it first.
 */
#include "platform/net/stand_ins.h"

#include "platform/app/time.h"

namespace platform::net {

struct ScriptedPingFactory::State {
  PingAnswer answer = PingAnswer::Complete;
  std::function<double()> realtime;
  std::vector<PingTarget> started;
  int live = 0;
  uint64_t lateAnswers = 0;  // how many times CompleteRunning() was called
};

namespace {

class ScriptedPing final : public IPing {
 public:
  ScriptedPing(std::shared_ptr<ScriptedPingFactory::State> state, const PingTarget& target)
      : _state(std::move(state)),
        _answer(_state->answer),
        _deadline(_state->realtime() + target.timeoutSeconds),
        _lateAnswersAtStart(_state->lateAnswers) {
    ++_state->live;
  }
  ~ScriptedPing() override { Release(); }
  ScriptedPing(const ScriptedPing&) = delete;
  ScriptedPing& operator=(const ScriptedPing&) = delete;

  PingStatus Poll() override {
    if (_status != PingStatus::Running) return _status;
    switch (_answer) {
      case PingAnswer::Complete: _status = PingStatus::Completed; break;
      case PingAnswer::Fail: Fail("Connection refused"); break;
      case PingAnswer::Silent:
        // Comparing counts instead of testing a flag limits a late answer to the pings already
        // started: one begun at count 2 completes once the count is 3, while one begun at 3 keeps
        // waiting. This test precedes the deadline, so a late answer wins even if the time-out has
        // also passed.
        if (_state->lateAnswers != _lateAnswersAtStart) {
          _status = PingStatus::Completed;
        } else if (_state->realtime() >= _deadline) {
          Fail("timed out");
        }
        break;
    }
    return _status;
  }

  void Destroy() override {
    if (_status == PingStatus::Running) Fail("destroyed");
    Release();
  }

  std::string FailureReason() const override { return _failure; }

 private:
  void Fail(std::string reason) {
    _status = PingStatus::Failed;
    _failure = std::move(reason);
  }
  // Reached from both Destroy and the destructor; the flag makes a ping leave the live count only
  // once.
  void Release() {
    if (_released) return;
    _released = true;
    --_state->live;
  }

  // Must stay declared before the next three members, whose initialisers read through it.
  std::shared_ptr<ScriptedPingFactory::State> _state;
  PingAnswer _answer;
  double _deadline;
  uint64_t _lateAnswersAtStart;
  PingStatus _status = PingStatus::Running;
  std::string _failure;
  bool _released = false;
};

}  // namespace

ScriptedPingFactory::ScriptedPingFactory(PingAnswer answer, std::function<double()> realtime)
    : _state(std::make_shared<State>()) {
  _state->answer = answer;
  _state->realtime = realtime ? std::move(realtime) : [] { return platform::app::Time::RealtimeSinceStartup(); };
}

void ScriptedPingFactory::SetAnswer(PingAnswer answer) { _state->answer = answer; }
PingAnswer ScriptedPingFactory::Answer() const { return _state->answer; }
void ScriptedPingFactory::CompleteRunning() { ++_state->lateAnswers; }

std::unique_ptr<IPing> ScriptedPingFactory::StartPing(const PingTarget& target) {
  _state->started.push_back(target);
  return std::make_unique<ScriptedPing>(_state, target);
}

const std::vector<PingTarget>& ScriptedPingFactory::Started() const { return _state->started; }
int ScriptedPingFactory::LiveCount() const { return _state->live; }

}  // namespace platform::net
