#include "platform/render/gradient_material.h"

#include <SDL.h>

#include <bit>

namespace platform::render {

namespace {

// FNV-1a over bytes: stable across runs, so a hash can be logged and compared between sessions.
class Hasher {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      _value ^= p[i];
      _value *= 1099511628211ull;
    }
  }
  // The length goes first so that "ab"+"c" and "a"+"bc" differ.
  void Text(std::string_view text) {
    Number(static_cast<uint64_t>(text.size()));
    Bytes(text.data(), text.size());
  }
  void Number(uint64_t v) { Bytes(&v, sizeof v); }
  void Float(float v) {
    // -0 and +0 read alike in every formula, so they must not force a re-bake.
    if (v == 0.0f) v = 0.0f;
    Number(std::bit_cast<uint32_t>(v));
  }
  uint64_t Value() const { return _value; }

 private:
  uint64_t _value = 14695981039346656037ull;
};

}  // namespace

void GradientMaterial::SetFloat(std::string_view name, float value) { _floats.insert_or_assign(std::string(name), value); }

void GradientMaterial::SetInt(std::string_view name, int value) { _ints.insert_or_assign(std::string(name), value); }

void GradientMaterial::SetColor(std::string_view name, const Color& value) {
  _colors.insert_or_assign(std::string(name), value);
}

void GradientMaterial::SetMainTexture(std::string key, std::shared_ptr<SDL_Surface> surface) {
  _mainTextureKey = std::move(key);
  _mainTexture = std::move(surface);
}

float GradientMaterial::GetFloat(std::string_view name) const {
  auto it = _floats.find(name);
  return it == _floats.end() ? 0.0f : it->second;
}

int GradientMaterial::GetInt(std::string_view name) const {
  auto it = _ints.find(name);
  return it == _ints.end() ? 0 : it->second;
}

Color GradientMaterial::GetColor(std::string_view name) const {
  auto it = _colors.find(name);
  if (it != _colors.end()) return it->second;
  return name == "_Color" ? Color::White() : Color::Clear();
}

uint64_t GradientMaterial::Hash() const {
  Hasher h;
  // A tag per section keeps a float and an int of the same name from hashing alike.
  h.Text("f");
  for (const auto& [name, value] : _floats) {
    h.Text(name);
    h.Float(value);
  }
  h.Text("i");
  for (const auto& [name, value] : _ints) {
    h.Text(name);
    h.Number(static_cast<uint64_t>(static_cast<int64_t>(value)));
  }
  h.Text("c");
  for (const auto& [name, value] : _colors) {
    h.Text(name);
    h.Float(value.r);
    h.Float(value.g);
    h.Float(value.b);
    h.Float(value.a);
  }
  h.Text("t");
  h.Text(_mainTextureKey);
  h.Number(_mainTexture ? 1 : 0);
  if (_mainTexture) {
    h.Number(static_cast<uint64_t>(_mainTexture->w));
    h.Number(static_cast<uint64_t>(_mainTexture->h));
  }
  return h.Value();
}

}  // namespace platform::render
