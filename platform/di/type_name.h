#pragma once
// Readable C++ type names for messages: TypeName<game::GameLoader>() is "game::GameLoader".
#include <string>
#include <typeinfo>

namespace platform::di {

std::string DemangleTypeName(const std::type_info& type);

template <typename T>
const std::string& TypeName() {
  static const std::string name = DemangleTypeName(typeid(T));
  return name;
}

}  // namespace platform::di
