#pragma once
// TextureCache: textures of one Renderer shared by key and counted, so that two images showing the
// same sprite load it once and it is freed when the last user releases it.
//
//   auto star = renderer.Textures().Load("sprites/star", "content/sprites/star.svg", PixelSize{128, 128});
//   ...                                                  // Image::SetSprite("sprites/star") draws it
//   renderer.Textures().Release("sprites/star");         // one Release per Load
//
// Every Load or Add takes one reference; Release gives one back and drops the entry at zero (a
// caller still holding the shared_ptr keeps its texture alive). A file that does not load is
// logged and yields null without an entry. Releasing a key that is not held is a programming error.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/surface.h"
#include "platform/render/texture.h"

namespace platform::render {

class Renderer;

class TextureCache {
 public:
  explicit TextureCache(Renderer& renderer) : _renderer(renderer) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // PNG at its own size; SVG at `svgSize` when given; stored mirrored left to right when asked
  // (Texture::IsStoredMirroredX). A key already held is shared as it was loaded.
  std::shared_ptr<Texture> Load(const std::string& key, const std::filesystem::path& file,
                                std::optional<PixelSize> svgSize = std::nullopt, bool storeMirroredX = false);
  // Holds a texture made elsewhere (a bake) under `key` and takes one reference; an entry already
  // there gets the new texture.
  std::shared_ptr<Texture> Add(const std::string& key, std::shared_ptr<Texture> texture);
  void Release(const std::string& key);

  // Looks a key up without taking a reference; null when not held.
  std::shared_ptr<Texture> Find(std::string_view key) const;
  int RefCount(std::string_view key) const;
  size_t Count() const { return _entries.size(); }
  // The keys held, in key order.
  std::vector<std::string> Keys() const;
  void Clear() { _entries.clear(); }

 private:
  struct Entry {
    std::shared_ptr<Texture> texture;
    int refs = 0;
  };
  Renderer& _renderer;
  std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace platform::render
