/*
 * Builds indented JSON text in _out while a stack of frames, one per open container, tracks commas
 * and depth. A value goes through BeforeValue, which checks that it may stand here and, in an
 * array, writes the separator; in an object, Name has already done that and set _afterName. When
 * the root value is complete _done is set, and Take hands the text out.
 */
#include "game/core/storage/serialization/json_text_writer.h"

#include <cmath>
#include <utility>

#include "game/core/storage/serialization/number_conversions.h"
#include "platform/base/exceptions.h"

namespace game::storage {

using platform::json::Json;

void JsonTextWriter::NewLine(size_t depth) {
  _out.push_back('\n');
  _out.append(depth * 2, ' ');
}

void JsonTextWriter::BeforeValue() {
  if (_done) throw platform::InvalidOperationException("JsonTextWriter: a second value after the root value");
  if (_frames.empty()) return;
  Frame& frame = _frames.back();
  if (frame.isObject) {
    if (!_afterName) throw platform::InvalidOperationException("JsonTextWriter: a member value needs Name() first");
    _afterName = false;
    return;
  }
  // In [1, 2] the first element finds count 0 and gets just a new line; the second finds 1 and
  // gets a comma before it.
  if (frame.count++ > 0) _out.push_back(',');
  NewLine(_frames.size());
}

void JsonTextWriter::Raw(std::string_view text) {
  BeforeValue();
  _out.append(text);
  // With no open container this was the root value itself, such as a bare number.
  if (_frames.empty()) _done = true;
}

void JsonTextWriter::Name(std::string_view name) {
  if (_frames.empty() || !_frames.back().isObject || _afterName) {
    throw platform::InvalidOperationException("JsonTextWriter: Name() outside an object or twice in a row");
  }
  Frame& frame = _frames.back();
  if (frame.count++ > 0) _out.push_back(',');
  NewLine(_frames.size());
  // dump quotes and escapes the name; with its default handler it would throw on invalid UTF-8.
  _out += Json(std::string(name)).dump(-1, ' ', false, Json::error_handler_t::replace);
  _out += ": ";
  _afterName = true;
}

void JsonTextWriter::BeginObject() {
  BeforeValue();
  _out.push_back('{');
  _frames.push_back({true, 0});
}

void JsonTextWriter::BeginArray() {
  BeforeValue();
  _out.push_back('[');
  _frames.push_back({false, 0});
}

void JsonTextWriter::Close(bool isObject, char bracket) {
  // A pending name blocks closing too, since it would leave a member without a value.
  if (_frames.empty() || _frames.back().isObject != isObject || _afterName) {
    throw platform::InvalidOperationException("JsonTextWriter: an End that does not match the open container");
  }
  const bool empty = _frames.back().count == 0;
  // The frame goes first so the bracket lines up with its parent: closing a container at depth 2
  // indents by two spaces, not four.
  _frames.pop_back();
  if (!empty) NewLine(_frames.size());
  _out.push_back(bracket);
  if (_frames.empty()) _done = true;
}

void JsonTextWriter::EndObject() { Close(true, '}'); }
void JsonTextWriter::EndArray() { Close(false, ']'); }

void JsonTextWriter::Null() { Raw("null"); }
void JsonTextWriter::Bool(bool value) { Raw(value ? "true" : "false"); }
void JsonTextWriter::Int(int64_t value) { Raw(std::to_string(value)); }

void JsonTextWriter::Single(float value) {
  // JSON has no NaN or infinity; they travel as texts, which the readers turn back into numbers.
  if (!std::isfinite(value)) return String(SingleText(value));
  Raw(SingleText(value));
}

void JsonTextWriter::Double(double value) {
  if (!std::isfinite(value)) return String(DoubleText(value));
  Raw(DoubleText(value));
}

void JsonTextWriter::String(std::string_view value) {
  Raw(Json(std::string(value)).dump(-1, ' ', false, Json::error_handler_t::replace));
}

void JsonTextWriter::Tree(const Json& value) {
  switch (value.type()) {
    case Json::value_t::object:
      BeginObject();
      for (const auto& [name, member] : value.items()) {
        Name(name);
        Tree(member);
      }
      EndObject();
      break;
    case Json::value_t::array:
      BeginArray();
      for (const auto& element : value) Tree(element);
      EndArray();
      break;
    case Json::value_t::string:
      String(value.get_ref<const std::string&>());
      break;
    case Json::value_t::boolean:
      Bool(value.get<bool>());
      break;
    case Json::value_t::number_integer:
      Int(value.get<int64_t>());
      break;
    case Json::value_t::number_unsigned:
      // Int takes an int64_t, so a value above 9223372036854775807 would come out negative there.
      Raw(std::to_string(value.get<uint64_t>()));
      break;
    case Json::value_t::number_float:
      Double(value.get<double>());
      break;
    default:
      Null();
      break;
  }
}

std::string JsonTextWriter::Take() {
  if (!_frames.empty() || !_done) throw platform::InvalidOperationException("JsonTextWriter: Take() before the root value is complete");
  // Together with the emptied _out this lets the same writer start a new root value.
  _done = false;
  return std::exchange(_out, {});
}

}  // namespace game::storage
