/*
 * Maps each key to one texture and a count of its users. Load and Add raise the count and Release
 * lowers it, erasing the entry when nobody is left. Find and RefCount only look, so their callers
 * owe no Release.
 */
#include "platform/render/texture_cache.h"

#include "platform/base/exceptions.h"
#include "platform/render/renderer.h"

namespace platform::render {

std::shared_ptr<Texture> TextureCache::Load(const std::string& key, const std::filesystem::path& file,
                                            std::optional<PixelSize> svgSize, bool storeMirroredX) {
  // A hit is answered from the key alone: the file is not opened, and the asked size and mirroring
  // are ignored.
  if (auto it = _entries.find(key); it != _entries.end()) {
    ++it->second.refs;
    return it->second.texture;
  }
  SurfacePtr surface = LoadImageSurface(file, svgSize);
  // Returning before an entry is made means a failed load takes no reference, and the next Load of
  // the key tries the file again.
  if (!surface) return nullptr;
  if (storeMirroredX) MirrorRowsInPlace(*surface);
  std::shared_ptr<Texture> texture = Texture::FromSurface(_renderer, std::move(surface));
  if (!texture) return nullptr;
  texture->SetStoredMirroredX(storeMirroredX);
  _entries[key] = Entry{texture, 1};
  return texture;
}

std::shared_ptr<Texture> TextureCache::Add(const std::string& key, std::shared_ptr<Texture> texture) {
  if (!texture) throw ArgumentNullException("texture");
  // A new key starts with a count of 0 and leaves with 1; one held twice leaves with 3. Callers
  // that hold the replaced texture keep the old one.
  Entry& entry = _entries[key];
  entry.texture = texture;
  ++entry.refs;
  return texture;
}

void TextureCache::Release(const std::string& key) {
  auto it = _entries.find(key);
  if (it == _entries.end()) {
    throw KeyNotFoundException("TextureCache::Release: the texture '" + key +
                               "' is not held (released more often than loaded?)");
  }
  if (--it->second.refs <= 0) _entries.erase(it);
}

std::shared_ptr<Texture> TextureCache::Find(std::string_view key) const {
  auto it = _entries.find(key);
  return it == _entries.end() ? nullptr : it->second.texture;
}

std::vector<std::string> TextureCache::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_entries.size());
  for (const auto& [key, entry] : _entries) keys.push_back(key);
  return keys;
}

int TextureCache::RefCount(std::string_view key) const {
  auto it = _entries.find(key);
  return it == _entries.end() ? 0 : it->second.refs;
}

}  // namespace platform::render
