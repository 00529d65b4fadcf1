#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "LegacyBundleFixture.h"
#include "framework/assets/DynamicAtlas.h"

namespace Veyrun {
namespace {

class DynamicAtlasTest : public Testing::LegacyBundleTest {};

TEST_F(DynamicAtlasTest, UnreadableTexturesAreDroppedWithALogLine) {
  WriteBuiltinTex("PicRes/heroIcon/1001_tx.tex", 4, 4);
  WriteBuiltinTex("PicRes/heroIcon/1002_tx.tex", 4, 4, false);
  DynamicAtlas atlas("PicRes/heroIcon", 64, 64);
  EXPECT_EQ(atlas.path, "PicRes/heroIcon");
  EXPECT_TRUE(log.Contains("[DynamicAtlas]:PicRes/heroIcon/1002_tx不可读"));
  EXPECT_TRUE(atlas.GetRes("1001_tx"));
  EXPECT_FALSE(atlas.GetRes("1002_tx"));
}

TEST_F(DynamicAtlasTest, TexturesArePackedIntoPagesWithoutOverlapping) {
  // 5 textures of 10x10 in 25x25 pages: two per shelf, two shelves per page.
  for (int i = 0; i < 5; ++i) WriteBuiltinTex("icons/t" + std::to_string(i) + ".tex", 10, 10);
  WriteBuiltinTex("icons/huge.tex", 26, 1);
  DynamicAtlas atlas("icons", 25, 25);
  ASSERT_EQ(atlas.pages().size(), 2u);
  EXPECT_EQ(atlas.pages()[0].names.size(), 4u);
  EXPECT_TRUE(log.Contains("huge"));
  EXPECT_FALSE(atlas.GetRes("huge"));
  std::set<std::tuple<int, float, float>> corners;
  for (int i = 0; i < 5; ++i) {
    auto sprite = atlas.GetRes("t" + std::to_string(i));
    ASSERT_TRUE(sprite);
    EXPECT_LE(sprite->rect.x + sprite->rect.width, 25);
    EXPECT_LE(sprite->rect.y + sprite->rect.height, 25);
    corners.insert({sprite->page, sprite->rect.x, sprite->rect.y});
  }
  EXPECT_EQ(corners,
            (std::set<std::tuple<int, float, float>>{{0, 0, 0}, {0, 10, 0}, {0, 0, 10}, {0, 10, 10}, {1, 0, 0}}));
}

TEST_F(DynamicAtlasTest, ASpriteIsMadeOnFirstRequestAndKept) {
  WriteBuiltinTex("icons/a.tex", 7, 3);
  DynamicAtlas atlas("icons", 16, 16);
  auto first = atlas.GetRes("a");
  ASSERT_TRUE(first);
  EXPECT_EQ(first, atlas.GetRes("a"));
  EXPECT_EQ(first->pivot, Engine::Vector2(0, 0));
  EXPECT_EQ(first->rect.width, 7);
  EXPECT_EQ(first->rect.height, 3);
  EXPECT_FALSE(atlas.GetRes("b"));
  DynamicAtlas empty("nothing", 16, 16);
  EXPECT_TRUE(empty.pages().empty());
  EXPECT_FALSE(empty.GetRes("a"));
}

}  // namespace
}  // namespace Veyrun
