#pragma once
// Names of C++ types for messages: the short name as guards report it, the full name as lookups do.
//
//   ShortTypeName<game::ViewModelService>()            // "ViewModelService"
//   ShortTypeName<game::Registrator<game::IView>>()    // "Registrator<game::IView>"
//   FullTypeName<game::ViewModelService>()             // "game::ViewModelService"
//
// The short name drops the namespaces and enclosing classes of the outermost name only; template
// arguments keep theirs, since that is how the type reads in the source. Both are computed once per
// type; they are pure and safe from any thread.
#include <string>
#include <string_view>

#include "platform/di/type_name.h"

namespace game {

namespace detail {

template <typename T>
constexpr std::string_view PrettyTypeName() {
  // g++ writes "... [with T = game::Foo; std::string_view = ...]"; only that form is supported.
  std::string_view name = __PRETTY_FUNCTION__;
  const auto start = name.find("T = ") + 4;
  const auto end = name.find_first_of(";]", start);
  return name.substr(start, end - start);
}

// Cuts "a::b::C<x::Y>" to "C<x::Y>": the last "::" outside template brackets.
constexpr std::string_view WithoutScope(std::string_view name) {
  int depth = 0;
  size_t cut = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') --depth;
    if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') cut = i + 2;
  }
  return name.substr(cut);
}

}  // namespace detail

template <typename T>
constexpr std::string_view ShortTypeName() {
  return detail::WithoutScope(detail::PrettyTypeName<T>());
}

template <typename T>
const std::string& FullTypeName() {
  return platform::di::TypeName<T>();
}

}  // namespace game
