// svg_to_png: rasterises an SVG with the same rasteriser the game uses, for looking at art while it
// is drawn.  svg_to_png in.svg out.png [width]   (width in pixels; the height keeps the aspect)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: svg_to_png in.svg out.png [width]\n");
    return 2;
  }
  const int width = argc > 3 ? std::atoi(argv[3]) : 0;
  SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
  if (!in) {
    std::fprintf(stderr, "cannot open %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  SDL_Surface* surface = width > 0 ? IMG_LoadSizedSVG_RW(in, width, 0) : IMG_LoadSVG_RW(in);
  SDL_RWclose(in);
  if (!surface) {
    std::fprintf(stderr, "cannot rasterise %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  const int saved = IMG_SavePNG(surface, argv[2]);
  std::printf("%s: %dx%d\n", argv[2], surface->w, surface->h);
  SDL_FreeSurface(surface);
  return saved == 0 ? 0 : 1;
}
