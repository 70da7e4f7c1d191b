#include "platform/app/system_facts.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform::app {

namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The first line of a small file, trimmed; nothing when it cannot be read.
std::optional<std::string> ReadLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  return std::string(Trim(line));
}

std::optional<int64_t> ParseInt(std::string_view text) {
  text = Trim(text);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int64_t> ReadInt(const std::filesystem::path& file) {
  const auto line = ReadLine(file);
  return line ? ParseInt(*line) : std::nullopt;
}

std::optional<double> Ratio(const std::filesystem::path& supply, const char* now, const char* full) {
  const auto value = ReadInt(supply / now);
  const auto whole = ReadInt(supply / full);
  if (!value || !whole || *whole <= 0) return std::nullopt;
  return static_cast<double>(*value) / static_cast<double>(*whole);
}

std::optional<double> LevelOf(const std::filesystem::path& supply) {
  if (ReadLine(supply / "type") != "Battery") return std::nullopt;
  // A wireless mouse or headset reports its own battery here; it says nothing of the machine's.
  if (ReadLine(supply / "scope") == "Device") return std::nullopt;
  if (ReadLine(supply / "present") == "0") return std::nullopt;
  if (const auto percent = ReadInt(supply / "capacity")) return static_cast<double>(*percent) / 100.0;
  if (const auto energy = Ratio(supply, "energy_now", "energy_full")) return energy;
  return Ratio(supply, "charge_now", "charge_full");
}

}  // namespace

std::optional<int64_t> SystemFacts::AvailableMemoryBytes(const std::filesystem::path& memInfo) {
  std::ifstream in(memInfo);
  std::string line;
  constexpr std::string_view kKey = "MemAvailable:";
  while (std::getline(in, line)) {
    const std::string_view text(line);
    if (!text.starts_with(kKey)) continue;
    // "MemAvailable:   19894092 kB": the kernel writes kibibytes.
    std::string_view value = Trim(text.substr(kKey.size()));
    int64_t multiplier = 1;
    if (value.ends_with("kB")) {
      value = value.substr(0, value.size() - 2);
      multiplier = 1024;
    }
    const auto amount = ParseInt(value);
    if (!amount || *amount < 0) return std::nullopt;
    return *amount * multiplier;
  }
  return std::nullopt;
}

std::optional<float> SystemFacts::BatteryLevel(const std::filesystem::path& powerSupplies) {
  std::error_code error;
  std::vector<std::filesystem::path> supplies;
  for (std::filesystem::directory_iterator it(powerSupplies, error), end; !error && it != end; it.increment(error)) {
    supplies.push_back(it->path());
  }
  double sum = 0.0;
  int count = 0;
  for (const auto& supply : supplies) {
    if (const auto level = LevelOf(supply)) {
      sum += std::clamp(*level, 0.0, 1.0);
      ++count;
    }
  }
  if (count == 0) return std::nullopt;
  return static_cast<float>(sum / count);
}

}  // namespace platform::app
