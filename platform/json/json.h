#pragma once
// The JSON value type of the whole project: member order is kept as written, so a document read and
// written back keeps its order, and "$type" can stay the first member of a record.
//
//   platform::json::Json doc = platform::json::LoadFile(path);   // json_text.h
//   platform::json::ObjectReader r(doc, "content/settings/gameplay.json");   // object_reader.h
//
// The module: json_text.h parses and dumps with errors that name the source and the JSON path,
// json_error.h is that error, value_reader.h converts one value to a C++ type, object_reader.h
// reads a settings-style object and rejects unknown members, type_tag.h adds and removes "$type".
#include <nlohmann/json.hpp>

namespace platform::json {

using Json = nlohmann::ordered_json;

}  // namespace platform::json
