/*
 * Runs one HEAD transfer as a small state machine: the constructor puts a curl easy handle into
 * its own multi handle, and each Poll moves the transfer on as far as it can without waiting.
 * Success and failure both end in Release, so a check that has left Running holds no curl handles
 * and later Polls return the stored state.
 */
#include "platform/net/http_head_check.h"

#include <curl/curl.h>

#include <mutex>

namespace platform::net {

namespace {

void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpHeadCheck::HttpHeadCheck(const HttpHeadRequest& request) {
  GlobalInitOnce();
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  _easy = easy;
  _multi = multi;
  if (easy == nullptr || multi == nullptr) {
    Fail("curl could not start");
    return;
  }
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(request.maxRedirects));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (curl_multi_add_handle(multi, easy) != CURLM_OK) Fail("curl could not add the transfer");
}

HttpHeadCheck::~HttpHeadCheck() { Release(); }

HttpCheckState HttpHeadCheck::Poll() {
  if (_state != HttpCheckState::Running) return _state;
  auto* multi = static_cast<CURLM*>(_multi);
  int running = 0;
  if (curl_multi_perform(multi, &running) != CURLM_OK) {
    Fail("curl multi failed");
    return _state;
  }
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    const CURLcode result = message->data.result;
    // CURLE_OK means a response arrived, whatever its status: a 404 ends as Finished with
    // StatusCode 404. The result was copied out first because message does not survive the removal
    // of the handle in Release.
    if (result != CURLE_OK) {
      Fail(curl_easy_strerror(result));
      return _state;
    }
    // The status has to be read before Release, which frees the easy handle that holds it.
    curl_easy_getinfo(static_cast<CURL*>(_easy), CURLINFO_RESPONSE_CODE, &_statusCode);
    _state = HttpCheckState::Finished;
    Release();
    return _state;
  }
  return _state;
}

void HttpHeadCheck::Fail(std::string error) {
  _state = HttpCheckState::Failed;
  _error = std::move(error);
  Release();
}

// Detaches the transfer before freeing either handle, as curl requires. Either pointer may be null
// after a failed start, and nulling both lets the destructor call this again harmlessly.
void HttpHeadCheck::Release() {
  auto* multi = static_cast<CURLM*>(_multi);
  auto* easy = static_cast<CURL*>(_easy);
  if (multi != nullptr && easy != nullptr) curl_multi_remove_handle(multi, easy);
  if (easy != nullptr) curl_easy_cleanup(easy);
  if (multi != nullptr) curl_multi_cleanup(multi);
  _multi = nullptr;
  _easy = nullptr;
}

}  // namespace platform::net
