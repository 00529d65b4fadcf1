/*
 * Packs small textures of known sizes into atlas pages and compares page sizes, sprite rectangles
 * and single texels with values worked out by hand. A test writes textures into a folder and
 * constructs a DynamicAtlas over it, which does the loading and placing at once; sprites are then
 * cut on request through GetRes. Placement runs in rows from left to right with a gap of 2 after a
 * texture in both directions, so the order of the textures decides the result. Textures that
 * cannot be used are expected to be logged and left out without disturbing the rest.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LegacyBundleFixture.h"
#include "framework/assets/DynamicAtlas.h"
#include "platform/engine/media/TextureRGBA32.h"

namespace Veyrun {
namespace {

class DynamicAtlasTest : public Testing::LegacyBundleTest {
 protected:
  // A sprite's page and rectangle as plain values, so that a whole placement is compared in one
  // step and a failure prints against a single expectation.
  struct Box {
    int page;
    float x, y, width, height;
    friend bool operator==(const Box&, const Box&) = default;
  };
  struct PageSize {
    int width, height;
    size_t count;
    bool plain;  // made without mipmaps, in linear colour: a page that ended for want of room
    friend bool operator==(const PageSize&, const PageSize&) = default;
  };

  // Besides collecting the sizes, this checks on each page that mipmaps and linear colour exclude
  // each other and that the texels were uploaded once, after the page was filled.
  static std::vector<PageSize> Sizes(const DynamicAtlas& atlas) {
    std::vector<PageSize> sizes;
    for (size_t p = 0; p < atlas.atlasTex.size(); ++p) {
      const auto& page = *atlas.atlasTex[p];
      EXPECT_EQ(page.mipChain(), !page.linear());
      EXPECT_EQ(page.uploadCount(), 1);
      sizes.push_back({page.width(), page.height(), atlas.dic[p].size(), page.linear()});
    }
    return sizes;
  }
  static Box BoxOf(DynamicAtlas& atlas, const std::string& name) {
    auto sprite = atlas.GetRes(name);
    // Page -1 cannot occur for a placed sprite, so a missing name fails the comparison instead of
    // dereferencing null.
    if (!sprite) return {-1, 0, 0, 0, 0};
    return {sprite->page, sprite->rect.x, sprite->rect.y, sprite->rect.width, sprite->rect.height};
  }
  // Pads to three digits so that names sort in number order: t002 comes before t010, whereas t10
  // would come before t2. The number must lie in 0 to 999, as a longer one would make the padding
  // length wrap around.
  static std::string Numbered(int i) {
    std::string digits = std::to_string(i);
    return std::string(3 - digits.size(), '0') + digits;
  }
};

TEST_F(DynamicAtlasTest, PagesOfTwoThousandFortyEightHoldWhatTheirRowsFit) {
  // Worked by hand: ten 200-wide textures and their gaps make a row of 2020 (an eleventh would
  // need 2220); rows are 202 high, and ten of them end at 2020, where an eleventh cannot start.
  struct Case {
    int count, w, h;
    std::vector<PageSize> pages;
  };
  const Case cases[] = {
      {200, 200, 200, {{2020, 2020, 100, true}, {2020, 2020, 100, false}}},
      {20, 200, 200, {{2020, 404, 20, false}}},
      {1, 100, 50, {{102, 52, 1, false}}},
  };
  for (size_t c = 0; c < std::size(cases); ++c) {
    const Case& test = cases[c];
    // A folder of its own per case keeps the textures of earlier cases out of the atlas.
    const std::string folder = "case" + std::to_string(c);
    for (int i = 0; i < test.count; ++i) WriteBuiltinTex(folder + "/t" + Numbered(i) + ".tex", test.w, test.h);
    DynamicAtlas atlas(folder, 2048, 2048);
    EXPECT_EQ(Sizes(atlas), test.pages) << folder;
    for (int i = 0; i < test.count; ++i) {
      // A full page holds 10 × 10 textures. Number 137 is therefore on page 1, column 7, row 3, at
      // x = 7 × 202 = 1414 and y = 3 × 202 = 606.
      const Box expected{i / 100, static_cast<float>(i % 10 * (test.w + 2)),
                         static_cast<float>(i % 100 / 10 * (test.h + 2)), static_cast<float>(test.w),
                         static_cast<float>(test.h)};
      ASSERT_EQ(BoxOf(atlas, "t" + Numbered(i)), expected) << folder << " texture " << i;
    }
  }
}

TEST_F(DynamicAtlasTest, EveryTexelIsCopiedToItsRectangleAndTheGapsStayTransparent) {
  WriteBuiltinTex("icons/a.tex", 3, 2, true, 11);
  WriteBuiltinTex("icons/b.tex", 2, 4, true, 22);
  WriteBuiltinTex("icons/c.tex", 1, 1, true, 33);
  // The limit of 8 applies to the textures themselves: b ends at 5 + 2 = 7 and fits, though its
  // gap brings the page to 9. c would start at 9 and has to go to a new row.
  DynamicAtlas atlas("icons", 8, 16);
  // a and b share the first row (b at 5, after a and its gap; the row's extent 9 counts b's gap);
  // c starts the second row at b's 4 + 2 and makes it 3 high.
  ASSERT_EQ(Sizes(atlas), (std::vector<PageSize>{{9, 9, 3, false}}));
  EXPECT_EQ(BoxOf(atlas, "a"), (Box{0, 0, 0, 3, 2}));
  EXPECT_EQ(BoxOf(atlas, "b"), (Box{0, 5, 0, 2, 4}));
  EXPECT_EQ(BoxOf(atlas, "c"), (Box{0, 0, 6, 1, 1}));
  const struct {
    const char* name;
    uint8_t seed;
  } sources[] = {{"a", 11}, {"b", 22}, {"c", 33}};
  const Engine::TextureRGBA32& page = *atlas.atlasTex[0];
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      // Transparent black is the expectation for a texel that no source covers, which is how the
      // gaps are checked.
      std::vector<uint8_t> expected{0, 0, 0, 0};
      for (const auto& source : sources) {
        const Engine::Rect r = atlas.GetRes(source.name)->rect;
        // Position inside the source's rectangle. Texel (6, 1) lies in b at u = 1, v = 1 and must
        // read 22, 1, 1, 255, while (3, 0) falls in the gap after a and stays zero.
        const int u = x - static_cast<int>(r.x), v = y - static_cast<int>(r.y);
        if (u >= 0 && v >= 0 && u < r.width && v < r.height)
          expected = {source.seed, static_cast<uint8_t>(u), static_cast<uint8_t>(v), 255};
      }
      const auto texel = page.texel(x, y);
      ASSERT_EQ(std::vector<uint8_t>(texel.begin(), texel.end()), expected) << x << "," << y;
    }
}

TEST_F(DynamicAtlasTest, ATextureLargerThanThePageSitsAloneAndWidensItsPage) {
  WriteBuiltinTex("icons/1.tex", 4, 4);
  WriteBuiltinTex("icons/2.tex", 30, 3);
  WriteBuiltinTex("icons/3.tex", 4, 4);
  // The 30-wide texture can fit on no page of 25, so it is placed anyway and the page grows to 30
  // + 2 = 32 instead of the texture being dropped.
  DynamicAtlas atlas("icons", 25, 25);
  // Rows of 6, 5 and 6: the wide texture ends the first row and the next starts a third.
  EXPECT_EQ(Sizes(atlas), (std::vector<PageSize>{{32, 17, 3, false}}));
  EXPECT_EQ(BoxOf(atlas, "1"), (Box{0, 0, 0, 4, 4}));
  EXPECT_EQ(BoxOf(atlas, "2"), (Box{0, 0, 6, 30, 3}));
  EXPECT_EQ(BoxOf(atlas, "3"), (Box{0, 0, 11, 4, 4}));
}

TEST_F(DynamicAtlasTest, ATallerTextureThatWouldLiftARowPastThePageStartsTheNextPage) {
  WriteBuiltinTex("icons/1.tex", 10, 10);
  WriteBuiltinTex("icons/2.tex", 10, 4);
  WriteBuiltinTex("icons/3.tex", 4, 9);
  // Texture 2 cannot follow 1, since 12 + 10 = 22 passes the width of 20, so it starts the second
  // row. The first page ends for want of room and is the plain one; the last page is not.
  DynamicAtlas atlas("icons", 20, 20);
  // 3 fits beside 2 across, but from the second row's foot at 12 it would reach 21: a page of
  // 12 × 23 otherwise.
  EXPECT_EQ(Sizes(atlas), (std::vector<PageSize>{{12, 18, 2, true}, {6, 11, 1, false}}));
  EXPECT_EQ(BoxOf(atlas, "2"), (Box{0, 0, 12, 10, 4}));
  EXPECT_EQ(BoxOf(atlas, "3"), (Box{1, 0, 0, 4, 9}));
}

TEST_F(DynamicAtlasTest, TexturesThatCannotBeReadAreLeftOutWithALogLine) {
  WriteBuiltinTex("PicRes/heroIcon/1001_tx.tex", 4, 4);
  WriteBuiltinTex("PicRes/heroIcon/1002_tx.tex", 4, 4, false);
  // The header promises 4 × 4 = 16 texels, but the 5 bytes after it make one whole texel of 4
  // bytes. The next file has a width of zero and is turned down for its size.
  WriteBuiltin("PicRes/heroIcon/1003_tx.tex", "4 4\nshort");
  WriteBuiltin("PicRes/heroIcon/1004_tx.tex", "0 4\n");
  DynamicAtlas atlas("PicRes/heroIcon", 64, 64);
  EXPECT_EQ(atlas.path, "PicRes/heroIcon");
  EXPECT_TRUE(log.Contains("[DynamicAtlas]:PicRes/heroIcon/1002_tx不可读"));
  EXPECT_TRUE(log.Contains("[DynamicAtlas]:PicRes/heroIcon/1003_tx is 4x4 but holds 1 texels"));
  EXPECT_TRUE(log.Contains("[DynamicAtlas]:PicRes/heroIcon/1004_tx is 0x4"));
  // Unusable textures are dropped before placing, so the page is just 4 + 2 = 6 on a side.
  EXPECT_EQ(atlas.srcTextures.size(), 1u);
  EXPECT_EQ(Sizes(atlas), (std::vector<PageSize>{{6, 6, 1, false}}));
  EXPECT_TRUE(atlas.GetRes("1001_tx"));
  for (const char* name : {"1002_tx", "1003_tx", "1004_tx"}) EXPECT_FALSE(atlas.GetRes(name)) << name;
}

TEST_F(DynamicAtlasTest, ARepeatedNameKeepsTheFirstTexturePlacedAndTakesNoRoom) {
  // Two bundles of the folder whose textures share a name (a built-in file of that name would not
  // even be loaded).
  WriteManifest(Streaming(), {"icons/a.ab", "icons/b.ab"});
  // Size and seed both differ between the two, so the page size, the rectangle and the first texel
  // each tell which texture was kept.
  WriteBundle(Streaming() / "icons/a.ab", {{"Assets/icons/a/x.tex", Kind::Texture, TexBytes(3, 3, true, 1)}});
  WriteBundle(Streaming() / "icons/b.ab", {{"Assets/icons/b/x.tex", Kind::Texture, TexBytes(5, 5, true, 2)}});
  BundleResManager::LoadManifest();
  DynamicAtlas atlas("icons", 64, 64);
  EXPECT_TRUE(log.Contains("[DynamicAtlas]:icons/x repeats a name already placed (Assets/icons/b/x.tex left out"));
  EXPECT_EQ(atlas.srcTextures.size(), 1u);
  // 3 + 2 = 5 on a side: the larger second texture has neither replaced the first nor reserved
  // space beside it.
  EXPECT_EQ(Sizes(atlas), (std::vector<PageSize>{{5, 5, 1, false}}));
  EXPECT_EQ(BoxOf(atlas, "x"), (Box{0, 0, 0, 3, 3}));
  EXPECT_EQ(atlas.atlasTex[0]->texel(0, 0)[0], 1);
}

TEST_F(DynamicAtlasTest, ASpriteIsCutOnFirstRequestAndKept) {
  WriteBuiltinTex("icons/a.tex", 7, 3);
  DynamicAtlas atlas("icons", 16, 16);
  // Building the atlas places textures but cuts no sprites; the cache fills on request.
  EXPECT_TRUE(atlas.cacheSprite.empty());
  auto first = atlas.GetRes("a");
  ASSERT_TRUE(first);
  // The second request returns the same object, not an equal copy.
  EXPECT_EQ(first, atlas.GetRes("a"));
  EXPECT_EQ(first->name, "a");
  EXPECT_EQ(first->atlasPage, atlas.atlasTex[0]);
  EXPECT_EQ(first->pivot, Engine::Vector2(0, 0));
  EXPECT_FALSE(atlas.GetRes("b"));
  // The failed request for b leaves no empty entry behind in the cache.
  EXPECT_EQ(atlas.cacheSprite.size(), 1u);
}

TEST_F(DynamicAtlasTest, AFolderWithNothingReadableMakesNoPages) {
  WriteBuiltinTex("locked/a.tex", 4, 4, false);
  // One folder holds a single unreadable texture and the other does not exist. Both give an atlas
  // without pages, on which a lookup must still return null.
  for (const char* folder : {"locked", "nothing"}) {
    DynamicAtlas atlas(folder, 2048, 2048);
    EXPECT_TRUE(atlas.atlasTex.empty()) << folder;
    EXPECT_TRUE(atlas.dic.empty()) << folder;
    EXPECT_FALSE(atlas.GetRes("a")) << folder;
    EXPECT_FALSE(atlas.GetRes("")) << folder;
  }
}

}  // namespace
}  // namespace Veyrun
