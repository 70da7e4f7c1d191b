/*
 * Turns the close record into JSON members and back. Plain members pass straight through the
 * writer and reader, while the prompt map needs a visitor to write its variant values and
 * ReadPrompt to sort stored values back into variant kinds. IsPromptValid is computed from the
 * name and the map at each write, so it cannot disagree with them.
 */
#include "game/core/storage/close_data.h"

#include <algorithm>

#include "game/core/storage/serialization/json_text_writer.h"

namespace game::storage {

namespace {

// The blank-text rule of the game's string helpers: missing, empty or only white space. A local
// copy, so the saved formats depend on nothing outside storage.
bool IsEmpty(const std::optional<std::string>& text) {
  // all_of holds for an empty range, so "" is blank as well. The range from tab to carriage return
  // covers the line breaks: " \n" is blank, " a" is not.
  return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// One exact overload per alternative of PromptValue keeps a float on the Single path instead of
// widening it to double. An alternative added to the variant needs its overload here.
struct PromptValueWriter {
  JsonTextWriter& writer;
  void operator()(int32_t v) const { writer.Int(v); }
  void operator()(int64_t v) const { writer.Int(v); }
  void operator()(float v) const { writer.Single(v); }
  void operator()(double v) const { writer.Double(v); }
  void operator()(bool v) const { writer.Bool(v); }
  void operator()(const std::string& v) const { writer.String(v); }
};

// An absent or null member gives no map, while an object whose entries are all skipped gives an
// empty one; IsPromptValid rejects both.
std::optional<PromptParameters> ReadPrompt(const RecordReader& reader) {
  const platform::json::Json* value = reader.Find("promptLevelFinish");
  if (!value || value->is_null()) return std::nullopt;
  if (!value->is_object()) RecordReader::Fail(reader.MemberPath("promptLevelFinish"), "an object", *value);
  PromptParameters prompt;
  for (const auto& [name, entry] : value->items()) {
    if (entry.is_boolean()) {
      prompt[name] = entry.get<bool>();
    } else if (entry.is_number_float()) {
      // An int32_t 3 is written as 3 and comes back as int64_t 3; a stored 42.5 comes back as a
      // double, even if it was a float.
      prompt[name] = entry.get<double>();
    } else if (entry.is_number_unsigned() && entry.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
      prompt[name] = static_cast<double>(entry.get<uint64_t>());
    } else if (entry.is_number_integer()) {
      prompt[name] = entry.get<int64_t>();
    } else if (entry.is_string()) {
      prompt[name] = entry.get<std::string>();
    }
  }
  return prompt;
}

}  // namespace

bool CloseData::IsPromptValid() const {
  return !IsEmpty(promptLevelFinishName) && promptLevelFinish && !promptLevelFinish->empty();
}

void CloseData::WriteMembers(JsonTextWriter& writer) const {
  writer.Name("appCloseTimestampUTC");
  writer.Int(appCloseTimestampUTC);
  writer.Name("appCloseTimestampLocal");
  writer.Int(appCloseTimestampLocal);
  writer.Name("isInterruptGameProcess");
  writer.Bool(isInterruptGameProcess);
  writer.Name("promptLevelFinishName");
  // A missing name is written as null, not left out, so the member is present in every record; the
  // map below follows the same rule.
  if (promptLevelFinishName) {
    writer.String(*promptLevelFinishName);
  } else {
    writer.Null();
  }
  writer.Name("promptLevelFinish");
  if (promptLevelFinish) {
    writer.BeginObject();
    for (const auto& [name, value] : *promptLevelFinish) {
      writer.Name(name);
      std::visit(PromptValueWriter{writer}, value);
    }
    writer.EndObject();
  } else {
    writer.Null();
  }
  writer.Name("IsPromptValid");
  writer.Bool(IsPromptValid());
  writer.Name("isInterruptCharged");
  writer.Bool(isInterruptCharged);
}

// Each plain member passes its current value as the fallback, so the defaults live only in the
// struct.
CloseData CloseData::Read(const RecordReader& reader) {
  CloseData data;
  data.appCloseTimestampUTC = reader.Int32("appCloseTimestampUTC", data.appCloseTimestampUTC);
  data.appCloseTimestampLocal = reader.Int32("appCloseTimestampLocal", data.appCloseTimestampLocal);
  data.isInterruptGameProcess = reader.Bool("isInterruptGameProcess", data.isInterruptGameProcess);
  data.promptLevelFinishName = reader.NullableString("promptLevelFinishName", data.promptLevelFinishName);
  data.promptLevelFinish = ReadPrompt(reader);
  data.isInterruptCharged = reader.Bool("isInterruptCharged", data.isInterruptCharged);
  return data;
}

}  // namespace game::storage
