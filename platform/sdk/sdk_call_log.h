#pragma once
// SdkCallLog: the ordered record of every call a simulated SDK received, read by tests.
//
//   sdk.SetHasUserConsent(true);
//   EXPECT_TRUE(sdk.CallLog().Contains("SetHasUserConsent", "True"));
//   EXPECT_LT(*log.IndexOf("SetSdkKey"), *log.IndexOf("InitializeSdk"));
//
// Secrets (keys, dev keys, app ids) are recorded as "<hidden>", never as their value. Each entry keeps the
// frame it came in, so a test can tell "inside the call" from "next frame".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdk {

struct SdkCall {
  std::string name;
  std::string arguments;  // the call's arguments as text, "" when it has none
  int64_t frame = 0;
};

class SdkCallLog {
 public:
  static constexpr std::string_view kHidden = "<hidden>";

  void Record(std::string name, std::string arguments = {});
  const std::vector<SdkCall>& Calls() const { return _calls; }
  bool Contains(std::string_view name) const { return IndexOf(name).has_value(); }
  bool Contains(std::string_view name, std::string_view arguments) const;
  size_t Count(std::string_view name) const;
  // Position of the first call of that name, or nothing.
  std::optional<size_t> IndexOf(std::string_view name) const;
  std::vector<std::string> Names() const;
  void Clear() { _calls.clear(); }

 private:
  std::vector<SdkCall> _calls;
};

}  // namespace platform::sdk
