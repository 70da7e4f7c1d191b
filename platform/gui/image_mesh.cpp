/*
 * Turns a rectangle plus border or fill settings into textured triangles, as plain arithmetic that
 * needs no renderer. Sliced quads can be cut by ClipQuads before MeshFromQuads joins them; a
 * straight fill sends one whole-rect quad down the same route, while a radial fill builds its own
 * triangle fan. Positions and uvs are cut together at each step, so a partial fill shows part of
 * the sprite instead of squeezing all of it. Nothing is kept between calls.
 */
#include "platform/gui/image_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform::gui {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

Vector2 Lerp(const platform::Rect& r, Vector2 t) { return {Lerp(r.XMin(), r.XMax(), t.x), Lerp(r.YMin(), r.YMax(), t.y)}; }

// Indices are offset by the vertices already present, so quads can be appended to one mesh in
// turn. The corners go bottom-left, top-left, top-right, bottom-right, and both triangles share
// the diagonal between the first and third.
void AddQuad(ImageMesh& mesh, const ImageQuad& q) {
  const int base = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back({q.local.Min(), q.uv.Min()});
  mesh.vertices.push_back({{q.local.XMin(), q.local.YMax()}, {q.uv.XMin(), q.uv.YMax()}});
  mesh.vertices.push_back({q.local.Max(), q.uv.Max()});
  mesh.vertices.push_back({{q.local.XMax(), q.local.YMin()}, {q.uv.XMax(), q.uv.YMin()}});
  for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
}

// Keeps the part of [low, high] (and the matching uv range) between cut0 and cut1.
bool CutRange(float& low, float& high, float& uvLow, float& uvHigh, float cut0, float cut1) {
  const float newLow = std::max(low, cut0);
  const float newHigh = std::min(high, cut1);
  // A range that merely touches the cut is dropped too, which keeps zero-width quads out; the
  // arguments are then left unchanged.
  if (newHigh <= newLow) return false;
  const float span = high - low;
  if (span > 0.0f) {
    // Both new uv ends are computed from the old range before either is overwritten. A range 0..40
    // with uv 0..0.4, cut to 10..30, ends with uv 0.1..0.3.
    const float u0 = Lerp(uvLow, uvHigh, (newLow - low) / span);
    const float u1 = Lerp(uvLow, uvHigh, (newHigh - low) / span);
    uvLow = u0;
    uvHigh = u1;
  }
  low = newLow;
  high = newHigh;
  return true;
}

// Where the ray from the centre at `angle` (radians, counter-clockwise from +x) leaves the square
// [-1, 1]^2.
Vector2 SquareEdge(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  // Dividing by the larger component pushes it to 1 or -1, onto the square's edge. Sine and cosine
  // are never both near zero, so the division holds for any finite angle. At 30 degrees the result
  // is about (1, 0.577).
  const float scale = 1.0f / std::max(std::fabs(c), std::fabs(s));
  return {c * scale, s * scale};
}

}  // namespace

float ImageMesh::Area() const {
  float area = 0.0f;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vector2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                  c = vertices[indices[i + 2]].position;
    // Half the cross product of two edges; the absolute value makes the winding irrelevant, and
    // overlapping triangles count twice.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

platform::Rect PreserveAspectRect(const platform::Rect& rect, Vector2 spriteSize) {
  if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return rect;
  const float spriteAspect = spriteSize.x / spriteSize.y;
  const float rectAspect = rect.width / rect.height;
  Vector2 size = rect.Size();
  // A sprite relatively wider than the rect keeps the full width and loses height. A 200x100
  // sprite in a 100x100 rect becomes 100x50, with 25 units free above and below.
  if (spriteAspect > rectAspect) {
    size.y = rect.width / spriteAspect;
  } else {
    size.x = rect.height * spriteAspect;
  }
  const Vector2 centre = rect.Center();
  return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

std::vector<ImageQuad> SlicedQuads(const platform::Rect& rect, Vector2 spriteSize, const ImageBorder& border,
                                   float unitsPerSpritePixel) {
  // Without a sprite size the borders cannot be turned into uv cuts, so one quad covers
  // everything.
  if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || border.IsZero()) return {{rect, {0, 0, 1, 1}}};
  float left = border.left * unitsPerSpritePixel, right = border.right * unitsPerSpritePixel;
  float bottom = border.bottom * unitsPerSpritePixel, top = border.top * unitsPerSpritePixel;
  // Corners that would overlap shrink together, so a small button keeps its shape.
  if (left + right > rect.width && left + right > 0.0f) {
    // Borders of 40 and 40 in a rect 60 wide give k = 0.75, so each becomes 30 and no middle
    // column is left. Only the canvas widths shrink; the uv cuts below still use the full border,
    // so corner art is scaled down and not cropped.
    const float k = rect.width / (left + right);
    left *= k, right *= k;
  }
  if (bottom + top > rect.height && bottom + top > 0.0f) {
    const float k = rect.height / (bottom + top);
    bottom *= k, top *= k;
  }
  const std::array<float, 4> xs{rect.XMin(), rect.XMin() + left, rect.XMax() - right, rect.XMax()};
  const std::array<float, 4> ys{rect.YMin(), rect.YMin() + bottom, rect.YMax() - top, rect.YMax()};
  // The uv cuts come from the unscaled border, so unitsPerSpritePixel changes how large a corner
  // is drawn but not which part of the sprite it shows. A border of 32 on a 128-pixel sprite cuts
  // at 0, 0.25, 0.75 and 1.
  const std::array<float, 4> us{0.0f, border.left / spriteSize.x, 1.0f - border.right / spriteSize.x, 1.0f};
  const std::array<float, 4> vs{0.0f, border.bottom / spriteSize.y, 1.0f - border.top / spriteSize.y, 1.0f};
  std::vector<ImageQuad> quads;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (xs[column + 1] - xs[column] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) continue;
      quads.push_back({platform::Rect::MinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                       platform::Rect::MinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]})});
    }
  }
  return quads;
}

void ClipQuads(std::vector<ImageQuad>& quads, const platform::Rect& rect, FillMethod method, int origin,
               float amount) {
  if (method == FillMethod::Radial360) return;
  amount = std::clamp(amount, 0.0f, 1.0f);
  const bool horizontal = method == FillMethod::Horizontal;
  const float low = horizontal ? rect.XMin() : rect.YMin();
  const float size = horizontal ? rect.width : rect.height;
  // Origin 0 fills from the low end and any other value from the high end. With low 0, size 200
  // and amount 0.3, the kept range is 0..60 or 140..200.
  const float cut0 = origin == 0 ? low : low + size * (1.0f - amount);
  const float cut1 = origin == 0 ? low + size * amount : low + size;
  std::vector<ImageQuad> kept;
  for (ImageQuad q : quads) {
    float a0 = horizontal ? q.local.XMin() : q.local.YMin();
    float a1 = horizontal ? q.local.XMax() : q.local.YMax();
    float u0 = horizontal ? q.uv.XMin() : q.uv.YMin();
    float u1 = horizontal ? q.uv.XMax() : q.uv.YMax();
    if (!CutRange(a0, a1, u0, u1, cut0, cut1)) continue;
    if (horizontal) {
      q.local = platform::Rect::MinMax({a0, q.local.YMin()}, {a1, q.local.YMax()});
      q.uv = platform::Rect::MinMax({u0, q.uv.YMin()}, {u1, q.uv.YMax()});
    } else {
      q.local = platform::Rect::MinMax({q.local.XMin(), a0}, {q.local.XMax(), a1});
      q.uv = platform::Rect::MinMax({q.uv.XMin(), u0}, {q.uv.XMax(), u1});
    }
    kept.push_back(q);
  }
  quads = std::move(kept);
}

ImageMesh MeshFromQuads(const std::vector<ImageQuad>& quads) {
  ImageMesh mesh;
  for (const ImageQuad& q : quads) AddQuad(mesh, q);
  return mesh;
}

ImageMesh FilledMesh(const platform::Rect& rect, FillMethod method, int origin, float amount, bool clockwise) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  // Leaving here also keeps the sweep below from being zero, which the corner test divides by.
  if (amount <= 0.0f) return {};
  if (method != FillMethod::Radial360) {
    std::vector<ImageQuad> quads{{rect, {0, 0, 1, 1}}};
    ClipQuads(quads, rect, method, origin, amount);
    return MeshFromQuads(quads);
  }
  // A fan from the centre over the square's edge, corners included so the edge stays straight.
  constexpr float kPi = std::numbers::pi_v<float>;
  static constexpr float kOriginAngles[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};  // bottom, right, top, left
  const float start = kOriginAngles[std::clamp(origin, 0, 3)];
  // Angles grow counter-clockwise with y up, so a clockwise sweep is negative: a quarter from the
  // top runs from 90 degrees down to 0.
  const float sweep = amount * 2.0f * kPi * (clockwise ? -1.0f : 1.0f);
  std::vector<float> angles{start};
  // The square's corners lie at odd multiples of 45 degrees. This span of turns covers every start
  // angle with a full sweep in either direction.
  for (int k = -8; k <= 8; ++k) {
    const float corner = kPi / 4 + static_cast<float>(k) * kPi / 2;
    // Dividing by the signed sweep gives progress from 0 to 1 in both directions. The small
    // margins leave out a corner that coincides with the start or end, which would add an empty
    // triangle.
    const float along = (corner - start) / sweep;  // 0..1 inside the sweep
    if (along > 1e-5f && along < 1.0f - 1e-5f) angles.push_back(corner);
  }
  // Corners were collected by rising angle, which is backwards for a clockwise sweep, so they are
  // ordered by progress. The start stays first, and the end is appended afterwards.
  std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
  angles.push_back(start + sweep);
  ImageMesh mesh;
  mesh.vertices.push_back({rect.Center(), {0.5f, 0.5f}});
  for (float angle : angles) {
    const Vector2 edge = SquareEdge(angle);
    const Vector2 t{(edge.x + 1.0f) * 0.5f, (edge.y + 1.0f) * 0.5f};
    mesh.vertices.push_back({Lerp(rect, t), t});
  }
  // Vertex 0 is the centre, and each triangle joins it to two neighbouring edge points. A full
  // turn from a side's middle has six edge points, the first and last coinciding, and so five
  // triangles.
  for (int i = 1; i + 1 < static_cast<int>(mesh.vertices.size()); ++i) {
    mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
  }
  return mesh;
}

}  // namespace platform::gui
