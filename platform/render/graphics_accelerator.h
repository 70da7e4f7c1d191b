#pragma once
// Whether the machine has graphics hardware worth an accelerated SDL renderer. Without one, the GL
// driver is itself a software rasteriser that costs tens of megabytes to load and draws no faster
// than SDL's own software renderer, so the window draws in software then.
//
//   if (HasGraphicsAccelerator()) { ... SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) ... }
//
// Linux: a GPU render node (/dev/dri/renderD*) or an NVIDIA device, unless LIBGL_ALWAYS_SOFTWARE
// asks for software. A render driver named in SDL_RENDER_DRIVER is taken as the user's choice and
// counts as accelerated. Elsewhere: assumed present.

namespace platform::render {

bool HasGraphicsAccelerator();

}  // namespace platform::render
