#pragma once
// Test support: a journal of what happened to test services, in order ("new A", "init A", "tick A",
// "late A", "dispose A", "~A"), and base classes that write to it. Names are the type's name without
// its namespaces.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/di/steps.h"
#include "platform/di/type_name.h"

namespace di_test {

class Journal {
 public:
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }
  static void Add(std::string line) { Lines().push_back(std::move(line)); }
  static void Clear() { Lines().clear(); }
  // The lines that start with `verb ` with the verb dropped, in order: Of("init") -> {"A", "B"}.
  static std::vector<std::string> Of(const std::string& verb) {
    std::vector<std::string> out;
    const std::string prefix = verb + " ";
    for (const auto& line : Lines()) {
      if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
    }
    return out;
  }
  static size_t Count(const std::string& line) {
    return static_cast<size_t>(std::count(Lines().begin(), Lines().end(), line));
  }
};

template <typename Self>
std::string ShortName() {
  const std::string& full = platform::di::TypeName<Self>();
  const size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

// Writes "new X" when made and "~X" when freed.
template <typename Self>
class Noted {
 public:
  Noted() { Journal::Add("new " + ShortName<Self>()); }
  ~Noted() { Journal::Add("~" + ShortName<Self>()); }
  Noted(const Noted&) = delete;
  Noted& operator=(const Noted&) = delete;
};

// Takes every step and writes each call.
template <typename Self>
class Stepped : public Noted<Self>,
                public platform::di::IInitializable,
                public platform::di::ITickable,
                public platform::di::ILateTickable,
                public platform::di::IDisposable {
 public:
  void Initialize() override { Journal::Add("init " + ShortName<Self>()); }
  void Tick() override { Journal::Add("tick " + ShortName<Self>()); }
  void LateTick() override { Journal::Add("late " + ShortName<Self>()); }
  void Dispose() override { Journal::Add("dispose " + ShortName<Self>()); }
};

}  // namespace di_test
