#include "platform/render/sdl_context.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/app/log.h"
#include "platform/base/format.h"

namespace platform::render {

namespace {
std::weak_ptr<SdlContext> g_shared;
}

std::shared_ptr<SdlContext> SdlContext::Acquire(Video video) {
  std::shared_ptr<SdlContext> context = g_shared.lock();
  if (!context) {
    // The constructor is private, so make_shared cannot reach it.
    context = std::shared_ptr<SdlContext>(new SdlContext());
    g_shared = context;
  }
  if (video == Video::Needed && !context->_video) context->StartVideo();
  return context;
}

SdlContext::SdlContext() {
  // The engine paces frames itself, and a touch must never also arrive as a mouse click.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(0) != 0) {
    Log::Error(Format("[SdlContext] SDL could not start: {0}", SDL_GetError()));
    return;
  }
  _core = true;
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    Log::Warning(Format("[SdlContext] SDL_image has no PNG support: {0}", IMG_GetError()));
  } else {
    _image = true;
  }
  if (TTF_Init() != 0) {
    Log::Error(Format("[SdlContext] SDL_ttf could not start, text will not draw: {0}", TTF_GetError()));
  } else {
    _ttf = true;
  }
}

void SdlContext::StartVideo() {
  if (!_core) return;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(Format("[SdlContext] SDL video could not start: {0}", SDL_GetError()));
    return;
  }
  _video = true;
}

SdlContext::~SdlContext() {
  if (_ttf) TTF_Quit();
  if (_image) IMG_Quit();
  if (_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // A subsystem someone else opened (audio) keeps SDL up; SDL_Quit would close it under them.
  if (_core && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace platform::render
