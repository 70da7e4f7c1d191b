#pragma once
// JsonTextWriter: writes stored values as indented JSON text, two spaces per level, one member or
// element per line, "name": value, empty containers as {} and [].
//
//   JsonTextWriter w;
//   w.BeginObject();
//   w.Name("remainingTime"); w.Single(0.0f);   // 0.0: floats keep their own shortest text
//   w.Name("LivesCount");    w.Int(5);
//   w.EndObject();
//   std::string text = w.Take();   // "{\n  \"remainingTime\": 0.0,\n  \"LivesCount\": 5\n}"
//
// The writer exists because the JSON library writes every fraction as a 64-bit double: a 32-bit
// float such as a time stamp would come out with digits the float never had. Single() writes the
// shortest text that reads back to the same float; Double() the same for doubles (number_conversions.h).
// Tree() writes a parsed JSON tree in the same layout (unknown document members, prompt maps).
//
// Misuse (a value in an object without a Name, an End that does not match, Take with open
// containers) throws platform::InvalidOperationException. Texts that are not valid UTF-8 are written
// with U+FFFD in place of the bad bytes, so a stray byte never stops a save.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"

namespace game::storage {

class JsonTextWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Name(std::string_view name);

  void Null();
  void Bool(bool value);
  void Int(int64_t value);
  void Single(float value);
  void Double(double value);
  void String(std::string_view value);
  void Tree(const platform::json::Json& value);

  std::string Take();

 private:
  struct Frame {
    bool isObject = false;
    int count = 0;
  };

  void BeforeValue();
  void NewLine(size_t depth);
  void Close(bool isObject, char bracket);
  void Raw(std::string_view text);

  std::vector<Frame> _frames;
  std::string _out;
  bool _afterName = false;
  bool _done = false;
};

}  // namespace game::storage
