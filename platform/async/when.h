#pragma once
// Combining tasks.
//
//   size_t first = co_await WhenAny(Delay(5.0, TimeKind::Scaled, token), WaitUntil(adReady, token));
//   co_await WhenAll(std::move(loads));                        // std::vector<Task<void>>
//   auto [picture, items] = co_await WhenAll(LoadPicture(), LoadItems());   // a tuple of results
//
// WhenAny completes when the first of its tasks finishes, with that task's index (its position in
// the arguments or the vector). If that task failed, WhenAny fails with its exception. The others
// go on detached: cancel their token to stop them. A later fault of one of them is logged as
// unobserved (cancellations quietly ignored). An empty vector is a programming error.
//
// WhenAll completes when every task has finished. With values it yields them in argument order (a
// std::tuple; void tasks give std::monostate) or a std::vector; with only void tasks it yields
// nothing. If any task faulted, WhenAll fails with the first fault once all are done (further
// faults are logged); otherwise, if any was cancelled, it throws OperationCanceledException. An
// empty vector completes at once.
//
// Tasks already finished count at once, so the result may be complete when the call returns.
// Passing an empty Task (default-made or moved from) throws ArgumentException from the call.
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"

namespace platform::async {

namespace detail {

void RequireValidTask(bool valid, const char* caller, size_t index);

class AnyState {
 public:
  Task<size_t> GetTask() const { return _source.GetTask(); }
  void Finish(size_t index, std::exception_ptr error);

 private:
  TaskCompletionSource<size_t> _source;
};

template <typename T>
Task<void> WatchAny(Task<T> task, std::shared_ptr<AnyState> state, size_t index) {
  std::exception_ptr error;
  try {
    co_await task;
  } catch (...) {
    error = std::current_exception();
  }
  state->Finish(index, std::move(error));
}

// Counts tasks home and keeps the exception WhenAll will report.
class AllOutcome {
 public:
  explicit AllOutcome(size_t count) : _remaining(count) {}
  // True when this was the last task.
  bool Arrive(std::exception_ptr error);
  // The exception to fail with, or null when every task succeeded.
  std::exception_ptr Failure() const { return _fault ? _fault : _cancel; }

 private:
  size_t _remaining;
  std::exception_ptr _fault;
  std::exception_ptr _cancel;
};

template <typename T>
using WhenSlot = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename... T>
using WhenAllResult = std::conditional_t<(std::is_void_v<T> && ...), void, std::tuple<WhenSlot<T>...>>;

template <typename... T>
class TupleAllState {
 public:
  using Result = WhenAllResult<T...>;
  TupleAllState() : _outcome(sizeof...(T)) {}
  Task<Result> GetTask() const { return _source.GetTask(); }

  template <size_t I, typename V>
  void Set(V&& value) {
    std::get<I>(_values).emplace(std::forward<V>(value));
  }
  void Arrive(std::exception_ptr error) {
    if (!_outcome.Arrive(std::move(error))) return;
    if (auto failure = _outcome.Failure()) {
      _source.SetException(failure);
    } else if constexpr (std::is_void_v<Result>) {
      _source.SetResult();
    } else {
      _source.SetResult(std::apply([](auto&... slot) { return Result(std::move(*slot)...); }, _values));
    }
  }

 private:
  AllOutcome _outcome;
  std::tuple<std::optional<WhenSlot<T>>...> _values;
  TaskCompletionSource<Result> _source;
};

template <size_t I, typename T, typename State>
Task<void> WatchAllSlot(Task<T> task, std::shared_ptr<State> state) {
  std::exception_ptr error;
  try {
    if constexpr (std::is_void_v<T>) {
      co_await task;
      state->template Set<I>(std::monostate{});
    } else {
      state->template Set<I>(co_await std::move(task));
    }
  } catch (...) {
    error = std::current_exception();
  }
  state->Arrive(std::move(error));
}

template <typename T>
class VectorAllState {
 public:
  using Result = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;
  explicit VectorAllState(size_t count) : _outcome(count), _values(std::is_void_v<T> ? 0 : count) {}
  Task<Result> GetTask() const { return _source.GetTask(); }

  template <typename V>
  void Set(size_t index, V&& value) {
    _values[index].emplace(std::forward<V>(value));
  }
  void Arrive(std::exception_ptr error) {
    if (!_outcome.Arrive(std::move(error))) return;
    if (auto failure = _outcome.Failure()) {
      _source.SetException(failure);
    } else if constexpr (std::is_void_v<T>) {
      _source.SetResult();
    } else {
      std::vector<T> values;
      values.reserve(_values.size());
      for (auto& slot : _values) values.push_back(std::move(*slot));
      _source.SetResult(std::move(values));
    }
  }

 private:
  AllOutcome _outcome;
  std::vector<std::optional<WhenSlot<T>>> _values;
  TaskCompletionSource<Result> _source;
};

template <typename T>
Task<void> WatchAllItem(Task<T> task, std::shared_ptr<VectorAllState<T>> state, size_t index) {
  std::exception_ptr error;
  try {
    if constexpr (std::is_void_v<T>) {
      co_await task;
    } else {
      state->Set(index, co_await std::move(task));
    }
  } catch (...) {
    error = std::current_exception();
  }
  state->Arrive(std::move(error));
}

template <typename... T, size_t... I>
Task<WhenAllResult<T...>> WhenAllTuple(std::index_sequence<I...>, Task<T>... tasks) {
  auto state = std::make_shared<TupleAllState<T...>>();
  auto result = state->GetTask();
  (WatchAllSlot<I>(std::move(tasks), state).Forget(), ...);
  return result;
}

template <typename T>
Task<size_t> WhenAnyVector(std::vector<Task<T>> tasks) {
  if (tasks.empty()) throw ArgumentException("[Task] WhenAny needs at least one task.");
  for (size_t i = 0; i < tasks.size(); ++i) RequireValidTask(tasks[i].IsValid(), "WhenAny", i);
  auto state = std::make_shared<AnyState>();
  auto result = state->GetTask();
  for (size_t i = 0; i < tasks.size(); ++i) WatchAny(std::move(tasks[i]), state, i).Forget();
  return result;
}

template <typename T>
Task<typename VectorAllState<T>::Result> WhenAllVector(std::vector<Task<T>> tasks) {
  for (size_t i = 0; i < tasks.size(); ++i) RequireValidTask(tasks[i].IsValid(), "WhenAll", i);
  auto state = std::make_shared<VectorAllState<T>>(tasks.size());
  auto result = state->GetTask();
  if (tasks.empty()) state->Arrive(nullptr);
  for (size_t i = 0; i < tasks.size(); ++i) WatchAllItem(std::move(tasks[i]), state, i).Forget();
  return result;
}

}  // namespace detail

template <typename... T>
  requires(sizeof...(T) > 0)
Task<size_t> WhenAny(Task<T>... tasks) {
  size_t check = 0;
  (detail::RequireValidTask(tasks.IsValid(), "WhenAny", check++), ...);
  auto state = std::make_shared<detail::AnyState>();
  auto result = state->GetTask();
  size_t index = 0;
  (detail::WatchAny(std::move(tasks), state, index++).Forget(), ...);
  return result;
}

template <typename T>
Task<size_t> WhenAny(std::vector<Task<T>> tasks) {
  return detail::WhenAnyVector(std::move(tasks));
}
Task<size_t> WhenAny(std::vector<Task<void>> tasks);

template <typename... T>
  requires(sizeof...(T) > 0)
Task<detail::WhenAllResult<T...>> WhenAll(Task<T>... tasks) {
  size_t check = 0;
  (detail::RequireValidTask(tasks.IsValid(), "WhenAll", check++), ...);
  return detail::WhenAllTuple(std::index_sequence_for<T...>{}, std::move(tasks)...);
}

template <typename T>
Task<typename detail::VectorAllState<T>::Result> WhenAll(std::vector<Task<T>> tasks) {
  return detail::WhenAllVector(std::move(tasks));
}
Task<void> WhenAll(std::vector<Task<void>> tasks);

}  // namespace platform::async
