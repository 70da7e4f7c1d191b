#pragma once
// Where real time comes from. The engine reads Now() once per frame and paces frames with
// WaitUntil(). SystemClock sleeps; ManualClock jumps, so tests and headless runs step frames of a
// fixed length and advance real time without sleeping.
#include <atomic>
#include <memory>

namespace platform::app {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual double Now() const = 0;              // seconds since the clock was made
  virtual void WaitUntil(double seconds) = 0;  // returns at or after that moment
};

class SystemClock final : public IClock {
 public:
  SystemClock();
  double Now() const override;
  void WaitUntil(double seconds) override;

 private:
  double _origin;
};

class ManualClock final : public IClock {
 public:
  double Now() const override { return _now.load(); }
  void WaitUntil(double seconds) override {
    if (seconds > _now.load()) _now.store(seconds);
  }
  void Advance(double seconds) { _now.store(_now.load() + seconds); }

 private:
  std::atomic<double> _now{0.0};
};

}  // namespace platform::app
