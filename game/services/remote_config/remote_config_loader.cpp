/*
 * Runs start-up attempts over the adapters and answers loads from those that have succeeded. An
 * attempt is a coroutine that records each success and reports the outcomes in one callback; it
 * does not retry by itself, so the caller starts the next attempt. Loads are synchronous: they
 * start the adapters' tasks and take only answers that are already complete. The optional cancel
 * source doubles as the disposed mark, and while it is empty or an attempt is running, loads
 * return null.
 */
#include "game/services/remote_config/remote_config_loader.h"

#include <algorithm>
#include <stdexcept>

#include "game/core/class_extensions.h"
#include "platform/async/delay.h"
#include "platform/base/exceptions.h"

namespace game {

using platform::async::CancellationToken;
using platform::async::CancellationTokenSource;
using platform::async::Task;

const char* AdapterInitStateName(AdapterInitState state) {
  switch (state) {
    case AdapterInitState::None: return "None";
    case AdapterInitState::Success: return "Success";
    case AdapterInitState::Failure: return "Failure";
  }
  return "None";
}

RemoteConfigLoader::RemoteConfigLoader(std::vector<std::shared_ptr<IRemoteConfigAdapter>> adapters,
                                       RemoteConfigSettings settings)
    : _adapters(std::move(adapters)), _cancelToken(std::in_place), _remoteConfigSettings(settings) {
  for (const auto& adapter : _adapters) ClassExtensions::ThrowIfNull(adapter);
}

// A pending attempt holds a shared pointer to the loader, so the destructor cannot run under it;
// stopping an attempt early takes an explicit Dispose.
RemoteConfigLoader::~RemoteConfigLoader() { Dispose(); }

void RemoteConfigLoader::InitAdapters(InitCallback callback, int32_t delayMs) {
  // A call during an attempt or after Dispose is dropped together with its callback, which is then
  // never called.
  if (_initStarted || !_cancelToken) return;
  _initStarted = true;
  AsyncInitAdapters(std::move(callback), delayMs, _cancelToken->Token()).Forget();
}

// The loader must be owned by a shared_ptr, or shared_from_this throws. The token is taken by
// value because Dispose resets the source while this coroutine may be suspended.
Task<void> RemoteConfigLoader::AsyncInitAdapters(InitCallback callback, int32_t delayMs, CancellationToken token) {
  // Held by the attempt: Dispose cancels the token, and every await below then ends it.
  auto self = shared_from_this();
  std::vector<AdapterInitInfo> infos;
  // Dividing by 1000.0 keeps the fraction: 2500 ms waits 2.5 seconds, where integer division would
  // give 2.
  if (delayMs > 0) co_await platform::async::Delay(delayMs / 1000.0, platform::async::TimeKind::Realtime, token);
  // Iterates over a copy, since Dispose can clear _adapters during an await and would invalidate
  // the loop's iterators.
  const auto adapters = _adapters;
  for (const auto& adapter : adapters) {
    if (token.IsCancellationRequested()) break;
    if (std::find(_successInitAdapters.begin(), _successInitAdapters.end(), adapter) != _successInitAdapters.end()) {
      continue;
    }
    std::exception_ptr error;
    AdapterInitState state = AdapterInitState::Failure;
    try {
      state = co_await adapter->AsyncInit(token);
    } catch (const platform::OperationCanceledException&) {
      // Only the loader's own cancellation ends the attempt. A cancellation raised inside the
      // adapter for its own reasons counts as that adapter's failure, and the next one still gets
      // its turn.
      if (token.IsCancellationRequested()) throw;
      error = std::current_exception();
    } catch (...) {
      error = std::current_exception();
    }
    infos.push_back({adapter->AdapterType(), error ? AdapterInitState::Failure : state, error});
    if (!error && state == AdapterInitState::Success) _successInitAdapters.push_back(adapter);
  }
  token.ThrowIfCancellationRequested();
  // Cleared before the callback, because the callback may start the next attempt or load values,
  // and both are refused while the flag is set.
  _initStarted = false;
  callback(std::move(infos));
}

// Walks _adapters rather than the success list, so the given order decides whose answer wins. If A
// fails at first and B succeeds, the success list ends as B, A, yet this returns A, B.
std::vector<std::shared_ptr<IRemoteConfigAdapter>> RemoteConfigLoader::StartedAdapters() const {
  std::vector<std::shared_ptr<IRemoteConfigAdapter>> started;
  for (const auto& adapter : _adapters) {
    if (std::find(_successInitAdapters.begin(), _successInitAdapters.end(), adapter) != _successInitAdapters.end()) {
      started.push_back(adapter);
    }
  }
  return started;
}

std::shared_ptr<BaseRemoteConfig> RemoteConfigLoader::TryLoadConfig(
    const RemoteConfigType& type, const std::string& key, const IRemoteConfigService::ExceptionsCallback& onExceptions) {
  if (_initStarted || !_cancelToken) return nullptr;
  std::vector<std::exception_ptr> errors;
  const IRemoteConfigAdapter::ErrorSink sink = [&errors](std::exception_ptr error) { errors.push_back(error); };
  std::shared_ptr<BaseRemoteConfig> result;
  switch (_remoteConfigSettings.LoadType) {
    case ConfigLoadType::Parallel: result = LoadParallel(type, key, sink); break;
    case ConfigLoadType::Sequential: result = LoadSequential(type, key, sink); break;
    default: throw std::out_of_range("ConfigLoadType");
  }
  // Called even when a value was found or no error occurred, so the callback must accept an empty
  // list. The early return above does not call it.
  if (onExceptions) onExceptions(errors);
  return result;
}

namespace {

// The answer of a load that completed inside its call; a pending one is cancelled and reported.
std::shared_ptr<BaseRemoteConfig> TakeAnswer(Task<std::shared_ptr<BaseRemoteConfig>>& task,
                                             const std::string& adapterType,
                                             const IRemoteConfigAdapter::ErrorSink& sink) {
  if (!task.IsCompleted()) {
    sink(std::make_exception_ptr(
        std::runtime_error("Load uncompleted: " + adapterType + " did not answer at once")));
    return nullptr;
  }
  // A cancelled load is no answer and, unlike a pending or failed one, reports nothing.
  if (task.IsCanceled()) return nullptr;
  try {
    return task.Result();
  } catch (...) {
    sink(std::current_exception());
    return nullptr;
  }
}

}  // namespace

// Starts the load on every started adapter, then reads the answers in adapter order. The first
// non-null answer wins; later tasks are not examined, so their outcome is not reported by
// TakeAnswer.
std::shared_ptr<BaseRemoteConfig> RemoteConfigLoader::LoadParallel(const RemoteConfigType& type,
                                                                   const std::string& key,
                                                                   const IRemoteConfigAdapter::ErrorSink& sink) {
  // Linked to the loader's source, so Dispose reaches these loads, while cancelling this one ends
  // only the loads of this call.
  CancellationTokenSource adapters = CancellationTokenSource::CreateLinked({_cancelToken->Token()});
  const auto started = StartedAdapters();
  std::vector<Task<std::shared_ptr<BaseRemoteConfig>>> tasks;
  tasks.reserve(started.size());
  for (const auto& adapter : started) tasks.push_back(adapter->AsyncLoadConfig(type, key, sink, adapters.Token()));
  std::shared_ptr<BaseRemoteConfig> result;
  for (size_t i = 0; i < tasks.size() && !result; ++i) result = TakeAnswer(tasks[i], started[i]->AdapterType(), sink);
  adapters.Cancel();
  adapters.Dispose();
  return result;
}

// Asks one adapter at a time and stops at the first value, so later adapters are not called at
// all. With A answering null and B a value, C gets no request.
std::shared_ptr<BaseRemoteConfig> RemoteConfigLoader::LoadSequential(const RemoteConfigType& type,
                                                                     const std::string& key,
                                                                     const IRemoteConfigAdapter::ErrorSink& sink) {
  CancellationTokenSource adapters = CancellationTokenSource::CreateLinked({_cancelToken->Token()});
  std::shared_ptr<BaseRemoteConfig> result;
  for (const auto& adapter : StartedAdapters()) {
    if (_cancelToken->IsCancellationRequested() || result) break;
    auto task = adapter->AsyncLoadConfig(type, key, sink, adapters.Token());
    result = TakeAnswer(task, adapter->AdapterType(), sink);
  }
  adapters.Cancel();
  adapters.Dispose();
  return result;
}

void RemoteConfigLoader::Dispose() {
  // Makes a second call harmless, such as the destructor's after an explicit Dispose.
  if (!_cancelToken) return;
  // Cancelled before the adapters are disposed, so a running attempt sees the request and does not
  // go on to another adapter.
  _cancelToken->Cancel();
  _cancelToken->Dispose();
  _cancelToken.reset();
  for (const auto& adapter : _adapters) adapter->Dispose();
  _adapters.clear();
  _successInitAdapters.clear();
}

}  // namespace game
