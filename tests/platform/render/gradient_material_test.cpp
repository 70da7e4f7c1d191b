/*
 * Checks the property store that a gradient is drawn from: what unwritten names read as, how
 * values of different kinds stay apart, and what the hash takes in. The hash stands for the final
 * set of written values, so the history of writes must not affect it, while the kind of a property
 * must.
 */
#include "platform/render/gradient_material.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/surface.h"

namespace platform::render {
namespace {

TEST(GradientMaterialTest, UnwrittenPropertiesReadZeroExceptTheTintWhichReadsWhite) {
  const GradientMaterial m;
  EXPECT_EQ(m.GetFloat("_IntensityGradient"), 0.0f);
  EXPECT_EQ(m.GetInt("_GradientMode"), 0);
  EXPECT_EQ(m.GetColor("_GradientColor0"), Color::Clear());
  EXPECT_EQ(m.GetColor("_Color"), Color::White());
  // Reading the white default above does not store it as a written colour.
  EXPECT_FALSE(m.HasColor("_Color"));
  EXPECT_EQ(m.MainTexture(), nullptr);
}

TEST(GradientMaterialTest, FloatsIntsAndColoursAreSeparateNameSpaces) {
  GradientMaterial m;
  m.SetFloat("_ReflectGradient", 0.5f);
  m.SetInt("_ReflectGradient", 1);
  EXPECT_EQ(m.GetFloat("_ReflectGradient"), 0.5f);
  EXPECT_EQ(m.GetInt("_ReflectGradient"), 1);
  EXPECT_FALSE(m.HasColor("_ReflectGradient"));
}

TEST(GradientMaterialTest, HashDependsOnTheValuesWrittenNotOnTheirOrderOrRepetition) {
  GradientMaterial a;
  a.SetFloat("_AngleGradient", 1.0f);
  a.SetInt("_GradientMode", 2);
  a.SetColor("_Color", Color(0.5f, 0.5f, 0.5f));
  GradientMaterial b;
  b.SetColor("_Color", Color(0.5f, 0.5f, 0.5f));
  b.SetInt("_GradientMode", 2);
  // Overwritten by the next line, so the 3.0 must leave no trace in the hash.
  b.SetFloat("_AngleGradient", 3.0f);
  b.SetFloat("_AngleGradient", 1.0f);
  EXPECT_EQ(a.Hash(), b.Hash());

  // The two zeros compare equal but differ in their sign bit, so hashing the raw bits would tell
  // them apart.
  b.SetFloat("_AngleGradient", -0.0f);
  a.SetFloat("_AngleGradient", 0.0f);
  EXPECT_EQ(a.Hash(), b.Hash()) << "minus zero draws like zero";
}

TEST(GradientMaterialTest, EveryKindOfPropertyAndTheMainTextureEnterTheHash) {
  const GradientMaterial plain;
  const uint64_t base = plain.Hash();
  GradientMaterial f;
  f.SetFloat("_IntensityGradient", 0.0f);  // writing a default still counts as a property
  GradientMaterial i;
  // Same name and same zero as the float above, so the kind alone has to separate the hashes.
  i.SetInt("_IntensityGradient", 0);
  GradientMaterial c;
  c.SetColor("_GradientColor0", Color(0, 0, 0, 1));
  GradientMaterial t;
  t.SetMainTexture("sprites/a", std::shared_ptr<SDL_Surface>(CreateRgbaSurface(2, 2).release(), SurfaceDeleter()));
  GradientMaterial t2;
  t2.SetMainTexture("sprites/b", std::shared_ptr<SDL_Surface>(CreateRgbaSurface(2, 2).release(), SurfaceDeleter()));
  const uint64_t hashes[] = {base, f.Hash(), i.Hash(), c.Hash(), t.Hash(), t2.Hash()};
  // Compares each pair once: six hashes give 15 pairs.
  for (size_t x = 0; x < std::size(hashes); ++x) {
    for (size_t y = x + 1; y < std::size(hashes); ++y) EXPECT_NE(hashes[x], hashes[y]) << x << " vs " << y;
  }
}

}  // namespace
}  // namespace platform::render
