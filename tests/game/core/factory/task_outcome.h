/*
 * Turns the end of a coroutine into plain fields. Watch starts an observing coroutine and returns
 * the record it fills, which a test reads once enough frames have run.
 */
#pragma once
// Awaits a task and keeps its outcome, so a test can look at it after frames have run.
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/async/task.h"
#include "platform/base/exceptions.h"

namespace game::factory_test {

template <typename T>
struct Outcome {
  std::optional<T> value;
  std::exception_ptr error;
  std::string message;
  bool canceled = false;
  bool done = false;
};

template <typename T>
platform::async::Task<void> Observe(platform::async::Task<T> task, std::shared_ptr<Outcome<T>> outcome) {
  try {
    outcome->value = co_await std::move(task);
  } catch (const platform::OperationCanceledException& e) {
    // Cancellation is kept apart from failure: error stays null and only canceled and the message
    // are set.
    outcome->canceled = true;
    outcome->message = e.what();
  } catch (const std::exception& e) {
    outcome->error = std::current_exception();
    outcome->message = e.what();
  }
  // Set last, so once done is true the other fields are final.
  outcome->done = true;
}

template <typename T>
std::shared_ptr<Outcome<T>> Watch(platform::async::Task<T> task) {
  // The coroutine and the test share ownership, so the record stays valid whichever of them ends
  // first.
  auto outcome = std::make_shared<Outcome<T>>();
  Observe(std::move(task), outcome).Forget();
  return outcome;
}

}  // namespace game::factory_test
