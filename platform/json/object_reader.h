#pragma once
// ObjectReader: reads a settings-style JSON object member by member, with a JSON path in every error
// and a check that catches members nobody read (a typo in a content file).
//
//   ObjectReader r(LoadFile(file, "content/settings/gameplay.json"), "content/settings/gameplay.json");
//   settings.RedZoneTime = r.Get<int>("RedZoneTime", 30);           // absent -> 30
//   ObjectReader block = r.Child("blockContentSettings");            // absent -> an empty object
//   settings.minLevel = block.Get<int>("minLevel", 30);
//   for (ObjectReader item : r.Array("items")) Load(item);            // paths "/items/0", "/items/1"
//   r.Finish();   // throws for any member never read: "...: /blockContentSettings: unknown member 'x'"
//
// Errors throw JsonError "<source>: <path>: <reason>". A member of the wrong kind fails even when a
// default exists: only an absent member takes the default. Value forms are those of value_reader.h.
//
// Rules:
// - Finish() checks this object and every child reader opened from it, in the order they were
//   opened, so one Finish at the top covers the whole file. Calling it on a child as well is harmless.
// - "$type" is never an unknown member: tagged records read like plain ones.
// - Has() looks without marking the member read; Ignore() marks a member read without using it.
// - Opening the same Child or Array twice returns readers that share their read marks.
// - A reader and its copies share one state, and children keep the document alive; readers are cheap
//   to copy and safe to keep. Not thread-safe.
#include <memory>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/json/json_error.h"
#include "platform/json/value_reader.h"

namespace platform::json {

class ObjectReader {
 public:
  // Throws JsonError when the value is not an object.
  ObjectReader(Json object, std::string source, std::string path = "/");

  bool Has(const std::string& name) const;

  template <typename T>
  T Get(const std::string& name, T fallback);
  // As Get, but an absent member is an error ("missing member 'name'").
  template <typename T>
  T Require(const std::string& name);

  ObjectReader Child(const std::string& name);
  std::vector<ObjectReader> Array(const std::string& name);
  void Ignore(const std::string& name);

  std::vector<std::string> MemberNames() const;  // in document order
  void Finish() const;

  const Json& Object() const;
  const std::string& Source() const;
  const std::string& Path() const;
  JsonLocation Location() const;
  JsonLocation MemberLocation(const std::string& name) const;
  [[noreturn]] void Fail(const std::string& reason) const;  // at this object's path
  [[noreturn]] void FailAt(const std::string& name, const std::string& reason) const;

 private:
  struct State;
  explicit ObjectReader(std::shared_ptr<State> state) : _state(std::move(state)) {}

  // Marks the member read; nullptr when it is absent.
  const Json* Take(const std::string& name);

  std::shared_ptr<State> _state;
};

template <typename T>
T ObjectReader::Get(const std::string& name, T fallback) {
  const Json* value = Take(name);
  if (value == nullptr) return fallback;
  T out{};
  ReadValue(*value, MemberLocation(name), out);
  return out;
}

template <typename T>
T ObjectReader::Require(const std::string& name) {
  const Json* value = Take(name);
  if (value == nullptr) Fail("missing member '" + name + "'");
  T out{};
  ReadValue(*value, MemberLocation(name), out);
  return out;
}

}  // namespace platform::json
