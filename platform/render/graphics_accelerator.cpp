/*
 * Settles the answer in order of precedence: SDL's render driver hint, then the software
 * environment variable, then the platform's own check.
 */
#include "platform/render/graphics_accelerator.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform::render {

namespace {

// Null, empty and exactly "0" read as unset; "false" reads as set.
bool IsSet(const char* value) { return value && *value && std::string_view(value) != "0"; }

#if defined(__linux__)
bool HasGpuDevice() {
  std::error_code error;
  // Given an error_code, a missing directory yields an empty range rather than throwing, so the
  // NVIDIA check still runs.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", error);
}
#endif

}  // namespace

bool HasGraphicsAccelerator() {
  if (IsSet(SDL_GetHint(SDL_HINT_RENDER_DRIVER))) return true;
  if (IsSet(std::getenv("LIBGL_ALWAYS_SOFTWARE"))) return false;
#if defined(__linux__)
  return HasGpuDevice();
#else
  return true;
#endif
}

}  // namespace platform::render
