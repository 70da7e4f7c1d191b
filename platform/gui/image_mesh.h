#pragma once
// Image meshes: the geometry of an Image in its node's canvas units, apart from any renderer so it
// can be tested as numbers.
//
//   auto quads = SlicedQuads(rect, {128, 128}, {40, 40, 40, 40});     // nine quads, corners kept
//   ClipQuads(quads, rect, FillMethod::Horizontal, 0, 0.5f);           // the left half of them
//   ImageMesh mesh = MeshFromQuads(quads);
//   ImageMesh pie = FilledMesh(rect, FillMethod::Radial360, 2, 0.25f, true);   // a quarter from the top
//
// UVs here are in sprite space with y up: (0, 0) the sprite's bottom-left, (1, 1) its top-right.
// The renderer's texture coordinates have y down; Image flips them when it draws.
//
// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right,
// 2 top, 3 left (the sweep starts pointing from the centre that way). Radial angles are taken in the
// rectangle's normalised square (uv space), so eighths of a turn cover eighths of any rectangle.
#include <vector>

#include "platform/base/rect.h"
#include "platform/base/vector.h"

namespace platform::gui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Border widths in sprite pixels, in template order [left, bottom, right, top].
struct ImageBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;

  bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
  bool operator==(const ImageBorder&) const = default;
};

struct ImageQuad {
  platform::Rect local;  // canvas units
  platform::Rect uv;     // sprite space, y up
};

struct MeshVertex {
  Vector2 position;  // canvas units
  Vector2 uv;        // sprite space, y up
};

struct ImageMesh {
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;  // triangles

  // Sum of the triangles' areas, in canvas units squared.
  float Area() const;
};

// `rect` shrunk to the sprite's aspect, centred in it.
platform::Rect PreserveAspectRect(const platform::Rect& rect, Vector2 spriteSize);

// Nine quads (fewer where a border is zero): corners keep their size at `unitsPerSpritePixel`
// canvas units per sprite pixel and the middle stretches. When the rect is narrower (or lower) than
// the two borders together, both shrink in proportion.
std::vector<ImageQuad> SlicedQuads(const platform::Rect& rect, Vector2 spriteSize, const ImageBorder& border,
                                   float unitsPerSpritePixel = 1.0f);
// Cuts axis-aligned quads to the part a Horizontal or Vertical fill of `amount` shows of `rect`,
// dropping quads left empty. Radial360 is not a cut of quads and leaves them as they are.
void ClipQuads(std::vector<ImageQuad>& quads, const platform::Rect& rect, FillMethod method, int origin,
               float amount);
ImageMesh MeshFromQuads(const std::vector<ImageQuad>& quads);

// The filled image of `rect` with the whole sprite on it; an empty mesh for amount <= 0.
ImageMesh FilledMesh(const platform::Rect& rect, FillMethod method, int origin, float amount, bool clockwise);

}  // namespace platform::gui
