/*
 * Gives seconds since construction from the steady clock, which wall-clock changes do not move,
 * and sleeps until a given moment on that scale.
 */
#include "platform/app/clock.h"

#include <chrono>
#include <thread>

namespace platform::app {

namespace {
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SystemClock::SystemClock() : _origin(SteadySeconds()) {}

double SystemClock::Now() const { return SteadySeconds() - _origin; }

void SystemClock::WaitUntil(double seconds) {
  const double remaining = seconds - Now();
  // At 2.0, waiting for 2.5 sleeps 0.5; a past moment returns at once.
  if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

}  // namespace platform::app
