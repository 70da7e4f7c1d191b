/*
 * Keeps one process-wide atomic tally per kind, indexed by the enum's value.
 */
#include "platform/render/raster_count.h"

#include <array>
#include <atomic>

namespace platform::render {

namespace {

// TextLine must stay the last enumerator: a kind placed after it would index past the array.
constexpr size_t kKinds = static_cast<size_t>(RasterKind::TextLine) + 1;

std::array<std::atomic<int64_t>, kKinds>& Counters() {
  static std::array<std::atomic<int64_t>, kKinds> counters{};
  return counters;
}

}  // namespace

void RasterCount::Add(RasterKind kind) { Counters()[static_cast<size_t>(kind)].fetch_add(1, std::memory_order_relaxed); }

int64_t RasterCount::Of(RasterKind kind) { return Counters()[static_cast<size_t>(kind)].load(std::memory_order_relaxed); }

int64_t RasterCount::Pictures() {
  // Four separate loads, not one snapshot: concurrent adds may be partly counted.
  return Of(RasterKind::SvgImage) + Of(RasterKind::BitmapImage) + Of(RasterKind::GradientBake) +
         Of(RasterKind::MaskBake);
}

}  // namespace platform::render
