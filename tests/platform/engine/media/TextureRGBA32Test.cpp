/*
 * Checks that block writes land at the right texels of an RGBA texture, that bad blocks change
 * nothing, and that uploads are counted on Apply and not on writing. Each texel is 4 bytes, and
 * rows run from the bottom up.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/media/TextureRGBA32.h"

namespace Veyrun::Engine {
namespace {

std::vector<uint8_t> Texel(const TextureRGBA32& texture, int x, int y) {
  const auto texel = texture.texel(x, y);
  return {texel.begin(), texel.end()};
}

TEST(TextureRGBA32Test, ABlockLandsRowByRowFromTheBottomAndTheRestStaysTransparent) {
  TextureRGBA32 texture(4, 3, false, true);
  EXPECT_FALSE(texture.mipChain());
  EXPECT_TRUE(texture.linear());
  // A 2 × 2 block at (1, 1): its first 4 bytes are its lower-left texel.
  const std::vector<uint8_t> block{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};
  ASSERT_TRUE(texture.SetPixels32(1, 1, 2, 2, block));
  EXPECT_EQ(Texel(texture, 1, 1), (std::vector<uint8_t>{1, 1, 1, 1}));
  EXPECT_EQ(Texel(texture, 2, 1), (std::vector<uint8_t>{2, 2, 2, 2}));
  EXPECT_EQ(Texel(texture, 1, 2), (std::vector<uint8_t>{3, 3, 3, 3}));
  EXPECT_EQ(Texel(texture, 2, 2), (std::vector<uint8_t>{4, 4, 4, 4}));
  // These texels surround the block, so a write that slips by a column or row shows up here.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{3, 1}, std::pair{1, 0}, std::pair{3, 2}})
    EXPECT_EQ(Texel(texture, x, y), (std::vector<uint8_t>{0, 0, 0, 0})) << x << "," << y;
  EXPECT_EQ(texture.uploadCount(), 0);
  texture.Apply();
  EXPECT_EQ(texture.uploadCount(), 1);
}

TEST(TextureRGBA32Test, ABlockOutsideTheTextureOrShortOfTexelsWritesNothing) {
  struct Case {
    int x, y, w, h;
    size_t bytes;
  };
  // In a 4 by 3 texture these are: column 4, row 3, a negative x, a negative width, and 15 bytes
  // where 2 * 2 * 4 = 16 are needed.
  const Case cases[] = {{3, 0, 2, 1, 8}, {0, 2, 1, 2, 8}, {-1, 0, 1, 1, 4}, {0, 0, -1, 1, 4}, {0, 0, 2, 2, 15}};
  for (const Case& c : cases) {
    TextureRGBA32 texture(4, 3);
    EXPECT_FALSE(texture.SetPixels32(c.x, c.y, c.w, c.h, std::vector<uint8_t>(c.bytes, 9))) << c.x << "," << c.y;
    for (uint8_t byte : texture.texels()) ASSERT_EQ(byte, 0);
  }
}

}  // namespace
}  // namespace Veyrun::Engine
