#pragma once
// HttpHeadCheck: one HTTP HEAD request through libcurl's multi interface, driven by Poll() once per
// frame on the main thread (no worker, no blocking call).
//
//   HttpHeadCheck check({"https://site.example/", 5000, 3});
//   ...every frame:
//   if (check.Poll() != HttpCheckState::Running) { check.StatusCode(); check.Error(); }
//
// Only http and https, for the first URL and every redirect; at most maxRedirects redirects are
// followed (one more is an error); TLS peer and host are verified; no body is read; no signal is
// used. The time-out covers the whole request. Destroying a running check removes its transfer.
#include <cstdint>
#include <string>

namespace platform::net {

struct HttpHeadRequest {
  std::string url;
  int32_t timeoutMs = 5000;
  int32_t maxRedirects = 3;
};

enum class HttpCheckState { Running, Finished, Failed };

class HttpHeadCheck {
 public:
  explicit HttpHeadCheck(const HttpHeadRequest& request);
  ~HttpHeadCheck();
  HttpHeadCheck(const HttpHeadCheck&) = delete;
  HttpHeadCheck& operator=(const HttpHeadCheck&) = delete;

  HttpCheckState Poll();
  // The final response's status once Finished; 0 otherwise.
  long StatusCode() const { return _statusCode; }
  // libcurl's text for a Failed check ("Timeout was reached", "Couldn't connect to server").
  const std::string& Error() const { return _error; }

 private:
  void Fail(std::string error);
  void Release();

  void* _multi = nullptr;
  void* _easy = nullptr;
  HttpCheckState _state = HttpCheckState::Running;
  long _statusCode = 0;
  std::string _error;
};

}  // namespace platform::net
