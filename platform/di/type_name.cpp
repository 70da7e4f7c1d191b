#include "platform/di/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform::di {

std::string DemangleTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  // A name the runtime cannot demangle is still better shown raw than not at all.
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace platform::di
