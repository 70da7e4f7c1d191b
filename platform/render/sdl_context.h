#pragma once
// SdlContext: the one owner of SDL start-up and shut-down (core, SDL_image, SDL_ttf, and video
// only when something needs a window).
//
//   auto sdl = platform::render::SdlContext::Acquire();                 // offscreen drawing, fonts
//   auto sdlWithVideo = platform::render::SdlContext::Acquire(SdlContext::Video::Needed);
//   if (!sdlWithVideo->HasVideo()) { ... no display: fall back to headless ... }
//
// Every holder shares one context; SDL shuts down when the last holder lets go, unless another
// subsystem (audio) opened elsewhere is still up. Video, once started, stays up until then. Asking for video when it cannot start is an outside failure: it is
// logged and HasVideo() reads false. Main thread only.
#include <memory>

namespace platform::render {

class SdlContext {
 public:
  enum class Video { NotNeeded, Needed };

  static std::shared_ptr<SdlContext> Acquire(Video video = Video::NotNeeded);

  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  bool HasVideo() const { return _video; }
  bool HasFonts() const { return _ttf; }

 private:
  SdlContext();
  void StartVideo();

  bool _core = false;
  bool _video = false;
  bool _ttf = false;
  bool _image = false;
};

}  // namespace platform::render
