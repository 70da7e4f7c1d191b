/*
 * Turns the settings file into a filled settings struct, starting from the defaults and
 * overwriting only the members the file names. The loader checks the top level itself and hands
 * the "ads" object to a table that maps each JSON key to a setter. Each setter goes through a
 * small reader that checks the value's kind and knows its JSON path, so an error can name the
 * exact member. The first problem throws, so a caller gets complete settings or none. The viewer
 * default is chosen last, because it depends on whether the file set one.
 */
#include "platform/sdk/sdk_simulation_settings.h"

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

namespace platform::sdk {

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& path, const std::string& reason) {
  throw std::runtime_error(file.string() + ": " + path + ": " + reason);
}

// Holds the file by reference, so a Reader must not outlive the path it was given; ReadAds makes
// one per member and drops it after the setter returns.
struct Reader {
  const std::filesystem::path& file;
  std::string path;

  // Whole numbers count too, so 5 is read as 5.0; a quoted "5" is refused.
  double Number(const json& value) const {
    if (!value.is_number()) Fail(file, path, "expected a number");
    return value.get<double>();
  }
  // Range can be either range struct, since both are built from two doubles in the order min, max.
  // [1, 4] gives min 1.0 and max 4.0, while [1] or [1, "4"] fails.
  template <typename Range>
  Range Pair(const json& value) const {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
      Fail(file, path, "expected [min, max]");
    }
    return Range{value[0].get<double>(), value[1].get<double>()};
  }
  bool Bool(const json& value) const {
    if (!value.is_boolean()) Fail(file, path, "expected true or false");
    return value.get<bool>();
  }
};

void ReadAds(const std::filesystem::path& file, const json& ads, AdsSimulationSettings& out, bool& viewerSet) {
  if (!ads.is_object()) Fail(file, "$.ads", "expected an object");
  using Setter = std::function<void(const Reader&, const json&)>;
  // The setters capture out and viewerSet by reference, which holds because the table lives only
  // for this call. A new setting needs an entry here, or its key is refused as unknown.
  const std::map<std::string, Setter> fields{
      {"init_latency_s", [&](const Reader& r, const json& v) { out.initLatency = r.Pair<SecondsRange>(v); }},
      {"load_latency_s", [&](const Reader& r, const json& v) { out.loadLatency = r.Pair<SecondsRange>(v); }},
      {"fill_rate", [&](const Reader& r, const json& v) { out.fillRate = r.Number(v); }},
      {"error_rate", [&](const Reader& r, const json& v) { out.errorRate = r.Number(v); }},
      {"display_failure_rate", [&](const Reader& r, const json& v) { out.displayFailureRate = r.Number(v); }},
      {"interstitial_watch_s", [&](const Reader& r, const json& v) { out.interstitialWatch = r.Pair<SecondsRange>(v); }},
      {"skip_after_s", [&](const Reader& r, const json& v) { out.skipAfterSeconds = r.Number(v); }},
      {"rewarded_watch_s", [&](const Reader& r, const json& v) { out.rewardedWatch = r.Pair<SecondsRange>(v); }},
      {"click_probability", [&](const Reader& r, const json& v) { out.clickProbability = r.Number(v); }},
      {"rewarded_early_close_probability",
       [&](const Reader& r, const json& v) { out.rewardedEarlyCloseProbability = r.Number(v); }},
      {"interstitial_revenue", [&](const Reader& r, const json& v) { out.interstitialRevenue = r.Pair<ValueRange>(v); }},
      {"rewarded_revenue", [&](const Reader& r, const json& v) { out.rewardedRevenue = r.Pair<ValueRange>(v); }},
      {"banner_revenue", [&](const Reader& r, const json& v) { out.bannerRevenue = r.Pair<ValueRange>(v); }},
      {"unknown_revenue_share", [&](const Reader& r, const json& v) { out.unknownRevenueShare = r.Number(v); }},
      {"offline", [&](const Reader& r, const json& v) { out.offline = r.Bool(v); }},
      {"focus_on_show", [&](const Reader& r, const json& v) { out.focusOnShow = r.Bool(v); }},
      {"viewer",
       [&](const Reader& r, const json& v) {
         if (!v.is_string() || (v != "auto" && v != "player")) Fail(r.file, r.path, "expected \"auto\" or \"player\"");
         out.viewer = v.get<std::string>();
         // Noted separately because the field's default is also "auto", so its value alone cannot
         // show whether the file chose it.
         viewerSet = true;
       }},
  };
  for (const auto& [key, value] : ads.items()) {
    const Reader reader{file, "$.ads." + key};
    const auto field = fields.find(key);
    if (field == fields.end()) Fail(file, reader.path, "unknown member");
    field->second(reader, value);
  }
}

}  // namespace

SdkSimulationSettings LoadSdkSimulationSettings(const std::filesystem::path& file, bool windowed) {
  SdkSimulationSettings settings;
  bool viewerSet = false;
  std::error_code ec;
  // The error_code overload does not throw: a path that cannot be checked counts as missing and
  // gives the defaults.
  if (std::filesystem::exists(file, ec)) {
    json doc;
    try {
      std::ifstream in(file);
      // An empty or unopenable file also ends up in the catch below, since parsing no input is a
      // JSON parse error.
      doc = json::parse(in);
    } catch (const json::exception& e) {
      Fail(file, "$", std::string("not JSON: ") + e.what());
    }
    if (!doc.is_object()) Fail(file, "$", "expected an object");
    for (const auto& [key, value] : doc.items()) {
      if (key == "seed") {
        // The parser stores 7 as unsigned, but -1 as signed and 1.0 as floating point, so both of
        // those are refused.
        if (!value.is_number_unsigned()) Fail(file, "$.seed", "expected a whole number from 0");
        settings.seed = value.get<uint64_t>();
      } else if (key == "ads") {
        ReadAds(file, value, settings.ads, viewerSet);
      } else {
        Fail(file, "$." + key, "unknown member");
      }
    }
  }
  // In a window, a file with "viewer": "auto" keeps "auto", while one without the member gets
  // "player".
  if (!viewerSet) settings.ads.viewer = windowed ? "player" : "auto";
  return settings;
}

}  // namespace platform::sdk
